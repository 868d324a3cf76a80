/*
 * Tests the guardian service together with the real link and SMS services on a test base, with a
 * recording service in place of the letter service. The fixture creates the records in the order
 * their references need, and each test starts from one guardian linked to one student. To make a
 * step fail, a test creates a faulty service on the same list, and Supprimer then reaches that
 * one. The shared journal shows which steps ran and in what order, and the base shows what
 * remained.
 */
#include "services/ImplServiceZV_Responsable.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "services/ImplServiceZV_RelationEleveResponsable.h"
#include "services/ImplServiceZV_SMSEnvoye.h"
#include "services/ImplServiceZV_SMSType.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::TNoteurService;

// The letters sent as the guardian deletion sees them: each forgetting
// noted with the links the guardian still has.
struct TLettres : TNoteurService<IServiceLettreEnvoyeeZV> {
  TLettres(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override {
    // The count covers the whole link table. It tells about this guardian because the fixture's
    // links all name the same one, and a 0 proves that the links went before the letters were
    // asked to forget.
    Noter(plat::Format(u"lettres %d %u (liens %u)",
                       {static_cast<int>(AGenre), ANumero, FBase->XiRelationEleveResponsable()->NombreArticles()}));
  }
  TBaseXiZV* FBase;
};
// A link service whose array deletion raises.
struct TLiensDefaillants : TNoteurService<IServiceRelationEleveResponsable> {
  using TNoteurService::TNoteurService;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    // Noted before the throw, so the journal proves that the deletion got this far and no further.
    Noter(u"liens");
    throw Exception(u"suppression impossible");
  }
};

// An SMS journal that cannot forget anyone.
struct TSMSDefaillants : TNoteurService<IServiceSMSEnvoyeZV> {
  using TNoteurService::TNoteurService;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage, uint32_t) override {
    // Same order as above: the note first, then the failure, which comes after links and letters
    // have been handled.
    Noter(u"sms");
    throw Exception(u"écriture impossible");
  }
};

// Two students, a guardian linked to the first, the guardian and link
// services, the real SMS services and a noting letter service.
struct Responsables : ::testing::Test {
  // Creation checks references, so the students, the civility and the kinship are stored before
  // the guardian and the link that name them.
  Responsables() {
    eleve = S.P.Eleve(u"Dupont");
    autre = S.P.Eleve(u"Martin");
    TBaseXiZV* b = S.Base();
    civilite = TestZV::NouvelArticle(*b->XiCivilite(), S.P.Ident, [](TypeCivilite& c) { c.Nom = u"Mme"; });
    profession = TestZV::NouvelArticle(*b->XiProfession(), S.P.Ident, [](TypeProfession& p) { p.Libelle = u"Médecin"; });
    parente = TestZV::NouvelArticle(*b->XiLienParente(), S.P.Ident, [](TypeLienParente& l) { l.Libelle = u"Mère"; });
    service = S.Service<TServiceResponsable>();
    liens = S.Service<TServiceRelationEleveResponsable>();
    ::Creer<TServiceSMSTypeZV>(S.Liste.get(), b);
    sms = ::Creer<TServiceSMSEnvoyeZV>(S.Liste.get(), b);
    ::Creer<TLettres>(S.Liste.get(), journal, b);
    TypeResponsable r{};
    r.Nom = u"Dupont";
    r.NumeroCivilite = civilite;
    // A constructor cannot use the ASSERT macros, so a failed creation is recorded here and the
    // fixture goes on.
    EXPECT_EQ(service->CreerSurModele(r, parent), nullptr);
    lien = Lien(eleve, 1);
  }
  uint32_t Lien(uint32_t AEleve, uint32_t ANiveau) {
    // The fields are filled by position: student, guardian, level and kinship after the leading 0,
    // then two flags. Reordering the record type would change what this means.
    TypeRelationEleveResponsable l{0, AEleve, parent, ANiveau, parente, true, false};
    uint32_t n = 0;
    liens->CreerSurModele(l, n);
    return n;
  }
  // Returns a copy, so the tests read again after each service call to see the stored state.
  TypeResponsable Lu(uint32_t ANumero) {
    TypeResponsable r{};
    S.Base()->XiResponsable()->Get(ANumero, r);
    return r;
  }
  EssaiServicesZV::TServicesEssai S;
  std::vector<Chaine> journal;
  uint32_t eleve = 0, autre = 0, civilite = 0, profession = 0, parente = 0, parent = 0, lien = 0;
  TServiceResponsable* service = nullptr;
  TServiceRelationEleveResponsable* liens = nullptr;
  TServiceSMSEnvoyeZV* sms = nullptr;
};

