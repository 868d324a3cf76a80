/*
 * Exercises tables whose articles are known both by a number, which the table gives, and by an
 * ident, which is a field of the content. The plain calls (CreerArticle, ModifierArticle,
 * DetruireArticle) answer 0 or false on refusal, while the CS calls also check idents and
 * references between tables and raise an exception. The fixture holds linked tables of countries,
 * places and notes; the typed tests build their own tables to watch keyed indexes. With a
 * persistence set, the CS calls hand over to it and leave the local articles alone.
 */
#include "data/xi/TXiClientServeur.h"

#include <gtest/gtest.h>

#include "app/runtime/OptionsWrappers.h"
#include "data/testing/ArticlesTest.h"
#include "data/testing/TablesTest.h"

namespace {

using namespace TestXi;
using Numeros = std::vector<uint32_t>;

// Googletest builds a new fixture for each test, so numbers and idents start again at 1; the
// literal numbers expected below depend on that.
struct ClientServeur : ::testing::Test {
  TBaseTest b;
};

TEST_F(ClientServeur, IdentsEtTraduction) {
  uint32_t fr = b.CreerPays(u"France");
  uint32_t it = b.CreerPays(u"Italie");
  EXPECT_EQ(b.Pays->NumeroEnIdent(it), 2u);
  EXPECT_EQ(b.Pays->IdentEnNumero(1), fr);
  EXPECT_EQ(b.Pays->IdentEnNumero(9), 0u);
  // The Ex forms raise for an unknown ident or number such as 9, but 0 stands for "none" and
  // translates to 0 without raising.
  EXPECT_EQ(b.Pays->IdentEnNumeroEx(0), 0u);
  EXPECT_EQ(b.Pays->NumeroEnIdentEx(0), 0u);
  EXPECT_THROW(b.Pays->IdentEnNumeroEx(9), EExceptionArticleInexistant);
  EXPECT_THROW(b.Pays->NumeroEnIdentEx(9), EExceptionArticleInexistant);
  // The answer keeps the order of the numbers asked for, so {it, fr} gives {2, 1}.
  EXPECT_EQ(b.Pays->NumerosEnIdent({it, fr}), (Numeros{2, 1}));
  EXPECT_EQ(b.Pays->ListeArticlesParIdent(), (Numeros{1, 2}));
  EXPECT_EQ(b.Pays->IndexComparaison(1), b.Pays->IndexParIdent_());
  EXPECT_EQ(b.Pays->FIndexParNom->ToString(), u"TIndexComparaisonRTTI [Nom]");
}

// The translation of an ident follows every change of the table: a change
// of ident, a deletion, a number taken again, a rolled-back level; after
// each step every ident translates to the article that holds it (0 when
// none does).
TEST_F(ClientServeur, IdentEnNumeroSuitLesChangements) {
  TXiPays& t = *b.Pays;
  auto creer = [&](uint32_t AIdent, const char16_t* ANom) {
    TypePays p{AIdent, ANom};
    return t.CreerArticle_Untyped(&p);
  };
  auto modifier = [&](uint32_t ANumero, uint32_t AIdent, const char16_t* ANom) {
    TypePays p{AIdent, ANom};
    return t.ModifierArticle_Untyped(ANumero, &p);
  };
  auto verifier = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    // The expected number comes from a scan of every article. The range goes past 9, the highest
    // ident used here, so idents that nobody holds are checked to give 0 too.
    for (uint32_t ident = 1; ident <= 12; ++ident) {
      uint32_t attendu = 0;
      for (uint32_t n : t.NumerosArticles())
        if (t.NumeroEnIdent(n) == ident) attendu = n;
      EXPECT_EQ(t.IdentEnNumero(ident), attendu) << ident;
    }
  };
  const uint32_t fr = creer(1, u"France"), it = creer(2, u"Italie"), es = creer(3, u"Espagne");
  verifier("created");
  EXPECT_TRUE(modifier(fr, 7, u"France"));
  verifier("ident changed");
  EXPECT_FALSE(modifier(it, 3, u"Italie"));  // the ident of Espagne: refused
  verifier("change refused");
  EXPECT_TRUE(t.DetruireArticle(it));
  verifier("deleted");
  EXPECT_EQ(creer(9, u"Portugal"), it);  // the number of Italie again
  verifier("number taken again");
  // Inside this level Belgique is created with ident 4, Espagne goes from 3 to 5 and France (7) is
  // deleted. The rollback must undo all three: 3 and 7 translate again, 4 and 5 give 0.
  t.InitTransaction();
  const uint32_t be = creer(4, u"Belgique");
  EXPECT_TRUE(modifier(es, 5, u"Espagne"));
  EXPECT_TRUE(t.DetruireArticle(fr));
  EXPECT_EQ(t.IdentEnNumero(4), be);
  verifier("inside the level");
  t.Rollback();
  verifier("rolled back");
  EXPECT_EQ(t.IdentEnNumero(3), es);
  EXPECT_EQ(t.IdentEnNumero(7), fr);
  t.InitTransaction();
  EXPECT_TRUE(modifier(es, 6, u"Espagne"));
  t.Commit();
  verifier("committed");
}

