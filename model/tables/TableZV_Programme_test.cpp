/*
 * Drives the programme, content and relation tables of one product base through creations, lookups
 * and refused operations. The fixture builds the base with two resources and a subject; its
 * helpers then add articles and return the number given by CreerCS, which is 0 for a duplicate
 * key. The tests compare those numbers with what the indexes list, so the order in which a test
 * creates its articles matters to the lists it expects.
 */
#include "model/tables/TableZV_Programme.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_ProgrammeContenu.h"
#include "model/tables/TableZV_RelationProgrammeRessource.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with two resources and a subject, for the programmes,
// their contents and their relations.
struct Programmes : ::testing::Test {
  // Must stay ahead of the table pointers: members are initialised in declaration order, and those
  // read b.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiProgramme* programmes = b->XiProgramme();
  TXiProgrammeContenu* contenus = b->XiProgrammeContenu();
  TXiRelationProgrammeRessource* relations = b->XiRelationProgrammeRessource();
  uint32_t prof = 0, classe = 0, matiere = 0;
  Programmes() {
    prof = Ressource(TypeGenreRessource::Professeur, u"Durand");
    classe = Ressource(TypeGenreRessource::Classe, u"6A");
    TypeMatiere m{};
    // A fixed ident, not drawn from the counter: the first resource also has ident 1, in another
    // table.
    m.Ident = 1;
    m.Libelle = u"Maths";
    matiere = b->XiMatiere()->CreerCS(m);
  }
  // The table pointers were obtained from the base, so the base alone is released.
  ~Programmes() override { Liberer(b); }
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom) {
    TypeRessource r{};
    r.Ident = ++ident;
    r.Genre = AGenre;
    r.Nom = ANom;
    return b->XiRessource()->CreerCS(r);
  }
  uint32_t Programme(uint32_t ARessource, const Chaine& ANom) {
    // The counter advances even when the creation is refused, so a repeated attempt carries a new
    // ident and can only collide on its other keys.
    return programmes->CreerCS({++ident, ANom, ARessource, false});
  }
  uint32_t Contenu(uint32_t AProgramme, const Chaine& ANom, int32_t AOrdre) {
    return contenus->CreerCS({++ident, AProgramme, ANom, u"", 1, AOrdre});
  }
  uint32_t Relation(uint32_t AProgramme, uint32_t AMatiere, uint32_t ARessource, uint32_t AIdentRPR) {
    return relations->CreerCS({++ident, AProgramme, AMatiere, ARessource, AIdentRPR});
  }
  // Declared last, yet already 0 when the constructor body runs, since member initialisers come
  // first; the helpers called there can increment it.
  uint32_t ident = 0;
};

TEST_F(Programmes, LesProgrammesDUneRessourceParNom) {
  const uint32_t geometrie = Programme(prof, u"Géométrie"), algebre = Programme(prof, u"Algèbre");
  EXPECT_EQ(Programme(prof, u"ALGÈBRE"), 0u);  // unique for its resource, case ignored
  const uint32_t autre = Programme(classe, u"Algèbre");
  EXPECT_NE(autre, 0u);
  // Algèbre comes first although it was created second: the list follows the name part of the
  // index, not creation.
  EXPECT_EQ(programmes->NumerosArticlesDeRessourceNumero(prof), (Numeros{algebre, geometrie}));
  EXPECT_EQ(programmes->NumeroArticleDeRessourceEtNom(classe, u"algèbre"), autre);
  // The name exists, but for the other resource; both parts of the key must match.
  EXPECT_EQ(programmes->NumeroArticleDeRessourceEtNom(classe, u"Géométrie"), 0u);
  EXPECT_EQ(programmes->NumerosArticlesDeRessourceNumero(99), Numeros{});
}

TEST_F(Programmes, LesContenusParNoOrdre) {
  const uint32_t p = Programme(prof, u"Algèbre"), q = Programme(prof, u"Géométrie");
  // Created with positions 3, 1, 3, so the position order differs from the creation order.
  const uint32_t c3 = Contenu(p, u"Équations", 3), c1 = Contenu(p, u"Nombres", 1), c3bis = Contenu(p, u"Fractions", 3);
  ASSERT_NE(c3bis, 0u);  // equal positions are allowed
  // Position 1 leads, then the two contents at position 3 in the order they were created.
  EXPECT_EQ(contenus->NumerosArticlesDeProgrammeNumero(p), (Numeros{c1, c3, c3bis}));
  // A name is unique within its programme, case ignored, not across programmes.
  EXPECT_EQ(Contenu(p, u"NOMBRES", 4), 0u);
  const uint32_t ailleurs = Contenu(q, u"NOMBRES", 4);
  EXPECT_NE(ailleurs, 0u);
  EXPECT_EQ(contenus->NumeroArticleDeNoProgrammeEtNom(p, u"nombres"), c1);
  EXPECT_EQ(contenus->NumeroArticleDeNoProgrammeEtNom(q, u"Nombres"), ailleurs);
  EXPECT_EQ(contenus->NumerosArticlesDeProgrammeNumero(99), Numeros{});
}

