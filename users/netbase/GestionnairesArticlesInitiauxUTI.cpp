#include "users/netbase/GestionnairesArticlesInitiauxUTI.h"

#include "users/droits/DroitsFonctionnels.h"
#include "users/services/ServicesBaseUtilisateurs.h"

namespace {

// Calls the service operation; any failure (no service, an exception, an
// error result) counts as nothing created: the table is looked at again.
template <class F>
void AppelerSansEchec(F&& AAppel) {
  try {
    AAppel();
  } catch (...) {
  }
}

struct TUtilisateurInitial {
  const char16_t* Login;
  const char16_t* Nom;
  TypeGenreUtilisateur Genre;
  uint32_t TXiUtilisateur::*Numero;
};
constexpr TUtilisateurInitial KUtilisateursInitiaux[] = {
    {u"DIZ", u"Superviseur", GU_SuperUtilisateur, &TXiUtilisateur::NumeroSuperviseur},
    {u"INV", u"Invité", GU_Invite, &TXiUtilisateur::NumeroInvite},
};

}  // namespace

void TGestionnaireUtilisateursInitiaux::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiUtilisateur* table = FBaseXiUTI->FXiUtilisateur;
  for (const TUtilisateurInitial& u : KUtilisateursInitiaux) {
    uint32_t numero = table->PremierDuGenre(u.Genre);
    if (!numero && !AChercherSeulement) {
      AppelerSansEchec([&] {
        TypeLoginCrypte login;
        ConvertirChaineEnLoginCrypte(login, u.Login);
        uint32_t cree = 0;
        if (auto service = AccederServiceUtilisateur(FBaseXiUTI->ListeProxies()))
          service->CreerUtilisateur(u.Nom, login, u.Genre, cree);
      });
      numero = table->PremierDuGenre(u.Genre);
    }
    table->*u.Numero = numero;
    if (numero) table->AjouterPreExistant(numero);
  }
}

std::vector<uint8_t> TGestionnaireGroupesUtilisateursInitiaux::DroitsPourAutorisation(
    TypeGenreAutorisation AAutorisations) {
  TypeDroits droits{};
  if (AAutorisations == GA_Admin)
    droits = DroitsEnsembleComplet();
  else
    DroitsParDefaut(AAutorisations, droits);
  std::vector<uint8_t> octets;
  DroitsVersOctets(droits, octets);
  return octets;
}

uint32_t TGestionnaireGroupesUtilisateursInitiaux::TrouverOuCreerGroupe(const Chaine& ANom,
                                                                        TypeGenreAutorisation AAutorisations,
                                                                        bool AChercherSeulement) {
  TXiGroupeUtilisateurs* table = FBaseXiUTI->FXiGroupeUtilisateurs;
  uint32_t numero = table->NumeroDeNom(ANom);
  if (!numero && !AChercherSeulement) {
    AppelerSansEchec([&] {
      uint32_t cree = 0;
      if (auto service = AccederServiceGroupeUtilisateurs(FBaseXiUTI->ListeProxies()))
        service->CreerGroupe(AAutorisations, ANom, DroitsPourAutorisation(AAutorisations), cree);
    });
    numero = table->NumeroDeNom(ANom);
  }
  return numero;
}

void TGestionnaireGroupesUtilisateursInitiaux::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiGroupeUtilisateurs* table = FBaseXiUTI->FXiGroupeUtilisateurs;
  TypeGroupeUtilisateurs masque{};
  masque.Autorisations = GA_Admin;
  uint32_t numero = table->IndexParAutorisations->TrouverNumero(masque);
  if (!numero) numero = TrouverOuCreerGroupe(u"Administration", GA_Admin, AChercherSeulement);
  table->NumeroGroupeAdministration = numero;
  if (numero) table->AjouterPreExistant(numero);
}

void TGestionnaireGroupesUtilisateursInitiauxZV::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  TGestionnaireGroupesUtilisateursInitiaux::GererArticlesExemples(ANombreArticlesInitiaux);
  if (ANombreArticlesInitiaux != 0) return;
  TrouverOuCreerGroupe(u"Modification", GA_Modif, false);
  TrouverOuCreerGroupe(u"Consultation", GA_Consult, false);
}
