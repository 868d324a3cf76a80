/*
 * Decides whether an absence message can reach at least one person of a list, by letter, text
 * message or e-mail. Each question scans the numbers given, reads the person's article and stops
 * at the first match; an empty list gives false.
 */
#include "model/tables/TableZV_Responsable.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeResponsable);
ZV_TYPEINFO(TypeRelationEleveResponsable);

namespace {
// Something is left once the blanks (and control characters) at both ends
// are removed.
bool PasBlanc(const Chaine& ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c > u' '; });
}
}  // namespace

bool TXiResponsable::AuMoinsUnResponsableDestinataireDesMessagesAbsence(
    const std::vector<uint32_t>& ATableResponsables, bool AEstSupportLettre) const {
  return std::any_of(ATableResponsables.begin(), ATableResponsables.end(), [&](uint32_t n) {
    const auto* a = GetArticle(n);
    // The null test comes first because a number in the list may have no article; such a number
    // just does not match.
    return a && (AEstSupportLettre ? a->FContenu.DestinataireEnvoiInfo : a->FContenu.SMSAutorise);
  });
}

bool TXiResponsable::AuMoinsUnResponsableDestinataireDesEmailAbsence(
    const std::vector<uint32_t>& ATableResponsables) const {
  return std::any_of(ATableResponsables.begin(), ATableResponsables.end(), [&](uint32_t n) {
    const auto* a = GetArticle(n);
    return a && a->FContenu.DestinataireEnvoiInfo && PasBlanc(a->FContenu.EMail);
  });
}
