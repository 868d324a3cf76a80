/*
 * Drives the resource service, and for a few class settings the class service, from creation to
 * deletion, and checks the tables afterwards. E holds the base, the services under test and a
 * journal in which calls to neighbouring services appear as texts, "Service.Method arguments", in
 * call order; a cascade is checked by comparing that list. Putting one of these texts in
 * E.Journal.Echec makes the matching call fail, which is how undoing is tested. Derived fixtures
 * add their own data and, where their tests compare the journal, clear it first. A null result
 * means success, a refusal is usually raised as an EResultat, and an array operation that goes on
 * past errors returns its failures.
 */
#include "services/ImplServiceZV_Ressource.h"

#include <gtest/gtest.h>

#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::Texte;
using G = TypeGenreRessource;

struct ServiceRessource : ::testing::Test {
  EssaiServicesZV::TServicesRessourceEssai E;
  // Taken from E, so E has to stay declared before it.
  TServiceRessource* R = E.Ressources;
  // The message of the result that the call raises; empty when it does not.
  static Chaine MessageLeve(const std::function<void()>& AAppel) {
    // Only a raised result is turned into text; an exception of another kind goes through and
    // fails the test.
    try {
      AAppel();
    } catch (const EResultat& e) {
      return e.Resultat()->GetMessage();
    }
    // A refusal that is returned and not raised also ends here, so comparing with a message checks
    // the raising as well as the wording.
    return u"";
  }
  // The articles of those numbers of the table, each shown by AMontrer.
  template <class T, class F>
  static std::vector<Chaine> Montrer(TXiTableZV<T>* ATable, const TCardinalDynArray& ANumeros, F&& AMontrer) {
    std::vector<Chaine> r;
    // The output keeps the order of the numbers given, so the expected lists in the tests depend
    // on the order in which the table hands them out.
    for (uint32_t n : ANumeros) {
      T x{};
      ATable->Get(n, x);
      r.push_back(AMontrer(x));
    }
    return r;
  }
  // The intervals of the resource: "debut-fin" each, in key order.
  std::vector<Chaine> Intervalles(uint32_t ARessource) {
    TXiDisponibiliteRessource* t = E.Base()->XiDisponibiliteRessource();
    return Montrer(t, t->NumerosArticlesDArticleNumero(ARessource), [](const TypeDisponibiliteRessource& d) {
      return Texte(d.PlaceDebut) + u"-" + Texte(d.PlaceFin);
    });
  }
};

// --- Creation ---

TEST_F(ServiceRessource, ATDGroupWithoutPartitionIsOnlyCreatedAsAnEmptyArticle) {
  uint32_t n = 0;
  // This call and the next differ in two arguments, the name and the flag before the last 0. With
  // that flag set, the missing partition is accepted and a bare article is made.
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>(
      [&] { R->CreerRessource(G::TD, u"", u"TD1", u"", 0, true, 0, false, 0, n); }));
  EXPECT_EQ(R->CreerRessource(G::TD, u"", u"", u"", 0, true, 0, true, 0, n), nullptr);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(E.Journal.Appels, std::vector<Chaine>{});  // an empty article has no cascade
}

TEST_F(ServiceRessource, ASecondTeacherOfTheSameNamesIsRefusedButTDGroupsOfTwoPartitionsAreNot) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand", u"DU");
  ASSERT_NE(prof, 0u);
  // Name and code both repeat those of the first teacher.
  EXPECT_EQ(MessageLeve([&] { E.Creer(G::Professeur, u"Durand", u"DU"); }), u"Cet article existe déjà");
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  // A TD group's name has to be unique within its partition only: G1 is accepted in p1 and in p2,
  // and refused the second time in p1.
  const uint32_t p1 = E.Partition(classe, u"Langues"), p2 = E.Partition(classe, u"Sport");
  const uint32_t td1 = E.Creer(G::TD, u"G1", u"", p1);
  const uint32_t td2 = E.Creer(G::TD, u"G1", u"", p2);
  EXPECT_NE(td1, 0u);
  EXPECT_NE(td2, 0u);
  EXPECT_EQ(MessageLeve([&] { E.Creer(G::TD, u"G1", u"", p1); }), u"Cet article existe déjà");
  // The second TD group is linked to the class's TD group of the other partition.
  TypeLiensPartie l{};
  // The link is looked up with the newer TD group first, the order in which its creation stored
  // it.
  EXPECT_NE(E.Base()->XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(td2, td1), 0u);
  (void)l;
}

TEST_F(ServiceRessource, ATeacherGetsTwelveCharactersOfPasswordWhenTheSettingGivesNone) {
  const uint32_t prof = E.Creer(G::Professeur, u"Martin");
  const Chaine mdp = E.Lire(prof).MotDePasse;
  EXPECT_EQ(mdp.size(), 12u);
  EXPECT_EQ(mdp.find_first_of(u"01OIlGg6"), Chaine::npos);
  // The quotas are added before the relation, and the list is compared whole, so an extra call
  // would fail the test too.
  EXPECT_EQ(E.Journal.Appels, (std::vector<Chaine>{u"Professeur.AjouterQuotites " + Texte(prof),
                                                   u"RelationRessources.Creer " + Texte(prof)}));
}

TEST_F(ServiceRessource, AClassGetsItsLabelDefaultPartitionAndRelationWithItself) {
  const uint32_t classe = E.Creer(G::Classe, u"5B");
  // The label has no entry in the journal, so it is read from its table; the partition and the
  // relation are seen as calls.
  EXPECT_NE(E.Base()->XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
  EXPECT_EQ(E.Journal.Appels, (std::vector<Chaine>{u"Partition.Creer " + Texte(classe),
                                                   u"RelationRessources.Creer " + Texte(classe)}));
}

TEST_F(ServiceRessource, RenamingToTheCurrentNameNeedsNoRight) {
  const uint32_t salle = E.Creer(G::Salle, u"B12");
  // Without a right, the current name still gives a null result while another name is refused: the
  // comparison of names comes before the check of the right.
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  EXPECT_EQ(R->ModifierNom(salle, u"B12"), nullptr);
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { R->ModifierNom(salle, u"B13"); }));
  EXPECT_EQ(E.Lire(salle).Nom, u"B12");
}

