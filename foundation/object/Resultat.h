// Result trees, errors and the exceptions that carry them.
//
// `TResultat` is every node of a result tree: a message, an error flag, a
// cancellation flag and the children (the results of the sub-operations),
// each held by a counted reference. A plain `TResultat` is a container whose
// meaning lies in its children; `TErreur` carries a message and is an error;
// `TErreurAnnulation` is also a cancellation. Results free themselves with
// their last reference, whatever they were created with.
//
// `DeclencherException` raises a result as `EResultat` (or
// `EResultatAnnulation` for a cancellation), which keeps the tree alive.
// Results, errors and these exceptions are serialisable, so a peer's result
// or exception is recreated by class name on the other side of the
// connection. The networked database raises the `EExceptionNet` family, all
// `EResultat` exceptions.
//
// Serialised forms (after the class name): `TResultat` its temporary flag,
// the number of children (Integer), each child as an interface; `TErreur`
// adds its message; `EExceptionSerialisable` is its message; `EResultat` its
// message then its result as an interface ("NIL" for none).
//
// Thread contract: a tree belongs to one thread at a time; reference counts
// are not atomic.
#pragma once

#include "foundation/object/Booleen.h"
#include "foundation/object/IResultat.h"
#include "foundation/object/Serialisable.h"

class TResultat : public TObjetSerialisable, public virtual IResultat {
  ZV_INTERFACES(TObjetSerialisable, IResultat)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultat>)
 public:
  // Always self-freeing: the argument is ignored. Only a bool is taken, so
  // that a text given to a result class reaches its text constructor or
  // does not compile (see Booleen.h).
  explicit TResultat(TBooleen ADetacher = true) : TObjetSerialisable(true) {}

  Chaine GetMessage() override { return Chaine(); }
  bool GetEstUneErreur() override { return false; }
  bool GetEstAnnulation() override { return false; }
  int NombreFils() override { return static_cast<int>(FFils.size()); }
  IResultats Fils() override { return FFils; }
  // Every node below this one, depth first, each child before its own.
  IResultats Descendants() override;
  // Raises this result; an override may return (a result by code that is
  // not an error raises nothing).
  void DeclencherException() override;
  // Nil is ignored.
  void Add(const TRef<IResultat>& AResultat) override;
  void AddTo(const TRef<IResultat>& AResultat) override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Children read are appended; an object read that is not a result is
  // dropped.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  IResultats FFils;
};

class TErreur_ : public TResultat, public virtual IErreur {
  ZV_INTERFACES(TResultat, IErreur)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TErreur_>)
 public:
  using TResultat::TResultat;
  bool GetEstUneErreur() override { return true; }
  // When AErreur is empty, a new `TErreur` with AMessage goes into it; then
  // this error becomes its child.
  void AjouterAErreur(TRef<IErreur>& AErreur, const Chaine& AMessage) override;
};

class TErreur : public TErreur_ {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TErreur>)
 public:
  explicit TErreur(TBooleen ADetacher = true) : TErreur_(ADetacher) {}
  explicit TErreur(Chaine AMessage) : TErreur_(true), FMessage(std::move(AMessage)) {}

  Chaine GetMessage() override { return FMessage; }
  const Chaine& LeMessage() const { return FMessage; }
  void SetLeMessage(const Chaine& AValeur) { FMessage = AValeur; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  Chaine FMessage;
};

class TErreurAnnulation : public TErreur {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TErreurAnnulation>)
 public:
  using TErreur::TErreur;
  bool GetEstAnnulation() override { return true; }
};

// A new error with that message, as an interface.
TRef<IResultat> NouvelleErreur(const Chaine& AMessage);

// ---------------------------------------------------------------------------
// Exceptions

class EExceptionSerialisable;
class EResultat;

class TClasseExceptionSerialisable : public TClasse {
 public:
  using TClasse::TClasse;
  // The virtual constructor.
  virtual EExceptionSerialisable* Create(const Chaine& AMessage) const = 0;
  virtual void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const;
  TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() const;
};

class TClasseEResultat : public TClasseExceptionSerialisable {
 public:
  using TClasseExceptionSerialisable::TClasseExceptionSerialisable;
  virtual EResultat* CreateResultat(const TRef<IResultat>& AResultat) const = 0;
  void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const override;
};

template <class T>
class TClasseExceptionDe : public TClasseExceptionSerialisable {
 public:
  using TClasseExceptionSerialisable::TClasseExceptionSerialisable;
  EExceptionSerialisable* Create(const Chaine& AMessage) const override { return Creer<T>(AMessage); }
};

template <class T>
class TClasseEResultatDe : public TClasseEResultat {
 public:
  using TClasseEResultat::TClasseEResultat;
  EExceptionSerialisable* Create(const Chaine& AMessage) const override { return Creer<T>(AMessage); }
  EResultat* CreateResultat(const TRef<IResultat>& AResultat) const override { return Creer<T>(AResultat); }
};

#define ZV_CLASSE_EXCEPTION(Meta) \
 public:                          \
  static const Meta Classe;       \
  const TClasseExceptionSerialisable* ClassType() const override { return &Classe; }

