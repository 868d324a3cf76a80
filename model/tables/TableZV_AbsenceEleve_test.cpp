// The letter and SMS templates and the students' absences.
#include "model/tables/TableZV_AbsenceEleve.h"

#include <gtest/gtest.h>

#include "app/runtime/JournalEvenements.h"
#include "platform/text/Numbers.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// Members initialise in declaration order, so the test base e must stay first: the table pointers
// after it are taken from it. The tables belong to that base, and each test gets a fresh one.
struct Modeles : ::testing::Test {
  TestZV::TBaseProduitEssai e;
  TXiLettreTypeZV* lettres = e.B->XiLettreType();
  TXiSMSTypeZV* sms = e.B->XiSMSType();
  TXiFichierExterne* fichiers = e.B->XiFichierExterne();
  // One counter serves files, templates and, in the derived fixture, absences, so no Ident repeats
  // within a test.
  uint32_t ident = 0;
  // A letter template and its document ("<ident>.cou"), registered under AGenreFichier.
  uint32_t Lettre(const Chaine& ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                  bool AProposee = false, uint32_t AGenreFichier = KGenreFichierLettreType) {
    // Each letter uses two idents. The first call registers its file as ident 1, named from
    // "1.cou", and the letter as ident 2; the next call starts at 3, so document names never
    // collide.
    ++ident;
    const uint32_t f = fichiers->CreerCS(
        {ident, AGenreFichier, TXiLettreType::MakePathRelatifFichier(plat::UIntToStr(ident) + u".cou"), 1, u""});
    TypeLettreType l{};
    l.Ident = ++ident;
    l.Libelle = ALibelle;
    l._GenreDestinataire = AGenre;
    l._Categorie = ACategorie;
    l.NumeroFichierExterne = f;
    l.ProposeeParDefaut = AProposee;
    // Answers the new article's number, or 0 when a unique index refuses the label; the tests rely
    // on that 0.
    return lettres->CreerCS(l);
  }
  uint32_t Sms(const Chaine& ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
               bool AProposee = false) {
    TypeSMSType s{};
    s.Ident = ++ident;
    s.Libelle = ALibelle;
    s._GenreDestinataire = AGenre;
    s._Categorie = ACategorie;
    s.ProposeParDefaut = AProposee;
    return sms->CreerCS(s);
  }
};

TEST_F(Modeles, LibellesPartagesSelonLeGenre) {
  const uint32_t a = Lettre(u"Relevé", GIM_Etudiant, CM_Absence);
  EXPECT_NE(Lettre(u"Relevé", GIM_Parent, CM_Absence), 0u);  // another recipient kind
  // Only the recipient kind and the label count for a letter, and case is ignored: a different
  // category does not make the label free.
  EXPECT_EQ(Lettre(u"RELEVÉ", GIM_Etudiant, CM_Divers), 0u);
  EXPECT_EQ(lettres->NumeroArticleDeLibelleEtDestinataire(u"relevé", GIM_Etudiant), a);
  const uint32_t s = Sms(u"Retard", GIM_Etudiant, CM_Absence);
  // SMS templates have two separate unique indexes, one by recipient kind and one by category, so
  // sharing either is enough to be refused. The last creation differs from the first in both and
  // passes.
  EXPECT_EQ(Sms(u"retard", GIM_Etudiant, CM_Divers), 0u);      // same kind
  EXPECT_EQ(Sms(u"Retard", GIM_Parent, CM_Absence), 0u);       // same category
  EXPECT_NE(Sms(u"Retard", GIM_Parent, CM_Divers), 0u);
  EXPECT_EQ(sms->NumeroArticleDeDestinataireEtLibelle(GIM_Etudiant, u"RETARD"), s);
  EXPECT_EQ(sms->NumeroArticleDeCategorieEtLibelle(CM_Absence, u"retard"), s);
}

