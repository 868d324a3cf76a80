/*
 * Turns clock times into label texts and back, and keeps the start and end label of each place of
 * the day. The setters and the received orders meet in ModifierInfo, which compares, checks the
 * transaction, stores and sends. RemplirLibelleHeures and VerifierCoherenceLibellesHeures write to
 * the table directly and send nothing. The number of places comes from FParametresTemps at each
 * call, so that block must be filled before this one is initialised.
 */
#include "model/parametres/ParametresZV_LibelleHeure.h"

#include <algorithm>

#include "app/runtime/JournalEvenements.h"
#include "app/translation/Traduction.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

// Characters up to the blank are trimmed on both sides, and what is left must be digits
// throughout: a sign or a letter gives 0, as in "-5" or "7x".
int32_t EntierOuZero(Chaine ATexte) {
  while (!ATexte.empty() && ATexte.front() <= u' ') ATexte.erase(0, 1);
  while (!ATexte.empty() && ATexte.back() <= u' ') ATexte.pop_back();
  // Nine digits at most keep the sum below within an int32_t: 999999999 fits, where ten digits
  // might not.
  if (ATexte.empty() || ATexte.size() > 9 || !std::all_of(ATexte.begin(), ATexte.end(), EstChiffre)) return 0;
  int32_t n = 0;
  for (char16_t c : ATexte) n = n * 10 + (c - u'0');
  return n;
}

// Minutes since midnight, not brought back into a day: with "h" as separator, "9h05" gives 9 x 60
// + 5 = 545, and an empty text gives 0.
int32_t MinutesDe(const Chaine& ATexte) {
  int32_t h = 0, m = 0;
  DecomposerLibelleHeure(ATexte, h, m);
  return h * 60 + m;
}

// Minutes per place: 60 div the places per hour (at least one place an hour).
int32_t Pas(const TParametresTemps& ATemps) { return 60 / static_cast<int32_t>(std::max(1u, ATemps.PlacesParHeure())); }

}  // namespace

// Read again at each call, while stored labels keep the separator they were written with. If the
// translation changes, those labels no longer pass EstLibelleHeureValide and the next shift
// empties them.
Chaine SeparateurLibelleHeure() { return Traduction(u"SupConstH"); }

void DecomposerLibelleHeure(const Chaine& ATexte, int32_t& AHeures, int32_t& AMinutes) {
  const Chaine separateur = SeparateurLibelleHeure();
  // Searching for an empty string would succeed at position 0 and put the whole text in the
  // minutes, so an empty separator counts as not found.
  const size_t p = separateur.empty() ? Chaine::npos : ATexte.find(separateur);
  AHeures = EntierOuZero(ATexte.substr(0, p));
  AMinutes = p == Chaine::npos ? 0 : EntierOuZero(ATexte.substr(p + separateur.size()));
}

Chaine FormaterLibelleHeure(int32_t AHeures, int32_t AMinutes, char16_t ARemplissage, bool AModulo24) {
  // Working on the total lets minutes run past an hour or below zero. 23 h and 75 min make 1455,
  // which is 24 h 15, then 00 h 15 with the modulo. -15 becomes 1425, which is 23 h 45.
  int32_t total = AHeures * 60 + AMinutes;
  while (total < 0) total += 24 * 60;
  int32_t heures = total / 60;
  const int32_t minutes = total % 60;
  if (AModulo24) heures %= 24;
  Chaine h = plat::IntToStr(heures);
  while (h.size() < 2) h.insert(h.begin(), ARemplissage);
  Chaine m = plat::IntToStr(minutes);
  if (m.size() < 2) m.insert(m.begin(), u'0');
  return h + SeparateurLibelleHeure() + m;
}

