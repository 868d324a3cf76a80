/*
 * Checks the reservation requests and their three line tables (rooms, recipients, sub-families)
 * inside a real product base. The fixture builds a new base with the few records that requests
 * refer to, and its helpers Demande and Etat create requests that differ from a default in chosen
 * fields. The tests then compare lists of article numbers, so the order in which records are
 * created matters to the expected values. They cover filtering, index order, refused references
 * and refused deletions.
 */
#include "model/tables/TableZV_DemandeReservation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_DemandeReservationDestinataire.h"
#include "model/tables/TableZV_DemandeReservationRessource.h"
#include "model/tables/TableZV_DemandeReservationSousFamille.h"

namespace {

using Numeros = std::vector<uint32_t>;
// Passing the four states leaves the other criteria of a list to decide the result.
const TypeEnsembleEtatDemandeReservation KTousLesEtats{tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee,
                                                       tdrDemandeRefusee};
const TypeDomaine KAnnee = TypeDomaine::Intervalle(1, 52);

TEST(TextesDesDemandes, LesIdentifiantsDesValeurs) {
  // Picks the conversion from the type of the argument, so one helper serves four enumerations.
  // The text starts as "reste" to show when a conversion writes nothing.
  const auto texte = [](auto AValeur) {
    Chaine t = u"reste";
    if constexpr (std::is_same_v<decltype(AValeur), TypeEtatDemandeReservation>) EtatDemandeReservationToStr(AValeur, t);
    if constexpr (std::is_same_v<decltype(AValeur), TypeEtatLorsDemande>) EtatLorsDemandeToStr(AValeur, t);
    if constexpr (std::is_same_v<decltype(AValeur), TypeDemandeurDemandeReservation>)
      DemandeurDemandeReservationToStr(AValeur, t);
    if constexpr (std::is_same_v<decltype(AValeur), TypeEtatRessourceDemande>) EtatRessourceDemandeToStr(AValeur, t);
    return t;
  };
  EXPECT_EQ(texte(tdrDemandeAttente), u"tdrDemandeAttente");
  EXPECT_EQ(texte(tdrDemandeAnnulee), u"tdrDemandeAnnulee");
  EXPECT_EQ(texte(tdrDemandeValidee), u"tdrDemandeValidee");
  EXPECT_EQ(texte(tdrDemandeRefusee), u"tdrDemandeRefusee");
  EXPECT_EQ(texte(eld_Libre), u"eld_Libre");
  EXPECT_EQ(texte(eld_Problemes), u"eld_Problemes");
  EXPECT_EQ(texte(ddrProfesseur), u"ddrProfesseur");
  EXPECT_EQ(texte(ddrUtilisateur), u"ddrUtilisateur");
  EXPECT_EQ(texte(erd_InitialLibre), u"erd_InitialLibre");
  EXPECT_EQ(texte(erd_InitialProblemes), u"erd_InitialProblemes");
  EXPECT_EQ(texte(erd_Affectes), u"erd_Affectes");
  // An ordinal outside the type leaves the text as it was.
  EXPECT_EQ(texte(static_cast<TypeEtatDemandeReservation>(4)), u"reste");
  // The ordinals used are the first ones past the end: 2 for the two types with two values, 3 for
  // the one with three.
  EXPECT_EQ(texte(static_cast<TypeEtatLorsDemande>(2)), u"reste");
  EXPECT_EQ(texte(static_cast<TypeDemandeurDemandeReservation>(2)), u"reste");
  EXPECT_EQ(texte(static_cast<TypeEtatRessourceDemande>(3)), u"reste");
  EXPECT_EQ(KPlaceCreneauInvalide, static_cast<uint32_t>(-1));
}

TEST(Administres, GroupesAvantUtilisateursPuisParNumero) {
  using G = TypeGenreAdministre;
  // Attendu is the exact result, -1, 0 or 1. Group 900 comes before user 1 because the genre is
  // compared before the number.
  const struct {
    TypeAdministre A, B;
    int Attendu;
  } cas[] = {
      {{G::Grp, 5}, {G::Grp, 5}, 0},          {{G::User, 0}, {G::User, 0}, 0},
      {{G::Grp, 900}, {G::User, 1}, -1},      {{G::User, 1}, {G::Grp, 900}, 1},
      {{G::Grp, 1}, {G::Grp, 2}, -1},         {{G::User, 3}, {G::User, 2}, 1},
      {{G::Grp, 1}, {G::Grp, 0x80000000u}, -1},  // unsigned numbers
  };
  // The comparator obtained through the class takes addresses instead of references; it must agree
  // with the static method on the same cases.
  const TComparateur_ comparer = ClasseDe<TComparerAdministre>()->GetComparateur();
  for (const auto& c : cas) {
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(c.A, c.B), c.Attendu);
    EXPECT_EQ(comparer(&c.A, &c.B), c.Attendu);
  }
}

