/*
 * Tests the per-user preferences at two levels. TPreferences builds the object directly over a
 * trial base and works mainly on its body: defaults, setter rules, and bytes written for a version
 * and read back. DonneesParametres goes through TInfosUtilisateurNetBase, where Initialiser makes
 * the object and its tables, Lire and ApresChargement load them, and Fermer drops them. Both
 * levels share global state, since ParametresUtilisateur() gives the object built last and the
 * visibility and timetable tables are reached through global functions.
 */
#include "rules/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/object/Resultat.h"
#include "foundation/serial/BinaryFormatter.h"
#include "model/parametres/ParametresZV_Site.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "nettables/NetBaseZV.h"
#include "rules/SupChoixAffichagePlanning.h"
#include "rules/SupVisibilite.h"
#include "rules/testing/BaseReglesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"
#include "users/parametres/EnteteParametresUtilisateur.h"

namespace {

struct TPreferences : ::testing::Test {
  TestRegles::TBaseReglesGlobaleEssai E;
  // Takes pointers into E, so E is declared first and outlives it.
  TParametresUtilisateur P{&E.B, E.B.ParametresTemps()};

  // Returns the raw body, so that two objects can be compared byte by byte and a test can alter a
  // chosen offset before reading.
  std::vector<uint8_t> Corps(TParametresUtilisateur& AParametres, const TypeVersion& AVersion) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    AParametres.EcrireParametresUtilisateur(f.get(), AVersion);
    std::vector<uint8_t> r(static_cast<size_t>(flux.GetSize()));
    flux.SetPosition(0);
    flux.ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
    return r;
  }
  std::vector<uint8_t> Corps(TParametresUtilisateur& AParametres) {
    return Corps(AParametres, VersionParametresUtilisateur());
  }
  void Lire(TParametresUtilisateur& AParametres, const std::vector<uint8_t>& AOctets, const TypeVersion& AVersion) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    // The version is passed beside the bytes, so it has to be the one they were written for;
    // otherwise fields would be sought that are not there, or left unread.
    AParametres.LireParametresUtilisateur(f.get(), AVersion);
  }
};

TEST_F(TPreferences, UnObjetNeufTientLesValeursParDefaut) {
  EXPECT_EQ(P.NombreJoursPlanning(), 3);
  EXPECT_EQ(P.NombreSemainePlanning(), 12);
  EXPECT_EQ(P.PonderationsCalculateur(), PonderationsCalculateurParDefaut);
  // Spelled out besides the comparison with the constant, which would still hold if the constant
  // itself changed.
  const int32_t poids[] = {10, 30, -10, -10, 50, 0, 15, 50, -10};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(P.PonderationsCalculateur().FElements[i], poids[i]);
  EXPECT_EQ(P.SuiviHebdomadaireCFA(), 255u);
  EXPECT_EQ(P.RecapitulatifAnnuelCFA(), 7u);
  EXPECT_EQ(P.GroupeDeTravailCourant(), u"PLANNINGS");
  EXPECT_EQ(P.ListeCourante(), u"MATIERES");
  EXPECT_EQ(P.AffichageCourant(), u"LISTE");
  EXPECT_EQ(P.EtatsOuLeVerrouillageEstActif(false), (TypeEnsembleEtatCours{Impose}));
  EXPECT_TRUE(P.EtatsOuLeVerrouillageEstActif(true).EstVide());
  for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                               TypeGenreRessource::TD, TypeGenreRessource::Option})
    EXPECT_FALSE(P.AvecComposantes(g));
  EXPECT_TRUE(P.AvecComposantes(TypeGenreRessource::Salle));
  EXPECT_FALSE(P.SontModifies());
  EXPECT_EQ(ParametresUtilisateur(), &P);
}

TEST_F(TPreferences, LesColonnesDesCoursManquesSontLesQuatreParDefaut) {
  const std::vector<TypeColonneCoursManques> attendues{ColCoursManquesEtudiant, ColCoursManquesMatiere,
                                                       ColCoursManquesType, ColCoursManquesEnseignant};
  EXPECT_EQ(P.CumulsListeCoursManques(), attendues);
  // The second call must give the same four columns: supplying the defaults neither piles them up
  // nor counts as a change.
  EXPECT_EQ(P.CumulsListeCoursManques(), attendues);
  EXPECT_FALSE(P.SontModifies());
}

