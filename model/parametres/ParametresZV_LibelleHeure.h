// The hour labels ("LIBH"): for every place of the day, the clock time
// shown and printed at its start and at its end, with whether each is
// visible on screen and in print.
//
// A label is "HH", the hour separator (the translation of "SupConstH"),
// "MM". Orders received with a position other than the start or the end, or
// a place beyond the last one (144), change nothing and are logged.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include <array>

#include "foundation/text/Type_ChaineCourte.h"
#include "model/parametres/ParametresZV_Temps.h"

enum TypePositionPlage : uint8_t { H_Debut, H_Fin };

// 16 bytes, also its stored form.
struct TypeInfosHeure {
  TypeChaineCourte6 StrHeure;
  bool VisibleEcran = false;
  bool VisibleImpression = false;
};
inline constexpr uint32_t KDernierePlaceLibelleHeure = 144;
using TypeLibelleHeures = std::array<std::array<TypeInfosHeure, KDernierePlaceLibelleHeure + 1>, 2>;

// The translated hour separator.
Chaine SeparateurLibelleHeure();
// The hours and minutes of a label: the text before and after the
// separator (no separator: all hours; an empty minute part is 0), each
// trimmed, 0 when not a number.
void DecomposerLibelleHeure(const Chaine& ATexte, int32_t& AHeures, int32_t& AMinutes);
// The time normalised (minutes into 0..59, hours not negative, modulo 24
// when asked), the hours padded on the left with ARemplissage to two
// characters, the separator, the minutes on two digits.
Chaine FormaterLibelleHeure(int32_t AHeures, int32_t AMinutes, char16_t ARemplissage, bool AModulo24);
// 5 characters: a blank or a digit, a digit, the separator, two digits.
bool EstLibelleHeureValide(const Chaine& ATexte);

class TParametresLibelleHeure : public TParametresBaseZV {
 public:
  explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps)
      : TParametresBaseZV(u"LIBH"), FParametresTemps(AParametresTemps) {}

  // "" for a place beyond the last one.
  Chaine GetStrLibelleHeures(TypePositionPlage APosition, uint32_t APlace) const;
  bool GetVisibleEcran(TypePositionPlage APosition, uint32_t APlace) const;
  bool GetVisibleImpression(TypePositionPlage APosition, uint32_t APlace) const;
  // Each stores when the value differs and sends its method (0, 1, 2) with
  // the named parameters "POS", "PLA" and "H", "VE" or "VI".
  void SetHoraire(TypePositionPlage APosition, uint32_t APlace, const Chaine& ATexte);
  void SetVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AValeur);
  void SetVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AValeur);

  // From place 0 at "8" and the separator, one label per step.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
  // Fills (or, with AAvecDecalage, shifts) the labels from APlace to the
  // end of the day; written directly, nothing is sent.
  void RemplirLibelleHeures(uint32_t APlace, TypePositionPlage APosition, const Chaine& ATexte, bool AAvecDecalage,
                            bool ASeulementSiChange);
  // Place 0's start and the last place's end visible; every other end
  // takes the visibilities of the next start.
  void VerifierCoherenceLibellesHeures();

  // "ZTV_PARAMETRESBASES_LIBELHEURE", one row per place of the day;
  // ANoEnregistrement counts rows from 1.
  bool GetInfosStructure(const TStructuresTable& AStructuresTable, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t ANoEnregistrement) override;
  uint32_t NombreEnregistrementsStructure() override { return FParametresTemps->PlacesParJour(); }

  TParametresTemps* FParametresTemps;

 private:
  // The label at (position, place); nullptr (logged with AOperation) when
  // either is out of range.
  TypeInfosHeure* Info(uint32_t APosition, uint32_t APlace, const char16_t* AOperation);
  template <class V>
  void ModifierInfo(uint32_t APosition, uint32_t APlace, V TypeInfosHeure::*AChamp, const V& AValeur,
                    int32_t AMethode, TCustomParametre* AParametre);
  // The last place the labels of the day reach (the places of the day, at most 144).
  uint32_t DernierePlace() const;

  TypeLibelleHeures FLibelleHeures{};
};
