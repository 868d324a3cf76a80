/*
 * Exercises the subject service on a working copy and judges each operation twice, by its answer
 * and by what the tables hold afterwards. The fixture writes curricula, modules, labels and
 * subjects straight into their tables, and the service under test then acts on them. In the checks
 * a nil answer means full success, a raised refusal is compared by its text, and a result object
 * reports the items that failed. Every test starts from a fixture of its own, so article counts
 * depend on nothing but that test's setup.
 */
#include "services/ImplServiceZV_MatiereCursus.h"

#include <gtest/gtest.h>

#include "platform/text/Text.h"
#include "rules/ReglesZV.h"
#include "services/testing/CursusEssai.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using EssaiServicesZV::MessageDuRefus;
using GA = TypeGenreApport;
using TestZV::NouvelArticle;
using Numeros = TCardinalDynArray;

// A working copy with the rules, a connected super-user and the service.
class ServiceMatiereCursus : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the login is in place before the service
  // is asked for. Tests that need another user change the login afterwards.
  ServiceMatiereCursus() {
    U.Connecte->SetValeurLogin(u"DIZ");  // the super-user: every right
    MC = S.Service<TServiceMatiereCursus>();
  }
  TBaseXiZV* B() const { return S.Base(); }

  // Returns the number of the new article. Writing to the table directly keeps the setup
  // independent of the service operations being tested.
  uint32_t Cursus(const Chaine& ALibelle) {
    return NouvelArticle(*B()->XiCursus(), S.P.Ident, [&](TypeCursus& c) { c.Libelle = ALibelle; });
  }
  uint32_t Module(const Chaine& ALibelle) {
    return NouvelArticle(*B()->XiModule(), S.P.Ident, [&](TypeModule& m) { m.Libelle = ALibelle; });
  }
  // After this call the curriculum is one of those concerned by the module, so a subject or label
  // text it holds can block an addition to the module.
  void Inclure(uint32_t ACursus, uint32_t AModule) {
    NouvelArticle(*B()->XiRelationCursusModule(), S.P.Ident, [&](TypeRelationCursusModule& r) {
      r.NumeroCursus = ACursus;
      r.NumeroModule = AModule;
    });
  }
  // The new label belongs to no element yet: the article holds no element number, and a label is
  // tied to one only through the subjects that carry it.
  uint32_t Libelle(const Chaine& ATexte) {
    return NouvelArticle(*B()->XiLibelleMatiereCursus(), S.P.Ident,
                         [&](TypeLibelleMatiereCursus& l) { l.Libelle = ATexte; });
  }
  // Returns the number of the subject's article in the element, which is what the service calls
  // ANumeroMatiereCursus, and not the number of the subject itself. Label 0 means none.
  uint32_t Apporte(uint32_t AMatiere, GA AGenre, uint32_t AElement, uint32_t ALibelle = 0) {
    return EssaiServicesZV::Apporter(B(), S.P.Ident, AMatiere, AGenre, AElement, ALibelle);
  }
  // The subjects of the element with their label, as (subject, label).
  std::vector<std::pair<uint32_t, uint32_t>> MatieresDe(GA AGenre, uint32_t AElement) const {
    // The pairs are copies of the numbers, so a result stays usable after the service has deleted
    // the articles it came from.
    std::vector<std::pair<uint32_t, uint32_t>> r;
    // The order is the table's own and the tests compare whole lists: A, B, X is expected below
    // even where X was attached first.
    for (uint32_t n : B()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre)) {
      const TypeMatiereCursus& mc = B()->XiMatiereCursus()->GetArticleEx(n)->FContenu;
      r.emplace_back(mc.NumeroMatiere, mc.NumeroLibelle);
    }
    return r;
  }
  bool LibelleExiste(uint32_t ANumero) const { return B()->XiLibelleMatiereCursus()->GetArticle(ANumero) != nullptr; }
  // Made at the first call and then reused, so that two calls in one test name the same typology.
  // With a new one each time, a second duration would make another contribution instead of
  // replacing the first.
  uint32_t Type() {
    if (!FType) FType = S.Typologie(u"Cours");
    return FType;
  }
  // The pointer leads into the article itself and is nil once the article is gone. Ask again after
  // each operation rather than keeping it.
  const TypeApportCursus* Apport(uint32_t ANumero) const {
    const auto* a = B()->XiApportCursus()->GetArticle(ANumero);
    return a ? &a->FContenu : nullptr;
  }

  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  TestUtilisateurs::TUtilisateursEnregistres U;
  // Declared after Regles and U, hence built after them and destroyed before them.
  EssaiServicesZV::TServicesEssai S;
  TServiceMatiereCursus* MC = nullptr;

 private:
  // 0 means that the typology has not been made yet.
  uint32_t FType = 0;
};

