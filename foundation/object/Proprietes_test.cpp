/*
 * Checks the lists of descriptors built from hand-written declarations: how gaps, missing indexes
 * and inheritance set the positions, what each descriptor then holds, and the exact text it
 * traces. The two test classes are chained, so the second list also contains everything the first
 * one does.
 */
#include "foundation/object/Proprietes.h"

#include <gtest/gtest.h>

namespace {

constinit const TClasse ClasseCible{u"TTestCible", &ClasseTObject};

// Index 2 is left out on purpose: the list must hold four descriptors for these three
// declarations, the one at position 2 being empty.
constinit const TInfoProprietePubliee ProprietesTrou[] = {
    ProprieteValeur<int32_t>(u"A", 0),
    ProprieteValeur<Chaine>(u"B", 1, false),
    ProprieteObjet(u"D", &ClasseCible, 3),
};
constinit const TClasse ClasseTrou{u"TTestTrou", &ClasseTObject, ProprietesTrou};

constinit const TInfoProprietePubliee ProprietesSansIndex[] = {
    ProprieteValeur<uint32_t>(u"Premier"),
    ProprieteInterface(u"Second"),
};
// Its parent is ClasseTrou, whose four positions come before the two properties declared here.
constinit const TClasse ClasseSansIndex{u"TTestSansIndex", &ClasseTrou, ProprietesSansIndex};

TEST(ProprietesPubliees, UnTrouDonneUnDescripteurVide) {
  TListeProprietesPubliees* l = Creer<TListeProprietesPubliees>(&ClasseTrou);
  ASSERT_EQ(l->Count(), 4);
  const TProprietePubliee* a = l->Propriete(0);
  EXPECT_EQ(a->Libelle(), u"A");
  EXPECT_EQ(a->NomDuType(), u"INTEGER");
  EXPECT_EQ(a->LeType(), tkInteger);
  // For a property that is not class-typed, the descriptor answers the root class and not nil.
  EXPECT_EQ(a->GetClasse(), &ClasseTObject);
  EXPECT_TRUE(a->Stockee());
  EXPECT_EQ(l->Propriete(1)->NomDuType(), u"STRING");
  EXPECT_FALSE(l->Propriete(1)->Stockee());
  const TProprietePubliee* vide = l->Propriete(2);
  EXPECT_EQ(vide->Libelle(), u"");
  EXPECT_EQ(vide->NomDuType(), u"");
  EXPECT_EQ(vide->LeType(), tkUnknown);
  EXPECT_FALSE(vide->Stockee());
  const TProprietePubliee* d = l->Propriete(3);
  EXPECT_EQ(d->LeType(), tkClass);
  EXPECT_EQ(d->GetClasse(), &ClasseCible);
  // The type name comes from the class reference, put in upper case; the trace below still shows
  // the class name as declared.
  EXPECT_EQ(d->NomDuType(), u"TTESTCIBLE");
  EXPECT_EQ(d->ClasseParente(), &ClasseTrou);
  Liberer(l);
}

TEST(ProprietesPubliees, SansIndexALaSuiteEtAncetresDAbord) {
  TListeProprietesPubliees* l = Creer<TListeProprietesPubliees>(&ClasseSansIndex);
  // Four inherited positions, the gap included, then Premier at 4 and Second at 5, in declaration
  // order.
  ASSERT_EQ(l->Count(), 6);
  EXPECT_EQ(l->Propriete(4)->Libelle(), u"Premier");
  EXPECT_EQ(l->Propriete(4)->NomDuType(), u"CARDINAL");
  EXPECT_EQ(l->Propriete(5)->Libelle(), u"Second");
  EXPECT_EQ(l->Propriete(5)->LeType(), tkInterface);
  EXPECT_EQ(l->Propriete(5)->NomDuType(), u"IINTERFACE");
  Liberer(l);
  // A nil class has no ancestry to walk, which gives an empty list and no error.
  TListeProprietesPubliees* seule = Creer<TListeProprietesPubliees>(nullptr);
  EXPECT_EQ(seule->Count(), 0);
  Liberer(seule);
}

}  // namespace

namespace {

TEST(ProprietesPubliees, SeTracentAvecLeurTypeEtLeurClasse) {
  TListeProprietesPubliees* l = Creer<TListeProprietesPubliees>(&ClasseTrou);
  struct Cas {
    int Position;
    const char16_t* Trace;
  };
  // The Classe line is expected for the class-typed property alone. Tracer adds a heading with the
  // class name and indents the attributes, while TracerAttributs, called further down, gives them
  // bare.
  const Cas cas[] = {
      {0, u"TProprietePubliee\r\n  Libelle = A\r\n  NomDuType = INTEGER\r\n  Type = tkInteger\r\n"},
      {1, u"TProprietePubliee\r\n  Libelle = B\r\n  NomDuType = STRING\r\n  Type = tkUString\r\n"},
      {2, u"TProprietePubliee\r\n  Libelle = \r\n  NomDuType = \r\n  Type = tkUnknown\r\n"},
      {3, u"TProprietePubliee\r\n  Libelle = D\r\n  NomDuType = TTESTCIBLE\r\n  Type = tkClass\r\n  Classe = TTestCible\r\n"},
  };
  for (const Cas& c : cas) {
    TCustomTraceur t;
    EXPECT_EQ(l->Propriete(c.Position)->Tracer(true, &t), c.Trace) << c.Position;
  }
  // Through the interface, and off.
  TProprietePubliee* d = l->Propriete(3);
  TRef<ITracable> i = Supports<ITracable>(d->AsIInterface());
  ASSERT_TRUE(i);
  TCustomTraceur t;
  EXPECT_EQ(i->TracerAttributs(&t), u"Libelle = D\r\nNomDuType = TTESTCIBLE\r\nType = tkClass\r\nClasse = TTestCible\r\n");
  // The interface and d are the same object, so switching the trace off through one silences the
  // other.
  i->SetTraceActive(false);
  EXPECT_EQ(d->TraceDebug(), u"");
  EXPECT_EQ(d->TracerAttributs(&t), u"");
  // The reference is given back before the list is freed, so that no interface still points at a
  // descriptor that is gone.
  i = nullptr;
  Liberer(l);
}

}  // namespace
