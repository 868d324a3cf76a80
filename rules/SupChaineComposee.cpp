/*
 * Turns three message templates and a list of items into one sentence whose grammar fits the
 * number of items. Decouper cuts the templates into literal pieces, AjouterFragment counts the
 * items and keeps them in three slots, and StrChaineComposee joins slots and pieces according to
 * that count. The templates must be set before the first item, since setting them empties the
 * record.
 */
#include "rules/SupChaineComposee.h"

#include <array>

#include "app/translation/Traduction.h"

namespace {

// Cuts ATemplate at the markers $1..$N (first occurrences, in that order)
// into its N + 1 pieces; false when a marker is missing or out of order.
template <size_t N>
bool Decouper(const Chaine& ATemplate, std::array<Chaine*, N + 1> APieces) {
  static constexpr char16_t KMarqueurs[3][3] = {u"$1", u"$2", u"$3"};
  std::array<size_t, N> positions{};
  for (size_t i = 0; i < N; ++i) {
    positions[i] = ATemplate.find(KMarqueurs[i]);
    // A marker is two characters long, so the next one may start right after it at the earliest:
    // "$1$2" gives positions 0 and 2 and an empty separator, while "$2$1" gives 2 and 0 and is
    // refused. No piece is written until all the markers are accepted.
    if (positions[i] == Chaine::npos || (i > 0 && positions[i] < positions[i - 1] + 2)) return false;
  }
  size_t debut = 0;
  for (size_t i = 0; i < N; ++i) {
    *APieces[i] = ATemplate.substr(debut, positions[i] - debut);
    debut = positions[i] + 2;
  }
  *APieces[N] = ATemplate.substr(debut);
  return true;
}

}  // namespace

bool InitialiserChaineComposee(const Chaine& AUnFragment, const Chaine& ADeuxFragments, const Chaine& ANFragments,
                               TypeChaineComposee& AChaine) {
  AChaine = TypeChaineComposee{};
  TypeChaineComposee& c = AChaine;
  return Decouper<1>(AUnFragment, {&c.PrefixeUnFragment, &c.SuffixeUnFragment}) &&
         Decouper<2>(ADeuxFragments, {&c.PrefixeDeuxFragments, &c.SeparateurDeuxFragments, &c.SuffixeDeuxFragments}) &&
         Decouper<3>(ANFragments, {&c.PrefixeNFragments, &c.SeparateurRepeteNFragments, &c.SeparateurFinalNFragments,
                                   &c.SuffixeNFragments});
}

void AjouterFragment(const Chaine& AFragment, TypeChaineComposee& AChaine) {
  ++AChaine.NombreDeFragments;
  switch (AChaine.NombreDeFragments) {
    case 1: AChaine.Chaine1 = AFragment; break;
    case 2: AChaine.Chaine2 = AFragment; break;
    case 3: AChaine.Chaine3 = AFragment; break;
    default:
      // From the fourth item on, the two oldest slots merge so that the final separator still
      // precedes the newest item. After a, b, c and d, the slots hold a and b joined, then c, then
      // d. The merge must come before Chaine2 is overwritten.
      AChaine.Chaine1 += AChaine.SeparateurRepeteNFragments;
      AChaine.Chaine1 += AChaine.Chaine2;
      AChaine.Chaine2 = std::move(AChaine.Chaine3);
      AChaine.Chaine3 = AFragment;
  }
}

Chaine StrChaineComposee(const TypeChaineComposee& c) {
  switch (c.NombreDeFragments) {
    case 1: return c.PrefixeUnFragment + c.Chaine1 + c.SuffixeUnFragment;
    case 2: return c.PrefixeDeuxFragments + c.Chaine1 + c.SeparateurDeuxFragments + c.Chaine2 + c.SuffixeDeuxFragments;
    default:
      return c.PrefixeNFragments + c.Chaine1 + c.SeparateurRepeteNFragments + c.Chaine2 + c.SeparateurFinalNFragments +
             c.Chaine3 + c.SuffixeNFragments;
  }
}

void InitialiserChaineComposeeAbsencesInvalides(TypeChaineComposee& AChaine) {
  InitialiserChaineComposee(Traduction(u"SupSvcWAbsenceUneAbsenceEtudiantInvalide"),
                            Traduction(u"SupSvcWAbsenceDeuxAbsencesEtudiantsInvalides"),
                            Traduction(u"SupSvcWAbsenceTroisAbsencesEtudiantsInvalides"), AChaine);
}