TEST_F(TPreferences, UnCorpsEcritPuisReluRestitueChaqueChamp) {
  E.Grille20PlacesLundiAVendredi();
  TParametresUtilisateur a(&E.B, E.B.ParametresTemps());
  a.SetEtatsOuLeVerrouillageEstActifEnMono({Impose, Pose});
  a.SetEtatPourCoursPoseManuellement(Impose);
  a.SetGenreAffichageCouleurCours(ACP_Typologie);
  // 20 weeks against a default of 12, and further down a weight of 77 against -10: a field lost on
  // the way would bring its default back in b.
  a.SetNombreSemainePlanning(20);
  a.SetNombreRessourcePlanning(7);
  a.SetPremierJourPlanning(2);
  a.SetFormatParDefautDAffichagePonderations(FPHeureMinute);
  a.SetDomaineAffichage(TypeDomaine::Intervalle(3, 9));
  a.SetSuiviHebdomadaireCFA(5);
  a.SetAvecComposantes(TypeGenreRessource::Classe, true);
  TypePonderationsCalculateur p = PonderationsCalculateurParDefaut;
  p.FElements[3] = 77;
  a.SetPonderationsCalculateur(p);
  a.SetListeCourante(u"SALLES");
  a.SetIdentFamillePourCumul(GF_Salles, 44);
  a.SetTabGenreAffichageOccup({AOccup_Volume, AOccup_Taux, AOccup_Volume, AOccup_Duree});
  a.SetParametresCreationAutoTDs(0b1010);
  a.TriAffichage().SetChampsListeParents1(ColParentsCivilite);
  a.TriSelection().SetRangTri2SelectionMatiere(4);
  a.DisponibiliteTauxOccupationSalle()[0] = 0b101;
  a.MatieresExtraites().Ajouter(E.E.Matiere(u"Maths"));
  a.SetCumulsListeCoursManques({ColCoursManquesDate});
  a.SetAffSurPeriodeArchivageCourriers({true, false, true, false, true, false});
  a.SetIdentModeleCoursCourant(9);
  a.SetChoixLangue(CL_LangueAnglais);
  a.AffichageCoursManques().Affecter(u"Largeur", TProprietes::TypeValeurProp::ImplicitDepuisInteger(120));
  // Set before the sort fields: SetChampTri is given these labels along with the columns wanted.
  SetLibelleAffichage(a.LibellesAffichage(), CR_Salles, GA_Liste, Masque({PAI_Code}));
  SetChampTri(a.ParamsChampsTri(), CR_Salles, GA_Liste, a.LibellesAffichage(), Champs({CT_Code}));
  const std::vector<uint8_t> corps = Corps(a);

  TParametresUtilisateur b(&E.B, E.B.ParametresTemps());
  Lire(b, corps, VersionParametresUtilisateur());
  // Rewriting b and comparing the bodies covers the whole layout at once; the checks after it make
  // sure that a value is the one set and not merely the same on both sides.
  EXPECT_EQ(Corps(b), corps);
  EXPECT_EQ(b.EtatsOuLeVerrouillageEstActifEnMono(), (TypeEnsembleEtatCours{Impose, Pose}));
  EXPECT_EQ(b.NombreRessourcePlanning(), 7);
  EXPECT_EQ(b.DomaineAffichage(), TypeDomaine::Intervalle(3, 9));
  EXPECT_EQ(b.PonderationsCalculateur().FElements[3], 77);
  EXPECT_EQ(b.IdentFamillePourCumul(GF_Salles), 44u);
  EXPECT_EQ(b.TriAffichage().ChampsListeParents1(), ColParentsCivilite);
  EXPECT_EQ(b.MatieresExtraites().VersTableau(), a.MatieresExtraites().VersTableau());
  EXPECT_EQ(b.DisponibiliteTauxOccupationSalle()[0], 0b101u);
  EXPECT_EQ(b.ChoixLangue(), CL_LangueAnglais);
  EXPECT_EQ(b.LibellesAffichage().Libelle(CR_Salles, GA_Liste), Masque({PAI_Code}));
  EXPECT_EQ(b.ParamsChampsTri().ChampsTri(CR_Salles, GA_Liste), Champs({CT_Code}));
  EXPECT_EQ(b.AffichageCoursManques().Get(u"Largeur", int32_t{0}), 120);
}

