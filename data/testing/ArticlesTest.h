// Small record types and tables shared by the data engine's tests.
#pragma once


#include <cstdint>
#include <memory>

#include "data/xi/IndexXi.h"
#include "data/xi/TXi.h"
#include "foundation/object/Enregistrement.h"
#include "platform/text/Text.h"

namespace TestXi {

// A record with a key, a group and a managed text.
struct TypeElement {
  uint32_t Ident;
  int32_t Cle;
  int32_t Groupe;
  Chaine Nom;
};
ZV_ENREGISTREMENT(TypeElement, (Ident), (Cle), (Groupe), (Nom))

inline TypeElement Element(int32_t ACle, int32_t AGroupe = 0, Chaine ANom = u"") {
  return TypeElement{0, ACle, AGroupe, std::move(ANom)};
}

// A bare table of TypeElement records.
class TXiElements : public TXi {
 public:
  TXiElements();
  const TypeElement& Contenu(uint32_t ANumero) const { return *static_cast<const TypeElement*>(GetContenu_(ANumero)); }
  uint32_t Creer(int32_t ACle, int32_t AGroupe = 0) {
    TypeElement e = Element(ACle, AGroupe);
    return CreerArticle_Untyped(&e);
  }
  bool Modifier(uint32_t ANumero, int32_t ACle, int32_t AGroupe = 0) {
    TypeElement e = Element(ACle, AGroupe);
    return ModifierArticle_Untyped(ANumero, &e);
  }
};

// A hook that refuses what it is told to and records the calls.
class THookEspion : public THookXi {
 public:
  bool RefuserCreation = false, RefuserModification = false, RefuserSuppression = false;
  std::u16string Journal;
  bool AvantCreation(uint32_t, const void*) override {
    Journal += u"C";
    return !RefuserCreation;
  }
  bool AvantModification(uint32_t, const void*, const void*) override {
    Journal += u"M";
    return !RefuserModification;
  }
  bool AvantSuppression(uint32_t, const void*) override {
    Journal += u"S";
    return !RefuserSuppression;
  }
  void AvantVidage() override { Journal += u"V"; }
};

}  // namespace TestXi
