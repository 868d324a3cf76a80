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
  TServiceRessource* R = E.Ressources;
  // The message of the result that the call raises; empty when it does not.
  static Chaine MessageLeve(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const EResultat& e) {
      return e.Resultat()->GetMessage();
    }
    return u"";
  }
  // The intervals of the resource: "debut-fin" each, in key order.
  std::vector<Chaine> Intervalles(uint32_t ARessource) {
    std::vector<Chaine> r;
    TXiDisponibiliteRessource* t = E.Base()->XiDisponibiliteRessource();
    for (uint32_t n : t->NumerosArticlesDArticleNumero(ARessource)) {
      TypeDisponibiliteRessource d{};
      t->Get(n, d);
      r.push_back(Texte(d.PlaceDebut) + u"-" + Texte(d.PlaceFin));
    }
    return r;
  }
};

// --- Creation ---

TEST_F(ServiceRessource, ATDGroupWithoutPartitionIsOnlyCreatedAsAnEmptyArticle) {
  uint32_t n = 0;
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>(
      [&] { R->CreerRessource(G::TD, u"", u"TD1", u"", 0, true, 0, false, 0, n); }));
  EXPECT_EQ(R->CreerRessource(G::TD, u"", u"", u"", 0, true, 0, true, 0, n), nullptr);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(E.Journal.Appels, std::vector<Chaine>{});  // an empty article has no cascade
}

TEST_F(ServiceRessource, ASecondTeacherOfTheSameNamesIsRefusedButTDGroupsOfTwoPartitionsAreNot) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand", u"DU");
  ASSERT_NE(prof, 0u);
  EXPECT_EQ(MessageLeve([&] { E.Creer(G::Professeur, u"Durand", u"DU"); }), u"Cet article existe déjà");
  const uint32_t classe = E.Creer(G::Classe, u"6A");
  const uint32_t p1 = E.Partition(classe, u"Langues"), p2 = E.Partition(classe, u"Sport");
  const uint32_t td1 = E.Creer(G::TD, u"G1", u"", p1);
  const uint32_t td2 = E.Creer(G::TD, u"G1", u"", p2);
  EXPECT_NE(td1, 0u);
  EXPECT_NE(td2, 0u);
  EXPECT_EQ(MessageLeve([&] { E.Creer(G::TD, u"G1", u"", p1); }), u"Cet article existe déjà");
  // The second TD group is linked to the class's TD group of the other partition.
  TypeLiensPartie l{};
  EXPECT_NE(E.Base()->XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(td2, td1), 0u);
  (void)l;
}

TEST_F(ServiceRessource, ATeacherGetsTwelveCharactersOfPasswordWhenTheSettingGivesNone) {
  const uint32_t prof = E.Creer(G::Professeur, u"Martin");
  const Chaine mdp = E.Lire(prof).MotDePasse;
  EXPECT_EQ(mdp.size(), 12u);
  EXPECT_EQ(mdp.find_first_of(u"01OIlGg6"), Chaine::npos);
  EXPECT_EQ(E.Journal.Appels, (std::vector<Chaine>{u"Professeur.AjouterQuotites " + Texte(prof),
                                                   u"RelationRessources.Creer " + Texte(prof)}));
}

TEST_F(ServiceRessource, AClassGetsItsLabelDefaultPartitionAndRelationWithItself) {
  const uint32_t classe = E.Creer(G::Classe, u"5B");
  EXPECT_NE(E.Base()->XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
  EXPECT_EQ(E.Journal.Appels, (std::vector<Chaine>{u"Partition.Creer " + Texte(classe),
                                                   u"RelationRessources.Creer " + Texte(classe)}));
}

TEST_F(ServiceRessource, RenamingToTheCurrentNameNeedsNoRight) {
  const uint32_t salle = E.Creer(G::Salle, u"B12");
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
  EXPECT_EQ(MessageLeve([&] { R->AjouterLien(classe, td, false, n); }),
            u"On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options");
  const uint32_t autre = E.Creer(G::Classe, u"3B");
  const uint32_t option = E.Creer(G::Option, u"Latin", u"", E.Partition(autre, u"O"));
  const uint32_t eleve = E.S.P.Eleve(u"Léa");
  E.Inscrire(eleve, td);
  E.Inscrire(eleve, option);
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
  EXPECT_TRUE(LeveResultat<TResultatBaseLiensPartieEntreClasseEtTDOption>([&] { R->AjouterLien(td1, td2, false, n); }));
}

TEST_F(ServiceRessource, PartsThatShareAGroupAreNotLinked) {
  const uint32_t td1 = E.Creer(G::TD, u"G1", u"", E.Partition(E.Creer(G::Classe, u"2A"), u"P"));
  const uint32_t td2 = E.Creer(G::TD, u"G1", u"", E.Partition(E.Creer(G::Classe, u"2B"), u"P"));
  const uint32_t eleve = E.S.P.Eleve(u"Léa");
  E.Inscrire(eleve, td1);
  E.Inscrire(eleve, td2);
  const uint32_t groupe = E.Creer(G::Groupe, u"Chorale");
  uint32_t n = 0;
  EXPECT_EQ(R->CreerRelationRessources(groupe, td1, n, false), nullptr);
  EXPECT_EQ(R->CreerRelationRessources(groupe, td2, n, false), nullptr);
  EXPECT_TRUE(LeveResultat<TResultatBaseIncompatibiliteAffiliationLiensPartie>(
      [&] { R->AjouterLien(td1, td2, false, n); }));
  EXPECT_EQ(E.Base()->XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(td1, td2), 0u);
}

// --- Identifiers ---

TEST_F(ServiceRessource, AnIdentifierAlreadyCarriedIsLeftSilentlyAndOneOfAnotherPartGenreIsRefused) {
  const uint32_t c1 = E.Creer(G::Classe, u"1A"), c2 = E.Creer(G::Classe, u"1B");
  EXPECT_EQ(R->ModifierIdentifiant(c1, u"ID1"), nullptr);
  EXPECT_EQ(R->ModifierIdentifiant(c2, u"ID1"), nullptr);
  EXPECT_EQ(E.Lire(c2).Identifiant, u"");
  const uint32_t td = E.Creer(G::TD, u"G", u"", E.Partition(c1, u"P"));
  EXPECT_EQ(R->ModifierIdentifiant(td, u"ID2"), nullptr);
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { R->ModifierIdentifiant(c2, u"ID2"); }));
}

