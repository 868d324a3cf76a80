// The families of the port types whose subject is a resource of one genre
// (promotions, groupings, and the TD groups, teachers and rooms after
// them): lookups by name and code and by identifier in the genre, the
// identifier given to a resource just created, deletion through the
// resource service, the entered head count, the yearly occupation figures,
// the extraction mark carried by the resource's relation with itself, the
// curricula, the groupings a resource is in, the resources a walk visits,
// and the sorts by ranks over a local sort table.
// Each takes the port type's subject row (SujetsSvcW.h) and its own keys.
//
// Thread contract: the loop's owner thread only, as the working copy.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>

#include "data/xi/TXiC.h"
#include "model/tables/TableZV_Ressource.h"
#include "rules/SupParcours.h"
#include "rules/SupRessource.h"
#include "rules/parametres/LibellesAffichage.h"
#include "webservice/services/SujetsSvcW.h"

// --- Non-template helpers (SujetsRessourcesSvcW.cpp) ---

// Gives the resource just created its identifier (an empty one too); a
// refusal raises Format(ACleImpossible, AArguments) + CR LF + the
// server-error text, the resource kept. The first form's arguments are
// [identifier, name, code].
void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const char16_t* ACleImpossible,
                                      std::initializer_list<plat::FormatArg> AArguments);
inline void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const Chaine& ANom,
                                             const Chaine& ACode, const char16_t* ACleImpossible_SSS) {
  DonnerIdentifiantALaCreationSvcW(ARessource, AIdentifiant, ACleImpossible_SSS, {AIdentifiant, ANom, ACode});
}
// The resource's personal subject for that subject, the subject itself
// when there is none.
uint32_t MatierePersoSvcW(uint32_t ARessource, uint32_t AMatiere);
// The yearly figure of the current resource over the 52 weeks: mode 2 the
// occupation, 1 its rate, 0 the occupation and the available hours.
Chaine OccupationAnnuelleSvcW(const TypeRessource& ARessource, int32_t AMode, const Chaine& ASeparateur);
// The mark of the resource's relation with itself (false without one).
bool RessourceEstExtraiteSvcW(uint32_t ANumero);
// Marks or unmarks the current resource.
void MarquerRessourceExtraiteSvcW(uint32_t ANumero, bool AExtraite);
// Deletes the resources of those numbers through the resource service.
bool SupprimerRessourcesSvcW(const TCardinalDynArray& ANumeros, TCardinalDynArray& AEchecs);

// --- Families over the subject row S ---

// The resource of genre AGenre with that name and code; the two values are
// checked first; not found raises Format(ACleIntrouvable_SS, [name, code])
// without a server-error line.
template <class S>
typename S::Cle AccederRessourceParNomEtCodeSvcW(TypeGenreRessource AGenre, const Chaine& ANom, const Chaine& ACode,
                                                 const TypeAttributTexteSvcW<TypeRessource>& ANomAttribut,
                                                 const TypeAttributTexteSvcW<TypeRessource>& ACodeAttribut,
                                                 const char16_t* ACleIntrouvable_SS) {
  ValiderTexteSvcW(ANomAttribut.Validateur, ANom);
  ValiderTexteSvcW(ACodeAttribut.Validateur, ACode);
  typename S::Cle cle;
  if (!ChercherSvcW<S>(TableSvcW<S>().FIndexParGenreEtCodeEtNom,
                       [&](TypeRessource& r) {
                         r.Genre = AGenre;
                         r.Code = ACode;
                         r.Nom = ANom;
                       },
                       cle))
    LeverErreurSvcW(ACleIntrouvable_SS, {ANom, ACode});
  return cle;
}

// The resource of genre AGenre with that identifier, checked first; not
// found raises Format(ACleIntrouvable, [identifier]).
template <class S>
typename S::Cle AccederRessourceParIdentifiantSvcW(TypeGenreRessource AGenre, const Chaine& AIdentifiant,
                                                   const TypeAttributTexteSvcW<TypeRessource>& AAttribut,
                                                   const char16_t* ACleIntrouvable) {
  ValiderTexteSvcW(AAttribut.Validateur, AIdentifiant);
  typename S::Cle cle;
  if (!ChercherSvcW<S>(TableSvcW<S>().FIndexParGenreEtIdentifiant,
                       [&](TypeRessource& r) {
                         r.Genre = AGenre;
                         r.Identifiant = AIdentifiant;
                       },
                       cle))
    LeverErreurSvcW(ACleIntrouvable, {AIdentifiant});
  return cle;
}

