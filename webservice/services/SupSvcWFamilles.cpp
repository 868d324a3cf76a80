// The families port type. Every per-kind operation is one row of the table
// of kinds (ZV_GENRES_FAMILLES_SVCW) calling a routine of this unit with
// the kind's row.
#include "webservice/services/SupSvcWFamilles.h"

#include <set>

#include "app/translation/Traduction.h"
#include "foundation/containers/CustomArray.h"
#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "model/types/Type_GenreFamilles.h"
#include "rules/SupFamille.h"
#include "rules/SupSousFamille.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEtudiants.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWFamilles, TSvcWFamilles, 10, TZvSvcWCleFamille, TZvSvcWTableauClesFamilles,
                        TZvSvcWCleRubrique, TZvSvcWTableauClesRubriques);

namespace {

using Famille = TSujetSvcWFamille;
using Rubrique = TSujetSvcWRubrique;
using ClesFamilles = TZvSvcWTableauClesFamilles;
using ClesRubriques = TZvSvcWTableauClesRubriques;

TXiFamille& Familles() { return TableSvcW<Famille>(); }
TXiSousFamille& Rubriques() { return TableSvcW<Rubrique>(); }
TXiRelationFamille& Relations() { return TableDeLaCopieSvcW<TXiRelationFamille>(); }

constexpr TypeValidateurTexteSvcW KLibelleFamille{u"SupSvcWFamillesLibelleVide", u"SupSvcWFamillesLibelleAvecEspaces",
                                                  u"SupSvcWFamillesLibelleTropLong_D", 30};
constexpr TypeValidateurTexteSvcW KLibelleRubrique{u"SupSvcWFamillesLibelleRubriqueVide",
                                                   u"SupSvcWFamillesLibelleRubriqueAvecEspaces",
                                                   u"SupSvcWFamillesLibelleRubriqueTropLong_D", 30};

// A kind of element: its value, the raising check of its element keys (its
// port type's), the translation keys of its name in creation and lookup
// failures and of its addition and removal failures.
struct TypeGenreSvcW {
  TypeGenreFamilles Genre;
  void (*VerifierElement)(uint32_t);
  const char16_t* NomCreation;
  const char16_t* NomRecherche;
  const char16_t* EchecAjout_DD;
  const char16_t* EchecSuppression_DD;
};
#define ZV_SVCW_GENRE_(S, G, L1, L2, L3, NC, NR, EA, ES) \
  constexpr TypeGenreSvcW KGenre##S{G, &VerifierCleSvcW<TSujetSvcW##S>, NC, NR, EA, ES};
ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_GENRE_)
#undef ZV_SVCW_GENRE_

// --- The per-kind routines ---

uint32_t NombreDuGenre(const TypeGenreSvcW& K) {
  Familles();
  return NombreFamillesDuGenre(K.Genre, BaseProduitSvcW());
}

// The kind's families in label order (the walk of the family index by
// label, the family cursor put back).
ClesFamilles ToutesDuGenre(const TypeGenreSvcW& K) {
  TXiFamille& t = Familles();
  ClesFamilles r;
  r.reserve(NombreFamillesDuGenre(K.Genre, BaseProduitSvcW()));
  ParcourirFamillesDuGenre(
      K.Genre,
      [&] {
        r.push_back(t.NumeroArticleCourant());
        return false;
      },
      true, BaseProduitSvcW());
  return r;
}

// A family offered for the kind alone; whether a label may repeat is the
// data server's rule.
TZvSvcWCleFamille CreerDuGenre(const TypeGenreSvcW& K, const Chaine& ALibelle) {
  ValiderTexteSvcW(KLibelleFamille, ALibelle);
  TXiFamille& t = Familles();
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return CreerFamille(TypeGenresFamilles{K.Genre}, ALibelle, b); }))
    LeverErreurServeurSvcW(u"SupSvcWFamillesCreationImpossible_SS", {ALibelle, Traduction(K.NomCreation)});
  return t.NumeroArticleCourant();
}

// The first family of that label in the label index, when it is an exact
// hit and is offered for the kind (its not-found message carries no
// server-error line).
TZvSvcWCleFamille AccederDuGenre(const TypeGenreSvcW& K, const Chaine& ALibelle) {
  ValiderTexteSvcW(KLibelleFamille, ALibelle);
  TXiFamille& t = Familles();
  TZvSvcWCleFamille cle = 0;
  if (!ChercherSvcW<Famille>(t.FIndexParNom, [&](TypeFamille& f) { f.Nom = ALibelle; }, cle) ||
      !t.ArticleCourant.Genres.Contient(K.Genre))
    LeverErreurSvcW(u"SupSvcWFamillesIntrouvable_SS", {ALibelle, Traduction(K.NomRecherche)});
  return cle;
}