TEST_F(Responsables, ALinkOfLevelOneOrTwoIsCreatedAnyOtherLevelIsRefused) {
  struct Cas {
    uint32_t Niveau;
    bool Cree;
  } cas[] = {{0, false}, {3, false}, {2, true}};
  for (const Cas& c : cas) {
    TypeRelationEleveResponsable l{0, autre, parent, c.Niveau, 0, false, false};
    uint32_t n = 0;
    const bool refuse = LeveResultat<TResultatBaseContexteIncorrect>([&] { liens->CreerSurModele(l, n); });
    EXPECT_EQ(refuse, !c.Cree) << c.Niveau;
    EXPECT_EQ(n != 0, c.Cree) << c.Niveau;
  }
  EXPECT_NE(lien, 0u);
  // One link comes from the fixture at level 1 and one from the case with level 2; the refused
  // levels 0 and 3 left no row.
  EXPECT_EQ(S.Base()->XiRelationEleveResponsable()->NombreArticles(), 2u);
  TypeRelationEleveResponsable l{0, autre, parent, 3, 0, false, false};
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { liens->Modifier(lien, l); }));
}

// The references are tested in their order: a missing student is named
// before a missing guardian.
TEST_F(Responsables, AMissingReferenceOfALinkRaisesTheMissingArticleException) {
  // The student is 0 here, which a link does not accept, while its kinship may be 0.
  TypeRelationEleveResponsable l{0, 0, parent, 1, 0, false, false};
  uint32_t n = 0;
  EXPECT_THROW(liens->CreerSurModele(l, n), EExceptionArticleInexistant);
  l = {0, autre, parent + 100, 1, 0, false, false};
  EXPECT_THROW(liens->CreerSurModele(l, n), EExceptionArticleInexistant);
  EXPECT_THROW(liens->ModifierLienParente(lien, parente + 100), EExceptionArticleInexistant);
  // A 0 is refused as the link to delete, yet accepted on the next line as the kinship, where it
  // clears the reference.
  EXPECT_THROW(liens->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(liens->ModifierLienParente(lien, 0), nullptr);
  EXPECT_EQ(S.Base()->XiRelationEleveResponsable()->GetArticleEx(lien)->FContenu.NumeroLienParente, 0u);
}

TEST_F(Responsables, AWholeRecordModificationKeepsTheStoredIdent) {
  const uint32_t ident = Lu(parent).Ident;
  TypeResponsable r = Lu(parent);
  r.Ident = 999;
  r.Prenoms = u"Anne";
  r.NumeroProfession = profession;
  EXPECT_EQ(service->Modifier(parent, r), nullptr);
  EXPECT_EQ(Lu(parent).Ident, ident);
  EXPECT_EQ(Lu(parent).Prenoms, u"Anne");
  EXPECT_EQ(Lu(parent).NumeroProfession, profession);
  TypeRelationEleveResponsable l = S.Base()->XiRelationEleveResponsable()->GetArticleEx(lien)->FContenu;
  const uint32_t identLien = l.Ident;
  l.Ident = 999;
  l.DestinataireCourrier = true;
  EXPECT_EQ(liens->Modifier(lien, l), nullptr);
  EXPECT_EQ(S.Base()->XiRelationEleveResponsable()->GetArticleEx(lien)->FContenu.Ident, identLien);
  // The rest of r is valid, so the unknown situation alone makes the call fail, and the stored
  // situation is still 0.
  r.NumeroSituation = 12345;
  EXPECT_THROW(service->Modifier(parent, r), EExceptionArticleInexistant);
  EXPECT_EQ(Lu(parent).NumeroSituation, 0u);
}

TEST_F(Responsables, TheReferencesAndFlagsOfAGuardianAndTheirArrayForms) {
  // The fixture gave the guardian a civility, so reading 0 afterwards shows a real change.
  EXPECT_EQ(service->ModifierCivilite(parent, 0), nullptr);
  EXPECT_EQ(Lu(parent).NumeroCivilite, 0u);
  EXPECT_THROW(service->ModifierCivilite(parent, civilite + 500), EExceptionArticleInexistant);
  EXPECT_EQ(service->ModifierAutorisationSMS(parent, true), nullptr);
  EXPECT_TRUE(Lu(parent).SMSAutorise);
  EXPECT_EQ(service->ModifierAutorisationEmailTableau({parent}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(Lu(parent).DestinataireEnvoiInfo);
  // The second number has no guardian. The call reports an error, yet the first guardian is
  // changed because the option goes on after a failure.
  TRef<IResultat> r = service->ModifierProfessionTableau({parent, parent + 100}, profession, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Lu(parent).NumeroProfession, profession);
}

TEST_F(Responsables, DeletingAGuardianDeletesItsLinksThenTheJournalsForgetItThenItIsDestroyed) {
  // A second link makes the deletion cover two rows, so the 0 in the journal means that both are
  // gone.
  Lien(autre, 2);
  uint32_t envoye = 0;
  uint32_t modele = 0;
  AccederServiceSMSTypeZV(S.Liste.get())->Creer(OCSMST_Utilisateur, GIM_Parent, CM_Divers, u"Info", u"", {}, modele);
  sms->Creer(u"x", TDateTime(), GIM_Etudiant, u"Dupont", u"", eleve, GIM_Parent, u"Mme Dupont", u"0600", parent, u"Info",
             modele, u"", envoye);
  EXPECT_EQ(service->Supprimer(parent), nullptr);
  // The 2 is GIM_Parent written as a number by the recording service.
  EXPECT_EQ(journal, std::vector<Chaine>{plat::Format(u"lettres 2 %u (liens 0)", {parent})});
  // The SMS loses the recipient's number but keeps the name as text, so the journal still shows
  // whom it was sent to.
  EXPECT_EQ(S.Base()->XiSMSEnvoye()->GetArticleEx(envoye)->FContenu.NumeroDestinataire, 0u);
  EXPECT_EQ(S.Base()->XiSMSEnvoye()->GetArticleEx(envoye)->FContenu.NomDestinataire, u"Mme Dupont");
  EXPECT_FALSE(S.Base()->XiResponsable()->Existe(parent));
  EXPECT_EQ(S.Base()->XiRelationEleveResponsable()->NombreArticles(), 0u);
}

TEST_F(Responsables, DeletingAGuardianWithoutLinksStillCallsBothJournals) {
  // With no link left, the link service receives an empty array, and the later steps must still
  // run.
  liens->Supprimer(lien);
  EXPECT_EQ(service->Supprimer(parent), nullptr);
  EXPECT_EQ(journal, std::vector<Chaine>{plat::Format(u"lettres 2 %u (liens 0)", {parent})});
  EXPECT_FALSE(S.Base()->XiResponsable()->Existe(parent));
  EXPECT_THROW(service->Supprimer(parent), EExceptionArticleInexistant);
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Responsables, AGuardianWhoseLinksCannotBeDeletedStaysWithItsLinks) {
  ::Creer<TLiensDefaillants>(S.Liste.get(), journal);
  EXPECT_THROW(service->Supprimer(parent), Exception);
  // No letter note follows, so the failure ended the deletion before the messages were touched.
  EXPECT_EQ(journal, std::vector<Chaine>{u"liens"});
  EXPECT_TRUE(S.Base()->XiResponsable()->Existe(parent));
  EXPECT_TRUE(S.Base()->XiRelationEleveResponsable()->Existe(lien));
}

// The links already deleted come back when a later step fails.
TEST_F(Responsables, AFailingJournalRollsTheWholeDeletionBack) {
  const uint32_t second = Lien(autre, 2);
  ::Creer<TSMSDefaillants>(S.Liste.get(), journal);
  EXPECT_THROW(service->Supprimer(parent), Exception);
  // The letters were noted with 0 links, so both links had been deleted when the SMS step threw;
  // finding them again below proves the rollback.
  EXPECT_EQ(journal, (std::vector<Chaine>{plat::Format(u"lettres 2 %u (liens 0)", {parent}), u"sms"}));
  EXPECT_TRUE(S.Base()->XiResponsable()->Existe(parent));
  EXPECT_TRUE(S.Base()->XiRelationEleveResponsable()->Existe(lien));
  EXPECT_TRUE(S.Base()->XiRelationEleveResponsable()->Existe(second));
}

}  // namespace
