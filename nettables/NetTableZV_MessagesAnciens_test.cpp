// The letters and SMS of bases below 7.0.99: the layouts by version, the
// templates' new fields, and the sent messages' recipients with their
// display names from the rules (their default in this layer, or the rules
// registered).
#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "nettables/NetTableZV_LettresAnciennes.h"
#include "nettables/NetTableZV_SMSAnciennes.h"
#include "nettables/testing/AnciennesEssai.h"

namespace {
using namespace EssaiNetTablesZV;

// Shorthand for the double of the stored articles, eight bytes long.
std::string D(double v) { return D64(v); }
// Decimal digits are plain ASCII, so copying them one by one into the wide string is enough.
Chaine Nombre(uint32_t ANumero) {
  const std::string n = std::to_string(ANumero);
  return Chaine(n.begin(), n.end());
}

// Display names of rules registered above this layer.
class TReglesNoms : public IReglesReseauZV {
 public:
  // Construction installs this object as the current rules and keeps the ones it replaced;
  // destruction puts those back. Nested instances must therefore end in the reverse order of their
  // creation, or a stale pointer would be restored.
  TReglesNoms() : FPrecedentes(DefinirReglesReseauZV(this)) {}
  ~TReglesNoms() override { DefinirReglesReseauZV(FPrecedentes); }
  // Each answer carries the number it was asked about, so a test can tell both that the rules were
  // called and that they were given the table number rather than the stored ident.
  Chaine StrNomRessource(TBaseXi*, uint32_t ANumero) override { return u"Prof " + Nombre(ANumero); }
  Chaine StrNomEleve(TBaseXi*, uint32_t ANumero) override { return u"Élève " + Nombre(ANumero); }
  Chaine StrClassesDeLEleve(TBaseXi*, uint32_t ANumero) override { return u"Classes de " + Nombre(ANumero); }

