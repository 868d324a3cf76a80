// The user database tables: server profiles, users, user groups and the
// assignments that give a user a group on a server profile.
//
// Each is a client/server table whose cursor is not used. On top of the
// generic table they keep the pre-existing articles (the supervisor and the
// guest, the administration group) that may be neither modified nor deleted,
// give the defaults of a new record, answer the rights questions of the rest
// of the system (which group a user has on a profile, whether a user
// administers a profile), and merge with another copy of the same table
// (`Desynchroniser`, `FusionnerAvec`, `Synchroniser`).
//
// The records hold texts, so they are declared without a fixed layout; their
// stored forms are the net records of users/netbase.
//
// Thread contract: as the tables' (main thread).
#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "app/crypto/Brouillage.h"
#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Enregistrement.h"
#include "platform/time/DateTime.h"

enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
BOOST_DESCRIBE_ENUM(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

// From most to least power.
enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
BOOST_DESCRIBE_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

enum TypeModeBaseUtilisateur : uint8_t { modeMono, modeSrv, modeCli };

// An IPv4 socket address as the system stores it (16 bytes): family, port
// and address in network order as stored, eight zero bytes.
struct TypeAdresseHote {
  uint16_t Famille;
  uint16_t Port;
  uint32_t Adresse;
  std::array<uint8_t, 8> Zero;
};
ZV_ENREGISTREMENT_FIXE(TypeAdresseHote, 16, (Famille, 0), (Port, 2), (Adresse, 4), (Zero, 8))

struct TypeProfilServeur {
  uint32_t Ident;
  Chaine Nom;
  Chaine PortTcpEcoute;  // a port number or a TCP service name
  Chaine BaseAssociee;
  Chaine PosteHote;
  TypeAdresseHote AdresseHote;
  bool Charge;
  bool EnService;
  bool Iconifier;
  bool DemarrerEnService;
  // Carried unchanged by the net layer, not interpreted.
  std::array<uint32_t, 10> Reserve1;
  std::array<uint32_t, 10> Reserve2;
  TDateTime HeureActivation;
  bool Synchronise;
};
ZV_ENREGISTREMENT(TypeProfilServeur, (Ident, EstIdent()), (Nom), (PortTcpEcoute), (BaseAssociee), (PosteHote),
                  (AdresseHote), (Charge), (EnService), (Iconifier), (DemarrerEnService), (Reserve1), (Reserve2),
                  (HeureActivation), (Synchronise))

struct TypeUtilisateur {
  uint32_t Ident;
  TypeGenreUtilisateur GenreUtilisateur;
  Chaine NomUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable;
  bool AdminPotentiel;
  Chaine Email;
  Chaine IdentifiantLDAP;
  bool Synchronise;
};
ZV_ENREGISTREMENT(TypeUtilisateur, (Ident, EstIdent()), (GenreUtilisateur), (NomUtilisateur), (LoginUtilisateur),
                  (MotDePasse), (MDPModifiable), (AdminPotentiel), (Email), (IdentifiantLDAP), (Synchronise))

struct TypeGroupeUtilisateurs {
  uint32_t Ident;
  Chaine Nom;
  TypeGenreAutorisation Autorisations;
  std::vector<uint8_t> Droits;  // the functional rights (users/droits)
  bool DeconnexionAuto;
  uint32_t DelaiDeconnexion;  // seconds
  bool Synchronise;
};
ZV_ENREGISTREMENT(TypeGroupeUtilisateurs, (Ident, EstIdent()), (Nom), (Autorisations), (Droits), (DeconnexionAuto),
                  (DelaiDeconnexion), (Synchronise))

// The three numbers are article numbers of the other tables (the table's
// references come from these attributes).
struct TypeAffectationUtilisateur {
  uint32_t Ident;
  uint32_t NumeroProfilServeur;
  uint32_t NumeroGroupeUtilisateurs;
  uint32_t NumeroUtilisateur;
  bool Synchronise;
};
ZV_ENREGISTREMENT(TypeAffectationUtilisateur, (Ident, EstIdent()),
                  (NumeroProfilServeur, Reference(u"TXiProfilServeur", false)),
                  (NumeroGroupeUtilisateurs, Reference(u"TXiGroupeUtilisateurs", false)),
                  (NumeroUtilisateur, Reference(u"TXiUtilisateur", false)), (Synchronise))

// What the four tables share: the mode, the merge and, for users and groups,
// the pre-existing articles.
template <class T>
class TXiTableUtilisateurs : public TXiClientServeurSansCourant<T> {
 public:
  explicit TXiTableUtilisateurs(TypeModeBaseUtilisateur AMode) : FMode(AMode) {}

  TypeModeBaseUtilisateur Mode() const { return FMode; }

  // Every article is rewritten with Synchronise false (local modify).
  void Desynchroniser();
  // Each article of the other table, in number order, replaces the article
  // of the same ident here or is created. TraduireFusion adapts a record of
  // the other table to this one (the assignments translate their numbers).
  void FusionnerAvec(TXiTableUtilisateurs<T>& AAutre);
  // Deletes every article still marked Synchronise false (local delete).
  void Synchroniser();

  void AjouterPreExistant(uint32_t ANumero) { FArticlesPreExistants.insert(ANumero); }
  const std::set<uint32_t>& ArticlesPreExistants() const { return FArticlesPreExistants; }
  bool EstModifiable(uint32_t ANumero) override {
    return TXiClientServeur_::EstModifiable(ANumero) && !FArticlesPreExistants.count(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return TXiClientServeur_::EstSupprimable(ANumero) && !FArticlesPreExistants.count(ANumero);
  }

  void Vider() override;

 protected:
  virtual void TraduireFusion(T& ARecord, TXiTableUtilisateurs<T>& AAutre) {}
  // The table's own numbers (saved with the transaction's counters).
  virtual std::vector<uint32_t*> NumerosPropres() { return {}; }
  void SauverCompteurs(std::vector<uint32_t>& ACompteurs) const override;
  void RestaurerCompteurs(const std::vector<uint32_t>& ACompteurs) override;

  TypeModeBaseUtilisateur FMode;
  std::set<uint32_t> FArticlesPreExistants;
};

class TXiProfilServeur : public TXiTableUtilisateurs<TypeProfilServeur> {
 public:
  // CreerTableIndexee.
  explicit TXiProfilServeur(TypeModeBaseUtilisateur AMode);

  void InitialiserArticle(TypeProfilServeur& ARecord) override;
  // The ident of the profile of that exact name, 0 when none.
  uint32_t NumeroDeNom(const Chaine& ANom);
  // The listening port to propose for a new profile.
  uint16_t GetPremierPortTCPLibre(uint16_t APortParDefaut);

  // The host name of this computer and its IPv4 addresses, in the order
  // the system lists them (each as the four bytes of sin_addr read as a
  // little-endian Cardinal, as AdresseHote stores it).
  struct TPosteLocal {
    Chaine NomHote;
    std::vector<uint32_t> Adresses;
  };
  static TPosteLocal PosteLocal();
  // Whether the profile designates this computer: for some local address,
  // the profile names no host, or names this host (ignoring case) with
  // that address. False for a computer without address and for a missing
  // profile.
  bool EstAssocieAuPosteLocal(uint32_t ANumero);
  bool EstAssocieAuPosteLocal(uint32_t ANumero, const TPosteLocal& APoste);

  uint32_t NumeroMonoProfil = 0;
  bool EstMonoProfil = false;
  TIndexComparaisonRTTI<TypeProfilServeur>* IndexParNom;
  TIndexComparaisonRTTI<TypeProfilServeur>* IndexParPortTcp;
  TIndexComparaisonRTTI<TypeProfilServeur>* IndexParEnServiceEtCharge;

 protected:
  std::vector<uint32_t*> NumerosPropres() override { return {&NumeroMonoProfil}; }
};

class TXiUtilisateur : public TXiTableUtilisateurs<TypeUtilisateur> {
 public:
  explicit TXiUtilisateur(TypeModeBaseUtilisateur AMode);

  void InitialiserArticle(TypeUtilisateur& ARecord) override;
  static bool EstSuperUtilisateur(const TypeUtilisateur& ARecord) {
    return ARecord.GenreUtilisateur == GU_SuperUtilisateur;
  }
  bool EstAdminPotentiel(uint32_t ANumero) const;
  // Through the login index (the whole scrambled login); 0 when none.
  uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin);
  uint32_t NumeroDeLoginEnClair(const Chaine& ALogin);
  uint32_t IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin);
  // The scrambled empty login when the user does not exist.
  TypeLoginCrypte LoginUtilisateurDeNumero(uint32_t ANumero) const;
  TypeLoginCrypte LoginUtilisateurDIdent(uint32_t AIdent);
  bool AuMoinsUnUtilisateurHorsSPRAUnMotDePasse() const;
  bool LeMotDePasseDuDIZEstNonVide() const;
  // The first user of that genre (genre index), 0 when none.
  uint32_t PremierDuGenre(TypeGenreUtilisateur AGenre);

  uint32_t NumeroSuperviseur = 0;
  uint32_t NumeroInvite = 0;
  TIndexComparaisonRTTI<TypeUtilisateur>* IndexParLogin;
  TIndexComparaisonRTTI<TypeUtilisateur>* IndexParNom;
  TIndexComparaisonRTTI<TypeUtilisateur>* IndexParGenre;

 protected:
  std::vector<uint32_t*> NumerosPropres() override { return {&NumeroSuperviseur, &NumeroInvite}; }
};

