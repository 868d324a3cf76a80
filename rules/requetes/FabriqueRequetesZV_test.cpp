/*
 * Checks the query objects on a small test base: the class in selected slots, the links between
 * objects, the day computed from a place, the registration of the rules, and that queries leave
 * table cursors alone. Most tests build their own TBaseReglesEssai, so data entered by one is not
 * seen by another. The registration test instead works on process-wide state and has to find it
 * unregistered at its start.
 */
#include "rules/requetes/FabriqueRequetesZV.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "foundation/object/DictionnaireExtensions.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// Compares dynamic classes through typeid on the dereferenced slot, then compares addresses to
// prove that linked queries share the base's own objects and not duplicates.
TEST(FabriqueRequetesZV, LesRequetesDeLaBaseDansLeurOrdre) {
  TestRegles::TBaseReglesEssai e;
  EXPECT_EQ(typeid(*e.B.Requetes(TypeRequeteZV::RequetesSalles)), typeid(TRequetesSalles));
  // Pins the ordinal: counting from 0, this is the eighteenth case of the factory. Inserting or
  // moving a slot before it changes the number and fails here.
  EXPECT_EQ(static_cast<int>(TypeRequeteZV::RequetesDisponibilite), 17);
  EXPECT_EQ(typeid(*e.B.Requetes(TypeRequeteZV::RequetesDisponibilite)), typeid(TRequetesDisponibilite));
  // Covers the slots not checked by class as well, so a slot added to the count but left without a
  // case in the factory shows up by name.
  for (int i = 0; i < KNombreRequetesZV; ++i) {
    const auto slot = static_cast<TypeRequeteZV>(i);
    EXPECT_NE(e.B.Requetes(slot), nullptr) << plat::ToUtf8(NomClasseRequete(slot));
  }
  // Ties the constant for the first display slot to the class expected there; it has to move along
  // if the display slots are reordered.
  EXPECT_EQ(typeid(*e.B.Requetes(KPremiereRequeteVisuZV)), typeid(TRequetesVisuRessources));
  EXPECT_EQ(typeid(*e.B.Requetes(TypeRequeteZV::RequetesVisuMessage)), typeid(TRequetesVisuMessage));
  EXPECT_EQ(typeid(*e.B.Requetes(TypeRequeteZV::RequetesVisuResponsable)), typeid(TRequetesVisuResponsable));
  EXPECT_EQ(typeid(*e.B.Requetes(TypeRequeteZV::RequetesVisuLibelleHeure)), typeid(TRequetesVisuLibelleHeure));
  // These addresses hold only if the earlier slot was filled when the later object was made, so
  // they also check the creation order.
  EXPECT_EQ(e.RequetesDemandeReservation().FRequetesCours, &e.RequetesCours());
  EXPECT_EQ(e.RequetesVisuDemandeReservation().FRequetesAdministreUtilisateur, &e.RequetesAdministreUtilisateur());
  EXPECT_EQ(e.RequetesVisuRessources().FRequetesRessources, &e.RequetesRessources());
  EXPECT_EQ(e.RequetesVisuLibelleHeure().FRequetesParametresTemps, &e.RequetesParametresTemps());
  EXPECT_EQ(e.RequetesRessources().FRequetesSalles, &e.RequetesSalles());
  EXPECT_EQ(e.RequetesCours().FRequetesRessources, &e.RequetesRessources());
  EXPECT_EQ(e.RequetesSites().FRequetesCours, &e.RequetesCours());
  EXPECT_EQ(e.RequetesSeance().FFactoryTypeSemaineEtPlace, e.B.FactoryTypeSemaineEtPlace());
}

// Asks for the day by two routes, the query object directly and the base's week-and-place factory,
// which must agree because the second relies on the first.
TEST(FabriqueRequetesZV, LeJourDUnePlaceVientDesRequetesDuTemps) {
  TestRegles::TBaseReglesEssai e;
  e.Grille20PlacesLundiAVendredi();
  // With 20 places a day, place 60 has 60 / 20 = 3 whole days before it, and the expected day is
  // 4: places count from 0 and days from 1.
  EXPECT_EQ(e.RequetesParametresTemps().PlaceDansLaGrilleEnJourZV(60), 4);
  // Same 3 whole days, but the grid now starts on day 2, so 2 + 3 = 5.
  EXPECT_EQ(e.RequetesParametresTemps().PlaceDansLaGrilleEnJourZVAvec1erJourDeGrille(60, 2), 5);
  EXPECT_EQ(e.B.FactoryTypeSemaineEtPlace()->PlaceDansLaGrilleEnJourZV(60), 4);
  EXPECT_EQ(e.B.FactoryTypeSemaineEtPlace()->FRequetesParametresTemps, &e.RequetesParametresTemps());
}