TEST_F(ServiceRessource, RenamingRefreshesTheNamesInTheResourceRelations) {
  const uint32_t classe = E.Creer(G::Classe, u"4C");
  const uint32_t p = E.Partition(classe, u"P");
  const uint32_t td = E.Creer(G::TD, u"G1", u"", p);
  EXPECT_EQ(R->ModifierNom(td, u"G2"), nullptr);
  TXiRelationRessources* t = E.Base()->XiRelationRessources();
  // Creating the TD group in a class's partition already made one relation with it as second
  // resource. That article holds a copy of the name, which would go stale if renaming wrote the
  // resource alone.
  const auto relations = t->NumerosArticlesDeRessource2Numero(td);
  ASSERT_EQ(relations.size(), 1u);
  TypeRelationRessources x{};
  t->Get(relations[0], x);
  EXPECT_EQ(x.NomRessource2, u"G2");
}

// --- Links ---

TEST_F(ServiceRessource, AClassCannotBeLinkedToItsOwnTDGroupAndALinkWithAnOptionIsOptional) {
  const uint32_t classe = E.Creer(G::Classe, u"3A");
  const uint32_t td = E.Creer(G::TD, u"G1", u"", E.Partition(classe, u"P"));
  uint32_t n = 0;
  // The TD group belongs to a partition of this very class, which rules the link out whatever the
  // flag.
  EXPECT_EQ(MessageLeve([&] { R->AjouterLien(classe, td, false, n); }),
            u"On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options");
  const uint32_t autre = E.Creer(G::Classe, u"3B");
  const uint32_t option = E.Creer(G::Option, u"Latin", u"", E.Partition(autre, u"O"));
  // The pupil is in both parts. They belong to different classes, and without a pupil in common
  // the link would be refused.
  const uint32_t eleve = E.S.P.Eleve(u"Léa");
  E.Inscrire(eleve, td);
  E.Inscrire(eleve, option);
  // The link is asked for with true, yet it is stored with Obligatoire false because one side is
  // an option.
  EXPECT_EQ(R->AjouterLien(td, option, true, n), nullptr);
  ASSERT_NE(n, 0u);
  TypeLiensPartie l{};
  E.Base()->XiLiensPartie()->Get(n, l);
  EXPECT_FALSE(l.Obligatoire);
}

TEST_F(ServiceRessource, PartsOfDifferentClassesWithoutCommonPupilsAreNotLinked) {
  const uint32_t td1 = E.Creer(G::TD, u"G1", u"", E.Partition(E.Creer(G::Classe, u"2A"), u"P"));
  const uint32_t td2 = E.Creer(G::TD, u"G1", u"", E.Partition(E.Creer(G::Classe, u"2B"), u"P"));
  uint32_t n = 0;
  // Each TD group has its own class and nobody is registered in either, so nothing justifies a
  // link.
  EXPECT_TRUE(LeveResultat<TResultatBaseLiensPartieEntreClasseEtTDOption>([&] { R->AjouterLien(td1, td2, false, n); }));
}

TEST_F(ServiceRessource, PartsThatShareAGroupAreNotLinked) {
  const uint32_t td1 = E.Creer(G::TD, u"G1", u"", E.Partition(E.Creer(G::Classe, u"2A"), u"P"));
  const uint32_t td2 = E.Creer(G::TD, u"G1", u"", E.Partition(E.Creer(G::Classe, u"2B"), u"P"));
  // A common pupil removes the refusal of the previous test, so that the shared group alone can
  // cause this one.
  const uint32_t eleve = E.S.P.Eleve(u"Léa");
  E.Inscrire(eleve, td1);
  E.Inscrire(eleve, td2);
  const uint32_t groupe = E.Creer(G::Groupe, u"Chorale");
  uint32_t n = 0;
  // Both parts are attached to the same group, which makes them incompatible for a link.
  EXPECT_EQ(R->CreerRelationRessources(groupe, td1, n, false), nullptr);
  EXPECT_EQ(R->CreerRelationRessources(groupe, td2, n, false), nullptr);
  EXPECT_TRUE(LeveResultat<TResultatBaseIncompatibiliteAffiliationLiensPartie>(
      [&] { R->AjouterLien(td1, td2, false, n); }));
  // The refusal must also leave no link behind.
  EXPECT_EQ(E.Base()->XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(td1, td2), 0u);
}

// --- Identifiers ---

TEST_F(ServiceRessource, AnIdentifierAlreadyCarriedIsLeftSilentlyAndOneOfAnotherPartGenreIsRefused) {
  const uint32_t c1 = E.Creer(G::Classe, u"1A"), c2 = E.Creer(G::Classe, u"1B");
  EXPECT_EQ(R->ModifierIdentifiant(c1, u"ID1"), nullptr);
  // The second class asks for an identifier that the first one carries. The result is null
  // although nothing is written, so a null result here does not prove that the identifier was set.
  EXPECT_EQ(R->ModifierIdentifiant(c2, u"ID1"), nullptr);
  EXPECT_EQ(E.Lire(c2).Identifiant, u"");
  const uint32_t td = E.Creer(G::TD, u"G", u"", E.Partition(c1, u"P"));
  EXPECT_EQ(R->ModifierIdentifiant(td, u"ID2"), nullptr);
  // This time the carrier is a TD group and the asker a class; the difference of genre turns the
  // silent case into a raised refusal.
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { R->ModifierIdentifiant(c2, u"ID2"); }));
}

// --- Personalised subjects ---

// A class with the subjects M, P and Q, its resource-subject relations
// shown as "M" (no personalised subject) or "M>P".
struct MatieresPerso : ServiceRessource {
  MatieresPerso() {
    m = E.S.P.Matiere(u"M");
    p = E.S.P.Matiere(u"P");
    q = E.S.P.Matiere(u"Q");
  }
  // Whatever is neither M nor P is shown as Q, 0 included, so callers test for 0 before they ask
  // for a name.
  Chaine Nom(uint32_t AMatiere) const { return AMatiere == m ? u"M" : AMatiere == p ? u"P" : u"Q"; }
  // The reverse of Nom, with the same fallback to Q: the absence of a personalised subject must be
  // handled before the call.
  uint32_t Numero(char16_t ANom) const { return ANom == u'M' ? m : ANom == u'P' ? p : q; }
  std::vector<Chaine> Relations(uint32_t ARessource) {
    TXiRelationRessourceMatiere* t = E.Base()->XiRelationRessourceMatiere();
    return Montrer(t, t->NumerosArticlesDeRessourceNumero(ARessource), [&](const TypeRelationRessourceMatiere& x) {
      // A personalised subject of 0 means none and gives the bare name; M with P gives "M>P".
      return Nom(x.NumeroMatiere) + (x.NumeroMatierePerso ? u">" + Nom(x.NumeroMatierePerso) : u"");
    });
  }
  // A course of the subject that the resource takes part in.
  void Enseigner(uint32_t ARessource, uint32_t AMatiere) {
    // A course of the subject alone is not tied to the resource; the relation created next, over
    // the complete domain, is what makes the resource take part in it.
    const uint32_t cours = E.S.P.Cours([&](TypeCours& c) { c.NumeroMatiere = AMatiere; });
    TestZV::NouvelArticle(*E.Base()->XiRelationCours(), E.S.P.Ident, [&](TypeRelationCours& x) {
      x.NumeroRessource = ARessource;
      x.NumeroCours = cours;
      x.Genre = E.Lire(ARessource).Genre;
      x.DomaineRelation = DomaineComplet;
    });
  }
  uint32_t m = 0, p = 0, q = 0;
};

