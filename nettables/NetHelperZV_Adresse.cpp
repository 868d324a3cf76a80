/*
 * Streams and converts a single stored address, driven by the declared fields of its record. Lire
 * and Ecrire move the idents as they are, without a base; the two conversions translate them
 * through a function that finds each referenced table by its name in the given base.
 */
#include "nettables/NetHelperZV_Adresse.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetAdresse);

bool TAdresseNetHelper::Lire(IFormatter* AFormatter, TypeNetAdresse& ANetAdresse) {
  // A null formatter gives false, as does a negative result from the formatter.
  return AFormatter && AFormatter->PrmRead(&ANetAdresse, TypeInfo<TypeNetAdresse>()) >= 0;
}

bool TAdresseNetHelper::Ecrire(IFormatter* AFormatter, const TypeNetAdresse& ANetAdresse) {
  return AFormatter && AFormatter->PrmWrite(&ANetAdresse, TypeInfo<TypeNetAdresse>()) >= 0;
}

void TAdresseNetHelper::NetAdresseToAdresse(TBaseXiZV* ABaseXiZV, TXiClientServeur_* ATableAppelante,
                                            TRef<IErreur>& AErreur, TypeAdresse& AAdresse,
                                            const TypeNetAdresse& ANetAdresse) {
  // Cleared first, so that nothing of the target's earlier address survives the conversion.
  AAdresse = TypeAdresse{};
  DeserialiserChampsDeclares(
      ANetAdresse, AAdresse, [ABaseXiZV](std::u16string_view ANom) { return TableZVDeNom(ABaseXiZV, ANom); },
      ATableAppelante, AErreur);
}

void TAdresseNetHelper::AdresseToNetAdresse(TBaseXiZV* ABaseXiZV, TXiClientServeur_* ATableAppelante,
                                            TRef<IErreur>& AErreur, TypeNetAdresse& ANetAdresse,
                                            const TypeAdresse& AAdresse) {
  ANetAdresse = TypeNetAdresse{};
  SerialiserChampsDeclares(
      AAdresse, ANetAdresse, [ABaseXiZV](std::u16string_view ANom) { return TableZVDeNom(ABaseXiZV, ANom); },
      ATableAppelante, AErreur);
}