TEST_F(Programmes, UneRelationSansMatiereEstRefusee) {
  const uint32_t p = Programme(prof, u"Algèbre");
  // A missing subject throws, whereas a duplicate key merely returns 0.
  EXPECT_THROW(Relation(p, 0, classe, 1), EExceptionReferencementInvalide);
  // The reference is checked before anything is stored, so the refusal leaves no article behind.
  EXPECT_EQ(relations->NombreArticles(), 0u);
  // Stored as read from a file, without the check, it stays there.
  TypeRelationProgrammeRessource lue{++ident, p, 0, classe, 1};
  EXPECT_NE(relations->CreerArticle(lue), 0u);
}

TEST_F(Programmes, UnProgrammeAppliqueDeuxFoisParIdentRPR) {
  const uint32_t p = Programme(prof, u"Algèbre"), q = Programme(classe, u"Algèbre");
  // IdentRPR 2 is created before 1, which lets the lists below show whether they sort on it.
  const uint32_t deux = Relation(p, matiere, classe, 2), un = Relation(p, matiere, classe, 1);
  EXPECT_EQ(Relation(p, matiere, classe, 2), 0u);  // the same whole key
  const uint32_t autre = Relation(q, matiere, prof, 1);
  // The lookup takes IdentRPR before the resource, the reverse of the Relation helper; both are
  // plain integers, so swapping them would still compile.
  EXPECT_EQ(relations->NumeroArticleDeProgrammeRessourceEtMatiere(p, matiere, 2, classe), deux);
  EXPECT_EQ(relations->NumeroArticleDeProgrammeRessourceEtMatiere(p, matiere, 3, classe), 0u);
  // Sorted on IdentRPR within the programme: 1, then 2.
  EXPECT_EQ(relations->NumerosArticlesDeProgrammeNumero(p), (Numeros{un, deux}));
  // By resource, creation order shows instead: the relation with IdentRPR 2 was made first.
  EXPECT_EQ(relations->NumerosArticlesDeRessourceNumero(classe), (Numeros{deux, un}));
  EXPECT_EQ(relations->NumerosArticlesDeMatiereNumero(matiere), (Numeros{deux, un, autre}));
  EXPECT_EQ(relations->NumerosArticlesDeMatiereNumero(99), Numeros{});
}

TEST_F(Programmes, LIndexSurIdentRPREtLIndexDesIdents) {
  const uint32_t p = Programme(prof, u"Algèbre");
  // After two resources and a programme the counter gives idents 4 and 5, while IdentRPR is 7 and
  // 5. Rank 1 is therefore c by IdentRPR but a by ident.
  const uint32_t a = Relation(p, matiere, classe, 7), c = Relation(p, matiere, prof, 5);
  // Index 6, on IdentRPR, under the name of the ident index, and the ident
  // index itself under its qualified name.
  ASSERT_NE(relations->FIndexParIdent, nullptr);
  EXPECT_EQ(relations->FIndexParIdent->NumeroDuRang(1), c);
  using TBase = TXiClientServeur<TypeRelationProgrammeRessource>;
  // The relation table's member hides the inherited one of the same name, hence the qualified
  // access. Casting both to their common base makes the pointers comparable.
  EXPECT_NE(static_cast<TIndexComparaison_*>(relations->FIndexParIdent),
            static_cast<TIndexComparaison_*>(relations->TBase::FIndexParIdent));
  // The accessor reaches the inherited index, not the one that hides it.
  EXPECT_EQ(relations->IndexParIdent_(), relations->TBase::FIndexParIdent);
  EXPECT_EQ(relations->TBase::FIndexParIdent->NumeroDuRang(1), a);
  EXPECT_EQ(relations->IdentEnNumero(relations->NumeroEnIdent(c)), c);
}

TEST_F(Programmes, UnProgrammeReferenceNeSeSupprimePas) {
  // Each programme is held by a different table, p by a content and q by a relation, so both kinds
  // of reference are tried.
  const uint32_t p = Programme(prof, u"Algèbre"), q = Programme(prof, u"Géométrie");
  Contenu(p, u"Nombres", 1);
  Relation(q, matiere, classe, 1);
  for (uint32_t n : {p, q}) {
    // Caught by hand rather than with EXPECT_THROW, because the message is examined too.
    try {
      programmes->DetruireCS(n);
      ADD_FAILURE() << n;
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
      // Searching backwards from position 0 can only match at the start, so this tests the prefix
      // and ignores what follows it.
      EXPECT_EQ(e.Message().rfind(u"Tentative de suppression d'un article référencé", 0), 0u);
    }
  }
  // The refused deletions removed neither the programmes nor the articles that refer to them.
  EXPECT_EQ(programmes->NombreArticles(), 2u);
  EXPECT_EQ(contenus->NombreArticles(), 1u);
  EXPECT_EQ(relations->NombreArticles(), 1u);
}

TEST_F(Programmes, LeDictionnaireDeConversionEstCeluiDeLaTable) {
  EXPECT_TRUE(programmes->LDictionnaireConversionProgrammme8040.empty());
  const uint32_t p = Programme(prof, u"Algèbre");
  // Filled by hand here, as a reader would: programme number to subject number.
  programmes->LDictionnaireConversionProgrammme8040[p] = matiere;
  programmes->LDictionnaireConversionProgrammme8040[p + 1] = 0;  // a programme that named no subject
  programmes->Vider();  // emptying the table leaves it to its reader
  // Asking the base again yields the same table, with both entries intact after Vider, including
  // the 0.
  EXPECT_EQ(b->XiProgramme()->LDictionnaireConversionProgrammme8040,
            (std::map<uint32_t, uint32_t>{{p, matiere}, {p + 1, 0}}));
}

}  // namespace