TEST_F(TPreferences, UnCorps804GardeLesDefautsDesChampsVenusApres) {
  TParametresUtilisateur a(&E.B, E.B.ParametresTemps());
  // Has no effect on b: the number of weeks does not travel in the 8.0.4 layout, so b stays at 12
  // instead of 30.
  a.SetNombreSemainePlanning(30);
  a.SetNombreRessourcePlanning(31);
  a.TriAffichage().SetChampsListeSuiviDeDemandes(ColDureeSD);
  a.MesDemandesExtraites().Ajouter(1);
  a.ParentsExtraits().Ajouter(1);
  a.SetAffSurPeriodeArchivageCourriers({false, false, false, false, false, false});
  a.SetIdentModeleCoursCourant(12);
  a.SetChoixLangue(CL_LangueItalien);
  a.SetCalculEcartCursusAvecTotal(true);
  SetLibelleAffichage(a.LibellesAffichage(), CR_Matieres, GA_Liste, Masque({PAI_Code}));
  SetChampTri(a.ParamsChampsTri(), CR_Matieres, GA_Liste, a.LibellesAffichage(), Champs({CT_Code}));
  const TypeVersion v804 = CreerVersion(u"", 8, 0, 4, 0);

  TParametresUtilisateur b(&E.B, E.B.ParametresTemps());
  // Noted before reading, since the default language is not fixed in this test.
  const TypeChoixLangue langue = b.ChoixLangue();
  Lire(b, Corps(a, v804), v804);
  EXPECT_EQ(b.NombreSemainePlanning(), 12);
  EXPECT_EQ(b.NombreRessourcePlanning(), 12);
  EXPECT_EQ(b.TriAffichage().ChampsListeSuiviDeDemandes(), ColDateSD);
  EXPECT_EQ(b.MesDemandesExtraites().Count(), 0);
  EXPECT_EQ(b.ParentsExtraits().Count(), 0);
  EXPECT_EQ(b.AffSurPeriodeArchivageCourriers(), (TypeTableAffSurPeriodeArchivageCourriers{true, true, true, true, true, true}));
  EXPECT_EQ(b.IdentModeleCoursCourant(), 0u);
  EXPECT_EQ(b.ChoixLangue(), langue);
  EXPECT_TRUE(b.CalculEcartCursusAvecTotal());  // from 8.0.2: read
  EXPECT_EQ(b.LibellesAffichage().Libelle(CR_Matieres, GA_Liste), Masque({PAI_Code}));
  // No sort-field block: the subjects sort by the code they show.
  EXPECT_EQ(b.ParamsChampsTri().ChampsTri(CR_Matieres, GA_Liste), Champs({CT_Code}));
}

TEST_F(TPreferences, LesSettersAReglePropre) {
  P.SetNombreJoursPlanning(10);
  EXPECT_EQ(P.NombreJoursPlanning(), 6);
  P.SetFormatParDefautDAffichagePonderations(FPDefaut);
  EXPECT_EQ(P.FormatParDefautDAffichagePonderations(), FPFractionSimplifiee);
  // Four bits are asked for; the two prefix options listed below are the ones kept for this kind.
  P.SetParametresCreationAutoOptions(0b1111);
  EXPECT_EQ(P.ParametresCreationAutoOptions(), (1u << PrefixeParCodePromo) | (1u << PrefixeParNomPromo));
  P.SetSontModifies(false);
  // APoser is not kept for a course placed by hand: the state reads Pose afterwards and the flag
  // stays down.
  P.SetEtatPourCoursPoseManuellement(APoser);
  EXPECT_EQ(P.EtatPourCoursPoseManuellement(), Pose);
  EXPECT_FALSE(P.SontModifies());
  P.SetPremierJourPlanning(7);  // Sunday is not worked
  EXPECT_EQ(P.PremierJourPlanning(), 1);
}

