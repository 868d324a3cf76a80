/*
 * Formats text into trace lines and lets objects write themselves as indented paragraphs of such
 * lines. Paragraph titles, attributes and formatted texts all end in the one-argument
 * TracerChaine, which numbers, dates, indents, stores and announces a line. An object's Tracer
 * goes through TracerParagraphe, which raises the tracer's indentation around the attributes and
 * elements, so nested objects shift right by themselves. Each step also returns its text, and
 * callers concatenate these pieces into the full trace. Indentation and line counter are state of
 * the tracer, shared by the objects that write to it.
 */
#include "foundation/object/Traceur.h"

#include <cxxabi.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "foundation/object/ClassesStatiques.h"
#include "platform/text/Encodings.h"
#include "platform/time/DateTimeText.h"

namespace {

// An existing file is opened without being truncated, so new lines overwrite its old bytes from
// the start and a longer old tail stays until Effacer.
TStream* OuvrirFlux(const Chaine& ANomFichier) {
  if (!ANomFichier.empty()) {
    const std::string chemin = plat::ToUtf8(ANomFichier);
    struct stat s;
    const bool existe = ::stat(chemin.c_str(), &s) == 0;
    try {
      return Creer<TFileStream>(chemin, existe ? TModeFichier::fmOpenReadWrite : TModeFichier::fmCreate);
    } catch (const EStreamError&) {
      // Memory, then.
    }
  }
  return Creer<TMemoryStream>();
}

TPossede<TCustomTraceur> GTraceurParDefaut;

// A tracer without file keeps at most this much of its latest lines: the
// default tracer lives as long as the program.
constexpr int64_t KTailleMaxMemoire = 1 << 20;

const TClasseFinalisable CTraceurParDefaut{"TTraceurParDefaut", [] { GTraceurParDefaut.Remplacer(); }};

}  // namespace

TCustomTraceur::TCustomTraceur(const Chaine& ANomFichier) : FStream(OuvrirFlux(ANomFichier)) {}

TCustomTraceur::~TCustomTraceur() = default;

// The type is ignored here; it is passed so that an override can render paragraphs by kind.
Chaine TCustomTraceur::TracerDebutParagraphe(const Chaine&, const Chaine& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

Chaine TCustomTraceur::TracerChaine(const Chaine& AChaine) {
  if (!FActif || AChaine.empty()) return Chaine();
  // Counted after the test above, so refused texts leave no gap in the numbering.
  ++FLigneCourante;
  Chaine ligne;
  if (FAvecNumerosDeLigne) ligne += plat::Format(u"[ %5d ] ", {FLigneCourante});
  if (FAvecDateEtHeure) ligne += plat::FormatDateTime(u"dd/mm/yy hh:nn:ss", plat::Now()) + u" | ";
  if (FIndentation > 0) {
    // The margin is levels times width: indentation 2 with width 3 gives 6 spaces.
    const Chaine marge(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent), u' ');
    ligne += marge;
    for (size_t i = 0; i < AChaine.size(); ++i) {
      ligne += AChaine[i];
      // Only a CR LF pair starts a new margin; a lone CR or LF is copied as it is. The LF is
      // consumed here so that the margin lands after it.
      if (AChaine[i] == u'\r' && i + 1 < AChaine.size() && AChaine[i + 1] == u'\n') {
        ligne += u'\n';
        ++i;
        ligne += marge;
      }
    }
  } else {
    ligne += AChaine;
  }
  ligne += u"\r\n";
  if (FStream) {
    const std::string octets = plat::ToAnsi(ligne);
    // The whole memory stream is emptied, not just its oldest lines, so the line about to be
    // written becomes the first one kept. A file stream has no such limit.
    if (dynamic_cast<TMemoryStream*>(FStream.get()) &&
        FStream->GetSize() + static_cast<int64_t>(octets.size()) > KTailleMaxMemoire)
      Effacer();
    try {
      FStream->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    } catch (const EStreamError&) {
      // A tracer never raises: the line is lost.
    }
    // Reached even when the write failed: the listener and the caller still get the line.
    if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, ligne);
  }
  return ligne;
}

Chaine TCustomTraceur::TracerChaine(std::u16string_view AFormat, std::initializer_list<plat::FormatArg> AArgs) {
  // The text is formatted before the activity test, so an inactive tracer still pays for the
  // formatting.
  return TracerChaine(plat::Format(AFormat, AArgs));
}

Chaine TCustomTraceur::TracerFinParagraphe(const Chaine&) { return Chaine(); }

Chaine TCustomTraceur::TracerAttribut(const Chaine& ANomAttribut, const Chaine& AValeur) {
  return TracerChaine(ANomAttribut + u" = " + AValeur);
}

void TCustomTraceur::Effacer() {
  if (!FStream) return;
  try {
    // The line counter is not reset: numbering goes on after the stream is emptied.
    FStream->SetSize(0);
    FStream->SetPosition(0);
  } catch (const EStreamError&) {
  }
}

TCustomTraceur* TTraceurParDefaut::Traceur() {
  if (!GTraceurParDefaut) {
    GTraceurParDefaut = CreerPossede<TCustomTraceur>();
    // Registered only when a tracer is created, so the finaliser has something to release.
    TClasseFinalisable::AjouterClasse(&CTraceurParDefaut);
  }
  return GTraceurParDefaut.get();
}

// ---------------------------------------------------------------------------

Chaine TCustomTracable::TracerAttributs(TCustomTraceur*) { return Chaine(); }
Chaine TCustomTracable::TracerElements(bool, TCustomTraceur*) { return Chaine(); }
Chaine TCustomTracable::TraceDebug() { return Chaine(); }