// Without an ident in the record there is no index to translate with, so the translations answer 0
// even for an article that exists.
TEST(ClientServeurSansIdent, PasDIndexParIdent) {
  TXiSansIdent t;
  TypeSansIdent s{4};
  uint32_t n = t.CreerArticle(s);
  EXPECT_EQ(t.IndexParIdent_(), nullptr);
  EXPECT_EQ(t.IdentEnNumero(1), 0u);
  EXPECT_EQ(t.NumeroEnIdent(n), 0u);
  EXPECT_EQ(t.GetIdent_(&s), 0u);
}

// ModifierCS refuses a content whose ident differs from the stored one, whereas
// ModifierArticle_Untyped takes such a change. Putting back 1, the ident of the first country,
// lets the new name through.
TEST_F(ClientServeur, IdentProtege) {
  uint32_t fr = b.CreerPays(u"France");
  TypePays p;
  b.Pays->Get(fr, p);
  p.Ident = 99;
  try {
    b.Pays->ModifierCS(fr, p);
    // Reached only when nothing was raised; without it, a call that wrongly succeeds would pass
    // the test unseen.
    FAIL();
  } catch (const EExceptionModificationIdent& e) {
    EXPECT_EQ(e.Message(), u"Tentative de modification d'un champ protégé (ident)");
  }
  p.Ident = 1;
  p.Nom = u"République française";
  b.Pays->ModifierCS(fr, p);
  EXPECT_EQ(b.Pays->GetArticle(fr)->FContenu.Nom.EnChaine(), u"République française");
}

TEST_F(ClientServeur, SuppressionDUnArticleReference) {
  uint32_t fr = b.CreerPays(u"France");
  uint32_t paris = b.CreerLieu(u"Paris", fr);
  try {
    b.Pays->DetruireCS(fr);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé");
    EXPECT_EQ(e.FTable, b.Pays);
    EXPECT_EQ(e.FNumeroArticle, fr);
  }
  // In debug mode the message also names the referring field and the target, here TXiPays[1] for
  // France.
  OptionsLibrairies.Debug = true;
  try {
    b.Pays->DetruireCS(fr);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message(),
              u"Tentative de suppression d'un article référencé : TXiLieu : (null_ok) NumeroPays -> TXiPays[1]");
  }
  // The option is shared and outlives this test, so it is put back for the tests that follow.
  OptionsLibrairies.Debug = false;
  EXPECT_TRUE(b.Pays->Existe(fr));
  // The place has to go first: once nothing refers to France, the same DetruireCS succeeds.
  b.Lieux->DetruireCS(paris);
  b.Pays->DetruireCS(fr);
  EXPECT_FALSE(b.Pays->Existe(fr));
}

TEST_F(ClientServeur, TextesDesReferences) {
  ASSERT_EQ(b.Lieux->Referencements().size(), 2u);
  EXPECT_EQ(b.Lieux->Referencements()[0]->ToString(), u"TXiLieu : (null_ok) NumeroPays -> TXiPays");
  EXPECT_EQ(b.Lieux->Referencements()[0]->ToStringAvecNumeros({1, 2}),
            u"TXiLieu : (null_ok) NumeroPays -> TXiPays[1, 2]");
  // A note has no fixed target table, so its text names the field that selects one, and its
  // reference counts among those that may point to the countries.
  ASSERT_EQ(b.Notes->Referencements().size(), 1u);
  EXPECT_EQ(b.Notes->Referencements()[0]->ToString(), u"TXiNote : (par_ident) IdentCible -> Table du genre Genre");
  EXPECT_EQ(b.Pays->ReferencementsInverses().size(), 2u);  // the place's and the note's
}

