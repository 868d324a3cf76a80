// The letter-head service over the working copy's establishment block, in
// the shape of services/ImplServiceZV_ParametresBase.h. A line is 1 to 5,
// a font 1 or 2.
//
// The logo comes as a picture stream, read from its start by the block's
// checked reader and given to the block, which sends it every time, changed
// or not. An absent or empty stream clears the logo (the block installs
// its default one); a stream that holds no readable picture, or one too
// large, is refused (`TResultatBaseContexteIncorrect`) and the logo kept.
// The whole letter head given at once goes through the block's setters one
// by one, so that only the changed settings are sent.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ParametresEtablissementEntete.h"
#include "services/ImplServiceZV_ParametresBase.h"

class TServiceParametresEtablissementEntete
    : public TServiceParametres_<IServiceParametresEtablissementEntete, TParametresEtablissementEntete,
                                 &TBaseXiZV::ParametresEtablissementEntete> {
 public:
  using TServiceParametres_::TServiceParametres_;

  void ModifierAffichageDuLogo(bool AAfficherLeLogo) override { Bloc()->SetAfficherLeLogo(AAfficherLeLogo); }
  void ModifierTailleVerticale(uint32_t ATailleVerticale) override { Bloc()->SetTailleVerticale(ATailleVerticale); }
  void ModifierTailleHorizontale(uint32_t ATailleHorizontale) override {
    Bloc()->SetTailleHorizontale(ATailleHorizontale);
  }
  void ModifierAfficherLeTexte(bool AAfficherLeTexte) override { Bloc()->SetAfficherLeTexte(AAfficherLeTexte); }
  void ModifierProportions(bool AProportions) override { Bloc()->SetProportions(AProportions); }
  void ModifierAffichageADroite(bool AAffichageADroite) override { Bloc()->SetAffichageADroite(AAffichageADroite); }
  void ModifierAffichageCadre(bool AAffichageCadre) override { Bloc()->SetAffichageCadre(AAffichageCadre); }
  void ModifierTexte(uint32_t AIndex, Chaine ATexte) override { ModifierLigne(AIndex, &B::SetTexte, ATexte); }
  void ModifierAutorisationTexte(uint32_t AIndex, bool AAutorisationTexte) override {
    ModifierLigne(AIndex, &B::SetAutorisationTexte, AAutorisationTexte);
  }
  void ModifierPolice(uint32_t AIndex, Chaine APolice) override;
  void ModifierHeight(uint32_t AIndex, uint16_t AHeight) override {
    ModifierLigne(AIndex, &B::SetHeight, static_cast<int32_t>(AHeight));
  }
  void ModifierStyle(uint32_t AIndex, uint16_t AStyle) override {
    ModifierLigne(AIndex, &B::SetStyle, static_cast<int32_t>(AStyle));
  }
  void ModifierCouleur(uint32_t AIndex, int32_t ACouleur) override { ModifierLigne(AIndex, &B::SetCouleur, ACouleur); }
  void ModifierAlignementTexte(TypeAlignementTexte AAlignementTexte) override {
    Bloc()->SetAlignementTexte(AAlignementTexte);
  }
  void ModifierBitmapLogo(const TFluxFichierServiceZV& ABitmapLogo) override;
  void ModifierInfosLogo(const TypeInfosLogo& AInfosLogo) override { Bloc()->SetInfosLogo(AInfosLogo); }

 private:
  using B = TParametresEtablissementEntete;
  // The line's setting, after the check of the line's number.
  template <class T>
  void ModifierLigne(uint32_t ALigne, void (B::*ASetter)(uint32_t, T), T AValeur) {
    VerifierNumeroParametre(ALigne, KNombreLignesEntete);
    (Bloc()->*ASetter)(ALigne, AValeur);
  }
};
