// A class registered by its one line (ZV_CLASSE_RECENSEE): its descriptor,
// its wire name, its entry in the class registry with its instanciators, and
// an object of it written and read back by name; a wrong parent does not
// compile.
#include <gtest/gtest.h>

#include "foundation/object/NiveauUniteFondation.h"
#include "foundation/object/Resultat.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/testing/Octets.h"

// Its serialised form is that of TObjetSerialisable: the temporary flag.
class TCompteurRecenseEssai : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCompteurRecenseEssai>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
};
ZV_CLASSE_RECENSEE(TCompteurRecenseEssai, TObjetSerialisable, KNiveauUniteFondation);

class TCompteurDoubleEssai : public TCompteurRecenseEssai {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCompteurDoubleEssai>)
 public:
  using TCompteurRecenseEssai::TCompteurRecenseEssai;
};
ZV_CLASSE_RECENSEE(TCompteurDoubleEssai, TCompteurRecenseEssai, KNiveauUniteFondation);

// The cases that must not compile; the build compiles this file once per
// case with its macro defined and expects the static_assert's message
// (foundation/CMakeLists.txt).
#if defined(ZV_REFUS_MERE_ETRANGERE)
// Its C++ base is TObjetSerialisable, not TResultat.
class TEtrangerEssai : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TEtrangerEssai>)
};
ZV_CLASSE_RECENSEE(TEtrangerEssai, TResultat, KNiveauUniteFondation);
#endif
#if defined(ZV_REFUS_MERE_SANS_DESCRIPTEUR)
// The named parent only inherits the descriptor of TObjetSerialisable.
class TIntermediaireEssai : public TObjetSerialisable {};
class TFilsEssai : public TIntermediaireEssai {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TFilsEssai>)
};
ZV_CLASSE_RECENSEE(TFilsEssai, TIntermediaireEssai, KNiveauUniteFondation);
#endif

namespace {

TEST(ClasseRecensee, DescripteurNomEtEntreeDuRegistre) {
  EXPECT_EQ(TCompteurDoubleEssai::Classe.ClassName(), u"TCompteurDoubleEssai");
  EXPECT_EQ(TCompteurDoubleEssai::Classe.ClassParent(), &TCompteurRecenseEssai::Classe);
  EXPECT_EQ(TCompteurRecenseEssai::Classe.ClassParent(), &TObjetSerialisable::Classe);
  // Declared at start-up by its unit: found by its wire name, with its
  // instanciators, before any object of it was made.
  const TRef<IMetaInfo> entree = TSingletonMetaInfo::GetMetaInfoParNom(u"tcompteurdoubleessai");
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->GetNom(), u"TCOMPTEURDOUBLEESSAI");
  EXPECT_TRUE(Supports<IInstanciateur>(entree));
  const TRef<IMetaInfoClasse> classe = Supports<IMetaInfoClasse>(entree);
  ASSERT_TRUE(classe);
  EXPECT_EQ(classe->GetClasse(), &TCompteurDoubleEssai::Classe);
  EXPECT_EQ(classe->GetMetaInfoClasseMere()->GetNom(), u"TCOMPTEURRECENSEESSAI");
}

TEST(ClasseRecensee, SEcritEtSeLitParSonNom) {
  Formateur<> w;
  TCompteurDoubleEssai o;
  w.f->SerialiserObjet(&o, &TFSComplet::Classe);
  // The wire name, then the temporary flag.
  EXPECT_EQ(w.flux->Octets(), Octets("14 00 00 00") + "TCOMPTEURDOUBLEESSAI" + Octets("00"));
  w.Rembobiner();
  TObject* lu = w.f->DeserialiserObjet(&TFSComplet::Classe);
  EXPECT_NE(dynamic_cast<TCompteurDoubleEssai*>(lu), nullptr);
  Liberer(lu);
}

}  // namespace
