// The demonstration base the data server serves by default, and the user
// database that goes with it.
//
// The base is a small base, written as the product's files, of two tables, rooms and
// subjects, both in its control file (one block of the base stream), filled with the same articles every time
// it is generated (`RemplirBaseDemonstration`), so that a client's loaded
// working copy can be compared with it article by article.
//
// Its net tables tell every change made on the server (a creation, a
// modification, a deletion through the tables' client/server operations)
// to `SurModification`, before a deletion is carried out, so that the data
// server can push the change to its clients as a modification command.
//
// The user database holds the supervisor, the guest, the administration
// group, one server profile (ident 1: "Démonstration" over the
// demonstration base, or named after the product base served), a group of
// modifiers and a group of administrators on that profile, and its two
// demonstration users: "DEMO" / "demo" among the modifiers, who does not
// administer the profile, and "ADMIN" / "admin" among the administrators
// (`TypeIdentifiantsServeurDemo`: settings of the server with these
// defaults).
//
// Thread contract: main thread.
#pragma once

#include <functional>
#include <map>

#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "net/netbase/NetBase.h"
#include "nettables/SupFormatters.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"

struct TypeSalleDemonstration {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint32_t Capacite;
};
ZV_ENREGISTREMENT_FIXE(TypeSalleDemonstration, 72, (Ident, 0, EstIdent()), (Nom, 4), (Capacite, 68))

struct TypeMatiereDemonstration {
  uint32_t Ident;
  TypeChaineCourte30 Libelle;
  uint32_t Couleur;
};
ZV_ENREGISTREMENT_FIXE(TypeMatiereDemonstration, 72, (Ident, 0, EstIdent()), (Libelle, 4), (Couleur, 68))

class TXiSallesDemonstration : public TXiClientServeur<TypeSalleDemonstration> {};
class TXiMatieresDemonstration : public TXiClientServeur<TypeMatiereDemonstration> {};

// A change made on the server side: the net table, the kind and the
// article's number.
using TSurModificationServeur = std::function<void(TNetXi*, T_NetCommande, uint32_t)>;

// A net table whose stored article is its record's layout and which tells
// every change of the server side.
class TNetXiServeur : public TNetXiEnregistrement {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetXiServeur(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                const TSurModificationServeur* ASurModification)
      : TNetXiEnregistrement(ANetBase, std::move(ANomTable), AXi, nullptr, true), FSurModification(ASurModification) {}
  void NetModifier(T_NetCommande ACommande, uint32_t ANumero) override {
    if (FSurModification && *FSurModification) (*FSurModification)(this, ACommande, ANumero);
  }

 private:
  const TSurModificationServeur* FSurModification;  // the base's
};

class TNetBaseDemonstration : public TNetBase {
 public:
  // The version the demonstration base is written with.
  static TypeVersion VersionDemonstration();
  TNetBaseDemonstration();
  ~TNetBaseDemonstration() override;

  TXiSallesDemonstration* Salles = Creer<TXiSallesDemonstration>();
  TXiMatieresDemonstration* Matieres = Creer<TXiMatieresDemonstration>();
  TNetXiServeur* NetSalles = nullptr;
  TNetXiServeur* NetMatieres = nullptr;
  // Told of every change made on this side (not of the changes read).
  TSurModificationServeur SurModification;

 protected:
  void CreerNetDonnees() override;
  void ViderBaseXi() override;
};

// Fills an empty demonstration base with its articles, always the same.
void RemplirBaseDemonstration(TNetBaseDemonstration& ABase);
// A new demonstration base, filled, named ANomBase (a file name; its
// folder is where it would be written).
TNetBaseDemonstration* CreerBaseDemonstration(const Chaine& ANomBase);

// Each article of a table by ident, as its stored bytes: what a working
// copy is compared on.
std::map<uint32_t, std::vector<uint8_t>> ContenuTable(TNetXi* ATable);

// The ident of the demonstration server profile (the one profile of our
// data server, whatever base it serves).
inline constexpr uint32_t KIdentProfilDemonstration = 1;
// The server profile of a base served: its name, the base's file name and
// the TCP port its data server listens on.
struct TypeProfilServi {
  Chaine Nom = u"Démonstration";
  Chaine BaseAssociee = u"Demonstration.ztv";
  Chaine PortTcpEcoute = u"49300";
};
// The profile of the base of that file (a path; its folder aside): named
// after the file without its suffix ("Lycee" for ".../Lycee.ztv"), which is
// the name a client loads it by.
TypeProfilServi ProfilDeLaBase(const Chaine& ANomFichier);
// The two demonstration users of the profile: their logins and passwords.
struct TypeIdentifiantsServeurDemo {
  Chaine Login, MotDePasse;
};
struct TypeUtilisateursServeurDemo {
  // Administers the profile.
  TypeIdentifiantsServeurDemo Administrateur{u"ADMIN", u"admin"};
  // Modifies the base, does not administer the profile.
  TypeIdentifiantsServeurDemo Utilisateur{u"DEMO", u"demo"};
};
// Fills the user database of a data server (created and empty) with the
// server profile (the demonstration's unless told), the groups of modifiers
// and of administrators and the two demonstration users in them on that
// profile; the numbers of the new articles.
struct TypeUtilisateursDemonstration {
  uint32_t Profil = 0, Groupe = 0, Utilisateur = 0;
  uint32_t GroupeAdministrateurs = 0, Administrateur = 0;
};
TypeUtilisateursDemonstration RemplirUtilisateursDemonstration(TGestionBaseUtilisateurs& AGestion,
                                                               const TypeProfilServi& AProfil = {},
                                                               const TypeUtilisateursServeurDemo& AUtilisateurs = {});
// Adds a user with a login and a password in a group on a profile; its
// number.
uint32_t AjouterUtilisateurServeur(TGestionBaseUtilisateurs& AGestion, const Chaine& ALogin,
                                   const Chaine& AMotDePasse, uint32_t AGroupe, uint32_t AProfil,
                                   TypeGenreUtilisateur AGenre = GU_Standard);
