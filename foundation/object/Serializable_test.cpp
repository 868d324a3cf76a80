/*
 * Checks, on small class hierarchies, that one list of published properties yields matching
 * descriptors, parameters, accessors, bytes and traces. Most tests create an object, write through
 * the typed accessors and read back through the numbered ones, or the reverse, since both must
 * reach the same parameters. Two classes with deliberately incomplete descriptors check that
 * construction refuses them. The declaration counter is shared by the whole program, so the test
 * that reads it must hold whatever ran before it. The last part covers tracing and the lifetime of
 * references taken through ITracable.
 */
#include "foundation/object/Serializable.h"

#include <gtest/gtest.h>

#include "foundation/testing/Octets.h"

namespace {

// Counts the declarations of its classes' parameters.
int GDeclarations = 0;
class TClasseCompteuse : public TClasseSerializable {
 public:
  using TClasseSerializable::TClasseSerializable;
  // Counts first, then delegates: without the base call no parameter would be registered and the
  // objects would be built empty.
  void DeclarerParametres(const TRef<IInstanciateurParametres>& A) const override {
    ++GDeclarations;
    TClasseSerializable::DeclarerParametres(A);
  }
};

// Serves twice: as the base that takes index 0, and as the class of the object property Cible in
// TTestEnfant.
class TTestParent : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestParent, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TTestParent, TSerializable, (Entier, int32_t, 0))
  using TSerializable::TSerializable;
};
// constinit makes the compiler refuse any run-time initialisation, so class references can point
// to one another without depending on the order in which static objects are built.
constinit const TClasseDe<TTestParent, TClasseSerializable> TTestParent::Classe{u"TTestParent", &TSerializable::Classe};

// Its indexes start at 1 because TTestParent already publishes one property; with ten more the
// count is 11, at numbers 0 to 10. Each property has a different type, so that reading the wrong
// parameter shows up as a cast error.
class TTestEnfant : public TTestParent {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestEnfant, TClasseCompteuse>)
  ZV_PROPRIETES_PUBLIEES(TTestEnfant, TTestParent,
                         (Numero, uint32_t, 1),
                         (Nom, Chaine, 2),
                         (Cible, TTestParent*, 3),
                         (Duree, double, 4),
                         (Poids, float, 5),
                         (Lien, TRef<IInterface>, 6),
                         (Actif, bool, 7),
                         (Date, TDateTime, 8),
                         (Grand, int64_t, 9),
                         (Longueur, TypeDuree, 10))
  using TTestParent::TTestParent;
};
constinit const TClasseDe<TTestEnfant, TClasseCompteuse> TTestEnfant::Classe{u"TTestEnfant", &TTestParent::Classe};

// A class without properties of its own keeps its parent's.
class TTestPetitEnfant : public TTestEnfant {
  // With no list of its own, the class inherits the accessors and the count of 11. Its class
  // reference is a plain TClasseSerializable, so its own declaration does not go through the
  // counter.
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestPetitEnfant, TClasseSerializable>)
 public:
  using TTestEnfant::TTestEnfant;
};
constinit const TClasseDe<TTestPetitEnfant, TClasseSerializable> TTestPetitEnfant::Classe{u"TTestPetitEnfant",
                                                                                        &TTestEnfant::Classe};

// The two classes below are declared with descriptors written by hand, the
// form under the single list, since the list refuses both at compile time
// (ProprietesPubliees_test.cpp): the construction still refuses them.
class TTestSansParametre : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestSansParametre, TClasseSerializable>)
 public:
  using TSerializable::TSerializable;
};
// The indexes 0 and 1 follow each other and int32_t has a parameter class, which leaves uint16_t
// as the only reason for the refusal.
constinit const TInfoProprietePubliee ProprietesMot[] = {ProprieteValeur<int32_t>(u"A", 0),
                                                         ProprieteValeur<uint16_t>(u"Mot", 1)};
constinit const TClasseDe<TTestSansParametre, TClasseSerializable> TTestSansParametre::Classe{
    u"TTestSansParametre", &TSerializable::Classe, ProprietesMot};