TEST_F(MatieresPerso, APersonalisedSubjectIsSetClearedOrLeftAsTheRelationsAllow) {
  struct Cas {
    const char* Quoi;
    std::vector<Chaine> Avant;  // "M" or "M>P"
    char16_t Matiere, Perso;    // 0 for no personalised subject
    // Uniquement is passed on as the last argument and limits the change to a subject that is
    // taught; Enseignee says whether the case creates a course for the subject beforehand.
    bool Uniquement, Enseignee;
    std::vector<Chaine> Apres;
  };
  const std::vector<Cas> cas = {
      {"created with it", {}, u'M', u'P', false, false, {u"M>P"}},
      {"set on the subject's relation", {u"M"}, u'M', u'P', false, false, {u"M>P"}},
      {"replaced", {u"M>Q"}, u'M', u'P', false, false, {u"M>P"}},
      {"none: the relation destroyed", {u"M>Q"}, u'M', 0, false, false, {}},
      {"the subject itself: the relation destroyed", {u"M>Q"}, u'M', u'M', false, false, {}},
      {"none and no relation: nothing", {u"Q"}, u'M', 0, false, false, {u"Q"}},
      {"already another's personalised subject", {u"Q>P"}, u'M', u'P', false, false, {u"Q>P"}},
      {"the subject is another's personalised subject", {u"Q>M"}, u'M', u'P', false, false, {u"Q>M"}},
      {"only when taught, not taught", {}, u'M', u'P', true, false, {}},
      {"only when taught, taught", {}, u'M', u'P', true, true, {u"M>P"}},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // Every case gets a class of its own, named C1, C2 and so on, so the relations of one case
    // cannot influence the next.
    const uint32_t classe = E.Creer(G::Classe, u"C" + Texte(static_cast<uint32_t>(++rang)));
    for (const Chaine& a : c.Avant) {
      uint32_t n = 0;
      // In "M>Q" the character at 0 is the subject and the one at 2 the personalised subject; a
      // text of one character gives 0 for the latter.
      R->AjouterMatiere(classe, Numero(a[0]), G::Classe, n, a.size() > 1 ? Numero(a[2]) : 0);
    }
    if (c.Enseignee) Enseigner(classe, Numero(c.Matiere));
    // The result is null in all the cases, also where nothing changes, so the relations read
    // afterwards are what tells the cases apart.
    EXPECT_EQ(R->ModifierMatierePerso(classe, Numero(c.Matiere), c.Perso ? Numero(c.Perso) : 0, c.Uniquement),
              nullptr);
    EXPECT_EQ(Relations(classe), c.Apres);
  }
}

TEST_F(MatieresPerso, OnlyPartsHavePersonalisedSubjectsAndTheArrayGoesOnPastATeacher) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { R->ModifierMatierePerso(prof, m, p, false); }));
  // The teacher comes first in the array, so the class treated after it shows that the operation
  // went on.
  TRef<IResultat> r = R->ModifierMatierePersoDuTableau({prof, classe}, m, p, false, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{prof});
  EXPECT_EQ(Relations(prof), std::vector<Chaine>{});
  EXPECT_EQ(Relations(classe), std::vector<Chaine>{u"M>P"});
}

// --- Calendars ---

// Two calendars, the first the default one, made before the parts so that
// they get it.
struct Calendriers : ServiceRessource {
  Calendriers() {
    auto calendrier = [&](const Chaine& ALibelle, bool ADefaut) {
      return TestZV::NouvelArticle(*E.Base()->XiCalendrier(), E.S.P.Ident, [&](TypeCalendrier& c) {
        c.Libelle = ALibelle;
        c.EstParDefaut = ADefaut;
      });
    };
    // The default calendar has to exist before the class, which takes it at its creation.
    defaut = calendrier(u"Année", true);
    autre = calendrier(u"Alternance", false);
    classe = E.Creer(G::Classe, u"6A");
    // Drops the calls made by creating the class, so the tests see only those of the calendar
    // changes.
    E.Journal.Appels.clear();
  }
  // The journal's text for taking the curricula away. It is compared with the calls recorded and
  // also serves to make that very call fail.
  Chaine Cursus() const { return u"RessourceCursus.EnleverTousLesCursusDeLaRessource " + Texte(classe); }
  uint32_t defaut = 0, autre = 0, classe = 0;
};

TEST_F(Calendriers, ANewCalendarTakesTheCurriculaAwayAndZeroMeansTheDefaultOne) {
  ASSERT_EQ(E.Lire(classe).NumeroCalendrier, defaut);
  // Giving the calendar the class already has must not cost it its curricula, hence the empty
  // journal.
  EXPECT_EQ(R->ModifierCalendrier(classe, defaut), nullptr);  // unchanged: nothing more
  EXPECT_EQ(E.Journal.Appels, std::vector<Chaine>{});
  EXPECT_EQ(R->ModifierCalendrier(classe, autre), nullptr);
  EXPECT_EQ(E.Lire(classe).NumeroCalendrier, autre);
  EXPECT_EQ(E.Journal.Appels, std::vector<Chaine>{Cursus()});
  // The class is on the other calendar at this point, so 0 is a real change back to the default
  // one and takes the curricula away a second time.
  EXPECT_EQ(R->ModifierCalendrier(classe, 0), nullptr);
  EXPECT_EQ(E.Lire(classe).NumeroCalendrier, defaut);
  EXPECT_EQ(E.Journal.Appels, (std::vector<Chaine>{Cursus(), Cursus()}));
}

