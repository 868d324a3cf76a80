/*
 * Moves the client from state to state through one queue. Requests only append to FEtatsEnAttente;
 * FaireSelonEtat takes the front entry into FEtatCourant, then Agir acts on it through FActions.
 * What an action asks for goes to the back of the same queue, so it takes effect on later turns,
 * in the order asked. A state with no case in Agir is waited in, or passed through when another is
 * already queued behind it.
 */
#include "startup/ImplMachineEtatClient.h"

#include "app/runtime/TraceSimple.h"
#include "users/connexion/IdentifiantsHttp.h"

namespace {
constexpr int32_t KNiveauTrace = 1;
}  // namespace

TImplMachineEtatClient_::TImplMachineEtatClient_(std::unique_ptr<IActionsMachineEtat> AActions,
                                                 const Chaine& ANomFichierTrace)
    : TObjetInterfacable(true), FActions(std::move(AActions)) {
  FTraceChangementsDEtat =
      Creer<TTraceSimple>(u"EtatsClient",
                          ANomFichierTrace.empty() ? NomFichierTraceProgramme(u".Etats.traces") : ANomFichierTrace,
                          true, 2, false, 0);
  FRefTrace = TRef<IFichiersTrace>(FTraceChangementsDEtat);
  FTraceChangementsDEtat->Activer(NiveauTraceRegistre(u"EtatsClient"));
  Tracer(u"Traces des changements d'état :");
}

TImplMachineEtatClient_::~TImplMachineEtatClient_() { FEtatsEnAttente.clear(); }

void TImplMachineEtatClient_::Tracer(const Chaine& ALigne) { FTraceChangementsDEtat->Tracer(ALigne, KNiveauTrace); }

void TImplMachineEtatClient_::DemanderChangementEtat(TypeEtatClient AEtat) {
  // Only the tail is compared: with A then B queued, a new request for A is kept. The current
  // state counts only while the queue is empty, so a return to it can be queued behind others.
  if (FEtatsEnAttente.empty() ? AEtat == FEtatCourant : AEtat == FEtatsEnAttente.back()) return;
  Tracer(plat::Format(u"Demande de passage à %s", {NomEtatClient(AEtat)}));
  FEtatsEnAttente.push_back(AEtat);
  Tracer(plat::Format(u"Liste des états transitoires : %s", {SuiteEtatsClientEnTexte(FEtatsEnAttente)}));
}

// Pushes the current state directly, since DemanderChangementEtat would drop it as a duplicate;
// the next turn enters it again and repeats its action. Returns how many states were queued before
// the call: 0 when this call added one, otherwise the unchanged length.
int32_t TImplMachineEtatClient_::ForcerChangementEtatClient() {
  if (!FEtatsEnAttente.empty()) return static_cast<int32_t>(FEtatsEnAttente.size());
  Tracer(u"ForcerChangementEtatClient ()");
  FEtatsEnAttente.push_back(FEtatCourant);
  return static_cast<int32_t>(FEtatsEnAttente.size()) - 1;
}

bool TImplMachineEtatClient_::AppliquerEtatEnAttente() {
  if (FEtatsEnAttente.empty()) return false;
  // Traced before the assignment, while FEtatCourant still holds the state being left.
  Tracer(plat::Format(u"Passage de %s à %s", {NomEtatClient(FEtatCourant), NomEtatClient(FEtatsEnAttente.front())}));
  FEtatCourant = FEtatsEnAttente.front();
  FEtatsEnAttente.erase(FEtatsEnAttente.begin());
  Tracer(plat::Format(u"Liste des états transitoires : %s", {SuiteEtatsClientEnTexte(FEtatsEnAttente)}));
  FActions->ActualiserSelonEtatDuClient();
  return true;
}

void TImplMachineEtatClient_::DemanderInfosProfilsServeurs() {
  struct TIdleRetabli {
    IActionsMachineEtat& Actions;
    ~TIdleRetabli() { Actions.SetOnIdleActif(true); }
  };
  FActions->SetOnIdleActif(false);
  // Must be a named local: it lives until the method ends, so idle processing comes back on after
  // the request, even if that throws.
  TIdleRetabli retabli{*FActions};
  FActions->DemanderInfosProfilsServeurs();
}

bool TImplMachineEtatServiceWeb::FaireSelonEtat() {
  bool Done = true;
  const bool applique = AppliquerEtatEnAttente();
  // Without a change of state, only EHC_EnEdition has its action repeated; the others act once per
  // entry.
  if (!applique && GetEtatCourant() != EHC_EnEdition) return Done;
  Agir(Done);
  // Overrides what Agir put in Done, so the next queued state does not have to wait.
  if (applique) Done = false;
  return Done;
}