class TTestTrou : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestTrou, TClasseSerializable>)
 public:
  using TSerializable::TSerializable;
};
// Index 1 is absent while both types are publishable, so only the gap can cause the refusal.
constinit const TInfoProprietePubliee ProprietesTrou[] = {ProprieteValeur<int32_t>(u"A", 0),
                                                          ProprieteValeur<int32_t>(u"C", 2)};
constinit const TClasseDe<TTestTrou, TClasseSerializable> TTestTrou::Classe{u"TTestTrou", &TSerializable::Classe,
                                                                            ProprietesTrou};

TEST(Serializable, UnParametreParProprieteNumeroteParSonIndex) {
  TTestEnfant* o = Creer<TTestEnfant>();
  // Stops the test on a wrong count, because Parametre indexes its vector without a bounds check.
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
  // Parameter 1 is a cardinal: asking for it as a string must raise, not convert 77 to text.
  EXPECT_THROW(o->GetValeurParametreString(1), EInvalidCast);
  Liberer(o);
}

// The bytes this object was written as when its properties were declared
// as descriptors written by hand.
constexpr char COctetsEnfant[] =
    "0B 00 00 00 54 54 45 53 54 45 4E 46 41 4E 54 00 00 06 00 00 00 45 6E 74 69 65 72 00 00 00 00 00 FC FF FF FF "
    "00 06 00 00 00 4E 75 6D 65 72 6F 00 00 00 00 00 09 00 00 00 00 03 00 00 00 4E 6F 6D 00 00 00 00 00 09 00 00 "
    "00 46 72 61 6E C3 A7 61 69 73 00 05 00 00 00 43 69 62 6C 65 01 00 00 00 00 0B 00 00 00 54 54 45 53 54 50 41 "
    "52 45 4E 54 00 00 06 00 00 00 45 6E 74 69 65 72 00 00 00 00 00 0C 00 00 00 00 05 00 00 00 44 75 72 65 65 00 "
    "00 00 00 00 00 00 00 00 00 00 04 40 00 05 00 00 00 50 6F 69 64 73 00 00 00 00 00 00 00 00 00 00 00 D0 3F 00 "
    "04 00 00 00 4C 69 65 6E 00 00 00 00 00 03 00 00 00 4E 49 4C 00 05 00 00 00 41 63 74 69 66 00 00 00 00 00 01 "
    "00 04 00 00 00 44 61 74 65 00 00 00 00 00 00 00 00 00 10 F9 E5 40 00 05 00 00 00 47 72 61 6E 64 00 00 00 00 "
    "00 00 00 00 00 00 FF FF FF 00 08 00 00 00 4C 6F 6E 67 75 65 75 72 00 00 00 00 00 00 00 00 00 00 00 E0 3F";

// Writes an object, compares its bytes with the stored ones, then reads it back. A change in
// property order, name or type alters the bytes, and data already written would no longer match.
// The real values (2.5, 0.25, 45000.5, 0.5) are exact in binary, so they can be compared for
// equality.
TEST(Serializable, AllerRetourBinaire) {
  TTestEnfant* o = Creer<TTestEnfant>();
  o->SetEntier(-4);
  o->SetNumero(9);
  o->SetNom(u"Français");
  TTestParent* cible = Creer<TTestParent>();
  cible->SetEntier(12);
  // Makes the parameter own its object: freeing the parent object then frees the target too, which
  // is why this test never frees it itself.
  o->Parametre(3)->SetLibererValeur(true);
  o->SetCible(cible);
  o->SetDuree(2.5);
  o->SetPoids(0.25f);
  o->SetActif(true);
  o->SetDate(TDateTime(45000.5));
  // This is -1099511627776, outside the 32-bit range, so a parameter that cut the value to 32 bits
  // would be caught.
  o->SetGrand(-(int64_t(1) << 40));
  o->SetLongueur(TypeDuree::DepuisReel(0.5));
  Formateur<> w(true);
  w.f->SerialiserObjet(o, &TFSComplet::Classe);
  EXPECT_EQ(w.Hex(), COctetsEnfant);
  // Freed before the reading starts, so the object read back cannot lean on the one written.
  Liberer(o);

  w.Rembobiner();
  auto* lu = dynamic_cast<TTestEnfant*>(w.f->DeserialiserObjet(&TFSComplet::Classe));
  ASSERT_NE(lu, nullptr);
  // Nothing may be left over: a reader that consumed too little would otherwise pass unnoticed.
  EXPECT_EQ(w.flux->Restant(), 0);
  EXPECT_FALSE(lu->EstTemporaire());
  EXPECT_EQ(lu->GetEntier(), -4);
  EXPECT_EQ(lu->GetNumero(), 9u);
  EXPECT_EQ(lu->GetNom(), u"Français");
  TTestParent* c = lu->GetCible();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetEntier(), 12);
  EXPECT_EQ(lu->GetDuree(), 2.5);
  EXPECT_EQ(lu->GetPoids(), 0.25f);
  // Lien was never assigned, so this covers the round trip of an empty interface reference.
  EXPECT_FALSE(lu->GetLien());
  EXPECT_TRUE(lu->GetActif());
  EXPECT_EQ(lu->GetDate().Value, 45000.5);
  EXPECT_EQ(lu->GetGrand(), -(int64_t(1) << 40));
  EXPECT_EQ(lu->GetLongueur().FValeur, 0.5);
  // The typed and the numbered accessors reach the same parameters.
  EXPECT_EQ(lu->GetValeurParametreCardinal(1), 9u);
  EXPECT_EQ(lu->GetValeurParametreString(2), u"Français");
  Liberer(lu);  // frees its parameters and the object read (the sanitizer checks)
}

