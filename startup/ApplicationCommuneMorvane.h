// Third level of the application chain: messages, commercial name,
// application genre, server-processing hooks and exclusive mode.
#pragma once

#include "startup/ApplicationDBMorvane.h"
#include "net/transport/ActionExclusive.h"

enum TypeApplicationMorvane : uint8_t {
  TA_Monoposte = 0,
  TA_Client = 1,
  TA_Serveur = 2,
  TA_Relais = 3,
  TA_ServeurHTTP = 4,
  TA_Undefined = 5,
};

enum TypeInfoModeExclusif : uint8_t {
  IME_PassageModeExclusifSupporte = 0,
  IME_ExclusifOn = 1,
  IME_ConsultationTemporaire = 2,
  IME_ChangementAutorise = 3,
  IME_ChangementAutorisePourLesDroitsSeulement = 4,
};

class TApplicationCommuneMorvane : public TApplicationDBMorvane {
 public:
  Chaine NomClasse() const override { return u"TApplicationCommuneMorvane"; }
  // Refuses to go on when the translations are not loaded.
  void LancerApplication() override;

  Chaine NomCommercial() { return GetNomCommercial(); }
  virtual Chaine GetNomCommercial() { return Chaine(); }
  virtual TypeApplicationMorvane GetTypeApplicationMorvane() { return TA_Undefined; }
  virtual TRef<IErreur> TraiterDebutTraitementServeur() { return nullptr; }
  virtual TRef<IErreur> TraiterFinTraitementServeur() { return nullptr; }
  virtual bool IsModeExclusifInfo(TypeInfoModeExclusif AInfo) { return false; }
  virtual bool ChangeModeExclusif(bool AOn, const Chaine& AChaineCommande, bool AbSilencieux) {
    return ChangeModeExclusif(AOn, AE_ChangementManuelMode, true, AChaineCommande, AbSilencieux);
  }
  virtual bool ChangeModeExclusif(bool AOn, TypeActionExclusive AAction, bool AMessageAvecNecessite,
                                  const Chaine& AChaineCommande, bool AbSilencieux) {
    return true;
  }
  virtual void GestionContexteTestsUnitaires(bool ADebutTest) {}
};

TApplicationCommuneMorvane& ApplicationCommuneMorvane();
