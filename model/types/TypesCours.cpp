/*
 * Picks the dominant of two course states and translates the 32-bit code of a modification order
 * into a user operation. Both functions work from constant tables: a weight per state, indexed by
 * ordinal, and a list of code ranges searched from the top. Neither keeps anything between calls.
 */
#include "model/types/TypesCours.h"

TypeEtatCours EtatCoursPrioritaire(TypeEtatCours A, TypeEtatCours B) {
  // The weights by state, in the order of the enumeration.
  static constexpr int KPoids[] = {5, 2, 3, 4, 1};
  // A state inserted before NonPlacable without its weight stops the compilation here. Only the
  // length is compared, so states that change places need their weights moved with them.
  static_assert(std::size(KPoids) == NonPlacable + 1);
  // The ordinals index KPoids directly, so both arguments must be declared states. For Pose and
  // APoser, 3 > 4 is false and B, APoser, is returned. The weights are all different, so a tie
  // means that A and B are the same state.
  return KPoids[A] > KPoids[B] ? A : B;
}

namespace {
// The codes of each operation, as runs of consecutive codes.
struct TypeCodesOperation {
  // Both bounds are inclusive; a single code has Premier equal to Dernier.
  uint32_t Premier, Dernier;
  TypeOperationUtilisateur Operation;
};
// The rows are grouped by operation and not sorted by code, which rules out a binary search. The
// ranges do not overlap, so their order does not affect the result; a new row must keep it so,
// because the first match wins.
constexpr TypeCodesOperation KCodesOperations[] = {
    {0x800100FF, 0x800100FF, TO_ChangementVersionBase},
    {0x80190000, 0x80190000, TO_CoursCreation}, {0x80190100, 0x80190100, TO_CoursCreation},
    {0x80190101, 0x80190102, TO_CoursDuplication}, {0x801A0102, 0x801A0102, TO_CoursDuplication},
    {0x80190200, 0x80190200, TO_CoursModification},
    {0x80190201, 0x80190202, TO_CoursPonderation},
    {0x80190203, 0x80190204, TO_CoursPonderationT2},
    {0x80190205, 0x80190206, TO_CoursTypologie},
    {0x80190207, 0x80190208, TO_CoursFractionnement}, {0x80190402, 0x80190402, TO_CoursFractionnement},
    {0x801B0000, 0x801B0000, TO_CoursFractionnement}, {0x801B0100, 0x801B0100, TO_CoursFractionnement},
    {0x80190209, 0x8019020A, TO_CoursDroitsAcces},
    {0x8019020B, 0x8019020C, TO_CoursMemo}, {0x80270000, 0x80270003, TO_CoursMemo},
    {0x8019020D, 0x80190210, TO_CoursMatiere},
    {0x80190211, 0x80190212, TO_CoursDuree},
    {0x80190213, 0x80190213, TO_CoursPlacement},
    {0x80190214, 0x80190215, TO_CoursMobilite},
    {0x80190216, 0x80190217, TO_CoursEffectif},
    {0x80190218, 0x80190219, TO_CoursNoGroupe},
    {0x8019021A, 0x8019021A, TO_CoursGenerationNoGroupe},
    {0x8019021B, 0x8019021C, TO_CoursStatutPlace},
    {0x8019021D, 0x8019021E, TO_CoursSite},
    {0x80190280, 0x80190281, TO_CoursDepositionnement},
    {0x80190282, 0x80190283, TO_CoursVerrouillage},
    {0x80190284, 0x80190285, TO_CoursDeverrouillage},
    {0x80190286, 0x80190287, TO_CoursRenduPlacable},
    {0x80190288, 0x80190289, TO_CoursRenduNonPlacable},
    {0x8019028A, 0x8019028B, TO_CoursVerrouillageSouple},
    {0x80190300, 0x80190302, TO_CoursSuppression},
    {0x80190400, 0x80190401, TO_CoursCompactage}, {0x801B0300, 0x801B0301, TO_CoursCompactage},
    {0x801B0303, 0x801B0303, TO_CoursCompactage},
    {0x80190501, 0x80190501, To_CoursAjoutRessource}, {0x801A0000, 0x801A0000, To_CoursAjoutRessource},
    {0x801A0100, 0x801A0100, To_CoursAjoutRessource}, {0x801A0400, 0x801A0400, To_CoursAjoutRessource},
    {0x80190502, 0x80190502, TO_CoursRemplacementRessources},
    {0x80190503, 0x80190503, TO_CoursRetraitRessources}, {0x801A0300, 0x801A0302, TO_CoursRetraitRessources},
    {0x801A0500, 0x801A0500, TO_CoursRetraitRessources},
    {0x801A0200, 0x801A0200, TO_CoursPresenceRessource},
    {0x80191000, 0x80191000, TO_CoursPlacementAutomatique},
    {0x80191001, 0x80191001, TO_CoursResolutionEchecs},
    {0x801C0200, 0x801C0202, TO_CoursPeriode},
    {0x80260000, 0x80260000, TO_VerificationBase}, {0x80260400, 0x80260400, TO_VerificationBase},
    {0x801D0000, 0x801D0004, TO_CoursIndispoSaisie}, {0x801E0000, 0x801E0004, TO_CoursIndispoSaisie},
    {0x801F0100, 0x801F0101, TO_CoursIndispoSaisie}, {0x801F0300, 0x801F0303, TO_CoursIndispoSaisie},
};
}  // namespace

TypeOperationUtilisateur OperationUtilisateurDeCodeOrdre(uint32_t ACode) {
  for (const TypeCodesOperation& c : KCodesOperations)
    if (ACode >= c.Premier && ACode <= c.Dernier) return c.Operation;
  // Code 0 ends here too: it gives TO_OperationInconnu, not TO_OperationNulle.
  return TO_OperationInconnu;
}
