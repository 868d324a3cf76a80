/*
 * Checks the place word alone, then the grid of a teacher and of a room group, then the passage
 * between course availabilities and place bit sets. The grid tests create entries and courses,
 * position the resource table and compute, then read single cells. The last test declares a
 * recording course service, so it compares the calls made and their order instead of stored
 * entries.
 */
#include "rules/SupDispo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/services/ServiceZV_Cours.h"
#include "rules/SupTauxOccupation.h"
#include "rules/testing/ServicesBaseEssai.h"
#include "rules/testing/OccupationEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;
using Occupation = TestRegles::TOccupationEssai;

TEST(MotOccupation, LeMotCodeSesDrapeauxEtSonNumero) {
  uint32_t mot = 0;
  // The number has 28 bits set and the mask keeps 26, giving 0x03FFFFFF; bits 30 and 29 add
  // 0x60000000.
  CoderOccupationPlace(true, true, false, mot, 0x0FFFFFFF, false);
  EXPECT_EQ(mot, 0x63FFFFFFu);
  // Each output starts at the opposite of its expected value, so one left unwritten by the
  // decoding would show.
  bool indispo = false, indispoTout = false, voeu = true, voeuTout = true;
  uint32_t numero = 0;
  DecoderOccupationPlace(mot, indispo, indispoTout, voeu, numero, voeuTout);
  EXPECT_TRUE(indispo);
  EXPECT_TRUE(indispoTout);
  EXPECT_FALSE(voeu);
  EXPECT_FALSE(voeuTout);
  EXPECT_EQ(numero, KMasqueNumeroOccupation);
  // Reuses the full word to show that coding clears the old flags and number.
  CoderOccupationPlace(false, false, true, mot, 7, true);
  EXPECT_EQ(mot, (1u << 28) | (1u << 27) | 7u);
}

TEST_F(Occupation, UnePlaceIndisponibleSurToutLeDomaineDecodeLesBits30Et29) {
  const uint32_t prof = e.Ressource(G::Professeur);
  Indisponibilite(prof, 3, 4, MasqueSemainesAnnee);
  Indisponibilite(prof, 10, 10, {2, 3});
  Indisponibilite(prof, 12, 12, {2}, GRVoeu);
  // An entry ending before it starts (a damaged article) marks nothing.
  Indisponibilite(prof, 16, 14, MasqueSemainesAnnee);
  // Places 20 and 21 on weeks 1 and 2; week 3 lies in the computed domain but must stay free.
  const uint32_t cours = e.CoursPlace(20, 2, {1, 2});
  e.RelationCours(cours, prof);
  Positionner(prof);
  CalculerOccupationRessourceCourante(true, TypeDomaine::Intervalle(1, 4));
  const TOccupationRessource& g = *OccupationRessource();
  EXPECT_EQ(g.Case(1, 3), KBitIndisponible | KBitIndisponibleToutDomaine);
  EXPECT_EQ(g.Case(4, 4), KBitIndisponible | KBitIndisponibleToutDomaine);
  // Weeks 1 and 4 of the domain are not covered by this entry, so bit 29 is absent.
  EXPECT_EQ(g.Case(2, 10), KBitIndisponible);
  EXPECT_EQ(g.Case(1, 10), 0u);
  // A wish marks the week rows as an unavailability.
  EXPECT_EQ(g.Case(2, 12), KBitIndisponible);
  for (uint32_t p = 13; p <= 17; ++p) EXPECT_EQ(g.Case(1, p), 0u) << p;
  EXPECT_EQ(g.Case(1, 20), cours);
  EXPECT_EQ(g.Case(2, 21), cours);
  EXPECT_EQ(g.Case(3, 20), 0u);
  // Row 0 is only for a room group.
  EXPECT_EQ(g.Case(0, 3), 0u);
  EXPECT_EQ(g.Case(0, 20), 0u);
}

TEST_F(Occupation, UnGroupeDeSallesCompteSesSallesOccupeesEnLigne0) {
  const uint32_t s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle), s3 = e.Ressource(G::Salle);
  const uint32_t groupe = GroupeDeSalles({s1, s2, s3});
  Indisponibilite(groupe, 0, 0, MasqueSemainesAnnee);
  Indisponibilite(groupe, 1, 1, {5}, GRVoeu);
  // The first room is in use on places 40 and 41 in weeks 1 and 2, the second on place 41 in week
  // 2 only; the two meet on place 41 of week 2.
  e.RelationCours(e.CoursPlace(40, 2, {1, 2}), s1);
  e.RelationCours(e.CoursPlace(41, 1, {2}), s2);
  e.RelationCours(e.CoursPlace(41, 1, {3}, [](TypeCours& c) { c.Persistance = epLocale; }), s3);
  Positionner(groupe);
  CalculerOccupationRessourceCourante(true, MasqueSemainesAnnee);
  const TOccupationRessource& g = *OccupationRessource();
  EXPECT_EQ(g.Case(2, 41), 2u);
  EXPECT_EQ(g.Case(1, 41), 1u);
  EXPECT_EQ(g.Case(3, 41), 0u);  // a local course never occupies
  EXPECT_EQ(g.Case(0, 40), 1u);
  // The largest week counts, not the sum: place 41 has 1 in week 1 and 2 in week 2.
  EXPECT_EQ(g.Case(0, 41), 2u);
  EXPECT_EQ(g.Case(0, 0), KBitIndisponible | KBitIndisponibleToutDomaine);
  // Week 5 alone does not cover the year, so bit 27 is missing; bit 30 is absent because row 0
  // records a wish as a wish.
  EXPECT_EQ(g.Case(0, 1), KBitVoeu);
  // The flagged words of places 0 and 1 do not disturb the maximum, which compares the low 26
  // bits.
  EXPECT_EQ(OccupationMaxGrille(0, 99), 2u);
  // The refreshed group holds the number of its rooms in use.
  AjouterRessourceAMettreAJour(groupe);
  MettreAJourRessourceSiNecessaire(groupe);
  EXPECT_EQ(Lue(groupe).TauxOccupation1, 2);
  Positionner(groupe);
  Chaine texte;
  StrOccupationAnnuelleRessourceCourante(Lue(groupe).TauxOccupation1, MasqueSemainesAnnee, 1, texte, u"", false, false);
  EXPECT_EQ(texte, u" 2");
}

