// The routines shared by the service classes of the web service: the error
// convention, the key-check and composed-message scheme, the text
// validators, the conversions between texts, weeks, keys and plain values,
// and the mapping of iCal format bits to rendering elements.
//
// Error convention: every failure of an operation is an `EErreurSvcW` whose
// message is a translated text; a key ending in "_D", "_S", "_SS"... is
// formatted with the arguments in that order (D an integer, S a text);
// failures of a creation or a modification refused by the data server end
// with CR LF and the text of "SupSvcWImplementationsErreurServeur"; array
// operations collect every bad key into one composed message.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "data/xi/TXiClientServeur.h"
#include "foundation/calendar/Domaine.h"
#include "platform/exception/Exception.h"
#include "platform/text/Format.h"
#include "print/RenduCoursZV.h"
#include "rules/SupChaineComposee.h"
#include "webservice/services/SupSvcWInterfaces.h"

class EErreurSvcW : public Exception {
 public:
  using Exception::Exception;
};

// The translated text of the key, formatted with the arguments when its
// suffix names some or when some are given.
Chaine TexteErreurSvcW(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArguments = {});
[[noreturn]] void LeverErreurSvcW(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArguments = {});
// The same followed by CR LF and the server-error text.
[[noreturn]] void LeverErreurServeurSvcW(std::u16string_view ACle,
                                         std::initializer_list<plat::FormatArg> AArguments = {});

// The three templates of a subject's composed message (one, two, three and
// more keys), by their translation keys.
struct TypeMessageClesSvcW {
  const char16_t* Un;
  const char16_t* Deux;
  const char16_t* Trois;
};
void InitialiserMessageClesSvcW(const TypeMessageClesSvcW& AMessage, TypeChaineComposee& AChaine);
// Raises the composed text when it holds at least one fragment.
void LeverSiFragmentsSvcW(const TypeChaineComposee& AChaine);
using TInitialiserMessageSvcW = void (*)(TypeChaineComposee&);

// A text attribute: its translation keys (the empty-text key nil when the
// attribute is optional) and its maximum length in characters.
struct TypeValidateurTexteSvcW {
  const char16_t* CleVide;
  const char16_t* CleEspaces;
  const char16_t* CleTropLong_D;
  uint32_t Maximum;
};
// Required and empty, then blanks at either end, then too long; a check
// without its key (empty allowed, blanks allowed) is not made.
void ValiderTexteSvcW(const TypeValidateurTexteSvcW& AValidateur, const Chaine& ATexte);
// The text without its blanks (control characters and spaces) at either end.
std::u16string_view RognerSvcW(const Chaine& ATexte);

// An hour amount in places of the time grid (APlacesParHeure places per
// hour). Result codes: 0 accepted, 1 clamped to the minimum, 2 clamped to
// the maximum, 3 malformed, 4 not a multiple of the grid; an empty text
// answers 0 and leaves APlaces unchanged.
int ChaineEnVolumeHoraire(const Chaine& ATexte, int32_t AMinimum, int32_t AMaximum, uint32_t APlacesParHeure,
                          int32_t& APlaces);
// "h:m" as signed minutes; result 0, or 3 when malformed.
int ChaineEnDureeMinutes(const Chaine& ATexte, int32_t& AMinutes);

// Raises "SupSvcWCoursSemaineHorsLimites_D" (with 52) for a week 0 or above 52.
void VerifierSemaineSvcW(uint32_t ASemaine);
TypeDomaine TableauSemainesEnDomaine(const TZvSvcWTableauSemaines& ATableau);
TZvSvcWTableauSemaines DomaineEnTableauSemaines(const TypeDomaine& ADomaine);

TZvSvcWTableauClesCours CleCoursEnTableauClesCours(TZvSvcWCleCours ACle);
TZvSvcWTableauClesAbsencesEtudiants CleAbsenceEnTableauClesAbsences(TZvSvcWCleAbsenceEtudiant ACle);
TZvSvcWTableauClesCursus NumerosEnTableauClesCursus(const std::vector<uint32_t>& ANumeros);
// The article numbers of the idents in the table: the output has one slot
// more than AIndexMax; each ident found fills the next slot; the idents the
// table lacks are raised together in the composed message that
// AInitialiser prepares.
void IdentsEnNumerosArticles(TInitialiserMessageSvcW AInitialiser, TXiClientServeur_& ATable,
                             std::span<const uint32_t> AIdents, int32_t AIndexMax, std::vector<uint32_t>& ANumeros);

// Format bits of the iCal masks.
TypeEltRendu BitFormatEnEltRendu(uint32_t ABit);
TypeEltRenduProf BitFormatEnEltRenduProf(uint32_t ABit);
// The bit positions a mask switches on, from the highest position down:
// each position whose value the remaining mask reaches is taken and its
// value subtracted (so a mask above the highest value takes them all).
// Bit n of the answer is position n.
uint32_t PositionsDuMasqueIcal(uint32_t AMasque, uint32_t APositionMax);
