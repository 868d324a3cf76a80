/*
 * Drives the calendar service through its interface and reads the table directly to check what was
 * stored. The fixture connects a user with every right, and the tests about rights then switch the
 * login to one that is refused. Refusals are told apart by their message, so a test also shows
 * which rule stopped the operation.
 */
#include "services/ImplServiceZV_Calendrier.h"

#include <gtest/gtest.h>

#include "rules/ReglesZV.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using namespace EssaiServicesZV;

// The members are built in the order they are declared, so the rules and the user base exist
// before the services, and s and table, which are obtained from e, come after it. The
// constructor's body runs last, when U is ready for the login.
class Calendrier : public ::testing::Test {
 protected:
  Calendrier() { U.Connecte->SetValeurLogin(u"DIZ"); }  // the super-user: every right, every profile
  TEnregistrementReglesZV Regles;
  TestUtilisateurs::TUtilisateursEnregistres U;
  TServicesEssai e;
  IServiceCalendrier* s = e.Service<TServiceCalendrier>();
  TXiCalendrier* table = e.Base()->XiCalendrier();
  // Hands out a reference to the table's own content, so the tests that prepare a changed calendar
  // take a copy first.
  const TypeCalendrier& Lu(uint32_t n) { return table->GetArticleEx(n)->FContenu; }
  static std::string Refus(const std::function<TRef<IResultat>()>& AOperation) { return MessageDuRefus(AOperation); }
  // Creates through the service, so a refusal fails the calling test; the default values give a
  // calendar without mark or model.
  uint32_t Nouveau(const Chaine& ALibelle, bool ADefaut = false, uint32_t AModele = 0) {
    uint32_t n = 0;
    EXPECT_EQ(s->Creer(ALibelle, AModele, ADefaut, n).get(), nullptr);
    return n;
  }
};

// The table has to start empty, since the first creation is meant to pass on the empty table and
// the second to meet an existing default.
TEST_F(Calendrier, TheFirstDefaultOfAnEmptyTableIsCreatedASecondIsRefused) {
  ASSERT_EQ(table->NombreArticles(), 0u);
  const uint32_t annee = Nouveau(u"Année", true);
  EXPECT_TRUE(Lu(annee).EstParDefaut);
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { return s->Creer(u"Autre", 0, true, n); }), "Modification impossible");
  EXPECT_EQ(Refus([&] { return s->Creer(u"", 0, false, n); }), "Contexte d'appel incorrect");
  EXPECT_EQ(table->NombreArticles(), 1u);
  // A copy of a model keeps its periods, not its mark.
  TypeCalendrier c = Lu(annee);
  // The model gets a period of its own, 3 to 4, so that the comparison below checks copied content
  // and not two untouched calendars.
  c.Calendrier[static_cast<TypeGenreCalendrier>(1)] = TypeDomaine::Intervalle(3, 4);
  table->ModifierCS(annee, c);
  const uint32_t copie = Nouveau(u"Copie", false, annee);
  EXPECT_EQ(Lu(copie).Calendrier, Lu(annee).Calendrier);
  EXPECT_FALSE(Lu(copie).EstParDefaut);
  EXPECT_EQ(Lu(copie).Libelle, u"Copie");
}

TEST_F(Calendrier, MakingTheDefaultTheDefaultAgainIsHandedOutAndChangesNothing) {
  const uint32_t annee = Nouveau(u"Année", true), semestres = Nouveau(u"Semestres");
  // The result comes back as a return value, so the test reads its message directly and does not
  // go through Refus.
  TRef<IResultat> r = s->ModifierCalendrierParDefaut(annee);
  ASSERT_NE(r.get(), nullptr);
  EXPECT_EQ(r->GetMessage(), u"Pour modifier le calendrier par défaut, vous devez désigner le nouveau.");
  EXPECT_TRUE(Lu(annee).EstParDefaut);
  EXPECT_FALSE(Lu(semestres).EstParDefaut);
  // Moving the mark changes two articles, so both are read again: the old default must lose it and
  // the new one must have it.
  EXPECT_EQ(s->ModifierCalendrierParDefaut(semestres).get(), nullptr);
  EXPECT_FALSE(Lu(annee).EstParDefaut);
  EXPECT_TRUE(Lu(semestres).EstParDefaut);
  // Only an administrator of the profile moves the mark.
  U.Connecte->SetValeurLogin(u"INV");
  EXPECT_EQ(Refus([&] { return s->ModifierCalendrierParDefaut(annee); }), "Droits insuffisants");
  EXPECT_TRUE(Lu(semestres).EstParDefaut);
}

