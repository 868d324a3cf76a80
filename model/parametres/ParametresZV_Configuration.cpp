/*
 * Gives the configuration block its starting values, its receiving switch and SQL table, and the
 * three setters that depart from the common pattern, each of which opens the block's change before
 * writing its field.
 */
#include "model/parametres/ParametresZV_Configuration.h"

#include "model/types/Type_TelephonePortable.h"

void TParametresConfiguration::Initialiser() {
  // Assigns the fields directly, so nothing is sent or notified. The HTML file's default calls
  // NomFichierBase, so the persistence must already be attached for the path to carry the base's
  // name.
  ZV_PP_DEFAUTS_BLOC(ZV_PARAMETRES_CONFIGURATION)
  OldEffectifDesCoursCalcule = true;
  BaseConsultable = false;
  const auto aujourdhui = static_cast<uint32_t>(plat::Date().Value);
  FDatesFormateurs = {aujourdhui, aujourdhui};
}

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresConfiguration, ZV_PARAMETRES_CONFIGURATION, u"ZTV_PARAMETRESBASES_CONFIG")

void TParametresConfiguration::SetCFAActive(const bool& AValeur) { StockerParametre(FCFAActive, AValeur, 3, u"ACTCFA"); }

void TParametresConfiguration::SetIndicatifSMSDefaut(const Chaine& AValeur) {
  if (AValeur != FIndicatifSMSDefaut)
    StockerParametre(FIndicatifSMSDefaut, SupprimerPlusTelephonePortable(AValeur), 10, u"");
}

void TParametresConfiguration::SetDatesFormateurs(const TypeDatesFormateurs& AValeur) {
  if (AValeur == FDatesFormateurs) return;
  VerifierTransaction();
  FDatesFormateurs = AValeur;
}

Chaine TParametresConfiguration::NomFichierBase() const {
  const TRef<IPersistanceParametresBase>& p = PersistanceParametresBase();
  return p ? p->GetNomFichier() : Chaine();
}
