// A base read with its time grid converted: the absences, availabilities,
// subjects and resources that hold places or limits in places are read on
// the new grid.
#include <gtest/gtest.h>

#include <cstring>

#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/NetTableZV_AbsenceEleve.h"
#include "nettables/NetTableZV_Disponibilite.h"
#include "nettables/NetTableZV_Matiere.h"
#include "nettables/NetTableZV_Ressource.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetTablesGrilleHoraire : public TablesReseauEssaiZV {
 protected:
  // The grid read and the grid converted to, each as places a day, hours a
  // day and working days.
  void Grilles(uint32_t APlacesJourLue, uint32_t AHeuresJourLue, TypeEnsembleJoursZV AJoursLus, uint32_t APlacesJour,
               uint32_t AHeuresJour, TypeEnsembleJoursZV AJours) {
    AffecterPlacesParJourGrilleLue(APlacesJourLue);
    AffecterPlacesParHeureGrilleLue(APlacesJourLue / AHeuresJourLue);
    JoursOuvresGrilleLue().SetValeur(AJoursLus);
    Base->ParametresTemps()->SetPlacesParJour(APlacesJour);
    Base->ParametresTemps()->SetHeuresParJour(AHeuresJour);
    Base->ParametresTemps()->JoursOuvres().SetValeur(AJours);
  }
  // Reads back in a converted base what the table writes now.
  std::vector<std::string> RelireEnConversion(TNetXi* ATable) {
    std::vector<std::string> ecriture;
    const std::string octets = Ecrire(ATable, &ecriture);
    EXPECT_TRUE(ecriture.empty()) << ::testing::PrintToString(ecriture);
    ATable->XiObj()->Vider();
    NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> messages;
    try {
      ATable->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
    }
    NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
    return messages;
  }
  static constexpr TypeEnsembleJoursZV KLundiAVendredi = 0b00111110;
};

TEST_F(NetTablesGrilleHoraire, AnAbsenceOutOfTheNewGridIsDroppedAndTheNextOneRead) {
  TypeEleve e{};
  Base->XiEleve()->InitialiserArticle(e);
  e.Ident = 30;
  const uint32_t eleve = Base->XiEleve()->CreerArticle(e);
  // 4 places an hour read, 2 converted to.
  Grilles(8, 2, KLundiASamedi, 4, 2, KLundiAVendredi);
  auto absence = [&](uint32_t AIdent, uint32_t ADebut, uint32_t AFin) {
    std::string a(49, '\0');
    a.replace(0, 4, U32(AIdent));
    a.replace(4, 4, U32(10));
    a.replace(8, 4, U32(ADebut));
    a.replace(12, 4, U32(11));
    a.replace(16, 4, U32(AFin));
    a.replace(20, 4, U32(30));
    return a;
  };
  NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  // The first starts and ends at Tuesday's first place; the second runs
  // from Tuesday's third place to Wednesday's fifth.
  const std::vector<std::string> m =
      Lire(Table(u".ABE"), 2, {absence(1, 1 * 8 + 0, 1 * 8 + 0), absence(2, 1 * 8 + 2, 2 * 8 + 4)});
  NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
  EXPECT_TRUE(Contient(m, "Absence hors grille"));
  ASSERT_EQ(Base->XiAbsenceEleve()->NombreArticles(), 1u);
  TypeAbsenceEleve a{};
  ASSERT_TRUE(Base->XiAbsenceEleve()->TryGet(Base->XiAbsenceEleve()->IdentEnNumero(2), a));
  EXPECT_EQ(a.PlaceDebut, 1u * 4 + 1);
  EXPECT_EQ(a.PlaceFin, 2u * 4 + 2);
  EXPECT_EQ(a.SemaineDebut, 10u);
  EXPECT_EQ(a.SemaineFin, 11u);
  EXPECT_EQ(a.NumeroEleve, eleve);

  // A grid read without places converts nothing: the absence stays as read.
  Base->XiAbsenceEleve()->Vider();
  AffecterPlacesParJourGrilleLue(0);
  NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  const std::vector<std::string> sansPlace = Lire(Table(u".ABE"), 2, {absence(1, 1 * 8 + 0, 1 * 8 + 0)});
  NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
  EXPECT_TRUE(Contient(sansPlace, "Grille horaire lue sans place"));
  ASSERT_TRUE(Base->XiAbsenceEleve()->TryGet(Base->XiAbsenceEleve()->IdentEnNumero(1), a));
  EXPECT_EQ(a.PlaceDebut, 8u);
}

