// The families of the port types whose subject is a resource of one genre
// (promotions, groupings, and the TD groups, teachers and rooms after
// them): lookups by name and code and by identifier in the genre, the
// identifier given to a resource just created, deletion through the
// resource service, the entered head count, the yearly occupation figures
// and the extraction mark carried by the resource's relation with itself.
// Each takes the port type's subject row (SujetsSvcW.h) and its own keys.
//
// Thread contract: the loop's owner thread only, as the working copy.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/tables/TableZV_Ressource.h"
#include "rules/SupRessource.h"
#include "webservice/services/SujetsSvcW.h"

// --- Non-template helpers (SujetsRessourcesSvcW.cpp) ---

// Gives the resource just created its identifier (an empty one too); a
// refusal raises Format(ACleImpossible_SSS, [identifier, name, code]) + CR
// LF + the server-error text, the resource kept.
void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const Chaine& ANom,
                                      const Chaine& ACode, const char16_t* ACleImpossible_SSS);
// The same with the refusal's arguments given whole (the identifier and
// the names of the resource, as its key takes them).
void DonnerIdentifiantALaCreationSvcW(uint32_t ARessource, const Chaine& AIdentifiant, const char16_t* ACleImpossible,
                                      std::initializer_list<plat::FormatArg> AArguments);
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