// Every key checked first, then one call; the resources still there among
// those refused reported.
template <class S>
void SupprimerTableauRessourcesSvcW(const typename S::Tableau& ATableau) {
  SupprimerEnsembleSvcW<S>(ATableau, true, &SupprimerRessourcesSvcW);
}

// The entered head count: above AMaximum raises ACleTropGrand before any
// call; an equal value makes no call.
template <class S>
void ModifierEffectifSaisiSvcW(uint32_t ACle, uint32_t AEffectif, uint32_t AMaximum, const char16_t* ACleTropGrand,
                               const char16_t* ACleEchec_D) {
  ModifierSvcW<S>(
      ACle,
      [&] {
        if (AEffectif > AMaximum) LeverErreurSvcW(ACleTropGrand);
        return AEffectif;
      },
      [](const TypeRessource& r) { return r.EffectifSaisi; },
      [](uint32_t v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return ModifierEffectifSaisiRessourceCourante(v, b); });
      },
      ACleEchec_D);
}
template <class S>
TZvSvcWTableauEntiersNS EffectifsSaisisSvcW(const typename S::Tableau& ATableau) {
  return ValeursSvcW<S, TZvSvcWTableauEntiersNS>(ATableau, [](const TypeRessource& r) { return r.EffectifSaisi; });
}

template <class S>
TZvSvcWTableauChaines OccupationsAnnuellesSvcW(const typename S::Tableau& ATableau, int32_t AMode,
                                               const Chaine& ASeparateur) {
  return ValeursSvcW<S, TZvSvcWTableauChaines>(
      ATableau, [&](const TypeRessource& r) { return OccupationAnnuelleSvcW(r, AMode, ASeparateur); });
}

// The long label of a resource is its class label (blanks allowed): longer
// than AMaximum raises Format(ACleTropLong_D, [AMaximum]) before any call;
// the same label makes no call.
template <class S>
void ModifierLibelleLongSvcW(uint32_t ACle, const Chaine& ALibelleLong, uint32_t AMaximum,
                             const char16_t* ACleTropLong_D, const char16_t* ACleEchec_D) {
  ModifierSvcW<S>(
      ACle,
      [&] {
        if (ALibelleLong.size() > AMaximum) LeverErreurSvcW(ACleTropLong_D, {AMaximum});
        return ALibelleLong;
      },
      [](const TypeRessource&) { return StrLibelleClasseRessourceCourante(); },
      [&](const Chaine& v) {
        return SurLaBaseSvcW([&](TBaseXiZV* b) { return AjouterLibelleClasseRessource(ACle, v, b); });
      },
      ACleEchec_D);
}
template <class S>
TZvSvcWTableauChaines LibellesLongsSvcW(const typename S::Tableau& ATableau) {
  return ValeursSvcW<S, TZvSvcWTableauChaines>(ATableau,
                                               [](const TypeRessource&) { return StrLibelleClasseRessourceCourante(); });
}

// The personal subject of the resource for AMatiere set to AMatierePerso
// (AMatiere itself removes it), the keys checked in that order: the
// personal subject, the resource, the subject. The current one makes no
// call; a refusal raises Format(ACleEchec_DDD, [resource, subject, personal
// subject]) + CR LF + the server-error text.
template <class S>
void ModifierMatierePersoSvcW(uint32_t ACle, TZvSvcWCleMatiere AMatiere, TZvSvcWCleMatiere AMatierePerso,
                              const char16_t* ACleEchec_DDD) {
  VerifierCleMatiere(AMatierePerso);
  VerifierCleSvcW<S>(ACle);
  VerifierCleMatiere(AMatiere);
  const uint32_t matiere = AMatiere, perso = AMatierePerso;
  if (perso == MatierePersoSvcW(ACle, matiere)) return;
  if (!ServiceRessourceModifierMatierePersoDuTableau({ACle}, matiere, perso == matiere ? 0 : perso))
    LeverErreurServeurSvcW(ACleEchec_DDD, {ACle, matiere, perso});
}
// The subjects of the array (each checked, the invalid ones raised
// together) replaced by the resource's personal subject; the resource is
// not checked: a number that designates none has no personal subject.
TZvSvcWTableauClesMatieres MatieresPersoDeLaRessourceSvcW(uint32_t ARessource,
                                                          const TZvSvcWTableauClesMatieres& ATableau);
