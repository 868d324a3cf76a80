/*
 * Writes an error result once, then reads the same bytes back without a set, with a set admitting
 * its class, and with a set lacking it. Only the last reading must fail, and before going past the
 * class name.
 */
#include "foundation/serial/ClassesAdmises.h"

#include <gtest/gtest.h>

#include "foundation/object/Resultat.h"
#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"

namespace {

TEST(ClassesAdmises, UnFormatterNeCreeQueLesClassesAdmises) {
  DeclarerClassesResultats();
  Formateur<> ecrit;
  TRef<IResultat> resultat = NouvelleErreur(u"x");
  ecrit.f->SerialiserInterface(resultat.get(), &TFSComplet::Classe);
  const std::string octets = ecrit.flux->Octets();

  struct Cas {
    bool AvecEnsemble;
    bool ErreurAdmise;
    bool Lu;
  };
  for (const Cas& c : {Cas{false, false, true}, Cas{true, true, true}, Cas{true, false, false}}) {
    Formateur<> lit(true, octets);
    TRef<TClassesAdmises> admises(Creer<TClassesAdmises>());
    // Admitted in all three cases, so the refusal shows that admitting TResultat does not let
    // TErreur through.
    admises->Admettre(&TResultat::Classe);
    if (c.ErreurAdmise) admises->Admettre(&TErreur::Classe);
    if (c.AvecEnsemble) lit.f->SetClassesAdmises(TRef<IClassesAdmises>(admises.get()));
    if (c.Lu) {
      const TRef<IResultat> relu = As<IResultat>(lit.f->DeserialiserInterface(&TFSComplet::Classe));
      ASSERT_TRUE(relu);
      EXPECT_EQ(relu->GetMessage(), u"x");
    } else {
      try {
        lit.f->DeserialiserInterface(&TFSComplet::Classe);
        // Reached only when the refused class was read without raising; the test then fails here.
        ADD_FAILURE() << "lu sans erreur";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"TERREUR\" sont incomplètes ou manquantes.");
      }
      // Nothing was read past the class name.
      EXPECT_EQ(lit.flux->GetPosition(), 4 + 7);
    }
  }
}

}  // namespace