// The key of a relation in the order of its index by element, family,
// kind and rubric.
void CleDeRelation(TypeRelationFamille& ARelation, const TypeGenreSvcW& K, uint32_t AElement, uint32_t AFamille,
                   uint32_t ARubrique) {
  ARelation.NumeroElement = AElement;
  ARelation.GenreFamille = K.Genre;
  ARelation.NumeroFamille = AFamille;
  ARelation.NumeroSousFamille = ARubrique;
}

// The rubrics of the family given to the element, ascending and without
// repetition: the relations of the element, family and kind from the
// first one of the index on, the relation cursor put back.
ClesRubriques RubriquesDeLElement(const TypeGenreSvcW& K, uint32_t AFamille, uint32_t AElement) {
  TMisesAJourSuspenduesSvcW tenue(CopieChargeeSvcW());
  VerifierCleFamille(AFamille);
  K.VerifierElement(AElement);
  TXiRelationFamille& relations = Relations();
  std::set<uint32_t> rubriques;
  {
    const TCurseurSauveSvcW sauve(relations);
    TIndexXi* index = relations.FIndexParElementFamilleGenreEtSousFamille;
    TypeRelationFamille& a = relations.ArticleCourant;
    CleDeRelation(a, K, AElement, AFamille, 0);
    bool trouve = relations.ChercherCourant(index) <= relations.NombreArticles();
    while (trouve && a.NumeroElement == AElement && a.NumeroFamille == AFamille && a.GenreFamille == K.Genre) {
      rubriques.insert(a.NumeroSousFamille);
      trouve = relations.Avancer(index);
    }
  }
  return ClesRubriques(rubriques.begin(), rubriques.end());
}

// The rubric then the element are checked before any call: a number that
// designates no element of the kind never gets a relation.
void AjouterAElement(const TypeGenreSvcW& K, uint32_t ARubrique, uint32_t AElement) {
  VerifierCleRubrique(ARubrique);
  K.VerifierElement(AElement);
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return AjouterSousFamilleAElement(ARubrique, K.Genre, AElement, b); }))
    LeverErreurServeurSvcW(K.EchecAjout_DD, {ARubrique, AElement});
}

// The service's answer is not read: the relation looked for again (the
// relation cursor put back) tells whether it went. A rubric the element
// does not have raises nothing.
void EnleverAElement(const TypeGenreSvcW& K, uint32_t ARubrique, uint32_t AElement) {
  VerifierCleRubrique(ARubrique);
  const uint32_t famille = Rubriques().ArticleCourant.NumeroFamille;
  SurLaBaseSvcW([&](TBaseXiZV* b) { return EnleverSousFamilleAElement(ARubrique, K.Genre, AElement, b); });
  TXiRelationFamille& relations = Relations();
  bool reste = false;
  {
    const TCurseurSauveSvcW sauve(relations);
    CleDeRelation(relations.ArticleCourant, K, AElement, famille, ARubrique);
    relations.ChercherCourant(relations.FIndexParElementFamilleGenreEtSousFamille);
    reste = ResultatDerniereRecherche() == 1;
  }
  if (reste) LeverErreurServeurSvcW(K.EchecSuppression_DD, {ARubrique, AElement});
}

// --- Labels ---

// The setter of a label: key check, the modification rule of the table
// (the family and rubrics reserved to the apprenticeship-control mode while
// it is on), the label check, no call when equal.
template <class S>
void ModifierLibelle(uint32_t ACle, const Chaine& ALibelle, const TypeValidateurTexteSvcW& AValidateur,
                     const char16_t* ACleNonEditable, bool (*AModifier)(const Chaine&, TBaseXiZV*),
                     const char16_t* ACleEchec_D) {
  ModifierSvcW<S>(
      ACle,
      [&] {
        if (!TableSvcW<S>().EstModifiable(TableSvcW<S>().NumeroArticleCourant())) LeverErreurServeurSvcW(ACleNonEditable);
        ValiderTexteSvcW(AValidateur, ALibelle);
        return ALibelle;
      },
      [](const ArticleSvcW<S>& a) { return a.Nom.EnChaine(); },
      [&](const Chaine& v) { return SurLaBaseSvcW([&](TBaseXiZV* b) { return AModifier(v, b); }); }, ACleEchec_D);
}

template <class S>
TZvSvcWTableauChaines Libelles(const typename S::Tableau& ATableau) {
  return ValeursSvcW<S, TZvSvcWTableauChaines>(ATableau, [](const ArticleSvcW<S>& a) { return a.Nom.EnChaine(); });
}