TEST_F(ClientServeur, ReferencesInvalides) {
  uint32_t fr = b.CreerPays(u"France");
  // Only country 1 exists, so 7 points at nothing.
  TypeLieu l{b.Lieux->GetIdentValide(), u"Nulle part", 7, 0};
  try {
    b.Lieux->CreerCS(l);
    FAIL();
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(e.Message(), u"Erreur de référencement : TXiLieu : (null_ok) NumeroPays -> TXiPays");
  }
  l.NumeroPays = 0;  // allowed
  uint32_t n = b.Lieux->CreerCS(l);
  // An invalid value kept as it was does not raise; another one does.
  TypeLieu casse = l;
  casse.NumeroPays = 7;
  // ModifierArticle does not check references, which lets the test store the dangling 7 that
  // CreerCS refused.
  b.Lieux->ModifierArticle(n, casse);
  casse.Nom = u"Ailleurs";
  EXPECT_NO_THROW(b.Lieux->ModifierCS(n, casse));
  casse.NumeroPays = 8;
  EXPECT_THROW(b.Lieux->ModifierCS(n, casse), EExceptionReferencementInvalide);
  // Letting an unchanged 7 through did not make it valid: this check fails until fr replaces it.
  // It also answers false for an absent article such as 99.
  EXPECT_FALSE(b.Lieux->ReferencesExternesValides(n));
  casse.NumeroPays = fr;
  b.Lieux->ModifierCS(n, casse);
  EXPECT_TRUE(b.Lieux->ReferencesExternesValides(n));
  EXPECT_FALSE(b.Lieux->ReferencesExternesValides(99));
}

TEST_F(ClientServeur, ReferencesParGenreEtParIdent) {
  uint32_t fr = b.CreerPays(u"France");
  uint32_t lyon = b.CreerLieu(u"Lyon", fr);
  // The note's reference holds an ident, not a number, so the number of Lyon is translated first;
  // Genre picks the table in which that ident is looked up.
  TypeNote note{b.Notes->GetIdentValide(), TypeGenreCible::Lieu, b.Lieux->NumeroEnIdent(lyon)};
  uint32_t n = b.Notes->CreerCS(note);
  note.IdentCible = 55;
  // A fresh ident, so that the refusal can come only from the missing target 55 and not from an
  // ident already in use.
  note.Ident = b.Notes->GetIdentValide();
  EXPECT_THROW(b.Notes->CreerCS(note), EExceptionReferencementInvalide);
  note.Genre = TypeGenreCible::Autre;  // no table for that genre: anything goes
  EXPECT_NO_THROW(b.Notes->CreerCS(note));
  note.Genre = TypeGenreCible::Pays;
  // This reference is not marked null_ok, so 0 is refused here, unlike in NumeroPays.
  note.IdentCible = 0;
  EXPECT_THROW(b.Notes->CreerCS(note), EExceptionReferencementInvalide);
  EXPECT_TRUE(b.Lieux->ArticleEstReference(lyon));
  EXPECT_TRUE(b.Lieux->ArticleEstReferencePar(lyon, b.Notes));
  EXPECT_FALSE(b.Pays->ArticleEstReferencePar(fr, b.Notes));
  Numeros l;
  b.Lieux->NumerosReferencantsPourArticle(lyon, b.Notes, l);
  EXPECT_EQ(l, (Numeros{n}));
  EXPECT_EQ(b.Pays->NombreReferencantsPourArticle(fr), 1u);
}

// A link from an article to itself does not count as a reference, otherwise DetruireCS could never
// delete it. The link from C to A does count, and once C is gone A can go while still pointing at
// itself.
TEST_F(ClientServeur, AutoReferenceSeuleSupprimable) {
  uint32_t a = b.CreerLieu(u"A", 0);
  TypeLieu l;
  b.Lieux->Get(a, l);
  l.NumeroVoisin = a;
  b.Lieux->ModifierCS(a, l);
  EXPECT_FALSE(b.Lieux->ArticleEstReference(a));
  uint32_t c = b.CreerLieu(u"C", 0, a);
  EXPECT_TRUE(b.Lieux->ArticleEstReference(a));
  b.Lieux->DetruireCS(c);
  EXPECT_NO_THROW(b.Lieux->DetruireCS(a));
}

// An ident handed out inside a level is given back by the rollback, though no article was created
// with it.
TEST_F(ClientServeur, IdentRenduParUnRollback) {
  b.Pays->InitTransaction();
  uint32_t i = b.Pays->GetIdentValide();
  b.Pays->Rollback();
  EXPECT_EQ(b.Pays->GetIdentValide(), i);
}

