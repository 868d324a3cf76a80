// The subjects of the data port types, one row each, and what every port
// type derives from its row; the shared checks that read the working copy.
//
// A row gives the subject (singular and plural, as its key and key-array
// types are named: ZV_CLES_SVCW), its table class in the working copy, its
// reserved-key rule (FamillesSvcW.h) and the translation keys of the three
// templates of its invalid-key message and of its not-deletable message.
// From it come the subject's traits `TSujetSvcW<S>` for the families, and
// the routines the port types call by name:
//   Acceder<S>ParNumero(key)          the key check, the article made current
//   VerifierCle<S>(key)               the same, raising the one-key message
//   Cle<S>EstValide(key)              the check's answer
//   InitialiserMessage<P>Invalides    the invalid-key composed message
//   Cle<S>EnTableauCles<P>(key)       the one-key array
// A later port type adds its subject as a row here, and its operations as
// calls of the families.
#pragma once

#include <cstdint>

#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Matiere.h"
#include "webservice/services/FamillesSvcW.h"

// (Singular, Plural, table, reserved rule, invalid one/two/three,
// not deletable one/two/three)
#define ZV_SUJETS_SVCW(X)                                                                                        \
  X(Matiere, Matieres, TXiMatiere, TReserveArticleVideSvcW, u"SupSvcWMatieresUneMatiereInvalide",                \
    u"SupSvcWMatieresDeuxMatieresInvalides", u"SupSvcWMatieresTroisMatieresInvalides",                           \
    u"SupSvcWMatieresUneMatiereNonSupprimable", u"SupSvcWMatieresDeuxMatieresNonSupprimables",                   \
    u"SupSvcWMatieresTroisMatieresNonSupprimables")

#define ZV_PP_DECLARER_SUJET_SVCW(S, P, Table_, Reserve_, I1, I2, I3, N1, N2, N3)                              \
  struct TSujetSvcW##S {                                                                                        \
    using Table = Table_;                                                                                       \
    using Reserve = Reserve_;                                                                                   \
    using Cle = TZvSvcWCle##S;                                                                                  \
    using Tableau = TZvSvcWTableauCles##P;                                                                      \
    static constexpr TypeMessageClesSvcW Invalides{I1, I2, I3};                                                 \
    static constexpr TypeMessageClesSvcW NonSupprimables{N1, N2, N3};                                           \
  };                                                                                                            \
  inline bool Acceder##S##ParNumero(TZvSvcWCle##S ACle) { return AccederParNumeroSvcW<TSujetSvcW##S>(ACle); }   \
  inline void VerifierCle##S(TZvSvcWCle##S ACle) { VerifierCleSvcW<TSujetSvcW##S>(ACle); }                      \
  inline bool Cle##S##EstValide(TZvSvcWCle##S ACle) { return AccederParNumeroSvcW<TSujetSvcW##S>(ACle); }       \
  inline void InitialiserMessage##P##Invalides(TypeChaineComposee& AChaine) {                                   \
    InitialiserMessageInvalidesSvcW<TSujetSvcW##S>(AChaine);                                                    \
  }                                                                                                             \
  inline TZvSvcWTableauCles##P Cle##S##EnTableauCles##P(TZvSvcWCle##S ACle) { return {ACle}; }
ZV_SUJETS_SVCW(ZV_PP_DECLARER_SUJET_SVCW)
#undef ZV_PP_DECLARER_SUJET_SVCW

// --- Shared checks over the working copy ---

// An hour amount in places of the copy's time grid (`PlacesParHeure` of
// its time parameters); result codes as the form with the grid given.
int ChaineEnVolumeHoraire(const Chaine& ATexte, int32_t AMinimum, int32_t AMaximum, int32_t& APlaces);
// The copy's places per day and per week.
uint32_t PlacesParJourSvcW();
uint32_t PlacesParSemaineSvcW();

// Places as hour text: hours without leading zero, the separator (the
// translation of "SupConstH" when empty), minutes on two digits; empty for
// 0 places. With ADecimal, decimal hours instead; with AZeroDevant, hours on
// two digits.
Chaine FormaterVolumeHoraireSvcW(uint32_t APlaces, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur);
// The daily and weekly maximum hours of the subject of that key.
Chaine FormaterMHJMatiere(TZvSvcWCleMatiere AMatiere, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur = {});
Chaine FormaterMHHMatiere(TZvSvcWCleMatiere AMatiere, bool ADecimal, bool AZeroDevant, const Chaine& ASeparateur = {});

// The name of the user copy of that number; "" for a number that
// designates none (an article without owner: 0).
Chaine NomProprietaireSvcW(uint32_t ANumeroCopieUtilisateur);
// The user copy of that name; 0 raises Format(ACleNonTrouve_S, [name]).
uint32_t ChercherProprietaireSvcW(const Chaine& ANom, const char16_t* ACleNonTrouve_S);
// The port types' own right check before an owner change: the connected
// user administers the current server profile; otherwise raises
// ACleNonAdmin + CR LF + the server-error text.
void VerifierAdministrateurSvcW(const char16_t* ACleNonAdmin);