// Checks that each numeric parameter is declared with the numbers of the right table. The expected
// text is computed from the table itself, so no wording is fixed here.
TEST_F(ServiceMatiereCursus, ItsProxyCarriesTheNumbersOfEachTableAndTheElementsWithTheirGenre) {
  auto numeros = [](TXiClientServeur_* t) { return EssaiServicesZV::DescriptionNumeros(t); };
  const Chaine l = numeros(B()->XiLibelleMatiereCursus()), m = numeros(B()->XiMatiere()),
               mc = numeros(B()->XiMatiereCursus()), a = numeros(B()->XiApportCursus()),
               t = numeros(B()->XiTypologieCours());
  // Each entry gives a method, a parameter and the expected description. An array parameter is
  // described through its Elements, hence the suffix.
  EssaiServicesZV::VerifierDeclarations(
      S.Liste.get(), IServiceMatiereCursus::IID,
      {{u"CreerLibelleMatiereCursus", u"ANumeroCree", l},
       {u"CreerPourLElementDuGenre", u"ANumeroLibelle", l},
       {u"AjouterMatieresAuxLibelles", u"ANumerosLibelles.Elements", l},
       {u"ModifierLibelles", u"ANumerosLibelles.Elements", l},
       {u"ModifierECTSLibelle", u"ANumerosLibelles.Elements", l},
       {u"SupprimerMatieresDuCursus", u"ATableauNumLibelles.Elements", l},
       {u"CreerPourLElementDuGenre", u"ANumeroMatiere", m},
       {u"SupprimerApportDeLElementDuGenreEtMatiere", u"ANumeroMatiere", m},
       {u"AjouterMatieresPourElementsDuGenre", u"ANumerosMatieres.Elements", m},
       {u"AjouterMatieresAuxLibelles", u"ANumerosMatieres.Elements", m},
       {u"SupprimerApportsDeLElementDuGenreEtTabMatieres", u"ATableauMatieres.Elements", m},
       {u"CreerPourLElementDuGenre", u"ANumeroCree", mc},
       {u"Modifier", u"ANumeroMatiereCursus", mc},
       {u"ModifierQuotite", u"ANumeroMatiereCursus", mc},
       {u"Supprimer", u"ANumeroMatiereCursus", mc},
       {u"ModifierQuotites", u"ANumerosMatiereCursus.Elements", mc},
       {u"ModifierNature", u"ANumerosMatiereCursus.Elements", mc},
       {u"ModifierECTS", u"ANumerosMatiereCursus.Elements", mc},
       {u"SupprimerTableau", u"ATableauMatiereCursus.Elements", mc},
       {u"SupprimerMatieresDuCursus", u"ATableauMatiereCursus.Elements", mc},
       {u"ModifierQuotite", u"ANumeroType", t},
       {u"ModifierQuotites", u"ANumeroType", t},
       {u"ModifierQuotite", u"ANumeroCree", a},
       {u"EnleverApportCursus", u"ANumeroApportCursus", a},
       {u"EnleverTableauApportsCursus", u"ANumerosApportsCursus.Elements", a}});
  // An element number belongs to the curricula or to the modules according to the genre, so no
  // single table supplies the expected text. One method's description is taken as the reference
  // for the others.
  const Chaine genre = EssaiServicesZV::DescriptionParametre(S.Liste.get(), IServiceMatiereCursus::IID,
                                                             u"CreerPourLElementDuGenre", u"ANumeroElement");
  // Without this check the comparisons below could all pass on descriptions that are equal but
  // empty.
  EXPECT_NE(genre, u"");
  EXPECT_NE(genre, m);
  EssaiServicesZV::VerifierDeclarations(S.Liste.get(), IServiceMatiereCursus::IID,
                                        {{u"AjouterMatieresPourElementsDuGenre", u"ANumerosElements.Elements", genre},
                                         {u"DupliquerLesMatieresDeLElementDuGenre", u"ANoElementADupliquer", genre},
                                         {u"DupliquerLesMatieresDeLElementDuGenre", u"ANouvelElement", genre},
                                         {u"SupprimerApportsDeLElementDuGenre", u"ANumeroElement", genre},
                                         {u"SupprimerApportDeLElementDuGenreEtMatiere", u"ANumeroElement", genre},
                                         {u"SupprimerApportsDeLElementDuGenreEtTabMatieres", u"ANumeroElement", genre}});
}

