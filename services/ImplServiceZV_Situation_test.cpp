/*
 * Checks creation, relabelling and deletion of situations on a test base, reading the tables back
 * after each call. The deletion tests differ in the guardian service they put in the list: the
 * real one, or one that changes a guardian and then refuses. Guardians are written straight into
 * their table, so that the only guardian changes made by a service are those the deletion asks
 * for.
 */
#include "services/ImplServiceZV_Situation.h"

#include <gtest/gtest.h>

#include "services/ImplServiceZV_Responsable.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::MessageDuRefus;

// A guardian service that gives the first guardian the situation, then
// refuses the second.
struct TResponsablesDefaillants : EssaiServicesZV::TNoteurService<IServiceResponsable> {
  TResponsablesDefaillants(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), Base(ABase) {}
  TRef<IResultat> ModifierSituationTableau(const TCardinalDynArray& AResponsables, uint32_t ASituation,
                                           TypeOptionOperationTableau) override {
    Noter(u"ModifierSituationTableau");
    TypeResponsable r{};
    // Needs at least one guardian in the array, so a test using this service must give the deleted
    // situation a guardian.
    Base->XiResponsable()->Get(AResponsables.front(), r);
    r.NumeroSituation = ASituation;
    Base->XiResponsable()->ModifierCS(AResponsables.front(), r);
    // Raises the refusal, which is why no return follows.
    DeclencherResultat<TResultatBaseModificationImpossible>();
  }
  TBaseXiZV* Base;
};

struct Situations : ::testing::Test {
  TBaseXiZV* Base() const { return S.Base(); }
  uint32_t Situation(const Chaine& ALibelle) {
    uint32_t n = 0;
    EXPECT_EQ(service->Creer(ALibelle, n), nullptr);
    return n;
  }
  uint32_t Responsable(const Chaine& ANom, uint32_t ASituation) {
    return TestZV::NouvelArticle(*Base()->XiResponsable(), S.P.Ident, [&](TypeResponsable& r) {
      r.Nom = ANom;
      r.NumeroSituation = ASituation;
    });
  }
  uint32_t SituationDe(uint32_t AResponsable) {
    return Base()->XiResponsable()->GetArticleEx(AResponsable)->FContenu.NumeroSituation;
  }
  EssaiServicesZV::TServicesEssai S;
  // Must stay declared after S, whose list makes the service.
  TServiceSituation* service = S.Service<TServiceSituation>();
  std::vector<Chaine> journal;
};

TEST_F(Situations, DeletingASituationLeavesItsGuardiansWithoutOneThenRemovesIt) {
  // The deletion reaches the guardians through this service, so it is put in the list first.
  S.Service<TServiceResponsable>();
  const uint32_t marie = Situation(u"Marié"), veuf = Situation(u"Veuf");
  const uint32_t r1 = Responsable(u"Dupont", marie), r2 = Responsable(u"Martin", marie),
                 r3 = Responsable(u"Durand", veuf);
  EXPECT_EQ(service->Supprimer(marie), nullptr);
  EXPECT_FALSE(Base()->XiSituation()->Existe(marie));
  EXPECT_EQ(SituationDe(r1), 0u);
  EXPECT_EQ(SituationDe(r2), 0u);
  EXPECT_EQ(SituationDe(r3), veuf);
  // The number was valid a moment ago; once its article is gone it is treated like 0, with an
  // exception.
  EXPECT_THROW(service->Supprimer(marie), EExceptionArticleInexistant);
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Situations, AGuardianThatCannotBeChangedRollsTheDeletionBack) {
  ::Creer<TResponsablesDefaillants>(S.Liste.get(), journal, Base());
  const uint32_t marie = Situation(u"Marié");
  const uint32_t r1 = Responsable(u"Dupont", marie), r2 = Responsable(u"Martin", marie);
  EXPECT_NE(MessageDuRefus([&] { return service->Supprimer(marie); }), "");
  // One call for two guardians: the deletion hands over the whole array at once.
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(Base()->XiSituation()->Existe(marie));
  // One of the two had already been written with no situation before the refusal; both must have
  // their old one back.
  EXPECT_EQ(SituationDe(r1), marie);
  EXPECT_EQ(SituationDe(r2), marie);
}

TEST_F(Situations, AnArrayDeletionGoesOnPastAMissingSituationUnderContinue) {
  const uint32_t a = Situation(u"Célibataire"), b = Situation(u"Pacsé");
  // b is the last number created, so b + 100 names nothing. It stands between the two valid
  // numbers to show that the operation goes on after the failure, which comes back as an error
  // result instead of an exception.
  TRef<IResultat> r = service->SupprimerTableau({a, b + 100, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  // Zero articles left means that b, placed after the missing number, was deleted too.
  EXPECT_EQ(Base()->XiSituation()->NombreArticles(), 0u);
}

// Locally and from a peer (the record crossing as an article of the
// table): the label is kept, the number is the table's.
TEST_F(Situations, ACreationOnAModelKeepsEveryFieldButTheNumber) {
  TRef<IServiceSituation> pair = EssaiServicesZV::ServiceDuPair<IServiceSituation>(S.Liste.get(), S.Net.get());
  for (IServiceSituation* s : {static_cast<IServiceSituation*>(service), pair.get()}) {
    TypeSituation modele{};
    // A number the table must not take over: the created article gets its own.
    modele.Ident = 999;
    // A different label on each pass, as both passes fill the same table.
    modele.Libelle = s == pair.get() ? u"Divorcé" : u"Marié";
    uint32_t n = 0;
    EXPECT_EQ(s->CreerSurModele(modele, n), nullptr);
    ASSERT_TRUE(Base()->XiSituation()->Existe(n));
    const TypeSituation lu = Base()->XiSituation()->GetArticleEx(n)->FContenu;
    EXPECT_EQ(Chaine(lu.Libelle), Chaine(modele.Libelle));
    EXPECT_NE(lu.Ident, 999u);
    EXPECT_EQ(s->ModifierLibelle(n, u"Séparé" + Chaine(modele.Libelle)), nullptr);
    EXPECT_EQ(Chaine(Base()->XiSituation()->GetArticleEx(n)->FContenu.Libelle), u"Séparé" + Chaine(modele.Libelle));
  }
}

}  // namespace
