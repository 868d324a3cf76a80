#include "foundation/object/Serializable.h"

#include <gtest/gtest.h>

#include "foundation/testing/Octets.h"

namespace {

// Counts the declarations of its classes' parameters.
int GDeclarations = 0;
class TClasseCompteuse : public TClasseSerializable {
 public:
  using TClasseSerializable::TClasseSerializable;
  void DeclarerParametres(const TRef<IInstanciateurParametres>& A) const override {
    ++GDeclarations;
    TClasseSerializable::DeclarerParametres(A);
  }
};

class TTestParent : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestParent, TClasseSerializable>)
 public:
  using TSerializable::TSerializable;
};
constinit const TInfoProprietePubliee ProprietesParent[] = {ProprieteValeur<int32_t>(u"Entier", 0)};
constinit const TClasseDe<TTestParent, TClasseSerializable> TTestParent::Classe{u"TTestParent", &TSerializable::Classe,
                                                                                ProprietesParent};

class TTestEnfant : public TTestParent {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestEnfant, TClasseCompteuse>)
 public:
  using TTestParent::TTestParent;
};
constinit const TInfoProprietePubliee ProprietesEnfant[] = {
    ProprieteValeur<uint32_t>(u"Numero", 1),
    ProprieteValeur<Chaine>(u"Nom", 2),
    ProprieteObjet(u"Cible", &TTestParent::Classe, 3),
    ProprieteValeur<double>(u"Duree", 4),
    ProprieteValeur<float>(u"Poids", 5),
    ProprieteInterface(u"Lien", 6),
    ProprieteValeur<bool>(u"Actif", 7),
    ProprieteValeur<TDateTime>(u"Date", 8),
    ProprieteValeur<long>(u"Grand", 9),
    ProprieteValeur<TypeDuree>(u"Longueur", 10),
};
constinit const TClasseDe<TTestEnfant, TClasseCompteuse> TTestEnfant::Classe{u"TTestEnfant", &TTestParent::Classe,
                                                                             ProprietesEnfant};

class TTestSansParametre : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestSansParametre, TClasseSerializable>)
 public:
  using TSerializable::TSerializable;
};
constinit const TInfoProprietePubliee ProprietesMot[] = {ProprieteValeur<int32_t>(u"A", 0),
                                                         ProprieteValeur<uint16_t>(u"Mot", 1)};
constinit const TClasseDe<TTestSansParametre, TClasseSerializable> TTestSansParametre::Classe{
    u"TTestSansParametre", &TSerializable::Classe, ProprietesMot};

class TTestTrou : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestTrou, TClasseSerializable>)
 public:
  using TSerializable::TSerializable;
};
constinit const TInfoProprietePubliee ProprietesTrou[] = {ProprieteValeur<int32_t>(u"A", 0),
                                                          ProprieteValeur<int32_t>(u"C", 2)};
constinit const TClasseDe<TTestTrou, TClasseSerializable> TTestTrou::Classe{u"TTestTrou", &TSerializable::Classe,
                                                                            ProprietesTrou};

TEST(Serializable, UnParametreParProprieteNumeroteParSonIndex) {
  TTestEnfant* o = Creer<TTestEnfant>();
  ASSERT_EQ(o->NombreParametres(), 11);
  EXPECT_EQ(o->Parametre(10)->ClassType(), &TParametreDuree::Classe);
  EXPECT_EQ(o->Parametre(0)->ClassType(), &TParametreInteger::Classe);
  EXPECT_EQ(o->Parametre(1)->ClassType(), &TParametreCardinal::Classe);
  EXPECT_EQ(o->Parametre(1)->Nom(), u"Numero");
  EXPECT_EQ(o->Parametre(3)->ClassType(), &TParametreObject::Classe);
  EXPECT_EQ(o->Parametre(4)->ClassType(), &TParametreReal::Classe);
  EXPECT_EQ(o->Parametre(6)->ClassType(), &TParametreInterface::Classe);
  EXPECT_EQ(o->Parametre(8)->ClassType(), &TParametreDateTime::Classe);
  EXPECT_EQ(o->Parametre(9)->ClassType(), &TParametreInt64::Classe);
  o->SetValeurParametreCardinal(1, 77);
  EXPECT_EQ(o->GetValeurParametreCardinal(1), 77u);
  EXPECT_THROW(o->GetValeurParametreString(1), EInvalidCast);
  Liberer(o);
}

TEST(Serializable, AllerRetourBinaire) {
  TTestEnfant* o = Creer<TTestEnfant>();
  o->SetValeurParametreInteger(0, -4);
  o->SetValeurParametreCardinal(1, 9);
  o->SetValeurParametreString(2, u"Français");
  TTestParent* cible = Creer<TTestParent>();
  cible->SetValeurParametreInteger(0, 12);
  o->Parametre(3)->SetLibererValeur(true);
  o->SetValeurParametreObject(3, cible);
  o->SetValeurParametreReal(4, 2.5);
  o->SetValeurParametreSingle(5, 0.25f);
  o->SetValeurParametreBooleen(7, true);
  o->SetValeurParametreDateTime(8, TDateTime(45000.5));
  o->SetValeurParametreInt64(9, -(int64_t(1) << 40));
  o->SetValeurParametreDuree(10, TypeDuree::DepuisReel(0.5));
  Formateur<> w(true);
  w.f->SerialiserObjet(o, &TFSComplet::Classe);
  Liberer(o);

  w.Rembobiner();
  auto* lu = dynamic_cast<TTestEnfant*>(w.f->DeserialiserObjet(&TFSComplet::Classe));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(w.flux->Restant(), 0);
  EXPECT_FALSE(lu->EstTemporaire());
  EXPECT_EQ(lu->GetValeurParametreInteger(0), -4);
  EXPECT_EQ(lu->GetValeurParametreCardinal(1), 9u);
  EXPECT_EQ(lu->GetValeurParametreString(2), u"Français");
  auto* c = dynamic_cast<TTestParent*>(lu->GetValeurParametreObject(3));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetValeurParametreInteger(0), 12);
  EXPECT_EQ(lu->GetValeurParametreReal(4), 2.5);
  EXPECT_EQ(lu->GetValeurParametreSingle(5), 0.25f);
  EXPECT_FALSE(lu->GetValeurParametreInterface(6));
  EXPECT_TRUE(lu->GetValeurParametreBooleen(7));
  EXPECT_EQ(lu->GetValeurParametreDateTime(8).Value, 45000.5);
  EXPECT_EQ(lu->GetValeurParametreInt64(9), -(int64_t(1) << 40));
  EXPECT_EQ(lu->GetValeurParametreDuree(10).FValeur, 0.5);
  Liberer(lu);  // frees its parameters and the object read (the sanitizer checks)
}