TEST_F(Calendriers, ARefusedCalendarChangeLeavesTheResourceAsItWas) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  // An unknown calendar raises an exception about the missing article and not a result, so
  // LeveResultat would not fit here.
  EXPECT_THROW(R->ModifierCalendrier(classe, 999999), EExceptionArticleInexistant);
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { R->ModifierCalendrier(prof, autre); }));
  // The curricula that cannot be taken away: the calendar stays.
  E.Journal.Echec = Cursus();
  // The removal of the curricula fails and is reported as an impossible modification. The calendar
  // read next is still the default one, so the two changes stand or fall together.
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { R->ModifierCalendrier(classe, autre); }));
  EXPECT_EQ(E.Lire(classe).NumeroCalendrier, defaut);
  // Without the right: "Modification impossible", not a missing right.
  E.Journal.Echec.clear();
  // The forced failure was cleared just before, so the missing right is the only reason left for
  // the refusal.
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  EXPECT_EQ(MessageLeve([&] { R->ModifierCalendrier(classe, autre); }), u"Modification impossible");
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { R->ModifierCalendrier(classe, autre); }));
  EXPECT_EQ(E.Lire(classe).NumeroCalendrier, defaut);
}

TEST_F(Calendriers, TheArrayChangesThePartsAndFailsTheTeacher) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  const uint32_t classe2 = E.Creer(G::Classe, u"6B");
  // The teacher stands between the two classes, which shows that the class before it is kept and
  // the class after it still treated.
  TRef<IResultat> r = R->ModifierCalendrierDuTableau({classe, prof, classe2}, autre, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{prof});
  EXPECT_EQ(E.Lire(classe).NumeroCalendrier, autre);
  EXPECT_EQ(E.Lire(classe2).NumeroCalendrier, autre);
}

// --- Protection removals ---

// A class protected for a group of users and two users, shown as "G" or
// the user's name, in creation order.
struct Protections : ServiceRessource {
  Protections() {
    // The connected user's copy was made before the net base counted idents.
    E.Base()->XiCopieUtilisateur()->SetCompteurIdent(100);
    groupe = E.Base()->XiCopieGroupeUtilisateur()->CreerCS({0, 3, u"Secrétariat"});
    u1 = E.S.P.Copie;
    u2 = E.Base()->XiCopieUtilisateur()->CreerCS({0, 9, u"Martin", 0});
    classe = E.Creer(G::Classe, u"6A");
    autre = E.Creer(G::Classe, u"6B");
    // Each class receives three entries, the group's first and then the users' in the order given;
    // the expected lists rely on that order.
    R->AjouterProtectionsAuTableau({classe, autre}, {groupe}, {u1, u2}, OOT_AnnulerSiErreur);
  }
  std::vector<Chaine> Entrees(uint32_t ARessource) {
    TXiProtectionRessource* t = E.Base()->XiProtectionRessource();
    return Montrer(t, t->NumerosArticlesDeRessourceNumero(ARessource), [&](const TypeProtectionRessource& x) {
      // The genre is tested before the number, because a group and a user may have the same
      // number. A user other than U1 is shown as U2.
      return x.Administre.Genre == TypeGenreAdministre::Grp ? Chaine(u"G")
             : x.Administre.NumeroAdministre == u1      ? Chaine(u"U1")
                                                         : Chaine(u"U2");
    });
  }
  uint32_t groupe = 0, u1 = 0, u2 = 0, classe = 0, autre = 0;
};

TEST_F(Protections, TheNamedEntriesAreRemovedAndAMissingOneFailsItsItem) {
  ASSERT_EQ(Entrees(classe), (std::vector<Chaine>{u"G", u"U1", u"U2"}));
  EXPECT_EQ(R->EnleverProtections(classe, {groupe}, {u2}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Entrees(classe), std::vector<Chaine>{u"U1"});
  // The group's entry is gone: that item fails, the user's is removed.
  TRef<IResultat> r = R->EnleverProtections(classe, {groupe}, {u1}, OOT_ContinuerSiErreur);
  ASSERT_NE(r, nullptr);
  // The result is an error although one removal succeeded: under this option, an error does not
  // mean that nothing changed.
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Entrees(classe), std::vector<Chaine>{});
  // The other class has entries for the same group and users, and they must not be touched.
  EXPECT_EQ(Entrees(autre), (std::vector<Chaine>{u"G", u"U1", u"U2"}));
}

TEST_F(Protections, AMissingEntryUnderCancelLeavesEveryEntry) {
  // Takes U2 away beforehand so that the next call names one entry that exists and one that does
  // not.
  R->EnleverProtections(classe, {}, {u2}, OOT_AnnulerSiErreur);
  EXPECT_ANY_THROW(R->EnleverProtections(classe, {groupe}, {u2}, OOT_AnnulerSiErreur));
  // The group's entry could have been removed but is still there: under the cancelling option, one
  // missing entry keeps the others in place.
  EXPECT_EQ(Entrees(classe), (std::vector<Chaine>{u"G", u"U1"}));
}

