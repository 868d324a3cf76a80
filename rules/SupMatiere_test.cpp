/*
 * Tests the subject functions, the ordering of programme contents, the naming of copies and the
 * product's date texts. Two fake services stand behind the client functions: they write straight
 * into the test base, and the subject one also records its calls. The Matieres fixture registers
 * both for its base, so a call made by the code under test ends in a fake and the result is read
 * back from the tables. The last three tests need no base.
 */
#include "rules/SupMatiere.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "foundation/object/Resultat.h"
#include "model/services/ServiceZV_Matiere.h"
#include "model/services/ServiceZV_ProgrammeContenu.h"
#include "rules/SupDuplication.h"
#include "rules/SupMethodesDomaine.h"
#include "rules/SupProgrammeContenu.h"
#include "rules/testing/BaseReglesEssai.h"
#include "foundation/calendar/MethodesDomaineDates.h"
#include "platform/text/Numbers.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

using TestRegles::NouvelArticle;

// The subject service of the tests: creates the subject in the base, or
// refuses; records its calls.
class TServiceMatiereEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceMatiere> {
  ZV_INTERFACES(TObjetInterfacable, IServiceMatiere)
 public:
  explicit TServiceMatiereEssai(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    // Recorded before the refusal, so refused creations appear in Appels too.
    Appels.push_back(u"Creer [" + ACode + u"] " + ALibelle);
    // The leading :: is needed because the member Creer hides the free template of the same name.
    if (Refuser) return TRef<IResultat>(::Creer<TErreur>(u"refusé"));
    ANumeroCree = NouvelArticle(*FBase.XiMatiere(), Ident, [&](TypeMatiere& m) {
      m.CodeMatiere = ACode;
      m.Libelle = ALibelle;
    });
    // An empty reference, meaning no result, counts as success for the client functions.
    return {};
  }
  TRef<IResultat> ModifierCoeff(uint32_t ANumero, uint32_t ACoeff) override {
    Appels.push_back(u"ModifierCoeff " + plat::UIntToStr(ANumero) + u" " + plat::UIntToStr(ACoeff));
    return {};
  }
  TBaseXiZV& FBase;
  uint32_t Ident = 5000;
  bool Refuser = false;
  std::vector<Chaine> Appels;
};