// A number given to AjouterPreExistants can be neither modified nor deleted, while b, never given,
// keeps both rights.
TEST_F(Modeles, UnModelePreExistantEstFigeJusquAVider) {
  const uint32_t a = Lettre(u"Mot de passe", GIM_Enseignant, CM_MotDePasse), b = Lettre(u"Autre", GIM_Enseignant, CM_Divers);
  lettres->AjouterPreExistants(a);
  lettres->AjouterPreExistants(0);
  EXPECT_FALSE(lettres->EstModifiable(a));
  EXPECT_FALSE(lettres->EstSupprimable(a));
  EXPECT_FALSE(lettres->EstSupprimable(0));
  EXPECT_TRUE(lettres->EstModifiable(b));
  EXPECT_TRUE(lettres->EstSupprimable(b));
  lettres->Vider();
  EXPECT_EQ(lettres->NombreArticles(), 0u);
  // The number a no longer names an article, yet both answers are true again: emptying the table
  // also forgets the frozen numbers.
  EXPECT_TRUE(lettres->EstModifiable(a));
  EXPECT_TRUE(lettres->EstSupprimable(a));
}

// A template is proposed only while its document is among the stored
// files; an SMS template needs no file.
TEST_F(Modeles, LeModeleSansDocumentNEstPasPropose) {
  // The flag is set, but the document is registered as a sent letter and not as a template's, so
  // the template counts as having no document.
  const uint32_t sansDocument = Lettre(u"A", GIM_Etudiant, CM_Absence, true, KGenreFichierLettreEnvoyee);
  EXPECT_FALSE(lettres->AvecArticleNumero(sansDocument));
  EXPECT_FALSE(lettres->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(GIM_Etudiant, CM_Absence));
  // The reverse case: the document is there but the flag is not, so the pair of kind and category
  // still has no proposed template. Only the third letter has both.
  const uint32_t nonPropose = Lettre(u"B", GIM_Etudiant, CM_Absence);
  EXPECT_TRUE(lettres->AvecArticleNumero(nonPropose));
  EXPECT_FALSE(lettres->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(GIM_Etudiant, CM_Absence));
  const uint32_t propose = Lettre(u"C", GIM_Etudiant, CM_Absence, true);
  EXPECT_TRUE(lettres->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(GIM_Etudiant, CM_Absence));
  const auto nomFichier = [&](uint32_t ALettre) {
    return fichiers->NomFichier(lettres->GetArticle(ALettre)->FContenu.NumeroFichierExterne);
  };
  uint32_t n = 0;
  EXPECT_TRUE(lettres->AvecNomFichier(nomFichier(propose), n));
  // The number handed back is that of the external file, not that of the letter template.
  EXPECT_EQ(n, lettres->GetArticle(propose)->FContenu.NumeroFichierExterne);
  EXPECT_FALSE(lettres->AvecNomFichier(nomFichier(sansDocument)));  // registered under another genre
  // Listing does not look at documents: the template without one is still returned, and only the
  // proposal leaves it out.
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataireEtCategorie(GIM_Etudiant, CM_Absence),
            (Numeros{sansDocument, nonPropose, propose}));
  EXPECT_FALSE(lettres->AvecArticleNumero(0));
  // SMS: proposed by its flag, even without text; EstProposeParDefaut
  // answers the flag itself.
  const uint32_t s = Sms(u"Sans texte", GIM_Parent, CM_Divers, true), t = Sms(u"Autre", GIM_Parent, CM_Divers);
  EXPECT_TRUE(sms->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(GIM_Parent, CM_Divers));
  EXPECT_FALSE(sms->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(GIM_Parent, CM_Absence));
  EXPECT_TRUE(sms->EstProposeParDefaut(s));
  EXPECT_FALSE(sms->EstProposeParDefaut(t));
  // No SMS template has number 99; the lookup fails quietly and the answer is false, without an
  // exception.
  EXPECT_FALSE(sms->EstProposeParDefaut(99));
  // The order is by label, not by creation: "Autre" comes before "Sans texte" although it was
  // created second.
  EXPECT_EQ(sms->NumerosArticlesGenreDestinataireEtCategorie(GIM_Parent, CM_Divers), (Numeros{t, s}));
}