// A product base with a teacher, a user copy, a room, a course and the
// references a course needs.
struct Demandes : ::testing::Test {
  // The fixture owns the base and the table pointers below are borrowed from it. GoogleTest builds
  // a new fixture for each test, so article numbers start again each time.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiDemandeReservation* t = b->XiDemandeReservation();
  TXiDemandeReservationRessource* ressources = b->XiDemandeReservationRessource();
  TXiDemandeReservationDestinataire* destinataires = b->XiDemandeReservationDestinataire();
  TXiDemandeReservationSousFamille* sousFamilles = b->XiDemandeReservationSousFamille();
  uint32_t prof = 0, salle = 0, copie = 0, cours = 0, matiere = 0;
  Demandes() {
    // The teacher and the room are two articles of the same resource table, so their numbers
    // differ. The user copy is in another table and gets number 1, like the teacher.
    prof = Ressource(TypeGenreRessource::Professeur);
    salle = Ressource(TypeGenreRessource::Salle);
    copie = b->XiCopieUtilisateur()->CreerCS({++ident, 5, u"Anne", 0});
    TypeCours c{};
    b->XiCours()->InitialiserArticle(c);
    c.Ident = ++ident;
    // The subject, the weighting and the course type are created before the course, which refers
    // to them by number. The subject's number is also kept for the tests.
    c.NumeroMatiere = matiere = b->XiMatiere()->CreerCS(Avec<TypeMatiere>());
    c.NumeroPonderation = c.NumeroPonderationT2 = b->XiPonderation()->CreerCS(Avec<TypePonderation>());
    c.NumeroTypologie = b->XiTypologieCours()->CreerCS(Avec<TypeTypologieCours>());
    cours = b->XiCours()->CreerCS(c);
  }
  // Frees the base even when an assertion has ended the test early.
  ~Demandes() override { Liberer(b); }
  template <class T>
  T Avec() {
    // Starts from a zeroed record and sets only Ident, which is enough for the referenced tables
    // used here.
    T r{};
    r.Ident = ++ident;
    return r;
  }
  uint32_t Ressource(TypeGenreRessource AGenre) {
    TypeRessource r = Avec<TypeRessource>();
    r.Genre = AGenre;
    return b->XiRessource()->CreerCS(r);
  }
  // A new request of the teacher over weeks 1 to 52, changed by AChanger.
  uint32_t Demande(const std::function<void(TypeDemandeReservation&)>& AChanger = {}) {
    TypeDemandeReservation d{};
    // Must come before the fields are set, because it clears the record, Ident included. It also
    // leaves the request waiting and marked as extracted, which the list tests count on.
    t->InitialiserArticle(d);
    d.Ident = ++ident;
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = prof;
    d.DomaineDemande = KAnnee;
    // Runs last so that a test can override any of the defaults above; an empty function leaves
    // them as they are.
    if (AChanger) AChanger(d);
    return t->CreerCS(d);
  }
  // The returned function outlives this call, so it captures the state and the course by copy.
  // Course 0 means a request without a course.
  static std::function<void(TypeDemandeReservation&)> Etat(TypeEtatDemandeReservation AEtat, uint32_t ACours = 0) {
    return [=](TypeDemandeReservation& d) {
      d.EtatDemande = AEtat;
      d.NumeroCours = ACours;
    };
  }
  // Declared after the constructor but initialised before its body runs, so the first record gets
  // 1. The single counter is shared by the records of all tables.
  uint32_t ident = 0;
};