 private:
  IReglesReseauZV* FPrecedentes;
};

// Holds a base filled with what old messages refer to: two files, a teacher, a student in two
// classes, a letter template and an SMS template. The tests feed hand-built old articles to the
// net tables and look at the records that result.
class NetMessagesAnciens : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiZV* b = essai.base.get();
    // The two files differ in genre on purpose: one is a template's document, the other a sent
    // letter's. The template test points an article at the second to see it refused as a template
    // file.
    fichierModele = b->XiFichierExterne()->CreerCS({0, KGenreFichierLettreType, u"modele.rtf", 10, u""});
    fichierLettre = b->XiFichierExterne()->CreerCS({0, KGenreFichierLettreEnvoyee, u"envoi.rtf", 10, u""});
    professeur = Ressource(TypeGenreRessource::Professeur, u"Durand");
    // 6B is created before 6A so that number order and alphabetical order disagree; the expected
    // "6B, 6A" can then only come from the former.
    const uint32_t sixiemeB = Ressource(TypeGenreRessource::Classe, u"6B");
    const uint32_t sixiemeA = Ressource(TypeGenreRessource::Classe, u"6A");
    TypeEleve e{};
    e.Nom = u"Martin";
    e.Prenom = u"Léa";
    eleve = b->XiEleve()->CreerCS(e);
    for (uint32_t classe : {sixiemeB, sixiemeA})
      b->XiRelationRessourceEleve()->CreerCS({0, TypeGenreRessource::Classe, classe, eleve});
    TypeLettreType m{};
    m.Libelle = u"Convocation";
    // Differs from the CM_Divers expected of a letter without template, so a letter showing
    // CM_Absence must have taken it from here.
    m._Categorie = CM_Absence;
    m.NumeroFichierExterne = fichierModele;
    m.ProduitsUtilisateurs = {PMV_ZV};
    modele = b->XiLettreType()->CreerCS(m);
    TypeSMSType s{};
    s.Libelle = u"Retard";
    s._Categorie = CM_Divers;
    s.ProduitsUtilisateurs = {PMV_ZV};
    sms = b->XiSMSType()->CreerCS(s);
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom) {
    TypeRessource r{};
    r.Genre = AGenre;
    r.Nom = ANom;
    return essai.base->XiRessource()->CreerCS(r);
  }
  // Stored articles refer to records by ident, while the fixture keeps table numbers; this gives
  // the ident to write for a number.
  uint32_t I(TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->NumeroEnIdent(ANumero); }

  // The old sent letter, 79 bytes.
  std::string Lettre(uint32_t AIdent, int32_t AGenre, uint32_t AIdentRessource, uint32_t AIdentModele) {
    // A short string takes one length byte more than its capacity: 4 + 4 + 4 + 8 + 51 + 4 + 4 =
    // 79. The file is the same for each letter, since the tests vary only the recipient and the
    // template.
    return U32(AIdent) + U32(static_cast<uint32_t>(AGenre)) + U32(AIdentRessource) + D(45001.5) +
           ChaineCourteAnsi("vu", 50) + U32(I(essai.base->XiFichierExterne(), fichierLettre)) + U32(AIdentModele);
  }
  // The old sent SMS, 335 bytes.
  std::string SMS(uint32_t AIdent, int32_t AGenre, uint32_t AIdentDestinataire, uint32_t AIdentSMSType) {
    // The sizes are 4 + 16 + 8 + 4 + 4 + 4 + 21 + 4 + 101 + 8 + 161 = 335. The text "PN" plus the
    // ident makes each article recognisable, and the byte E9 is an accented letter that the reader
    // has to convert.
    return U32(AIdent) + ChaineCourteAnsi("PN" + std::to_string(AIdent), 15) + D(45002.25) + U32(static_cast<uint32_t>(AGenre)) +
           U32(AIdentDestinataire) + U32(AIdentSMSType) + ChaineCourteAnsi("0601", 20) + U32(2) +
           ChaineCourteAnsi("refus\xE9", 100) + D(0.07) + ChaineCourteAnsi("Bonjour", 160);
  }
  // Finds the record by its stored ident. A function returning a value cannot use ASSERT_TRUE, so
  // a missing letter records a failure and gives back the empty record.
  TypeLettreEnvoyee LettreLue(uint32_t AIdent) {
    TypeLettreEnvoyee l{};
    EXPECT_TRUE(essai.base->XiLettreEnvoyee()->TryGet(essai.base->XiLettreEnvoyee()->IdentEnNumero(AIdent), l));
    return l;
  }
  // Same lookup as LettreLue, with the same empty record on failure.
  TypeSMSEnvoye SMSLu(uint32_t AIdent) {
    TypeSMSEnvoye s{};
    EXPECT_TRUE(essai.base->XiSMSEnvoye()->TryGet(essai.base->XiSMSEnvoye()->IdentEnNumero(AIdent), s));
    return s;
  }

  TBaseAncienneEssai essai;
  // These are table numbers, not idents; they go through I() before being written into an article.
  uint32_t fichierModele = 0, fichierLettre = 0, professeur = 0, eleve = 0, modele = 0, sms = 0;
};