TEST_F(Modeles, LesRequetesTypeesParGenreEtCategories) {
  const uint32_t d = Lettre(u"Divers", GIM_Parent, CM_Divers), a = Lettre(u"Absence", GIM_Parent, CM_Absence);
  const uint32_t m = Lettre(u"Passe", GIM_Parent, CM_MotDePasse), e2 = Lettre(u"Zèbre", GIM_Etudiant, CM_Divers);
  const uint32_t e1 = Lettre(u"Alpha", GIM_Etudiant, CM_Divers);
  // The expected order is neither that of creation (d, a, m) nor that of the labels (a, d, m). The
  // query by categories below must give the same order, however its set is written.
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataire(GIM_Parent), (Numeros{m, d, a}));
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataireEtCategories(GIM_Parent, {}), Numeros{});
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataireEtCategories(GIM_Parent, {CM_Absence, CM_Divers, CM_MotDePasse}),
            (Numeros{m, d, a}));
  // The order in which the kinds are given has no effect: the students' letters come first, by
  // label, then the parent's.
  EXPECT_EQ(lettres->NumerosArticlesGenresDestinataireEtCategories({GIM_Parent, GIM_Etudiant}, {CM_Divers}),
            (Numeros{e1, e2, d}));
  // A kind or category outside its enumeration raises an error when passed as an argument, instead
  // of giving an empty list.
  EXPECT_THROW(lettres->NumerosArticlesGenreDestinataire(static_cast<TypeGenreIndividuMessage>(3)), ERangeError);
  EXPECT_THROW(sms->NumerosArticlesGenreDestinataireEtCategorie(GIM_Parent, static_cast<TypeCategorieMessage>(3)),
               ERangeError);
  // A copy of the record: the changes below never reach the table.
  TypeLettreType l = lettres->GetArticle(d)->FContenu;
  l._OptionsVisibilite = 1;
  EXPECT_EQ(TXiLettreTypeZV::OptionsVisibilite(l), TypeOptionsVisibiliteMessage{OVM_Etudiants});
  // Reading a stored value is more tolerant than passing an argument: 7 comes back as it is and
  // nothing is thrown.
  l._Categorie = 7;  // outside: returned unchanged
  EXPECT_EQ(static_cast<int>(TXiLettreTypeZV::Categorie(l)), 7);
  EXPECT_EQ(TXiLettreTypeZV::GenreDestinataire(l), GIM_Parent);
}

// The letter templates' and the print formats' genres under one root.
class TConfigurationRacine : public TConfigurationFichierExterne {
 public:
  TConfigurationRacine() : TConfigurationFichierExterne(nullptr) {}
  void Initialiser(const Chaine& ARacine) override {
    FRacine = ARacine;
    // Emptied first, so that initialising again with another root replaces the genres instead of
    // adding to the earlier ones.
    ViderGenres();
    AjouterGenre(Creer<TInfosGenreFichierExterne>(KGenreFichierLettreType, ARacine, u"Lettres"));
    AjouterGenre(Creer<TInfosGenreFichierExterne>(4, ARacine, u"Formats"));
  }
  Chaine GetRacineRepertoireTransaction() override { return FRacine; }
  Chaine FRacine;
};
class TInstanciateurRacine : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurRacine() : TInstanciateurConfigurationFichierExterne(nullptr) {}
  TRef<IConfigurationFichierExterne> Instancier() override {
    return TRef<IConfigurationFichierExterne>(Creer<TConfigurationRacine>());
  }
};