TEST_F(TPreferences, UnDomaineVideMetADateZeroServicesEtArchives) {
  TypeTableDateService services;
  // Filled with real periods first, so the zeros below are the doing of the empty domain.
  for (TypeDateService& d : services) d = {TDateTime(46000), TDateTime(46100)};
  P.SetDatesServices(services);
  P.SetDomaineAffichage(TypeDomaine{});
  for (const TypeDateService& d : P.DatesServices()) {
    EXPECT_EQ(d.DateDebutService.Value, 0);
    EXPECT_EQ(d.DateFinService.Value, 0);
  }
  for (const TypeDateArchivageCourriers& d : P.DatesArchivageCourriers()) {
    EXPECT_EQ(d.DateDebut.Value, 0);
    EXPECT_EQ(d.DateFin.Value, 0);
  }
}

TEST_F(TPreferences, UnDomainePlaceLesPeriodesSurSesSemainesExtremes) {
  const TDateTime premiere(45292);  // Monday 1 January 2024
  E.B.ParametresTemps()->SetPremiereDate(premiere);
  P.SetDomaineAffichage(TypeDomaine::Intervalle(2, 4));
  // Start 0: the first working day (Monday) of week 2; end 0: the last
  // working day (Saturday) of week 4.
  EXPECT_EQ(P.DatesServices()[0].DateDebutService.Value, premiere.Value + 7);
  // In numbers: week 2 starts at 45292 + 7 = 45299, Monday 8 January, and the Saturday of week 4
  // is 45292 + 21 + 5 = 45318, 27 January.
  EXPECT_EQ(P.DatesServices()[0].DateFinService.Value, premiere.Value + 21 + 5);
}

TEST_F(TPreferences, LeDrapeauModifieSuitLaRegleCommune) {
  // Setting the value already held does not count as a change, here for a number, a text, a table
  // and a Boolean.
  P.SetNombreSemainePlanning(12);
  P.SetListeCourante(u"MATIERES");
  P.SetPonderationsCalculateur(PonderationsCalculateurParDefaut);
  P.SetAvecComposantes(TypeGenreRessource::Salle, true);
  EXPECT_FALSE(P.SontModifies());
  // An exception: this setter raises the flag even when given the object's own dates.
  P.SetDatesServices(P.DatesServices());
  EXPECT_TRUE(P.SontModifies());
  P.SetSontModifies(false);
  // The opposite exception: these two setters leave the flag down although the value is a new one.
  P.SetCumulsListeCoursManques({ColCoursManquesDate});
  P.SetAfficherPartieSeuleSurGrille(false);
  EXPECT_FALSE(P.SontModifies());
  EXPECT_FALSE(P.AfficherPartieSeuleSurGrille());
  // The flag of a sub-object counts as the flag of the whole, and lowering it on P reaches the
  // sub-objects too, as the last expectation shows.
  P.TriSelection().SetRangTri1SelectionMatiere(3);
  EXPECT_TRUE(P.SontModifies());
  P.SetSontModifies(false);
  P.ListeSplits().Affecter(u"X", TProprietes::TypeValeurProp::ImplicitDepuisInteger(1));
  EXPECT_TRUE(P.SontModifies());
  P.SetSontModifies(false);
  EXPECT_FALSE(P.SontModifies());
}

