// The administration port type: the program's version and the conversions
// between the shared SOAP types and plain values, so that clients can build
// weeks, durations, colours and iCal format masks without knowing their
// encoding. It touches no table of the working copy.
#pragma once

#include "webservice/services/SupSvcWInterfaces.h"

class IZvSvcWAdmin : public virtual IInvokable {
 public:
  virtual Chaine Version() = 0;
  virtual TZvSvcWTableauSemaines SemaineEnTableauSemaines(TZvSvcWSemaine ASemaine) = 0;
  virtual TZvSvcWTableauSemaines AjouterSemaineAuTableauSemaines(TZvSvcWSemaine ASemaine,
                                                                 const TZvSvcWTableauSemaines& ATableau) = 0;
  virtual TZvSvcWTableauSemaines EnleverSemaineAuTableauSemaines(TZvSvcWSemaine ASemaine,
                                                                 const TZvSvcWTableauSemaines& ATableau) = 0;
  virtual TZvSvcWDuree HeureMinuteEnZvSvcWDuree(uint8_t AHeure, uint8_t AMinute) = 0;
  virtual void ZvSvcWDureeEnHeureMinute(TZvSvcWDuree ADuree, uint8_t& AHeure, uint8_t& AMinute) = 0;
  virtual TZvSvcWCouleur RGBEnZvSvcWCouleur(uint8_t R, uint8_t G, uint8_t B) = 0;
  virtual void ZvSvcWCouleurEnRGB(TZvSvcWCouleur ACouleur, uint8_t& R, uint8_t& G, uint8_t& B) = 0;
  virtual TZvSvcWFormatTexteICAL FormatTexteICAL(bool AAvecLibelle, bool AAvecCode, bool AAvecLibelleLong) = 0;
  virtual TZvSvcWFormatTexteICAL FormatTexteICALEnseignant(bool AAvecNom, bool AAvecNomMajuscule,
                                                           bool AAvecPrenomComplet, bool AAvecPrenomInitiale,
                                                           bool AAvecCode, bool AAvecCivilite) = 0;
};

// The declaration of the port type: its operations in port order.
const TPortTypeSoap& PortTypeIZvSvcWAdmin();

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

// Registers the port type (it has no key type of its own) and its class.
void EnregistrerSvcWAdmin();
