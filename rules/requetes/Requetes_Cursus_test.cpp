/*
 * Checks the curriculum queries on one small, fully linked set of articles that each test builds
 * afresh. The fixture creates the articles in order of dependence and keeps their numbers, and the
 * tests compare query results with those numbers. The own subject and the module's subject differ
 * in nature, label and amount, so an answer shows which of the two parts a query has read.
 */
#include "rules/requetes/Requetes_Cursus.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using GA = TypeGenreApport;
using TestRegles::NouvelArticle;

// A curriculum with one compulsory subject of its own and a module whose
// elective subject carries the label "Anglais"; a class follows the
// curriculum and chose the contribution of 5 of its own subject.
struct TCursusEssai : TestRegles::TBaseReglesEssai {
  // The order matters: each article stores numbers returned by earlier calls, and one read too
  // early would still be 0. The curriculum and its module come first, then subjects and labels,
  // then what refers to them.
  TCursusEssai() {
    Cursus = NouvelArticle(*B.XiCursus(), E.Ident, [](TypeCursus& c) { c.Code = u"C"; });
    Module = NouvelArticle(*B.XiModule(), E.Ident, [](TypeModule& m) { m.Code = u"M"; });
    NouvelArticle(*B.XiRelationCursusModule(), E.Ident, [&](TypeRelationCursusModule& r) {
      r.NumeroCursus = Cursus;
      r.NumeroModule = Module;
    });
    Francais = E.Matiere(u"Français");
    Langue = E.Matiere(u"Langue");
    Libelle = NouvelArticle(*B.XiLibelleMatiereCursus(), E.Ident,
                            [](TypeLibelleMatiereCursus& l) { l.Libelle = u"Anglais"; });
    // No subject carries this label, which gives the tests a label that exists but has no element.
    LibelleInutile = NouvelArticle(*B.XiLibelleMatiereCursus(), E.Ident,
                                   [](TypeLibelleMatiereCursus& l) { l.Libelle = u"Latin"; });
    MatiereDuCursus = MatiereCursus(Francais, GA::ApportCursus, Cursus, NA_Obligatoire, 0);
    MatiereDuModule = MatiereCursus(Langue, GA::ApportModule, Module, NA_AuChoix, Libelle);
    Type = NouvelArticle(*B.XiTypologieCours(), E.Ident, [](TypeTypologieCours& t) { t.Nom = u"Cours"; });
    Apport = NouvelArticle(*B.XiApportCursus(), E.Ident, [&](TypeApportCursus& a) {
      a.NumeroMatiereCursus = MatiereDuCursus;
      a.NumeroType = Type;
      a.QuotiteMatiere = 5;
    });
    // The class does not choose this contribution. It counts in the totals of the module and
    // curriculum, but must be absent from what is asked about the class.
    NouvelArticle(*B.XiApportCursus(), E.Ident, [&](TypeApportCursus& a) {
      a.NumeroMatiereCursus = MatiereDuModule;
      a.NumeroType = Type;
      a.QuotiteMatiere = 7;
    });
    Classe = Ressource(TypeGenreRessource::Classe);
    // The number is needed only to attach the personalisation, so it is not kept as a field.
    const uint32_t suivi = NouvelArticle(*B.XiRessourceCursus(), E.Ident, [&](TypeRessourceCursus& r) {
      r.NumeroRessource = Classe;
      r.NumeroCursus = Cursus;
    });
    NouvelArticle(*B.XiPersonnalisationCursus(), E.Ident, [&](TypePersonnalisationCursus& p) {
      p.NoRessourceCursus = suivi;
      p.NoApportCursus = Apport;
    });
  }
  uint32_t MatiereCursus(uint32_t AMatiere, GA AGenre, uint32_t AElement, TypeNatureApport ANature, uint32_t ALibelle) {
    return NouvelArticle(*B.XiMatiereCursus(), E.Ident, [&](TypeMatiereCursus& m) {
      m.NumeroMatiere = AMatiere;
      m.GenreApport = AGenre;
      m.NumeroElement = AElement;
      m.Nature = ANature;
      m.NumeroLibelle = ALibelle;
    });
  }
  uint32_t Cursus = 0, Module = 0, Francais = 0, Langue = 0, Libelle = 0, LibelleInutile = 0;
  uint32_t MatiereDuCursus = 0, MatiereDuModule = 0, Type = 0, Apport = 0, Classe = 0;
};