TEST_F(TPreferences, LesSetterssPublientLeurChangement) {
  struct TEcoute : TPublisherStd {
    bool NotificationsSuspendues() override { return false; }
  };
  TPossede<TEcoute> pub(CreerPossede<TEcoute>());
  std::vector<Chaine> recus;
  struct TAbonne : TObject {
    std::vector<Chaine>* Recus;
    void Recevoir(TPublisher*, TypeResteChemin AReste, void*) {
      // AReste is the part of the published path beyond the subscribed prefix, so recus ends up
      // with the event and the name of the property.
      for (const Chaine& s : AReste) Recus->push_back(s);
    }
  } abonne;
  abonne.Recus = &recus;
  pub->Abonner({u"PARAMBASE", u"UTILISATEUR"}, TypeCallbackNotification::De<&TAbonne::Recevoir>(&abonne));
  P.Publisher = pub.get();
  P.SetPlacementSurJourFerie(true);
  EXPECT_EQ(recus, (std::vector<Chaine>{u"ApresModification", u"PlacementSurJourFerie"}));
  // pub dies at the end of the test while P, a member of the fixture, lives on, so the pointer has
  // to be cleared.
  P.Publisher = nullptr;
}

TEST_F(TPreferences, LeSiteNeColoreQueSiLesSitesSontActifs) {
  P.SetGenreAffichageCouleurCours(ACP_Site);
  // The choice is kept, but the getter answers ACP_Matiere while sites are inactive; activating
  // them brings ACP_Site back without a second call of the setter.
  EXPECT_EQ(P.GenreAffichageCouleurCours(), ACP_Matiere);
  E.B.ParametresSite()->SetGenreActivation(ToutMoment);
  EXPECT_EQ(P.GenreAffichageCouleurCours(), ACP_Site);
}

TEST_F(TPreferences, UnCompteHorsDesDonneesEstUneErreurDeLecture) {
  std::vector<uint8_t> corps = Corps(P);
  // The bytes after the extracted subjects, for an object whose sets and
  // missed-course columns are empty: five counts, two Integers, one count,
  // two Booleans, an Integer, twelve Booleans, a Cardinal and an ordinal.
  corps.resize(corps.size() - 58);
  const int32_t compte = 2147483647;
  const uint8_t* o = reinterpret_cast<const uint8_t*>(&compte);
  corps.insert(corps.end(), o, o + 4);
  // Ten bytes follow a count of 2147483647 elements: reading has to end in the exception, with the
  // subjects still empty.
  corps.resize(corps.size() + 10);
  TParametresUtilisateur b(&E.B, E.B.ParametresTemps());
  EXPECT_THROW(Lire(b, corps, VersionParametresUtilisateur()), EExceptionLectureFichier);
  EXPECT_EQ(b.MatieresExtraites().Count(), 0);
}

TEST_F(TPreferences, UnOrdinalHorsDuTypeGardeLaValeur) {
  TParametresUtilisateur a(&E.B, E.B.ParametresTemps());
  a.SetGenreAffichageCouleurCours(ACP_Typologie);
  a.SetEtatsOuLeVerrouillageEstActifEnMono({Pose});
  std::vector<uint8_t> corps = Corps(a);
  // Bit 7 replaces the bit of Pose in the mask. It is dropped on reading, which leaves an empty
  // set and not an error.
  corps[0] = 0x80;  // a state beyond the five
  // Ordinal 9 is ignored, so b shows its own ACP_Matiere and not the ACP_Typologie that a had
  // written.
  corps[8] = 9;     // the colour kind, three values
  TParametresUtilisateur b(&E.B, E.B.ParametresTemps());
  Lire(b, corps, VersionParametresUtilisateur());
  EXPECT_EQ(b.GenreAffichageCouleurCours(), ACP_Matiere);
  EXPECT_TRUE(b.EtatsOuLeVerrouillageEstActifEnMono().EstVide());
}

