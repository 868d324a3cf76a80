#include "rules/SupRessource.h"

#include "app/runtime/Options.h"
#include "app/runtime/ResultatTableau.h"
#include "model/services/ServiceZV_Classe.h"
#include "model/services/ServiceZV_Groupe.h"
#include "model/services/ServiceZV_Option.h"
#include "model/services/ServiceZV_Professeur.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_Salle.h"
#include "model/services/ServiceZV_TD.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupParenteCours.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {
// A creation through the service I: AAppel(service, number created). The
// resource table stands on the new resource; 0 and no move on failure.
template <class I, class F>
uint32_t Creation(TBaseXiZV* ABase, F&& AAppel) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  if (!AppelerServiceZV<I>(b, [&](I& AService) { return AAppel(AService, cree); })) return 0;
  return cree && b.XiRessource()->Existe(cree) && b.XiRessource()->AccederParNumero(cree) ? cree : 0;
}

uint32_t RessourceCourante(TBaseXiZV* ABase) { return BaseDesRegles(ABase).XiRessource()->NumeroArticleCourant(); }
}  // namespace

uint32_t CreerClasse(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceClasse>(ABase, [&](IServiceClasse& s, uint32_t& n) { return s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t CreerGroupe(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceGroupe>(ABase, [&](IServiceGroupe& s, uint32_t& n) { return s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t CreerOption(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                     TBaseXiZV* ABase) {
  return Creation<IServiceOption>(
      ABase, [&](IServiceOption& s, uint32_t& n) { return s.Creer(ACode, ANom, ANumeroPartition, AEffectif, n); });
}

uint32_t CreerProfesseur(const Chaine& ACode, const Chaine& ANom, const Chaine& APrenom, int32_t AApportAnnuel,
                         TBaseXiZV* ABase) {
  return Creation<IServiceProfesseur>(
      ABase, [&](IServiceProfesseur& s, uint32_t& n) { return s.Creer(ACode, ANom, APrenom, AApportAnnuel, n); });
}

uint32_t CreerSalle(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceSalle>(ABase, [&](IServiceSalle& s, uint32_t& n) { return s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t CreerTD(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                 uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceTD>(ABase, [&](IServiceTD& s, uint32_t& n) {
    return s.Creer(ACode, ANom, ANumeroPartition, ACreerRelationsTDs, AEffectif, n);
  });
}

#define ZV_PP_DEFINIR_PROPRIETE_RESSOURCE(X, I, Operation, T)                                                \
  bool Modifier##X##Ressource(uint32_t ANumeroRessource, T AValeur, TBaseXiZV* ABase) {                     \
    return AppelerServiceZV<IService##I>(BaseDesRegles(ABase), [&](IService##I& AService) {                 \
      return AService.Operation(ANumeroRessource, AValeur);                                                 \
    });                                                                                                     \
  }                                                                                                         \
  bool Modifier##X##RessourceCourante(T AValeur, TBaseXiZV* ABase) {                                        \
    return Modifier##X##Ressource(RessourceCourante(ABase), AValeur, ABase);                                \
  }
ZV_PROPRIETES_RESSOURCE(ZV_PP_DEFINIR_PROPRIETE_RESSOURCE)
#undef ZV_PP_DEFINIR_PROPRIETE_RESSOURCE

bool ModifierIdentifiantCASRessource(uint32_t ANumeroRessource, const Chaine& AIdentifiant, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceRessource>(BaseDesRegles(ABase), [&](IServiceRessource& s) {
    return s.ModifierIdentifiantCAS(ANumeroRessource, AIdentifiant);
  });
}

bool AjouterComposanteAuGroupe(uint32_t ANumeroRessource, uint32_t ANumeroGroupe, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceGroupe>(BaseDesRegles(ABase), [&](IServiceGroupe& s) {
    return s.AjouterComposante(ANumeroRessource, ANumeroGroupe);
  });
}

bool ModifierGroupeDeSallesDesSalles(const TCardinalDynArray& ASalles, uint32_t ANumeroGroupe, TBaseXiZV* ABase) {
  if (ASalles.empty()) return true;
  return AppelerServiceZV<IServiceSalle>(BaseDesRegles(ABase), [&](IServiceSalle& s) {
    return s.ModifierGroupeDeSalleDuTableau(ASalles, ANumeroGroupe, OOT_ContinuerSiErreur);
  });
}

bool AjouterLibelleClasseRessource(uint32_t ANumeroRessource, const Chaine& ALibelle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  return AppelerServiceZV<IServiceRessource>(
             b, [&](IServiceRessource& s) { return s.AjouterLibelleClasse(ANumeroRessource, ALibelle, false, cree); }) &&
         b.XiLibelleClasse()->AccederParNumero(cree);
}

bool AjouterLibelleSalleRessource(uint32_t ANumeroRessource, const Chaine& ALibelle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  if (!AppelerServiceZV<IServiceSalle>(
          b, [&](IServiceSalle& s) { return s.AjouterLibelleSalle(ANumeroRessource, ALibelle, false, cree); }))
    return false;
  b.XiLibelleSalle()->AccederParNumero(cree);
  return true;
}

bool ModifierLiensSelonElevesClasse(uint32_t ANumeroClasse, bool ALiensSelonEleves, const TConfirmationClasse& AConfirmer,
                                    TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.ParametresConfiguration()->GestionParEleves()) return false;
  if (ALiensSelonEleves && AConfirmer && !AConfirmer(ANumeroClasse)) return false;
  return AppelerServiceZV<IServiceClasse>(
      b, [&](IServiceClasse& s) { return s.ModifierLiensSelonEleves(ANumeroClasse, ALiensSelonEleves); });
}

bool SuiviModificationPageHTMLActif(TBaseXiZV* ABase) {
  const TFonctionnaliteZV* fonctionnalite = FonctionnaliteZVApplication();
  return (fonctionnalite && fonctionnalite->ObligationSuiviPublicationHTML()) ||
         BaseDesRegles(ABase).ParametresConfiguration()->SuiviModificationPageHTML();
}

bool MettreAJourDomaineModifieRessource(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine,
                                        TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (AAjout && !SuiviModificationPageHTMLActif(&b)) return false;
  return AppelerServiceZV<IServiceRessource>(
      b, [&](IServiceRessource& s) { return s.MettreAJourDomaineModifie(ANumeroRessource, AAjout, ADomaine); });
}

bool SupprimerTableauRessources(const TCardinalDynArray& ARessources, TCardinalDynArray* AEchecs, TBaseXiZV* ABase) {
  return AppelerServiceTableauZV<IServiceRessource>(BaseDesRegles(ABase), ARessources, AEchecs, [&](IServiceRessource& s) {
    return s.SupprimerTableau(ARessources, OOT_ContinuerSiErreur);
  });
}

namespace {
bool ChangementRessourceAutorise(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!DroitModificationDeCours()) return false;
  TXiRessource* ressources = b.XiRessource();
  if (!ressources->NumeroArticleCourant() || ressources->ArticleCourant.Genre != TypeGenreRessource::Salle) return true;
  return !RessourceCouranteProtegeePourUtilisateurConnecte(&b) || DroitAccesSallesDesCoursProteges();
}
}  // namespace

bool AjoutRessourceAutorise(TBaseXiZV* ABase) { return ChangementRessourceAutorise(ABase); }
bool RetraitRessourceAutorise(TBaseXiZV* ABase) { return ChangementRessourceAutorise(ABase); }
