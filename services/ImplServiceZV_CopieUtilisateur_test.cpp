#include "services/ImplServiceZV_CopieUtilisateur.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/services/ServiceZV_Ressource.h"
#include "rules/ReglesZV.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;
using VC = std::vector<Chaine>;

// Each stand-in notes the number it is given and destroys that article.
template <class I, class TTable>
struct TDestructeur : TNoteurService<I> {
  TDestructeur(TListeProxiesServicesInvocables* AListe, std::vector<Chaine>& AJournal, const char* ANom, TTable* ATable)
      : TNoteurService<I>(AListe, AJournal), FNom(ANom), FTable(ATable) {}
  TRef<IResultat> Detruire(uint32_t ANumero) {
    // The base class depends on a template parameter, so Noter is found only through this->.
    this->Noter(plat::FromUtf8(FNom + std::string(" ") + std::to_string(ANumero)));
    FTable->DetruireCS(ANumero);
    return nullptr;
  }
  const char* FNom;
  TTable* FTable;
};
struct TCours : TDestructeur<IServiceCours, TXiProtectionCours> {
  using TDestructeur::TDestructeur;
  TRef<IResultat> SupprimerProtectionNumero(uint32_t ANumero) override { return Detruire(ANumero); }
};
struct TRessources : TDestructeur<IServiceRessource, TXiProtectionRessource> {
  using TDestructeur::TDestructeur;
  TRef<IResultat> SupprimerProtectionNumero(uint32_t ANumero) override { return Detruire(ANumero); }
};
struct TDemandes : TDestructeur<IServiceDemandeReservation, TXiDemandeReservationDestinataire> {
  using TDestructeur::TDestructeur;
  TRef<IResultat> SupprimerDemandeReservationDestinataire(uint32_t ANumero) override { return Detruire(ANumero); }
};

class CopieUtilisateur : public ::testing::Test {
 protected:
  // The connected user's copy was made before the net base counted idents.
  CopieUtilisateur() { copies->SetCompteurIdent(100); }
  // The members are initialised before the body of the constructor runs, so copies is already set
  // when the constructor uses it. e comes before the pointers taken from it.
  TEnregistrementReglesZV Regles;
  TServicesEssai e;
  IServiceCopieUtilisateur* s = e.Service<TServiceCopieUtilisateur>();
  IServiceCopieGroupeUtilisateur* g = e.Service<TServiceCopieGroupeUtilisateur>();
  TXiCopieUtilisateur* copies = e.Base()->XiCopieUtilisateur();
  TXiCopieGroupeUtilisateur* groupes = e.Base()->XiCopieGroupeUtilisateur();
  VC journal;
  // True only for a raised result that is a cancellation and has exactly this message. An
  // operation that raises nothing gives false, as does an EResultat of another kind; an exception
  // of another type leaves the function and fails the test.
  static bool EstAnnulation(const std::function<TRef<IResultat>()>& AOperation) {
    try {
      AOperation();
    } catch (const EResultat& ex) {
      return ex.Resultat()->GetEstAnnulation() && ex.Resultat()->GetMessage() == u"L'élement est déjà affecté";
    }
    return false;
  }
};