// The table is empty, so 5 names no article; Get raises where TryGet only answers false.
TEST_F(ClientServeur, OperationsLocalesEnEchec) {
  EXPECT_THROW(b.Pays->DetruireCS(5), EExceptionArticleInexistant);
  TypePays p{1, u"X"};
  EXPECT_THROW(b.Pays->ModifierCS(5, p), EExceptionArticleInexistant);
  EXPECT_THROW(b.Pays->Get(5, p), EExceptionArticleInexistant);
  EXPECT_FALSE(b.Pays->TryGet(5, p));
}

// A typed table of records holding a text.
class TXiElementsCS : public TXiClientServeur<TypeElement> {};

// Answers the number of the new article, or 0 when a unique index refuses it. The ident is a fresh
// one, so a clash in these tests comes from ACle alone.
uint32_t CreerElement(TXiElementsCS& t, int32_t ACle, Chaine ANom = u"") {
  TypeElement e{t.GetIdentValide(), ACle, 0, std::move(ANom)};
  return t.CreerArticle(e);
}

TEST(ClientServeurTypee, TryGetVideLaCibleDUnArticleAbsent) {
  TXiElementsCS t;
  const uint32_t n = CreerElement(t, 5, u"cinq");
  // Filled with other values beforehand, so that the checks show TryGet clearing the fields when
  // the article is absent.
  TypeElement e{99, 1, 2, u"x"};
  EXPECT_FALSE(t.TryGet(n + 1, e));
  EXPECT_EQ(e.Ident, 0u);
  EXPECT_EQ(e.Cle, 0);
  EXPECT_EQ(e.Groupe, 0);
  EXPECT_EQ(e.Nom, u"");
  EXPECT_FALSE(t.TryGet(0, e));
  EXPECT_TRUE(t.TryGet(n, e));
  EXPECT_EQ(e.Ident, 1u);
  EXPECT_EQ(e.Cle, 5);
  EXPECT_EQ(e.Nom, u"cinq");
}