class TXiGroupeUtilisateurs : public TXiTableUtilisateurs<TypeGroupeUtilisateurs> {
 public:
  explicit TXiGroupeUtilisateurs(TypeModeBaseUtilisateur AMode);

  void InitialiserArticle(TypeGroupeUtilisateurs& ARecord) override;
  // Raises EExceptionArticleInexistant for a missing group.
  bool EstSuperGroupe(uint32_t ANumero) const;
  uint32_t NumeroDeNom(const Chaine& ANom);

  uint32_t NumeroGroupeAdministration = 0;
  TIndexComparaisonRTTI<TypeGroupeUtilisateurs>* IndexParNom;
  TIndexComparaisonRTTI<TypeGroupeUtilisateurs>* IndexParAutorisations;

 protected:
  std::vector<uint32_t*> NumerosPropres() override { return {&NumeroGroupeAdministration}; }
};

class TXiAffectationUtilisateur : public TXiTableUtilisateurs<TypeAffectationUtilisateur> {
 public:
  TXiAffectationUtilisateur(TypeModeBaseUtilisateur AMode, TXiGroupeUtilisateurs* AGroupes,
                            TXiUtilisateur* AUtilisateurs, TXiProfilServeur* AProfils);

  void InitialiserArticle(TypeAffectationUtilisateur& ARecord) override;