// A template's or a format's file name, as a client gives it, is stored
// unchanged; it reaches the disk only through the external files' join,
// which refuses a name that would leave its genre's folder.
TEST_F(Modeles, LesNomsDeFichiersNAtteignentLeDisqueQueSousLeurRacine) {
  // The factory is set before the reset, so that the configuration made for the root is the one
  // above, with its two folders.
  fichiers->SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurRacine>()));
  fichiers->ResetConfiguration(u"/srv/base");
  // Each row gives a genre, the name to store and the full path expected. A backslash in an
  // accepted name becomes a slash in the path; climbing with ".." or starting from the disk's root
  // is refused.
  const struct {
    uint32_t Genre;
    Chaine Nom;
    Chaine Chemin;
  } cas[] = {
      {KGenreFichierLettreType, TXiLettreType::MakePathRelatifFichier(u"Relevé.cou"), u"/srv/base/Lettres/Relevé.cou"},
      {KGenreFichierLettreType, TXiLettreType::MakePathRelatifFichier(u"..\\..\\etc\\passwd"), u""},
      {KGenreFichierLettreType, TXiLettreEnvoyee::MakePathRelatifFichier(u"/etc/passwd"), u""},
      {4, TXiFormatImpression::ConstruireNomFichier(u"UTILISATEURS\\03_000004D2.imp", GFI_FormatPerso),
       u"/srv/base/Formats/UTILISATEURS/03_000004D2.imp"},
      {4, TXiFormatImpression::ConstruireNomFichier(u"..\\x", GFI_Modele), u""},
  };
  for (const auto& c : cas) {
    const uint32_t n = fichiers->CreerCS({++ident, c.Genre, c.Nom, 1, u""});
    EXPECT_EQ(fichiers->CheminRelatif(n, false), c.Nom);
    EXPECT_EQ(fichiers->CheminComplet(n), c.Chemin) << plat::ToUtf8(c.Nom);
  }
}

TEST(CourrierApplication, LeDossierCourrierDesDonneesInstallees) {
  // The folder name is appended directly, so the data directory must already end with a separator.
  EXPECT_EQ(TXiLettreTypeZV::CheminCourrierApplication(), RepertoireDonneesApplication() + u"Courrier");
  // A program folder named bin leads to the share folder beside it, even directly under the root;
  // a folder with another name, as in a build tree, is its own data folder.
  EXPECT_EQ(RepertoireDonneesDuProgramme(u"/opt/zentavio/bin/"), u"/opt/zentavio/share/morvane/");
  EXPECT_EQ(RepertoireDonneesDuProgramme(u"/home/x/build/programs/"), u"/home/x/build/programs/");
  EXPECT_EQ(RepertoireDonneesDuProgramme(u"/bin/"), u"/share/morvane/");
}

struct Absences : Modeles {
  TXiAbsenceEleve* absences = e.B->XiAbsenceEleve();
  uint32_t eleve = e.Eleve(u"Durand"), autreEleve = e.Eleve(u"Martin");
  // Positions are given as start week, start place, end week, end place. ALettre becomes the
  // guardians' letter template, and 0 leaves the absence without one.
  uint32_t Absence(uint32_t AEleve, uint32_t ASd, uint32_t APd, uint32_t ASf, uint32_t APf, uint32_t ALettre = 0) {
    TypeAbsenceEleve a{};
    a.Ident = ++ident;
    a.NumeroEleve = AEleve;
    a.SemaineDebut = ASd;
    a.PlaceDebut = APd;
    a.SemaineFin = ASf;
    a.PlaceFin = APf;
    a.NumeroLettreTypeResponsable = ALettre;
    return absences->CreerCS(a);
  }
};

TEST_F(Absences, UneSeuleAbsenceParEleveEtFin) {
  const uint32_t a = Absence(eleve, 3, 10, 3, 20);
  // The start is not part of the unique key: beginning at place 15 instead of 10 does not help
  // when the same student already has an absence ending at 3/20.
  EXPECT_EQ(Absence(eleve, 3, 15, 3, 20), 0u);
  EXPECT_NE(Absence(autreEleve, 3, 15, 3, 20), 0u);
  EXPECT_EQ(absences->NumeroArticleDEleveSemaineEtPlaceFin(eleve, 3, 20), a);
  // A missing student throws, whereas a duplicate end only answers 0: the reference to the student
  // is required.
  EXPECT_THROW(Absence(0, 1, 1, 1, 2), EExceptionReferencementInvalide);
}