// --- Adding subjects ---

TEST_F(ServiceMatiereCursus, ASubjectIsAddedToAModuleOnlyWhenNoCurriculumIncludingItHasItYet) {
  const uint32_t s = S.P.Matiere(u"S"), autre = S.P.Matiere(u"Autre");
  const uint32_t m = Module(u"M"), c1 = Cursus(u"C1"), c2 = Cursus(u"C2");
  Inclure(c1, m);
  Inclure(c2, m);
  // The subject is put in c2 alone: neither the module nor c1 has it, so the refusal below can
  // come only from looking through every curriculum that includes the module.
  Apporte(s, GA::ApportCursus, c2);
  uint32_t n = 0;
  EXPECT_EQ(MessageDuRefus([&] { return MC->CreerPourLElementDuGenre(s, GA::ApportModule, m, NA_Obligatoire, 0, 0, n); }),
            "Le cursus contient déjà au moins une matière de ce module");
  // A refused creation hands back no number.
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(MC->CreerPourLElementDuGenre(autre, GA::ApportModule, m, NA_Obligatoire, 2.5, 0, n), nullptr);
  ASSERT_NE(n, 0u);
  // 2.5 has an exact binary form, so plain equality is enough for this double.
  EXPECT_EQ(B()->XiMatiereCursus()->GetArticleEx(n)->FContenu.ECTS, 2.5);
  EXPECT_EQ(MatieresDe(GA::ApportModule, m), (std::vector<std::pair<uint32_t, uint32_t>>{{autre, 0}}));
  // A missing element or subject is refused.
  EXPECT_THROW(MC->CreerPourLElementDuGenre(autre, GA::ApportCursus, 999, NA_Obligatoire, 0, 0, n), Exception);
  // 999 serves as a number that no article has; here it is the subject that is missing, and above
  // it was the element.
  EXPECT_THROW(MC->CreerPourLElementDuGenre(999, GA::ApportCursus, c1, NA_Obligatoire, 0, 0, n), Exception);
}

