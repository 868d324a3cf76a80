// The demonstration school as the generator makes it, verified as the
// product's base verification would: every class has its unnamed
// partition and every resource its relations.
#include <gtest/gtest.h>

#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "rules/ReglesZV.h"
#include "rules/SupTests.h"

namespace {

TEST(EcoleDeDemonstration, LaVerificationNeTrouveNiPartitionNiRelationManquante) {
  TEnregistrementReglesZV regles;  // before the base, which asks for the queries
  TPossede<TBaseXiZV> base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, base.get(), 0));
  GenererBaseProduit(net.get(), ProfilEcole(), 1);
  TCardinalDynArray extraits;
  VerifierLaBase(AvecExtraction, extraits, base.get());
  const TypeCausesReparation causes = EtatTests(base.get()).Causes;
  EXPECT_FALSE(causes.Contient(PartitionOptionManquante));
  EXPECT_FALSE(causes.Contient(RelationRessourceInvalide));
  EXPECT_FALSE(causes.Contient(LiensPartieInvalide));
  net.Remplacer();
}

}  // namespace