// The course service of the tests: each availability call as text.
class TServiceDisposEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceCours> {
  ZV_INTERFACES(TObjetInterfacable, IServiceCours)
 public:
  TServiceDisposEssai() : TObjetInterfacable(true) {}
  // Recorded as "+course:first-last/weeks", where the last part is how many weeks the domain
  // holds; the genre is left out.
  TRef<IResultat> AjouterDisponibilite(uint32_t ACours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                                       TypeGenreDisponibilite) override {
    return Noter("+" + std::to_string(ACours) + ":" + std::to_string(ADebut) + "-" + std::to_string(AFin) + "/" +
                 std::to_string(ADomaine.CompterSemaines()));
  }
  // Only the places are kept, so the course, weeks and genre passed to a removal go unchecked.
  TRef<IResultat> EnleverDisponibilite(uint32_t, uint32_t ADebut, uint32_t AFin, const TypeDomaine&,
                                       TypeGenreDisponibilite) override {
    return Noter("-" + std::to_string(ADebut) + "-" + std::to_string(AFin));
  }
  TRef<IResultat> SupprimerDisponibilitesDuGenre(uint32_t, TypeGenreDisponibilite AGenre) override {
    return Noter(AGenre == GRVoeu ? "x voeux" : "x indisponibilites");
  }
  std::vector<std::string> Appels;

 private:
  // Returns a null result for every call, and the tests below expect success from it.
  TRef<IResultat> Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    return nullptr;
  }
};

TEST_F(Occupation, LesPlacesConsecutivesDeviennentUneDisponibiliteChacune) {
  TRef<TServiceDisposEssai> service{::Creer<TServiceDisposEssai>()};
  TestRegles::TListeServicesEssai services{b};
  // Declared before any write, since the functions under test reach the course service through
  // this list.
  services.Declarer(IServiceCours::IID, service->AsIInterface());
  const uint32_t cours = e.CoursPlace(0, 2, {1});
  NouvelArticle(*b.XiDisponibiliteCours(), e.E.Ident, [&](TypeDisponibiliteCours& d) {
    d.Genre = GRVoeu;
    d.NumeroArticle = cours;
    d.PlaceDebut = 3;
    d.PlaceFin = 5;
    d.DomaineDisponibilite = {4};
  });
  TypeOccupation places;
  OccupationDisponibilitesCours(cours, places, GRVoeu);
  // One word per 32 places: the 100 places of this week need four. The wish on places 3 to 5 sets
  // bits 3, 4 and 5 of the first.
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0], 0b111000u);
  // The same set is made anew for the other genre, so the wish bits must disappear.
  OccupationDisponibilitesCours(cours, places, GRDisponibilite);
  EXPECT_EQ(places[0], 0u);
  // Two neighbours and two isolated places, the last being the final place of the week, so a run
  // ending at the boundary is covered.
  for (uint32_t p : {0u, 1u, 40u, 99u}) MarquerPlaceOccupation(places, p, true);
  EXPECT_TRUE(AppliquerOccupationAuxDisponibilitesCours(cours, places, GRVoeu, MasqueSemainesAnnee));
  EXPECT_EQ(service->Appels, (std::vector<std::string>{"x voeux", "+" + std::to_string(cours) + ":0-1/52",
                                                       "+" + std::to_string(cours) + ":40-40/52",
                                                       "+" + std::to_string(cours) + ":99-99/52"}));
  service->Appels.clear();
  // Zeroing keeps the four words; after a release, marking place 7 would have no effect.
  ViderOccupationCours(places);
  MarquerPlaceOccupation(places, 7, true);
  // Weeks 2 and 3 are not the whole year, so the removal goes by places, 0 to 99, instead of
  // deleting the genre.
  EXPECT_TRUE(AppliquerOccupationAuxDisponibilitesCours(cours, places, GRDisponibilite, {2, 3}));
  EXPECT_EQ(service->Appels, (std::vector<std::string>{"-0-99", "+" + std::to_string(cours) + ":7-7/2"}));
}

}  // namespace
