// The vocabulary of the letters and text messages (SMS) that the maker's
// products send and share in one base: the categories of messages, the
// visibility options, the origins of the templates and the products that
// send messages or use templates. The kinds of recipients are in
// Type_GenreIndividuMessage.h.
//
// The records keep these values as Integers whose field names begin with
// "_": the ordinal, written through the validating conversions below
// (EConvertError "AValeur doit être un énuméré ou un ensemble", ERangeError
// "Valeur hors limites"); the visibility options as a code of their set.
#pragma once

#include <cstdint>

#include "model/types/TexteEnumere.h"
#include "model/types/Type_GenreIndividuMessage.h"
#include "net/netbase/FormatNetFichier.h"

ZV_ENUMERE_SANS_TEXTE_ZV(CategorieMessage, CM_MotDePasse, CM_Divers, CM_Absence)
using TypeCategoriesMessage = TypeEnsemble<TypeCategorieMessage>;

ZV_ENUMERE_SANS_TEXTE_ZV(OptionVisibiliteMessage, OVM_Etudiants)
using TypeOptionsVisibiliteMessage = TypeEnsemble<TypeOptionVisibiliteMessage>;

// The origin of a letter template: made by a user, or one of the three
// built-in templates.
ZV_ENUMERE_SANS_TEXTE_ZV(OrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_EnsMotDePasse, OCLT_Pre_EtuReleveAbs,
                         OCLT_Pre_ParReleveAbs)
// The origin of an SMS template: made by a user, or the built-in example
// for the teachers' start of the school year.
ZV_ENUMERE_SANS_TEXTE_ZV(OrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Expl_EnsBonneRentree)

// The products that send messages: the subrange PMV_QRT .. PMV_ZV of the
// maker's products, by the same ordinals (its description refuses any
// other). A set of them is a set of the maker's products, one byte, bit n
// for the product of ordinal n.
enum class TypeProduitMessage : uint8_t { PMV_QRT = ::PMV_QRT, PMV_SOLVARIN = ::PMV_SOLVARIN, PMV_ZV = ::PMV_ZV };
BOOST_DESCRIBE_ENUM(TypeProduitMessage, PMV_QRT, PMV_SOLVARIN, PMV_ZV)
using TypeProduitsMessage = TypeEnsemble<TypeProduitMorvane>;
inline TypeProduitMorvane ProduitMorvane(TypeProduitMessage AProduit) { return static_cast<TypeProduitMorvane>(AProduit); }

inline uint32_t CategorieMessageEnCardinal(TypeCategorieMessage AValeur) {
  return OrdinalEnCardinal(TypeInfo<TypeCategorieMessage>(), &AValeur);
}
inline uint32_t OrigineCreationLettreTypeEnCardinal(TypeOrigineCreationLettreType AValeur) {
  return OrdinalEnCardinal(TypeInfo<TypeOrigineCreationLettreType>(), &AValeur);
}
inline uint32_t OrigineCreationSMSTypeEnCardinal(TypeOrigineCreationSMSType AValeur) {
  return OrdinalEnCardinal(TypeInfo<TypeOrigineCreationSMSType>(), &AValeur);
}

// CM_MotDePasse and CM_Divers: their translations ("SupCourrierModeleMotDePasse",
// "SupCourrierModeleDivers"); CM_Absence "Absence" whatever the language;
// empty for any other value.
Chaine CategorieMessageToStr(TypeCategorieMessage AValeur);
// "Utilisateur", "Mot de passe", "Relevé d'absences" (both reports); empty
// for any other value.
Chaine OrigineCreationLettreTypeToStr(TypeOrigineCreationLettreType AValeur);
// "Utilisateur", "Bonne rentrée"; empty for any other value.
Chaine OrigineCreationSMSTypeToStr(TypeOrigineCreationSMSType AValeur);

// The code of a set of visibility options: the sum, over its members, of
// the square of (ordinal + 1); {OVM_Etudiants} is 1, the empty set 0.
uint32_t OptionsVisibiliteMessageEnCardinal(const TypeOptionsVisibiliteMessage& AOptions);
// Code 1 is {OVM_Etudiants}; every other code the empty set.
TypeOptionsVisibiliteMessage CardinalEnOptionsVisibiliteMessage(uint32_t ACode);
// "Etudiants" for OVM_Etudiants, empty otherwise.
Chaine OptionVisibiliteMessageToStr(TypeOptionVisibiliteMessage AOption);
// The text of the option that code 1 stands for; empty for every other code.
Chaine OptionsVisibiliteMessageToStr(uint32_t ACode);
