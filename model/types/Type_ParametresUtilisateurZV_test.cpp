/*
 * Checks the defaults of the archive views, then the two setters of TypeDateService.
 */
#include "model/types/Type_ParametresUtilisateurZV.h"

#include <gtest/gtest.h>

namespace {

TEST(ParametresUtilisateurZV, ValeursParDefautDesArchives) {
  TypeTableTrisArchivageCourriers tris;
  InitialiserTrisArchivageCourriers(tris);
  EXPECT_EQ(tris[gacLettreEnseignant].NomColTri1, u"ColArcCourrierDestinataire");
  EXPECT_EQ(tris[gacLettreEnseignant].NomColTri2, u"ColArcCourrierDate");
  EXPECT_EQ(tris[gacLettreEtudiant].NomColTri1, u"ColArcCourrierClasse");
  EXPECT_EQ(tris[gacLettreParent].NomColTri2, u"ColArcCourrierCible");
  for (TypeGenreArchivageCourriers g : {gacSMSEnseignant, gacSMSEtudiant, gacSMSParent}) {
    EXPECT_EQ(tris[g].NomColTri1, u"ColArcSMSDate");
    EXPECT_EQ(tris[g].NomColTri2, u"ColArcSMSClasse");
  }
  TypeTableDeploiementsArchivageCourriers deploiements;
  // A level other than 0 beforehand shows that the initialiser resets the entry, since the field's
  // own default is already 0.
  deploiements[2].Niveau = 4;
  InitialiserDeploiementsArchivageCourriers(deploiements);
  for (const auto& d : deploiements) EXPECT_EQ(d.Niveau, 0u);
  // Read before the initialiser runs, so it is a lower bound for the dates. Testing for equality
  // could fail as the clock advances.
  const TDateTime avant = plat::Now();
  TypeTableDatesArchivageCourriers dates;
  InitialiserDatesArchivageCourriers(dates);
  for (const auto& d : dates) {
    EXPECT_GE(d.DateDebut, avant);
    EXPECT_GE(d.DateFin, d.DateDebut);
  }
  // The braces set every entry to false, so a true can only come from the initialiser.
  TypeTableAffSurPeriodeArchivageCourriers affichages{};
  InitialiserAffSurPeriodeArchivageCourriers(affichages);
  for (bool a : affichages) EXPECT_TRUE(a);
  TypeDateService service;
  service.SetDateDebutService(avant);
  service.SetDateFinService(avant + 1);
  EXPECT_EQ(service.DateFinService - service.DateDebutService, 1);
}

}  // namespace
