#include "rules/SupOperationUtilisateur.h"

#include <array>

#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"
#include "rules/BaseRegles.h"

ZV_RESSOURCE(SupOperationUtilisateur_RS_TraitementAppelOblig, u"Modification Prés. Oblig.");
ZV_RESSOURCE(SupOperationUtilisateur_RS_ModificationCursusAssocies, u"Modification des cursus associés");

namespace {
constexpr char16_t KInconnu[] = u"SupTraitementInconnu";

// The translation key of each operation's title, in the order of the
// enumeration; the two empty ones have fixed texts.
constexpr std::array<const char16_t*, TO_CoursGenererSalles + 1> KClesOperations = {
    KInconnu,
    KInconnu,
    u"SupTraitementChangementVersion",
    u"SupTraitementCreation",
    u"SupTraitementDuplication",
    u"SupTraitementModification",
    u"SupTraitementModificationPonderation",
    u"SupTraitementModificationPonderationT2",
    u"SupTraitementModificationType",
    u"SupTraitementFractionnement",
    u"SupTraitementModifDroitsAcces",
    u"SupTraitementModificationMemo",
    u"SupTraitementModificationMatiere",
    u"SupTraitementModificationDuree",
    u"SupTraitementPlacement",
    u"SupTraitementModificationMobilite",
    u"SupTraitementModificationEffectif",
    u"SupTraitementModificationNoGroupe",
    u"SupTraitementGenerationNoGroupe",
    u"SupTraitementModifStatutPlace",
    u"SupTraitementModificationSite",
    u"SupTraitementDepositionnement",
    u"SupTraitementVerrouillage",
    u"SupTraitementDeverrouillage",
    u"SupTraitementRenduPlacable",
    u"SupTraitementRenduNonPlacable",
    u"SupTraitementVerrouillageSouple",
    u"SupTraitementSuppression",
    u"SupTraitementCompactage",
    u"SupTraitementAjoutRessources",
    u"SupTraitementRemplacementRessources",
    u"SupTraitementRetraitRessources",
    u"SupTraitementModifPresenceRessources",
    u"SupTraitementPlacamentAutomatique",
    u"SupTraitementResolutionEchecs",
    u"SupTraitementModificationPeriode",
    u"SupTraitementModifVerificationBase",
    u"SupTraitementModifIndispo",
    u"SupTraitementModificationPeriodeRessource",
    u"SupTraitementPermutationsPossibles",
    u"SupTraitementModificationExportSolvarin",
    u"SupTraitementPlacerAmenager",
    u"SupTraitementRespecterPauses",
    nullptr,
    nullptr,
    u"SupTraitementGenererSalles",
};

int32_t GCompactagesSuspendus = 0;

// The memo cut before its first CR or LF.
Chaine PremiereLigne(const Chaine& ATexte) { return ATexte.substr(0, ATexte.find_first_of(u"\r\n")); }

void Remplacer(Chaine& ATexte, std::u16string_view ADe, std::u16string_view AVers) {
  for (size_t p = ATexte.find(ADe); p != Chaine::npos; p = ATexte.find(ADe, p + AVers.size()))
    ATexte.replace(p, ADe.size(), AVers);
}
}  // namespace

TNotifieurDebutFinOperationCours::TNotifieurDebutFinOperationCours(TypeOperationUtilisateur AOperation,
                                                                   TXiCours* AXiCours)
    : TObjetInterfacable(true), FXiCours(AXiCours), FOperation(AOperation) {
  FXiCours->NotifierDebutOperation(FOperation, FPrimaire);
}

TNotifieurDebutFinOperationCours::~TNotifieurDebutFinOperationCours() {
  FXiCours->NotifierFinOperation(FOperation, FPrimaire);
}

TRef<INotifieurDebutFinOperationCours> TOperationUtilisateur::SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                                           TXiCours* AXiCours) {
  return TRef<INotifieurDebutFinOperationCours>(Creer<TNotifieurDebutFinOperationCours>(ATypeOperation, AXiCours));
}

TRef<INotifieurDebutFinOperationCours> TOperationUtilisateur::SetOperationPourCM_(
    TypeOperationUtilisateur ATypeOperation, TXiCours* AXiCours) {
  return SetOperation(ATypeOperation, AXiCours);
}

Chaine TOperationUtilisateur::IntituleOperation(TypeOperationUtilisateur ATypeOperation) {
  if (ATypeOperation == TO_CoursAppelOblig) return LoadResString(SupOperationUtilisateur_RS_TraitementAppelOblig);
  if (ATypeOperation == TO_CoursCursusAssocies)
    return LoadResString(SupOperationUtilisateur_RS_ModificationCursusAssocies);
  const size_t i = static_cast<size_t>(ATypeOperation);
  return Traduction(i < KClesOperations.size() ? KClesOperations[i] : KInconnu);
}

TypeOperationUtilisateur TOperationUtilisateur::Convertir(uint32_t AOrdreCM) {
  return OperationUtilisateurDeCodeOrdre(AOrdreCM);
}

void SuspendreCompactage() { ++GCompactagesSuspendus; }
void ReprendreCompactage() {
  if (GCompactagesSuspendus > 0) --GCompactagesSuspendus;
}
bool CompactageSuspendu() { return GCompactagesSuspendus > 0; }

void AllouerListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes) {
  ATravail = new TypeModificationDomaineRessource{};
  AListes = new TypeListesDeTravail;
  InitialiserTableauIndices(AListes->Premiere);
  InitialiserTableauIndices(AListes->Seconde);
}

void LibererListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes) {
  if (AListes) {
    LibererTableauIndices(AListes->Premiere);
    LibererTableauIndices(AListes->Seconde);
    delete AListes;
    AListes = nullptr;
  }
  delete ATravail;
  ATravail = nullptr;
}

void MemoCoursCourant(int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ATexte.clear();
  if (b.XiCours()->NumeroArticleCourant() == 0) return;
  const auto* memo = b.XiMemoCours()->GetArticle(b.XiCours()->ArticleCourant.NumeroMemo);
  if (!memo) return;
  ATexte = memo->FContenu.Texte.EnChaine();
  switch (AMode) {
    case 1:
      for (std::u16string_view saut : {u"\n\r", u"\r\n", u"\n", u"\r"}) Remplacer(ATexte, saut, u" ");
      break;
    case 2:
    case 3:
      ATexte = PremiereLigne(ATexte);
      break;
    default:
      break;
  }
}

void MemoDuCours(uint32_t ANumeroCours, int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  ATexte.clear();
  if (b.XiCours()->AccederParNumero(ANumeroCours)) MemoCoursCourant(AMode, ATexte, &b);
}
