/*
 * Exercises the metadata entries that TSingletonMetaInfo hands out: an entry is obtained from a
 * class description or a GUID, then found again by name. The tests share the class descriptions
 * declared at the top and nothing resets the entries between tests, so the assertions compare
 * entries with one another instead of counting them. The last test is separate: it takes a global
 * critical section from first use to deletion and reads its state word at each stage.
 */
#include "foundation/object/MetaInfo.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
// Each description points at its parent's address, which gives the chain Niveau3, Niveau2,
// Niveau1, TObject. With constinit the chain is ready before any dynamic initialisation runs.
constinit const TClasse ClasseNiveau1{u"TTestNiveau1", &ClasseTObject};
constinit const TClasse ClasseNiveau2{u"TTestNiveau2", &ClasseNiveau1};
constinit const TClasse ClasseNiveau3{u"TTestNiveau3", &ClasseNiveau2};
// Two classes of the same name, as two modules could declare them.
constinit const TClasse ClasseDoublonA{u"TTestDoublon", &ClasseTObject};
constinit const TClasse ClasseDoublonB{u"TTestDoublon", &ClasseTObject};

constexpr TGUID GuidCardinal = TGUID::Parse("{D4B4E294-DF27-413D-9616-D75D69765B60}");

// Asks for the deepest class only, then reaches the ancestors' entries by climbing from it.
TEST(MetaInfo, LesAncetresRecoiventLeurEntree) {
  TRef<IMetaInfoClasse> c3 = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseNiveau3);
  ASSERT_TRUE(c3);
  // Entries hold the name in capitals, whatever the case in the description.
  EXPECT_EQ(c3->GetNom(), u"TTESTNIVEAU3");
  EXPECT_EQ(c3->GetClasse(), &ClasseNiveau3);
  TRef<IMetaInfoClasse> c2 = c3->GetMetaInfoClasseMere();
  ASSERT_TRUE(c2);
  EXPECT_EQ(c2->GetNom(), u"TTESTNIVEAU2");
  TRef<IMetaInfoClasse> c1 = c2->GetMetaInfoClasseMere();
  ASSERT_TRUE(c1);
  EXPECT_EQ(c1->GetClasse(), &ClasseNiveau1);
  TRef<IMetaInfoClasse> racine = c1->GetMetaInfoClasseMere();
  ASSERT_TRUE(racine);
  EXPECT_EQ(racine->GetNom(), u"TOBJECT");
  // The root answers a null reference, which is what ends a climb through the parents.
  EXPECT_FALSE(racine->GetMetaInfoClasseMere());

  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseNiveau3), c3);
  // The entry met while climbing and the one requested directly must be the same object.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseNiveau2), c2);
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
}

TEST(MetaInfo, RechercheParNomSansCasse) {
  TRef<IMetaInfoClasse> c = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseNiveau2);
  for (const char16_t* nom : {u"ttestniveau2", u"TTestNiveau2", u"TTESTNIVEAU2"})
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(nom), TRef<IMetaInfo>(c)) << plat::ToUtf8(nom);
  // An unknown name gives a null reference; the lookup does not create an entry.
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TTestInconnue"));
}

TEST(MetaInfo, DeuxClassesDeMemeNom) {
  TRef<IMetaInfoClasse> a = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseDoublonA);
  TRef<IMetaInfoClasse> b = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseDoublonB);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetClasse(), &ClasseDoublonA);
  EXPECT_EQ(b->GetClasse(), &ClasseDoublonB);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseDoublonA), a);
  // A name shared by two classes finds neither of them, while the lookup by description still
  // tells them apart.
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TTestDoublon"));
}

TEST(MetaInfo, TypeDeBaseEtSesAlias) {
  // The GUID is the key of the entry; the name and the three aliases are further ways to find it.
  TRef<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfo(GuidCardinal, u"CARDINAL", {u"LONGWORD", u"LONGCARD", u"UINT32"});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetNom(), u"CARDINAL");
  for (const char16_t* nom : {u"CARDINAL", u"cardinal", u"LONGWORD", u"LongWord", u"LONGCARD", u"longcard", u"UINT32",
                              u"uint32"})
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(nom), m) << plat::ToUtf8(nom);
  // A second declaration under the same GUID gives the first entry unchanged.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(GuidCardinal, u"AUTRE", {u"ALIAS"}), m);
  EXPECT_EQ(m->GetNom(), u"CARDINAL");
  // The refused name must not become a way to reach the existing entry.
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"AUTRE"));
  TRef<IMetaInfoGuid> g = Supports<IMetaInfoGuid>(m);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->GetGuidAffecte());
  EXPECT_EQ(g->GetGuid(), GuidCardinal);
}