// The form is checked, not the range: "29h75" passes. The two sizes are tested first, so the
// indexing after them stays within the texts.
bool EstLibelleHeureValide(const Chaine& ATexte) {
  const Chaine separateur = SeparateurLibelleHeure();
  return ATexte.size() == 5 && separateur.size() == 1 && ATexte[2] == separateur[0] &&
         (ATexte[0] == u' ' || EstChiffre(ATexte[0])) && EstChiffre(ATexte[1]) && EstChiffre(ATexte[3]) &&
         EstChiffre(ATexte[4]);
}

// The result is an index that the loops include: 20 places a day fill the entries 0 to 20. The cap
// keeps them inside the table, which has 145 entries for each position.
uint32_t TParametresLibelleHeure::DernierePlace() const {
  return std::min(FParametresTemps->PlacesParJour(), KDernierePlaceLibelleHeure);
}

// Takes plain integers so that the raw values of an order can be tested before any cast. The
// pointer leads into the block's own table and must not be freed.
TypeInfosHeure* TParametresLibelleHeure::Info(uint32_t APosition, uint32_t APlace, const char16_t* AOperation) {
  if (APosition <= H_Fin && APlace <= KDernierePlaceLibelleHeure) return &FLibelleHeures[APosition][APlace];
  TSingletonJournalEvenements::AjoutEvenement(
      u"Base", u"Anomalie", u"Libellés d'heure : opération hors limites",
      plat::Format(u"%s : position %u, place %u", {Chaine(AOperation), APosition, APlace}), 1);
  return nullptr;
}

// The readers test the same limits as Info but answer with an empty or false value and log
// nothing.
Chaine TParametresLibelleHeure::GetStrLibelleHeures(TypePositionPlage APosition, uint32_t APlace) const {
  return APosition <= H_Fin && APlace <= KDernierePlaceLibelleHeure ? FLibelleHeures[APosition][APlace].StrHeure.EnChaine()
                                                                    : Chaine();
}

bool TParametresLibelleHeure::GetVisibleEcran(TypePositionPlage APosition, uint32_t APlace) const {
  return APosition <= H_Fin && APlace <= KDernierePlaceLibelleHeure && FLibelleHeures[APosition][APlace].VisibleEcran;
}

bool TParametresLibelleHeure::GetVisibleImpression(TypePositionPlage APosition, uint32_t APlace) const {
  return APosition <= H_Fin && APlace <= KDernierePlaceLibelleHeure &&
         FLibelleHeures[APosition][APlace].VisibleImpression;
}

// Takes charge of AParametre on every path: it goes into the order, or is freed here when the
// value is unchanged, the label is out of range or the block is managed locally. The caller must
// not use it afterwards.
template <class V>
void TParametresLibelleHeure::ModifierInfo(uint32_t APosition, uint32_t APlace, V TypeInfosHeure::*AChamp,
                                           const V& AValeur, int32_t AMethode, TCustomParametre* AParametre) {
  TypeInfosHeure* info = Info(APosition, APlace, u"modification");
  if (!info || info->*AChamp == AValeur) {
    Liberer(AParametre);
    return;
  }
  // Comes after the comparison, so an unchanged value needs no transaction, and before the write,
  // so the label is not touched until the check has been made.
  VerifierTransaction();
  info->*AChamp = AValeur;
  if (!GestionLocale())
    NetModifier(AMethode, {MakeCardinal(APosition, u"POS"), MakeCardinal(APlace, u"PLA"), AParametre}, false);
  else
    Liberer(AParametre);
}

void TParametresLibelleHeure::SetHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& ATexte) {
  // The text is cut to the stored length before it is compared and sent. "10h05xyz" is kept as
  // "10h05x", so setting the long text again finds no difference, and the receiver gets what is
  // stored here.
  const TypeChaineCourte6 texte(ATexte);
  ModifierInfo(APosition, APlace, &TypeInfosHeure::StrHeure, texte, 0, MakeChaine(texte.EnChaine(), u"H"));
}

void TParametresLibelleHeure::SetVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AValeur) {
  ModifierInfo(APosition, APlace, &TypeInfosHeure::VisibleEcran, AValeur, 1, MakeBoolean(AValeur, u"VE"));
}

