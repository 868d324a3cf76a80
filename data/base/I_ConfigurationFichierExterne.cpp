/*
 * Keeps the settings of external files by genre and derives each genre's root folder. Derived
 * classes fill the association through AjouterGenre.
 */
#include "data/base/I_ConfigurationFichierExterne.h"

#include "app/system/Fichiers.h"

Chaine TInfosGenreFichierExterne::GetRepertoireRacine() const {
  if (FRepertoireRacinePrincipal.empty()) return Chaine();
  return ExcludeTrailingPathDelimiter(TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre, true));
}

TConfigurationFichierExterne::TConfigurationFichierExterne(TBaseXi* ABaseXi)
    : TObjetInterfacable(true),
      FBaseXi(ABaseXi),
      FAssociationGenreInformations(CreerPossede<TAssociationCardinalObjet>(true, false)) {}

TInfosGenreFichierExterne* TConfigurationFichierExterne::GetInfosGenre(uint32_t AGenre) {
  return static_cast<TInfosGenreFichierExterne*>(FAssociationGenreInformations->GetValeur(AGenre));
}

void TConfigurationFichierExterne::ViderGenres() { FAssociationGenreInformations->Vider(); }

void TConfigurationFichierExterne::AjouterGenre(TInfosGenreFichierExterne* AInfos) {
  // Holds the object until Detacher, so that an exception in the personalisation or the lookup
  // frees it.
  TPossede<TInfosGenreFichierExterne> infos(AInfos);
  // Must come first: it may change the genre, which is the key used below.
  PersonnaliserInfosGenre(AInfos);
  TObject* ancien = FAssociationGenreInformations->GetValeur(AInfos->FGenre);
  FAssociationGenreInformations->SetValeur(AInfos->FGenre, infos.Detacher());
  Liberer(ancien);
}