// --- Automatic TD groups ---

TEST_F(ServiceRessource, AutomaticTDGroupsAreNumberedPastTheNamesThePartitionHas) {
  const uint32_t classe = E.Creer(G::Classe, u"TS");
  const uint32_t p = E.Partition(classe, u"P");
  const uint32_t existant = E.Creer(G::TD, u"G02", u"", p);
  TCardinalDynArray crees;
  EXPECT_EQ(R->CreationAutomatiqueTDOptions(false, false, false, false, u"C##", u"G##", 3, {p}, true, 10,
                                            OOT_AnnulerSiErreur, crees),
            nullptr);
  ASSERT_EQ(crees.size(), 3u);
  EXPECT_TRUE(std::is_sorted(crees.begin(), crees.end()));
  std::vector<Chaine> noms, codes;
  for (uint32_t n : crees) {
    noms.push_back(E.Lire(n).Nom);
    codes.push_back(E.Lire(n).Code);
  }
  EXPECT_EQ(noms, (std::vector<Chaine>{u"G01", u"G03", u"G04"}));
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
  EXPECT_EQ(crees.size(), 99u);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{100});
}

// --- Availabilities over days and places ---

TEST_F(ServiceRessource, DaysWithSomePlacesGiveOneIntervalADayAndWholeDaysOne) {
  E.Base()->ParametresTemps()->SetPlacesParJour(10);
  const uint32_t ppj = 10;
  const uint32_t prof = E.Creer(G::Professeur, u"A"), autre = E.Creer(G::Professeur, u"B");
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  EXPECT_EQ(R->AjouterUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 2, 2, 4, res), nullptr);
  EXPECT_EQ(res, RMI_OK);
  EXPECT_EQ(Intervalles(prof),
            (std::vector<Chaine>{u"2-4", Texte(ppj + 2) + u"-" + Texte(ppj + 4),
                                 Texte(2 * ppj + 2) + u"-" + Texte(2 * ppj + 4)}));
  EXPECT_EQ(R->AjouterUneDisponibilite(autre, GRDisponibilite, DomaineComplet, 0, 2, 0, ppj - 1, res), nullptr);
  EXPECT_EQ(Intervalles(autre), std::vector<Chaine>{u"0-" + Texte(3 * ppj - 1)});
}

TEST_F(ServiceRessource, LockedWeeksAreNeitherAddedNorRemoved) {
  const TypeDomaine verrou = TypeDomaine::Intervalle(1, 10);
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(verrou);
  const uint32_t prof = E.Creer(G::Professeur, u"A");
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  R->AjouterUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res);
  TXiDisponibiliteRessource* t = E.Base()->XiDisponibiliteRessource();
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
  R->AjouterUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res);
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(verrou);
  R->EnleverUneDisponibilite(prof, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res);
  EXPECT_EQ(domaines(), verrou);
  EXPECT_EQ(res, RMI_OK);
}

