// One integer per week (1..52) or per month rank (1..13) of the school
// year, with sums and differences over the weeks or months of a filter.
//
// Filters are week sets (weeks 1..52) and month sets (months 1..13); weeks
// and months outside those ranges are ignored, as are week and month values
// outside them in `GetValeur` (which reads 0) and `SetValeur`. Sums and
// differences wrap around on overflow.
//
// Thread contract: none; an array belongs to one owner at a time.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "foundation/calendar/Domaine.h"
#include "foundation/object/TObject.h"
#include "foundation/object/TypeInfo.h"
#include "platform/time/DateTime.h"

// The 52 weekly values as a plain value, copied whole with whatever holds
// it: a record keeps one inside itself, so every copy of the record has its
// own values and nothing is shared or freed with the record. Described as
// its 52 Integers, week 1 first (208 bytes, the layout of the stored forms).
class TypeValeursHebdomadaires {
 public:
  int32_t GetValeur(uint32_t ASemaine) const;
  void SetValeur(uint32_t ASemaine, int32_t AValeur);

  // All 52 values 0.
  void Vider();
  // Vider, then AValeur for every week of the filter.
  void Remplir(int32_t AValeur, const TypeDomaine& ADomaineFiltre);
  void Copier(const TypeValeursHebdomadaires& ATableau);
  // For every week of the filter, value += (-=) ATableau's value.
  void Ajouter(const TypeValeursHebdomadaires& ATableau, const TypeDomaine& ADomaineFiltre);
  void Soustraire(const TypeValeursHebdomadaires& ATableau, const TypeDomaine& ADomaineFiltre);
  // The sum of the values of the filter's weeks.
  int32_t Cumuler(const TypeDomaine& ADomaineFiltre) const;
  // The filter's weeks whose value is above 0.
  TypeDomaine DomaineValeursPositives(const TypeDomaine& ADomaineFiltre) const;
  // The smallest of the 52 values; the largest, but 0 when none is above 0.
  int32_t ValeurMinimale() const;
  int32_t ValeurMaximale() const;

  bool operator==(const TypeValeursHebdomadaires&) const = default;
  friend PTypeInfo DecrireType(const TypeValeursHebdomadaires*);

 private:
  std::array<int32_t, 52> FValeurs{};
};
static_assert(sizeof(TypeValeursHebdomadaires) == 208 && std::is_trivially_copyable_v<TypeValeursHebdomadaires>);

// The same values as an object, for owners that hand them around by
// reference.
class TFixedArrayOfValeurHebdomadaire : public TObject, public TypeValeursHebdomadaires {};

class TFixedArrayOfValeurMensuelle : public TObject {
 public:
  int32_t GetValeur(uint32_t AMois) const;
  void SetValeur(uint32_t AMois, int32_t AValeur);

  // All 13 values 0.
  void Vider();
  void Copier(const TFixedArrayOfValeurMensuelle& ATableau);
  void Ajouter(const TFixedArrayOfValeurMensuelle& ATableau, const TypeDomaineMensuel& ADomaineFiltre);
  void Soustraire(const TFixedArrayOfValeurMensuelle& ATableau, const TypeDomaineMensuel& ADomaineFiltre);
  int32_t Cumuler(const TypeDomaineMensuel& ADomaineFiltre) const;
  // The filter's months whose value is at least 1.
  TypeDomaineMensuel DomaineValeursPositives(const TypeDomaineMensuel& ADomaineFiltre) const;
  // Vider, then AValeur added for each week of ADomaine to the month rank of
  // its day AJour (0-based within the week, from APremiereDate); week 52 in
  // the first date's calendar month counts in rank 13. A negative AJour
  // leaves every value 0.
  void RemplirDepuisDomaine(int32_t AValeur, const TypeDomaine& ADomaine, TDateTime APremiereDate, int AJour);

 private:
  std::array<int32_t, 13> FValeurs{};
};