TEST_F(TPreferences, LeCalendrierCourantPasseParSonRangEtLesRegles) {
  const uint32_t b = TestZV::NouvelArticle(*E.B.XiCalendrier(), E.E.Ident, [](TypeCalendrier& c) { c.Libelle = u"B"; });
  const uint32_t a = TestZV::NouvelArticle(*E.B.XiCalendrier(), E.E.Ident, [](TypeCalendrier& c) { c.Libelle = u"A"; });
  // Starts at 99 so that the 0 is known to come from the call: true with 0 means that preferences
  // exist but no calendar is chosen.
  uint32_t n = 99;
  ASSERT_TRUE(ReglesReseauZV().NumeroCalendrierCourant(n));
  EXPECT_EQ(n, 0u);
  // The rules act on the current preferences, which are P until lu is built.
  ReglesReseauZV().SetNumeroCalendrierCourant(b);
  EXPECT_EQ(P.NumeroCalendrierCourant(), b);
  std::vector<uint8_t> corps = Corps(P);
  TParametresUtilisateur lu(&E.B, E.B.ParametresTemps());
  Lire(lu, corps, VersionParametresUtilisateur());
  EXPECT_EQ(lu.NumeroCalendrierCourant(), b);
  // The rank follows 34 fields of 195 bytes; a rank beyond the table gives 0.
  const int32_t loin = 1000;
  // The body stores the position of the calendar, not its number, so 1000 points past the table
  // and reads as no calendar.
  std::memcpy(&corps[195], &loin, 4);
  Lire(lu, corps, VersionParametresUtilisateur());
  EXPECT_EQ(lu.NumeroCalendrierCourant(), 0u);
  (void)a;
}

TEST_F(TPreferences, LesReglesFontLesPreferencesDeLaBaseEtLeursSections) {
  TPossede<TNetBaseZV> net(Creer<TNetBaseZV>(0, &E.B, 0));
  TInfosUtilisateurNetBase infos;
  infos.Initialiser(net.get());
  auto* creees = dynamic_cast<TParametresUtilisateur*>(infos.Parametres());
  ASSERT_NE(creees, nullptr);
  EXPECT_EQ(ParametresUtilisateur(), creees);
  // 5 differs from the default 3, so finding it after reopening shows that it went through the
  // data.
  creees->SetNombreJoursPlanning(5);
  TMemoryStream flux;
  {
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    infos.Ecrire(net.get(), f.get());
  }
  infos.Fermer(net.get());
  EXPECT_EQ(ParametresUtilisateur(), nullptr);  // P was replaced by the newer object
  infos.Initialiser(net.get());
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  infos.Lire(net.get(), f.get());
  EXPECT_EQ(static_cast<TParametresUtilisateur*>(infos.Parametres())->NombreJoursPlanning(), 5);
  infos.Fermer(net.get());
}

TEST(ParametresUtilisateurSansBase, LesReglesNOntPasDeCalendrierSansPreferences) {
  TEnregistrementReglesZV regles;
  uint32_t n = 5;
  // False here, against true with 0 when preferences exist without a chosen calendar.
  EXPECT_FALSE(ReglesReseauZV().NumeroCalendrierCourant(n));
  EXPECT_EQ(ParametresUtilisateur(), nullptr);
}

// The whole settings data of the product base through its per-user
// settings: the header, the body, then every other owner's section.
struct DonneesParametres : ::testing::Test {
  TestUtilisateurs::TUtilisateursEnregistres U;
  TestRegles::TBaseReglesGlobaleEssai E;
  TPossede<TNetBaseZV> Net{Creer<TNetBaseZV>(0, &E.B, 0)};
  TInfosUtilisateurNetBase Infos;

