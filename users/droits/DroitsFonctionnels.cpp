#include "users/droits/DroitsFonctionnels.h"

#include <algorithm>

#include "users/connexion/GestionUtilisateurConnecte.h"

#define ZV_PP_LIGNE_DROIT(Nom, Droit) TypeChampDroit{#Nom, &TypeDroitsFonctionnels::Nom, Droit},
const std::array<TypeChampDroit, 53> KChampsDroits = {{ZV_DROITS_FONCTIONNELS(ZV_PP_LIGNE_DROIT)}};
#undef ZV_PP_LIGNE_DROIT

TypeDroits TypeDroits::DesIntervalles(std::initializer_list<std::pair<uint8_t, uint8_t>> AIntervalles) {
  TypeDroits r;
  for (const auto& [de, a] : AIntervalles) r.AjouterIntervalle(de, a);
  return r;
}

TypeDroits DroitsEnsembleComplet() { return TypeDroits::DesIntervalles({{1, 255}}); }
TypeDroits TousLesDroitsDefinis() { return TypeDroits::DesIntervalles({{1, 35}, {50, 64}}); }
TypeDroits PlafondConsultation() { return TypeDroits::DesIntervalles({{50, 64}, {100, 103}}); }

void DroitsVersOctets(const TypeDroits& ADroits, std::vector<uint8_t>& AOctets) {
  AOctets.assign(ADroits.Octets.begin(), ADroits.Octets.end());
}

void OctetsVersDroits(const std::vector<uint8_t>& AOctets, TypeDroits& ADroits) {
  ADroits = TypeDroits();
  std::copy_n(AOctets.begin(), std::min(AOctets.size(), ADroits.Octets.size()), ADroits.Octets.begin());
}

void DroitsParDefaut(TypeGenreAutorisation AAutorisations, TypeDroits& ADroits) {
  switch (AAutorisations) {
    case GA_Admin:
      ADroits = TousLesDroitsDefinis();
      break;
    case GA_Modif:
      ADroits = TypeDroits::DesIntervalles({{1, 33}, {50, 64}});
      break;
    default:
      ADroits = TypeDroits::DesIntervalles({{50, 55}, {100, 103}});
  }
}

void DroitsFonctionnelsVersDroits(const TypeDroitsFonctionnels& ADroitsFonctionnels, TypeDroits& ADroits) {
  ADroits = TypeDroits();
  for (const TypeChampDroit& c : KChampsDroits)
    if (ADroitsFonctionnels.*c.Champ) ADroits.Ajouter(c.Droit);
}

bool DroitsVersDroitsFonctionnels(const TypeDroits& ADroits, TypeDroitsFonctionnels& ADroitsFonctionnels) {
  TypeDroits d = ADroits;
  if (!d.Contient(54)) {
    d.AjouterIntervalle(6, 23);
    for (uint8_t n : {26, 30, 31, 32, 54, 103}) d.Ajouter(n);
    if (d.Contient(1)) {
      d.Ajouter(27);
      d.Ajouter(33);
    }
    if (d.Contient(2)) {
      d.Ajouter(24);
      d.Ajouter(25);
    }
  }
  for (const TypeChampDroit& c : KChampsDroits) ADroitsFonctionnels.*c.Champ = d.Contient(c.Droit);
  return ADroitsFonctionnels.*KChampsDroits.back().Champ;
}

bool ModifierDroitsFonctionnelsGroupe(uint32_t ANumeroGroupe, const TypeDroitsFonctionnels& ADroitsFonctionnels) {
  auto gestion = GetGestionBaseUtilisateurs();
  if (!gestion) return false;
  TypeDroits d;
  DroitsFonctionnelsVersDroits(ADroitsFonctionnels, d);
  std::vector<uint8_t> octets;
  DroitsVersOctets(d, octets);
  return gestion->ModifierDroitsGroupe(ANumeroGroupe, octets);
}

