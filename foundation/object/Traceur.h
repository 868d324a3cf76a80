// The tracer: objects and values rendered as indented text lines.
//
// A `TCustomTraceur` writes lines, optionally numbered and time-stamped,
// into a stream it owns (a file, or memory). Objects that can describe
// themselves derive from `TCustomTracable` and write themselves through a
// tracer (`ITracable`). `TTraceurParDefaut` holds the process-wide default
// tracer, in memory.
//
// Thread contract: none; a tracer is used by one thread at a time. The
// default tracer belongs to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <typeinfo>

#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/serial/Streams.h"
#include "platform/text/Format.h"

class TCustomTraceur : public TObject {
 public:
  // Called after each line written, with the tracer and the line.
  using TTraceChangeEvent = std::function<void(TCustomTraceur* ATraceur, const Chaine& ALigne)>;

  // An empty name gives a memory stream; otherwise the file is opened for
  // writing from its start (created when missing), or memory is used when it
  // cannot be.
  explicit TCustomTraceur(const Chaine& ANomFichier = Chaine());
  ~TCustomTraceur() override;

  // Writes ANomParagraphe as one line (the type is not written).
  virtual Chaine TracerDebutParagraphe(const Chaine& ATypeParagraphe, const Chaine& ANomParagraphe);
  // Writes one line and returns it; nothing (and an empty text) when
  // inactive or when the text is empty. The line: "[ %5d ] " with line
  // numbers, "dd/mm/yy hh:nn:ss | " with date and time, the margin, the text
  // (every CR LF inside followed by the margin), CR LF; written in the
  // single-byte code page.
  virtual Chaine TracerChaine(const Chaine& AChaine);
  virtual Chaine TracerChaine(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs);
  // Writes nothing.
  virtual Chaine TracerFinParagraphe(const Chaine& ATypeParagraphe);
  // The line "name = value".
  virtual Chaine TracerAttribut(const Chaine& ANomAttribut, const Chaine& AValeur);

  // Empties the stream (size and position 0).
  void Effacer();

  bool Actif() const { return FActif; }
  void SetActif(bool v) { FActif = v; }
  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t v) { FIndentation = v < 0 ? 0 : v; }
  int32_t TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t v) { FTailleIndent = v < 1 ? 1 : (v > 8 ? 8 : v); }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool v) { FAvecNumerosDeLigne = v; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool v) { FAvecDateEtHeure = v; }
  const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TTraceChangeEvent e) { FOnTraceChangeEvent = std::move(e); }
  TStream* Stream() const { return FStream.get(); }

 private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  TPossede<TStream> FStream;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
};

// The process-wide default tracer (memory), created on first request and
// freed when the program ends.
struct TTraceurParDefaut {
  static TCustomTraceur* Traceur();
};

struct ITracable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual bool GetTraceActive() = 0;
  virtual void SetTraceActive(bool ATraceActive) = 0;
  virtual Chaine TracerAttributs(TCustomTraceur* ATraceur) = 0;
  virtual Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual Chaine TraceDebug() = 0;
};

// The name of an object's class as the traces show it: the class's own
// name, without its namespaces.
Chaine NomClasseDe(const TObject& AObjet);
// The same for any C++ type (an exception that is not a system object).
Chaine NomClasseDe(const std::type_info& AType);

// A paragraph: its opening (ATypeParagraphe, ANomParagraphe), the text
// AContenu writes one indentation level deeper, its closing. ATraceur must
// not be nil. Returns all the text written.
Chaine TracerParagraphe(TCustomTraceur* ATraceur, const Chaine& ATypeParagraphe, const Chaine& ANomParagraphe,
                        const std::function<Chaine(TCustomTraceur*)>& AContenu);

// The tracer to write with: ATraceur, or the default one when nil.
inline TCustomTraceur* TraceurOuDefaut(TCustomTraceur* ATraceur) {
  return ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
}

class TCustomTracable : public TObjetInterfacable, public ITracable {
  ZV_INTERFACES(TObjetInterfacable, ITracable)
 public:
  using TObjetInterfacable::TObjetInterfacable;

  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool ATraceActive) override { FTraceActive = ATraceActive; }
  // Empty here.
  Chaine TracerAttributs(TCustomTraceur* ATraceur) override;
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  Chaine TraceDebug() override;
  // When the trace is active: the paragraph "classe" with the class name,
  // the attributes and elements one level deeper, the paragraph's end; the
  // default tracer when ATraceur is nil. Returns all the text written.
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) override;

  // The object provides ITracable.
  static bool IsTracable(TObject* AInstance);
  // The object's Tracer through ITracable, else an empty text.
  static Chaine TraceInstance(TObject* AInstance, bool AComplet, TCustomTraceur* ATraceur);

 protected:
  // The name written at the start of the paragraph.
  virtual Chaine NomClasse() const;

 private:
  bool FTraceActive = true;
};

// An object that traces itself and answers `ITracable` through a delegate.
//
// The delegate, a `TCustomTracable` created at the first query of
// `ITracable` (or the first setting of the trace flag), is owned by the
// object and freed with it. It holds the trace-active flag, and the
// interface's own query, add-reference and release go to it: a reference
// taken through `ITracable` is counted there and never frees the object.
// The interface's four trace operations are the object's own virtual ones,
// so that a subclass's overrides answer.
class TAvecDelegueTracable {
 public:
  TAvecDelegueTracable(const TAvecDelegueTracable&) = delete;
  TAvecDelegueTracable& operator=(const TAvecDelegueTracable&) = delete;

  // Empty here.
  virtual Chaine TracerAttributs(TCustomTraceur* ATraceur);
  virtual Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur);
  // When the trace is active: the paragraph "classe" with the class name,
  // the attributes and elements one level deeper, the paragraph's end; the
  // default tracer when ATraceur is nil.
  virtual Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur);
  // `Tracer` (false, default tracer).
  virtual Chaine TraceDebug();

  // True until set otherwise.
  bool GetTraceActive() const;
  void SetTraceActive(bool ATraceActive);

 protected:
  TAvecDelegueTracable();  // out of line: the delegate's class is known there only
  virtual ~TAvecDelegueTracable();
  // The name written at the start of the "classe" paragraph.
  virtual Chaine NomClasseTrace() const = 0;
  // The delegate's ITracable for a query of ITracable; false for any other.
  bool ChercherTracable(const TGUID& iid, void** obj);

 private:
  class TDelegue;
  TDelegue* Delegue();
  TPossede<TDelegue> FDelegueTracable;
};

// Base B (an interfaced object) that answers `ITracable` through its
// delegate.
template <class B>
class TTracableParDelegue : public B, public TAvecDelegueTracable {
 public:
  using B::B;

 protected:
  Chaine NomClasseTrace() const override {
    if constexpr (requires(const B& b) { b.ClassName(); }) {
      return Chaine(this->ClassName());
    } else {
      return NomClasseDe(*this);
    }
  }
  bool ChercherInterface(const TGUID& iid, void** obj) override {
    return ChercherTracable(iid, obj) || B::ChercherInterface(iid, obj);
  }
};
