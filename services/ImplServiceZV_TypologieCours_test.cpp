/*
 * Drives the course typology service on a trial base and reads the typology table directly to see
 * what each operation left there. Successful operations return a null result, which is why they
 * are tested with EXPECT_FALSE; refusals are raised, and their message is compared. Protected
 * typologies, typologies in use and partial array deletions are covered.
 */
#include "services/ImplServiceZV_TypologieCours.h"

#include <gtest/gtest.h>

#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;
using VC = std::vector<uint32_t>;

class TypologieCours : public ::testing::Test {
 protected:
  TServicesEssai e;
  // Held through the interface, so the calls take the path of a client of the service. It must
  // follow e, which it is initialised from.
  IServiceTypologieCours* s = e.Service<TServiceTypologieCours>();
  TXiTypologieCours* table = e.Base()->XiTypologieCours();
  const TypeTypologieCours& Lue(uint32_t n) { return table->GetArticleEx(n)->FContenu; }
  // The message of the result an operation raises, or "" when it raises none.
  static std::string Refus(const std::function<TRef<IResultat>()>& AOperation) { return MessageDuRefus(AOperation); }
};

TEST_F(TypologieCours, ItsSevenOperationsSitAtIndexesThreeToNine) {
  const std::vector<Chaine> noms{u"Creer",    u"ModifierNom", u"ModifierDuree",   u"ModifierCouleur",
                                 u"ModifierAppelObligatoire", u"Supprimer", u"SupprimerTableau"};
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceTypologieCours>();
  // Three methods precede the service's own seven, so the first one, Creer, is at index 3 and
  // SupprimerTableau at 9. Moving a method in the interface changes these indexes.
  ASSERT_EQ(p->NombreMethodes(), 3 + 7);
  for (size_t i = 0; i < noms.size(); ++i) EXPECT_EQ(p->InfoMethode(static_cast<int>(3 + i)).Nom, noms[i]);
}

TEST_F(TypologieCours, CreatingWithAnEmptyNameIsAnIncorrectContextAndRollsBack) {
  // The count taken before the refused creation must be unchanged after it, which shows that no
  // half-made typology remains.
  const uint32_t avant = table->NombreArticles();
  uint32_t n = 77;
  EXPECT_EQ(Refus([&] { return s->Creer(u"", n); }), "Contexte d'appel incorrect");
  EXPECT_EQ(table->NombreArticles(), avant);
  EXPECT_FALSE(s->Creer(u"TP", n));
  EXPECT_EQ(Lue(n).Nom, u"TP");
  // A name can be emptied afterwards.
  EXPECT_FALSE(s->ModifierNom(n, u""));
  EXPECT_EQ(Lue(n).Nom, u"");
}

TEST_F(TypologieCours, OnAucunTheColourAndDurationChangeButNotTheNameNorTheRollCall) {
  const uint32_t aucun = e.Typologie(u"Aucun");
  // Colour and duration go through the helper without the protection check, while name and
  // roll-call setting go through the one that refuses.
  EXPECT_FALSE(s->ModifierCouleur(aucun, 0x123456));
  EXPECT_EQ(Lue(aucun).Couleur, 0x123456u);
  EXPECT_FALSE(s->ModifierDuree(aucun, 4));
  EXPECT_EQ(Lue(aucun).Duree, 4);
  const std::string defaut = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(Refus([&] { return s->ModifierNom(aucun, u"Autre"); }), defaut);
  EXPECT_EQ(Refus([&] { return s->ModifierAppelObligatoire(aucun, aotcOui); }), defaut);
  EXPECT_EQ(Refus([&] { return s->Supprimer(aucun); }), defaut);
  EXPECT_EQ(Lue(aucun).Nom, u"Aucun");
  // Passing over the protection does not pass over the existence of the article: 999 is refused
  // even for a colour, and so is 0 for a deletion.
  EXPECT_THROW(s->ModifierCouleur(999, 1), EExceptionArticleInexistant);
  EXPECT_THROW(s->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(TypologieCours, ATypologyOnlyACurriculumContributionUsesIsKeptUntilTheContributionChangesType) {
  const uint32_t t = e.Typologie(u"CM"), autre = e.Typologie(u"TD");
  const uint32_t matiere = e.P.Matiere(u"Analyse");
  // Builds the chain a contribution needs: a curriculum, a subject attached to it, then the
  // contribution, which names the typology as its type. No course uses the typology, so the
  // refusal can come only from the contribution.
  const uint32_t cursus = TestZV::NouvelArticle(*e.Base()->XiCursus(), e.P.Ident, [](auto& c) { c.Libelle = u"L1"; });
  const uint32_t matiereCursus = TestZV::NouvelArticle(*e.Base()->XiMatiereCursus(), e.P.Ident, [&](TypeMatiereCursus& m) {
    m.GenreApport = TypeGenreApport::ApportCursus;
    m.NumeroElement = cursus;
    m.NumeroMatiere = matiere;
  });
  const uint32_t apport = TestZV::NouvelArticle(*e.Base()->XiApportCursus(), e.P.Ident, [&](TypeApportCursus& a) {
    a.NumeroMatiereCursus = matiereCursus;
    a.NumeroType = t;
  });
  // The exception is caught here rather than through Refus, because the cancellation flag is
  // checked as well as the message.
  try {
    s->Supprimer(t);
    FAIL();
  } catch (const EResultat& ex) {
    EXPECT_EQ(ex.Resultat()->GetMessage(), u"L'élement est déjà affecté");
    EXPECT_TRUE(ex.Resultat()->GetEstAnnulation());
  }
  EXPECT_NE(table->GetArticle(t), nullptr);
  TypeApportCursus a;
  e.Base()->XiApportCursus()->Get(apport, a);
  // Moving the contribution to the other typology removes the last use, and the same deletion then
  // succeeds.
  a.NumeroType = autre;
  e.Base()->XiApportCursus()->ModifierCS(apport, a);
  EXPECT_FALSE(s->Supprimer(t));
  EXPECT_EQ(table->GetArticle(t), nullptr);
}

TEST_F(TypologieCours, DeletingAnArrayGoesOnPastATypologyACourseUses) {
  const uint32_t utilisee = e.Typologie(u"CM"), libre = e.Typologie(u"TD");
  e.P.Cours([&](TypeCours& c) { c.NumeroTypologie = utilisee; });
  // The used typology comes first, so the deletion of the second proves that the operation went on
  // after a refusal.
  TRef<IResultat> r = s->SupprimerTableau({utilisee, libre}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(tableau->Echecs().GetItems(), (VC{utilisee}));
  // The same number is in both lists, because the refusal of a typology in use is a cancellation
  // that also counts as an error. Of two numbers, one fails and one succeeds.
  EXPECT_EQ(tableau->Annulations().GetItems(), (VC{utilisee}));
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_NE(table->GetArticle(utilisee), nullptr);
  EXPECT_EQ(table->GetArticle(libre), nullptr);
}

}  // namespace
