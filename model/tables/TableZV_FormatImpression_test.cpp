// The user-group copies, the print formats and the public holidays.
#include "model/tables/TableZV_FormatImpression.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/testing/UtilisateurConnecteEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// The connected user of genre 3 and ident 1234.
class TUtilisateurGenreEtIdent : public TestZV::TUtilisateurConnecteNumero {
 public:
  TUtilisateurGenreEtIdent() : TUtilisateurConnecteNumero(5) {}
  uint8_t GetGenre() override { return 3; }
  uint32_t GetIdent() override { return 1234; }
};

struct Formats : ::testing::Test {
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>(Creer<TUtilisateurGenreEtIdent>()));
  TXiFormatImpression* formats = b->XiFormatImpression();
  uint32_t ident = 0;
  // The external file of the print-format genre of that name, made when missing.
  uint32_t Fichier(const Chaine& ANom) {
    const uint32_t n = b->XiFichierExterne()->NumeroArticleDeGenreEtCheminRelatif(4, ANom);
    return n ? n : b->XiFichierExterne()->CreerCS({++ident, 4, ANom, 1, u""});
  }
  uint32_t Format(const Chaine& ANom, TypeGenreFormatImpression AGenre, double ADate, uint32_t AFichier = ~0u) {
    const uint32_t fichier = AFichier == ~0u ? Fichier(TXiFormatImpression::ConstruireNomFichier(ANom, AGenre)) : AFichier;
    return formats->CreerCS({++ident, ANom, AGenre, fichier, TDateTime(ADate)});
  }
};

TEST_F(Formats, LeNomDuFichierDUnFormat) {
  EXPECT_EQ(TXiFormatImpression::ConstruireNomFichier(u"X", GFI_Modele), u"X.mimp");
  EXPECT_EQ(TXiFormatImpression::ConstruireNomFichier(u"UTILISATEURS\\03_000004D2.imp", GFI_FormatPerso),
            u"UTILISATEURS\\03_000004D2.imp");
  const uint32_t m = Format(u"Bulletin", GFI_Modele, 45000);
  EXPECT_EQ(formats->ConstruireNomFichierDeFormatNumero(m), u"Bulletin.mimp");
  EXPECT_EQ(formats->ConstruireNomFichierDeFormatNumero(0), u"");
  formats->DetruireCS(m);
  EXPECT_EQ(formats->ConstruireNomFichierDeFormatNumero(m), u"");
}

// The personal format is found by the stored name, "\" between folder and
// file whatever the disk's separator, letters compared without case; the
// stored name reaches the disk only through the external files' join.
TEST_F(Formats, LeFormatPersonnelDuConnecte) {
  EXPECT_EQ(formats->GetNumeroFormatPerso(), 0u);
  Format(u"UTILISATEURS\\03_000004D3.imp", GFI_FormatPerso, 45000);  // another user
  Format(u"UTILISATEURS\\03_000004D2.imp", GFI_Modele, 45000);       // a model of that name
  EXPECT_EQ(formats->GetNumeroFormatPerso(), 0u);
  for (const Chaine& nom : {Chaine(u"UTILISATEURS\\03_000004D2.imp"), Chaine(u"utilisateurs\\03_000004d2.IMP")}) {
    const uint32_t perso = Format(nom, GFI_FormatPerso, 45000);
    EXPECT_EQ(formats->GetNumeroFormatPerso(), perso) << plat::ToUtf8(nom);
    formats->DetruireCS(perso);
  }
  // A personal format stored with the disk's separator is not the user's.
  Format(u"UTILISATEURS/03_000004D2.imp", GFI_FormatPerso, 45000);
  EXPECT_EQ(formats->GetNumeroFormatPerso(), 0u);
  // Without connected user, none.
  TPossede<TBaseXiZV> seule = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  EXPECT_EQ(seule->XiFormatImpression()->GetNumeroFormatPerso(), 0u);
}

TEST_F(Formats, LesModelesLePlusRecentEnPremier) {
  const uint32_t hier = Format(u"A", GFI_Modele, 45000), aujourdhui = Format(u"Z", GFI_Modele, 45001);
  const uint32_t memeJour = Format(u"B", GFI_Modele, 45001);
  Format(u"UTILISATEURS\\00_00000001.imp", GFI_FormatPerso, 45002);
  ListeCardinal l{99};
  formats->GetListeModeles(l);
  EXPECT_EQ(l.VersTableau(), (Numeros{memeJour, aujourdhui, hier}));
  EXPECT_EQ(formats->NumeroArticleDeGenreEtDateModificationEtNomDuFormat(GFI_Modele, TDateTime(45001), u"z"),
            aujourdhui);
  EXPECT_EQ(formats->GetNumeroModeleDeNom(u"a"), hier);
}

TEST_F(Formats, NomsUniquesSansCasseEtFichierObligatoire) {
  const uint32_t f = Fichier(u"Commun.mimp");
  const uint32_t m = Format(u"Commun", GFI_Modele, 45000, f);
  EXPECT_EQ(Format(u"COMMUN", GFI_Modele, 45001), 0u);  // refused by index 2
  const uint32_t p = Format(u"Commun", GFI_FormatPerso, 45000, f);
  EXPECT_NE(p, 0u);  // a model and a personal format may share a name
  EXPECT_EQ(formats->NumerosArticlesDeFichierExterneNumero(f), (Numeros{m, p}));
  EXPECT_THROW(Format(u"Sans fichier", GFI_Modele, 45000, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Format(u"Fichier absent", GFI_Modele, 45000, 99), EExceptionReferencementInvalide);
}

TEST(CopiesGroupe, ParNomSansCasseEtParOriginal) {
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiCopieGroupeUtilisateur* copies = b->XiCopieGroupeUtilisateur();
  const uint32_t vide = copies->CreerCS({1, 0, u""});
  const uint32_t profs = copies->CreerCS({2, 7, u"professeurs"});
  const uint32_t doublon = copies->CreerCS({3, 7, u"Professeurs"});
  EXPECT_NE(vide, 0u);
  EXPECT_EQ(copies->GetCopieGroupeUtilisateurDeNom(u""), 0u);
  EXPECT_EQ(copies->GetCopieGroupeUtilisateurDeNom(u"PROFESSEURS"), profs);
  EXPECT_EQ(copies->GetCopieGroupeUtilisateurDeNom(u"Direction"), 0u);
  EXPECT_EQ(copies->GetCopieGroupeUtilisateurDeNoOriginal(7), profs);
  EXPECT_EQ(copies->GetCopieGroupeUtilisateurDeNoOriginal(0), vide);
  EXPECT_EQ(copies->GetCopieGroupeUtilisateurDeNoOriginal(8), 0u);
  EXPECT_NE(doublon, 0u);  // neither index is unique
}

TEST(JoursFeries, SeulLePremierJourTrouveLaPeriode) {
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiJourFerie* feries = b->XiJourFerie();
  const uint32_t noel = feries->CreerCS({1, TDateTime(46015), TDateTime(46029)});
  EXPECT_NE(feries->CreerCS({2, TDateTime(46020), TDateTime(46029)}), 0u);  // several may end together
  EXPECT_EQ(feries->CreerCS({3, TDateTime(46015), TDateTime(46016)}), 0u);  // never two on one start
  EXPECT_EQ(feries->NumeroArticleDeDateDebut(TDateTime(46015)), noel);
  EXPECT_EQ(feries->NumeroArticleDeDateDebut(TDateTime(46016)), 0u);
  EXPECT_EQ(feries->NumeroArticleDeDateDebut(TDateTime(46015.5)), 0u);
}

}  // namespace