TEST(Serializable, LesDeclarationsNOntLieuQuUneFois) {
  const int avant = GDeclarations;
  for (int i = 0; i < 1000; ++i) Liberer(Creer<TTestEnfant>());
  EXPECT_LE(GDeclarations - avant, 1);
  EXPECT_EQ(GDeclarations, 1);
}

TEST(Serializable, TypeSansClasseDeParametre) {
  for (int essai = 0; essai < 2; ++essai) {
    try {
      Liberer(Creer<TTestSansParametre>());
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"WORD\" sont incomplètes ou manquantes.");
    }
  }
}

TEST(Serializable, TrouDansLesIndex) {
  try {
    Liberer(Creer<TTestTrou>());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"\" sont incomplètes ou manquantes.");
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Tracing

class TTestDeux : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestDeux, TClasseSerializable>)
 public:
  using TSerializable::TSerializable;
};
constinit const TInfoProprietePubliee ProprietesDeux[] = {ProprieteValeur<uint32_t>(u"Numero", 0),
                                                          ProprieteValeur<Chaine>(u"Nom", 1)};
constinit const TClasseDe<TTestDeux, TClasseSerializable> TTestDeux::Classe{u"TTestDeux", &TSerializable::Classe,
                                                                            ProprietesDeux};

std::string Memoire(const TCustomTraceur& t) { return static_cast<TMemoryStream*>(t.Stream())->Octets(); }

constexpr char16_t CTraceDeux[] =
    u"TTestDeux\r\n"
    u"  TParametreCardinal\r\n"
    u"    CARDINAL\r\n"
    u"    Valeur = 7\r\n"
    u"  TParametreString\r\n"
    u"    STRING\r\n"
    u"    Valeur = abc\r\n";

TEST(Serializable, SeTraceAvecSesParametresDansLOrdre) {
  TTestDeux* o = Creer<TTestDeux>();
  o->SetValeurParametreCardinal(0, 7);
  o->SetValeurParametreString(1, u"abc");
  TCustomTraceur t;
  EXPECT_EQ(o->Tracer(true, &t), CTraceDeux);
  EXPECT_EQ(Memoire(t), plat::ToUtf8(CTraceDeux));
  EXPECT_EQ(t.Indentation(), 0);
  // Through the interface, the object's own operations answer.
  TRef<ITracable> i = Supports<ITracable>(o->AsIInterface());
  ASSERT_TRUE(i);
  TCustomTraceur t2;
  EXPECT_EQ(i->Tracer(false, &t2), CTraceDeux);
  EXPECT_EQ(i->TracerAttributs(&t2), u"");
  // Off: nothing at all; one parameter off: the others still trace.
  i->SetTraceActive(false);
  EXPECT_FALSE(o->GetTraceActive());
  EXPECT_EQ(o->Tracer(true, &t2), u"");
  EXPECT_EQ(o->TracerElements(true, &t2), u"");
  i->SetTraceActive(true);
  o->Parametre(0)->SetTraceActive(false);
  EXPECT_EQ(o->Tracer(true, &t2), u"TTestDeux\r\n  TParametreString\r\n    STRING\r\n    Valeur = abc\r\n");
  // The delegate goes with the object: no reference may outlive it.
  i = nullptr;
  Liberer(o);
}

TEST(Serializable, UneReferenceParITracableNeLibereJamaisLObjet) {
  // A self-freeing object, kept alive by one reference to its root.
  TTestDeux* o = Creer<TTestDeux>(true);
  TRef<IInterface> racine(o->AsIInterface());
  for (int k = 0; k < 3; ++k) {
    TRef<ITracable> i = Supports<ITracable>(racine);
    ASSERT_TRUE(i);
    TRef<ITracable> j = Supports<ITracable>(i);  // asked of the delegate
    EXPECT_EQ(i.get(), j.get());
    EXPECT_FALSE(i->TraceDebug().empty());
  }
  EXPECT_EQ(o->CompteurReferences(), 1);
  EXPECT_EQ(o->NombreParametres(), 2);
  racine = nullptr;  // frees the object and its delegate

  // An owned object: the references through the interface come and go, the
  // creator frees it once.
  TTestDeux* p = Creer<TTestDeux>();
  TRef<ITracable> i = Supports<ITracable>(p->AsIInterface());
  i->SetTraceActive(false);
  i = nullptr;
  EXPECT_FALSE(p->GetTraceActive());
  Liberer(p);
}

}  // namespace