TEST_F(Demandes, LesTablesQueLaBaseLeurDonne) {
  // Converting the pointers to their common base TObject lets one comparison cover the seven
  // tables, by identity and in order.
  EXPECT_EQ((std::vector<const TObject*>{t->FTableCalendrier, t->FTableCopieUtilisateur, t->FTableCours,
                                         t->FTableMatiere, t->FTableRessource, t->FTableSite, t->FTableTypologieCours}),
            (std::vector<const TObject*>{b->XiCalendrier(), b->XiCopieUtilisateur(), b->XiCours(), b->XiMatiere(),
                                         b->XiRessource(), b->XiSite(), b->XiTypologieCours()}));
  EXPECT_EQ(ressources->FTableDemandeReservation, t);
  EXPECT_EQ(ressources->FTableRessource, b->XiRessource());
  EXPECT_EQ(destinataires->FTableCopieGroupeUtilisateur, b->XiCopieGroupeUtilisateur());
  EXPECT_EQ(destinataires->FTableCopieUtilisateur, b->XiCopieUtilisateur());
  EXPECT_EQ(destinataires->FTableDemandeReservation, t);
  EXPECT_EQ(sousFamilles->FTableDemandeReservation, t);
  EXPECT_EQ(sousFamilles->FTableSousFamille, b->XiSousFamille());
}

TEST_F(Demandes, UneNouvelleDemandeAttend) {
  TypeDemandeReservation d{};
  // These fields get values that differ from the defaults, so the checks below can tell a reset
  // field from an untouched one.
  d.Ident = 7;
  d.EtatDemande = tdrDemandeRefusee;
  d.PeriodeCalendrier = TypeGenreCalendrier::P4;
  d.NumeroCours = 3;
  d.CommentaireDemandeur = u"reste";
  // The request date is taken from the clock, so it is checked against readings made just before
  // and just after the call.
  const TDateTime avant = plat::Now();
  t->InitialiserArticle(d);
  const TDateTime apres = plat::Now();
  EXPECT_EQ(d.EtatDemande, tdrDemandeAttente);
  EXPECT_TRUE(d.EstExtrait);
  EXPECT_EQ(d.PeriodeCalendrier, TypeGenreCalendrier::P1);
  EXPECT_GE(d.DateDemande.Value, avant.Value);
  EXPECT_LE(d.DateDemande.Value, apres.Value);
  EXPECT_GT(d.DateDemande.Value, 0.0);
  // Everything else cleared.
  EXPECT_EQ(d.Ident, 0u);
  EXPECT_EQ(d.NumeroCours, 0u);
  EXPECT_TRUE(d.CommentaireDemandeur.empty());
  EXPECT_EQ(d.DateReponse.Value, 0.0);
}

TEST_F(Demandes, SeulesLesSemainesDe1A52Comptent) {
  TypeDomaine zero;
  zero.Inclure(0);
  const TypeDomaine horsAnnee = TypeDomaine::DepuisBits(~TypeDomaine::KMasque);  // week 0, 53 and above, the filler
  // Two requests have no week between 1 and 52, and the third has only week 52, the last one that
  // counts.
  const uint32_t s0 = Demande([&](auto& d) { d.DomaineDemande = zero; });
  const uint32_t hors = Demande([&](auto& d) { d.DomaineDemande = horsAnnee; });
  const uint32_t s52 = Demande([](auto& d) { d.DomaineDemande = TypeDomaine{52}; });
  // The searches include domains holding exactly the bits that were stored, and those two requests
  // must still stay out.
  for (const TypeDomaine& recherche : {KAnnee, horsAnnee, zero, TypeDomaine::DepuisBits(~uint64_t{0})}) {
    const Numeros l = t->ListeDemandeReservation(KTousLesEtats, recherche);
    EXPECT_EQ(std::count(l.begin(), l.end(), s0), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), hors), 0);
  }
  // With every bit set in the search, only the request of week 52 has a week in common with it.
  EXPECT_EQ(t->ListeDemandeReservation(KTousLesEtats, TypeDomaine::DepuisBits(~uint64_t{0})), (Numeros{s52}));
  EXPECT_FALSE(TXiDemandeReservation::RencontreDomaine(t->GetArticle(hors)->FContenu, horsAnnee));
  // Lines the same.
  const uint32_t ligne = ressources->CreerCS({++ident, s52, salle, erd_InitialLibre, horsAnnee});
  EXPECT_NE(ligne, 0u);
  // The line and the search hold the same bits and the request exists and is waiting, so only the
  // week test can exclude the line.
  EXPECT_EQ(ressources->NumerosArticlesDeRessourceNumeroEtDomaine(salle, horsAnnee, tdrDemandeAttente), Numeros{});
}