TEST_F(ServiceMatiereCursus, AnElectiveLabelOfThatNameIsReusedOrMade) {
  const uint32_t a = S.P.Matiere(u"A"), b = S.P.Matiere(u"B"), x = S.P.Matiere(u"X");
  const uint32_t c = Cursus(u"C"), d = Cursus(u"D");
  const uint32_t options = Libelle(u"Options");
  // The subject x ties the label to c. Without it the label would belong to no element, and c
  // would have nothing to reuse.
  Apporte(x, GA::ApportCursus, c, options);
  const size_t libellesAvant = B()->XiLibelleMatiereCursus()->NombreArticles();
  // Four additions, two subjects in each of two elements. The name differs from the existing label
  // only by its first letter's case, which must not prevent the reuse in c.
  EXPECT_EQ(MC->AjouterMatieresPourElementsDuGenre({a, b}, GA::ApportCursus, {c, d}, NA_AuChoix, u"options", 1,
                                                   OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_EQ(MatieresDe(GA::ApportCursus, c),
            (std::vector<std::pair<uint32_t, uint32_t>>{{a, options}, {b, options}, {x, options}}));
  // D has no label of that text. The one in c does not serve for it, because a label is sought
  // among those of the element itself.
  const auto dansD = MatieresDe(GA::ApportCursus, d);
  ASSERT_EQ(dansD.size(), 2u);
  EXPECT_NE(dansD[0].second, options);  // a label of its own, made once
  EXPECT_EQ(dansD[0].second, dansD[1].second);
  // The new label takes the text as it was passed, in lower case, not the spelling of the label in
  // c.
  EXPECT_EQ(B()->XiLibelleMatiereCursus()->GetArticleEx(dansD[0].second)->FContenu.Libelle, u"options");
  // One more in all: none for c, and a single one for d although two subjects were added there.
  EXPECT_EQ(B()->XiLibelleMatiereCursus()->NombreArticles(), libellesAvant + 1);
}

TEST_F(ServiceMatiereCursus, ALabelMadeForAnElementWhoseEverySubjectFailedIsDeletedAReusedOneStays) {
  const uint32_t a = S.P.Matiere(u"A"), x = S.P.Matiere(u"X");
  const uint32_t c = Cursus(u"C"), d = Cursus(u"D");
  // No subject of c carries a label, so one has to be made for it before the addition of a fails.
  Apporte(a, GA::ApportCursus, c);  // a is already in c: it fails there
  const uint32_t options = Libelle(u"Options");
  Apporte(x, GA::ApportCursus, d, options);
  // Here a is in d without a label, so the addition fails there too, but after finding the
  // existing label through x.
  Apporte(a, GA::ApportCursus, d);
  const size_t libellesAvant = B()->XiLibelleMatiereCursus()->NombreArticles();
  TRef<IResultat> r = MC->AjouterMatieresPourElementsDuGenre({a}, GA::ApportCursus, {c, d}, NA_AuChoix, u"Options",
                                                             0, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseCreationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // The failures name the elements, not the subjects: a failed in both, so both c and d are
  // listed.
  EXPECT_EQ(tableau->Echecs().GetItems(), (Numeros{c, d}));
  EXPECT_EQ(B()->XiLibelleMatiereCursus()->NombreArticles(), libellesAvant);  // the one made for c went
  EXPECT_TRUE(LibelleExiste(options));                                        // d's own stays with x
  // The failed addition does not relabel the subject already present: a keeps label 0.
  EXPECT_EQ(MatieresDe(GA::ApportCursus, d), (std::vector<std::pair<uint32_t, uint32_t>>{{a, 0}, {x, options}}));
}

// The two elements take different paths: c already has a label of this text through x and reuses
// it, while d has none, and the attempt to make one ends the whole call even under the option that
// continues on errors.
TEST_F(ServiceMatiereCursus, AnEmptyLabelNameEndsTheAdditionAndTheElementsBeforeKeepTheirSubjects) {
  const uint32_t a = S.P.Matiere(u"A"), x = S.P.Matiere(u"X");
  const uint32_t c = Cursus(u"C"), d = Cursus(u"D");
  const uint32_t vide = Libelle(u"");  // c has an elective label without text already
  Apporte(x, GA::ApportCursus, c, vide);
  // The expected text is read from a newly made result of the same class, so a change of its
  // wording does not break the test.
  EXPECT_EQ(MessageDuRefus([&] {
              return MC->AjouterMatieresPourElementsDuGenre({a}, GA::ApportCursus, {c, d}, NA_AuChoix, u"", 0,
                                                            OOT_ContinuerSiErreur);
            }),
            plat::ToUtf8(TRef<IResultat>(Creer<TResultatBaseCreationImpossible>())->GetMessage()));
  // Each subject added is committed on its own, so the failure at d does not undo what was done in
  // c.
  EXPECT_EQ(MatieresDe(GA::ApportCursus, c), (std::vector<std::pair<uint32_t, uint32_t>>{{a, vide}, {x, vide}}));
  EXPECT_EQ(MatieresDe(GA::ApportCursus, d), (std::vector<std::pair<uint32_t, uint32_t>>{}));
  // A label name that a curriculum concerned has elsewhere is refused
  // whole, and so is an empty array of subjects answered by nothing.
  const uint32_t m = Module(u"M");
  // The module has no label of its own, but c now includes it and has a label of that text through
  // x, which is enough for the refusal.
  Inclure(c, m);
  EXPECT_EQ(MessageDuRefus([&] {
              return MC->AjouterMatieresPourElementsDuGenre({a}, GA::ApportModule, {m}, NA_AuChoix, u"", 0,
                                                            OOT_ContinuerSiErreur);
            }),
            "Le libellé existe déjà dans les cursus liés");
  EXPECT_EQ(MC->AjouterMatieresPourElementsDuGenre({}, GA::ApportCursus, {c}, NA_AuChoix, u"Z", 0,
                                                   OOT_ContinuerSiErreurRetourSucces),
            nullptr);
}

// The caller gives no element: the service finds c from the label, through the subject x that
// carries it.
TEST_F(ServiceMatiereCursus, SubjectsAddedToALabelJoinItsElement) {
  const uint32_t a = S.P.Matiere(u"A"), x = S.P.Matiere(u"X");
  const uint32_t c = Cursus(u"C");
  const uint32_t options = Libelle(u"Options");
  Apporte(x, GA::ApportCursus, c, options);
  // A non-nil answer is expected because one of the two additions fails; the other, a, stays.
  EXPECT_EQ(MC->AjouterMatieresAuxLibelles({a, x}, GA::ApportCursus, {options}, OOT_ContinuerSiErreur) != nullptr,
            true);  // x is there already: one failure
  EXPECT_EQ(MatieresDe(GA::ApportCursus, c),
            (std::vector<std::pair<uint32_t, uint32_t>>{{a, options}, {x, options}}));
}

// --- Contributions ---

TEST_F(ServiceMatiereCursus, AContributionIsMadeReplacedAndRemovedByItsDuration) {
  const uint32_t c = Cursus(u"C");
  const uint32_t mc = Apporte(S.P.Matiere(u"A"), GA::ApportCursus, c);
  // Starts at 99 so that the 0 expected below proves that the method wrote it.
  uint32_t n = 99;
  EXPECT_EQ(MC->ModifierQuotite(mc, Type(), 0, n), nullptr);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(B()->XiApportCursus()->NombreArticles(), 0u);
  // The first duration above zero makes the contribution. The next call, with the same subject and
  // typology, must change that article and not add a second one, which is why its number goes to a
  // separate variable.
  EXPECT_EQ(MC->ModifierQuotite(mc, Type(), 150, n), nullptr);
  ASSERT_NE(Apport(n), nullptr);
  EXPECT_EQ(Apport(n)->QuotiteMatiere, 150);
  uint32_t m = 0;
  EXPECT_EQ(MC->ModifierQuotite(mc, Type(), 200, m), nullptr);
  EXPECT_EQ(m, n);
  EXPECT_EQ(Apport(n)->QuotiteMatiere, 200);
  // A resource had chosen it: its choice goes with it.
  const uint32_t suivi = NouvelArticle(*B()->XiRessourceCursus(), S.P.Ident, [&](TypeRessourceCursus& r) {
    r.NumeroRessource = S.P.Ressource(TypeGenreRessource::Classe, u"5A");
    r.NumeroCursus = c;
  });
  // The choice refers to the contribution by its number, so it would point to nothing if it
  // outlived it.
  NouvelArticle(*B()->XiPersonnalisationCursus(), S.P.Ident, [&](TypePersonnalisationCursus& p) {
    p.NoRessourceCursus = suivi;
    p.NoApportCursus = n;
  });
  EXPECT_EQ(MC->ModifierQuotite(mc, Type(), 0, m), nullptr);
  // The article no longer exists, but its number is still reported, unlike the first call of this
  // test, which had nothing to remove and gave 0.
  EXPECT_EQ(m, n);  // the number removed
  EXPECT_EQ(Apport(n), nullptr);
  EXPECT_EQ(B()->XiPersonnalisationCursus()->NombreArticles(), 0u);
}

// --- Labels ---

TEST_F(ServiceMatiereCursus, ALabelRenamedInAnotherLetterCaseIsNotWritten) {
  const uint32_t c = Cursus(u"C");
  const uint32_t options = Libelle(u"options"), autre = Libelle(u"Langues");
  Apporte(S.P.Matiere(u"A"), GA::ApportCursus, c, options);
  Apporte(S.P.Matiere(u"B"), GA::ApportCursus, c, autre);
  int ecritures = 0;
  {
    // The spy counts writes to the label table while this block lasts. The count is cumulative, so
    // each check below covers every call made since the start of the block.
    EssaiServicesZV::TEspionPersistance espion(B()->XiLibelleMatiereCursus(), [&](uint32_t) { ++ecritures; });
    // A name that differs only in letter case counts as unchanged: the call succeeds and yet
    // writes nothing, so the old spelling remains.
    EXPECT_EQ(MC->ModifierLibelles({options}, u"OPTIONS", GA::ApportCursus, OOT_AnnulerSiErreur), nullptr);
    EXPECT_EQ(ecritures, 0);
    // Another label's name in the same curriculum is refused.
    EXPECT_EQ(MessageDuRefus([&] { return MC->ModifierLibelles({options}, u"Langues", GA::ApportCursus,
                                                               OOT_AnnulerSiErreur); }),
              "Erreur(s) lors de la modification d'un tableau d'articles");
    // Still 0: the refusal came before any write.
    EXPECT_EQ(ecritures, 0);
    EXPECT_EQ(MC->ModifierLibelles({options}, u"Choix", GA::ApportCursus, OOT_AnnulerSiErreur), nullptr);
    EXPECT_EQ(ecritures, 1);
  }
  EXPECT_EQ(B()->XiLibelleMatiereCursus()->GetArticleEx(options)->FContenu.Libelle, u"Choix");
  // Made after the spy's block, so this write is not in the count.
  EXPECT_EQ(MC->ModifierECTSLibelle({options}, 3, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(B()->XiLibelleMatiereCursus()->GetArticleEx(options)->FContenu.ECTS, 3.0);
}

TEST_F(ServiceMatiereCursus, TheLastSubjectOfALabelTakesItAlong) {
  const uint32_t c = Cursus(u"C");
  const uint32_t options = Libelle(u"Options");
  const uint32_t a = Apporte(S.P.Matiere(u"A"), GA::ApportCursus, c, options);
  const uint32_t b = Apporte(S.P.Matiere(u"B"), GA::ApportCursus, c, options);
  uint32_t apport = 0;
  // Gives the first subject a contribution, to show below that it is deleted along with the
  // subject.
  ASSERT_EQ(MC->ModifierQuotite(a, Type(), 100, apport), nullptr);
  EXPECT_EQ(MC->Supprimer(a), nullptr);
  // The second subject still carries the label, so it must stay until that one is deleted too.
  EXPECT_TRUE(LibelleExiste(options));
  EXPECT_EQ(Apport(apport), nullptr);  // its contributions went with it
  EXPECT_EQ(MC->Supprimer(b), nullptr);
  EXPECT_FALSE(LibelleExiste(options));
  EXPECT_EQ(B()->XiMatiereCursus()->NombreArticles(), 0u);
}

// The answer is nil even when an item fails, so under the continuing option the out parameter is
// the one place where a failure shows.
TEST_F(ServiceMatiereCursus, RemovingSubjectsOfACurriculumReportsOnlyByTheFailureCount) {
  const uint32_t c = Cursus(u"C");
  const uint32_t options = Libelle(u"Options"), langues = Libelle(u"Langues");
  const uint32_t a = Apporte(S.P.Matiere(u"A"), GA::ApportCursus, c, options);
  Apporte(S.P.Matiere(u"B"), GA::ApportCursus, c, langues);
  Apporte(S.P.Matiere(u"D"), GA::ApportCursus, c, langues);
  uint32_t echecs = 99;
  // a and its label go, 999 fails; the label "Langues" goes with its two
  // subjects.
  EXPECT_EQ(MC->SupprimerMatieresDuCursus({a, 999}, {langues, options}, OOT_ContinuerSiErreur, echecs), nullptr);
  EXPECT_EQ(echecs, 1u);
  EXPECT_FALSE(LibelleExiste(options));
  EXPECT_FALSE(LibelleExiste(langues));
  EXPECT_EQ(B()->XiMatiereCursus()->NombreArticles(), 0u);
  // Under the first option the failure raises.
  EXPECT_THROW(MC->SupprimerMatieresDuCursus({999}, {}, OOT_AnnulerSiErreur, echecs), Exception);
}

// --- Copies and elements ---

TEST_F(ServiceMatiereCursus, AnElementsSubjectsAreCopiedWithOneNewLabelPerElectiveGroupAndTheirContributions) {
  const uint32_t source = Module(u"Source"), copie = Module(u"Copie");
  const uint32_t options = Libelle(u"Options");
  const uint32_t a = Apporte(S.P.Matiere(u"A"), GA::ApportModule, source, options);
  Apporte(S.P.Matiere(u"B"), GA::ApportModule, source, options);
  // A compulsory subject loses the label it carried.
  const uint32_t d = NouvelArticle(*B()->XiMatiereCursus(), S.P.Ident, [&](TypeMatiereCursus& m) {
    m.NumeroMatiere = S.P.Matiere(u"D");
    m.GenreApport = GA::ApportModule;
    m.NumeroElement = source;
    m.Nature = NA_Obligatoire;
    m.NumeroLibelle = options;
  });
  uint32_t apport = 0;
  ASSERT_EQ(MC->ModifierQuotite(a, Type(), 120, apport), nullptr);
  EXPECT_EQ(MC->DupliquerLesMatieresDeLElementDuGenre(source, GA::ApportModule, copie), nullptr);
  const auto copies = MatieresDe(GA::ApportModule, copie);
  // Stops the test here if a copy is missing, since the lines below read the entries by position:
  // A, B, then D.
  ASSERT_EQ(copies.size(), 3u);
  const uint32_t nouveau = copies[0].second;
  EXPECT_NE(nouveau, 0u);
  EXPECT_NE(nouveau, options);
  // A and B shared a label in the source, so their copies share one new label instead of getting
  // one each.
  EXPECT_EQ(copies[1].second, nouveau);
  EXPECT_EQ(copies[2].second, 0u);
  EXPECT_EQ(B()->XiLibelleMatiereCursus()->GetArticleEx(nouveau)->FContenu.Libelle, u"Options");
  // The copy has an article number of its own, so it is found again by genre, element and subject,
  // and its contribution then by that number and the typology.
  const uint32_t copieDeA = B()->XiMatiereCursus()->NumeroArticleDeGenreElementEtMatiere(
      GA::ApportModule, copie, B()->XiMatiereCursus()->GetArticleEx(a)->FContenu.NumeroMatiere);
  const uint32_t apportCopie = B()->XiApportCursus()->GetNumeroArticleDeMatiereCursusEtType(copieDeA, Type());
  ASSERT_NE(Apport(apportCopie), nullptr);
  EXPECT_EQ(Apport(apportCopie)->QuotiteMatiere, 120);
  EXPECT_NE(d, 0u);
  // The element's subjects go: by subject, then all of them.
  EXPECT_EQ(MC->SupprimerApportDeLElementDuGenreEtMatiere(copie, GA::ApportModule, copies[2].first), nullptr);
  EXPECT_EQ(MatieresDe(GA::ApportModule, copie).size(), 2u);
  EXPECT_EQ(MC->SupprimerApportsDeLElementDuGenre(GA::ApportModule, copie, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(MatieresDe(GA::ApportModule, copie).size(), 0u);
  // The copied label goes with A and B, the last two subjects that carried it.
  EXPECT_FALSE(LibelleExiste(nouveau));
  // The number is that of a module, but the genre says curriculum and this test has made none, so
  // the element is refused.
  EXPECT_THROW(MC->SupprimerApportsDeLElementDuGenre(GA::ApportCursus, copie, OOT_AnnulerSiErreur), Exception);
}

TEST_F(ServiceMatiereCursus, WithoutTheRightToModifyCurriculaNothingChanges) {
  const uint32_t c = Cursus(u"C");
  const uint32_t mc = Apporte(S.P.Matiere(u"A"), GA::ApportCursus, c);
  // Changed after the setup and after the service was obtained: the refusals below show that the
  // right is checked at each call, not when the service is made.
  U.Connecte->SetValeurLogin(u"");  // nobody: no right
  uint32_t n = 0;
  const std::vector<std::function<TRef<IResultat>()>> operations = {
      [&] { return MC->CreerPourLElementDuGenre(S.P.Matiere(u"B"), GA::ApportCursus, c, NA_Obligatoire, 0, 0, n); },
      [&] { return MC->Modifier(mc, NA_AuChoix, 1); },
      [&] { return MC->ModifierQuotite(mc, Type(), 100, n); },
      [&] { return MC->Supprimer(mc); },
  };
  // The index is printed on failure to tell which operation was not refused.
  for (size_t i = 0; i < operations.size(); ++i) EXPECT_EQ(MessageDuRefus(operations[i]), "Droits insuffisants") << i;
  // Still exactly one subject: the refused creation added none and the refused deletion removed
  // none.
  EXPECT_EQ(MatieresDe(GA::ApportCursus, c).size(), 1u);
  EXPECT_EQ(B()->XiApportCursus()->NombreArticles(), 0u);
}

}  // namespace
