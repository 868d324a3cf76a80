#include "app/startup/ApplicationServiceWeb.h"

#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SNomCommercialServiceWeb, u"Service Web ZENTAVIO");
}

Chaine TApplicationServiceWeb::GetNomCommercial() { return LoadResString(SNomCommercialServiceWeb); }

void TApplicationServiceWeb::Initialize() {
  TApplicationZVBase::Initialize();
  // Registered here, in this order, as their subsystems come: the skin
  // manager with its two colour sets (IGestionSkin); the user-base manager
  // (IGestionBaseUtilisateurs), then the user database; the connected user
  // (IGestionUtilisateurConnecte); the web service's base instanciator on
  // the list of net bases; the inactivity controller with 180 seconds
  // (IControleurActiviteUtilisateur); the print definitions
  // (IDefinitionImpression, IDefinitionImpressionZV); the client state
  // machine (IMachineEtatClient).
}

void TApplicationServiceWeb::LancerApplication() {
  TApplicationZVBase::LancerApplication();
  // Here, in this order: the title, the single-instance check, the news-feed
  // request, the windows, the service login from the command line, and last
  // the idle handler of the web service's main window.
}

void TApplicationServiceWeb::Finalize() {
  // Here, in this order: the windows freed; IGestionSkin removed; the user
  // database closed; the list of net bases emptied; IDefinitionImpression,
  // IControleurActiviteUtilisateur, IGestionUtilisateurConnecte,
  // IGestionBaseUtilisateurs and IMachineEtatClient removed.
  TApplicationZVBase::Finalize();
}