  // Runs before the members are destroyed, so Net is still there, and also after a test that
  // stopped at an ASSERT.
  ~DonneesParametres() override { Infos.Fermer(Net.get()); }
  uint32_t Matiere() {
    return TestRegles::NouvelArticle(*E.B.XiMatiere(), E.E.Ident, [&](TypeMatiere& m) {
      m.Libelle = u"Matière " + plat::IntToStr(E.E.Ident);
      m.CodeMatiere = m.Libelle;
    });
  }
  std::string Ecrire() {
    TMemoryStream flux;
    {
      TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
      Infos.Ecrire(Net.get(), f.get());
    }
    return flux.Octets();
  }
  // The settings closed, opened again at their defaults, then read from
  // AOctets and loaded.
  void Relire(const std::string& AOctets) {
    // The order matters: closing drops the state in memory, opening restores the defaults, reading
    // lays the data over them, and ApresChargement then supplies what the data did not hold, such
    // as the visibility of a subject without a record.
    Infos.Fermer(Net.get());
    Infos.Initialiser(Net.get());
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    Infos.Lire(Net.get(), f.get());
    Infos.ApresChargement(Net.get());
  }
  // The number of the timetable row of that kind and information.
  uint32_t Ligne(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) {
    // Searches row by row and gives 0 when no row matches. Visible and Cacher go straight on to
    // the article, so the pair they are given must exist.
    TXiInfoAfficheePlanning* t = TableInfosAfficheesPlanning();
    for (uint32_t n : t->NumerosArticles()) {
      const TypeInfoAfficheePlanning& l = t->GetArticle(n)->FContenu;
      if (l.GenreRessource == AGenre && l.GenreAffiche == AAffiche) return n;
    }
    return 0;
  }
  bool Visible(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) {
    return TableInfosAfficheesPlanning()->GetArticle(Ligne(AGenre, AAffiche))->FContenu.Visible;
  }
  void Cacher(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) {
    const uint32_t n = Ligne(AGenre, AAffiche);
    TypeInfoAfficheePlanning l = TableInfosAfficheesPlanning()->GetArticle(n)->FContenu;
    l.Visible = false;
    TableInfosAfficheesPlanning()->ModifierArticle(n, l);
  }
  // Measures the body by writing it, because its length depends on the sets and lists it holds;
  // the preferences must not change between this call and the writing of the data it is used on.
  size_t TailleCorps() {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    static_cast<TParametresUtilisateur*>(Infos.Parametres())
        ->EcrireParametresUtilisateur(f.get(), VersionParametresUtilisateur());
    return static_cast<size_t>(flux.GetSize());
  }
};

TEST_F(DonneesParametres, LesSectionsSuiventLeCorpsDansLOrdreDesDonnees) {
  Infos.Initialiser(Net.get());
  std::vector<std::u16string> noms;
  for (const TSectionParametresUtilisateur& s : Infos.Parametres()->Sections()) noms.push_back(s.Nom);
  // The order is part of the format, as the sections lie one after another in the data.
  EXPECT_EQ(noms, (std::vector<std::u16string>{u"ParametresUtilisateur", u"InfosAfficheesPlanning", u"Extraction",
                                               u"Colonnes",
                                               u"VisibiliteMatiere", u"VisibiliteRessource", u"VisibiliteEleve",
                                               u"VisibiliteModule", u"VisibiliteCursus", u"VisibiliteModeleCours",
                                               u"PreferencesVisibilite"}));
}

TEST_F(DonneesParametres, LesDonneesEcritesPuisReluesRestituentVisibilitesEtPlannings) {
  const uint32_t cachee = Matiere(), libre = Matiere();
  Infos.Initialiser(Net.get());
  ASSERT_NE(TableVisibiliteMatiere(), nullptr);
  ASSERT_NE(TableInfosAfficheesPlanning(), nullptr);
  ASSERT_TRUE(CreerVisibiliteMatiere(cachee, false));
  Cacher(SalleEx, AffMatiere);
  const std::string octets = Ecrire();

  Relire(octets);
  EXPECT_FALSE(Visible(SalleEx, AffMatiere));
  EXPECT_TRUE(Visible(SalleEx, AffProf));
  EXPECT_FALSE(EstMatiereVisible(cachee));
  // The subject without a stored record got its default after the load.
  EXPECT_TRUE(EstMatiereVisible(libre));
  // One record read from the data for cachee plus one added after the load for libre.
  EXPECT_EQ(TableVisibiliteMatiere()->NombreArticles(), 2u);
}

TEST_F(DonneesParametres, DeNouveauxParametresRemettentLExtractionDUnNouvelUtilisateur) {
  // Starts outside the extraction and the domain, so the two true values below come from
  // Initialiser.
  const uint32_t cours = E.Cours([](TypeCours& c) {
    c.EstExtrait = false;
    c.DansDomaine = false;
  });
  Infos.Initialiser(Net.get());
  EXPECT_TRUE(E.B.XiCours()->GetArticle(cours)->FContenu.EstExtrait);
  EXPECT_TRUE(E.B.XiCours()->GetArticle(cours)->FContenu.DansDomaine);
}