TEST_F(Demandes, LesListesParExtractionEtatEtDemandeur) {
  // The declarators are evaluated from left to right, so a has a lower number than v, and the
  // expected lists follow creation order.
  const uint32_t a = Demande(), v = Demande(Etat(tdrDemandeValidee));
  const uint32_t nonExtraite = Demande([](auto& d) { d.EstExtrait = false; });
  const uint32_t semaine3 = Demande([](auto& d) { d.DomaineDemande = TypeDomaine{3}; });
  const uint32_t parUtilisateur = Demande([&](auto& d) {
    d.GenreDemandeur = ddrUtilisateur;
    d.NumeroDemandeur = copie;
  });
  const TypeEnsembleEtatDemandeReservation attente{tdrDemandeAttente};
  EXPECT_EQ(t->ListeDemandeReservation(true, {}, KAnnee), Numeros{});  // no state: nothing
  EXPECT_EQ(t->ListeDemandeReservation({}, KAnnee), Numeros{});
  // Leaves out v, which is validated, and nonExtraite, which is not marked as extracted.
  EXPECT_EQ(t->ListeDemandeReservation(true, attente, KAnnee), (Numeros{a, semaine3, parUtilisateur}));
  EXPECT_EQ(t->ListeDemandeReservation(false, KTousLesEtats, KAnnee), (Numeros{nonExtraite}));
  // Week 4 drops semaine3, whose only week is 3; the two others cover the whole year.
  EXPECT_EQ(t->ListeDemandeReservation(true, attente, TypeDomaine{4}), (Numeros{a, parUtilisateur}));
  // The overload without the leading flag ignores the extraction mark, so nonExtraite is back.
  EXPECT_EQ(t->ListeDemandeReservation(KTousLesEtats, KAnnee), (Numeros{a, v, nonExtraite, semaine3, parUtilisateur}));
  EXPECT_EQ(t->ListeDemandeReservation({tdrDemandeValidee, tdrDemandeRefusee}, KAnnee), (Numeros{v}));
  // The list by requester does not look at the extraction mark either. The request of the user is
  // excluded by its genre.
  EXPECT_EQ(t->ListeDemandeReservationParDemandeur(ddrProfesseur, prof, attente, KAnnee),
            (Numeros{a, nonExtraite, semaine3}));
  EXPECT_EQ(t->ListeDemandeReservationParDemandeur(ddrUtilisateur, copie, KTousLesEtats, KAnnee),
            (Numeros{parUtilisateur}));
  ASSERT_EQ(prof, copie);  // number 1 of two tables: the genre tells them apart
  EXPECT_EQ(t->ListeDemandeReservationParDemandeur(ddrUtilisateur, prof, KTousLesEtats, KAnnee),
            (Numeros{parUtilisateur}));
  EXPECT_EQ(t->ListeDemandeReservationParDemandeur(ddrProfesseur, 99, KTousLesEtats, KAnnee), Numeros{});
  EXPECT_EQ(t->NumerosArticlesDeDemandeurNumeroEtGenre(prof, ddrProfesseur), (Numeros{a, v, nonExtraite, semaine3}));
  // A stored state beyond the set's byte is in no set.
  const uint32_t etrange = Demande(Etat(static_cast<TypeEtatDemandeReservation>(9)));
  const Numeros toutes = t->ListeDemandeReservation(true, KTousLesEtats, KAnnee);
  EXPECT_EQ(std::count(toutes.begin(), toutes.end(), etrange), 0);
}

