/*
 * Checks the label masks and sort sets by what callers observe: default values, refusal or repair
 * of invalid entries, the round trip through the settings block and the text built for a resource.
 * The fixture gives its tests a global test base, default labels and the sort sets computed from
 * them. Tests then change a pair, through a setter or by writing FPreferences directly, and look
 * at the result.
 */
#include "rules/parametres/LibellesAffichage.h"

#include <gtest/gtest.h>

#include "foundation/props/TProprietes.h"
#include "foundation/props/TSauvegardeurTLV.h"
#include "model/parametres/ParametresZV_Site.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

constexpr TypeMasqueLibelle KCodeNomEssai = Masque({PAI_Code, PAI_Nom});

struct TTriEtLibelles : ::testing::Test {
  TestRegles::TBaseReglesGlobaleEssai E;
  TypeLibellesAffichage L;
  TypeChampsTri T;
  TTriEtLibelles() {
    // The labels come first because the sort defaults are computed from them.
    InitialiserLibellesAffichage(L);
    InitialiserChampsTri(T, L);
  }
};

TEST_F(TTriEtLibelles, UnBlocOuLesMatieresNeMontrentRienRelitLeNom) {
  TypeLibellesAffichage a = L;
  // Writing the table directly stores an empty mask without going through the setter; reading the
  // block back must then give the name rather than a list that shows nothing.
  a.FPreferences[CR_Matieres][GA_Liste] = 0;
  TMemoryStream flux;
  EcrireTLVLibellesAffichage(a, &flux);
  flux.SetPosition(0);
  TypeLibellesAffichage b;
  LireTLVLibellesAffichage(b, &flux);
  EXPECT_EQ(b.Libelle(CR_Matieres, GA_Liste), Masque({PAI_Nom}));
  EXPECT_EQ(b.Libelle(CR_Salles, GA_Grille), Masque({PAI_Code, PAI_Nom}));
  EXPECT_EQ(b.Libelle(CR_Etudiants, GA_Grille), 0u);  // students show labels in lists only
}

TEST_F(TTriEtLibelles, UnBlocCorrompuRevientAuxDefauts) {
  // L leaves its defaults first, so the final equality proves a reset and not an untouched
  // structure; the comparison covers FSontModifies too.
  SetLibelleAffichage(L, CR_Salles, GA_Liste, Masque({PAI_Code}));
  TMemoryStream flux;
  // The length is explicit because the literal holds zero bytes: six letters, one byte of value 5
  // and three zeros make 10.
  flux.WriteBuffer("TLVtlv\x05\0\0\0", 10);
  flux.SetPosition(0);
  LireTLVLibellesAffichage(L, &flux);
  TypeLibellesAffichage defauts;
  InitialiserLibellesAffichage(defauts);
  EXPECT_EQ(L, defauts);
}

TEST_F(TTriEtLibelles, LeBlocNommeChaqueDrapeau) {
  TMemoryStream flux;
  EcrireTLVLibellesAffichage(L, &flux);
  flux.SetPosition(0);
  TProprietes p;
  TSauvegardeurTLV::LireTLV(&p, &flux);
  EXPECT_TRUE(p.ProprieteExiste(u"CR_Salles.GA_Liste.PAI_Site"));
  // The fallback given to Get is the opposite of the expected value, so a flag missing from the
  // block would fail the check.
  EXPECT_TRUE(p.Get(u"CR_Salles.GA_Liste.PAI_Code", false));
  EXPECT_FALSE(p.Get(u"CR_Salles.GA_Liste.PAI_Site", true));
}

struct TCasTri {
  TypeCategorieRessource Categorie;
  TypeEnsembleChampsTri Donne;
  TypeEnsembleChampsTri Attendu;
};

TEST_F(TTriEtLibelles, UnTriInvalideEstRemplaceParLeTriParDefaut) {
  const TCasTri cas[] = {
      {CR_Etudiants, Champs({CT_Code}), Champs({CT_Nom})},
      {CR_Diplomes, Champs({CT_Nom}), Champs({CT_Nom, CT_NomTDOpt})},
      {CR_Salles, Champs({CT_Site}), Champs({CT_Nom})},
      {CR_Matieres, Champs({CT_Code, CT_Nom}), Champs({CT_Nom})},
  };
  for (const TCasTri& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Categorie));
    EXPECT_FALSE(SetChampTri(T, c.Categorie, GA_Liste, L, c.Donne));
    // The setter has just refused this value, so it is written directly to give the normalisation
    // something invalid to repair.
    T.FPreferences[c.Categorie][GA_Liste] = c.Donne;
    NormaliserChampTri(T, c.Categorie, GA_Liste, L);
    EXPECT_EQ(T.ChampsTri(c.Categorie, GA_Liste), c.Attendu);
  }
}

