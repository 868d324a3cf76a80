// The criteria by which lists sort classes (code, long label, name) and
// their parts (the TD/option forms), and rooms (colour, site).
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/TypeInfo.h"

enum TypeParamChampTri : uint8_t {
  CT_Couleur,
  CT_Code,
  CT_LibelleLong,
  CT_Nom,
  CT_CodeTDOpt,
  CT_NomTDOpt,
  CT_LibelleLongTDOpt,
  CT_Site
};
BOOST_DESCRIBE_ENUM(TypeParamChampTri, CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom, CT_CodeTDOpt, CT_NomTDOpt,
                    CT_LibelleLongTDOpt, CT_Site)
using TypeParamsChampTri = TypeEnsemble<TypeParamChampTri>;