void DroitsDuGroupe(uint32_t ANumeroGroupe, TypeDroitsFonctionnels& ADroitsFonctionnels) {
  if (BaseCouranteEnSimulation()) {
    DroitsVersDroitsFonctionnels(DroitsEnsembleComplet(), ADroitsFonctionnels);
    return;
  }
  TypeDroits d = DroitsEnsembleComplet();
  TypeDroits plafond = TousLesDroitsDefinis();
  if (auto* groupes = GetXiGroupeUtilisateurs()) {
    TypeGroupeUtilisateurs g;
    if (groupes->TryGet(ANumeroGroupe, g)) {
      OctetsVersDroits(g.Droits, d);
      if (g.Autorisations == GA_ModifRestreinte || g.Autorisations == GA_Consult) plafond = PlafondConsultation();
    } else {
      plafond = PlafondConsultation();
    }
  }
  DroitsVersDroitsFonctionnels(d.Inter(plafond), ADroitsFonctionnels);
}

void DroitsFonctionnelsUtilisateur(const TypeUtilisateur& AUtilisateur, TypeDroitsFonctionnels& ADroitsFonctionnels) {
  auto* utilisateurs = GetXiUtilisateur();
  auto* groupes = GetXiGroupeUtilisateurs();
  auto* affectations = GetXiAffectationUtilisateur();
  if (TXiUtilisateur::EstSuperUtilisateur(AUtilisateur)) {
    if (groupes && groupes->GetArticle(groupes->NumeroGroupeAdministration))
      DroitsDuGroupe(groupes->NumeroGroupeAdministration, ADroitsFonctionnels);
    else
      DroitsVersDroitsFonctionnels(TousLesDroitsDefinis(), ADroitsFonctionnels);
    return;
  }
  const uint32_t groupe =
      utilisateurs && affectations
          ? affectations->NumeroGroupeDeLUtilisateurPourLeProfil(utilisateurs->IdentEnNumero(AUtilisateur.Ident),
                                                                 NumeroProfilServeurCourant())
          : 0;
  if (groupe)
    DroitsDuGroupe(groupe, ADroitsFonctionnels);
  else
    ADroitsFonctionnels = TypeDroitsFonctionnels();
}

namespace {
// The connected user's record; false when nobody is connected (AConnecte
// false) or the record cannot be read.
bool UtilisateurConnecte(TypeUtilisateur& AUtilisateur, bool& AConnecte) {
  auto connecte = GetGestionUtilisateurConnecte();
  const uint32_t ident = connecte ? connecte->GetIdent() : 0;
  AConnecte = ident != 0;
  auto* utilisateurs = GetXiUtilisateur();
  return AConnecte && utilisateurs && utilisateurs->TryGet(utilisateurs->IdentEnNumero(ident), AUtilisateur);
}
}  // namespace

void DroitsFonctionnelsUtilisateurConnecte(TypeDroitsFonctionnels& ADroitsFonctionnels) {
  TypeUtilisateur u;
  bool connecte = false;
  if (UtilisateurConnecte(u, connecte))
    DroitsFonctionnelsUtilisateur(u, ADroitsFonctionnels);
  else if (connecte)
    DroitsVersDroitsFonctionnels(PlafondConsultation(), ADroitsFonctionnels);
  else
    ADroitsFonctionnels = TypeDroitsFonctionnels();
}

TypeGenreAutorisation AutorisationUtilisateurConnecte() {
  TypeUtilisateur u;
  bool connecte = false;
  if (!UtilisateurConnecte(u, connecte)) return GA_Consult;
  if (TXiUtilisateur::EstSuperUtilisateur(u)) return GA_Admin;
  auto* affectations = GetXiAffectationUtilisateur();
  TypeGroupeUtilisateurs g;
  if (affectations && affectations->GroupeDeLUtilisateurPourLeProfil(GetXiUtilisateur()->IdentEnNumero(u.Ident),
                                                                      NumeroProfilServeurCourant(), g))
    return g.Autorisations;
  return GA_Consult;
}

namespace {
TypeDroitsFonctionnels DroitsConnecte() {
  TypeDroitsFonctionnels d;
  DroitsFonctionnelsUtilisateurConnecte(d);
  return d;
}
}  // namespace

#define ZV_PP_DEFINIR_ACCESSEUR(Nom) \
  bool Droit##Nom() { return DroitsConnecte().Nom; }
ZV_DROITS_ACCESSEURS(ZV_PP_DEFINIR_ACCESSEUR)
#undef ZV_PP_DEFINIR_ACCESSEUR

bool DroitCreationDeCours() { return BaseCouranteEnSimulation() || DroitsConnecte().CreationDeCours; }