TEST_F(Protections, AllEntriesOrOneByNumberOrOverAnArrayAreRemoved) {
  EXPECT_EQ(R->EnleverToutesLesProtections(classe, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Entrees(classe), std::vector<Chaine>{});
  EXPECT_EQ(R->EnleverToutesLesProtections(classe, OOT_AnnulerSiErreur), nullptr);  // none: nothing
  const TCardinalDynArray entrees = E.Base()->XiProtectionRessource()->NumerosArticlesDeRessourceNumero(autre);
  // Stops the test if the three entries are not there, since the next step reads the second one by
  // its index.
  ASSERT_EQ(entrees.size(), 3u);
  // In creation order the second entry is U1's, so G and U2 remain.
  EXPECT_EQ(R->SupprimerProtectionNumero(entrees[1]), nullptr);
  EXPECT_EQ(Entrees(autre), (std::vector<Chaine>{u"G", u"U2"}));
  // The first class lost all its entries above. It gets the group's back so that the array removal
  // finds one in both classes; a missing entry would count as a failure.
  R->AjouterProtectionsAuTableau({classe}, {groupe}, {}, OOT_AnnulerSiErreur);
  EXPECT_EQ(R->EnleverProtectionsAuTableau({classe, autre}, {groupe}, {}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Entrees(classe), std::vector<Chaine>{});
  EXPECT_EQ(Entrees(autre), std::vector<Chaine>{u"U2"});
}

// --- Duplication ---

const Chaine KMarque = u" - copie de";

TEST_F(ServiceRessource, AClassCopyIsNamedWithTheMarkerAndTakesTheSourceSettings) {
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  const uint32_t p1 = E.Partition(classe, u"P1"), p2 = E.Partition(classe, u"P2");
  TypeRessource r = E.Lire(classe);
  r.MaxHeuresHebdo = 30;
  r.MaxHeuresJour = 7;
  r.HorsEnseignement = true;
  r.LiensSelonEleves = true;
  // The settings are written straight to the table, so the copy is compared with known values
  // without going through the service's setters.
  E.Base()->XiRessource()->ModifierCS(classe, r);
  R->AjouterDisponibilite(classe, 0, 3, DomaineComplet, GRDisponibilite);
  // From here on the journal holds only what the duplication calls.
  E.Journal.Appels.clear();
  uint32_t copie = 0;
  EXPECT_EQ(R->Dupliquer(classe, 0, copie), nullptr);
  ASSERT_NE(copie, 0u);
  const TypeRessource c = E.Lire(copie);
  EXPECT_EQ(c.Nom, u"6A" + KMarque);
  EXPECT_EQ(c.MaxHeuresHebdo, 30u);
  EXPECT_EQ(c.MaxHeuresJour, 7u);
  EXPECT_TRUE(c.HorsEnseignement);
  EXPECT_TRUE(c.LiensSelonEleves);
  // The availability is copied as well, with no call in the journal, so it is read from the table.
  EXPECT_EQ(Intervalles(copie), std::vector<Chaine>{u"0-3"});
  const Chaine s = Texte(classe), d = Texte(copie);
  // The copy first goes through the normal creation of a class, with its default partition and its
  // relation. Then come the curricula, and last the source's partitions one by one in their order.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<Chaine>{u"Partition.Creer " + d, u"RelationRessources.Creer " + d,
                                 u"RessourceCursus.AffecterLesCursusDeLaRessource " + s + u" " + d,
                                 u"Partition.DupliquerPourLaClasseNumero " + Texte(p1) + u" " + d,
                                 u"Partition.DupliquerPourLaClasseNumero " + Texte(p2) + u" " + d}));
}

TEST_F(ServiceRessource, ATDGroupCopyKeepsItsNameInAnotherPartitionAndIsMarkedInItsOwn) {
  const uint32_t classe = E.Creer(G::Classe, u"5A");
  const uint32_t p1 = E.Partition(classe, u"P1"), p2 = E.Partition(classe, u"P2");
  const uint32_t td = E.Creer(G::TD, u"G1", u"", p1);
  uint32_t ailleurs = 0, ici = 0, encore = 0;
  // No G1 exists in p2, so the name can stay as it is.
  EXPECT_EQ(R->Dupliquer(td, p2, ailleurs), nullptr);
  EXPECT_EQ(E.Lire(ailleurs).Nom, u"G1");
  // In its own partition the name is taken by the source itself, so the marker is added.
  EXPECT_EQ(R->Dupliquer(td, p1, ici), nullptr);
  EXPECT_EQ(E.Lire(ici).Nom, u"G1" + KMarque);
  EXPECT_EQ(R->Dupliquer(td, p1, encore), nullptr);
  // The marked name was taken by the copy before, so the next try adds a counter, which starts at
  // 2.
  EXPECT_EQ(E.Lire(encore).Nom, u"G1" + KMarque + u"  (2)");
}

TEST_F(ServiceRessource, ACopyNameHoldsInThirtyCharacters) {
  const Chaine nom = u"Licence professionnelle AB12";  // 28 characters
  const uint32_t classe = E.Creer(G::Classe, nom);
  uint32_t c1 = 0, c2 = 0;
  R->Dupliquer(classe, 0, c1);
  R->Dupliquer(classe, 0, c2);
  EXPECT_EQ(E.Lire(c1).Nom, nom.substr(0, 18) + KMarque);  // the marker's blank trimmed: 29
  // The counter takes its room from the source's name and not from the marker: 14 characters of
  // the name, 11 of the marker and 5 of the counter make 30.
  EXPECT_EQ(E.Lire(c2).Nom, nom.substr(0, 14) + KMarque + u"  (2)");
  EXPECT_EQ(E.Lire(c2).Nom.size(), 30u);
}

TEST_F(ServiceRessource, TheCopyTakesTheHundredthNameAndNoCopyAfterIt) {
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  // Classes of the names of the first 99 tries: each of those tries fails.
  E.S.P.Ressource(G::Classe, u"6A" + KMarque);
  // These 98 names and the marked one without a counter make the 99 that are taken; the only try
  // left is the one numbered 100.
  for (uint32_t n = 2; n <= 99; ++n) E.S.P.Ressource(G::Classe, u"6A" + KMarque + u"  (" + Texte(n) + u")");
  uint32_t copie = 0;
  EXPECT_EQ(R->Dupliquer(classe, 0, copie), nullptr);
  EXPECT_EQ(E.Lire(copie).Nom, u"6A" + KMarque + u"  (100)");
  // The hundredth taken too: no try succeeds, nothing is left of the tries.
  const size_t avant = E.Base()->XiRessource()->NumerosArticles().size();
  E.Journal.Appels.clear();
  // With the hundredth name taken by the copy above, the search ends in an exception about a
  // missing article and not in a refusal result.
  EXPECT_THROW(R->Dupliquer(classe, 0, copie), EExceptionArticleInexistant);
  EXPECT_EQ(E.Base()->XiRessource()->NumerosArticles().size(), avant);
  // A try that stops at a name already taken does not reach the cascade, so no call is recorded
  // for any of the hundred.
  EXPECT_EQ(E.Journal.Appels, std::vector<Chaine>{});
}

TEST_F(ServiceRessource, ATryThatRaisesInItsCascadeIsSwallowedAndTheNextNameTaken) {
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  // The first try's class is numbered after the source; its default
  // partition refused once, the try is undone (and its number with it).
  const uint32_t premier = E.Base()->XiRessource()->NumerosArticles().back() + 1;
  E.Journal.Echec = u"Partition.Creer " + Texte(premier);
  // The undone try gives its number back and the second try gets it again. If the failure were not
  // limited to one time, the same text would match and that try would fail too.
  E.Journal.EchecUneFois = true;
  uint32_t copie = 0;
  EXPECT_EQ(R->Dupliquer(classe, 0, copie), nullptr);
  EXPECT_EQ(E.Lire(copie).Nom, u"6A" + KMarque + u"  (2)");
  // Just the source and the copy: the class of the first try has left no article.
  EXPECT_EQ(E.Base()->XiRessource()->NumerosArticlesDeGenre(G::Classe, false), (TCardinalDynArray{classe, copie}));
}

