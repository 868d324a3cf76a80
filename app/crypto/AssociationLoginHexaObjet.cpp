#include "app/crypto/AssociationLoginHexaObjet.h"

#include "app/crypto/Brouillage.h"

TAssociationLoginHexaObjet::TAssociationLoginHexaObjet(bool ALibererValeurs, bool AAvecLookupInverse)
    : TAssociationStringObject(ALibererValeurs, AAvecLookupInverse, &ComparerLoginsHexa) {}

int TAssociationLoginHexaObjet::ComparerLoginsHexa(const Chaine& A, const Chaine& B) {
  TypeLoginCrypte a, b;
  ConvertirHexaEnLoginCrypte(a, A);
  ConvertirHexaEnLoginCrypte(b, B);
  return ComparerLoginCrypte(a, b);
}
