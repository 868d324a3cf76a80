#include "model/base/RequetesZV.h"

#include <array>

Chaine NomClasseRequete(TypeRequeteZV ARequete) {
#define ZV_PP_NOM_REQUETE(N) u"T" #N,
  static constexpr std::array<const char16_t*, KNombreRequetesZV> noms{ZV_REQUETES_ZV(ZV_PP_NOM_REQUETE)};
#undef ZV_PP_NOM_REQUETE
  return noms.at(static_cast<size_t>(ARequete));
}

int32_t PlaceDansLaGrilleEnJourZV(const TParametresTemps& AParametresTemps, uint32_t APlace) {
  const uint32_t parJour = AParametresTemps.PlacesParJour();
  if (parJour == 0) return 1;
  const TJoursOuvres& jours = AParametresTemps.JoursOuvres();
  return jours.IJourDansLaGrilleEnIJourZV(static_cast<int64_t>(APlace / parJour) + jours.RecupererLePremierJourOuvre() -
                                          1);
}

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps,
                                                       TRequetesXi* ARequetesParametresTemps,
                                                       TParametresLibelleHeure* ALibelleHeure,
                                                       TFonctionPlaceEnJourZV APlaceEnJour)
    : FParametresTemps(AParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps), FLibelleHeure(ALibelleHeure) {
  TParametresSemaineEtPlace& p = FParametresSemaineEtPlace;
  p.PlacesParSemaine = [AParametresTemps] { return AParametresTemps->PlacesParSemaine(); };
  p.PremiereDate = [AParametresTemps] { return AParametresTemps->PremiereDate(); };
  p.PlacesParJour = [AParametresTemps] { return AParametresTemps->PlacesParJour(); };
  p.LibelleHeures = [ALibelleHeure](uint32_t APlaceDuJour, bool AFin) {
    return ALibelleHeure->GetStrLibelleHeures(AFin ? H_Fin : H_Debut, APlaceDuJour);
  };
  p.FuncPlaceDansLaGrilleEnJourZV = std::move(APlaceEnJour);
  if (!p.FuncPlaceDansLaGrilleEnJourZV)
    p.FuncPlaceDansLaGrilleEnJourZV = [AParametresTemps](uint32_t APlace) {
      return ::PlaceDansLaGrilleEnJourZV(*AParametresTemps, APlace);
    };
  p.FJoursOuvres = &AParametresTemps->JoursOuvres();
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(uint8_t ASemaine, uint32_t APlace) const {
  TypeSemaineEtPlace v;
  InitialiserSemaineEtPlace(v, ASemaine, APlace, &FParametresSemaineEtPlace);
  return v;
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADate) const {
  TypeSemaineEtPlace v;
  SemaineEtPlaceDepuisDate(v, &FParametresSemaineEtPlace, ADate);
  return v;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(uint8_t ASemaineDebut,
                                                                                 uint32_t APlaceDebut,
                                                                                 uint8_t ASemaineFin,
                                                                                 uint32_t APlaceFin) const {
  TypeIntervalSemaineEtPlace i;
  InitialiserIntervalleSemaineEtPlace(i, &FParametresSemaineEtPlace, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
  return i;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADebut,
                                                                                 TDateTime AFin) const {
  TypeIntervalSemaineEtPlace i = GetIntervalSemaineEtPlace();
  i.Du = GetSemaineEtPlace(ADebut);
  i.Au = GetSemaineEtPlace(AFin);
  return i;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(
    const TypeIntervalSemaineEtPlace& AIntervalle1, const TypeIntervalSemaineEtPlace& AIntervalle2) const {
  TypeIntervalSemaineEtPlace k;
  IntersectionIntervallesSemaineEtPlace(AIntervalle1, AIntervalle2, k);
  AffecterParametresIntervalle(k, &FParametresSemaineEtPlace);
  return k;
}