// Revisions 98 and 99 of version 7.0 are the two sides of the limit, so each of the four tables is
// asked for once on each side.
TEST_F(NetMessagesAnciens, A7098BaseReadsTheOlderLayoutsA7099BaseTheCurrentOnes) {
  struct Cas {
    uint32_t Ligne, R;
    const char16_t* Classe;
    int32_t Taille;
  };
  // A size of -1 marks a current layout, for which no fixed article size is expected.
  const Cas cas[] = {{71, 98, u"TNetLettreTypeAvant8_0_0", 67},    {71, 99, u"TNetLettreTypeZV", -1},
                     {72, 98, u"TNetLettreEnvoyeeAvant8_0_0", 79}, {72, 99, u"TNetLettreEnvoyeeZV", -1},
                     {73, 98, u"TNetSMSTypeAvant8_0_0", 195},      {73, 99, u"TNetSMSTypeZV", -1},
                     {74, 98, u"TNetSMSEnvoyeAvant8_0_0", 335},    {74, 99, u"TNetSMSEnvoyeZV", -1}};
  for (const Cas& c : cas) {
    TNetXi* t = essai.Table(c.Ligne, 7, 0, c.R);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(essai.classe, c.Classe) << c.Ligne << " " << c.R;
    EXPECT_EQ(t->ClassType()->ClassName(), Chaine(c.Classe));
    // The sign of the expected size doubles as the flag: 67 expects a fixed stored size, -1
    // expects none. The size itself is compared only in the first case.
    EXPECT_EQ(t->InfosArticle().TailleNetArticlePersistanteFixe, c.Taille > 0) << c.Ligne;
    if (c.Taille > 0) {
      EXPECT_EQ(t->InfosArticle().TailleNetArticle, c.Taille) << c.Ligne;
    }
    // The instanciator's steps: the base given, the templates' managers.
    EXPECT_EQ(t->GestionnaireArticlesInitiaux() != nullptr, c.Ligne == 71 || c.Ligne == 73) << c.Ligne;
  }
  // The sent-message tables must point at this base's own template tables, which the comparison of
  // pointers checks; the cast also proves the concrete class.
  auto* lettres = dynamic_cast<TNetLettreEnvoyeeAvant8_0_0*>(essai.Table(72, 7, 0, 98));
  ASSERT_NE(lettres, nullptr);
  EXPECT_EQ(lettres->FTableLettreType, essai.base->XiLettreType());
  auto* envoyes = dynamic_cast<TNetSMSEnvoyeAvant8_0_0*>(essai.Table(74, 7, 0, 98));
  ASSERT_NE(envoyes, nullptr);
  EXPECT_EQ(envoyes->FTableSMSType, essai.base->XiSMSType());
}

// The old letter stores neither names, classes, label nor category; they have to be filled in from
// the base while reading. The first half uses the default names, the second those of registered
// rules.
TEST_F(NetMessagesAnciens, OldSentLettersTakeTheirRecipientsDisplayNames) {
  TNetXi* t = essai.Table(72, 7, 0, 98);
  // Taken from the tables instead of written as constants, because the idents were given at
  // creation.
  const uint32_t iProf = I(essai.base->XiRessource(), professeur), iEleve = I(essai.base->XiEleve(), eleve),
                 iModele = I(essai.base->XiLettreType(), modele);
  // To a student with a template; to a teacher of old genre 5 without
  // template; to a student the base does not hold.
  const std::string articles = Lettre(11, 1, iEleve, iModele) + Lettre(12, 5, iProf, 0) + Lettre(13, 1, 999, 0);
  // Checked before reading: articles follow one another with no separator here, so a wrong length
  // would shift the ones after it.
  ASSERT_EQ(articles.size(), 3 * 79u);
  // Two integers come before the articles: 13, equal to the highest ident used, then 3, the number
  // of articles.
  const std::vector<std::string> erreurs = Lire(t, U32(13) + U32(3) + articles);
  // The unknown student is reported, yet the letter is kept: the count below is still three.
  EXPECT_TRUE(Contient(erreurs, "IDENT = 999"));
  ASSERT_EQ(essai.base->XiLettreEnvoyee()->NombreArticles(), 3u);

  // Old genre 1 becomes GIM_Etudiant.
  const TypeLettreEnvoyee aLEleve = LettreLue(11);
  EXPECT_EQ(aLEleve._GenreDestinataire, GIM_Etudiant);
  EXPECT_EQ(aLEleve.NumeroDestinataire, eleve);
  // The default name is the family name alone; the first name given in SetUp does not appear.
  EXPECT_EQ(aLEleve.NomDestinataire, u"Martin");
  // Its classes in ascending number: 6B was made first.
  EXPECT_EQ(aLEleve.NomClasseCible, u"6B, 6A");
  // The old article names one person only, who is expected both as recipient and as target.
  EXPECT_EQ(aLEleve._GenreCible, GIM_Etudiant);
  EXPECT_EQ(aLEleve.NomCible, u"Martin");
  EXPECT_EQ(aLEleve.NumeroCible, eleve);
  EXPECT_EQ(aLEleve.DateEnvoi, TDateTime{45001.5});
  EXPECT_EQ(aLEleve.NumeroFichierExterne, fichierLettre);
  EXPECT_EQ(aLEleve.NumeroLettreType, modele);
  // Label and category are not among the 79 bytes; they come from the template that the article's
  // last ident designates.
  EXPECT_EQ(aLEleve.LibelleLettreType, u"Convocation");
  EXPECT_EQ(aLEleve._Categorie, CM_Absence);
  EXPECT_EQ(aLEleve.ProduitEnvoyeur, TypeProduitMessage::PMV_ZV);

  // Old genre 5 becomes GIM_Enseignant, and the ident is then looked up among the resources. A
  // template ident of 0 leaves the number at 0, the label empty and the category at CM_Divers.
  const TypeLettreEnvoyee auProf = LettreLue(12);
  EXPECT_EQ(auProf._GenreDestinataire, GIM_Enseignant);
  EXPECT_EQ(auProf.NumeroDestinataire, professeur);
  EXPECT_EQ(auProf.NomDestinataire, u"Durand");
  EXPECT_EQ(auProf.NomClasseCible, u"");
  EXPECT_EQ(auProf.NumeroLettreType, 0u);
  EXPECT_EQ(auProf.LibelleLettreType, u"");
  EXPECT_EQ(auProf._Categorie, CM_Divers);

  // An ident that matches nobody ends as number 0 with an empty name, not as the raw 999.
  const TypeLettreEnvoyee inconnu = LettreLue(13);
  EXPECT_EQ(inconnu.NumeroDestinataire, 0u);
  EXPECT_EQ(inconnu.NomDestinataire, u"");

  // The rules registered give the names.
  essai.base->XiLettreEnvoyee()->Vider();
  // Lives until the end of the test, so the previous rules come back before the fixture is
  // destroyed.
  TReglesNoms regles;
  t = essai.Table(72, 7, 0, 98);
  // Genre 0 is a teacher as well, like genre 5 above. The empty error list also shows that a
  // template ident of 0 is accepted silently.
  EXPECT_TRUE(Lire(t, U32(12) + U32(2) + Lettre(11, 1, iEleve, 0) + Lettre(12, 0, iProf, 0)).empty());
  EXPECT_EQ(LettreLue(11).NomDestinataire, u"Élève " + Nombre(eleve));
  EXPECT_EQ(LettreLue(11).NomClasseCible, u"Classes de " + Nombre(eleve));
  EXPECT_EQ(LettreLue(12).NomDestinataire, u"Prof " + Nombre(professeur));
}