// #1 K=7, #2 K=7, #3 K=3 under a non-uniform index: its filter, or none,
// decides each article's mode.
TEST(ClientServeurTypee, IndexNonUniformeSelonSonFiltre) {
  struct Cas {
    const char* Nom;
    TProcModeIndex<TypeElement> Filtre;
    std::vector<uint32_t> Crees;  // the numbers the creations answer
    Numeros Liste;
  };
  // In the last case the second 7 is refused and answers 0; a refused creation uses up no number,
  // so key 3 becomes article 2 and the order 3, 7 gives {2, 1}. Without a filter, equal keys stay
  // in number order: 3, 7, 7 gives {3, 1, 2}.
  const Cas cas[] = {
      {"no filter: non-unique", nullptr, {1, 2, 3}, {3, 1, 2}},
      {"K=3 left out", [](const TypeElement& e) { return e.Cle == 3 ? modeNonIndexe : modeNonUnique; }, {1, 2, 3},
       {1, 2}},
      {"every article unique", [](const TypeElement&) { return modeUnique; }, {1, 0, 2}, {2, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TXiElementsCS t;
    auto* i = t.CreerIndexNonUniforme({u"Cle"}, 2, c.Filtre);
    EXPECT_EQ(i->Uniforme(), !c.Filtre);
    std::vector<uint32_t> crees;
    for (int32_t k : {7, 7, 3}) {
      crees.push_back(CreerElement(t, k));
      if (crees.back() == 0) {
        EXPECT_EQ(t.Resultat(), RESULTAT_CREATION_REFUSEE);
        EXPECT_EQ(t.IndexErreur(), i);
      }
    }
    EXPECT_EQ(crees, c.Crees);
    EXPECT_EQ(i->NumerosArticles(), c.Liste);
  }
}

// An index made on a table that already holds articles takes them all in;
// a unique one over two equal keys is refused, naming them, and the table
// is left as it was.
TEST(ClientServeurTypee, IndexCreeSurUneTableRemplie) {
  TXiElementsCS t;
  for (int32_t k : {30, 10, 20, 10}) CreerElement(t, k);
  // Removes the second 10, which the unique index made below would refuse, and frees number 4 for
  // the later creation with key 25.
  t.DetruireArticle(4);
  auto* nonUnique = t.CreerIndex(false, {u"Cle"}, 2);
  EXPECT_EQ(nonUnique->NumerosArticles(), (Numeros{2, 3, 1}));
  // The "!" reverses the order: keys 30, 20, 10 give {1, 3, 2}.
  auto* unique = t.CreerIndex(true, {u"!Cle"}, 3);
  EXPECT_EQ(unique->NumerosArticles(), (Numeros{1, 3, 2}));
  // Only the key counts in the search: 20 is enough to find article 3, whatever the ident and the
  // name.
  TypeElement m{0, 20, 0, u""};
  EXPECT_EQ(unique->TrouverNumero(m), 3u);
  // The new index follows the changes that come after.
  EXPECT_EQ(CreerElement(t, 20), 0u);
  EXPECT_EQ(t.IndexErreur(), unique);
  EXPECT_EQ(CreerElement(t, 25), 4u);
  EXPECT_EQ(unique->NumerosArticles(), (Numeros{1, 4, 3, 2}));
  EXPECT_EQ(nonUnique->NumerosArticles(), (Numeros{2, 3, 4, 1}));


  // Clashes at 10 (#2, #6), 20 (#3, #5) and 30 (#1, #4): the one named is
  // the first a creation in number order meets.
  TXiElementsCS d;
  for (int32_t k : {30, 10, 20, 30, 20, 10}) CreerElement(d, k);
  // A refused index must leave no hook behind, nor stay reachable as comparison 2.
  const size_t hooks = d.Hooks().size();
  try {
    d.CreerIndex(true, {u"Cle"}, 2);
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(), u"Erreur lors de la création de l'index : les articles 1 et 4 ont la même clé unique");
  }
  EXPECT_EQ(d.Hooks().size(), hooks);
  EXPECT_EQ(d.IndexComparaison(2), nullptr);
  EXPECT_EQ(d.NombreArticles(), 6u);
}

// A persistence that records what it is handed.
class TPersistanceEspion : public IPersistanceXi {
 public:
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  // The count is constant because the object lives on the test's stack: references taken on it do
  // not own it.
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  // Answers 42, a number the table would not give here, so the test can tell where CreerCS got its
  // result.
  uint32_t PersisterCreation(const void*) override {
    Journal += u"C";
    return 42;
  }
  void PersisterModification(uint32_t, const void*) override { Journal += u"M"; }
  void PersisterSuppression(uint32_t) override { Journal += u"D"; }
  void GererArticlesInitiaux(bool) override {}
  Chaine GetNomDonnee() override { return u"Pays"; }
  Chaine Journal;
};

TEST_F(ClientServeur, OperationsParLaPersistance) {
  uint32_t fr = b.CreerPays(u"France");
  TPersistanceEspion p;
  TRef<IAccesPersistanceXi> acces = Supports<IAccesPersistanceXi>(static_cast<TXiClientServeur_*>(b.Pays));
  ASSERT_TRUE(acces);
  acces->SetPersistance(TRef<IPersistanceXi>(&p));
  TypePays pays{b.Pays->GetIdentValide(), u"Espagne"};
  EXPECT_EQ(b.Pays->CreerCS(pays), 42u);
  b.Pays->Get(fr, pays);
  b.Pays->ModifierCS(fr, pays);
  b.Pays->DetruireCS(fr);
  // Each CS call reached the persistence once, in order. The count below stays at 1 because
  // neither the creation nor the deletion touched the local table.
  EXPECT_EQ(p.Journal, u"CMD");
  EXPECT_EQ(b.Pays->NombreArticles(), 1u);
  // The spy is destroyed at the end of this body, before the fixture and its table, so the table
  // must drop its reference first.
  acces->SetPersistance(nullptr);
}

TEST_F(ClientServeur, SuppressionRefuseeParUnHook) {
  uint32_t fr = b.CreerPays(u"France");
  // Nothing refers to this country, so the refusal comes from the hook alone: false from
  // AvantSuppression stops the deletion, and DetruireCS turns that into an exception.
  struct TRefus : THookXi {
    bool AvantSuppression(uint32_t, const void*) override { return false; }
  };
  b.Pays->AjouterHook(Creer<TRefus>());
  try {
    b.Pays->DetruireCS(fr);
    FAIL();
  } catch (const EExceptionSuppressionImpossible& e) {
    EXPECT_EQ(e.Message(), u"Suppression impossible");
  }
  EXPECT_TRUE(b.Pays->Existe(fr));
}

}  // namespace