TEST(RequetesCursus, LesMatieresDUnElement) {
  TCursusEssai e;
  TRequetesCursus& q = e.RequetesCursus();
  // The flag should change the result for the curriculum and leave it unchanged for the module;
  // the four cases cover both values for each.
  struct Cas {
    const char* Nom;
    uint32_t Element;
    GA Genre;
    bool AvecHorsModules;
    TCardinalDynArray Attendu;
  } cas[] = {
      {"un cursus seul", e.Cursus, GA::ApportCursus, false, {e.Francais}},
      {"un cursus et ses modules", e.Cursus, GA::ApportCursus, true, {e.Francais, e.Langue}},
      {"un module", e.Module, GA::ApportModule, false, {e.Langue}},
      {"un module, drapeau levé", e.Module, GA::ApportModule, true, {e.Langue}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(q.NumerosMatieresDeLElementDuGenre(c.Element, c.Genre, c.AvecHorsModules).VersTableau(), c.Attendu)
        << c.Nom;
  // The module's only subject is elective, so none is compulsory.
  EXPECT_EQ(q.NumerosMatieresObligatoiresDeLElementDuGenre(e.Module, GA::ApportModule, true).Count(), 0);
  // With a single element the intersection is that element's own set, here including the module's
  // subject.
  EXPECT_EQ(q.MatieresCommunesAuxElementsDuGenre({e.Cursus}, GA::ApportCursus).VersTableau(),
            (TCardinalDynArray{e.Francais, e.Langue}));
  EXPECT_EQ(q.ModulesCommunsAuxCursus({e.Cursus}).VersTableau(), (TCardinalDynArray{e.Module}));
  // The subject belongs to the module, so this goes through the curriculum's list of modules
  // rather than a direct comparison of elements.
  EXPECT_TRUE(q.LaMatiereCursusEstDansLeCursus(e.Cursus, e.MatiereDuModule));
  EXPECT_FALSE(q.LaMatiereCursusEstDansLeCursus(e.Cursus, 999));
  // 1 is the number of the only resource-curriculum article, which the fixture does not expose.
  EXPECT_EQ(q.NumerosMatiereCursusDeRessourceCursus(1).VersTableau(),
            (TCardinalDynArray{e.MatiereDuCursus, e.MatiereDuModule}));
}

TEST(RequetesCursus, LesLibellesDesMatieresAuChoix) {
  TCursusEssai e;
  TRequetesCursus& q = e.RequetesCursus();
  // The lower-case text is accepted by this query and refused by the next one, which pins the
  // difference between the two comparisons.
  EXPECT_EQ(q.NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(e.Module, GA::ApportModule, u"anglais"), e.Libelle);
  EXPECT_EQ(q.NoMatieresDeLElementDuGenreDeNatureEtLibelle(e.Module, GA::ApportModule, NA_AuChoix, u"anglais", false)
                .Count(),
            0);
  EXPECT_EQ(q.NoMatieresDeLElementDuGenreDeNatureEtLibelle(e.Cursus, GA::ApportCursus, NA_AuChoix, u"Anglais", false)
                .VersTableau(),
            (TCardinalDynArray{e.Langue}));
  // Both labels give ApportModule for different reasons: this one is the default with no carrier,
  // the next is read from the subject.
  EXPECT_EQ(q.GenreApportDeLibelleMatiereCursus(e.LibelleInutile), GA::ApportModule);
  EXPECT_EQ(q.GenreApportDeLibelleMatiereCursus(e.Libelle), GA::ApportModule);
  EXPECT_EQ(q.NumeroElementDeLibelleMatiereCursus(e.Libelle), e.Module);
  EXPECT_EQ(q.NumeroElementDeLibelleMatiereCursus(e.LibelleInutile), 0u);
  EXPECT_TRUE(q.LeLibelleMatCursusEstDansTsLesElements(u"Anglais", {e.Cursus}, GA::ApportCursus, false));
  // Only the module carries the label, so leaving modules out turns the answer to false.
  EXPECT_FALSE(q.LeLibelleMatCursusEstDansTsLesElements(u"Anglais", {e.Cursus}, GA::ApportCursus, true));
  EXPECT_TRUE(q.VerificationLibelleExisteDansLesCursus(u"Anglais", {e.Cursus}));
  // The case differs from the stored text, so the exact check on labels must reject it.
  EXPECT_FALSE(q.VerificationLibelleExisteDansLesCursus(u"anglais", {e.Cursus}));
  EXPECT_TRUE(q.VerificationLibelleExisteDansLeModule(u"Anglais", e.Module));
  EXPECT_TRUE(q.VerificationMatiereExisteDansLesCursus(e.Langue, {e.Cursus}));
}

TEST(RequetesCursus, DureesEtApportsDUneRessource) {
  TCursusEssai e;
  TRequetesCursus& q = e.RequetesCursus();
  // The chosen contribution is 5, and 36 * 5 = 180.
  EXPECT_EQ(q.DureeMatiereDeTypeDansCursusDeRessource(e.Classe, e.Francais, e.Type), 180);
  // A contribution of 7 exists for this subject and type, but the class did not choose it.
  EXPECT_EQ(q.DureeMatiereDeTypeDansCursusDeRessource(e.Classe, e.Langue, e.Type), 0);
  EXPECT_EQ(q.DureeTotaleModule(e.Module), 7);
  // 5 for the curriculum's own subject plus 7 for the module's, without the factor 36.
  EXPECT_EQ(q.DureeTotaleCursus(e.Cursus), 12);
  EXPECT_EQ(q.NumerosApportsCursusDeRessource(e.Classe).VersTableau(), (TCardinalDynArray{e.Apport}));
  EXPECT_EQ(q.NumerosMatieresDesCursusDeLaRessource(e.Classe).VersTableau(), (TCardinalDynArray{e.Francais}));
  EXPECT_EQ(q.NumeroMatiereDeLApportCursus(999), 0u);
}

}  // namespace