// Three templates cover the derived fields: a standard label with a template file, the same label
// in another case with the wrong kind of file, and no file at all.
TEST_F(NetMessagesAnciens, OldLetterTemplatesGetTheirNewFields) {
  TNetXi* t = essai.Table(71, 7, 0, 98);
  const uint32_t iFichier = I(essai.base->XiFichierExterne(), fichierModele);
  const uint32_t iEnvoi = I(essai.base->XiFichierExterne(), fichierLettre);
  // The article takes 4 + 41 + 4 + 4 + 4 + 8 + 1 + 1 = 67 bytes.
  auto modeleAncien = [&](uint32_t AIdent, const std::string& ALibelle, int32_t ACategorie, int32_t ADestinataire,
                          uint32_t AFichier, bool ADefaut) {
    return U32(AIdent) + ChaineCourteAnsi(ALibelle, 40) + U32(static_cast<uint32_t>(ACategorie)) +
           U32(static_cast<uint32_t>(ADestinataire)) + U32(AFichier) + D(44000.0) + O8(1) + O8(ADefaut ? 1 : 0);
  };
  // The standard template is recognised by its label, so the test takes the text from the same
  // translation key instead of writing it out.
  const std::string motDePasse = plat::ToUtf8(Traduction(u"SupLettreTypeDefautMotDePasse"));
  ASSERT_FALSE(motDePasse.empty());
  std::string autreCasse = motDePasse;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. The check above ensures that there is a first character.
  autreCasse[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(autreCasse[0])));
  const std::string articles = modeleAncien(21, motDePasse, 1, 0, iFichier, true) +
                               modeleAncien(22, autreCasse, 7, 1, iEnvoi, false) +
                               modeleAncien(23, "Sans fichier", 0, 3, 0, false);
  ASSERT_EQ(articles.size(), 3 * 67u);
  const std::vector<std::string> erreurs = Lire(t, U32(23) + U32(3) + articles);
  // Comes from article 23, whose file ident is 0: here, unlike for a letter's template, 0 is an
  // error, though the article is still loaded.
  EXPECT_TRUE(Contient(erreurs, "IDENT = 0"));
  TXiLettreType* modeles = essai.base->XiLettreType();
  TypeLettreType lu{};
  ASSERT_TRUE(modeles->TryGet(modeles->IdentEnNumero(21), lu));
  // The origin is deduced from the label alone, as the old article has no field for it; article 22
  // shows that the comparison respects case.
  EXPECT_EQ(lu._OrigineCreation, OCLT_Pre_EnsMotDePasse);
  // Old category 1 maps to CM_MotDePasse, while 7, in article 22, falls to CM_Divers.
  EXPECT_EQ(lu._Categorie, CM_MotDePasse);
  EXPECT_EQ(lu._GenreDestinataire, GIM_Enseignant);
  EXPECT_EQ(lu._GenreCible, GIM_Enseignant);
  EXPECT_EQ(lu._OptionsVisibilite, 0);
  EXPECT_EQ(lu.NumeroFichierExterne, fichierModele);
  EXPECT_EQ(lu.DateCreation, TDateTime{44000.0});
  EXPECT_TRUE(lu.ProposeeParDefaut);
  EXPECT_EQ(lu.ProduitsUtilisateurs, TypeProduitsMessage{PMV_ZV});
  // The old layout has no following template or delay, so both start at zero.
  EXPECT_EQ(lu.IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(lu.DelaiLettreTypeSuivante, 0u);
  EXPECT_TRUE(lu.FichierPresent);
  EXPECT_TRUE(lu.EstExtrait);
  ASSERT_TRUE(modeles->TryGet(modeles->IdentEnNumero(22), lu));
  EXPECT_EQ(lu._OrigineCreation, OCLT_Utilisateur);
  EXPECT_EQ(lu._Categorie, CM_Divers);
  EXPECT_EQ(lu._GenreDestinataire, GIM_Etudiant);
  EXPECT_EQ(lu._OptionsVisibilite, 1);
  // A document that is not among the templates' files.
  EXPECT_FALSE(lu.FichierPresent);
  ASSERT_TRUE(modeles->TryGet(modeles->IdentEnNumero(23), lu));
  // Old recipient genre 3 gives a teacher, as 0 does in article 21.
  EXPECT_EQ(lu._GenreDestinataire, GIM_Enseignant);
  EXPECT_EQ(lu.NumeroFichierExterne, 0u);
  EXPECT_FALSE(lu.FichierPresent);
}