// The deletion of an array: the keys sent once each in ascending order,
// unchecked (a key without article is left to the data server); the
// numbers it answers as not deleted are reported.
bool SupprimerRubriques(const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
  TPossede<TArrayOfNumero> numeros(CreerPossede<TArrayOfNumero>(true, false));
  numeros->SetItems(ANumeros);
  TPossede<TArrayOfNumero> echecs(CreerPossede<TArrayOfNumero>(true, false));
  const bool succes = SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerTableauSousFamilles(*numeros, *echecs, b); });
  if (!succes) AEchecs = echecs->GetItems();
  return succes;
}

}  // namespace

// --- Keys ---

bool TSvcWFamilles::CleFamilleEstValide(TZvSvcWCleFamille AFamille) { return ::CleFamilleEstValide(AFamille); }

ClesFamilles TSvcWFamilles::ClesFamillesValidesTableauDeFamilles(const ClesFamilles& ATableau) {
  return ClesSelonValiditeSvcW<Famille>(ATableau, true);
}

ClesFamilles TSvcWFamilles::ClesFamillesInvalidesTableauDeFamilles(const ClesFamilles& ATableau) {
  return ClesSelonValiditeSvcW<Famille>(ATableau, false);
}

bool TSvcWFamilles::CleRubriqueEstValide(TZvSvcWCleRubrique ARubrique) { return ::CleRubriqueEstValide(ARubrique); }

ClesRubriques TSvcWFamilles::ClesRubriquesValidesTableauDeRubriques(const ClesRubriques& ATableau) {
  return ClesSelonValiditeSvcW<Rubrique>(ATableau, true);
}

ClesRubriques TSvcWFamilles::ClesRubriquesInvalidesTableauDeRubriques(const ClesRubriques& ATableau) {
  return ClesSelonValiditeSvcW<Rubrique>(ATableau, false);
}

// --- The per-kind operations, one row of the table of kinds each ---

#define ZV_SVCW_OPERATIONS_DU_GENRE_(S, G, L1, L2, L3, ...)                                                     \
  uint32_t TSvcWFamilles::NombreFamillesDuGenre##S() { return NombreDuGenre(KGenre##S); }                      \
  ClesFamilles TSvcWFamilles::ToutesLesFamillesDuGenre##S() { return ToutesDuGenre(KGenre##S); }               \
  TZvSvcWCleFamille TSvcWFamilles::CreerFamilleDuGenre##S(const Chaine& ALibelle) {                            \
    return CreerDuGenre(KGenre##S, ALibelle);                                                                   \
  }                                                                                                             \
  TZvSvcWCleFamille TSvcWFamilles::AccederFamille##L1##S##ParLibelle(const Chaine& ALibelle) {                 \
    return AccederDuGenre(KGenre##S, ALibelle);                                                                 \
  }                                                                                                             \
  ClesRubriques TSvcWFamilles::Rubrique##L2##S##DeFamille(TZvSvcWCleFamille AFamille, TZvSvcWCle##S AElement) { \
    return RubriquesDeLElement(KGenre##S, AFamille, AElement);                                                  \
  }                                                                                                             \
  void TSvcWFamilles::AjouterUneRubrique##L3##S(TZvSvcWCleRubrique ARubrique, TZvSvcWCle##S AElement) {        \
    AjouterAElement(KGenre##S, ARubrique, AElement);                                                            \
  }                                                                                                             \
  void TSvcWFamilles::EnleverUneRubrique##L3##S(TZvSvcWCleRubrique ARubrique, TZvSvcWCle##S AElement) {        \
    EnleverAElement(KGenre##S, ARubrique, AElement);                                                            \
  }
ZV_GENRES_FAMILLES_SVCW(ZV_SVCW_OPERATIONS_DU_GENRE_)
#undef ZV_SVCW_OPERATIONS_DU_GENRE_

// --- Rubrics of a family (the family key unchecked: none gives 0 and []) ---

uint32_t TSvcWFamilles::NombreRubriquesDeLaFamille(TZvSvcWCleFamille AFamille) {
  Rubriques();
  return NombreSousFamillesDeFamille(AFamille, BaseProduitSvcW());
}

// In label order, the rubric cursor put back.
ClesRubriques TSvcWFamilles::ToutesLesRubriquesDeLaFamille(TZvSvcWCleFamille AFamille) {
  TXiSousFamille& t = Rubriques();
  ClesRubriques r;
  ParcourirSousFamillesDeFamille(
      AFamille,
      [&] {
        r.push_back(t.NumeroArticleCourant());
        return false;
      },
      true, BaseProduitSvcW());
  return r;
}

// --- Creation, deletion, lookup of rubrics ---

