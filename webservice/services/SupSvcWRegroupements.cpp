#include "webservice/services/SupSvcWRegroupements.h"

#include "model/base/BaseXiZV.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "rules/BaseRegles.h"
#include "rules/SupExtra.h"
#include "rules/SupParcours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "rules/SupTauxOccupation.h"
#include "webservice/services/RessourcesCoursSvcW.h"
#include "webservice/services/SujetsSvcW.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWRegroupements, TSvcWRegroupements, 7, TZvSvcWCleRegroupement,
                        TZvSvcWTableauClesRegroupements);

namespace {

using Sujet = TSujetSvcWRegroupement;
using Cles = TZvSvcWTableauClesRegroupements;
constexpr TypeGenreRessource KGenre = TypeGenreRessource::Groupe;

TXiRessource& Ressources() { return TableSvcW<Sujet>(); }

// The text attributes: field, value check, client function on the current
// resource, failure key; a code differing only in case is not stored.
const TypeAttributTexteSvcW<TypeRessource> KNom{
    &TypeRessource::Nom,
    {u"SupSvcWRegroupementsNomVide", u"SupSvcWRegroupementsNomAvecEspaces", u"SupSvcWRegroupementsNomTropLong_D", 30},
    &ModifierNomRessourceCourante, u"SupSvcWRegroupementsEchecModificationNom_D"};
const TypeAttributTexteSvcW<TypeRessource> KCode{
    &TypeRessource::Code,
    {nullptr, u"SupSvcWRegroupementsCodeAvecEspaces", u"SupSvcWRegroupementsACodeTropLong_D", 16},
    &ModifierCodeRessourceCourante, u"SupSvcWRegroupementsEchecModificationCode_D", true};
const TypeAttributTexteSvcW<TypeRessource> KIdentifiant{
    &TypeRessource::Identifiant,
    {nullptr, u"SupSvcWRegroupementsIdentifiantAvecEspaces", u"SupSvcWRegroupementsAIdentifiantTropLong_D", 80},
    &ModifierIdentifiantRessourceCourante, u"SupSvcWRegroupementsEchecModificationIdentifiant_D"};

const TypeAttributProprietaireSvcW<TypeRessource> KProprietaire{
    &TypeRessource::Proprietaire, &ModifierProprioRessourceCourante,
    u"SupSvcWRegroupementsEchecModificationProprietaireNonAdmin", u"SupSvcWMatieresProprietaireNonTrouve_S",
    u"SupSvcWRegroupementsEchecModificationProprietaire_D"};

// The entered head count's bound.
constexpr uint32_t KEffectifMaximum = 999;

// The yearly figures of the current grouping over the 52 weeks: mode 2
// the occupation, 1 its rate, 0 the occupation and the available hours.
TZvSvcWTableauChaines OccupationsAnnuelles(const Cles& ATableau, int32_t AMode, const Chaine& ASeparateur) {
  return ValeursSvcW<Sujet, TZvSvcWTableauChaines>(ATableau, [&](const TypeRessource& r) {
    Chaine texte;
    StrOccupationAnnuelleRessourceCourante(r.TauxOccupation1, MasqueSemainesAnnee, AMode, texte, ASeparateur, false,
                                           false, BaseProduitSvcW());
    return texte;
  });
}

// The grouping's own resource relation carries its extraction mark.
bool EstExtrait(uint32_t ANumero) {
  TXiRelationRessources* relations = CopieChargeeSvcW().Table<TXiRelationRessources>();
  return relations && AccederRelationRessources(ANumero, ANumero, BaseProduitSvcW()) &&
         relations->ArticleCourant.EstExtrait;
}

void MarquerExtrait(uint32_t, bool AExtrait) { ModifierExtractionRessourceCourante(AExtrait, BaseProduitSvcW()); }

}  // namespace

// --- Keys, count and list ---

bool TSvcWRegroupements::CleRegroupementEstValide(TZvSvcWCleRegroupement ARegroupement) {
  return ::CleRegroupementEstValide(ARegroupement);
}

Cles TSvcWRegroupements::ClesRegroupementsValidesTableauDeRegroupements(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, true);
}

Cles TSvcWRegroupements::ClesRegroupementsInvalidesTableauDeRegroupements(const Cles& ATableau) {
  return ClesSelonValiditeSvcW<Sujet>(ATableau, false);
}

uint32_t TSvcWRegroupements::NombreRegroupements() {
  TableSvcW<Sujet>();
  return NombreRessourcesDuGenre(KGenre, 0, BaseProduitSvcW());
}

// The creation index holds the articles in ascending numbers; the key rule
// leaves out every resource that is not a grouping and the reserved one.
Cles TSvcWRegroupements::TousLesRegroupements() {
  return TousSvcW<Sujet>([](const TypeRessource&) { return false; });
}

// --- Creation and deletion ---