// An exception that crosses the connection. Its interfaces are not counted:
// the exception lives as long as the raise mechanism (or its reader) keeps it.
class EExceptionSerialisable : public Exception,
                               public TObject,
                               public virtual ISerialisableComplet,
                               public virtual IAvecMetaInfoClasse {
 public:
  static const TClasseExceptionDe<EExceptionSerialisable> Classe;

  EExceptionSerialisable() = default;
  explicit EExceptionSerialisable(const Chaine& AMessage) : Exception(AMessage) {}
  EExceptionSerialisable(const EExceptionSerialisable& o) : Exception(o), TObject() {}

  virtual const TClasseExceptionSerialisable* ClassType() const { return &Classe; }
  std::u16string_view ClassName() const { return ClassType()->ClassName(); }

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return ClassType()->DeclarerMetaInfoClasse(); }

 protected:
  virtual bool ChercherInterface(const TGUID& iid, void** obj);
};

struct IExceptionResultat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual TRef<IResultat> GetResultat() = 0;
};

class EResultat : public EExceptionSerialisable, public virtual IExceptionResultat {
  ZV_INTERFACES(EExceptionSerialisable, IExceptionResultat)
  ZV_CLASSE_EXCEPTION(TClasseEResultatDe<EResultat>)
 public:
  EResultat() = default;
  explicit EResultat(const Chaine& AMessage) : EExceptionSerialisable(AMessage) {}
  // The message is the result's (empty for nil).
  explicit EResultat(const TRef<IResultat>& AResultat);

  const TRef<IResultat>& Resultat() const { return FResultat; }
  TRef<IResultat> GetResultat() override { return FResultat; }
  // The carried result becomes a child of AResultat, which becomes the
  // carried result and gives its message.
  void AjouterResultatParent(const TRef<IResultat>& AResultat);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TRef<IResultat> FResultat;
};

// The result exceptions without members of their own, each with its base,
// in the order of declaration.
#define ZV_FAMILLE_ERESULTAT(X)                                  \
  X(EResultatAnnulation, EResultat)                              \
  X(EExceptionNet, EResultat)                                    \
  X(EExceptionAbandonUtilisateur, EExceptionNet)                 \
  X(EExceptionDeserializationNetDonnee, EExceptionNet)           \
  X(EExceptionLectureStream, EExceptionNet)                      \
  X(EExceptionLectureFichier, EExceptionNet)                     \
  X(EExceptionFormatFichierInconnu, EExceptionNet)               \
  X(EExceptionFichierManquant, EExceptionNet)                    \
  X(EExceptionSerializationNetDonnee, EExceptionNet)             \
  X(EExceptionEcritureFichier, EExceptionNet)                    \
  X(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier) \
  X(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)  \
  X(EExceptionEcritureCommande, EExceptionNet)                   \
  X(EExceptionSerialisationArticle, EExceptionNet)               \
  X(EExceptionDeserialisationArticle, EExceptionNet)             \
  X(EExceptionVerrouillageFichier, EExceptionNet)                \
  X(EExceptionControlePostLecture, EExceptionNet)                \
  X(EExceptionArretServeurNecessaire, EExceptionNet)

#define ZV_DECLARER_ERESULTAT(Nom, Base)         \
  class Nom : public Base {                      \
    ZV_CLASSE_EXCEPTION(TClasseEResultatDe<Nom>) \
   public:                                       \
    using Base::Base;                            \
  };
ZV_FAMILLE_ERESULTAT(ZV_DECLARER_ERESULTAT)
#undef ZV_DECLARER_ERESULTAT

enum class TypeCauseAbandonLecture { PasDErreur, VersionUlterieure, VersionTropAncienne, ResterSilencieux, ErreurInconnue };

// The reading of a base is abandoned. The cause and the title are not
// serialised: an abandon read back has the cause `PasDErreur` and no title.
class EExceptionAbandonLecture : public EExceptionNet {
  ZV_CLASSE_EXCEPTION(TClasseEResultatDe<EExceptionAbandonLecture>)
 public:
  using EExceptionNet::EExceptionNet;
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const TRef<IResultat>& AErreur)
      : EExceptionNet(AErreur), FCause(ACause) {}

  TypeCauseAbandonLecture Cause() const { return FCause; }
  const Chaine& Titre() const { return FTitre; }
  void SetTitre(const Chaine& AValeur) { FTitre = AValeur; }

 private:
  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  Chaine FTitre;
};

class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
 public:
  explicit TInstanciateurExceptionSerialisable(const TClasseExceptionSerialisable* AClasse)
      : TCustomInstanciateur(AClasse) {}
  // With an empty message.
  TObject* Instancier() override;
};

class TInstanciateurEResultat : public TCustomInstanciateur {
 public:
  explicit TInstanciateurEResultat(const TClasseEResultat* AClasse) : TCustomInstanciateur(AClasse) {}
  // With no result.
  TObject* Instancier() override;
};

// Declares the classes a peer's results and exceptions are recreated from.
void DeclarerClassesResultats();