TEST_F(TTriEtLibelles, LesSallesNeTrientParSiteQueSiLesSitesSontActifs) {
  // The mask has to show the site, since a sort field hidden by the labels is refused for that
  // reason alone; only the activation of sites then separates the two checks.
  SetLibelleAffichage(L, CR_Salles, GA_Liste, Masque({PAI_Nom, PAI_Site}));
  EXPECT_FALSE(ChampTriEstValide(CR_Salles, GA_Liste, L, Champs({CT_Site})));
  E.B.ParametresSite()->SetGenreActivation(ToutMoment);
  EXPECT_TRUE(ChampTriEstValide(CR_Salles, GA_Liste, L, Champs({CT_Site})));
}

TEST_F(TTriEtLibelles, LeTriSuitLesLibellesMontres) {
  SetLibelleAffichage(L, CR_Diplomes, GA_Liste, Masque({PAI_CodeDiplome, PAI_CodeTDOpt}));
  DeduireChampsTriDesLibelles(T, L);
  EXPECT_EQ(T.ChampsTri(CR_Diplomes, GA_Liste), Champs({CT_Code, CT_CodeTDOpt}));
  EXPECT_FALSE(T.FSontModifies);
}

TEST_F(TTriEtLibelles, LeMasqueDesClassesEstCompleteEtLaFicheSansChevrons) {
  EXPECT_EQ(L.Libelle(CR_Diplomes, GA_Liste), Masque({PAI_NomTDOpt, PAI_NomDiplome}));
  EXPECT_EQ(L.Libelle(CR_Diplomes, GA_FicheCours), Masque({PAI_NomTDOpt, PAI_NomDiplome, PAI_SansChevrons}));
  // This mask has no option flag. Normalising keeps PAI_CodeDiplome and adds PAI_NomTDOpt instead
  // of restoring the whole default mask.
  L.FPreferences[CR_Diplomes][GA_Liste] = Masque({PAI_CodeDiplome});
  NormaliserLibelleAffichage(L, CR_Diplomes, GA_Liste);
  EXPECT_EQ(L.Libelle(CR_Diplomes, GA_Liste), Masque({PAI_CodeDiplome, PAI_NomTDOpt}));
  EXPECT_FALSE(SetLibelleAffichage(L, CR_Cursus, GA_Liste, Masque({PAI_Site})));
  EXPECT_TRUE(L.FSontModifies);
}

TEST_F(TTriEtLibelles, LeTexteDUnEnseignantSuitSonMasque) {
  const uint32_t civilite =
      TestZV::NouvelArticle(*E.B.XiCivilite(), E.E.Ident, [](TypeCivilite& c) { c.Nom = u"M."; });
  const uint32_t prof = E.Ressource(TypeGenreRessource::Professeur, [&](TypeRessource& r) {
    r.Code = u"DUR";
    r.Nom = u"Durand";
    r.Prenom = u"Paul";
    r.NumeroCivilite = civilite;
  });
  const TypeMasqueLibelle m = Masque({PAI_Code, PAI_Civilite, PAI_Nom, PAI_Prenom});
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(m, CR_Enseignants, prof, u" - "), u"DUR - M. Durand Paul");
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(m | Masque({PAI_EnMajuscule}), CR_Enseignants, prof, u" - "),
            u"DUR - M. DURAND Paul");
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(Masque({PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom}), CR_Enseignants,
                                               prof, u" - "),
            u"Durand P.");
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(m, CR_Enseignants, 9999, u" - "), u"");
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(m, CR_Matieres, 9999, u" - "), u"");
}

TEST_F(TTriEtLibelles, LeTexteDUnGroupeEtDUneMatiere) {
  const uint32_t groupe = E.Ressource(TypeGenreRessource::Groupe, [](TypeRessource& r) {
    r.Code = u"G1";
    r.Nom = u"Chorale";
  });
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(KCodeNomEssai, CR_Regroupements, groupe, u" "), u"[G1 Chorale]");
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(KCodeNomEssai | Masque({PAI_SansChevrons}), CR_Regroupements, groupe,
                                               u" "),
            u"G1 Chorale");
  const uint32_t matiere = E.E.Matiere(u"Maths");
  // Starting from 0 shows that the colour is written even when the mask lacks PAI_Couleur.
  uint32_t couleur = 0;
  EXPECT_EQ(StrRessourceSelonLibellesAffichage(Masque({PAI_Nom}), CR_Matieres, matiere, u" ", &couleur), u"Maths");
  EXPECT_EQ(couleur, 0xFFFFFFu);
}

struct TCasInitiales {
  const char16_t* Prenom;
  const char16_t* Initiales;
};

TEST(InitialesDuPrenom, PremierMotCoupeSurLesTirets) {
  // The cases cover a second word that is ignored, an empty first name, a leading and a doubled
  // hyphen whose empty pieces vanish, and leading spaces before an accented letter.
  const TCasInitiales cas[] = {{u"anne-claire marie", u"A.-C."}, {u"Paul", u"P."},       {u"", u""},
                               {u"-jean", u"J."},                {u"jean--luc", u"J.-L."}, {u"  éric", u"É."}};
  for (const TCasInitiales& c : cas) EXPECT_EQ(InitialesDuPrenom(c.Prenom), c.Initiales);
}

}  // namespace