TEST_F(Demandes, LeNombreDeDemandesEnAttente) {
  // Two requests are waiting, one with a course and one without. The validated and the cancelled
  // ones must never be counted, even though the cancelled one has a course.
  const uint32_t sansCours = Demande(), avecCours = Demande(Etat(tdrDemandeAttente, cours));
  const uint32_t validee = Demande(Etat(tdrDemandeValidee)), annulee = Demande(Etat(tdrDemandeAnnulee, cours));
  const Numeros toutes{sansCours, avecCours, validee, annulee};
  const struct {
    bool AvecCours, SansCours;
    int32_t Toutes, SansCoursSeule;
  } cas[] = {{true, false, 2, 1}, {false, true, 1, 1}, {false, false, 0, 0}, {true, true, 2, 1}};
  // The first flag alone counts both waiting requests, the one without a course included, hence 2
  // and 1. The second flag alone counts only the one without a course, and with neither flag the
  // count is 0.
  for (const auto& c : cas) {
    EXPECT_EQ(t->NombreDemandeEnAttente(toutes, c.AvecCours, c.SansCours), c.Toutes) << c.AvecCours << c.SansCours;
    EXPECT_EQ(t->NombreDemandeEnAttente({sansCours}, c.AvecCours, c.SansCours), c.SansCoursSeule)
        << c.AvecCours << c.SansCours;
  }
  EXPECT_EQ(t->NombreDemandeEnAttente({}, true, true), 0);
  // An unknown number in the list throws instead of being skipped.
  EXPECT_THROW(t->NombreDemandeEnAttente({sansCours, 99}, true, true), EExceptionArticleInexistant);
}

TEST_F(Demandes, LesCoursDesDemandes) {
  const uint32_t a = Demande(Etat(tdrDemandeAttente, cours)), b2 = Demande(Etat(tdrDemandeAttente, cours));
  const uint32_t sans = Demande([&](auto& d) { d.NumeroMatiere = matiere; });
  // Two requests share the course and the third has none: the course comes out once and the 0 is
  // not listed.
  EXPECT_EQ(t->ListeCoursDeDemandeReservation({sans, b2, a}), (Numeros{cours}));
  EXPECT_TRUE(t->IlExisteAuMoinsUneMatiere(matiere));
  EXPECT_FALSE(t->IlExisteAuMoinsUneMatiere(99));
  EXPECT_EQ(t->NumerosArticlesDeMatiereNumero(matiere), (Numeros{sans}));
  EXPECT_EQ(t->ListeCoursDeDemandeReservation({sans}), Numeros{});
  EXPECT_EQ(t->NumerosArticlesDeCoursNumero(cours), (Numeros{a, b2}));
  // A request number of 0 is refused like an unknown one, unlike a course number of 0 inside an
  // existing request.
  for (uint32_t absent : {0u, 99u}) {
    try {
      t->ListeCoursDeDemandeReservation({a, absent});
      // Reached only when nothing was thrown. The explicit try is there to check the message as
      // well as the type.
      ADD_FAILURE() << absent;
    } catch (const EExceptionArticleInexistant& e) {
      EXPECT_EQ(e.Message(), u"TXiDemandeReservation Article inexistant");
    }
  }
}