void TImplMachineEtatServiceWeb::Agir(bool& Done) {
  IActionsMachineEtat& a = Actions();
  auto demander = [this](TypeEtatClient AEtat) { DemanderChangementEtat(AEtat); };
  switch (GetEtatCourant()) {
    case EHC_SuspendreRechercheControleur:
      a.AfficherFenetres(1, 0, 0);
      a.DesactiverControleur(MDA_Aucun, KProtosUdpTcp, true);
      demander(EHC_RechercheControleurSuspendue);
      break;
    case EHC_DeconnecteDuControleur:
      a.AfficherFenetres(1, 0, 0);
      if (a.VerifierParametresConnexion()) {
        if (a.GetModeConnexion()) {
          if (!a.ErreurCnxServeur()) return demander(EHC_ServeurSelectionne);
        } else if (!a.ErreurCnxClientControleur()) {
          // Queued before the link is activated, so a state requested during the activation lands
          // behind it.
          demander(EHC_EnRechercheDuControleur);
          a.ActiverControleur(a.GetRechercheUdpActivee() ? KProtoUdp : KProtoTcp);
          return;
        }
      }
      // Reached with invalid parameters, or when the error flag of the chosen mode is set.
      demander(EHC_SuspendreRechercheControleur);
      break;
    case EHC_ControleurTrouve:
      a.SignalerControleurTrouve();
      break;
    case EHC_ConnexionControleurPrete:
      a.AfficherFenetres(1, 0, 0);
      DemanderInfosProfilsServeurs();
      demander(EHC_PretPourChargerProfil);
      break;
    case EHC_PretPourChargerProfil: {
      a.AfficherFenetres(1, 0, 0);
      a.PermuterSurAccesPlannings();
      const Chaine nom = a.NomProfilACharger();
      if (!nom.empty())
        a.ChargerProfil(nom);
      else
        demander(EHC_DelogueDuControleur);
      break;
    }
    case EHC_ALoguerAuControleur:
      demander(EHC_EnCoursDeSaisieDuLoginControleur);
      a.AfficherFenetres(2, 0, 0);
      a.ActiverLoginControleur();
      break;
    case EHC_LoginControleurSaisi:
      demander(EHC_EnCoursDeLoginAuControleur);
      a.AfficherFenetres(2, 0, 0);
      a.DesactiverLoginControleur();
      a.DemanderIdentificationControleur();
      break;
    case EHC_LoginControleurAccepte:
      a.AfficherFenetres(1, 0, 0);
      demander(EHC_LogueAuControleur);
      a.FermerLoginControleur();
      break;
    case EHC_ServeurSelectionne:
      demander(EHC_EnCoursDeConnexionAuServeur);
      a.AfficherFenetres(2, 0, 1);
      a.ActiverServeur(KProtoTcp);
      break;
    case EHC_ConnexionServeurPrete:
      demander(EHC_EnCoursDeSaisieDuLogin);
      DemanderInfosProfilsServeurs();
      // An automatic login leaves two states queued: the entry state, which has no action, then
      // EHC_LoginSaisi.
      if (a.LoginAutomatique()) {
        demander(EHC_LoginSaisi);
        a.AfficherFenetres(1, 0, 0);
      } else {
        a.AfficherFenetres(1, 1, 0);
      }
      a.SetIdentProfilServeurCourant(a.GetIdentProfilServeur());
      a.ReinitialiserUtilisateurConnecte();
      break;
    case EHC_LoginSaisi:
      a.AfficherFenetres(2, 2, 0);
      // The extended login stands while the service parameters are set and the identification is
      // requested; the plain login replaces it at the end of this case.
      a.SetLoginUtilisateurConnecte(a.LoginEtendu());
      // The system-service names now carry the profile.
      a.InitialiserParametresServiceNT();
      demander(EHC_EnCoursDeLogin);
      // With nothing sent there is no answer to wait for, so the machine asks for EHC_Logue
      // itself, behind EHC_EnCoursDeLogin.
      if (!a.DemanderIdentificationServeur()) demander(EHC_Logue);
      a.SetLoginUtilisateurConnecte(a.Login());
      break;
    case EHC_Logue:
      a.AfficherFenetres(1, 0, 0);
      a.SetLoginAutomatique(true);
      a.SetAutorisationHttp(AutorisationHttpAttendue(a.Login(), a.MotDePasse()));
      demander(EHC_EnCoursDeChargementBase);
      a.DemanderStreamBase();
      break;
    case EHC_BaseChargee:
      a.AfficherFenetres(1, 0, 0);
      demander(EHC_EnEdition);
      // Started here and not in EHC_EnEdition, whose action runs again on every turn.
      a.DemarrerServeurHttp();
      break;
    case EHC_EnEdition:
      a.MettreAJourMenu(Done);
      break;
    default:
      break;
  }
}

std::string AutorisationHttpAttendue(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse) {
  return IdentifiantsHttpBasic(ALogin, AMotDePasse);
}