// Nests two registrations and checks that the rules stay in force until the outer one ends, then
// that the earlier state comes back.
TEST(ReglesZV, EnregistreesUneFoisParProcessus) {
  // An assertion that stops the test, since with a registration already alive the address saved
  // next would not be that of the unregistered state.
  ASSERT_FALSE(ReglesZVEnregistrees());
  IReglesReseauZV* avant = &ReglesReseauZV();
  {
    TEnregistrementReglesZV composition;
    IReglesReseauZV* regles = &ReglesReseauZV();
    EXPECT_NE(dynamic_cast<TReglesReseauZV*>(regles), nullptr);
    {
      TEnregistrementReglesZV serveur;  // the in-process data server's
      // A second registration while one is alive must keep the same rules object, so that
      // references already taken remain good.
      EXPECT_EQ(&ReglesReseauZV(), regles);
    }
    // The inner registration has just been destroyed; the outer one must still keep the rules
    // registered.
    EXPECT_TRUE(ReglesZVEnregistrees());
    EXPECT_EQ(&ReglesReseauZV(), regles);
    // Registration also publishes the query factory as an extension, which is how a base can
    // obtain it without naming its class.
    EXPECT_NE(GetExtension<IFabriqueRequetesZV>(), nullptr);
  }
  EXPECT_FALSE(ReglesZVEnregistrees());
  // Back to the very object in place before the block, compared by address.
  EXPECT_EQ(&ReglesReseauZV(), avant);
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  // With no registration alive, a base can still be made, but its course queries are null.
  EXPECT_EQ(b->RequetesCours(), nullptr);
}