TEST(MetaInfo, GuidAttribueAUneClasse) {
  TRef<IMetaInfo> c(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseNiveau1));
  // Has to come before GetGuidMetaInfo, and holds only while no earlier test has asked for a GUID
  // for this class.
  EXPECT_FALSE(Supports<IMetaInfoGuid>(c)->GetGuidAffecte());
  const TGUID g = TSingletonMetaInfo::GetGuidMetaInfo(c);
  EXPECT_FALSE(g.EstNul());
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(c), g);
  // The new GUID leads back to the class entry, so the name given here is not used.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(g, u"IGNORE"), c);
}

TEST(MetaInfo, LesEntreesOntLeurPropreClasse) {
  TRef<IMetaInfo> c(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseNiveau1));
  TRef<IMetaInfoClasse> de = Supports<IAvecMetaInfoClasse>(c)->GetMetaInfoClasse();
  EXPECT_EQ(de->GetNom(), u"TMETAINFOCLASSE");
  EXPECT_EQ(de->GetMetaInfoClasseMere()->GetNom(), u"TMETAINFO");
  EXPECT_TRUE(Supports<IInterfaceExtensible>(c));
}

struct ITestExtension : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};

TEST(MetaInfo, ExtensionVitAvecLEntree) {
  // Static because the entry keeps this address, as GetClasse shows, and may outlive the test
  // body.
  constinit static const TClasse classe{u"TTestAvecExtension", &ClasseTObject};
  struct TExtension : TObjetInterfacable, virtual ITestExtension {
    ZV_INTERFACES(TObjetInterfacable, ITestExtension)
    TExtension() : TObjetInterfacable(true) {}
    int Valeur() override { return 42; }
  };
  TRef<IMetaInfoClasse> c = TSingletonMetaInfo::GetMetaInfoClasse(&classe);
  // The test keeps no reference of its own to the extension; it is reached again through the entry
  // alone.
  EXPECT_TRUE(c->AjouterInterface(ITestExtension::IID, Creer<TExtension>()));
  TRef<ITestExtension> e = Supports<ITestExtension>(c);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Valeur(), 42);
}

TEST(MetaInfo, MajusculesDesNoms) {
  // Accented letters are raised too, while digits and the underscore stay as they are.
  EXPECT_EQ(NomMetaInfoMajuscules(u"TypeDuree_1é"), u"TYPEDUREE_1É");
}

TEST(SectionCritiqueGlobale, InitialiseeUneSeuleFoisEtSupprimeeApresUsage) {
  // No explicit initialisation follows: the first of the eight threads to enter has to bring it
  // about.
  static TypeSectionCritiqueGlobale section{};
  int compteur = 0;
  std::vector<std::thread> fils;
  for (int t = 0; t < 8; ++t)
    fils.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        EntrerSectionCritiqueGlobale(section);
        EntrerSectionCritiqueGlobale(section);  // recursive for its owner
        // A plain int, so the total of 8 x 1000 = 8000 is guaranteed only if the section keeps the
        // threads apart.
        ++compteur;
        SortirSectionCritiqueGlobale(section);
        SortirSectionCritiqueGlobale(section);
      }
    });
  for (auto& f : fils) f.join();
  EXPECT_EQ(compteur, 8000);
  EXPECT_EQ(section.Etat.load(), 0x40000000u);

  EntrerSectionCritiqueGlobale(section);
  // Finalised while still held, so deletion must wait for the exit below. The state goes from
  // 0x40000000 to 0xC0000001 here, and to 0x80000000 once the holder leaves.
  FinaliserSectionCritiqueGlobale(section);
  FinaliserSectionCritiqueGlobale(section);  // once only
  EXPECT_EQ(section.Etat.load(), 0xC0000001u);
  SortirSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat.load(), 0x80000000u);
}
}  // namespace