// Reads the SMS templates first, then sent messages that refer to the template made in SetUp, not
// to those just read.
TEST_F(NetMessagesAnciens, OldSMSTemplatesAndSentSMS) {
  TNetXi* types = essai.Table(73, 7, 0, 98);
  // The article takes 4 + 4 + 4 + 21 + 161 + 1 = 195 bytes.
  auto typeAncien = [](uint32_t AIdent, int32_t AGenre, int32_t ACategorie, const std::string& ALibelle) {
    return U32(AIdent) + U32(static_cast<uint32_t>(AGenre)) + U32(static_cast<uint32_t>(ACategorie)) +
           ChaineCourteAnsi(ALibelle, 20) + ChaineCourteAnsi("Texte", 160) + O8(1);
  };
  const std::string exemple = plat::ToUtf8(Traduction(u"SupSMSTypeExemple"));
  // The example's label in the single-byte code page.
  std::string exempleAnsi;
  // Keeping the low byte works for characters whose code-page byte equals their Unicode value,
  // such as U+00E9, stored as E9.
  for (char16_t c : Traduction(u"SupSMSTypeExemple")) exempleAnsi += static_cast<char>(c);
  ASSERT_FALSE(exemple.empty());
  const std::string articles = typeAncien(31, 0, 1, exempleAnsi) + typeAncien(32, 1, 4, "Absence");
  ASSERT_EQ(articles.size(), 2 * 195u);
  EXPECT_TRUE(Lire(types, U32(32) + U32(2) + articles).empty());
  TXiSMSType* modeles = essai.base->XiSMSType();
  TypeSMSType lu{};
  ASSERT_TRUE(modeles->TryGet(modeles->IdentEnNumero(31), lu));
  // As with letters, the translated example label is what gives the origin; any other label, as in
  // article 32, gives OCSMST_Utilisateur.
  EXPECT_EQ(lu._OrigineCreation, OCSMST_Expl_EnsBonneRentree);
  EXPECT_EQ(lu._GenreDestinataire, GIM_Enseignant);
  EXPECT_EQ(lu._Categorie, CM_MotDePasse);
  EXPECT_EQ(lu.Texte, u"Texte");
  EXPECT_TRUE(lu.ProposeParDefaut);
  EXPECT_EQ(lu.ProduitsUtilisateurs, TypeProduitsMessage{PMV_ZV});
  EXPECT_EQ(lu._OptionsVisibilite, 0);
  ASSERT_TRUE(modeles->TryGet(modeles->IdentEnNumero(32), lu));
  EXPECT_EQ(lu._OrigineCreation, OCSMST_Utilisateur);
  EXPECT_EQ(lu._GenreDestinataire, GIM_Etudiant);
  // Old category 4 has no counterpart of its own here and becomes CM_Divers.
  EXPECT_EQ(lu._Categorie, CM_Divers);
  EXPECT_EQ(lu._OptionsVisibilite, 1);

  TNetXi* envoyes = essai.Table(74, 7, 0, 98);
  const uint32_t iProf = I(essai.base->XiRessource(), professeur), iEleve = I(essai.base->XiEleve(), eleve),
                 iSMS = I(essai.base->XiSMSType(), sms);
  // The same three cases as for letters: a student with a template, a teacher without one, and a
  // student the base does not hold.
  const std::string sent = SMS(41, 1, iEleve, iSMS) + SMS(42, 0, iProf, 0) + SMS(43, 1, 998, 0);
  ASSERT_EQ(sent.size(), 3 * 335u);
  EXPECT_TRUE(Contient(Lire(envoyes, U32(43) + U32(3) + sent), "IDENT = 998"));
  const TypeSMSEnvoye aLEleve = SMSLu(41);
  EXPECT_EQ(aLEleve.PNSMID, u"PN41");
  EXPECT_EQ(aLEleve.DateEnvoi, TDateTime{45002.25});
  EXPECT_EQ(aLEleve._GenreDestinataire, GIM_Etudiant);
  EXPECT_EQ(aLEleve.NumeroDestinataire, eleve);
  EXPECT_EQ(aLEleve.NomDestinataire, u"Martin");
  EXPECT_EQ(aLEleve.NomClasseCible, u"6B, 6A");
  EXPECT_EQ(aLEleve.NomCible, u"Martin");
  EXPECT_EQ(aLEleve.NumeroCible, eleve);
  EXPECT_EQ(aLEleve.TelDestinataire, u"0601");
  EXPECT_EQ(aLEleve.CodeStatut, 2);
  // The stored byte E9 comes back as the accented letter.
  EXPECT_EQ(aLEleve.Erreur, u"refusé");
  // Exact equality is right here: the double is stored in full, with no decimal text in between.
  EXPECT_EQ(aLEleve.Cout, 0.07);
  EXPECT_EQ(aLEleve.Texte, u"Bonjour");
  EXPECT_EQ(aLEleve.NumeroSMSType, sms);
  // The label is read from the template, since the article stores only its ident.
  EXPECT_EQ(aLEleve.LibelleSMSType, u"Retard");
  EXPECT_EQ(aLEleve.ProduitEnvoyeur, TypeProduitMessage::PMV_ZV);
  EXPECT_TRUE(aLEleve.EstExtrait);
  const TypeSMSEnvoye auProf = SMSLu(42);
  EXPECT_EQ(auProf.NomDestinataire, u"Durand");
  EXPECT_EQ(auProf.NomClasseCible, u"");
  EXPECT_EQ(auProf.NumeroSMSType, 0u);
  EXPECT_EQ(auProf.LibelleSMSType, u"");
  // The message to the unknown student is kept, with no recipient number or name.
  EXPECT_EQ(SMSLu(43).NumeroDestinataire, 0u);
  EXPECT_EQ(SMSLu(43).NomDestinataire, u"");
}

}  // namespace