// The family key is left to the data server.
TZvSvcWCleRubrique TSvcWFamilles::CreerRubriqueDeFamille(TZvSvcWCleFamille AFamille, const Chaine& ALibelle) {
  ValiderTexteSvcW(KLibelleRubrique, ALibelle);
  TXiSousFamille& t = Rubriques();
  if (!SurLaBaseSvcW([&](TBaseXiZV* b) { return CreerSousFamille(ALibelle, AFamille, b); }))
    LeverErreurServeurSvcW(u"SupSvcWFamillesCreationRubriqueImpossible_SD", {ALibelle, uint32_t{AFamille}});
  return t.NumeroArticleCourant();
}

void TSvcWFamilles::SupprimerFamille(TZvSvcWCleFamille AFamille) {
  SupprimerTableauDeFamilles(CleFamilleEnTableauClesFamilles(AFamille));
}

void TSvcWFamilles::SupprimerTableauDeFamilles(const ClesFamilles& ATableau) {
  SupprimerEnsembleSvcW<Famille>(ATableau, false, [](const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs) {
    return SurLaBaseSvcW([&](TBaseXiZV* b) { return SupprimerFamilles(ANumeros, &AEchecs, b); });
  });
}

void TSvcWFamilles::SupprimerRubrique(TZvSvcWCleRubrique ARubrique) {
  SupprimerTableauDeRubriques(CleRubriqueEnTableauClesRubriques(ARubrique));
}

void TSvcWFamilles::SupprimerTableauDeRubriques(const ClesRubriques& ATableau) {
  SupprimerEnsembleSvcW<Rubrique>(ATableau, false, &SupprimerRubriques);
}

// The family key is not checked: an exact hit of the family and label.
TZvSvcWCleRubrique TSvcWFamilles::AccederRubriqueDeLaFamilleParLibelle(TZvSvcWCleFamille AFamille,
                                                                       const Chaine& ALibelle) {
  ValiderTexteSvcW(KLibelleRubrique, ALibelle);
  TZvSvcWCleRubrique cle = 0;
  if (!ChercherSvcW<Rubrique>(
          Rubriques().FIndexParFamilleEtNom,
          [&](TypeSousFamille& s) {
            s.NumeroFamille = AFamille;
            s.Nom = ALibelle;
          },
          cle))
    LeverErreurSvcW(u"SupSvcWFamillesRubriquesIntrouvable_SD", {ALibelle, uint32_t{AFamille}});
  return cle;
}

// --- Labels ---

Chaine TSvcWFamilles::LibelleFamille(TZvSvcWCleFamille AFamille) {
  return LibellesTableauDeFamilles(CleFamilleEnTableauClesFamilles(AFamille))[0];
}
void TSvcWFamilles::ModifierLibelleFamille(TZvSvcWCleFamille AFamille, const Chaine& ALibelle) {
  ModifierLibelle<Famille>(AFamille, ALibelle, KLibelleFamille, u"EcrFamilleNonEditable", &ModifierNomFamilleCourante,
                           u"SupSvcWFamillesEchecModificationLibelle_D");
}
TZvSvcWTableauChaines TSvcWFamilles::LibellesTableauDeFamilles(const ClesFamilles& ATableau) {
  return Libelles<Famille>(ATableau);
}

Chaine TSvcWFamilles::LibelleRubrique(TZvSvcWCleRubrique ARubrique) {
  return LibellesTableauDeRubriques(CleRubriqueEnTableauClesRubriques(ARubrique))[0];
}
void TSvcWFamilles::ModifierLibelleRubrique(TZvSvcWCleRubrique ARubrique, const Chaine& ALibelle) {
  ModifierLibelle<Rubrique>(ARubrique, ALibelle, KLibelleRubrique, u"EcrFamilleRubriqueNonEditable",
                            &ModifierNomSousFamilleCourante, u"SupSvcWFamillesEchecModificationLibelleRubrique_D");
}
TZvSvcWTableauChaines TSvcWFamilles::LibellesTableauDeRubriques(const ClesRubriques& ATableau) {
  return Libelles<Rubrique>(ATableau);
}

// --- Sorts (the rubrics by label: by family, then label) ---

ClesFamilles TSvcWFamilles::TrierTableauDeFamillesParCle(const ClesFamilles& ATableau) {
  return TrierSvcW<Famille>(ATableau, Familles().FIndexCreation);
}
ClesFamilles TSvcWFamilles::TrierTableauDeFamillesParLibelle(const ClesFamilles& ATableau) {
  return TrierSvcW<Famille>(ATableau, Familles().FIndexParNom);
}
ClesRubriques TSvcWFamilles::TrierTableauDeRubriquesParCle(const ClesRubriques& ATableau) {
  return TrierSvcW<Rubrique>(ATableau, Rubriques().FIndexCreation);
}
ClesRubriques TSvcWFamilles::TrierTableauDeRubriquesParLibelle(const ClesRubriques& ATableau) {
  return TrierSvcW<Rubrique>(ATableau, Rubriques().FIndexParFamilleEtNom);
}
