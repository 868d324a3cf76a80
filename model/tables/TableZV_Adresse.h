// The lookups by address of the tables whose record T holds a `TypeAdresse
// Adresse` (students, resources): each walks the creation index, so it
// answers in creation order, whatever indexes the table has.
#pragma once

#include <vector>

#include "model/tables/TableZV.h"
#include "model/types/Type_Adresse.h"

template <class T>
class TXiTableAdresseZV : public TXiTableZV<T> {
 public:
  std::vector<uint32_t> NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero) {
    return this->NumerosDe(ParParcoursCreation(), Cle(&T::Adresse, &TypeAdresse::Ville, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDePaysAdresseNumero(uint32_t ANumero) {
    return this->NumerosDe(ParParcoursCreation(), Cle(&T::Adresse, &TypeAdresse::NumeroPays, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero) {
    return this->NumerosDe(ParParcoursCreation(), Cle(&T::Adresse, &TypeAdresse::NumeroProvince, ANumero));
  }
};