// Every query reads the tables without moving their cursors.
TEST(FabriqueRequetesZV, AucuneRequeteNeDeplaceLeCurseurDUneTable) {
  // The data below links a class, its group, a student, a teacher, a room and a course, so that
  // many of the queries have articles to walk through.
  TestRegles::TBaseReglesEssai e;
  e.Grille20PlacesLundiAVendredi();
  const uint32_t prof = e.Ressource(G::Professeur), classe = e.Ressource(G::Classe), td = e.Ressource(G::TD);
  const uint32_t groupe = e.Ressource(G::Groupe), salle = e.Ressource(G::Salle);
  e.RelationRessources(groupe, classe);
  e.RelationRessources(classe, td);
  const uint32_t eleve = e.Eleve();
  e.EleveDe(eleve, classe);
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  // The child course covers weeks 1 to 10 and is tied to the parent just after, which gives the
  // sibling and yearly-duration queries a family to follow.
  const uint32_t cours = e.CoursPlace(3, 2, TypeDomaine::Intervalle(1, 10), [](TypeCours& c) { c.ParenteCours = CoursFils; });
  e.Parente(pere, cours);
  for (uint32_t r : {prof, classe, groupe, salle}) e.RelationCours(cours, r);
  // The absence runs over weeks 1 and 2, inside the course's weeks 1 to 10, so the two overlap in
  // time.
  const uint32_t absence = NouvelArticle(*e.B.XiAbsenceEleve(), e.E.Ident, [&](TypeAbsenceEleve& a) {
    a.NumeroEleve = eleve;
    a.SemaineDebut = 1;
    a.SemaineFin = 2;
    a.PlaceFin = 50;
  });
  // Both outputs are declared ahead of the operations because the lambdas capture them by
  // reference and run later.
  TAssociationCardinalDomaine sites;
  TListeSeances seances;
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"ListeRessourcesDeCoursNumero", [&] { e.RequetesCours().ListeRessourcesDeCoursNumero(cours); }},
      {"ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement",
       [&] {
         e.RequetesCours().ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(cours, DomaineComplet,
                                                                                             KTousGenresRessources);
       }},
      {"NumerosCoursDeRessourceNumero", [&] { e.RequetesCours().NumerosCoursDeRessourceNumero(salle); }},
      {"NumerosIntervenantsDePublic", [&] { e.RequetesCours().NumerosIntervenantsDePublic(classe, DomaineComplet); }},
      {"NumerosElevesDeCoursNumero", [&] { e.RequetesCours().NumerosElevesDeCoursNumero(cours, DomaineComplet); }},
      {"ListeFreres", [&] { e.RequetesCours().ListeFreres(cours); }},
      {"DureeAnnuelleDuCoursNumero", [&] { e.RequetesCours().DureeAnnuelleDuCoursNumero(pere); }},
      {"TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree",
       [&] { e.RequetesCours().TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(cours); }},
      {"GetNumeroDemandeDeReservation", [&] { e.RequetesCours().GetNumeroDemandeDeReservation(cours); }},
      {"AuMoinsUnCoursAvecAppelOblig", [&] { e.RequetesCours().AuMoinsUnCoursAvecAppelOblig(); }},
      {"ListePartiesDeRessourceNumero", [&] { e.RequetesRessources().ListePartiesDeRessourceNumero(classe, true); }},
      {"ListeRelationsRessourcesDeRessourceNumero",
       [&] { e.RequetesRessources().ListeRelationsRessourcesDeRessourceNumero(classe); }},
      {"NumeroGroupeDeSalles", [&] { e.RequetesSalles().NumeroGroupeDeSalles(salle); }},
      {"ListeTdsOptionsDeClasseNumero", [&] { e.RequetesClasses().ListeTdsOptionsDeClasseNumero(classe); }},
      {"ListeClassesDeLEleveNumero", [&] { e.RequetesEleves().ListeClassesDeLEleveNumero(eleve); }},
      {"GetSitesConcernesParCours", [&] { e.RequetesSites().GetSitesConcernesParCours(cours, DomaineComplet, sites, true); }},
      {"DomaineRessourceTotalementIndisponible",
       [&] { e.RequetesDisponibilite().DomaineRessourceTotalementIndisponible(prof); }},
      {"AjouterSeancesSurPeriode", [&] { e.RequetesSeance().AjouterSeancesSurPeriode(seances, DomaineComplet, 0, 99); }},
      {"GetHeuresAbsencesDeAbsence", [&] { e.RequetesSeance().GetHeuresAbsencesDeAbsence(absence); }},
      {"ListeAbsencesSurDomaine", [&] { e.RequetesAbsenceEleve().ListeAbsencesSurDomaine(DomaineComplet); }},
      {"DureeTotaleCursus", [&] { e.RequetesCursus().DureeTotaleCursus(1); }},
      {"CopieUtilisateurEstSupprimable", [&] { e.RequetesAdministre().CopieUtilisateurEstSupprimable(e.E.Copie); }},
      {"ListeModelesApplicablesParLUtilisateur",
       [&] { e.RequetesModelesCours().ListeModelesApplicablesParLUtilisateur(e.E.Copie); }},
      {"TRequetesPays.EstSupprimable", [&] { e.RequetesPays().EstSupprimable(1); }},
  };
  // Each table on its last article, or on none.
  std::vector<uint32_t> courants;
  // Gives each cursor a known position before any query runs. An empty table is not moved, and
  // whatever current number it reports is recorded as it is.
  for (TXiClientServeur_* t : e.B.Tables()) {
    const std::vector<uint32_t> numeros = t->NumerosArticles();
    if (!numeros.empty()) t->AccederParNumero(numeros.back());
    courants.push_back(t->NumeroArticleCourant());
  }
  // The recorded positions are not refreshed between operations, so a cursor moved by one query
  // may be reported again for those after it; the first name in the failures is the one to look
  // at.
  for (const auto& [nom, operation] : operations) {
    operation();
    const std::vector<TXiClientServeur_*> tables = e.B.Tables();
    // Positions are matched by index, which relies on Tables() giving the same tables in the same
    // order on each call.
    for (size_t i = 0; i < tables.size(); ++i)
      EXPECT_EQ(tables[i]->NumeroArticleCourant(), courants[i]) << nom << " : " << plat::ToUtf8(tables[i]->NomClasse());
  }
}

}  // namespace
