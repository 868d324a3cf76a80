/*
 * Stands in for the user services by writing each call as a line of text in Appels, which a test
 * can then compare. Calls go through Noter, which also decides between success (a null result) and
 * the error chosen by Echouer. Only the creations of users and groups go on to change the base;
 * the other operations just leave their trace. The proxy holder at the end ties the services to a
 * base and detaches them again.
 */
#include "users/testing/ServicesUtilisateursTest.h"

#include "foundation/object/Resultat.h"
#include "platform/text/Numbers.h"

namespace TestUtilisateurs {

namespace {
// Widened before formatting so that the upper half of the range stays positive: 4294967295 is
// written as such, not as -1.
Chaine Nombre(uint32_t AValeur) { return plat::IntToStr(static_cast<int64_t>(AValeur)); }
}  // namespace

// The call is recorded before the outcome is chosen, so a refused call appears in Appels too.
TRef<IResultat> TServicesUtilisateursTest::Noter(const Chaine& AAppel) {
  Appels.push_back(AAppel);
  return Echouer ? NouvelleErreur(u"refusé") : TRef<IResultat>();
}

// One object implements the four services, but each interface is declared under its own IID with
// its own proxy.
void TServicesUtilisateursTest::DefinirProxies() {
  DeclarerProxy(IServiceUtilisateur::IID, TRef<IProxyServiceInvocable>(CreerProxyService<IServiceUtilisateur>().get()),
                KVisibiliteTous);
  DeclarerProxy(IServiceGroupeUtilisateurs::IID,
                TRef<IProxyServiceInvocable>(CreerProxyService<IServiceGroupeUtilisateurs>().get()), KVisibiliteTous);
  DeclarerProxy(IServiceAffectationUtilisateur::IID,
                TRef<IProxyServiceInvocable>(CreerProxyService<IServiceAffectationUtilisateur>().get()),
                KVisibiliteTous);
  DeclarerProxy(IServiceProfilServeur::IID,
                TRef<IProxyServiceInvocable>(CreerProxyService<IServiceProfilServeur>().get()), KVisibiliteTous);
}

TRef<IResultat> TServicesUtilisateursTest::CreerUtilisateur(const Chaine& ANom, const TypeLoginCrypte& ALogin,
                                                            TypeGenreUtilisateur AGenre, uint32_t& ANumero) {
  TRef<IResultat> r = Noter(u"CreerUtilisateur " + ANom + u" " + ConvertirLoginCrypteEnChaine(ALogin) + u" " +
                            Nombre(AGenre));
  // A non-null result is the refusal: the base is left untouched and ANumero keeps the caller's
  // value.
  if (r) return r;
  TypeUtilisateur u;
  FBase->FXiUtilisateur->InitialiserArticle(u);
  u.Ident = FBase->FXiUtilisateur->GetIdentValide();
  u.NomUtilisateur = ANom;
  // The login arrives already in its stored form and is copied as is; it is turned into text only
  // for the note. No password is passed, so that field stays as InitialiserArticle left it.
  u.LoginUtilisateur = ALogin;
  u.GenreUtilisateur = AGenre;
  ANumero = FBase->FXiUtilisateur->CreerCS(u);
  return nullptr;
}

TRef<IResultat> TServicesUtilisateursTest::SupprimerUtilisateur(uint32_t ANumero) {
  // The article stays in the base; a test checks the request, not its effect.
  return Noter(u"SupprimerUtilisateur " + Nombre(ANumero));
}

TRef<IResultat> TServicesUtilisateursTest::CreerGroupe(TypeGenreAutorisation AAutorisations, const Chaine& ANom,
                                                       const TOctetsDroits& ADroits, uint32_t& ANumero) {
  TRef<IResultat> r = Noter(u"CreerGroupe " + Nombre(AAutorisations) + u" " + ANom + u" " +
                            ConvertirBufferEnHexa(ADroits.data(), ADroits.size()));
  // As for users, a refusal returns before any article is made.
  if (r) return r;
  TypeGroupeUtilisateurs g;
  FBase->FXiGroupeUtilisateurs->InitialiserArticle(g);
  g.Ident = FBase->FXiGroupeUtilisateurs->GetIdentValide();
  g.Nom = ANom;
  g.Autorisations = AAutorisations;
  g.Droits = ADroits;
  ANumero = FBase->FXiGroupeUtilisateurs->CreerCS(g);
  return nullptr;
}

TRef<IResultat> TServicesUtilisateursTest::RenommerGroupe(uint32_t ANumero, const Chaine& ANom) {
  return Noter(u"RenommerGroupe " + Nombre(ANumero) + u" " + ANom);
}
TRef<IResultat> TServicesUtilisateursTest::ModifierDroits(uint32_t ANumero, const TOctetsDroits& ADroits) {
  return Noter(u"ModifierDroits " + Nombre(ANumero) + u" " + ConvertirBufferEnHexa(ADroits.data(), ADroits.size()));
}
TRef<IResultat> TServicesUtilisateursTest::ModifierAutorisations(uint32_t ANumero, TypeGenreAutorisation AAutorisations) {
  return Noter(u"ModifierAutorisations " + Nombre(ANumero) + u" " + Nombre(AAutorisations));
}
TRef<IResultat> TServicesUtilisateursTest::ModifierDeconnexionAutomatique(uint32_t ANumero, bool ADeconnexionAuto,
                                                                          uint32_t ADelai) {
  // The flag is noted as 1 or 0: group 4, true and a delay of 30 give
  // "ModifierDeconnexionAutomatique 4 1 30".
  return Noter(u"ModifierDeconnexionAutomatique " + Nombre(ANumero) + u" " + Nombre(ADeconnexionAuto) + u" " +
               Nombre(ADelai));
}
TRef<IResultat> TServicesUtilisateursTest::SupprimerGroupe(uint32_t ANumero) {
  return Noter(u"SupprimerGroupe " + Nombre(ANumero));
}
TRef<IResultat> TServicesUtilisateursTest::CreerAffectation(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe,
                                                            uint32_t& ANumero) {
  // No article is created, so the number is set to 0 whether the call succeeds or is refused. The
  // note keeps the order profile, user, group, unlike Affecter, which takes user, group, profile:
  // profile 3, user 7 and group 2 give "CreerAffectation 3 7 2".
  ANumero = 0;
  return Noter(u"CreerAffectation " + Nombre(AProfil) + u" " + Nombre(AUtilisateur) + u" " + Nombre(AGroupe));
}
TRef<IResultat> TServicesUtilisateursTest::ModifierGroupeAffectation(uint32_t ANumero, uint32_t AGroupe) {
  return Noter(u"ModifierGroupeAffectation " + Nombre(ANumero) + u" " + Nombre(AGroupe));
}
TRef<IResultat> TServicesUtilisateursTest::SupprimerAffectation(uint32_t ANumero) {
  return Noter(u"SupprimerAffectation " + Nombre(ANumero));
}
TRef<IResultat> TServicesUtilisateursTest::CreerProfil(const Chaine& ANom, const Chaine& APortTcpEcoute,
                                                       uint32_t& ANumero) {
  // The number is 0 here too, and the profile table is not touched.
  ANumero = 0;
  return Noter(u"CreerProfil " + ANom + u" " + APortTcpEcoute);
}
TRef<IResultat> TServicesUtilisateursTest::SupprimerProfil(uint32_t ANumero) {
  return Noter(u"SupprimerProfil " + Nombre(ANumero));
}

TProxiesUtilisateursTest::TProxiesUtilisateursTest(TBaseXiUtilisateurs* ABase)
    : Base(ABase), Liste(Creer<TListeProxiesServicesInvocables>()) {
  // The list must exist before the services, which receive it in their constructor.
  Services = Creer<TServicesUtilisateursTest>(Liste, ABase);
  Base->DefinirListeProxies(Liste);
}

TProxiesUtilisateursTest::~TProxiesUtilisateursTest() {
  // The base lets go of the list before it is freed, so it is not left pointing at a dead one.
  // Services is not freed here, as the proxies hold it.
  Base->DefinirListeProxies(nullptr);
  Liberer(Liste);
}

}  // namespace TestUtilisateurs