// A room group of two rooms, available on places 0 to 3 of weeks 1 to 20.
struct GroupeDeSalles : ServiceRessource {
  GroupeDeSalles() {
    TypeRessource g;
    E.Base()->XiRessource()->InitialiserRessource(g, G::Salle);
    g.Ident = ++E.S.P.Ident;
    g.Nom = u"Labos";
    g.NombreSalles = 2;
    groupe = E.Base()->XiRessource()->CreerCS(g);
    salle = E.Creer(G::Salle, u"Labo 1");
    autre = E.Creer(G::Salle, u"Labo 2");
    for (uint32_t s : {salle, autre})
      TestZV::NouvelArticle(*E.Base()->XiRelationRessources(), E.S.P.Ident, [&](TypeRelationRessources& x) {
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
  EXPECT_EQ(R->AjouterUneDisponibilite(salle, GRDisponibilite, DomaineComplet, 0, 0, 2, 6, res), nullptr);
  EXPECT_EQ(res, RMI_Partielle);
  EXPECT_EQ(Intervalles(salle), std::vector<Chaine>{u"2-3"});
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
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(partiel, 0);
  EXPECT_EQ(Intervalles(salle), std::vector<Chaine>{u"4-5"});
}

TEST_F(GroupeDeSalles, RemovingFromAGroupKeepsTheWeeksItsRoomsUse) {
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  R->AjouterDisponibilite(salle, 0, 1, TypeDomaine::Intervalle(1, 5), GRDisponibilite);
  EXPECT_EQ(R->EnleverUneDisponibilite(groupe, GRDisponibilite, DomaineComplet, 0, 0, 0, 3, res), nullptr);
  EXPECT_EQ(res, RMI_Partielle);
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
  const size_t appels = E.Journal.Appels.size();
  EXPECT_EQ(MessageLeve([&] { R->Supprimer(salle); }), u"Suppression impossible");
  EXPECT_TRUE(E.Base()->XiRessource()->Existe(salle));
  EXPECT_EQ(E.Journal.Appels.size(), appels);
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
    uint32_t n = 0;
    R->AjouterLibelleClasse(classe, u"Sixième A", false, n);
    R->AjouterMatiere(classe, E.S.P.Matiere(u"Maths"), G::Classe, n, 0);
    R->AjouterDisponibilite(classe, 0, 3, DomaineComplet, GRDisponibilite);
    R->AjouterProtectionsAuTableau({classe}, {}, {E.S.P.Copie}, OOT_AnnulerSiErreur);
    E.Journal.Appels.clear();
  }
  uint32_t classe = 0, p1 = 0, p2 = 0, eleve = 0;
};

TEST_F(ClasseComplete, DeletingAClassRunsItsCascadeInOrderThenDeletesIt) {
  EXPECT_EQ(R->Supprimer(classe), nullptr);
  const Chaine c = Texte(classe);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<Chaine>{u"Partition.SupprimerTableau " + Texte(std::vector<uint32_t>{p1, p2}),
                                 u"Eleve.RetirerDeLaRessource " + Texte(eleve) + u" " + c,
                                 u"RessourceCursus.EnleverTousLesCursusDeLaRessource " + c,
                                 u"Professeur.SupprimerDiplomePreferentiel " + c,
                                 u"Famille.EnleverSousFamillesAElementDuGenre " +
                                     Texte(static_cast<uint32_t>(GF_Classes)) + u" " + c}));
  TBaseXiZV* b = E.Base();
  EXPECT_FALSE(b->XiRessource()->Existe(classe));
  EXPECT_EQ(b->XiLibelleClasse()->NumeroArticleDeClasseNumero(classe), 0u);
  EXPECT_TRUE(b->XiRelationRessourceMatiere()->NumerosArticlesDeRessourceNumero(classe).empty());
  EXPECT_TRUE(b->XiDisponibiliteRessource()->NumerosArticlesDArticleNumero(classe).empty());
  EXPECT_TRUE(b->XiProtectionRessource()->NumerosArticlesDeRessourceNumero(classe).empty());
}

TEST_F(ClasseComplete, ACascadeCallThatRaisesLeavesEverythingAsBefore) {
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
  EssaiServicesZV::TServicesRessourceEssai e(false);
  uint32_t n = 0;
  e.Ressources->CreerRessource(G::Groupe, u"", u"Chorale", u"", 0, false, 0, true, 0, n);
  try {
    e.Ressources->Supprimer(n);
    FAIL();
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message().find(u"Service non recensé {"), 0u);
  }
  EXPECT_TRUE(e.Base()->XiRessource()->Existe(n));
}

TEST_F(ServiceRessource, DeletingATeacherCallsTheTeacherCascade) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  E.Journal.Appels.clear();
  EXPECT_EQ(R->Supprimer(prof), nullptr);
  const Chaine p = Texte(prof);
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
  E.Inscrire(eleve, td1);
  E.Inscrire(eleve, td2);
  EXPECT_EQ(E.Classes->ModifierLiensSelonEleves(classe, false), nullptr);  // its value: nothing touched
  EXPECT_FALSE(Obligatoire());
  EXPECT_EQ(E.Classes->ModifierLiensSelonEleves(classe, true), nullptr);
  EXPECT_TRUE(Obligatoire());
  EXPECT_EQ(E.Classes->ModifierLiensSelonEleves(classe, false), nullptr);
  EXPECT_FALSE(Obligatoire());
}

TEST_F(ServiceClasse, OnATeacherTheIncorrectContextIsHandedOut) {
  const uint32_t prof = E.Creer(G::Professeur, u"Durand");
  const TypeRessource avant = E.Lire(prof);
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
  EXPECT_EQ(r.EffectifSaisi, 28u);
}

}  // namespace