TEST_F(ServiceRessource, OnlyAPartIsCopiedAndWithTheCreationRight) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  uint32_t copie = 0;
  // Tried while the user still has the rights, so the refusal is due to the genre; the class is
  // then tried without them.
  EXPECT_TRUE(LeveResultat<TResultatBaseContexteIncorrect>([&] { R->Dupliquer(prof, 0, copie); }));
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { R->Dupliquer(classe, 0, copie); }));
  EXPECT_EQ(E.Base()->XiRessource()->NumerosArticlesDeGenre(G::Classe, false), TCardinalDynArray{classe});
}

// --- Automatic TD groups ---

TEST_F(ServiceRessource, AutomaticTDGroupsAreNumberedPastTheNamesThePartitionHas) {
  const uint32_t classe = E.Creer(G::Classe, u"TS");
  const uint32_t p = E.Partition(classe, u"P");
  // Occupies the second number of the pattern, so the numbering has to step over it.
  const uint32_t existant = E.Creer(G::TD, u"G02", u"", p);
  TCardinalDynArray crees;
  EXPECT_EQ(R->CreationAutomatiqueTDOptions(false, false, false, false, u"C##", u"G##", 3, {p}, true, 10,
                                            OOT_AnnulerSiErreur, crees),
            nullptr);
  ASSERT_EQ(crees.size(), 3u);
  // The names and codes are read in the order of these numbers, so the lists expected below also
  // depend on this sort.
  EXPECT_TRUE(std::is_sorted(crees.begin(), crees.end()));
  std::vector<Chaine> noms, codes;
  for (uint32_t n : crees) {
    noms.push_back(E.Lire(n).Nom);
    codes.push_back(E.Lire(n).Code);
  }
  // G02 is taken, so three groups need the counters 1, 3 and 4.
  EXPECT_EQ(noms, (std::vector<Chaine>{u"G01", u"G03", u"G04"}));
  // The code follows the counter of the name: C02 is skipped as well, although no group carries
  // that code.
  EXPECT_EQ(codes, (std::vector<Chaine>{u"C01", u"C03", u"C04"}));
  (void)existant;
}

TEST_F(ServiceRessource, AutomaticNamesPastThirtyCharactersFailTheItemFromTheHundredth) {
  const uint32_t p = E.Partition(E.Creer(G::Classe, u"PC"), u"P");
  // Twenty-eight letters and the counter: 30 characters up to 99, 31 from 100.
  const Chaine modele = u"ABCDEFGHIJKLMNOPQRSTUVWXYZAB##";
  TCardinalDynArray crees;
  TRef<IResultat> r = R->CreationAutomatiqueTDOptions(false, false, false, false, u"", modele, 100, {p}, false, 10,
                                                      OOT_ContinuerSiErreur, crees);
  // The 99 groups that fit are kept because the option goes on past the failure.
  EXPECT_EQ(crees.size(), 99u);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // The failed item is named by its rank in the series, 100, since no resource was created that
  // could be named.
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{100});
}

// --- Availabilities over days and places ---

TEST_F(ServiceRessource, DaysWithSomePlacesGiveOneIntervalADayAndWholeDaysOne) {
  E.Base()->ParametresTemps()->SetPlacesParJour(10);
  const uint32_t ppj = 10;
  const uint32_t prof = E.Creer(G::Professeur, u"A"), autre = E.Creer(G::Professeur, u"B");
  // Starts as an error so that RMI_OK can only come from the call.
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  // Days 0 to 2 and places 2 to 4 of each. With 10 places a day this gives 2-4, 12-14 and 22-24,
  // which cannot be joined because the places between them are not asked for.
  EXPECT_EQ(R->AjouterUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 2, 2, 4, res), nullptr);
  EXPECT_EQ(res, RMI_OK);
  EXPECT_EQ(Intervalles(prof),
            (std::vector<Chaine>{u"2-4", Texte(ppj + 2) + u"-" + Texte(ppj + 4),
                                 Texte(2 * ppj + 2) + u"-" + Texte(2 * ppj + 4)}));
  // Places 0 to 9 fill the days, so the end of one touches the start of the next and a single
  // interval 0-29 is stored.
  EXPECT_EQ(R->AjouterUneDisponibilite(autre, GRDisponibilite, DomaineComplet, 0, 2, 0, ppj - 1, res), nullptr);
  EXPECT_EQ(Intervalles(autre), std::vector<Chaine>{u"0-" + Texte(3 * ppj - 1)});
}

TEST_F(ServiceRessource, LockedWeeksAreNeitherAddedNorRemoved) {
  const TypeDomaine verrou = TypeDomaine::Intervalle(1, 10);
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(verrou);
  const uint32_t prof = E.Creer(G::Professeur, u"A");
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  // The whole domain is asked for while weeks 1 to 10 are locked.
  R->AjouterUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res);
  TXiDisponibiliteRessource* t = E.Base()->XiDisponibiliteRessource();
  // Joins the weeks of all the teacher's intervals, so the checks do not depend on how many
  // articles they are spread over.
  auto domaines = [&] {
    TypeDomaine d;
    for (uint32_t n : t->NumerosArticlesDArticleNumero(prof)) {
      TypeDisponibiliteRessource x{};
      t->Get(n, x);
      d += x.DomaineDisponibilite;
    }
    return d;
  };
  EXPECT_EQ(domaines(), DomaineComplet - verrou);
  TRef<IResultat> x;
  // The locked weeks present, the removal leaves them.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(DomaineVide);
  // With the lock lifted, the same addition now fills in the weeks left out before; the lock is
  // put back ahead of the removal.
  R->AjouterUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res);
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(verrou);
  R->EnleverUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res);
  EXPECT_EQ(domaines(), verrou);
  // The locked weeks that stay do not make the result a partial one, unlike the limits of a room
  // group.
  EXPECT_EQ(res, RMI_OK);
}

