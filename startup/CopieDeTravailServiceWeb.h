// The web service's way onto the working copy, as the composition root
// gives it: over the product's current net base, the one the network data
// module loads from the data server, and over that module's data link,
// whose held updates are the pushed changes an operation can hold back.
// `TFenetreSvcW` hands one to the web-service module when it creates it.
//
// Thread contract: the loop's owner thread only.
#pragma once

#include <functional>

#include "model/services/WrappersServicesZV.h"
#include "webservice/services/CopieDeTravailSvcW.h"

class TCommunicationTcpClient;

class TCopieDeTravailServiceWeb : public ICopieDeTravailSvcW {
 public:
  bool BaseChargee() const override;
  // From the base's tables when it has a Xi base, otherwise from its net
  // tables.
  TXiClientServeur_* TableDeClasse(TClassXiCS AClasse) const override;
  TParametresBase* ParametresBaseDeNom(const Chaine& ANom) const override;
  // The first hold locks the data link's updates unless something else
  // (a base transfer) already holds them; the last plays them.
  void SuspendreMisesAJour() override;
  void ReprendreMisesAJour() override;
  TRef<IGestionUtilisateurConnecte> UtilisateurConnecte() const override;
  TBaseXiZV* BaseProduit() const override;

 private:
  // During a creating wrapper's call on the product base, the answer's
  // arrival plays the changes this object holds, then holds again.
  class TJoueurMisesAJour : public TReceveurReponsesWrappersZV {
   public:
    explicit TJoueurMisesAJour(TCopieDeTravailServiceWeb& ACopie) : FCopie(ACopie) {}
    void DebutAppelCreation() override;
    void FinAppelCreation() override;

   private:
    TCopieDeTravailServiceWeb& FCopie;
    std::function<void()> FPrecedente;
  };
  void JouerMisesAJourTenues();

  static TCommunicationTcpClient* LienDonnees();
  void InscrireJoueur(TBaseXiZV* ABase);

  int FSuspensions = 0;
  bool FVerrouille = false;  // the link's updates locked by this object
  TJoueurMisesAJour FJoueur{*this};
  TBaseXiZV* FBaseJoueur = nullptr;  // where FJoueur is registered while held
};
