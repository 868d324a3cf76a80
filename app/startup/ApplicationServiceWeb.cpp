#include "app/startup/ApplicationServiceWeb.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Ressources.h"
#include "print/DefinitionImpressionZV.h"
#include "ui/InstanceDejaLancee.h"

namespace {
ZV_RESSOURCE(SNomCommercialServiceWeb, u"Service Web ZENTAVIO");
ZV_RESSOURCE(SApplicationDejaLancee, u"Application déjà lancée");
}

Chaine TApplicationServiceWeb::GetNomCommercial() { return LoadResString(SNomCommercialServiceWeb); }

void TApplicationServiceWeb::Initialize() {
  TApplicationZVBase::Initialize();
  // Registered here, in this order, as their subsystems come: the skin
  // manager with its two colour sets (IGestionSkin); the user-base manager
  // (IGestionBaseUtilisateurs), then the user database; the connected user
  // (IGestionUtilisateurConnecte); the web service's base instanciator on
  // the list of net bases; the inactivity controller with 180 seconds
  // (IControleurActiviteUtilisateur).
  EnregistrerExtension<IDefinitionImpression, IDefinitionImpressionZV>(Creer<TDefinitionImpressionZV>());
  // Then the client state machine (IMachineEtatClient).
}

void TApplicationServiceWeb::LancerApplication() {
  TApplicationZVBase::LancerApplication();
  plat::Application* app = ApplicationPlateforme();
  if (app) app->SetTitle(GetNomCommercial());
  // The instance's name comes from the title just set.
  if (InstanceDejaLancee(Chaine())) throw Exception(LoadResString(SApplicationDejaLancee));
  // Here, in this order, as their subsystems come: the news-feed request,
  // the windows, the service login from the command line, and last the idle
  // handler of the web service's main window.
}

void TApplicationServiceWeb::Finalize() {
  // Here, in this order, as their subsystems come: the windows freed;
  // IGestionSkin removed; the user database closed; the list of net bases
  // emptied.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
  // Then IControleurActiviteUtilisateur, IGestionUtilisateurConnecte,
  // IGestionBaseUtilisateurs and IMachineEtatClient removed.
  TApplicationZVBase::Finalize();
}
