// The network orders that carry the user database between the controller
// and its clients.
//
// `TCommandeRecupererBaseUtilisateurs` fetches the database (whole, or only
// what may be shown before a user has logged in): the controller writes it
// into the order's stream, the client loads that stream into its working
// copy. The modification orders are pushed by the controller when a server
// profile, a user, a group or an assignment is created, modified or
// deleted; the client applies them to its working copy and tells the
// table's notification list (users/ordres/NotificationsBaseUtilisateurs.h).
//
// What each writes after what every order writes (net/orders/OrdreReseau.h):
//   fetch, request   Partielle (Boolean)
//   fetch, answer    Partielle (Boolean), the database (Integer count, bytes)
//   modification     the kind (Integer), the article's ident (Cardinal),
//                    then, unless a deletion, the kind's record
// A login and a password travel as the hexadecimal text of their scrambled
// value, never in clear. An assignment carries the idents of its profile,
// group and user; an ident the receiver does not hold becomes number 0.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "data/netbase/NetDonnee.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/Streams.h"
#include "net/orders/OrdreReseau.h"
#include "users/ordres/NotificationsBaseUtilisateurs.h"

// Addressed to the active server interlocutor.
class TCommandeReseauBaseUtilisateurs : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
 public:
  TCommandeReseauBaseUtilisateurs();
};

class TCommandeRecupererBaseUtilisateurs : public TCommandeReseauBaseUtilisateurs {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeRecupererBaseUtilisateurs, TClasseOrdreReseau>)
 public:
  // An answer is expected.
  explicit TCommandeRecupererBaseUtilisateurs(bool APartielle = false);
  ~TCommandeRecupererBaseUtilisateurs() override;

  bool Partielle() const { return FPartielle; }
  TMemoryStream* Flux() const { return FFlux.get(); }

  // On the controller: the user-base manager writes the database into the
  // stream (nothing when there is no manager).
  void TraiterOrdre(TRef<IResultat>& AResultat) override;
  // On the client: the user-base manager loads the stream received.
  void TraiterReponse();
  void TraiterReponseAsynchrone(TRef<IResultat>& AResultat) override;

  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  bool FPartielle;
  TPossede<TMemoryStream> FFlux;
};

// A change of one article pushed to the clients; no answer is expected.
class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
 public:
  TOrdreModificationBaseUtilisateurs(TInterlocuteur* AInterlocuteur, uint32_t AIdent,
                                     TypeGenreModif AGenreModification);

  TypeGenreModif GenreModification() const { return FGenreModification; }
  uint32_t IdentArticle() const { return FIdentArticle; }
  // The article command of the change: creation 0, modification 1,
  // deletion 2.
  T_NetCommande CommandeArticle() const;

  // Does nothing here; each kind applies itself.
  void TraiterOrdre(TRef<IResultat>& AResultat) override { AResultat = nullptr; }
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // The kind's record, in one direction or the other.
  virtual void EchangerEnregistrement(IFormatter* AFormatter, bool AEcrire) = 0;

 private:
  TypeGenreModif FGenreModification;
  uint32_t FIdentArticle;
};

// The four kinds: each carries a copy of its table's record and applies
// itself to the working copy of the receiver.
#define ZV_ORDRE_MODIFICATION_UTI(CLASSE, TYPE, CHAMP)                                                         \
  class CLASSE : public TOrdreModificationBaseUtilisateurs {                                                   \
    ZV_CLASSE_SERIALISABLE(TClasseDe<CLASSE, TClasseOrdreReseau>)                                              \
   public:                                                                                                     \
    explicit CLASSE(TInterlocuteur* AInterlocuteur = nullptr, const TYPE& ARecord = {}, uint32_t AIdent = 0, \
                    TypeGenreModif AGenreModification = GM_Creation);                                         \
    void TraiterOrdre(TRef<IResultat>& AResultat) override;                                                    \
    TYPE CHAMP;                                                                                                \
                                                                                                               \
   protected:                                                                                                  \
    void EchangerEnregistrement(IFormatter* AFormatter, bool AEcrire) override;                                \
  };

ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationUtilisateur, TypeUtilisateur, FUtilisateur)
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationGroupeUtilisateurs, TypeGroupeUtilisateurs, FGroupeUtilisateurs)
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationAffectationUtilisateur, TypeAffectationUtilisateur,
                          FAffectationUtilisateur)
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationProfilServeur, TypeProfilServeur, FProfilServeur)
#undef ZV_ORDRE_MODIFICATION_UTI

// Declares the five order classes in the class registry and as classes a
// peer may send (done by the unit's initialisation).
void DeclarerOrdresBaseUtilisateurs();