// The content service of the tests: changes the position in the base.
class TServiceContenuEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceProgrammeContenu> {
  ZV_INTERFACES(TObjetInterfacable, IServiceProgrammeContenu)
 public:
  explicit TServiceContenuEssai(TBaseXiZV& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TRef<IResultat> ModifierNoOrdre(uint32_t ANumero, int32_t ANoOrdre, bool AAvecInversion) override {
    // Renumbering is expected to set an order without asking for an exchange with another content.
    EXPECT_FALSE(AAvecInversion);
    TypeProgrammeContenu c;
    // The whole article is read first, so writing it back changes the order alone.
    FBase.XiProgrammeContenu()->Get(ANumero, c);
    c.NoOrdre = ANoOrdre;
    FBase.XiProgrammeContenu()->ModifierCS(ANumero, c);
    return {};
  }
  TBaseXiZV& FBase;
};

struct Matieres : ::testing::Test {
  // Declared first because the services and the list below are built from e.B; members are
  // destroyed in reverse order, so the base outlives them.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TRef<TServiceMatiereEssai> Service{Creer<TServiceMatiereEssai>(e.B)};
  TRef<TServiceContenuEssai> Contenus{Creer<TServiceContenuEssai>(e.B)};
  TestRegles::TListeServicesEssai Liste{e.B};
  // Registering each fake under its interface's IID is what lets the client functions find it.
  void SetUp() override {
    Liste.Declarer(IServiceMatiere::IID, Service->AsIInterface());
    Liste.Declarer(IServiceProgrammeContenu::IID, Contenus->AsIInterface());
  }
};

TEST_F(Matieres, MatiereDeLibelle) {
  // An empty label gives back the default, here 7, without a service call.
  EXPECT_EQ(NumeroMatiereDeLibelle(u"", 7, b), 7u);
  EXPECT_TRUE(Service->Appels.empty());
  const uint32_t connue = e.E.Matiere(u"Chimie");
  EXPECT_EQ(NumeroMatiereDeLibelle(u"Chimie", 7, b), connue);
  const uint32_t creee = NumeroMatiereDeLibelle(u"Réservation de salles", 7, b);
  EXPECT_NE(creee, 7u);
  EXPECT_EQ(e.B.XiMatiere()->GetArticle(creee)->FContenu.Libelle, u"Réservation de salles");
  EXPECT_EQ(NumeroMatiereDeLibelle(u"Réservation de salles", 7, b), creee);  // found, not created again
  // From here a label not yet known cannot be created, so the default comes back.
  Service->Refuser = true;
  EXPECT_EQ(NumeroMatiereDeLibelle(u"Autre", 7, b), 7u);
  // Only the two unknown labels reached the service; the lookups that found a subject left no
  // trace.
  EXPECT_EQ(Service->Appels, (std::vector<Chaine>{u"Creer [] Réservation de salles", u"Creer [] Autre"}));
}

TEST_F(Matieres, LibellesParDefaut) {
  // The expected text depends on the translation available, so the test holds with or without one.
  const Chaine aPreciser = Traduction(u"SupMatiereMatiereAPreciser");
  EXPECT_EQ(LibelleMatiereAPreciser(), aPreciser.empty() ? Chaine(u"Matière à preciser") : aPreciser);
  const Chaine reservation = Traduction(u"SupMatiereRéservationSalles");
  EXPECT_EQ(LibelleMatiereReservationSalles(), reservation.empty() ? Chaine(u"Réservation de salles") : reservation);
}

TEST_F(Matieres, ParcoursSaufLaMatiereVide) {
  const uint32_t vide = e.E.Matiere(u"");
  const uint32_t b1 = e.E.Matiere(u"Biologie"), a1 = e.E.Matiere(u"Anglais");
  std::vector<uint32_t> vues;
  // Answers false each time so that the walk visits everything.
  auto noter = [&] {
    vues.push_back(e.B.XiMatiere()->NumeroArticleCourant());
    return false;
  };
  ParcourirMatieres(noter, b);  // no empty subject known: none is skipped
  // Label order, not creation order: the empty label, then Anglais, then Biologie, although
  // Biologie was created first.
  EXPECT_EQ(vues, (std::vector<uint32_t>{vide, a1, b1}));
  e.B.XiMatiere()->FNumeroArticleVide = vide;
  // noter appends, so the first walk's numbers have to go.
  vues.clear();
  ParcourirMatieres(noter, b);
  EXPECT_EQ(vues, (std::vector<uint32_t>{a1, b1}));
}

TEST_F(Matieres, MatiereUtilisee) {
  const uint32_t libre = e.E.Matiere(u"Libre"), prise = e.E.Matiere(u"Prise");
  e.Cours([&](TypeCours& c) { c.NumeroMatiere = prise; });
  EXPECT_FALSE(MatiereUtilisee(libre, b));
  EXPECT_TRUE(MatiereUtilisee(prise, b));
  // No subject 999 exists, and a missing one counts as used.
  EXPECT_TRUE(MatiereUtilisee(999, b));
  e.B.XiMatiere()->FNumeroArticleVide = libre;  // the table refuses its deletion
  EXPECT_TRUE(MatiereUtilisee(libre, b));
  EXPECT_TRUE(ModifierCoeffMatiere(prise, 3, b));
  // ModifierCoeffMatiereCourante takes its subject from this position, hence the same number in
  // the second recorded call.
  ASSERT_TRUE(e.B.XiMatiere()->AccederParNumero(prise));
  EXPECT_TRUE(ModifierCoeffMatiereCourante(4, b));
  EXPECT_FALSE(ModifierLibelleMatiere(prise, u"x", b));  // not among the fake's operations
  // The failed label change is absent, since only the operations the fake overrides record
  // themselves.
  EXPECT_EQ(Service->Appels, (std::vector<Chaine>{u"ModifierCoeff " + plat::UIntToStr(prise) + u" 3",
                                                  u"ModifierCoeff " + plat::UIntToStr(prise) + u" 4"}));
}

TEST_F(Matieres, OrdresDesContenus) {
  const uint32_t prof = e.Ressource(TypeGenreRessource::Professeur);
  const uint32_t programme = NouvelArticle(*e.B.XiProgramme(), e.E.Ident, [&](TypeProgramme& p) {
    p.Nom = u"P";
    p.NoRessource = prof;
  });
  auto contenu = [&](const Chaine& ANom, int32_t AOrdre) {
    return NouvelArticle(*e.B.XiProgrammeContenu(), e.E.Ident, [&](TypeProgrammeContenu& c) {
      c.NoProgramme = programme;
      c.Nom = ANom;
      c.NoOrdre = AOrdre;
    });
  };
  // A programme without contents starts at order 1.
  EXPECT_EQ(ProchainNoOrdre(programme, b), 1);
  const uint32_t c1 = contenu(u"un", 1), c2 = contenu(u"deux", 2), c5 = contenu(u"cinq", 5);
  // One more than the highest order: 1, 2 and 5 give 6, not 4 as a count would.
  EXPECT_EQ(ProchainNoOrdre(programme, b), 6);
  EXPECT_EQ(NumeroContenuDOrdre(programme, 2, b), c2);
  // Order 3 falls in the gap between 2 and 5, and 0 stands for no such content.
  EXPECT_EQ(NumeroContenuDOrdre(programme, 3, b), 0u);
  std::vector<uint32_t> vus;
  ParcourirContenusDuProgramme(
      programme, 5,
      [&] {
        vus.push_back(e.B.XiProgrammeContenu()->NumeroArticleCourant());
        return false;
      },
      b);
  EXPECT_EQ(vus, (std::vector<uint32_t>{c2, c1}));  // by name, below 5
  // Order 2 removed from 1, 3, 4.
  TestRegles::TBaseReglesEssai autre;
  // The fake writes to the base it was built with, so the second base needs a service and a list
  // of its own.
  TRef<TServiceContenuEssai> service(Creer<TServiceContenuEssai>(autre.B));
  TestRegles::TListeServicesEssai liste(autre.B);
  liste.Declarer(IServiceProgrammeContenu::IID, service->AsIInterface());
  const uint32_t profAutre = autre.Ressource(TypeGenreRessource::Professeur);
  const uint32_t p = NouvelArticle(*autre.B.XiProgramme(), autre.E.Ident, [&](TypeProgramme& x) {
    x.Nom = u"Q";
    x.NoRessource = profAutre;
  });
  std::vector<uint32_t> contenus;
  for (int32_t o : {1, 3, 4})
    contenus.push_back(NouvelArticle(*autre.B.XiProgrammeContenu(), autre.E.Ident, [&](TypeProgrammeContenu& c) {
      c.NoProgramme = p;
      c.Nom = plat::IntToStr(o);
      c.NoOrdre = o;
    }));
  // Orders above 2 move down by one: 3 becomes 2, 4 becomes 3, and 1 stays.
  RenumeroterContenusApres(p, 2, &autre.B);
  std::vector<int32_t> ordres;
  for (uint32_t c : contenus) ordres.push_back(NoOrdreDuContenu(c, &autre.B));
  EXPECT_EQ(ordres, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(NoOrdreDuContenu(c5, b), 5);  // the working copy untouched
  EXPECT_EQ(NoProgrammeDuContenu(c5, b), programme);
}

TEST(NomCopie, PremierNomLibreOuLeDernierEssaye) {
  TNomCopie n;
  n.Initialiser(u"Maths", u"", true, 3, 50, u"");
  // The predicate answers true for a name already taken. Maths (1) is taken and Maths (2) is not,
  // so the search ends at the second try.
  EXPECT_EQ(n.PremierNomLibre([](const Chaine& ANom) { return ANom != u"Maths (2)"; }), u"Maths (2)");
  n.Initialiser(u"Maths", u"", true, 3, 50, u"");
  // With every name taken, the search stops at the limit of 3 and answers the last name tried,
  // which is therefore not free.
  EXPECT_EQ(n.PremierNomLibre([](const Chaine&) { return true; }), u"Maths (3)");
  EXPECT_EQ(n.FEssai, 3);
}

TEST(NomCopie, NomsSuivants) {
  TNomCopie n;
  n.Initialiser(u"Maths", u"", true, 3, 50, u"");
  EXPECT_EQ(n.NomSuivant(), u"Maths (1)");
  EXPECT_EQ(n.NomSuivant(), u"Maths (2)");
  // Two tries out of three leave one; the limit is reached only once the third name has been
  // given.
  EXPECT_FALSE(n.NombreMaxEssaisAtteint());
  EXPECT_EQ(n.NomSuivant(), u"Maths (3)");
  EXPECT_TRUE(n.NombreMaxEssaisAtteint());
  // With false the copies carry a translated marker instead of a bare number, and the number
  // appears only from the second name on.
  n.Initialiser(u"Maths", u"", false, 3, 80, u"");
  const Chaine marque = u" - " + Traduction(u"SupConstCopieDe") + u" ";
  EXPECT_EQ(n.FChaineCopie, marque);
  const Chaine premier = u"Maths" + marque;
  // The marker ends with a blank, which the first name loses; the position of the last other
  // character plus one is the length kept.
  EXPECT_EQ(n.NomSuivant(), premier.substr(0, premier.find_last_not_of(u' ') + 1));
  // The marker's blank, then " (2)".
  EXPECT_EQ(n.NomSuivant(), u"Maths" + marque + u" (2)");
  n.Initialiser(u"Onzelettres", u"", true, 3, 10, u"");
  // The name may have 10 characters and " (1)" takes 4, so 6 remain for Onzele.
  EXPECT_EQ(n.NomSuivant(), u"Onzele (1)");
  n.Initialiser(u"Nom", u"", true, 3, 3, u"");  // below the marker's length + 4
  EXPECT_EQ(n.NomSuivant(), u"");
  n.Initialiser(u"", u"", true, 3, 30, u"");
  EXPECT_EQ(n.NomSuivant(), u"");
  // An empty starting name gives an empty copy name, yet the try is still counted.
  EXPECT_EQ(n.FEssai, 1);
}

TEST(MethodesDomaineZV, JoursDuProduit) {
  const TDateTime lundi = plat::EncodeDate(2026, 9, 7);
  Chaine t, attendu;
  // This form numbers the days from 1 and the general one from 0, so day 3 here is compared with
  // day 2 there.
  TMethodesDomaineZV::ToStrDatePremiereSemaineZV({2, 3}, 3, t, u"dd/mm/yyyy", lundi);
  EXPECT_EQ(t, TMethodesDomaine::ToStrDatePremiereSemaine({2, 3}, 2, lundi, lundi, u"dd/mm/yyyy"));
  TMethodesDomaineZV::ToStrDatesZV({1, 2, 5}, 1, t, u"dd/mm", 5, lundi);
  // The last day shifts in the same way, 5 becoming 4, and the end date expected is 364 days, or
  // 52 weeks, after the first Monday.
  EXPECT_EQ(t, TMethodesDomaine::ToStrDates({1, 2, 5}, 0, lundi, lundi, lundi + 364, 4, u"dd/mm", u"-"));
  TMethodesDomaineZV::ToStrDateZV({1, 2}, 1, t, u"dd/mm", 5, lundi);
  EXPECT_EQ(t, TMethodesDomaine::ToStrDate({1, 2}, 0, lundi, lundi, lundi + 364, 4, u"dd/mm"));
}

}  // namespace
