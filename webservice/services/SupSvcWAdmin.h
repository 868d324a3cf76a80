// The administration port type: the program's version and the conversions
// between the shared SOAP types and plain values, so that clients can build
// weeks, durations, colours and iCal format masks without knowing their
// encoding. It touches no table of the working copy. It is published last
// (rank 12), in the WSDL service "ZvSvcWAdmin", and has no type of its own.
#pragma once

#include "webservice/services/SupSvcWInterfaces.h"

ZV_PORT_TYPE_SOAP(IZvSvcWAdmin, ("Admin", "ZvSvcWAdmin", "Autres"),
    (Chaine, Version),
    ZV_SEPARATEUR_SOAP,
    (TZvSvcWTableauSemaines, SemaineEnTableauSemaines, (TZvSvcWSemaine, ASemaine)),
    (TZvSvcWTableauSemaines, AjouterSemaineAuTableauSemaines, (TZvSvcWSemaine, ASemaine),
     (const TZvSvcWTableauSemaines&, ATableau)),
    (TZvSvcWTableauSemaines, EnleverSemaineAuTableauSemaines, (TZvSvcWSemaine, ASemaine),
     (const TZvSvcWTableauSemaines&, ATableau)),
    ZV_SEPARATEUR_SOAP,
    (TZvSvcWDuree, HeureMinuteEnZvSvcWDuree, (uint8_t, AHeure), (uint8_t, AMinute)),
    (void, ZvSvcWDureeEnHeureMinute, (TZvSvcWDuree, ADuree), (uint8_t&, AHeure), (uint8_t&, AMinute)),
    ZV_SEPARATEUR_SOAP,
    (TZvSvcWCouleur, RGBEnZvSvcWCouleur, (uint8_t, R), (uint8_t, G), (uint8_t, B)),
    (void, ZvSvcWCouleurEnRGB, (TZvSvcWCouleur, ACouleur), (uint8_t&, R), (uint8_t&, G), (uint8_t&, B)),
    ZV_SEPARATEUR_SOAP,
    (TZvSvcWFormatTexteICAL, FormatTexteICAL, (bool, AAvecLibelle), (bool, AAvecCode), (bool, AAvecLibelleLong)),
    (TZvSvcWFormatTexteICAL, FormatTexteICALEnseignant, (bool, AAvecNom), (bool, AAvecNomMajuscule),
     (bool, AAvecPrenomComplet), (bool, AAvecPrenomInitiale), (bool, AAvecCode), (bool, AAvecCivilite)))

class TSvcWAdmin : public TInvokableClass, public IZvSvcWAdmin {
 public:
  Chaine Version() override;
  TZvSvcWTableauSemaines SemaineEnTableauSemaines(TZvSvcWSemaine ASemaine) override;
  TZvSvcWTableauSemaines AjouterSemaineAuTableauSemaines(TZvSvcWSemaine ASemaine,
                                                         const TZvSvcWTableauSemaines& ATableau) override;
  TZvSvcWTableauSemaines EnleverSemaineAuTableauSemaines(TZvSvcWSemaine ASemaine,
                                                         const TZvSvcWTableauSemaines& ATableau) override;
  TZvSvcWDuree HeureMinuteEnZvSvcWDuree(uint8_t AHeure, uint8_t AMinute) override;
  void ZvSvcWDureeEnHeureMinute(TZvSvcWDuree ADuree, uint8_t& AHeure, uint8_t& AMinute) override;
  TZvSvcWCouleur RGBEnZvSvcWCouleur(uint8_t R, uint8_t G, uint8_t B) override;
  void ZvSvcWCouleurEnRGB(TZvSvcWCouleur ACouleur, uint8_t& R, uint8_t& G, uint8_t& B) override;
  TZvSvcWFormatTexteICAL FormatTexteICAL(bool AAvecLibelle, bool AAvecCode, bool AAvecLibelleLong) override;
  TZvSvcWFormatTexteICAL FormatTexteICALEnseignant(bool AAvecNom, bool AAvecNomMajuscule, bool AAvecPrenomComplet,
                                                   bool AAvecPrenomInitiale, bool AAvecCode,
                                                   bool AAvecCivilite) override;
};