TZvSvcWCleRegroupement TSvcWRegroupements::CreerRegroupement(const Chaine& ANom, const Chaine& ACode) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  uint32_t numero = 0;
  SurLaBaseSvcW([&](TBaseXiZV* b) { return (numero = CreerGroupe(ACode, ANom, 0, b)) != 0; });
  if (!numero) LeverErreurServeurSvcW(u"SupSvcWRegroupementsCreationImpossible_SS", {ANom, ACode});
  return numero;
}

// The name, the code, then the identifier are checked; the grouping created
// stays when its identifier is refused.
TZvSvcWCleRegroupement TSvcWRegroupements::CreerRegroupementAvecIdentifiant(const Chaine& ANom, const Chaine& ACode,
                                                                            const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  const TZvSvcWCleRegroupement cle = CreerRegroupement(ANom, ACode);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierIdentifiantRessource(cle, AIdentifiant, b); }))
    LeverErreurServeurSvcW(u"SupSvcWRegroupementCreationIdentifiantImpossible_SSS", {AIdentifiant, ANom, ACode});
  return cle;
}

void TSvcWRegroupements::SupprimerRegroupement(TZvSvcWCleRegroupement ARegroupement) {
  SupprimerTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement));
}

void TSvcWRegroupements::SupprimerTableauDeRegroupements(const Cles& ATableau) {
  SupprimerEnsembleSvcW<Sujet>(ATableau, true, [](const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
    return SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerTableauRessources(ANumeros, &AEchecs, b); });
  });
}

// --- Lookups (their not-found messages carry no server-error line) ---

TZvSvcWCleRegroupement TSvcWRegroupements::AccederRegroupementParNomEtCode(const Chaine& ANom, const Chaine& ACode) {
  ValiderTexteSvcW(KNom.Validateur, ANom);
  ValiderTexteSvcW(KCode.Validateur, ACode);
  TZvSvcWCleRegroupement cle;
  if (!ChercherSvcW<Sujet>(Ressources().FIndexParGenreEtCodeEtNom,
                           [&](TypeRessource& r) {
                             r.Genre = KGenre;
                             r.Code = ACode;
                             r.Nom = ANom;
                           },
                           cle))
    LeverErreurSvcW(u"SupSvcWRegroupementsIntrouvable_SS", {ANom, ACode});
  return cle;
}

// The not-found key ends in _SS as the product's other programs know it; its
// text takes the identifier alone.
TZvSvcWCleRegroupement TSvcWRegroupements::AccederRegroupementParIdentifiant(const Chaine& AIdentifiant) {
  ValiderTexteSvcW(KIdentifiant.Validateur, AIdentifiant);
  TZvSvcWCleRegroupement cle;
  if (!ChercherSvcW<Sujet>(Ressources().FIndexParGenreEtIdentifiant,
                           [&](TypeRessource& r) {
                             r.Genre = KGenre;
                             r.Identifiant = AIdentifiant;
                           },
                           cle))
    LeverErreurSvcW(u"SupSvcWRegroupementsIdentifiantIntrouvable_SS", {AIdentifiant});
  return cle;
}

// --- Attributes ---

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, Nom, Noms, KNom)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, Code, Codes, KCode)

ZV_ATTRIBUT_TEXTE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, Identifiant, Identifiants, KIdentifiant)

uint32_t TSvcWRegroupements::EffectifSaisiRegroupement(TZvSvcWCleRegroupement ARegroupement) {
  return EffectifsSaisisTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement))[0];
}
void TSvcWRegroupements::ModifierEffectifSaisiRegroupement(TZvSvcWCleRegroupement ARegroupement, uint32_t AEffectif) {
  ModifierSvcW<Sujet>(
      ARegroupement,
      [&] {
        if (AEffectif > KEffectifMaximum) LeverErreurSvcW(u"SupSvcWRegroupementsEffectifTropGrand");
        return AEffectif;
      },
      [](const TypeRessource& r) { return r.EffectifSaisi; },
      [](uint32_t v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierEffectifSaisiRessourceCourante(v, b); });
      },
      u"SupSvcWRegroupementsEchecModificationEffectif_D");
}
TZvSvcWTableauEntiersNS TSvcWRegroupements::EffectifsSaisisTableauDeRegroupements(const Cles& ATableau) {
  return ValeursSvcW<Sujet, TZvSvcWTableauEntiersNS>(ATableau, [](const TypeRessource& r) { return r.EffectifSaisi; });
}

ZV_ATTRIBUT_PROPRIETAIRE_SVCW(TSvcWRegroupements, Regroupement, Regroupements, KProprietaire)

// --- Yearly figures (read only) ---

Chaine TSvcWRegroupements::OccupationAnnuelleRegroupement(TZvSvcWCleRegroupement ARegroupement,
                                                          const Chaine& ASeparateur) {
  return OccupationsAnnuellesTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement),
                                                    ASeparateur)[0];
}
TZvSvcWTableauChaines TSvcWRegroupements::OccupationsAnnuellesTableauDeRegroupements(const Cles& ATableau,
                                                                                    const Chaine& ASeparateur) {
  return OccupationsAnnuelles(ATableau, 2, ASeparateur);
}