// typeid on a reference to a polymorphic object gives its dynamic class, not TObject.
Chaine NomClasseDe(const TObject& AObjet) { return NomClasseDe(typeid(AObjet)); }

Chaine NomClasseDe(const std::type_info& AType) {
  const char* brut = AType.name();
  int statut = 0;
  char* nom = abi::__cxa_demangle(brut, nullptr, nullptr, &statut);
  // When demangling fails the raw name is used. The demangled buffer comes from malloc, hence the
  // free below, which accepts null.
  std::string complet = statut == 0 && nom ? nom : brut;
  std::free(nom);
  // The class's own name, without its namespaces.
  if (const size_t p = complet.rfind("::"); p != std::string::npos) complet.erase(0, p + 2);
  return plat::FromUtf8(complet);
}

Chaine TracerParagraphe(TCustomTraceur* ATraceur, const Chaine& ATypeParagraphe, const Chaine& ANomParagraphe,
                        const std::function<Chaine(TCustomTraceur*)>& AContenu) {
  Chaine r = ATraceur->TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  // Raised after the title and lowered before the closing, so both stand at the outer level. The
  // level is adjusted by one instead of being saved, so AContenu must leave it as it found it.
  ATraceur->SetIndentation(ATraceur->Indentation() + 1);
  try {
    r += AContenu(ATraceur);
  } catch (...) {
    // The indentation is put back whatever the content raised; the error goes on.
    ATraceur->SetIndentation(ATraceur->Indentation() - 1);
    throw;
  }
  ATraceur->SetIndentation(ATraceur->Indentation() - 1);
  r += ATraceur->TracerFinParagraphe(ATypeParagraphe);
  return r;
}

Chaine TCustomTracable::NomClasse() const { return NomClasseDe(*this); }

Chaine TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  // Tested before TraceurOuDefaut, so an inactive object does not create the default tracer.
  if (!FTraceActive) return Chaine();
  return TracerParagraphe(TraceurOuDefaut(ATraceur), u"classe", NomClasse(), [&](TCustomTraceur* t) {
    Chaine r = TracerAttributs(t);
    return r += TracerElements(AComplet, t);
  });
}

bool TCustomTracable::IsTracable(TObject* AInstance) {
  // A null instance gives a null interface here, hence false.
  auto* i = dynamic_cast<IInterface*>(AInstance);
  return i && Supports<ITracable>(i);
}

Chaine TCustomTracable::TraceInstance(TObject* AInstance, bool AComplet, TCustomTraceur* ATraceur) {
  auto* i = dynamic_cast<IInterface*>(AInstance);
  const TRef<ITracable> t = i ? Supports<ITracable>(i) : TRef<ITracable>();
  return t ? t->Tracer(AComplet, ATraceur) : Chaine();
}

// ---------------------------------------------------------------------------

// The delegate: owned, without container; its trace operations are its
// owner's.
class TAvecDelegueTracable::TDelegue : public TCustomTracable {
 public:
  // The owner pointer stays valid because the owner holds the delegate and destroys it with
  // itself.
  explicit TDelegue(TAvecDelegueTracable* AProprietaire) : TCustomTracable(false), FProprietaire(AProprietaire) {}
  Chaine TracerAttributs(TCustomTraceur* ATraceur) override { return FProprietaire->TracerAttributs(ATraceur); }
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
    return FProprietaire->TracerElements(AComplet, ATraceur);
  }
  // Forwarded whole: the owner's Tracer tests the active flag, which it reads back from this
  // delegate.
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) override { return FProprietaire->Tracer(AComplet, ATraceur); }
  Chaine TraceDebug() override { return FProprietaire->TraceDebug(); }

 private:
  TAvecDelegueTracable* FProprietaire;
};

TAvecDelegueTracable::TAvecDelegueTracable() = default;
TAvecDelegueTracable::~TAvecDelegueTracable() = default;

TAvecDelegueTracable::TDelegue* TAvecDelegueTracable::Delegue() {
  if (!FDelegueTracable) FDelegueTracable = CreerPossede<TDelegue>(this);
  return FDelegueTracable.get();
}

bool TAvecDelegueTracable::GetTraceActive() const {
  // Reading the flag creates no delegate; without one the flag was never set, so it counts as
  // true.
  return !FDelegueTracable || FDelegueTracable->TCustomTracable::GetTraceActive();
}

void TAvecDelegueTracable::SetTraceActive(bool ATraceActive) { Delegue()->SetTraceActive(ATraceActive); }

bool TAvecDelegueTracable::ChercherTracable(const TGUID& iid, void** obj) {
  // Any other identifier is refused before a delegate is created, and TTracableParDelegue then
  // asks its base.
  if (iid != ITracable::IID) return false;
  return Delegue()->QueryInterface(iid, obj) == S_OK;
}

Chaine TAvecDelegueTracable::TracerAttributs(TCustomTraceur*) { return Chaine(); }
Chaine TAvecDelegueTracable::TracerElements(bool, TCustomTraceur*) { return Chaine(); }

Chaine TAvecDelegueTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return Chaine();
  return TracerParagraphe(TraceurOuDefaut(ATraceur), u"classe", NomClasseTrace(), [&](TCustomTraceur* t) {
    Chaine r = TracerAttributs(t);
    return r += TracerElements(AComplet, t);
  });
}

Chaine TAvecDelegueTracable::TraceDebug() { return Tracer(false, nullptr); }
