/*
 * Finds the travel articles that name a site on either side, and writes a length in half-places as
 * hours and minutes. FormaterDureeTrajet takes the places per hour from the current product base
 * and hands over to FormaterDureeTrajetSurGrille. That function divides by the size of the chosen
 * minute table, so the table fixes both the hour and the text of the remainder.
 */
#include "model/tables/TableZV_TrajetSite.h"

#include <array>
#include <span>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "platform/text/Numbers.h"

ZV_TYPEINFO(TypeTrajetSite);

std::vector<uint32_t> TXiTrajetSite::NumerosArticlesDeSiteNumero(uint32_t ANumero) {
  std::vector<uint32_t> r;
  for (TypeIter<TypeTrajetSite> it = FIndexCreation->FromStart(); it.Suivant();)
    if (it.Article().NumeroSiteA == ANumero || it.Article().NumeroSiteB == ANumero) r.push_back(it.Numero());
  return r;
}

namespace {

// The minutes of each remainder of half-places, per places per hour (steps
// of 7.5 minutes cut down at 4 places per hour).
constexpr std::array<const char16_t*, 12> KMinutesSur6{u"00", u"05", u"10", u"15", u"20", u"25",
                                                        u"30", u"35", u"40", u"45", u"50", u"55"};
constexpr std::array<const char16_t*, 8> KMinutesSur4{u"00", u"07", u"15", u"22", u"30", u"37", u"45", u"52"};
constexpr std::array<const char16_t*, 4> KMinutesSur2{u"00", u"15", u"30", u"45"};
constexpr std::array<const char16_t*, 2> KMinutesSur1{u"00", u"30"};

// The size of the result is the number of half-places in an hour (12 for 6 places); an empty span
// marks an unsupported grid.
std::span<const char16_t* const> MinutesDeLaGrille(uint32_t APlacesParHeure) {
  switch (APlacesParHeure) {
    case 6:
      return KMinutesSur6;
    case 4:
      return KMinutesSur4;
    case 2:
      return KMinutesSur2;
    case 1:
      return KMinutesSur1;
    default:
      return {};
  }
}

}  // namespace

void FormaterDureeTrajetSurGrille(int32_t ADemiPlaces, uint32_t APlacesParHeure, Chaine& ATexte,
                                  const Chaine& ASeparateur) {
  ATexte.clear();
  const std::span<const char16_t* const> minutes = MinutesDeLaGrille(APlacesParHeure);
  // Negative lengths must leave before the cast below, where -1 would become 4294967295.
  if (minutes.empty() || ADemiPlaces < 0) return;
  const Chaine separateur = ASeparateur.empty() ? SeparateurLibelleHeure() : ASeparateur;
  const auto n = static_cast<uint32_t>(ADemiPlaces), parHeure = static_cast<uint32_t>(minutes.size());
  // With 3 half-places at 4 places per hour: 3 / 8 = 0 hours, remainder 3, so "22" and the text
  // "0:22".
  ATexte = plat::IntToStr(n / parHeure) + separateur + minutes[n % parHeure];
  if (ATexte.find(separateur) == 1) ATexte.insert(0, u" ");
}

void FormaterDureeTrajet(int32_t ADemiPlaces, Chaine& ATexte, const Chaine& ASeparateur) {
  const TBaseXiZV* base = BaseXiZV();
  // 0 is not a supported grid, so a missing base or missing parameters end in an empty text.
  const uint32_t placesParHeure = base && base->ParametresTemps() ? base->ParametresTemps()->PlacesParHeure() : 0;
  FormaterDureeTrajetSurGrille(ADemiPlaces, placesParHeure, ATexte, ASeparateur);
}