// The subjects the resource replaces, ascending.
TZvSvcWTableauClesMatieres MatieresPersonnaliseesSvcW(uint32_t ARessource);

// The five personal-subject operations of a resource port type in the
// class T of the subject S (plural P), a refusal raising ACleEchec_DDD.
#define ZV_MATIERES_PERSO_RESSOURCE_SVCW(T, S, P, ACleEchec_DDD)                                              \
  TZvSvcWCleMatiere T::PersonnalisationMatiere##S(TZvSvcWCle##S ACle, TZvSvcWCleMatiere AMatiere) {           \
    return PersonnalisationMatiereTableauDe##P(Cle##S##EnTableauCles##P(ACle), AMatiere)[0];                  \
  }                                                                                                           \
  void T::ModifierPersonnalisationMatiere##S(TZvSvcWCle##S ACle, TZvSvcWCleMatiere AMatiere,                  \
                                             TZvSvcWCleMatiere AMatierePerso) {                               \
    ModifierMatierePersoSvcW<TSujetSvcW##S>(ACle, AMatiere, AMatierePerso, ACleEchec_DDD);                    \
  }                                                                                                           \
  TZvSvcWTableauClesMatieres T::PersonnalisationMatiereTableauDe##P(const TZvSvcWTableauCles##P& ATableau,    \
                                                                    TZvSvcWCleMatiere AMatiere) {             \
    return ValeursSvcW<TSujetSvcW##S, TZvSvcWTableauClesMatieres>(ATableau, [&](const TypeRessource&) {        \
      return MatierePersoSvcW(TableSvcW<TSujetSvcW##S>().NumeroArticleCourant(), AMatiere);                    \
    });                                                                                                       \
  }                                                                                                           \
  TZvSvcWTableauClesMatieres T::PersonnalisationTableauDeMatieres##S(TZvSvcWCle##S ACle,                      \
                                                                    const TZvSvcWTableauClesMatieres& ATableau) { \
    return MatieresPersoDeLaRessourceSvcW(ACle, ATableau);                                                    \
  }                                                                                                           \
  TZvSvcWTableauClesMatieres T::TableauDeMatierePersonnalisee##S(TZvSvcWCle##S ACle) {                        \
    VerifierCle##S(ACle);                                                                                     \
    return MatieresPersonnaliseesSvcW(ACle);                                                                  \
  }

// The calendar's label of a resource (read only), single and array forms.
#define ZV_CALENDRIER_RESSOURCE_SVCW(T, S, P)                                                                 \
  Chaine T::Calendrier##S(TZvSvcWCle##S ACle) { return CalendriersTableauDe##P(Cle##S##EnTableauCles##P(ACle))[0]; } \
  TZvSvcWTableauChaines T::CalendriersTableauDe##P(const TZvSvcWTableauCles##P& ATableau) {                   \
    return ValeursSvcW<TSujetSvcW##S, TZvSvcWTableauChaines>(                                                 \
        ATableau, [](const TypeRessource&) { return StrCalendrierRessourceCourante(BaseProduitSvcW()); });     \
  }

