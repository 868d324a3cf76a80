// The states of the client's connection to the installation, their names
// in traces, and the access to the client state machine.
//
// The machine that moves from state to state belongs to the application
// frame, which registers it in the extension registry under
// `IMachineEtatClient`; it relies on the values and names fixed here.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Interface.h"

// One list describes every state: its value, its name in code and its text
// in traces (state 8's text is not its name: the traces keep that text).
#define ZV_ETATS_CLIENT(X)                                              \
  X(0, EHC_SuspendreRechercheControleur, "SuspendreRechercheControleur") \
  X(1, EHC_RechercheControleurSuspendue, "RechercheControleurSuspendue") \
  X(2, EHC_DeconnecteDuControleur, "DeconnecteDuControleur")             \
  X(3, EHC_EnRechercheDuControleur, "EnRechercheDuControleur")           \
  X(4, EHC_ControleurTrouve, "ControleurTrouve")                         \
  X(5, EHC_EnCoursDeConnexionAuControleur, "EnCoursDeConnexionAuControleur") \
  X(6, EHC_ConnecteAuControleur, "ConnecteAuControleur")                 \
  X(7, EHC_ConnexionControleurPrete, "ConnexionControleurPrete")         \
  X(8, EHC_PretPourChargerProfil, "PretAChargerPlanning")                \
  X(9, EHC_DeconnecteDuServeur, "DeconnecteDuServeur")                   \
  X(10, EHC_DelogueDuControleur, "DelogueDuControleur")                  \
  X(11, EHC_ALoguerAuControleur, "ALoguerAuControleur")                  \
  X(12, EHC_EnCoursDeSaisieDuLoginControleur, "EnCoursDeSaisieDuLoginControleur") \
  X(13, EHC_LoginControleurSaisi, "LoginControleurSaisi")                \
  X(14, EHC_EnCoursDeLoginAuControleur, "EnCoursDeLoginAuControleur")    \
  X(15, EHC_LoginControleurAccepte, "LoginControleurAccepte")            \
  X(16, EHC_LogueAuControleur, "LogueAuControleur")                      \
  X(17, EHC_ADeloguer, "ADeloguer")                                      \
  X(18, EHC_EnCoursDeDelogin, "EnCoursDeDelogin")                        \
  X(19, EHC_Delogue, "Delogue")                                          \
  X(20, EHC_ServeurSelectionne, "ServeurSelectionne")                    \
  X(21, EHC_EnCoursDeConnexionAuServeur, "EnCoursDeConnexionAuServeur")  \
  X(22, EHC_ConnecteAuServeur, "ConnecteAuServeur")                      \
  X(23, EHC_ConnexionServeurPrete, "ConnexionServeurPrete")              \
  X(24, EHC_EnCoursDeSaisieDuLogin, "EnCoursDeSaisieDuLogin")            \
  X(25, EHC_LoginSaisi, "LoginSaisi")                                    \
  X(26, EHC_EnCoursDeLogin, "EnCoursDeLogin")                            \
  X(27, EHC_Logue, "Logue")                                              \
  X(28, EHC_EnCoursDeChargementBase, "EnCoursDeChargementBase")          \
  X(29, EHC_BaseChargee, "BaseChargee")                                  \
  X(30, EHC_EnEdition, "EnEdition")

// Stages: 0 to 8 finding and connecting to the controller; 10 to 19
// logging in and out of the controller; 9 and 20 to 23 connecting to the
// data server; 24 to 30 logging in, loading the base and working.
enum TypeEtatClient : uint8_t {
#define ZV_ETAT_CLIENT_VALEUR(Valeur, Nom, Texte) Nom = Valeur,
  ZV_ETATS_CLIENT(ZV_ETAT_CLIENT_VALEUR)
#undef ZV_ETAT_CLIENT_VALEUR
};

using TypeSuiteEtatsClient = std::vector<TypeEtatClient>;

// The text of a state; a value outside 0 to 30 gives "? ? ? ? ? ? ?".
Chaine NomEtatClient(int AEtat);
// The texts of the states in order, joined with " - " (empty for none).
Chaine SuiteEtatsClientEnTexte(const TypeSuiteEtatsClient& ASuite);

struct IMachineEtatClient : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{CF484E20-DC26-426E-B178-7FB996A61C80}");
  virtual TypeEtatClient GetEtatCourant() = 0;
  // Asks for a state (queued until the machine's next turn).
  virtual void DemanderChangementEtat(TypeEtatClient AEtat) = 0;
  // The current state's action runs again at the next turn.
  virtual int32_t ForcerChangementEtatClient() = 0;
  // One turn of the machine; the result is the idle handler's `Done`.
  virtual bool FaireSelonEtat() = 0;
};

// The machine registered in the extension registry; nil when none is.
TRef<IMachineEtatClient> GetMachineEtatClient();