// A room group of two rooms, available on places 0 to 3 of weeks 1 to 20.
struct GroupeDeSalles : ServiceRessource {
  GroupeDeSalles() {
    TypeRessource g;
    // A room group is itself a resource of the room genre. What sets it apart here is its number
    // of rooms and the relations to its rooms, so it is written straight to the table.
    E.Base()->XiRessource()->InitialiserRessource(g, G::Salle);
    g.Ident = ++E.S.P.Ident;
    g.Nom = u"Labos";
    g.NombreSalles = 2;
    groupe = E.Base()->XiRessource()->CreerCS(g);
    salle = E.Creer(G::Salle, u"Labo 1");
    autre = E.Creer(G::Salle, u"Labo 2");
    for (uint32_t s : {salle, autre})
      TestZV::NouvelArticle(*E.Base()->XiRelationRessources(), E.S.P.Ident, [&](TypeRelationRessources& x) {
        // The group is the first resource of the relation and the room the second; both have the
        // room genre, so only the position tells them apart.
        x.GenreRessource1 = x.GenreRessource2 = G::Salle;
        x.NumeroRessource1 = groupe;
        x.NumeroRessource2 = s;
      });
    R->AjouterDisponibilite(groupe, 0, 3, TypeDomaine::Intervalle(1, 20), GRDisponibilite);
  }
  uint32_t groupe = 0, salle = 0, autre = 0;
};

TEST_F(GroupeDeSalles, ARoomOfAGroupGetsOnlyWhatTheGroupAllows) {
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  // Places 2 to 6 are asked for and the group has 0 to 3, so 2-3 is stored and the result is
  // partial.
  EXPECT_EQ(R->AjouterUneDisponibilite(salle, GRDisponibilite, DomaineComplet, 0, 0, 2, 6, res), nullptr);
  EXPECT_EQ(res, RMI_Partielle);
  EXPECT_EQ(Intervalles(salle), std::vector<Chaine>{u"2-3"});
  // Weeks 2 to 5 and places 1 to 2 lie wholly within what the group has, so nothing is cut.
  EXPECT_EQ(R->AjouterUneDisponibilite(autre, GRDisponibilite, TypeDomaine::Intervalle(2, 5), 0, 0, 1, 2, res),
            nullptr);
  EXPECT_EQ(res, RMI_OK);
}

TEST_F(GroupeDeSalles, TheArrayTreatsTheRoomGroupBeforeItsRooms) {
  int32_t ok = 0, partiel = 0, proteges = 0;
  // The room first in the array: held back, it then sees what the group
  // was just given.
  EXPECT_EQ(R->AjouterUneDisponibiliteDuTableau({salle, groupe}, GRDisponibilite, DomaineComplet, 0, 0, 4, 5, ok,
                                                partiel, proteges, OOT_AnnulerSiErreur),
            nullptr);
  // Both count as complete. Treated in the array's order, the room would have met a group limited
  // to places 0-3 and got nothing of 4-5.
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(partiel, 0);
  EXPECT_EQ(Intervalles(salle), std::vector<Chaine>{u"4-5"});
}

TEST_F(GroupeDeSalles, RemovingFromAGroupKeepsTheWeeksItsRoomsUse) {
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  // The room uses places 0-1 in weeks 1 to 5, inside the group's own availability.
  R->AjouterDisponibilite(salle, 0, 1, TypeDomaine::Intervalle(1, 5), GRDisponibilite);
  EXPECT_EQ(R->EnleverUneDisponibilite(groupe, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res), nullptr);
  EXPECT_EQ(res, RMI_Partielle);
  // Places 2-3 are used by no room and go; 0-1 stay for the room, which is why the removal is only
  // partial. Were they removed too, the room would be available where its group is not.
  EXPECT_EQ(Intervalles(groupe), std::vector<Chaine>{u"0-1"});
}

// --- Deletion ---

TEST_F(ServiceRessource, AResourceThatACourseUsesIsNotDeleted) {
  const uint32_t salle = E.Creer(G::Salle, u"B12");
  const uint32_t cours = E.S.P.Cours();
  TestZV::NouvelArticle(*E.Base()->XiRelationCours(), E.S.P.Ident, [&](TypeRelationCours& x) {
    x.NumeroRessource = salle;
    x.NumeroCours = cours;
    x.Genre = G::Salle;
    x.DomaineRelation = DomaineComplet;
  });
  // Counts the calls made so far, so that the check below shows that the refusal comes before any
  // step of the cascade.
  const size_t appels = E.Journal.Appels.size();
  EXPECT_EQ(MessageLeve([&] { R->Supprimer(salle); }), u"Suppression impossible");
  EXPECT_TRUE(E.Base()->XiRessource()->Existe(salle));
  EXPECT_EQ(E.Journal.Appels.size(), appels);
  // Deleting a number that does not exist is no error and gives a null result.
  EXPECT_EQ(R->Supprimer(999999), nullptr);
}

// A class with two partitions, a TD group, a pupil, a label, a subject, an
// availability and a protection.
struct ClasseComplete : ServiceRessource {
  ClasseComplete() {
    classe = E.Creer(G::Classe, u"6A");
    p1 = E.Partition(classe, u"P1");
    p2 = E.Partition(classe, u"P2");
    eleve = E.S.P.Eleve(u"Léa");
    E.Inscrire(eleve, classe);
    // Receives the numbers of the articles created here, which the tests do not need.
    uint32_t n = 0;
    R->AjouterLibelleClasse(classe, u"Sixième A", false, n);
    R->AjouterMatiere(classe, E.S.P.Matiere(u"Maths"), G::Classe, n, 0);
    R->AjouterDisponibilite(classe, 0, 3, DomaineComplet, GRDisponibilite);
    R->AjouterProtectionsAuTableau({classe}, {}, {E.S.P.Copie}, OOT_AnnulerSiErreur);
    // Without this, the calls made while the class was built would stand before the deletion's own
    // in the compared list.
    E.Journal.Appels.clear();
  }
  uint32_t classe = 0, p1 = 0, p2 = 0, eleve = 0;
};

TEST_F(ClasseComplete, DeletingAClassRunsItsCascadeInOrderThenDeletesIt) {
  EXPECT_EQ(R->Supprimer(classe), nullptr);
  const Chaine c = Texte(classe);
  // The partitions go first, in one call, then the pupil is taken out, then the curricula, the
  // teachers' preference and the families. A change of this order breaks the test.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<Chaine>{u"Partition.SupprimerTableau " + Texte(std::vector<uint32_t>{p1, p2}),
                                 u"Eleve.RetirerDeLaRessource " + Texte(eleve) + u" " + c,
                                 u"RessourceCursus.EnleverTousLesCursusDeLaRessource " + c,
                                 u"Professeur.SupprimerDiplomePreferentiel " + c,
                                 u"Famille.EnleverSousFamillesAElementDuGenre " +
                                     Texte(static_cast<uint32_t>(GF_Classes)) + u" " + c}));
  TBaseXiZV* b = E.Base();
  EXPECT_FALSE(b->XiRessource()->Existe(classe));
  // The label, subjects, availabilities and protections have no journal entry, so their removal is
  // checked in the tables.
  EXPECT_EQ(b->XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
  EXPECT_TRUE(b->XiRelationRessourceMatiere()->NumerosArticlesDeRessourceNumero(classe).empty());
  EXPECT_TRUE(b->XiDisponibiliteRessource()->NumerosArticlesDArticleNumero(classe).empty());
  EXPECT_TRUE(b->XiProtectionRessource()->NumerosArticlesDeRessourceNumero(classe).empty());
}