// The three yearly figures' six operations in the port type class T of the
// subject S (plural P): the occupation (mode 2) and the hours with the
// available ones (mode 0), with the separator, and the rate (mode 1)
// without; each single getter is its array getter on one key. The _LIE_
// form takes the word L that joins Tableau to the plural (De, or D before
// a vowel).
#define ZV_OCCUPATIONS_RESSOURCE_SVCW(T, S, P) ZV_OCCUPATIONS_RESSOURCE_LIE_SVCW(T, S, P, De)
#define ZV_OCCUPATIONS_RESSOURCE_LIE_SVCW(T, S, P, L)                                                        \
  Chaine T::OccupationAnnuelle##S(TZvSvcWCle##S ACle, const Chaine& ASeparateur) {                           \
    return OccupationsAnnuellesTableau##L##P(Cle##S##EnTableauCles##P(ACle), ASeparateur)[0];                 \
  }                                                                                                           \
  TZvSvcWTableauChaines T::OccupationsAnnuellesTableau##L##P(const TZvSvcWTableauCles##P& ATableau,           \
                                                            const Chaine& ASeparateur) {                     \
    return OccupationsAnnuellesSvcW<TSujetSvcW##S>(ATableau, 2, ASeparateur);                                 \
  }                                                                                                           \
  Chaine T::TauxOccupationAnnuelle##S(TZvSvcWCle##S ACle) {                                                   \
    return TauxOccupationAnnuelleTableau##L##P(Cle##S##EnTableauCles##P(ACle))[0];                            \
  }                                                                                                           \
  TZvSvcWTableauChaines T::TauxOccupationAnnuelleTableau##L##P(const TZvSvcWTableauCles##P& ATableau) {       \
    return OccupationsAnnuellesSvcW<TSujetSvcW##S>(ATableau, 1, {});                                          \
  }                                                                                                           \
  Chaine T::VolumeHoraireAnnuel##S(TZvSvcWCle##S ACle, const Chaine& ASeparateur) {                          \
    return VolumesHorairesAnnuelsTableau##L##P(Cle##S##EnTableauCles##P(ACle), ASeparateur)[0];               \
  }                                                                                                           \
  TZvSvcWTableauChaines T::VolumesHorairesAnnuelsTableau##L##P(const TZvSvcWTableauCles##P& ATableau,         \
                                                              const Chaine& ASeparateur) {                   \
    return OccupationsAnnuellesSvcW<TSujetSvcW##S>(ATableau, 0, ASeparateur);                                 \
  }

// --- Curricula, groupings and walks of the resource port types ---

// The curricula recorded for the resource of that number (any number: none
// for one that designates no resource), ascending.
TZvSvcWTableauClesCursus CursusDeLaRessourceSvcW(uint32_t ARessource);
// The curriculum changes of resources asked of the resource-curriculum
// service: one curriculum for the period on the resource's calendar (the
// resource read first, a missing one raising the table's exception), one
// curriculum taken from each resource, every curriculum taken from one
// resource (the service's operation for one) or from each.
// No key is checked, as the product's other programs do; an empty array
// sends nothing. A refusal raises Format(ACleEchec_D, [AArgumentEchec]) +
// CR LF + the server-error text, so that it never passes for a success.
void AffecterCursusRessourceSvcW(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode,
                                 const char16_t* ACleEchec_D, uint32_t AArgumentEchec);
void EnleverCursusRessourcesSvcW(const TCardinalDynArray& ARessources, uint32_t ACursus, const char16_t* ACleEchec_D,
                                 uint32_t AArgumentEchec);
void EnleverTousLesCursusRessourceSvcW(uint32_t ARessource, const char16_t* ACleEchec_D, uint32_t AArgumentEchec);
void EnleverTousLesCursusRessourcesSvcW(const TCardinalDynArray& ARessources, const char16_t* ACleEchec_D,
                                        uint32_t AArgumentEchec);

// The resource (keys checked by the caller) put into the grouping, or taken
// out of it. A resource already in it (respectively not in it) makes no
// call; a refusal raises Format(ACleEchec_DD, [resource, grouping]) + CR LF
// + the server-error text.
void AjouterAuRegroupementSvcW(uint32_t ARessource, uint32_t ARegroupement, const char16_t* ACleEchec_DD);
void EnleverDuRegroupementSvcW(uint32_t ARessource, uint32_t ARegroupement, const char16_t* ACleEchec_DD);

// The resources the walk AParcourir(routine) makes current in turn whose
// genre AGarder accepts: ascending, without repetition.
template <class C, class P, class F>
C RessourcesParcouruesSvcW(P&& AParcourir, F&& AGarder) {
  TXiRessource& t = TableDeLaCopieSvcW<TXiRessource>();
  std::set<uint32_t> numeros;
  AParcourir([&] {
    if (AGarder(t.ArticleCourant.Genre)) numeros.insert(t.NumeroArticleCourant());
    return false;
  });
  return C(numeros.begin(), numeros.end());
}
// Those of one genre.
template <class C, class P>
C RessourcesDuGenreParcouruesSvcW(TypeGenreRessource AGenre, P&& AParcourir) {
  return RessourcesParcouruesSvcW<C>(std::forward<P>(AParcourir), [&](TypeGenreRessource g) { return g == AGenre; });
}
inline bool EstTDOuOptionSvcW(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}
// The parts linked to the current resource, in either direction, whatever
// their mother, whose genre AGarder accepts.
template <class C, class F>
C PartiesLieesALaRessourceCouranteSvcW(F&& AGarder) {
  return RessourcesParcouruesSvcW<C>(
      [](const TRoutineParcours& r) { ParcourirPartiesLieesALaRessourceCourante(r, false, false, BaseProduitSvcW()); },
      std::forward<F>(AGarder));
}