TEST_F(Calendrier, ModifierKeepsTheIdentAndWhichCalendarIsTheDefault) {
  const uint32_t annee = Nouveau(u"Année", true), autre = Nouveau(u"Autre");
  const uint32_t ident = Lu(autre).Ident;
  TypeCalendrier c = Lu(autre);
  // The ident 999 and the mark are values the service must drop, while the label and the period
  // name set after them must be stored; one call shows both sides.
  c.Ident = 999;
  c.EstParDefaut = true;
  c.Libelle = u"Trimestres";
  c.LibPeriodes[static_cast<TypeGenreCalendrier>(2)] = u"T2";
  EXPECT_EQ(s->Modifier(autre, c).get(), nullptr);
  EXPECT_EQ(Lu(autre).Ident, ident);
  EXPECT_FALSE(Lu(autre).EstParDefaut);
  EXPECT_EQ(Lu(autre).Libelle, u"Trimestres");
  EXPECT_EQ(Lu(autre).LibPeriodes[static_cast<TypeGenreCalendrier>(2)], u"T2");
  EXPECT_TRUE(Lu(annee).EstParDefaut);
  // The label of the default calendar may be changed: only its mark is protected here.
  EXPECT_EQ(s->ModifierLibelle(annee, u"An").get(), nullptr);
  EXPECT_EQ(Lu(annee).Libelle, u"An");
}

TEST_F(Calendrier, EveryOperationNeedsTheRightAndTheArrayAsksItOnce) {
  const uint32_t annee = Nouveau(u"Année", true);
  U.Connecte->SetValeurLogin(u"INV");
  uint32_t n = 0;
  TypeCalendrier c = Lu(annee);
  // The arguments are otherwise acceptable, with a label that is not empty and a calendar that
  // exists, so the right is what stops each operation. The functions capture by reference and must
  // run while n, c and annee are alive.
  const std::function<TRef<IResultat>()> operations[] = {
      [&] { return s->Creer(u"X", 0, false, n); },  [&] { return s->Modifier(annee, c); },
      [&] { return s->ModifierLibelle(annee, u"X"); }, [&] { return s->ModifierCalendrierParDefaut(annee); },
      [&] { return s->Supprimer(annee); },          [&] { return s->SupprimerTableau({annee}, OOT_ContinuerSiErreur); },
  };
  // The array deletion must raise the same refusal as the others, even with the option to continue
  // on error, and not list annee as a failure.
  for (const auto& o : operations) EXPECT_EQ(Refus(o), "Droits insuffisants");
  EXPECT_EQ(Lu(annee).Libelle, u"Année");
}

TEST_F(Calendrier, ACalendarInUseOrTheDefaultIsNotDeleted) {
  const uint32_t annee = Nouveau(u"Année", true), utilise = Nouveau(u"Utilisé"), libre = Nouveau(u"Libre");
  const uint32_t classe = e.P.Ressource(TypeGenreRessource::Classe, u"6A");
  TypeRessource r;
  e.Base()->XiRessource()->Get(classe, r);
  // Giving the class this calendar is what puts it in use; annee stays unused, so only its mark
  // can prevent its deletion.
  r.NumeroCalendrier = utilise;
  e.Base()->XiRessource()->ModifierCS(classe, r);
  EXPECT_EQ(Refus([&] { return s->Supprimer(utilise); }), "L'élement est déjà affecté");
  EXPECT_EQ(Refus([&] { return s->Supprimer(annee); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  // The calendar in use comes first, so the deletion of libre shows that the loop went on after a
  // failure.
  TRef<IResultat> t = s->SupprimerTableau({utilise, libre}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(t.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{utilise}));
  // The failed number is reported among the failures only, not among the cancellations as well.
  EXPECT_TRUE(tableau->Annulations().GetItems().empty());
  EXPECT_NE(table->GetArticle(utilise), nullptr);
  EXPECT_EQ(table->GetArticle(libre), nullptr);
}

}  // namespace