TEST_F(ClasseComplete, ACascadeCallThatRaisesLeavesEverythingAsBefore) {
  // This is the third call of the cascade, after the partitions and the pupil. The checks below
  // therefore show that steps already done are undone, and not merely that later ones were
  // skipped.
  E.Journal.Echec = u"RessourceCursus.EnleverTousLesCursusDeLaRessource " + Texte(classe);
  EXPECT_EQ(MessageLeve([&] { R->Supprimer(classe); }), u"Suppression impossible");
  TBaseXiZV* b = E.Base();
  EXPECT_TRUE(b->XiRessource()->Existe(classe));
  EXPECT_TRUE(b->XiPartition()->Existe(p1));
  EXPECT_EQ(b->XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(classe), TCardinalDynArray{eleve});
  EXPECT_NE(b->XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
  EXPECT_EQ(Intervalles(classe), std::vector<Chaine>{u"0-3"});
}

TEST(ServiceRessourceSansServices, ACascadeIntoAServiceNotRegisteredRaisesAndKeepsTheResource) {
  // The argument false leaves the neighbouring services out, so this test builds its own
  // environment and does not use the fixture.
  EssaiServicesZV::TServicesRessourceEssai e(false);
  uint32_t n = 0;
  // Created as an empty article, with the flag set, because a normal creation would already run a
  // cascade into a service that is not there.
  e.Ressources->CreerRessource(G::Groupe, u"", u"Chorale", u"", 0, false, 0, true, 0, n);
  try {
    e.Ressources->Supprimer(n);
    // Reached only if the deletion raised nothing.
    FAIL();
  } catch (const Exception& x) {
    // Position 0 means that the message begins with this text; the name of the service that
    // follows is left open.
    EXPECT_EQ(x.Message().find(u"Service non recensé {"), 0u);
  }
  EXPECT_TRUE(e.Base()->XiRessource()->Existe(n));
}

TEST_F(ServiceRessource, DeletingATeacherCallsTheTeacherCascade) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  E.Journal.Appels.clear();
  EXPECT_EQ(R->Supprimer(prof), nullptr);
  const Chaine p = Texte(prof);
  // A teacher has no partition or pupil step, but the removal of curricula is still called. The
  // letters and SMS that concern the teacher are handled last.
  EXPECT_EQ(E.Journal.Appels, (std::vector<Chaine>{u"RessourceCursus.EnleverTousLesCursusDeLaRessource " + p,
                                                   u"Famille.EnleverSousFamillesAElementDuGenre " +
                                                       Texte(static_cast<uint32_t>(GF_Professeurs)) + u" " + p,
                                                   u"Professeur.EnleverQuotites " + p,
                                                   u"LettreEnvoyee.GererSuppressionCibleOuDestinataire " + p,
                                                   u"SMSEnvoye.GererSuppressionCibleOuDestinataire " + p}));
}

// --- Classes ---

struct ServiceClasse : ServiceRessource {
  ServiceClasse() {
    classe = E.Creer(G::Classe, u"6B");
    td1 = E.Creer(G::TD, u"G1", u"", E.Partition(classe, u"P1"));
    td2 = E.Creer(G::TD, u"G2", u"", E.Partition(classe, u"P2"));
    // Creating the second TD group linked it to the first one, so the newer number comes first in
    // the lookup.
    lien = E.Base()->XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(td2, td1);
  }
  bool Obligatoire() {
    TypeLiensPartie l{};
    E.Base()->XiLiensPartie()->Get(lien, l);
    return l.Obligatoire;
  }
  uint32_t classe = 0, td1 = 0, td2 = 0, lien = 0;
};

TEST_F(ServiceClasse, LinksFollowThePupilsWhenSetAndBecomeOptionalWhenCleared) {
  ASSERT_NE(lien, 0u);
  const uint32_t eleve = E.S.P.Eleve(u"Léa");
  // The pupil is in both TD groups, which gives the link a reason to become obligatory once links
  // follow the pupils.
  E.Inscrire(eleve, td1);
  E.Inscrire(eleve, td2);
  // The class already has this value, so the call ends without looking at the links, and the
  // shared pupil alone changes nothing.
  EXPECT_EQ(E.Classes->ModifierLiensSelonEleves(classe, false), nullptr);  // its value: nothing touched
  EXPECT_FALSE(Obligatoire());
  EXPECT_EQ(E.Classes->ModifierLiensSelonEleves(classe, true), nullptr);
  EXPECT_TRUE(Obligatoire());
  // Clearing the setting makes the link optional again even though the pupil is still in both
  // groups.
  EXPECT_EQ(E.Classes->ModifierLiensSelonEleves(classe, false), nullptr);
  EXPECT_FALSE(Obligatoire());
}

TEST_F(ServiceClasse, OnATeacherTheIncorrectContextIsHandedOut) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  const TypeRessource avant = E.Lire(prof);
  // Here the refusal is returned and not raised, so a caller has to look at the result; waiting
  // for an exception would miss it.
  TRef<IResultat> r = E.Classes->ModifierLiensSelonEleves(prof, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetMessage(), u"Contexte d'appel incorrect");
  EXPECT_FALSE(E.Lire(prof).LiensSelonEleves);
  EXPECT_EQ(E.Lire(prof).Nom, avant.Nom);
}

TEST_F(ServiceClasse, ClassCreationIsTheResourceCreationOfAClass) {
  uint32_t n = 0;
  EXPECT_EQ(E.Classes->Creer(u"5C", u"Cinquième C", 28, n), nullptr);
  const TypeRessource r = E.Lire(n);
  EXPECT_EQ(r.Genre, G::Classe);
  // The 28 given at creation is stored as the entered headcount.
  EXPECT_EQ(r.EffectifSaisi, 28u);
}

}  // namespace