  std::vector<uint32_t> NumerosArticlesDUtilisateurNumero(uint32_t AUtilisateur);
  std::vector<uint32_t> NumerosArticlesDeGroupeUtilisateurNumero(uint32_t AGroupe);
  std::vector<uint32_t> NumerosArticlesDeProfilServeurNumero(uint32_t AProfil);
  std::vector<uint32_t> NumerosUtilisateursDeGroupeEtDeProfilNumero(uint32_t AGroupe, uint32_t AProfil);
  uint32_t TrouverAffectationDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                         TypeAffectationUtilisateur& ARecord);
  uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil);
  uint32_t GroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe);
  bool GroupeUtilisateurEstLibre(uint32_t AGroupe);
  TypeGenreAutorisation AutorisationsDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil);
  bool UtilisateurEstAdministrateurDAuMoinsUnServeur(uint32_t AUtilisateur);
  bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
  bool LUtilisateurEstModifiantDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
  bool LUtilisateurEstConnuDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
  bool LUtilisateurEstAffecte(uint32_t AUtilisateur);

  TIndexComparaisonRTTI<TypeAffectationUtilisateur>* IndexParProfilEtUtilisateur;
  TIndexComparaisonRTTI<TypeAffectationUtilisateur>* IndexParGroupe;
  TIndexComparaisonRTTI<TypeAffectationUtilisateur>* IndexParUtilisateur;
  TXiProfilServeur* FTableProfilServeur;
  TXiUtilisateur* FTableUtilisateur;
  TXiGroupeUtilisateurs* FTableGroupeUtilisateurs;

 protected:
  // number in the other base -> ident there -> number here (0 when absent).
  void TraduireFusion(TypeAffectationUtilisateur& ARecord, TXiTableUtilisateurs& AAutre) override;

 private:
  // Whether the user's group on the profile exists and satisfies ATest.
  bool GroupeSurProfilVerifie(uint32_t AUtilisateur, uint32_t AProfil, bool (*ATest)(TypeGenreAutorisation));
};

extern template class TXiTableUtilisateurs<TypeProfilServeur>;
extern template class TXiTableUtilisateurs<TypeUtilisateur>;
extern template class TXiTableUtilisateurs<TypeGroupeUtilisateurs>;
extern template class TXiTableUtilisateurs<TypeAffectationUtilisateur>;