// The groupings that hold the current resource (its key just checked).
TZvSvcWTableauClesRegroupements RegroupementsDeLaRessourceCouranteSvcW();

// A resource port type's four grouping operations in the class T of the
// subject S (plural P): the groupings that hold it, the members of a
// grouping whose genre AGarder accepts, and its addition to a grouping and
// removal from it (refusals raising ACleAjout_DD, ACleRetrait_DD). The
// subject's key is checked first, then the grouping's.
#define ZV_REGROUPEMENTS_RESSOURCE_SVCW(T, S, P, AGarder, ACleAjout_DD, ACleRetrait_DD)                         \
  TZvSvcWTableauClesRegroupements T::Regroupements##S(TZvSvcWCle##S ACle) {                                     \
    VerifierCle##S(ACle);                                                                                       \
    return RegroupementsDeLaRessourceCouranteSvcW();                                                            \
  }                                                                                                             \
  TZvSvcWTableauCles##P T::P##Regroupement(TZvSvcWCleRegroupement ARegroupement) {                              \
    VerifierCleRegroupement(ARegroupement);                                                                     \
    return RessourcesParcouruesSvcW<TZvSvcWTableauCles##P>(                                                     \
        [&](const TRoutineParcours& r) { ParcourirRessourcesDuGroupe(ARegroupement, r, BaseProduitSvcW()); },   \
        AGarder);                                                                                               \
  }                                                                                                             \
  void T::Ajouter##S##AuRegroupement(TZvSvcWCle##S ACle, TZvSvcWCleRegroupement ARegroupement) {                \
    VerifierCle##S(ACle);                                                                                       \
    VerifierCleRegroupement(ARegroupement);                                                                     \
    AjouterAuRegroupementSvcW(ACle, ARegroupement, ACleAjout_DD);                                               \
  }                                                                                                             \
  void T::Enlever##S##DuRegroupement(TZvSvcWCle##S ACle, TZvSvcWCleRegroupement ARegroupement) {                \
    VerifierCle##S(ACle);                                                                                       \
    VerifierCleRegroupement(ARegroupement);                                                                     \
    EnleverDuRegroupementSvcW(ACle, ARegroupement, ACleRetrait_DD);                                             \
  }

// --- Sorts by ranks ---

// A local sort table of the ranks R (a record of unsigned ranks, compared
// as unsigned numbers), ordered by the fields named in turn (non-unique: a
// repeated key stays beside itself), created for one sort and freed at its
// end.
template <class R>
class TXiRangsPourTriSvcW : public TXiC<R> {
 public:
  static TPossede<TXiRangsPourTriSvcW> CreerTableIndexee(const std::vector<Chaine>& AChamps) {
    TPossede<TXiRangsPourTriSvcW> t = CreerPossede<TXiRangsPourTriSvcW>();
    t->Index1 = t->CreerIndex(false, AChamps, 1);
    return t;
  }
  TIndexComparaisonRTTI<R>* Index1 = nullptr;
};

// The keys of the array ordered by the ranks ARangs(record) gives each
// valid key (the invalid ones raised together, nothing answered); the
// answer is ANumero(record) of each article in the order of Index1.
template <class S, class T, class F, class N>
typename S::Tableau TrierParRangsSvcW(const typename S::Tableau& ATableau, const std::vector<Chaine>& AChamps,
                                      F&& ARangs, N&& ANumero) {
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  TPossede<T> table = T::CreerTableIndexee(AChamps);
  for (const auto cle : ATableau) {
    if (!AccederParNumeroSvcW<S>(cle)) {
      AjouterCleSvcW(cle, message);
      continue;
    }
    table->CreerArticle(ARangs(TableSvcW<S>().ArticleCourant));
  }
  LeverSiFragmentsSvcW(message);
  typename S::Tableau r;
  const uint32_t n = table->Index1->NombreArticles();
  r.reserve(n);
  for (uint32_t rang = 1; rang <= n; ++rang)
    r.push_back(ANumero(table->GetArticle(table->Index1->NumeroDuRang(rang))->FContenu));
  return r;
}