// The period runs from week 5 place 40 to week 6 place 10.
TEST_F(Absences, LesRequetesDePeriode) {
  // These absences sit on the period's edges: one ends exactly on its first place and counts, one
  // ends a place earlier and does not, one starts a place after its end and does not.
  const uint32_t finAuDebut = Absence(eleve, 5, 30, 5, 40);
  const uint32_t finAvant = Absence(eleve, 5, 30, 5, 39);
  const uint32_t apres = Absence(eleve, 6, 11, 6, 20);
  const uint32_t dedans = Absence(eleve, 5, 50, 5, 60);
  // Starts before the period and ends after it, so neither of its ends lies inside; it must be
  // found all the same.
  const uint32_t couvre = Absence(autreEleve, 4, 0, 7, 0);
  const uint32_t autreAvant = Absence(autreEleve, 1, 0, 1, 5);
  EXPECT_EQ(absences->NumerosAbsenceEleveParEleveEtPeriode(eleve, 5, 40, 6, 10), (Numeros{finAuDebut, dedans}));
  // Sorted by end across the students: 5/40, 5/60, then 7/0.
  EXPECT_EQ(absences->NumerosAbsenceEleveSurPeriode(5, 40, 6, 10), (Numeros{finAuDebut, dedans, couvre}));
  EXPECT_EQ(absences->NumerosArticlesDEleveNumero(eleve), (Numeros{finAvant, finAuDebut, dedans, apres}));
  // A period of a single place, which is also the absence's last one: ends are included, so they
  // overlap.
  EXPECT_EQ(absences->NumerosAbsenceEleveParEleveEtPeriode(autreEleve, 1, 5, 1, 5), (Numeros{autreAvant}));
  // Distinct nonzero values, so that a reset or a computed result would show.
  TSommaireAbsenceEleve s{TDateTime(1), TDateTime(2)};
  absences->SommaireAbsenceMatiereParEleveEtPeriode(eleve, 5, 40, 6, 10, s);
  EXPECT_EQ(s.HCours, TDateTime(1));
  EXPECT_EQ(s.HOblig, TDateTime(2));
}

TEST_F(Absences, UnModeleUtiliseNeSeSupprimePas) {
  const uint32_t lettre = Lettre(u"Relevé", GIM_Parent, CM_Absence), libre = Lettre(u"Libre", GIM_Parent, CM_Absence);
  const uint32_t a = Absence(eleve, 1, 0, 1, 5, lettre);
  // The letter is used only for the guardians; the query looks at both roles.
  EXPECT_TRUE(absences->AuMoinsUneAbsenceRefereLaLettreTypeNumero(lettre));
  EXPECT_FALSE(absences->AuMoinsUneAbsenceRefereLaLettreTypeNumero(libre));
  EXPECT_EQ(absences->NumerosArticlesDeLettreTypeResponsableNumero(lettre), Numeros{a});
  EXPECT_THROW(lettres->DetruireCS(lettre), EExceptionReferencementArticleSurSuppression);
  // The unused template is deleted without an exception, which ties the refusal above to the
  // reference.
  lettres->DetruireCS(libre);
  TypeAbsenceEleve x = absences->GetArticle(a)->FContenu;
  x.NumeroSMSTypeEleve = 99;
  // Changing an absence checks its references as well: 99 names no SMS template, so the change is
  // refused. The same copy is then corrected and accepted.
  EXPECT_THROW(absences->ModifierCS(a, x), EExceptionReferencementInvalide);
  x.NumeroSMSTypeEleve = Sms(u"Retard", GIM_Etudiant, CM_Absence);
  absences->ModifierCS(a, x);
  EXPECT_TRUE(absences->AuMoinsUneAbsenceRefereLeSMSTypeNumero(x.NumeroSMSTypeEleve));
  // The SMS template is now protected from deletion by its use for the student, as the letter was
  // by its use for the guardians.
  EXPECT_THROW(sms->DetruireCS(x.NumeroSMSTypeEleve), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