TEST_F(DonneesParametres, FermerLibereLesTablesEtRemetLesValeursParDefaut) {
  Infos.Initialiser(Net.get());
  ValeursFichierParametres()[0] = 9;
  Infos.Fermer(Net.get());
  EXPECT_EQ(TableVisibiliteMatiere(), nullptr);
  EXPECT_EQ(TableVisibiliteRessource(), nullptr);
  EXPECT_EQ(TablePreferencesVisibilite(), nullptr);
  EXPECT_EQ(TableInfosAfficheesPlanning(), nullptr);
  EXPECT_EQ(ValeursFichierParametres(), (TypeValeursParDefautFichierParametres{3, 3, 2, 2, 1, 2, 2, 6, 14, 2, 2, 1}));
}

TEST_F(DonneesParametres, UneSectionIlliseeRevientASesDefautsEtLaSuivanteSeLitBien) {
  const uint32_t cachee = Matiere();
  Infos.Initialiser(Net.get());
  ASSERT_TRUE(CreerVisibiliteMatiere(cachee, false));
  Cacher(SalleEx, AffMatiere);
  std::string octets = Ecrire();
  // The first timetable record's kind, just after its count and size, made
  // one no timetable has.
  const size_t debut = 5 * 4 + TailleCorps();
  // The header is five 4-byte numbers, so with a body of 300 bytes, say, the section starts at
  // 320, and after its count and size the first kind lies at 328.
  octets[debut + 8] = static_cast<char>(200);

  Relire(octets);
  // One bad record discards the section as a whole: the row hidden before writing is visible
  // again.
  EXPECT_TRUE(Visible(SalleEx, AffMatiere));  // the defaults
  // The reader has to get past the rejected section to its end, or this one would start at a wrong
  // offset.
  EXPECT_FALSE(EstMatiereVisible(cachee));    // the later sections read right
}

TEST_F(DonneesParametres, LExtractionEcritePuisRelueRevientSurLesArticles) {
  Infos.Initialiser(Net.get());
  // Created after Initialiser, which would otherwise put the course back into the extraction.
  const uint32_t cache = E.Cours([](TypeCours& c) {
    c.EstExtrait = false;
    c.Familles = 0x05;
  });
  const uint32_t extrait = E.Cours();
  const uint32_t eleve = E.Eleve(), autre = E.Eleve(u"Autre");
  auto eleveExtrait = [&](uint32_t AEleve, bool AValeur) {
    TypeEleve el = E.B.XiEleve()->GetArticle(AEleve)->FContenu;
    el.EstExtrait = AValeur;
    E.B.XiEleve()->ModifierArticle(AEleve, el);
  };
  eleveExtrait(eleve, false);
  eleveExtrait(autre, true);
  const std::string octets = Ecrire();
  // Changed after writing: the data put them back.
  TypeCours c = E.B.XiCours()->GetArticle(cache)->FContenu;
  // The course and both pupils are reversed after writing, so the state expected below is the
  // written one and not the one left in memory.
  c.EstExtrait = true;
  c.Familles = 0;
  E.B.XiCours()->ModifierArticle(cache, c);
  eleveExtrait(eleve, true);
  eleveExtrait(autre, false);

  Relire(octets);
  EXPECT_FALSE(E.B.XiCours()->GetArticle(cache)->FContenu.EstExtrait);
  // The families travel with the extraction: 0x05 comes back over the 0 stored in between.
  EXPECT_EQ(E.B.XiCours()->GetArticle(cache)->FContenu.Familles, 0x05);
  EXPECT_TRUE(E.B.XiCours()->GetArticle(extrait)->FContenu.EstExtrait);
  EXPECT_FALSE(E.B.XiEleve()->GetArticle(eleve)->FContenu.EstExtrait);
  EXPECT_TRUE(E.B.XiEleve()->GetArticle(autre)->FContenu.EstExtrait);
}

}  // namespace
