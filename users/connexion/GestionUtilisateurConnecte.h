// The connected user: the identity with which this process is logged in
// (scrambled login, persistent ident in the user database, kind of
// connection granted), answered from the user database of the user-base
// manager. Registered under IGestionUtilisateurConnecte.
//
// The login is kept scrambled; neither it nor a password is ever written to
// a trace or a journal by this unit.
//
// Thread contract: main thread only.
#pragma once

#include "app/crypto/Brouillage.h"
#include "foundation/object/TObjetInterfacable.h"
#include "users/connexion/TypesConnexion.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

struct IGestionUtilisateurConnecte : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  virtual uint8_t GetGenre() = 0;
  virtual TypeLoginCrypte GetLogin() = 0;
  // Finds the ident from the login when it is still 0 and the user table
  // holds articles.
  virtual uint32_t GetIdent() = 0;
  virtual void SetIdentSiNecessaire() = 0;
  // The article number of GetIdent, 0 when absent.
  virtual uint32_t GetNumero() = 0;
  virtual TypeStatutConnection GetGenreConnexion() = 0;
  virtual void SetGenreConnexion(TypeStatutConnection AGenre) = 0;
  virtual void SetLogin(const TypeLoginCrypte& ALoginCrypte) = 0;
  // Trimmed, upper-cased and scrambled, then SetLogin.
  virtual void SetValeurLogin(const Chaine& AValeur) = 0;
  // No user: empty login, ident 0, genre 0 (the kind of connection stays).
  virtual void Reset() = 0;
  // Raises when the login stored for the ident is not the connected login.
  virtual void TestSynchroLoginIdent() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  virtual bool EstAdministrateurDuProfil(uint32_t ANumeroProfil) = 0;
  // Checks a login and a password against the user database without
  // changing the connected user; passwords compare case-sensitively.
  virtual bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                                TypeResultatReponseLogin& ACauseEchec,
                                                uint32_t& ANumeroUtilisateur) = 0;
};

// The registered connected user, nil when none; while a call runs for
// someone else (`TPorteeIdentiteAppel`), that caller.
TRef<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();

// Who a call runs for: a server executing a call for one of its sessions
// makes every question about the connected user (rights, authorisation,
// profile administrator, the user's copy, protections) answer for the
// session's user, from the server's user database and the session's server
// profile, instead of the process's own connected user, user-base manager
// and current profile (in a process that also is a client, those stay the
// client's).
struct TypeIdentiteAppel {
  TRef<IGestionBaseUtilisateurs> GestionBaseUtilisateurs;
  TRef<IGestionUtilisateurConnecte> UtilisateurConnecte;
  uint32_t NumeroProfilServeur = 0;  // an article number of the profile table, 0: none
};
// The identity of the user of that number (0: nobody) in the base of
// AGestion, connected as AStatut, on the profile of that ident.
TypeIdentiteAppel IdentiteAppelUtilisateur(const TRef<IGestionBaseUtilisateurs>& AGestion,
                                           uint32_t ANumeroUtilisateur, uint32_t AIdentProfil,
                                           TypeStatutConnection AStatut);
// The identity given holds while the scope lives; the previous one (or the
// process's own) is back when it ends, also through an exception. Scopes
// nest. Main thread only, like the questions it answers.
class TPorteeIdentiteAppel {
 public:
  explicit TPorteeIdentiteAppel(TypeIdentiteAppel AIdentite);
  ~TPorteeIdentiteAppel();
  TPorteeIdentiteAppel(const TPorteeIdentiteAppel&) = delete;
  TPorteeIdentiteAppel& operator=(const TPorteeIdentiteAppel&) = delete;

 private:
  TypeIdentiteAppel FIdentite;
  const TypeIdentiteAppel* FPrecedente;
};
// The identity of the call running, nil outside every scope.
const TypeIdentiteAppel* IdentiteAppelCourante();

// "Le login et l'ident de l'utilisateur connecté ne sont pas synchronisés"
// (neither the login nor the ident is part of the text).
class EExceptionLoginIdentDesynchronises : public Exception {
 public:
  EExceptionLoginIdentDesynchronises();
};

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  ZV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
 public:
  explicit TGestionUtilisateurConnecte(const TRef<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs,
                                       bool ADetacher = true);

  uint8_t GetGenre() override { return FGenre; }
  TypeLoginCrypte GetLogin() override { return FLogin; }
  uint32_t GetIdent() override;
  void SetIdentSiNecessaire() override;
  uint32_t GetNumero() override;
  TypeStatutConnection GetGenreConnexion() override { return FGenreConnexion; }
  void SetGenreConnexion(TypeStatutConnection AGenre) override { FGenreConnexion = AGenre; }
  void SetLogin(const TypeLoginCrypte& ALoginCrypte) override;
  void SetValeurLogin(const Chaine& AValeur) override;
  void Reset() override;
  void TestSynchroLoginIdent() override;
  bool EstSuperUtilisateur() override;
  bool EstAdministrateurDuProfil(uint32_t ANumeroProfil) override;
  bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                        TypeResultatReponseLogin& ACauseEchec, uint32_t& ANumeroUtilisateur) override;

 private:
  TXiUtilisateur* Utilisateurs() const;
  // The ident of the user with FLogin when the user table holds articles.
  uint32_t IdentDuLogin() const;

  TRef<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
  uint8_t FGenre = 0;
  uint32_t FIdent = 0;
  TypeLoginCrypte FLogin;
  TypeStatutConnection FGenreConnexion = NonAutorise;
};