TEST_F(CopieUtilisateur, ACopyIsCreatedWithItsOriginalAndRenamed) {
  uint32_t u = 0, gr = 0;
  // 42 and 7 are numbers of the user base. The service stores them without looking for them, so
  // the test needs no such users.
  EXPECT_EQ(s->Creer(42, u"Martin", u).get(), nullptr);
  EXPECT_EQ(g->Creer(7, u"Profs", gr).get(), nullptr);
  EXPECT_EQ(copies->GetArticleEx(u)->FContenu.NoOriginal, 42u);
  EXPECT_EQ(copies->GetArticleEx(u)->FContenu.Nom, u"Martin");
  EXPECT_EQ(groupes->GetArticleEx(gr)->FContenu.NoOriginal, 7u);
  EXPECT_EQ(s->ModifierNom(u, u"Dupont").get(), nullptr);
  EXPECT_EQ(g->ModifierNom(gr, u"Vie scolaire").get(), nullptr);
  EXPECT_EQ(copies->GetArticleEx(u)->FContenu.Nom, u"Dupont");
  EXPECT_EQ(groupes->GetArticleEx(gr)->FContenu.Nom, u"Vie scolaire");
  // Neither 999 nor 0 is the number of a copy here; renaming and deleting both raise for an absent
  // article.
  EXPECT_THROW(s->ModifierNom(999, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(g->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(CopieUtilisateur, ACopyThatStillOwnsACourseIsRefusedAndCountedCancelledInAnArray) {
  uint32_t u = 0;
  s->Creer(42, u"Martin", u);
  // A course owned by the copy is what makes the deletion refused.
  const uint32_t cours = e.P.Cours([&](TypeCours& c) { c.Proprietaire = u; });
  EXPECT_TRUE(EstAnnulation([&] { return s->Supprimer(u); }));
  EXPECT_NE(copies->GetArticle(u), nullptr);
  TRef<TResultatBaseSuppressionTableauPartielle> tableau(Creer<TResultatBaseSuppressionTableauPartielle>());
  // Runs the same deletion through the array loop, which needs the service as a TServiceZV; the
  // dynamic_cast goes from the interface to that other base of the object. With
  // OOT_ContinuerSiErreur the refusal ends up in the result and is not raised.
  TRef<IResultat> r = BouclerTableauService(dynamic_cast<TServiceZV*>(s), tableau.get(), copies, {u},
                                            OOT_ContinuerSiErreur, [&](uint32_t n) { return s->Supprimer(n); },
                                            false, false);
  // A cancelled number is listed twice: among the cancellations and among the failures.
  EXPECT_EQ(tableau->Annulations().GetItems(), (std::vector<uint32_t>{u}));
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{u}));
  EXPECT_NE(copies->GetArticle(u), nullptr);
  // Once the course is someone else's, the copy goes.
  TypeCours c;
  e.Base()->XiCours()->Get(cours, c);
  // The owner becomes another copy, and no other article of the test names u, so the second
  // deletion goes through.
  c.Proprietaire = e.P.Copie;
  e.Base()->XiCours()->ModifierCS(cours, c);
  EXPECT_EQ(s->Supprimer(u).get(), nullptr);
  EXPECT_EQ(copies->GetArticle(u), nullptr);
}

TEST_F(CopieUtilisateur, AGroupCopyIsKeptWhileAUserCopyBelongsToIt) {
  uint32_t gr = 0, u = 0;
  g->Creer(7, u"Profs", gr);
  s->Creer(42, u"Martin", u);
  TypeCopieUtilisateur x;
  copies->Get(u, x);
  // Creer takes no group, so the membership is written directly in the table.
  x.NoCopieGroupe = gr;
  copies->ModifierCS(u, x);
  EXPECT_TRUE(EstAnnulation([&] { return g->Supprimer(gr); }));
  // The order matters: the group copy is free only once the user copy that named it is gone.
  EXPECT_EQ(s->Supprimer(u).get(), nullptr);
  EXPECT_EQ(g->Supprimer(gr).get(), nullptr);
  EXPECT_EQ(groupes->GetArticle(gr), nullptr);
}

TEST_F(CopieUtilisateur, AUsersProtectionsAndRecipientEntriesGoFirstThenTheCopy) {
  TBaseXiZV* b = e.Base();
  Creer<TCours>(e.Liste.get(), journal, "cours", b->XiProtectionCours());
  Creer<TRessources>(e.Liste.get(), journal, "ressource", b->XiProtectionRessource());
  Creer<TDemandes>(e.Liste.get(), journal, "demande", b->XiDemandeReservationDestinataire());
  uint32_t u = 0;
  s->Creer(42, u"Martin", u);
  // The same genre and number pair that the deletion searches for; the two protections and the
  // recipient entry below all carry it.
  const TypeAdministre moi{TypeGenreAdministre::User, u};
  const uint32_t pc = TestZV::NouvelArticle(*b->XiProtectionCours(), e.P.Ident, [&](TypeProtectionCours& p) {
    p.NumeroCours = e.P.Cours();
    p.Administre = moi;
  });
  const uint32_t pr = TestZV::NouvelArticle(*b->XiProtectionRessource(), e.P.Ident, [&](TypeProtectionRessource& p) {
    p.GenreRessource = TypeGenreRessource::Salle;
    p.NumeroRessource = e.P.Ressource(TypeGenreRessource::Salle, u"A1");
    p.Administre = moi;
  });
  const uint32_t prof = e.P.Ressource(TypeGenreRessource::Professeur, u"Durand");
  // The recipient entry needs a request to belong to, and the request a teacher who makes it.
  const uint32_t demande = TestZV::NouvelArticle(*b->XiDemandeReservation(), e.P.Ident, [&](TypeDemandeReservation& d) {
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = prof;
  });
  const uint32_t dd = TestZV::NouvelArticle(*b->XiDemandeReservationDestinataire(), e.P.Ident,
                                            [&](TypeDemandeReservationDestinataire& d) {
                                              d.NumeroDemandeReservation = demande;
                                              d.Destinataire = moi;
                                            });
  EXPECT_EQ(s->Supprimer(u).get(), nullptr);
  // The comparison checks the order (course, resource, request) and that each service was given
  // the number of its own article.
  EXPECT_EQ(journal, (VC{plat::FromUtf8("cours " + std::to_string(pc)), plat::FromUtf8("ressource " + std::to_string(pr)),
                         plat::FromUtf8("demande " + std::to_string(dd))}));
  EXPECT_EQ(copies->GetArticle(u), nullptr);
}

}  // namespace
