// Network orders: what a client asks of a server and what a server pushes
// to its clients.
//
// An order is a serialisable object (foundation/object/Serializable.h)
// whose class says what to do and whose published properties, numbered
// parameters, carry the data. Parameter 0 of every order is
// `ResultatTraiter`, the result of its processing. On the wire an order is
// its class name followed by what the strategy writes:
// - request mode (`TFSModeRequete`, to send it): `ReponseAttendue` as one
//   Boolean byte, then each parameter for which `EstParametreRequete`
//   answers true (by default all but parameter 0), in number order, each
//   written whole (temporary flag, name, release flag, traversal index,
//   value);
// - answer mode (`TFSModeReponse`, to send the answer back into the
//   sender's object): the parameters for which `EstParametreReponse` answers
//   true (by default parameter 0 alone), no flag;
// - complete mode (`TFSComplet`, command files): the temporary flag and
//   every parameter.
// A batch (`TCommandeReseauComposee`) adds, in request mode, its count
// (Integer) and each sub-order with its class name, and writes nothing in
// answer mode.
//
// An order is addressed to an interlocutor (net/orders/Interlocuteur.h) and
// executed with a behaviour (net/orders/ComportementCS.h). The side that
// executes it runs `TraiterLocalement`; when that fails and an answer is
// expected, it sends back a `TOrdreDeclencherException` in place of the
// answer, which the sender turns into the result of its call
// (`LireReponseOrdre`).
//
// Orders are created with `Creer<T>(interlocutor)`; each is marked
// temporary at creation, so that an order no one frees is collected later
// (freeing it directly is allowed). The classes that a peer may name are
// only those registered for it (net/orders/ClassesRecevables.h).
//
// Thread contract: main thread; an order belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "foundation/object/Serializable.h"
#include "net/orders/BaseDeDonnees.h"
#include "net/orders/ComportementCS.h"

class TInterlocuteur;
class TTableauIndices;
class TArrayOfNumero;
class TCustomFormatter;

struct ITraitementLocalOrdre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}");
  virtual void TraiterLocalement(TRef<IResultat>& AResultat) = 0;
};

// The class references of the orders: each order class's entry carries
// the order factory.
class TClasseOrdreReseau : public TClasseSerializable {
 public:
  using TClasseSerializable::TClasseSerializable;
  void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const override;
};

// Creates an order through its class's virtual constructor, addressed to
// the default interlocutor (the receiver then sets the real one).
class TInstanciateurOrdreReseau : public TInstanciateurObjetSerialisable {
 public:
  using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
};

class TOrdreReseau : public TSerializable,
                     public virtual ITraitementLocalOrdre,
                     public virtual ISerialisableModeRequete,
                     public virtual ISerialisableModeReponse {
  ZV_INTERFACES(TSerializable, ITraitementLocalOrdre, ISerialisableModeRequete, ISerialisableModeReponse)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TOrdreReseau, TSerializable, (ResultatTraiter, TRef<IInterface>, 0))
 public:
  // Addressed to AInterlocuteur, or to the default interlocutor when nil;
  // an answer is expected.
  explicit TOrdreReseau(TInterlocuteur* AInterlocuteur = nullptr);
  // Marks the order temporary once it is complete.
  void AfterConstruction() override;

  TInterlocuteur* Interlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(TInterlocuteur* AValeur) { FInterlocuteur = AValeur; }
  uint32_t IdentConnexion() const { return FIdentConnexion; }
  void SetIdentConnexion(uint32_t AValeur) { FIdentConnexion = AValeur; }
  bool AvecReponse() const { return FAvecReponse; }
  void SetAvecReponse(bool AValeur) { FAvecReponse = AValeur; }
  // The flag that travels: an answer is expected for the sending in
  // progress.
  bool ReponseAttendue() const { return FReponseAttendue; }

  // Typed access to parameters by number (the parameter's kind must match).
  TRef<IResultat> GetValeurParametreResultat(int32_t ANumero) const;
  void SetValeurParametreResultat(int32_t ANumero, const TRef<IResultat>& AValeur);
  TRef<IErreur> GetValeurParametreErreur(int32_t ANumero) const;
  void SetValeurParametreErreur(int32_t ANumero, const TRef<IErreur>& AValeur);
  EExceptionSerialisable* GetValeurParametreExceptionSerialisable(int32_t ANumero) const;
  void SetValeurParametreExceptionSerialisable(int32_t ANumero, EExceptionSerialisable* AValeur);
  TTableauIndices* GetValeurParametreTableauIndices(int32_t ANumero) const;
  void SetValeurParametreTableauIndices(int32_t ANumero, TTableauIndices* AValeur);
  TArrayOfNumero* GetValeurParametreArrayOfNumero(int32_t ANumero) const;
  void SetValeurParametreArrayOfNumero(int32_t ANumero, TArrayOfNumero* AValeur);

  // The work of the order on the side that executes it.
  virtual void TraiterOrdre(TRef<IResultat>& AResultat) = 0;
  // Whether parameter ANumero goes into the request (every one but 0) and
  // into the answer (0 alone); AFormat may be replaced for that parameter.
  virtual bool EstParametreRequete(int32_t ANumero, TypeClasseFormatSerialisation& AFormat);
  virtual bool EstParametreReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat);
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  virtual void AvantTraitementLocal() {}
  virtual void ApresTraitementLocal() {}

  // Carries the order with the behaviour given, or, when nil, the
  // interlocutor's default one (no interlocutor: nil result, nothing
  // done). For the call, `ReponseAttendue` is `AvecReponse` or the
  // behaviour is synchronous; it is restored afterwards, also when an
  // exception passes.
  virtual void Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                        TRef<IResultat>& AResultat);
  // `AvantTraitementLocal`, `TraiterOrdre`, parameter 0 := the result,
  // `ApresTraitementLocal`.
  void TraiterLocalement(TRef<IResultat>& AResultat) override;
  // The answer of an asynchronous sending arrived in a new object of this
  // class: by default, nothing to do (nil result).
  virtual void TraiterReponseAsynchrone(TRef<IResultat>& AResultat) { AResultat = nullptr; }

 protected:
  // Writes or reads the parameters that the test selects, in number order.
  using TTestParametre = bool (TOrdreReseau::*)(int32_t, TypeClasseFormatSerialisation&);
  void SerialiserParametres(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, TTestParametre ATest);
  void DeserialiserParametres(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, TTestParametre ATest);

 private:
  TInterlocuteur* FInterlocuteur;  // not owned
  uint32_t FIdentConnexion = 0;
  bool FAvecReponse = true;
  bool FReponseAttendue = false;
};

