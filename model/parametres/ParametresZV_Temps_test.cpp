#include "model/parametres/ParametresZV_Temps.h"

#include <gtest/gtest.h>

#include "data/testing/PersistanceEspion.h"
#include "foundation/object/Resultat.h"

namespace {

// A TPS block after Initialiser, with a recorder as its persistence.
struct Bloc : TestXi::TBlocEspionne<TParametresTemps> {
  TParametresTemps* FTemps = FBloc;
};

TEST(ParametresTemps, ValeursParDefautEtDerivees) {
  Bloc b;
  TParametresTemps& t = *b.FTemps;
  EXPECT_EQ(t.Nom(), u"TPS");
  EXPECT_EQ(t.PlacesParSemaine(), 120u);
  EXPECT_EQ(t.NONPLACE(), 120u);
  EXPECT_EQ(t.PlacesParSemaineMoins1(), 119);
  EXPECT_EQ(t.PlacesParJourMoins1(), 19);
  EXPECT_EQ(t.PlacesParHeure(), 2u);
  EXPECT_EQ(t.BitsetsParSemaine(), 4);
  EXPECT_EQ(t.JoursOuvres().Valeur(), 126);
  EXPECT_FALSE(t.ClotureAutomatique());
  EXPECT_TRUE(t.DomaineVerrouillage().EstVide());
  EXPECT_EQ(t.PremiereDate(), TParametresTemps::LundiDeLaSemaine(plat::Date()));
  EXPECT_EQ(t.DerniereDate(), t.PremiereDate() + 364);
  EXPECT_LE(t.DateMajSMS(), plat::Now());
  // Initialiser sent nothing.
  EXPECT_TRUE(b.FEspion->FMethodes.empty());
}

TEST(ParametresTemps, LundiDeLaSemaine) {
  // 2024-01-01 is a Monday: Monday gives itself, Saturday less 5, Sunday less 6.
  for (int d = 0; d < 7; ++d)
    EXPECT_EQ(TParametresTemps::LundiDeLaSemaine(plat::EncodeDate(2024, 1, 1 + d) + 0.6), plat::EncodeDate(2024, 1, 1));
}

TEST(ParametresTemps, MotsDeBitsParSemaine) {
  struct Cas {
    TypeEnsembleJoursZV Jours;
    uint32_t PlacesParJour, PlacesParSemaine;
    int32_t Bitsets;
  };
  for (const Cas& c : {Cas{0, 20, 0, 1}, Cas{2, 31, 31, 1}, Cas{2, 32, 32, 2}, Cas{6, 32, 64, 3}, Cas{2, 128, 128, 5},
                       Cas{62, 24, 120, 4}}) {
    Bloc b;
    b.FTemps->JoursOuvres().SetValeur(c.Jours);
    b.FTemps->SetPlacesParJour(c.PlacesParJour);
    EXPECT_EQ(b.FTemps->PlacesParSemaine(), c.PlacesParSemaine);
    EXPECT_EQ(b.FTemps->NONPLACE(), c.PlacesParSemaine);
    EXPECT_EQ(b.FTemps->BitsetsParSemaine(), c.Bitsets) << c.PlacesParSemaine;
  }
}

TEST(ParametresTemps, PlacesParHeureSansHeures) {
  Bloc b;
  b.FTemps->SetHeuresParJour(0);
  EXPECT_EQ(b.FTemps->PlacesParHeure(), 0u);
  b.FTemps->SetHeuresParJour(3);
  EXPECT_EQ(b.FTemps->PlacesParHeure(), 6u);
}

TEST(ParametresTemps, ChaqueSetterEnvoieSaMethode) {
  Bloc b;
  TParametresTemps& t = *b.FTemps;
  const TDateTime date = plat::EncodeDate(2025, 9, 1);
  t.SetPremiereDate(date);
  t.SetDomaineVerrouillage(TypeDomaine{3, 4});
  t.SetClotureAutomatique(true);
  t.SetDateMajSMS(date + 0.5);
  t.SetPlacesParJour(24);
  t.SetHeuresParJour(12);
  EXPECT_EQ(b.FEspion->FMethodes, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(b.FEspion->FNbVerifications, 6);
  const char16_t* classes[] = {u"TParametreDateTime", u"TParametreDomaine", u"TParametreBooleen",
                               u"TParametreDateTime", u"TParametreCardinal", u"TParametreCardinal"};
  ASSERT_EQ(b.FEspion->FParametres.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(b.FEspion->FParametres[i]->ClassName(), classes[i]);
    EXPECT_EQ(b.FEspion->FParametres[i]->Nom(), u"");
  }
  EXPECT_EQ(static_cast<TParametreCardinal*>(b.FEspion->FParametres[4].get())->GetValeur(), 24u);
  EXPECT_EQ(t.PlacesParSemaine(), 144u);
  // Handled locally: stored, not sent.
  b.FEspion->FLocale = true;
  t.SetPlacesParJour(10);
  EXPECT_EQ(t.PlacesParJour(), 10u);
  EXPECT_EQ(b.FEspion->FMethodes.size(), 6u);
}

TEST(ParametresTemps, ValeurInchangeeNiEnvoiNiTransaction) {
  Bloc b;
  TParametresTemps& t = *b.FTemps;
  t.SetDomaineVerrouillage(TypeDomaine{5});
  b.FEspion->FMethodes.clear();
  b.FEspion->FNbVerifications = 0;
  t.SetPremiereDate(t.PremiereDate());
  t.SetClotureAutomatique(false);
  t.SetPlacesParJour(20);
  t.SetHeuresParJour(10);
  // Weeks outside 1 to 52 do not count.
  t.SetDomaineVerrouillage(TypeDomaine{5, 53});
  EXPECT_TRUE(b.FEspion->FMethodes.empty());
  EXPECT_EQ(b.FEspion->FNbVerifications, 0);
}

TEST(ParametresTemps, ChangementsRecus) {
  Bloc b;
  TParametresTemps& t = *b.FTemps;
  b.FEspion->FLocale = true;
  auto recevoir = [&](int32_t AMethode, TCustomParametre* AParametre) {
    auto* d = Creer<TDictionnaireParametres>();
    if (AParametre) d->SetValeur(u"", AParametre);
    try {
      t.TraiterCommandeModification(AMethode, *d);
    } catch (...) {
      Liberer(d);
      throw;
    }
    Liberer(d);
  };
  recevoir(4, TParametresBase::MakeCardinal(24));
  EXPECT_EQ(t.PlacesParJour(), 24u);
  recevoir(0, TParametresBase::MakeDateTime(plat::EncodeDate(2025, 9, 1)));
  EXPECT_EQ(t.PremiereDate(), plat::EncodeDate(2025, 9, 1));
  recevoir(1, TParametresBase::MakeDomaine(TypeDomaine{7}));
  EXPECT_TRUE(t.DomaineVerrouillage().Contient(7));
  recevoir(2, TParametresBase::MakeBoolean(true));
  EXPECT_TRUE(t.ClotureAutomatique());
  recevoir(5, TParametresBase::MakeCardinal(8));
  EXPECT_EQ(t.HeuresParJour(), 8u);
  // An unknown method changes nothing; a missing parameter raises and stores nothing.
  recevoir(6, TParametresBase::MakeCardinal(99));
  EXPECT_EQ(t.PlacesParJour(), 24u);
  EXPECT_THROW(recevoir(4, nullptr), EExceptionLectureFichier);
  EXPECT_EQ(t.PlacesParJour(), 24u);
  EXPECT_TRUE(b.FEspion->FMethodes.empty());
}

TEST(ParametresTemps, TableSQL) {
  Bloc b;
  TParametresTemps& t = *b.FTemps;
  t.SetPremiereDate(plat::EncodeDate(2025, 9, 1));
  t.SetDateMajSMS(plat::EncodeDateTime(2025, 9, 3, 10, 30, 0, 0));
  t.SetDomaineVerrouillage(TypeDomaine{2, 10});
  t.JoursOuvres().SetValeur(62);
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(t.GetInfosStructure({}, s));
  EXPECT_EQ(s.NomTable, u"ZTV_PARAMETRESBASES_TEMPS");
  EXPECT_EQ(t.NombreEnregistrementsStructure(), 1u);
  t.GetValeursStructure(TDictionnaireStructureChamp(s), 0);
  struct Colonne {
    const char16_t *Nom, *Declaration, *Valeur;
  };
  const Colonne attendues[] = {
      {u"PREMIEREDATE", u"DATETIME", u"'2025-09-01 00:00:00'"},
      {u"DOMAINEVERROUILLAGE", u"VARCHAR (160)", u"'02,10'"},
      {u"CLOTUREAUTOMATIQUE", u"VARCHAR (3)", u"'non'"},
      {u"JOURSOUVRES", u"VARCHAR (84)", u"'lundi, mardi, mercredi, jeudi, vendredi'"},
      {u"DATEMAJSMS", u"DATETIME", u"'2025-09-03 10:30:00'"},
      {u"PLACESPARJOUR", u"INTEGER", u"20"},
      {u"HEURESPARJOUR", u"INTEGER", u"10"},
  };
  ASSERT_EQ(s.NombreChamps(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s.Champ(i)->Nom(), attendues[i].Nom);
    EXPECT_EQ(s.Champ(i)->GetDeclaration(), attendues[i].Declaration) << i;
    EXPECT_EQ(s.Champ(i)->GetValeur(), attendues[i].Valeur) << i;
  }
}

}  // namespace