TEST(Serializable, LesDeclarationsNOntLieuQuUneFois) {
  const int avant = GDeclarations;
  for (int i = 0; i < 1000; ++i) Liberer(Creer<TTestEnfant>());
  // The difference is 1 when this test is the first to create a TTestEnfant and 0 when an earlier
  // one did. The total checked next is 1 in both cases.
  EXPECT_LE(GDeclarations - avant, 1);
  EXPECT_EQ(GDeclarations, 1);
}

TEST(Serializable, TypeSansClasseDeParametre) {
  // The second attempt checks that the failure is remembered: it must raise the same message
  // again, not build an object lacking a parameter.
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
    // The name is empty because no property stands at index 1, hence there is no type to quote.
    EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"\" sont incomplètes ou manquantes.");
  }
}

TEST(Serializable, LaListeDonneLesDescripteurs) {
  // Position, name, upper-case type name, kind.
  struct Cas {
    int Position;
    const char16_t* Nom;
    const char16_t* Type;
    TTypeKind Kind;
  };
  const Cas cas[] = {
      {0, u"Entier", u"INTEGER", tkInteger},    {1, u"Numero", u"CARDINAL", tkInteger},
      {2, u"Nom", u"STRING", tkUString},        {3, u"Cible", u"TTESTPARENT", tkClass},
      {4, u"Duree", u"DOUBLE", tkFloat},        {5, u"Poids", u"SINGLE", tkFloat},
      {6, u"Lien", u"IINTERFACE", tkInterface}, {7, u"Actif", u"BOOLEAN", tkEnumeration},
      {8, u"Date", u"TDATETIME", tkFloat},      {9, u"Grand", u"INT64", tkInt64},
      {10, u"Longueur", u"TYPEDUREE", tkRecord},
  };
  static_assert(TTestEnfant::NombreProprietesPubliees == 11);
  static_assert(TTestPetitEnfant::NombreProprietesPubliees == 11);
  // The casts give both addresses the one type that a braced list needs, as each class reference
  // has a type of its own.
  for (TClass classe : {static_cast<TClass>(&TTestEnfant::Classe), static_cast<TClass>(&TTestPetitEnfant::Classe)}) {
    TListeProprietesPubliees* l = Creer<TListeProprietesPubliees>(classe);
    ASSERT_EQ(l->Count(), 11);  // the grandchild adds none of its own
    for (const Cas& c : cas) {
      const TProprietePubliee* p = l->Propriete(c.Position);
      EXPECT_EQ(p->Libelle(), c.Nom) << c.Position;
      EXPECT_EQ(p->NomDuType(), c.Type) << c.Position;
      EXPECT_EQ(p->LeType(), c.Kind) << c.Position;
      EXPECT_TRUE(p->Stockee());
    }
    // For a property of class type, the descriptor also leads to the class reference of the
    // declared target.
    EXPECT_EQ(l->Propriete(3)->GetClasse(), &TTestParent::Classe);
    Liberer(l);
  }
  TTestPetitEnfant* o = Creer<TTestPetitEnfant>();
  EXPECT_EQ(o->NombreParametres(), 11);
  o->SetNom(u"x");
  // The inherited typed accessor writes parameter 2 of the grandchild, the number it has in the
  // parent.
  EXPECT_EQ(o->GetValeurParametreString(2), u"x");
  Liberer(o);
}

