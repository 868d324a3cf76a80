// An association of objects keyed by logins in the hexadecimal text form of
// the scrambled login record: two keys are equal when they designate the
// same login, however each was scrambled. A key that is not 136
// hexadecimal digits raises EConvertError from the lookups.
#pragma once

#include "foundation/containers/Association.h"

class TAssociationLoginHexaObjet : public TAssociationStringObject {
 public:
  TAssociationLoginHexaObjet(bool ALibererValeurs, bool AAvecLookupInverse);

  static int ComparerLoginsHexa(const Chaine& A, const Chaine& B);
};