Chaine TSvcWRegroupements::TauxOccupationAnnuelleRegroupement(TZvSvcWCleRegroupement ARegroupement) {
  return TauxOccupationAnnuelleTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement))[0];
}
TZvSvcWTableauChaines TSvcWRegroupements::TauxOccupationAnnuelleTableauDeRegroupements(const Cles& ATableau) {
  return OccupationsAnnuelles(ATableau, 1, {});
}

Chaine TSvcWRegroupements::VolumeHoraireAnnuelRegroupement(TZvSvcWCleRegroupement ARegroupement,
                                                           const Chaine& ASeparateur) {
  return VolumesHorairesAnnuelsTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement),
                                                      ASeparateur)[0];
}
TZvSvcWTableauChaines TSvcWRegroupements::VolumesHorairesAnnuelsTableauDeRegroupements(const Cles& ATableau,
                                                                                      const Chaine& ASeparateur) {
  return OccupationsAnnuelles(ATableau, 0, ASeparateur);
}

// --- Courses ---

TZvSvcWTableauClesCours TSvcWRegroupements::CoursRegroupement(TZvSvcWCleRegroupement ARegroupement) {
  VerifierCleRegroupement(ARegroupement);
  return CoursDeLaRessourceSvcW(ARegroupement);
}

TZvSvcWTableauClesCours TSvcWRegroupements::CoursRegroupementEntre2Dates(TZvSvcWCleRegroupement ARegroupement,
                                                                         const TXSDate& ADate1, const TXSDate& ADate2) {
  VerifierCleRegroupement(ARegroupement);
  return CoursDeLaRessourceEntre2DatesSvcW(ARegroupement, ADate1, ADate2);
}

Cles TSvcWRegroupements::RegroupementsCours(TZvSvcWCleCours ACours) {
  VerifierCleCours(ACours);
  return RessourcesDuCoursSvcW<Cles>(ACours, KGenre);
}

// An empty answer: the grouping is not in the course.
TZvSvcWTableauSemaines TSvcWRegroupements::DomaineRegroupementDansLeCours(TZvSvcWCleRegroupement ARegroupement,
                                                                         TZvSvcWCleCours ACours) {
  VerifierCleRegroupement(ARegroupement);
  VerifierCleCours(ACours);
  return DomaineRessourceDansLeCoursSvcW(ARegroupement, ACours);
}

void TSvcWRegroupements::ModifierDomaineRegroupementDansLeCours(TZvSvcWCleRegroupement ARegroupement,
                                                                TZvSvcWCleCours ACours,
                                                                const TZvSvcWTableauSemaines& ADomaine) {
  VerifierCleRegroupement(ARegroupement);
  VerifierCleCours(ACours);
  ModifierDomaineRessourceDansLeCoursSvcW(ARegroupement, ACours, ADomaine,
                                          u"SupSvcWRegroupementsEchecModificationDomaine_DD");
}

// --- Extraction marks ---

bool TSvcWRegroupements::RegroupementEstExtrait(TZvSvcWCleRegroupement ARegroupement) {
  return EstExtraitSvcW<Sujet>(ARegroupement, &EstExtrait);
}

Cles TSvcWRegroupements::RestreindreTableauDeRegroupementsAuxRegroupementsExtraits(const Cles& ATableau) {
  return RestreindreAuxExtraitsSvcW<Sujet>(ATableau, &EstExtrait);
}

void TSvcWRegroupements::ExtraireRegroupement(TZvSvcWCleRegroupement ARegroupement, bool AEstExtrait) {
  ExtraireTableauDeRegroupements(CleRegroupementEnTableauClesRegroupements(ARegroupement), AEstExtrait);
}

void TSvcWRegroupements::ExtraireTableauDeRegroupements(const Cles& ATableau, bool ASontExtraits) {
  ExtraireSvcW<Sujet>(ATableau, ASontExtraits, &MarquerExtrait);
}

// --- Sorts ---

Cles TSvcWRegroupements::TrierTableauDeRegroupementsParCle(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexCreation);
}
Cles TSvcWRegroupements::TrierTableauDeRegroupementsParNomEtCode(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParGenreNomEtCode);
}
Cles TSvcWRegroupements::TrierTableauDeRegroupementsParIdentifiant(const Cles& ATableau) {
  return TrierSvcW<Sujet>(ATableau, Ressources().FIndexParIdentifiant);
}

// --- Titles ---

bool CreerCivilite(const Chaine& ACivilite) {
  try {
    return SurLaBaseSvcW([&](TBaseXiZV* b) { return ServiceCiviliteCreer(TypeChaineCourte5(ACivilite).EnChaine(), b); });
  } catch (...) {
    return false;
  }
}

Chaine NomCiviliteCourante() { return TableDeLaCopieSvcW<TXiCivilite>().ArticleCourant.Nom.EnChaine(); }

Chaine NomCiviliteDeNumero(uint32_t ANumero) {
  TXiCivilite& civilites = TableDeLaCopieSvcW<TXiCivilite>();
  TCurseurSauve curseur(&civilites);
  return ANumero && civilites.AccederParNumero(ANumero) ? NomCiviliteCourante() : Chaine{};
}