// A command: nothing comes back unless it is sent synchronously.
class TCommandeReseau : public TOrdreReseau {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
 public:
  explicit TCommandeReseau(TInterlocuteur* AInterlocuteur = nullptr);
};

// A command addressed to all connected clients: the clients interlocutor,
// which only a server program sets (nil here gives the default one).
class TNotificationReseau : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
 public:
  TNotificationReseau();
};

// A request: parameters go out, a result and the answer parameters come
// back.
class TRequeteReseau : public TOrdreReseau {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
 public:
  using TOrdreReseau::TOrdreReseau;
  // The net base a request works on (nil by default). A request on a base
  // in simulation is processed locally when no behaviour is given.
  virtual TRef<IBaseDeDonnees> BaseConcernee() { return nullptr; }
  void Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                TRef<IResultat>& AResultat) override;
};

// A batch of commands carried in one order and executed in order. The
// batch owns its sub-orders; its temporary flag is theirs too.
class TCommandeReseauComposee : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeReseauComposee, TClasseOrdreReseau>)
 public:
  // The addressee comes first: an order class is never built from a lone flag.
  explicit TCommandeReseauComposee(TInterlocuteur* AInterlocuteur = nullptr, bool AAvecReponse = false);
  ~TCommandeReseauComposee() override;

  // The batch owns the command from now on (it leaves the collector).
  void AjouterSousCommande(TOrdreReseau* ACommande);
  const std::vector<TPossede<TOrdreReseau>>& SousCommandes() const { return FSousCommandes; }

  // Executes each sub-order locally, in order, their results discarded.
  void TraiterOrdre(TRef<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
  void DeserialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
  void AffecterEstTemporaire(bool AValeur) override;

 private:
  void ViderSousCommandes();
  std::vector<TPossede<TOrdreReseau>> FSousCommandes;
};

// A batch sent without answer.
class TNotificationsReseau : public TCommandeReseauComposee {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TNotificationsReseau, TClasseOrdreReseau>)
 public:
  explicit TNotificationsReseau(TInterlocuteur* AInterlocuteur = nullptr);
};

// Sent back in place of the answer when the executing side failed.
// Parameter 1 is the error "<class> : <message>", parameter 2 the
// exception itself when it is serialisable (not owned by an order built
// from it; owned by an order read from a stream).
class TOrdreDeclencherException : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TOrdreDeclencherException, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TOrdreDeclencherException, TCommandeReseau, (ErreurPourException, TRef<IInterface>, 1),
                         (ExceptionSerialisable, TObject*, 2))
 public:
  // An order read from a stream: the exception read is its own.
  explicit TOrdreDeclencherException(TInterlocuteur* AInterlocuteur = nullptr);
  // The caught exception; AException is kept (not copied) when it is
  // serialisable, and must outlive the order.
  TOrdreDeclencherException(const std::exception& AException, TInterlocuteur* AInterlocuteur);
  ~TOrdreDeclencherException() override;
  // Fills parameters 1 and 2 from the exception, once they exist.
  void AfterConstruction() override;

  // The result the sender takes: the coded result of an exception by code,
  // the result an `EResultat` carries, else the error of parameter 1.
  TRef<IResultat> ResultatPourException();
  // Both raise `ResultatPourException`; their own result is nil.
  void TraiterOrdre(TRef<IResultat>& AResultat) override;
  void TraiterReponseAsynchrone(TRef<IResultat>& AResultat) override;
  // Parameters 0, 1 and 2.
  bool EstParametreReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) override;

 private:
  bool FExceptionANePasDetruire = false;
  const std::exception* FExceptionSource = nullptr;  // until the construction ends
};

// Reads the answer to AOrdre from a peer's stream: the class name, then,
// for the order's own class, its answer into AOrdre (the result is its
// parameter 0); for a `TOrdreDeclencherException`, that order whole in
// answer mode (the result is its `ResultatPourException`). Any other class
// raises the unknown-class error of the formatter.
void LireReponseOrdre(TCustomFormatter* AFormatter, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat);

// Writes the answer to an order that was processed: the order in answer
// mode, or, when AException is given, a `TOrdreDeclencherException` of it.
void EcrireReponseOrdre(IFormatter* AFormatter, TOrdreReseau* AOrdre, const std::exception* AException = nullptr);

// Declares the order classes of this unit in the class registry and as
// classes a peer may send.
void DeclarerClassesOrdresReseau();