void TParametresLibelleHeure::SetVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AValeur) {
  ModifierInfo(APosition, APlace, &TypeInfosHeure::VisibleImpression, AValeur, 2, MakeBoolean(AValeur, u"VI"));
}

void TParametresLibelleHeure::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                          const TDictionnaireParametres& AParametres) {
  if (AIdentifiantMethode < 0 || AIdentifiantMethode > 2) return;
  const uint32_t position = AParametres.GetCardinal(u"POS"), place = AParametres.GetCardinal(u"PLA");
  // Must precede the cast: TypePositionPlage holds 8 bits, so a position of 256 would turn into 0
  // and pass for a start.
  if (!Info(position, place, u"ordre reçu")) return;
  const auto pos = static_cast<TypePositionPlage>(position);
  // Going through the setters gives a received order the same comparison and transaction check as
  // a local change.
  if (AIdentifiantMethode == 0) SetHoraire(pos, place, AParametres.GetChaine(u"H"));
  if (AIdentifiantMethode == 1) SetVisibleEcran(pos, place, AParametres.GetBoolean(u"VE"));
  if (AIdentifiantMethode == 2) SetVisibleImpression(pos, place, AParametres.GetBoolean(u"VI"));
}

void TParametresLibelleHeure::Initialiser() { RemplirLibelleHeures(0, H_Debut, u"8" + SeparateurLibelleHeure(), false, false); }

void TParametresLibelleHeure::RemplirLibelleHeures(uint32_t APlace, TypePositionPlage APosition, const Chaine& ATexte,
                                                   bool AAvecDecalage, bool ASeulementSiChange) {
  TypeInfosHeure* depart = Info(APosition, APlace, u"remplissage");
  if (!depart) return;
  // With 2 places an hour the step is 30 minutes. The division drops the remainder: 7 places give
  // 8 minutes.
  const int32_t pas = Pas(*FParametresTemps);
  const uint32_t parHeure = std::max(1u, FParametresTemps->PlacesParHeure());
  const uint32_t derniere = DernierePlace();
  if (!AAvecDecalage) {
    int32_t h = 0, m = 0;
    DecomposerLibelleHeure(ATexte, h, m);
    // Each label is computed from the first time and not from its neighbour. From "8h" with a step
    // of 30, place 1 starts at 8 h 00 + 30 and ends at 8 h 00 + 60. APosition has no effect in
    // this mode: starts and ends are both rewritten.
    for (uint32_t p = APlace; p <= derniere; ++p) {
      const auto k = static_cast<int32_t>(p - APlace);
      TypeInfosHeure& debut = FLibelleHeures[H_Debut][p];
      TypeInfosHeure& fin = FLibelleHeures[H_Fin][p];
      debut.StrHeure = FormaterLibelleHeure(h, m + k * pas, u'0', true);
      fin.StrHeure = FormaterLibelleHeure(h, m + (k + 1) * pas, u'0', true);
      // Visibility follows the place number, not the clock: with 2 places an hour, starts show at
      // places 0, 2, 4 and ends at 1, 3, 5.
      debut.VisibleEcran = debut.VisibleImpression = p % parHeure == 0;
      fin.VisibleEcran = fin.VisibleImpression = (p + 1) % parHeure == 0;
    }
    return;
  }
  const Chaine actuel = depart->StrHeure.EnChaine();
  // An empty label offers no time to measure a shift from, so it alone receives the text and the
  // following ones stay as they are.
  if (actuel.empty() || (ASeulementSiChange && actuel == ATexte)) {
    depart->StrHeure = ATexte;
    return;
  }
  // The first label is not assigned directly; it moves with the others. From 9 h 30 to 10 h 15 the
  // gap is 45 minutes, and 9 h 30 + 45 gives the requested time.
  const int32_t ecart = MinutesDe(ATexte) - MinutesDe(actuel);
  // The same time written differently, such as a blank in place of the leading zero, leaves the
  // stored text as it was.
  if (ecart == 0) return;
  for (uint32_t p = APlace; p <= derniere; ++p)
    for (TypePositionPlage position : {H_Debut, H_Fin}) {
      TypeChaineCourte6& texte = FLibelleHeures[position][p].StrHeure;
      // A label that is not in the standard form is emptied, and the next line then skips it.
      if (!EstLibelleHeureValide(texte)) texte = Chaine();
      // When the end of the first place is the one changed, its start comes before the change and
      // keeps its time.
      if (texte == u"" || (position == H_Debut && p == APlace && APosition != H_Debut)) continue;
      int32_t h = 0, m = 0;
      DecomposerLibelleHeure(texte, h, m);
      texte = FormaterLibelleHeure(h, m + ecart, u'0', true);
    }
}