TEST(Serializable, UnObjetDUneAutreClasseLuCommeLaClasseDeclareeEstRefuse) {
  TTestEnfant* o = Creer<TTestEnfant>();
  EXPECT_EQ(o->GetCible(), nullptr);
  // Any TObject that is not a TTestParent would do here; a parameter object is simply at hand.
  TParametreInteger* autre = Creer<TParametreInteger>();
  o->SetValeurParametreObject(3, autre);  // as a peer's stream may hold
  EXPECT_THROW(o->GetCible(), EInvalidCast);
  // The refused read leaves the parameter as it was: the untyped accessor still returns the
  // object.
  EXPECT_EQ(o->GetValeurParametreObject(3), autre);
  TTestParent* cible = Creer<TTestParent>();
  o->SetCible(cible);
  EXPECT_EQ(o->GetCible(), cible);
  // Parameter 3 was not told to free its value here, so the test keeps ownership of both objects
  // and frees them itself.
  Liberer(o);
  Liberer(autre);
  Liberer(cible);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Tracing

class TTestDeux : public TSerializable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestDeux, TClasseSerializable>)
  ZV_PROPRIETES_PUBLIEES(TTestDeux, TSerializable, (Numero, uint32_t, 0), (Nom, Chaine, 1))
  using TSerializable::TSerializable;
};
constinit const TClasseDe<TTestDeux, TClasseSerializable> TTestDeux::Classe{u"TTestDeux", &TSerializable::Classe};

// The cast is unchecked: the tracer must write to a memory stream, as the default-built ones in
// these tests do.
std::string Memoire(const TCustomTraceur& t) { return static_cast<TMemoryStream*>(t.Stream())->Octets(); }

// Each nesting level adds two spaces: the object's class, then each parameter's class, then its
// type name and value.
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
  o->SetNumero(7);
  o->SetNom(u"abc");
  TCustomTraceur t;
  EXPECT_EQ(o->Tracer(true, &t), CTraceDeux);
  // The text returned by Tracer is also written to the tracer's stream, there in UTF-8.
  EXPECT_EQ(Memoire(t), plat::ToUtf8(CTraceDeux));
  // Every paragraph opened has been closed, so a following trace would start at the margin again.
  EXPECT_EQ(t.Indentation(), 0);
  // Through the interface, the object's own operations answer.
  TRef<ITracable> i = Supports<ITracable>(o->AsIInterface());
  ASSERT_TRUE(i);
  TCustomTraceur t2;
  EXPECT_EQ(i->Tracer(false, &t2), CTraceDeux);
  EXPECT_EQ(i->TracerAttributs(&t2), u"");
  // Off: nothing at all; one parameter off: the others still trace.
  i->SetTraceActive(false);
  // The flag was changed through the interface and is read on the object: both share one state.
  EXPECT_FALSE(o->GetTraceActive());
  EXPECT_EQ(o->Tracer(true, &t2), u"");
  EXPECT_EQ(o->TracerElements(true, &t2), u"");
  i->SetTraceActive(true);
  o->Parametre(0)->SetTraceActive(false);
  // The silenced parameter disappears with its heading, leaving no empty paragraph behind.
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
    // Asking the delegate for ITracable gives the same pointer back, not a second delegate.
    EXPECT_EQ(i.get(), j.get());
    EXPECT_FALSE(i->TraceDebug().empty());
  }
  // The three rounds took and dropped six ITracable references, yet only the root's reference is
  // counted, so none leaked and none was released twice.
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
