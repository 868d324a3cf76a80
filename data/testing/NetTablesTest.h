// A net table for the data engine's tests: towns, a record of fixed layout
// stored as its layout, with a unique index on the name (number and identifier 2). A
// town named "Atlantide" cannot be converted to its stored form.
#pragma once

#include "data/netbase/NetXi.h"
#include "data/testing/TablesTest.h"
#include "foundation/object/Enregistrement.h"

namespace TestXi {

struct TypeVille {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint32_t Population;
  TypeGenreCible Genre;
};
ZV_ENREGISTREMENT_FIXE(TypeVille, 76, (Ident, 0, EstIdent()), (Nom, 4), (Population, 68), (Genre, 72))

// The index by name tells its identifier to the results it causes.
class TIndexVilleParNom : public TIndexComparaisonRTTI<TypeVille> {
 public:
  using TIndexComparaisonRTTI<TypeVille>::TIndexComparaisonRTTI;
  int32_t Identifiant() override { return 2; }
};

class TXiVille : public TXiClientServeur<TypeVille> {
 public:
  TXiVille() { Creer<TIndexVilleParNom>(this, std::vector<Chaine>{u"Nom"}, 2, true); }
};

class TNetVille : public TNetXiEnregistrement {
 public:
  TNetVille(TObjetInterfacable* ANetBase, TXiVille* AXi, bool ACanary = true)
      : TNetXiEnregistrement(ANetBase, u"Villes", AXi, nullptr, ACanary) {}
  void SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>& AErreur,
                          uint32_t ANumero) override;
};

}  // namespace TestXi
