// A name with its display colour: the recipients of a booking request as
// lists show them.
#pragma once

#include "foundation/containers/Liste.h"
#include "model/types/Type_Couleur.h"
#include "platform/text/Text.h"

struct TypeNomEtCouleur {
  Chaine Nom;
  TColor Couleur = 0;
  friend bool operator==(const TypeNomEtCouleur&, const TypeNomEtCouleur&) = default;
};

template <>
const TDescripteurElement& DescripteurElement<TypeNomEtCouleur>();

using ListeNomEtCouleur = TEMPLATE_LISTE<TypeNomEtCouleur>;
