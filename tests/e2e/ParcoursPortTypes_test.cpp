// The port types read against one another over the demonstration's school,
// on the program's road (the fixture of DonneesParHttp.h): what one port
// type answers about a membership or a course, the other side of it answers
// too. Then a student's change of promotion and a protected room, each
// looked for on both sides: the web service's working copy and the data
// server's base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_Ressource.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupRelationRessourceEleve.h"
#include "tests/e2e/testing/DonneesParHttp.h"

namespace {

using Cles = std::vector<uint32_t>;

constexpr const char* KEtudiants = "IZvSvcWEtudiants";
constexpr const char* KTDOptions = "IZvSvcWTDOptions";
constexpr const char* KEnseignants = "IZvSvcWEnseignants";
constexpr const char* KSalles = "IZvSvcWSalles";

// One direction of a relation between keys: the operation, its port type
// and its key's part.
struct TypeSens {
  const char* Operation;
  const char* Port;
  const char* Partie;
};

class ParcoursParHttp : public DonneesParHttp {
 protected:
  bool EcoleDeDemonstration() const override { return true; }
  // The keys an operation answers (none, with a failure, on a fault).
  Cles Lister(const std::string& AOperation, const std::string& APort, const std::string& AParametres = {}) {
    const TypeReponse r = Appeler(AOperation, AParametres, APort);
    EXPECT_TRUE(r.Succes) << AOperation << " " << AParametres << " " << r.Faute;
    Cles cles;
    for (const std::string& v : r.Valeurs) cles.push_back(static_cast<uint32_t>(std::stoul(v)));
    return cles;
  }
  Cles Lister(const TypeSens& ASens, uint32_t ACle) { return Lister(ASens.Operation, ASens.Port, Arg(ASens.Partie, ACle)); }
  static bool Contient(const Cles& ACles, uint32_t ACle) {
    return std::find(ACles.begin(), ACles.end(), ACle) != ACles.end();
  }
  // Every key L that AAller gives for a key K of AListe has K among those
  // ARetour gives for L (each L asked once): the number of pairs.
  size_t Reciproque(const Cles& AListe, const TypeSens& AAller, const TypeSens& ARetour) {
    std::map<uint32_t, Cles> retours;
    size_t paires = 0;
    for (const uint32_t k : AListe)
      for (const uint32_t l : Lister(AAller, k)) {
        ++paires;
        auto [i, nouveau] = retours.try_emplace(l);
        if (nouveau) i->second = Lister(ARetour, l);
        EXPECT_TRUE(Contient(i->second, k)) << AAller.Operation << "(" << k << ") holds " << l << ", "
                                            << ARetour.Operation << "(" << l << ") does not hold " << k;
      }
    return paires;
  }
};

// Every TD group and option: its count of students is the length of its
// list of students, and each of them lists it among his TD groups and
// options.
TEST_F(ParcoursParHttp, TheStudentsOfATDGroupListItAndAreCountedByIt) {
  const Cles tds = Lister("TousLesTDOptions", KTDOptions);
  ASSERT_FALSE(tds.empty());
  const TypeSens etudiants{"EtudiantsTDOption", KEtudiants, "ATDOption"};
  for (const uint32_t t : tds)
    EXPECT_EQ(Appeler("NombreEtudiantsTDOption", Arg("ATDOption", t), KTDOptions).Valeur(),
              std::to_string(Lister(etudiants, t).size()))
        << t;
  EXPECT_GT(Reciproque(tds, etudiants, {"TDOptionsEtudiant", KEtudiants, "AEtudiant"}), 0u);
}

// Every teacher: each of his courses lists him among its teachers.
TEST_F(ParcoursParHttp, TheCoursesOfATeacherListHim) {
  const Cles enseignants = Lister("TousLesEnseignants", KEnseignants);
  ASSERT_FALSE(enseignants.empty());
  EXPECT_GT(Reciproque(enseignants, {"CoursEnseignant", KEnseignants, "AEnseignant"},
                       {"EnseignantsCours", KEnseignants, "ACours"}),
            0u);
}

// The teachers' families are valid family keys, and every teacher a valid
// element of the teacher kind for each of them: reading his rubrics of the
// family answers, with rubrics of that family only.
TEST_F(ParcoursParHttp, TheTeachersFamiliesAndTeachersAreValidKeysOfTheirKinds) {
  constexpr const char* KFamilles = "IZvSvcWFamilles";
  const Cles familles = Lister("ToutesLesFamillesDuGenreEnseignant", KFamilles);
  ASSERT_FALSE(familles.empty());
  std::string tableau = "<ATableau>";
  for (const uint32_t f : familles) tableau += "<TZvSvcWCleFamille>" + std::to_string(f) + "</TZvSvcWCleFamille>";
  tableau += "</ATableau>";
  EXPECT_TRUE(Lister("ClesFamillesInvalidesTableauDeFamilles", KFamilles, tableau).empty());
  EXPECT_EQ(Lister("ClesFamillesValidesTableauDeFamilles", KFamilles, tableau), familles);
  const Cles enseignants = Lister("TousLesEnseignants", KEnseignants);
  ASSERT_FALSE(enseignants.empty());
  for (const uint32_t f : familles) {
    const Cles rubriques = Lister("ToutesLesRubriquesDeLaFamille", KFamilles, Arg("AFamille", f));
    for (const uint32_t p : enseignants)
      for (const uint32_t r : Lister("RubriqueDeLEnseignantDeFamille", KFamilles, Arg("AFamille", f) + Arg("AEnseignant", p)))
        EXPECT_TRUE(Contient(rubriques, r)) << "teacher " << p << ", family " << f << ", rubric " << r;
  }
}

// The data server's memberships of a student (of the web service's key),
// as (genre, resource on the data server) pairs, ascending.
struct TypeAppartenance {
  TypeGenreRessource Genre;
  uint32_t Ressource;
  auto operator<=>(const TypeAppartenance&) const = default;
};

class PromotionEtudiantParHttp : public ParcoursParHttp {
 protected:
  std::vector<TypeAppartenance> AuServeur(uint32_t AEtudiant) const {
    const uint32_t e = DonneesParHttp::AuServeur(B()->XiEleve(), S()->XiEleve(), AEtudiant);
    std::vector<TypeAppartenance> r;
    TXiRelationRessourceEleve* relations = S()->XiRelationRessourceEleve();
    for (const uint32_t n : relations->NumerosArticles()) {
      const TypeRelationRessourceEleve& a = relations->GetArticle(n)->FContenu;
      if (a.NumeroEleve == e) r.push_back({a.GenreRessource, a.NumeroRessource});
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  uint32_t RessourceAuServeur(uint32_t ARessource) const {
    return DonneesParHttp::AuServeur(B()->XiRessource(), S()->XiRessource(), ARessource);
  }
};

// The first student goes from his promotion A to "Classe 0002": in it alone
// on both sides; the data server's removal from A takes him out of A's TD
// groups and options too, and he keeps the others.
TEST_F(PromotionEtudiantParHttp, AStudentMovedToAnotherPromotionIsInItAloneOnBothSidesAndLeavesItsTDGroups) {
  const Cles tous = Lister("TousLesEtudiants", KEtudiants);
  ASSERT_FALSE(tous.empty());
  const uint32_t e1 = tous.front();
  const std::string etudiant = Arg("AEtudiant", e1);
  const Cles promotions = Lister("PromotionsEtudiant", KEtudiants, etudiant);
  ASSERT_EQ(promotions.size(), 1u);
  const uint32_t a = promotions.front(), b = Cle("AccederPromotionParNomEtCode", "Classe 0002", "C0002", KPromotions);
  ASSERT_NE(b, 0u);
  ASSERT_NE(a, b);
  // His TD groups and options, those of A apart.
  TCardinalDynArray tdsDeA, optionsDeA;
  ListeTDsDeLEleveDansLaClasse(a, e1, tdsDeA, B());
  ListeOptionsDeLEleveDansLaClasse(a, e1, optionsDeA, B());
  Cles deA(tdsDeA.begin(), tdsDeA.end());
  deA.insert(deA.end(), optionsDeA.begin(), optionsDeA.end());
  EXPECT_FALSE(deA.empty());
  Cles restent;
  for (const uint32_t t : Lister("TDOptionsEtudiant", KEtudiants, etudiant))
    if (!Contient(deA, t)) restent.push_back(t);
  std::vector<TypeAppartenance> attendu{{TypeGenreRessource::Classe, RessourceAuServeur(b)}};
  for (const TypeAppartenance& m : AuServeur(e1))
    if (m.Genre != TypeGenreRessource::Classe &&
        std::none_of(deA.begin(), deA.end(), [&](uint32_t t) { return RessourceAuServeur(t) == m.Ressource; }))
      attendu.push_back(m);
  std::sort(attendu.begin(), attendu.end());

  const TypeReponse r = Appeler("ModifierPromotionEtudiant", etudiant + Arg("APromotion", b), KEtudiants);
  ASSERT_TRUE(r.Succes) << r.Faute;
  EXPECT_EQ(Lister("PromotionsEtudiant", KEtudiants, etudiant), Cles{b});
  EXPECT_EQ(Appeler("PromotionEtudiant", etudiant, KEtudiants).Valeur(), std::to_string(b));
  EXPECT_TRUE(Contient(Lister("EtudiantsPromotion", KEtudiants, Arg("APromotion", b)), e1));
  EXPECT_FALSE(Contient(Lister("EtudiantsPromotion", KEtudiants, Arg("APromotion", a)), e1));
  EXPECT_EQ(Lister("TDOptionsEtudiant", KEtudiants, etudiant), restent);
  EXPECT_EQ(AuServeur(e1), attendu);
}

// "Salle 0007" is protected (AccesProtege) and belongs to no user: the
// demonstration user, who does not administer the profile and has no
// protection on it, may neither change its capacity nor put it in a course;
// the data server refuses, the web service says so with the room's text,
// neither side changes.
class SalleProtegeeParHttp : public ParcoursParHttp {
 protected:
  Chaine EcrireBase(const std::filesystem::path& ADossier) const override {
    return TestPairs::EcrireBaseGeneree(ProfilEcole(), ADossier, "Matieres.ztv", [](TBaseXiZV* ABase) {
      TXiRessource* ressources = ABase->XiRessource();
      for (const uint32_t n : ressources->NumerosArticles()) {
        TypeRessource r{};
        if (!ressources->TryGet(n, r) || r.Genre != TypeGenreRessource::Salle || r.Nom != u"Salle 0007") continue;
        r.Protection = AccesProtege;
        r.Proprietaire = 0;
        ressources->ModifierCS(n, r);
      }
    });
  }
};

TEST_F(SalleProtegeeParHttp, AProtectedRoomIsNeitherResizedNorPutInACourse) {
  const uint32_t s = Cle("AccederSalleParNomEtCode", "Salle 0007", "S0007", KSalles);
  ASSERT_NE(s, 0u);
  const uint32_t ss = AuServeur(B()->XiRessource(), S()->XiRessource(), s);
  ASSERT_NE(ss, 0u);
  ASSERT_EQ(S()->XiRessource()->GetArticle(ss)->FContenu.Protection, AccesProtege);

  const uint32_t capacite = S()->XiRessource()->GetArticle(ss)->FContenu.EffectifSaisi;
  EXPECT_EQ(Appeler("ModifierCapaciteSalle", Arg("ASalle", s) + Element("ACapacite", std::to_string(capacite + 7)),
                    KSalles)
                .Faute,
            TexteServeur(u"SupSvcWSallesEchecModificationCapacite_D", {s}));
  EXPECT_EQ(B()->XiRessource()->GetArticle(s)->FContenu.EffectifSaisi, capacite);
  EXPECT_EQ(S()->XiRessource()->GetArticle(ss)->FContenu.EffectifSaisi, capacite);

  // A course the room is not in.
  uint32_t k = 0;
  for (const uint32_t n : Lister("TousLesCours", "IZvSvcWCours"))
    if (NombreRelationsCoursDeCoursEtRessource(s, n, B()) == 0) {
      k = n;
      break;
    }
  ASSERT_NE(k, 0u);
  const uint32_t ks = AuServeur(B()->XiCours(), S()->XiCours(), k);
  const uint32_t relationsCopie = B()->XiRelationCours()->NombreArticles();
  const uint32_t relationsServeur = S()->XiRelationCours()->NombreArticles();
  EXPECT_EQ(Appeler("ModifierDomaineSalleDansLeCours",
                    Arg("ASalle", s) + Element("ARang", "1") + Arg("ACours", k) +
                        "<ADomaine><TZvSvcWSemaine>5</TZvSvcWSemaine></ADomaine>",
                    KSalles)
                .Faute,
            TexteServeur(u"SupSvcWSallesEchecModificationDomaine_DD", {s, k}));
  EXPECT_EQ(NombreRelationsCoursDeCoursEtRessource(s, k, B()), 0u);
  EXPECT_EQ(NombreRelationsCoursDeCoursEtRessource(ss, ks, S()), 0u);
  EXPECT_EQ(B()->XiRelationCours()->NombreArticles(), relationsCopie);
  EXPECT_EQ(S()->XiRelationCours()->NombreArticles(), relationsServeur);
}

}  // namespace