TEST_F(Demandes, LesReferencesDuDemandeurEtLesAutres) {
  // Each case changes one reference of an otherwise valid request, and the label tells which one
  // failed.
  const struct {
    const char* Cas;
    std::function<void(TypeDemandeReservation&)> Changer;
  } refuses[] = {
      {"demandeur 0", [](auto& d) { d.NumeroDemandeur = 0; }},
      {"professeur 99", [](auto& d) { d.NumeroDemandeur = 99; }},
      {"utilisateur sans copie", [](auto& d) {
         // The genre selects the table in which the requester is looked up. The fixture creates a
         // single user copy, number 1, so 9 does not exist.
         d.GenreDemandeur = ddrUtilisateur;
         d.NumeroDemandeur = 9;
       }},
      {"utilisateur 0", [](auto& d) {
         d.GenreDemandeur = ddrUtilisateur;
         d.NumeroDemandeur = 0;
       }},
      {"cours 99", [](auto& d) { d.NumeroCours = 99; }},
      {"traitée par 99", [](auto& d) { d.TraiteePar = 99; }},
      {"matière 99", [](auto& d) { d.NumeroMatiere = 99; }},
      {"site 99", [](auto& d) { d.NumeroSite = 99; }},
      {"calendrier 99", [](auto& d) { d.NumeroCalendrier = 99; }},
      {"typologie 99", [](auto& d) { d.NumeroTypologie = 99; }},
  };
  for (const auto& r : refuses) EXPECT_THROW(Demande(r.Changer), EExceptionReferencementInvalide) << r.Cas;
  // A refused creation leaves no article behind.
  EXPECT_EQ(t->NombreArticles(), 0u);
  // The others may be 0; who transferred the request is not checked.
  const uint32_t d = Demande([](auto& d) { d.TransfererPar = 99; });
  EXPECT_NE(d, 0u);
  const uint32_t u = Demande([&](auto& d) {
    d.GenreDemandeur = ddrUtilisateur;
    d.NumeroDemandeur = copie;
    d.TraiteePar = copie;
  });
  EXPECT_EQ(t->NumerosArticlesDeTraiteeParNumero(copie), (Numeros{u}));
  // Request u still refers to this copy, as requester and as the one who handled it, and d refers
  // to the teacher, so neither can be deleted.
  EXPECT_THROW(b->XiCopieUtilisateur()->DetruireCS(copie), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b->XiRessource()->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  // A request with lines cannot be deleted before them.
  const uint32_t ligne = ressources->CreerCS({++ident, d, salle, erd_InitialLibre, KAnnee});
  EXPECT_THROW(t->DetruireCS(d), EExceptionReferencementArticleSurSuppression);
  // Once its only line is gone nothing refers to the request any more, and the same deletion
  // succeeds.
  ressources->DetruireCS(ligne);
  t->DetruireCS(d);
  EXPECT_FALSE(t->Existe(d));
}

TEST_F(Demandes, LesDestinatairesGroupesPuisUtilisateurs) {
  using G = TypeGenreAdministre;
  TXiCopieGroupeUtilisateur* groupes = b->XiCopieGroupeUtilisateur();
  // The group copies get numbers 1 to 3 in their own table, so they overlap with the user copies 1
  // and 2.
  const uint32_t g1 = groupes->CreerCS({++ident, 0, u""}), g2 = groupes->CreerCS({++ident, 0, u""}), g3 = groupes->CreerCS({++ident, 0, u""});
  const uint32_t u2 = b->XiCopieUtilisateur()->CreerCS({++ident, 6, u"Bruno", 0});
  const uint32_t d = Demande(), e = Demande(), sans = Demande();
  const auto ligne = [&](uint32_t ADemande, TypeAdministre AAdministre) {
    return destinataires->CreerCS({++ident, ADemande, AAdministre});
  };
  // Created on purpose in an order that is neither by genre nor by number, so that index order and
  // creation order give different lists.
  const uint32_t lu2 = ligne(d, {G::User, u2}), lg3 = ligne(d, {G::Grp, g3}), lu1 = ligne(d, {G::User, copie});
  const uint32_t lg1 = ligne(d, {G::Grp, g1}), le = ligne(e, {G::Grp, g1});
  // A duplicate key gives 0 and does not throw, whereas an invalid reference throws.
  EXPECT_EQ(ligne(d, {G::Grp, g3}), 0u);  // one line per recipient and request
  // Every group before every user, then by number (g3 > copie, u2).
  EXPECT_EQ(destinataires->FIndexParDestinataire->NumerosArticles(), (Numeros{lg1, le, lg3, lu1, lu2}));
  // Both lines of group 1 share the recipient, and the request number then puts d before e.
  EXPECT_EQ(destinataires->FIndexParDestinataireEtNumeroDemande->NumerosArticles(), (Numeros{lg1, le, lg3, lu1, lu2}));
  EXPECT_EQ(destinataires->NumerosArticlesDeDestinataire({G::Grp, g1}), (Numeros{lg1, le}));
  // Makes sure that group and user have the same number, so the next search succeeds only if the
  // genre is compared too.
  ASSERT_EQ(g1, copie);
  EXPECT_EQ(destinataires->NumerosArticlesDeDestinataire({G::User, g1}), (Numeros{lu1}));
  EXPECT_EQ(destinataires->NumerosArticlesDeDestinataire({G::User, 7}), Numeros{});
  EXPECT_EQ(destinataires->NumerosArticlesDAdministreDestinataireNumeroEtGenre(g1, G::Grp), (Numeros{lg1, le}));
  // The lines of one request come in creation order, because the key of this index is the same for
  // all four.
  EXPECT_EQ(destinataires->NumerosArticlesDeDemandeReservationNumero(d), (Numeros{lu2, lg3, lu1, lg1}));
  EXPECT_EQ(destinataires->NumeroArticleDeDestinataireEtNumeroDemande({G::Grp, g3}, d), lg3);
  EXPECT_EQ(destinataires->NumeroArticleDeDestinataireEtNumeroDemande({G::Grp, g2}, d), 0u);
  EXPECT_EQ(destinataires->NumeroRelationDestinataires(d, {G::User, copie}), lu1);
  EXPECT_EQ(destinataires->NumeroRelationDestinataires(e, {G::User, copie}), 0u);

  EXPECT_EQ(destinataires->ListeDestinataire(sans, {G::Grp, G::User}), TypeTableauAdministre{});
  // The order is by line number, not groups first: user 2 was added before group 3.
  EXPECT_EQ(destinataires->ListeRelationDestinataires(d, {G::Grp, G::User}), (Numeros{lu2, lg3, lu1, lg1}));
  EXPECT_EQ(destinataires->ListeRelationDestinataires(d, {G::User}), (Numeros{lu2, lu1}));
  EXPECT_EQ(destinataires->ListeDestinataire(d, {G::User}), (TypeTableauAdministre{{G::User, u2}, {G::User, copie}}));
  EXPECT_EQ(destinataires->ListeDestinataire(d, {G::Grp}), (TypeTableauAdministre{{G::Grp, g3}, {G::Grp, g1}}));
  // An empty set of genres contains no genre, so it selects nothing rather than everything.
  EXPECT_EQ(destinataires->ListeDestinataire(d, {}), TypeTableauAdministre{});

  // The recipient's copy must exist in the table of its genre.
  EXPECT_THROW(ligne(d, {G::Grp, 0}), EExceptionReferencementInvalide);
  EXPECT_THROW(ligne(d, {G::Grp, 9}), EExceptionReferencementInvalide);
  EXPECT_THROW(ligne(d, {G::User, g3}), EExceptionReferencementInvalide);  // no user copy 3
  EXPECT_THROW(ligne(0, {G::Grp, g2}), EExceptionReferencementInvalide);
  // Line lg3 still refers to this group.
  EXPECT_THROW(groupes->DetruireCS(g3), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Demandes, LesSallesDUneRessourceSelonLEtatDeLaDemande) {
  const uint32_t attente = Demande(), validee = Demande(Etat(tdrDemandeValidee));
  const auto ligne = [&](uint32_t ADemande, const TypeDomaine& ASemaines) {
    return ressources->CreerCS({++ident, ADemande, salle, erd_InitialLibre, ASemaines});
  };
  // The braces list separate weeks. The first line meets both weeks 5 and 6, the second has week 5
  // but belongs to the validated request.
  const uint32_t l1 = ligne(attente, {5, 6}), l2 = ligne(validee, {5});
  const uint32_t l3 = ligne(attente, {20});
  const uint32_t l4 = ligne(attente, {6});
  // A line of request 0 (read from an older base, say) is left out too.
  const uint32_t l0 = ressources->CreerArticle({++ident, 0, salle, erd_InitialLibre, {5}});
  ASSERT_NE(l0, 0u);
  EXPECT_EQ(ressources->NumerosArticlesDeRessourceNumero(salle), (Numeros{l1, l2, l3, l4, l0}));
  // For weeks 5 to 6, l2 fails on its state, l3 on its week 20 and l0 on its missing request,
  // which leaves l1 and l4.
  EXPECT_EQ(ressources->NumerosArticlesDeRessourceNumeroEtDomaine(salle, TypeDomaine::Intervalle(5, 6),
                                                                  tdrDemandeAttente),
            (Numeros{l1, l4}));
  EXPECT_EQ(ressources->NumerosArticlesDeRessourceNumeroEtDomaine(salle, TypeDomaine{5}, tdrDemandeValidee),
            (Numeros{l2}));
  // Lines do meet week 5, but none of their requests is refused.
  EXPECT_EQ(ressources->NumerosArticlesDeRessourceNumeroEtDomaine(salle, TypeDomaine{5}, tdrDemandeRefusee), Numeros{});
  EXPECT_EQ(ressources->NumerosArticlesDeDemandeReservationNumero(attente), (Numeros{l1, l3, l4}));
  EXPECT_TRUE(ressources->IlExisteAuMoinsUneRelationRessource(salle));
  // The teacher is an article of the same resource table, but no line refers to it.
  EXPECT_FALSE(ressources->IlExisteAuMoinsUneRelationRessource(prof));
  EXPECT_THROW(ressources->CreerCS({++ident, attente, 0, erd_InitialLibre, {5}}), EExceptionReferencementInvalide);
  EXPECT_THROW(ressources->CreerCS({++ident, 99, salle, erd_InitialLibre, {5}}), EExceptionReferencementInvalide);
}

TEST_F(Demandes, LesSousFamillesDemandees) {
  const uint32_t f = b->XiFamille()->CreerCS({++ident, {GF_Salles}, u"Équipement"});
  const uint32_t video = b->XiSousFamille()->CreerCS({++ident, f, u"Vidéo"});
  const uint32_t son = b->XiSousFamille()->CreerCS({++ident, f, u"Son"});
  // The lines for son are added first, so this order of numbers is needed for the sorted results
  // below to differ from creation order.
  ASSERT_LT(video, son);
  const uint32_t d = Demande(), e = Demande();
  const auto ligne = [&](uint32_t ADemande, uint32_t ASousFamille) {
    return sousFamilles->CreerCS({++ident, ADemande, ASousFamille});
  };
  const uint32_t ds = ligne(d, son), dv = ligne(d, video), ev = ligne(e, video);
  EXPECT_EQ(ligne(d, son), 0u);  // one line per request and sub-family
  EXPECT_EQ(sousFamilles->NumerosSousFamillesDeDemandeReservationNumero(d), (Numeros{video, son}));
  // dv was created after ds but comes first, as the index sorts the lines of d by sub-family.
  EXPECT_EQ(sousFamilles->NumerosArticlesDeDemandeReservationNumero(d), (Numeros{dv, ds}));
  EXPECT_EQ(sousFamilles->NumerosDemandesReservationDeSousFamilleNumero(video), (Numeros{d, e}));
  EXPECT_EQ(sousFamilles->NumerosArticlesDeSousFamilleNumero(video), (Numeros{dv, ev}));
  EXPECT_EQ(sousFamilles->NumeroArticleDeNumeroDemandeEtSousFamille(e, video), ev);
  EXPECT_EQ(sousFamilles->NumeroArticleDeNumeroDemandeEtSousFamille(e, son), 0u);
  EXPECT_TRUE(sousFamilles->IlExisteAuMoinsUneRelationFamille(son));
  // Only ds refers to son, so deleting it turns the answer from true to false.
  sousFamilles->DetruireCS(ds);
  EXPECT_FALSE(sousFamilles->IlExisteAuMoinsUneRelationFamille(son));
  EXPECT_THROW(ligne(d, 0), EExceptionReferencementInvalide);
  // Lines dv and ev still refer to this sub-family.
  EXPECT_THROW(b->XiSousFamille()->DetruireCS(video), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