TEST_F(NetTablesGrilleHoraire, AnAvailabilityOutOfTheNewWorkingDaysLosesItsElement) {
  TypeCours c{};
  Base->XiCours()->InitialiserArticle(c);
  c.Ident = 5;
  const uint32_t cours = Base->XiCours()->CreerArticle(c);
  Grilles(8, 2, KLundiASamedi, 4, 2, KLundiAVendredi);
  auto disponibilite = [&](uint32_t AIdent, uint32_t ADebut, uint32_t AFin) {
    std::string a(25, '\0');
    a.replace(0, 4, U32(AIdent));
    a.replace(4, 4, U32(5));
    a.replace(9, 4, U32(ADebut));
    a.replace(13, 4, U32(AFin));
    return a;
  };
  NetBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  // Saturday alone, then Monday's places 2 to 5.
  const std::vector<std::string> m =
      Lire(NetBase->NetTableDeLigne(36), 2, {disponibilite(1, 5 * 8, 5 * 8 + 7), disponibilite(2, 2, 5)});
  NetBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
  EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0]);
  TXiDisponibiliteCours* t = Base->XiDisponibiliteCours();
  TypeDisponibiliteCours d{};
  ASSERT_TRUE(t->TryGet(t->IdentEnNumero(1), d));
  EXPECT_EQ(d.NumeroArticle, 0u);
  ASSERT_TRUE(t->TryGet(t->IdentEnNumero(2), d));
  EXPECT_EQ(d.NumeroArticle, cours);
  EXPECT_EQ(d.PlaceDebut, 1u);
  EXPECT_EQ(d.PlaceFin, 2u);
}

TEST_F(NetTablesGrilleHoraire, ASubjectsLimitsFollowThePlacesAnHourNeverAboveTheDayOrTheWeek) {
  // 2 places an hour read, 4 converted to, 8 places a day, 5 days.
  Grilles(4, 2, KLundiAVendredi, 8, 2, KLundiAVendredi);
  const struct {
    const char16_t* Libelle;
    uint32_t Jour, Semaine, JourAttendu, SemaineAttendue;
  } cas[] = {{u"Maths", 3, 10, 6, 20}, {u"Chimie", 5, 25, 8, 40}, {u"Dessin", 0, 0, 0, 0}};
  for (const auto& c : cas) {
    TypeMatiere m{};
    Base->XiMatiere()->InitialiserArticle(m);
    m.Libelle = c.Libelle;
    m.MaxHeuresJour = c.Jour;
    m.MaxHeuresHebdo = c.Semaine;
    Base->XiMatiere()->CreerCS(m);
  }
  EXPECT_TRUE(RelireEnConversion(NetBase->NetTableDeLigne(16)).empty());
  for (const auto& c : cas) {
    bool trouvee = false;
    for (uint32_t n : Base->XiMatiere()->NumerosArticles()) {
      TypeMatiere m{};
      Base->XiMatiere()->TryGet(n, m);
      if (m.Libelle != c.Libelle) continue;
      trouvee = true;
      EXPECT_EQ(m.MaxHeuresJour, c.JourAttendu);
      EXPECT_EQ(m.MaxHeuresHebdo, c.SemaineAttendue);
    }
    EXPECT_TRUE(trouvee);
  }
}

TEST_F(NetTablesGrilleHoraire, AResourcesLimitsFollowThePlacesAnHour) {
  // 6 places an hour read, 4 converted to, 40 places a day, 5 days.
  Grilles(60, 10, KLundiAVendredi, 40, 10, KLundiAVendredi);
  TypeRessource r{};
  Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
  r.Nom = u"Martin";
  TypeCivilite civilite{0, TypeChaineCourte5(u"M.")};
  r.NumeroCivilite = Base->XiCivilite()->CreerCS(civilite);
  r.MaxHeuresJour = 30;
  r.MaxHeuresHebdo = 330;  // 220, above the 200 places of the week
  r.JoursParSemaineMaximum = 6;
  r.DemiJoursParSemaineMaximum = 9;
  Base->XiRessource()->CreerCS(r);
  EXPECT_TRUE(RelireEnConversion(NetBase->NetTableDeLigne(23)).empty());
  for (uint32_t n : Base->XiRessource()->NumerosArticles()) {
    TypeRessource lue{};
    Base->XiRessource()->TryGet(n, lue);
    if (lue.Nom != u"Martin") continue;
    EXPECT_EQ(lue.MaxHeuresJour, 20u);
    EXPECT_EQ(lue.MaxHeuresHebdo, 200u);
    // A teacher's days per week are cut to the working days.
    EXPECT_EQ(lue.JoursParSemaineMaximum, 5);
    EXPECT_EQ(lue.DemiJoursParSemaineMaximum, 9);
  }
}

}  // namespace
