/*
 * Answers questions about the connected user from a login and an ident looked up in the user
 * database. The login is the starting point: SetLogin derives the ident from it, and GetIdent
 * tries again while the ident is 0. A stack of scopes can put another identity in front of the
 * registered one, and GetGestionUtilisateurConnecte consults it first.
 */
#include "users/connexion/GestionUtilisateurConnecte.h"

#include "foundation/object/DictionnaireExtensions.h"

namespace {
// Returned by reference so that the scopes can replace the pointer itself.
const TypeIdentiteAppel*& IdentiteCourante() {
  static const TypeIdentiteAppel* identite = nullptr;
  return identite;
}
}  // namespace

const TypeIdentiteAppel* IdentiteAppelCourante() { return IdentiteCourante(); }

// The previous pointer is saved before the new one is set, which links nested scopes together.
// They must therefore end in the reverse order of their creation.
TPorteeIdentiteAppel::TPorteeIdentiteAppel(TypeIdentiteAppel AIdentite)
    : FIdentite(std::move(AIdentite)), FPrecedente(IdentiteCourante()) {
  IdentiteCourante() = &FIdentite;
}

TPorteeIdentiteAppel::~TPorteeIdentiteAppel() { IdentiteCourante() = FPrecedente; }

// Builds a separate connected user and leaves the registered one untouched. With a number of 0, no
// base or an unknown number, the login stays empty as Reset left it; the kind of connection is set
// in every case.
TypeIdentiteAppel IdentiteAppelUtilisateur(const TRef<IGestionBaseUtilisateurs>& AGestion,
                                           uint32_t ANumeroUtilisateur, uint32_t AIdentProfil,
                                           TypeStatutConnection AStatut) {
  TypeIdentiteAppel r;
  r.GestionBaseUtilisateurs = AGestion;
  TRef<TGestionUtilisateurConnecte> connecte(Creer<TGestionUtilisateurConnecte>(AGestion));
  connecte->SetGenreConnexion(AStatut);
  TBaseXiUtilisateurs* base = AGestion ? AGestion->GetBaseXiUTI() : nullptr;
  if (base && ANumeroUtilisateur) {
    // The user is found again from his login, as when he logs in.
    const uint32_t ident = base->FXiUtilisateur->NumeroEnIdent(ANumeroUtilisateur);
    if (ident) connecte->SetLogin(base->FXiUtilisateur->LoginUtilisateurDIdent(ident));
  }
  r.UtilisateurConnecte = TRef<IGestionUtilisateurConnecte>(connecte.get());
  // An ident is stored by the caller, but the identity carries the article number, hence the
  // conversion.
  r.NumeroProfilServeur = base && AIdentProfil ? base->FXiProfilServeur->IdentEnNumero(AIdentProfil) : 0;
  return r;
}

TRef<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  // The scope wins even when its connected user is nil; there is no fall back to the registered
  // one.
  if (const TypeIdentiteAppel* appel = IdentiteCourante()) return appel->UtilisateurConnecte;
  try {
    return GetExtension<IGestionUtilisateurConnecte>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

EExceptionLoginIdentDesynchronises::EExceptionLoginIdentDesynchronises()
    : Exception(u"Le login et l'ident de l'utilisateur connecté ne sont pas synchronisés") {}

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(const TRef<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs,
                                                         bool ADetacher)
    : TObjetInterfacable(ADetacher), FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {
  Reset();
}

TXiUtilisateur* TGestionUtilisateurConnecte::Utilisateurs() const {
  // The base is asked of the manager at each call instead of being kept, so callers must handle a
  // null result.
  auto* base = FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->GetBaseXiUTI() : nullptr;
  return base ? base->FXiUtilisateur : nullptr;
}

uint32_t TGestionUtilisateurConnecte::IdentDuLogin() const {
  auto* u = Utilisateurs();
  return u && u->NombreArticles() ? u->IdentUtilisateurDeLogin(FLogin) : 0;
}

uint32_t TGestionUtilisateurConnecte::GetIdent() {
  // Only a found ident is kept: a login set while the table was empty is resolved by a later call.
  // Once found, it stays until SetLogin or Reset.
  if (!FIdent) FIdent = IdentDuLogin();
  return FIdent;
}

void TGestionUtilisateurConnecte::SetIdentSiNecessaire() {
  if (!FIdent) FIdent = IdentDuLogin();
}

uint32_t TGestionUtilisateurConnecte::GetNumero() {
  auto* u = Utilisateurs();
  const uint32_t ident = GetIdent();
  return u && ident ? u->IdentEnNumero(ident) : 0;
}

void TGestionUtilisateurConnecte::SetLogin(const TypeLoginCrypte& ALoginCrypte) {
  FLogin = ALoginCrypte;
  // Assigned even when the lookup gives 0, so the ident of the previous user never stays with a
  // new login.
  FIdent = IdentDuLogin();
}

void TGestionUtilisateurConnecte::SetValeurLogin(const Chaine& AValeur) {
  TypeLoginCrypte login;
  ConvertirChaineEnLoginCrypte(login, AValeur);
  SetLogin(login);
}

void TGestionUtilisateurConnecte::Reset() {
  ConvertirChaineEnLoginCrypte(FLogin, Chaine());
  FIdent = 0;
  FGenre = 0;
}

void TGestionUtilisateurConnecte::TestSynchroLoginIdent() {
  auto* u = Utilisateurs();
  // With an ident of 0 or no base there is nothing to compare, and the test passes.
  if (FIdent && u && !LoginsCryptesEgaux(u->LoginUtilisateurDIdent(FIdent), FLogin))
    throw EExceptionLoginIdentDesynchronises();
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  auto* u = Utilisateurs();
  TypeUtilisateur r;
  // Reads FIdent as it stands, without the lookup of GetIdent, so an ident still at 0 answers
  // false.
  return u && FIdent && u->TryGet(u->IdentEnNumero(FIdent), r) && TXiUtilisateur::EstSuperUtilisateur(r);
}

bool TGestionUtilisateurConnecte::EstAdministrateurDuProfil(uint32_t ANumeroProfil) {
  // Unlike the super user test, this goes through GetIdent and may resolve the ident on the way.
  const uint32_t numero = GetNumero();
  auto* base = FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->GetBaseXiUTI() : nullptr;
  return numero && base && base->FXiAffectationUtilisateur->LUtilisateurEstAdministrateurDuProfilServeur(numero,
                                                                                                        ANumeroProfil);
}

bool TGestionUtilisateurConnecte::VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin,
                                                                   const TypeMotDePasseCrypte& AMotDePasse,
                                                                   TypeResultatReponseLogin& ACauseEchec,
                                                                   uint32_t& ANumeroUtilisateur) {
  auto* u = Utilisateurs();
  ANumeroUtilisateur = u ? u->NumeroDeLogin(ALogin) : 0;
  TypeUtilisateur r;
  // Without a table the number is 0, so the first condition also keeps u from being used when
  // null.
  if (!ANumeroUtilisateur || !u->TryGet(ANumeroUtilisateur, r)) {
    ACauseEchec = LoginInconnu;
    return false;
  }
  const bool egaux = ConvertirMotDePasseCrypteEnChaine(r.MotDePasse) == ConvertirMotDePasseCrypteEnChaine(AMotDePasse);
  // After a wrong password ANumeroUtilisateur still holds the number of the user found, so callers
  // must go by the return value.
  ACauseEchec = egaux ? LoginOk : MotDePasseIncorrect;
  return egaux;
}