void TParametresLibelleHeure::VerifierCoherenceLibellesHeures() {
  const uint32_t parJour = FParametresTemps->PlacesParJour();
  // With no places, parJour - 1 would wrap to the largest unsigned value and the cap would then
  // pick place 144; 0 is used instead.
  const uint32_t derniere = parJour == 0 ? 0 : std::min(parJour - 1, KDernierePlaceLibelleHeure);
  for (TypeInfosHeure* i : {&FLibelleHeures[H_Debut][0], &FLibelleHeures[H_Fin][derniere]})
    i->VisibleEcran = i->VisibleImpression = true;
  // The end of a place and the start of the next are the same moment, so the start decides for
  // both. Stopping before the last place keeps p + 1 in range and leaves the last end visible, as
  // set above.
  for (uint32_t p = 0; p < derniere; ++p) {
    FLibelleHeures[H_Fin][p].VisibleEcran = FLibelleHeures[H_Debut][p + 1].VisibleEcran;
    FLibelleHeures[H_Fin][p].VisibleImpression = FLibelleHeures[H_Debut][p + 1].VisibleImpression;
  }
}

// The column names are built again in GetValeursStructure, where values are given by name. A
// change to a prefix or a suffix has to be made in both.
bool TParametresLibelleHeure::GetInfosStructure(const TStructuresTable&, TStructureTable& AInfos) {
  AInfos.NomTable = u"ZTV_PARAMETRESBASES_LIBELHEURE";
  AjouterColonne<int32_t>(AInfos, u"H_PLACE", 0);
  for (const char16_t* position : {u"H_DEBUT", u"H_FIN"}) {
    AjouterColonne<Chaine>(AInfos, position, 6);
    AjouterColonne<bool>(AInfos, (Chaine(position) + u"_VISIBLEECRAN").c_str(), 0);
    AjouterColonne<bool>(AInfos, (Chaine(position) + u"_VISIBLEIMPRESSION").c_str(), 0);
  }
  return true;
}

void TParametresLibelleHeure::GetValeursStructure(const TDictionnaireStructureChamp& AChamps,
                                                  uint32_t ANoEnregistrement) {
  // Row 1 is place 0. For row 0 the unsigned subtraction wraps, and the next line returns before
  // the result is used.
  const uint32_t place = ANoEnregistrement - 1;
  if (ANoEnregistrement == 0 || place > KDernierePlaceLibelleHeure) return;
  ValeurColonne(AChamps, u"H_PLACE", static_cast<int32_t>(place));
  for (TypePositionPlage position : {H_Debut, H_Fin}) {
    const Chaine nom = position == H_Debut ? u"H_DEBUT" : u"H_FIN";
    const TypeInfosHeure& i = FLibelleHeures[position][place];
    ValeurColonne(AChamps, nom.c_str(), i.StrHeure.EnChaine());
    ValeurColonne(AChamps, (nom + u"_VISIBLEECRAN").c_str(), i.VisibleEcran);
    ValeurColonne(AChamps, (nom + u"_VISIBLEIMPRESSION").c_str(), i.VisibleImpression);
  }
}
