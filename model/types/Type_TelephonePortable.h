// A mobile telephone number: the international dialling code (digits, no
// "+") and the number.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "platform/text/Text.h"

struct TypeTelephonePortable {
  ChaineCompacte Indicatif;
  ChaineCompacte Numero;
};
ZV_ENREGISTREMENT(TypeTelephonePortable, (Indicatif), (Numero))

// The text without its first character when that is "+", else unchanged
// (numbers that come from outside).
inline Chaine SupprimerPlusTelephonePortable(const Chaine& ATexte) {
  return !ATexte.empty() && ATexte[0] == u'+' ? ATexte.substr(1) : ATexte;
}

// A landline and a mobile number, as people records hold them
// (`TypeTelephoneEleve`, `TypeTelephoneProfesseur`).
struct TypeTelephoneFixeEtPortable {
  ChaineCompacte Fixe;
  TypeTelephonePortable Portable;
};
ZV_ENREGISTREMENT(TypeTelephoneFixeEtPortable, (Fixe), (Portable))
