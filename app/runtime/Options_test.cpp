/*
 * Exercises the option sets from binding to disk: listing and editing values, writing and reading
 * the XML, handling unusable files, the start-up order and the choice of folder. Most tests run in
 * a fixture that sends the options folder to a temporary directory and collects the log, then
 * judge a load by the records, the files left behind and the logged lines. Tests on the test set
 * bind a local record, edit through the wrapper and call Valider to get the edits into the record.
 * The option records and the folder, log and confirmation settings are global, so the fixture
 * resets them, while the tests outside it put back by hand what they change.
 */
#include "app/runtime/Options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "app/runtime/OptionsWrappers.h"
#include "app/runtime/testing/DossierTemporaire.h"
#include "app/system/FichiersSurs.h"

namespace {

namespace fs = std::filesystem;
using TValeur = TProprietes::TypeValeurProp;

// Each test gets its own options folder, a recorded log and no confirmation
// hook; the option records start at their defaults.
class Options : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirRepertoireOptions(plat::FromUtf8(FDossier));
    // The callback captures this fixture, so it must be removed in TearDown before the fixture is
    // destroyed.
    DefinirJournalOptions([this](const Chaine& l) { FJournal.push_back(l); });
    DefinirDemandeConfirmationOptions(nullptr);
    DefinirSansSurveillance(false);
    OptionsLibrairies = {};
    OptionsDebug = {};
    // The records are global and keep what the previous test loaded, which would otherwise show up
    // as wrong defaults.
    OptionsCommunProduits = {};
  }
  void TearDown() override {
    // An empty name removes the folder override. The RepertoireOptions test relies on this, as it
    // expects the environment to decide.
    DefinirRepertoireOptions(u"");
    DefinirJournalOptions(nullptr);
    DefinirDemandeConfirmationOptions(nullptr);
  }
  std::string Fichier(const std::string& nom) const { return FDossier + "/" + nom + ".xml"; }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the next line loads it.
  void Ecrire(const std::string& nom, const std::string& texte) const { std::ofstream(Fichier(nom)) << texte; }

  TDossierTemporaire FTemporaire;
  // Initialised from FTemporaire, which must therefore stay declared before it.
  const std::string FDossier = FTemporaire.Chemin().string();
  std::vector<Chaine> FJournal;
};

// The position of a key in a set's listing.
int32_t Numero(const TOptionsWrapper& w, const Chaine& clef) {
  // The listing order differs from the binding order, so tests find a number by key and don't
  // write it down.
  for (int32_t i = 0; i < w.GetNbOptions(); ++i) {
    if (w.NomOptionNumero(i) == clef) return i;
  }
  // An absent key gives -1, which callers pass on unchecked; they should ask only for keys the set
  // holds.
  return -1;
}

TEST_F(Options, TheTestSetListsItsDefaultsAsText) {
  TypeOptionsTest o;
  TOptionsWrapperTest w(o);
  w.Initialiser();
  struct Cas {
    const char16_t* Clef;
    const char16_t* Type;
    const char16_t* Valeur;
    const char16_t* Description;
  };
  // The rows follow the expected listing order, which is alphabetical: NotreBool is bound first
  // but comes seventh, after the keys under MesOptions.
  const Cas cas[] = {
      {u"MesOptions.MaChaine", u"STRING", u"Yep", u"chaine pour test"},
      {u"MesOptions.MesSemaines", u"Set", u"[1..52]", u"des semaines"},
      {u"MesOptions.MonEnum", u"TypeEnumPourTest", u"Deux", u"enum pour test"},
      {u"MesOptions.UnCardinal", u"Cardinal", u"1500", u"un cardinal"},
      {u"MesOptions.UnExtended", u"Extended", u"3.14159265358979", u"un Extended"},
      {u"MesOptions.UnInt64", u"Int64", u"99999999999", u"un Int64"},
      {u"NotreBool", u"Boolean", u"FALSE", u"ce que fait ce booleen"},
      {u"NotreInt", u"Integer", u"3", u"une valeur entière"},
      {u"TesOptions.TonSetOfNonType", u"Set", u"[1..3,8..9]", u"set of non typé"},
      {u"TesOptions.TonSetOfType", u"TypeSetOfPourTest", u"[Un, Quatre]", u"set of typé"},
      {u"TesOptions.UneDate", u"TDateTime", u"05/11/2001", u"une date"},
  };
  // Checked with ASSERT because the loop uses the option number as an index into cas, and a longer
  // listing would read past its end.
  ASSERT_EQ(w.GetNbOptions(), static_cast<int32_t>(std::size(cas)));
  for (int32_t i = 0; i < w.NbOptions(); ++i) {
    const Cas& c = cas[i];
    EXPECT_EQ(w.NomOptionNumero(i), c.Clef);
    EXPECT_EQ(w.TypeOptionNumero(i), c.Type) << plat::ToUtf8(c.Clef);
    EXPECT_EQ(w.ValeurOptionNumero(i), c.Valeur) << plat::ToUtf8(c.Clef);
    EXPECT_EQ(w.DescriptionOptionNumero(i), c.Description);
    EXPECT_TRUE(w.EstValeurParDefautOptionNumero(i));
  }
  // A number beyond the last option gives an empty name and no exception.
  EXPECT_EQ(w.NomOptionNumero(99), u"");
  EXPECT_EQ(w.AutreInfo(u"MesOptions.MonEnum")->ListeEnum,
            (std::vector<Chaine>{u"Un", u"Deux", u"Trois", u"Quatre", u"Cinq", u"Six", u"Sept"}));
}

TEST_F(Options, ValeurOptionNumeroShowsNumbersBeyondTheNames) {
  TypeOptionsTest o;
  // The underlying type is fixed as uint8_t, so 9 is a valid value although the names stop at 6,
  // Sept.
  o.MonEnum = static_cast<TypeEnumPourTest>(9);
  o.TonSetOfType = 0x81;  // Un and member 7, which has no name
  TOptionsWrapperTest w(o);
  w.Initialiser();
  EXPECT_EQ(w.ValeurOptionNumero(Numero(w, u"MesOptions.MonEnum")), u"9");
  EXPECT_EQ(w.ValeurOptionNumero(Numero(w, u"TesOptions.TonSetOfType")), u"[Un, 7]");
  EXPECT_FALSE(w.EstValeurParDefautOptionNumero(Numero(w, u"MesOptions.MonEnum")));
}

// An editor that records what it was asked and answers a fixed value.
class TEditeurTest : public TObjetInterfacable, public IOptionSaisiesDiverses {
  ZV_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
 public:
  TEditeurTest() : TObjetInterfacable(true) {}  // freed by its last release
  bool SaisirUneValeurPropriete(TValeur& AValeurSaisie, const Chaine& ACaption, TObject*,
                                const std::vector<Chaine>& AListeValeurs) override {
    Caption = ACaption;
    Liste = AListeValeurs;
    // The answer is written even when Confirme is false, which lets a test check that the wrapper
    // ignores a value that was not confirmed.
    AValeurSaisie = TValeur::ImplicitDepuisInteger(Reponse);
    return Confirme;
  }
  Chaine Caption;
  std::vector<Chaine> Liste;
  int32_t Reponse = 0;
  bool Confirme = true;
};

TEST_F(Options, EditingFlipsBooleansAndAsksTheEditorForTheRest) {
  TypeOptionsTest o;
  TOptionsWrapperTest w(o);
  w.Initialiser();
  TEditeurTest* editeur = Creer<TEditeurTest>();
  // The editor is freed by its last release, so this reference keeps the raw pointer usable for
  // the whole test.
  TRef<IOptionSaisiesDiverses> garde(editeur);
  w.SetOptionSaisiesDiverses(editeur);

  const int32_t b = Numero(w, u"NotreBool");
  // A Boolean is flipped without a question, which is why the editor's caption is still empty two
  // lines below.
  EXPECT_TRUE(w.EditerOptionNumero(b, nullptr));
  EXPECT_EQ(w.ValeurOptionNumero(b), u"TRUE");
  EXPECT_EQ(editeur->Caption, u"");
  EXPECT_FALSE(w.EstValeurParDefautOptionNumero(b));
  EXPECT_TRUE(w.AffecterValeurParDefautAOptionNumero(b));
  EXPECT_TRUE(w.EstValeurParDefautOptionNumero(b));

  const int32_t e = Numero(w, u"MesOptions.MonEnum");
  // The answer is an ordinal counted from 0, so 5 selects the sixth name, Six.
  editeur->Reponse = 5;
  EXPECT_TRUE(w.EditerOptionNumero(e, nullptr));
  EXPECT_EQ(editeur->Caption, u"Modification de MesOptions.MonEnum (TypeEnumPourTest)");
  EXPECT_EQ(editeur->Liste.size(), 7u);
  EXPECT_EQ(w.ValeurOptionNumero(e), u"Six");

  editeur->Reponse = 7;
  // With the answer refused, the 7 is dropped and NotreInt stays at 3. EditerOptionNumero still
  // returns true, so its result doesn't tell whether the value changed.
  editeur->Confirme = false;
  const int32_t n = Numero(w, u"NotreInt");
  EXPECT_TRUE(w.EditerOptionNumero(n, nullptr));
  EXPECT_EQ(editeur->Caption, u"Modification de NotreInt (Integer)");
  EXPECT_EQ(w.ValeurOptionNumero(n), u"3");

  // The edits have been checked in the wrapper so far; after Valider they are expected in the
  // bound record.
  w.Valider();
  EXPECT_EQ(o.MonEnum, TypeEnumPourTest::Six);
  EXPECT_EQ(o.NotreInt, 3);
  // garde is declared after w and so is destroyed before it. Detaching the editor first keeps w
  // from holding one that may be gone.
  w.SetOptionSaisiesDiverses(nullptr);
}

TEST_F(Options, AKeyWithoutDefaultRaisesTheNotFoundError) {
  TypeOptionsTest o;
  TOptionsWrapperTest w(o);
  w.Initialiser();
  // Added directly to the values, this key never went through a Bind call and so has no default to
  // compare with.
  w.ValeurOptions()->Ajouter(u"Autre", TValeur::ImplicitDepuisInteger(1));
  EXPECT_THROW(w.EstValeurParDefautOptionNumero(Numero(w, u"Autre")), EExceptionProprieteInexistante);
}

TEST_F(Options, AFileWrittenThenReadGivesTheVariablesBack) {
  TypeOptionsTest o;
  o.NotreInt = 12;
  // The ampersand and the angle brackets must be escaped in XML, and the accents must survive the
  // encoding.
  o.MaChaine = u"été & <hiver>";
  o.MonEnum = TypeEnumPourTest::Sept;
  // Sets the highest bit of the last byte, member 31, to show that the whole array is saved.
  o.TonSetOfNonType[3] = 0x80;
  // 2.5 and 40000.5 are exact in binary, so the values read back can be compared for strict
  // equality.
  o.UnExtended = 2.5L;
  o.UneDate = TDateTime(40000.5);
  TOptionsWrapperTest ecrit(o);
  ecrit.Initialiser();
  ecrit.ToFile();
  // TOptionsWrapperTest gives its base no title, so its file is named just ".xml".
  const std::string chemin = Fichier("");
  ASSERT_TRUE(fs::exists(chemin));

  TypeOptionsTest lu;
  TOptionsWrapperTest lecteur(lu);
  // The reader is not initialised first: FromFile is enough to fill the record.
  lecteur.FromFile();
  EXPECT_EQ(lu.NotreInt, 12);
  EXPECT_EQ(lu.MaChaine, u"été & <hiver>");
  EXPECT_EQ(lu.MonEnum, TypeEnumPourTest::Sept);
  EXPECT_EQ(lu.TonSetOfNonType[3], 0x80);
  EXPECT_EQ(lu.UnExtended, 2.5L);
  EXPECT_EQ(lu.UneDate.Value, 40000.5);
  EXPECT_EQ(lu.UnInt64, 99999999999);
  // Unattended or without a hook, the question is logged, not asked.
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(FJournal[0],
            u"Voulez-vous lire le fichier xml (TOptionsWrapperTest) d'options alors que le logiciel a été compilé "
            u"en mode release\r\net que le fichier xml ne contient pas forcément les options de production ?");
}

TEST_F(Options, NoFileAsksNothingAndChangesNothing) {
  bool demande = false;
  // The assignment both records the call and answers yes, so a question asked by mistake would not
  // go unnoticed.
  DefinirDemandeConfirmationOptions([&](const Chaine&) { return demande = true; });
  ChargerOptionsAuDemarrage();
  EXPECT_FALSE(demande);
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(OptionsLibrairies.TaillePaquetsFlux, 64u);
  EXPECT_TRUE(OptionsCommunProduits.MajAutoActif);
  EXPECT_FALSE(OptionsDebug.PageDebogageServiceWeb);
}

TEST_F(Options, AnsweringNoLeavesTheFileAndTheVariables) {
  Ecrire("Options librairies", "<Options><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"/></Options>");
  Chaine question;
  DefinirDemandeConfirmationOptions([&](const Chaine& q) {
    question = q;
    return false;
  });
  // The hook answers no, so the 8 in the file must not reach the record, which keeps its default
  // of 64.
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
  EXPECT_NE(question.find(u"(TOptionsWrapperLibrairies)"), Chaine::npos);
  EXPECT_EQ(OptionsLibrairies.TaillePaquetsFlux, 64u);
  EXPECT_TRUE(fs::exists(Fichier("Options librairies")));

  // Unattended, the hook is not asked: the question is logged and the file read.
  DefinirSansSurveillance(true);
  // Emptied so that the text left by the first load can't be taken for a new question.
  question.clear();
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
  DefinirSansSurveillance(false);
  EXPECT_EQ(question, u"");
  // The single line comes from the unattended load; the question put to the hook was not logged.
  EXPECT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(OptionsLibrairies.TaillePaquetsFlux, 8u);
}

std::string Contenu(const std::string& chemin) {
  // Binary mode keeps every byte for exact comparison. A file that can't be opened gives an empty
  // string.
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every kind of options file, with what becomes of it: read, or refused and
// left as it is, or moved aside next to itself; never deleted, and the
// variables keep their values unless the whole file was read.
TEST_F(Options, EachKindOfFileIsReadOrKeptWithTheReasonLogged) {
  enum Issue { Lu, Refuse, MisDeCote };
  struct Cas {
    const char* Nom;
    std::string Texte;
    Issue Attendu;
    const char16_t* Raison;  // part of the logged line
  };
  const std::string valide = "<Options><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"/></Options>";
  // The two keys of the duplicate row differ only in case, so keys are compared without regard to
  // case. The binary row gives its length because it contains a zero byte, and its literal is
  // split so that \x7f doesn't take the E as another hexadecimal digit.
  const Cas cas[] = {
      {"comment", "<Options><!-- note --><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"/><!-- fin --></Options>",
       Lu, nullptr},
      {"instruction", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?outil x?>" + valide, Lu, nullptr},
      {"duplicate", "<Options><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"/>"
                    "<Cardinal nom=\"reseau.taillepaquetsflux\" val=\"9\"/></Options>",
       MisDeCote, u"Doublons non autorisés"},
      {"bad Boolean", "<Options><Boolean nom=\"debug\" val=\"peut-être\"/></Options>", MisDeCote,
       u"n'est pas une valeur booléenne correcte"},
      {"truncated", "<Options><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"", MisDeCote, u"Document XML illisible"},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\x00\xff\xfe", 10), MisDeCote, u"Document XML illisible"},
      {"empty", "", MisDeCote, u"Document XML illisible"},
      // The packet size reads, the next key has another kind: nothing is applied.
      {"half applicable", "<Options><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"/>"
                          "<Integer nom=\"reseau.TraceChargementBase\" val=\"1\"/></Options>",
       MisDeCote, u"Type mismatch"},
      {"over the cap", valide + std::string(200, ' '), MisDeCote, u"dépasse la limite de 128 octets"},
      {"link", valide, Refuse, u"lien symbolique"},
      {"FIFO", "", Refuse, u"pas un fichier ordinaire"},
  };
  const std::string fichier = Fichier("Options librairies");
  const std::string cible = FDossier + "/ailleurs.xml";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // This removes the link or the FIFO itself and not a link's target, so every row starts from a
    // free path.
    fs::remove(fichier);
    fs::remove(fichier + ".bak");
    FJournal.clear();
    OptionsLibrairies = {};
    OptionsLibrairies.AsmInt3 = true;  // not in any file: stays
    // Only this row gets the 128-byte cap. Its text is valid XML followed by 200 spaces, so its
    // size is the only reason to set it aside.
    DefinirTailleMaximaleFichiersLus(std::string(c.Nom) == "over the cap" ? 128 : 0);
    if (std::string(c.Nom) == "link") {
      std::ofstream(cible) << c.Texte;
      fs::create_symlink(cible, fichier);
    } else if (std::string(c.Nom) == "FIFO") {
      // No writer ever opens this FIFO, so a plain blocking open for reading would hang the test.
      ASSERT_EQ(::mkfifo(fichier.c_str(), 0600), 0);
    } else {
      std::ofstream(fichier, std::ios::binary) << c.Texte;
    }
    // A backup from before is replaced: one generation.
    std::ofstream(fichier + ".bak") << "ancienne sauvegarde";
    TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
    // The cap is global, so it is put back before the checks, some of which can leave the test
    // early.
    DefinirTailleMaximaleFichiersLus(0);
    EXPECT_TRUE(OptionsLibrairies.AsmInt3);
    // The file asks for 8 and the default is 64, so the value alone tells whether the file was
    // applied.
    EXPECT_EQ(OptionsLibrairies.TaillePaquetsFlux, c.Attendu == Lu ? 8u : 64u);
    EXPECT_EQ(OptionsLibrairies.TraceChargementBase, 0u);
    // Needed before back(), which is undefined on an empty vector.
    ASSERT_FALSE(FJournal.empty());
    // The outcome is the last line logged; a question about reading the file comes before it.
    const Chaine& ligne = FJournal.back();
    switch (c.Attendu) {
      case Lu:
        EXPECT_EQ(FJournal.size(), 1u);  // the question only
        EXPECT_EQ(Contenu(fichier), c.Texte);
        EXPECT_EQ(Contenu(fichier + ".bak"), "ancienne sauvegarde");
        break;
      case Refuse:
        // rfind with position 0 can match only at the start, so this checks the beginning of the
        // line.
        EXPECT_EQ(ligne.rfind(u"Fichier refusé : " + plat::FromUtf8(fichier) + u" (", 0), 0u) << plat::ToUtf8(ligne);
        // symlink_status looks at the link itself; exists on the plain path would follow it and
        // test the target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(fichier)));
        EXPECT_EQ(Contenu(fichier + ".bak"), "ancienne sauvegarde");
        break;
      case MisDeCote:
        EXPECT_EQ(ligne.rfind(u"Fichier illisible mis de côté : " + plat::FromUtf8(fichier) + u" -> " +
                                  plat::FromUtf8(fichier) + u".bak (",
                              0),
                  0u)
            << plat::ToUtf8(ligne);
        EXPECT_FALSE(fs::exists(fs::symlink_status(fichier)));
        // The rejected content is now the backup, byte for byte, and has replaced the older one.
        EXPECT_EQ(Contenu(fichier + ".bak"), c.Texte);
        break;
    }
    if (c.Raison) {
      EXPECT_NE(ligne.find(c.Raison), Chaine::npos) << plat::ToUtf8(ligne);
    }
  }
  // The link's target was never read nor touched.
  EXPECT_EQ(Contenu(cible), valide);
}

TEST_F(Options, AFileOthersMayWriteIsNotRead) {
  Ecrire("Options librairies", "<Options><Cardinal nom=\"reseau.TaillePaquetsFlux\" val=\"8\"/></Options>");
  ::chmod(Fichier("Options librairies").c_str(), 0666);
  // Mode 0666 lets the group and others write, which is enough for the file to be refused although
  // its content is valid.
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
  EXPECT_EQ(OptionsLibrairies.TaillePaquetsFlux, 64u);
  EXPECT_TRUE(fs::exists(Fichier("Options librairies")));
  // The refusal is the only line, so the file was rejected before the question about reading it.
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(FJournal[0].rfind(u"Fichier refusé : ", 0), 0u);
  EXPECT_NE(FJournal[0].find(u"d'autres utilisateurs peuvent le modifier"), Chaine::npos);

  ::chmod(Fichier("Options librairies").c_str(), 0600);
  ::chmod(FDossier.c_str(), 0777);
  // The file is private again, but its folder is open to all. Anyone could then replace the file,
  // so it is still refused.
  TOptionsWrapper::ChargerDepuisFichier(Creer<TOptionsWrapperLibrairies>());
  ::chmod(FDossier.c_str(), 0700);
  EXPECT_EQ(OptionsLibrairies.TaillePaquetsFlux, 64u);
}

TEST_F(Options, TheLibraryDebugSwitchBringsTheDebugSet) {
  Ecrire("Options librairies", "<Options><Boolean nom=\"debug\" val=\"TRUE\"/></Options>");
  Ecrire("Options ZV Debug", "<Options><Integer nom=\"LimiteNbMessagesNouveauCalculateur\" val=\"7\"/></Options>");
  // The nested element stands for the key majautoserviceweb.actif, and 0 is read as false. The
  // default is true, so the change proves that the file was read.
  Ecrire("Options CommunProduits", "<Options><Proprietes nom=\"majautoserviceweb\">"
                                   "<Boolean nom=\"actif\" val=\"0\"/></Proprietes></Options>");
  ChargerOptionsAuDemarrage();
  EXPECT_TRUE(OptionsLibrairies.Debug);
  EXPECT_TRUE(OptionsDebug.PageDebogageServiceWeb);
  EXPECT_TRUE(OptionsDebug.NumeroCoursDansColonne);
  // The file's 7 replaces the 2 set by ValeursDebug, while the two fields checked above keep their
  // debug values.
  EXPECT_EQ(OptionsDebug.LimiteNbMessagesNouveauCalculateur, 7);
  EXPECT_FALSE(OptionsCommunProduits.MajAutoActif);
  // One question for each of the three files, with no refusal or error.
  EXPECT_EQ(FJournal.size(), 3u);

  // Without the switch, the debug set keeps its release values and its file is not read.
  fs::remove(Fichier("Options librairies"));
  // Debug is still true from the first call; start-up resets the library record, and without that
  // the debug set would be loaded again.
  ChargerOptionsAuDemarrage();
  EXPECT_FALSE(OptionsDebug.PageDebogageServiceWeb);
  EXPECT_EQ(OptionsDebug.LimiteNbMessagesNouveauCalculateur, 0);
}

TEST_F(Options, TheLibraryFileHasTheKeysAndSubTreesOfTheSet) {
  TOptionsWrapperLibrairies w;
  w.Initialiser();
  EXPECT_EQ(w.GetNbOptions(), 18);
  w.ToFile();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(Fichier("Options librairies").c_str()));
  const pugi::xml_node racine = doc.document_element();
  EXPECT_STREQ(racine.name(), "Options");
  std::vector<std::string> noms;
  for (pugi::xml_node e : racine.children()) noms.push_back(std::string(e.name()) + ":" + e.attribute("nom").value());
  // The order ignores case: SMS falls between serveurhttp and trace, whereas a plain byte order
  // would put it first.
  EXPECT_EQ(noms, (std::vector<std::string>{"Proprietes:assertions", "Boolean:debug", "Proprietes:netbase",
                                            "Proprietes:reseau", "Proprietes:resultatbase", "Proprietes:serveurhttp",
                                            "Proprietes:SMS", "Proprietes:trace", "Proprietes:xi"}));
  const pugi::xml_node reseau = racine.find_child_by_attribute("Proprietes", "nom", "reseau");
  EXPECT_STREQ(reseau.find_child_by_attribute("nom", "TaillePaquetsFlux").name(), "Cardinal");
  EXPECT_STREQ(reseau.find_child_by_attribute("nom", "TaillePaquetsFlux").attribute("val").value(), "64");
  struct stat s;
  ASSERT_EQ(::stat(Fichier("Options librairies").c_str(), &s), 0);
  // The mask covers the group and other bits, so the saved file must be accessible to its owner
  // only.
  EXPECT_EQ(s.st_mode & 077, 0u);
}

TEST_F(Options, SavingIntoAnImpossibleFolderIsIgnored) {
  Ecrire("bloque", "un fichier");
  // The folder's parent is a regular file, so the folder can't be created and both saving and
  // deleting must fail quietly.
  DefinirRepertoireOptions(plat::FromUtf8(Fichier("bloque") + "/sous"));
  TOptionsWrapperLibrairies w;
  w.Initialiser();
  w.ToFile();
  w.DeleteFile();
  EXPECT_TRUE(fs::is_regular_file(Fichier("bloque")));
}

TEST(RepertoireOptions, FollowsTheUserConfigurationFolder) {
  const char* ancien = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer returned by getenv. Afterwards ancien only
  // tells whether the variable was set.
  const std::string garde = ancien ? ancien : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/config-test", 1);
  EXPECT_EQ(RepertoireOptions(), u"/tmp/config-test/zentavio/");
  // A relative XDG folder is ignored: the one under the home folder is used.
  const char* home = std::getenv("HOME");
  const std::string gardeHome = home ? home : "";
  ::setenv("HOME", "/tmp/maison-test", 1);
  ::setenv("XDG_CONFIG_HOME", "relatif", 1);
  EXPECT_EQ(RepertoireOptions(), u"/tmp/maison-test/.config/zentavio/");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(RepertoireOptions(), u"/tmp/maison-test/.config/zentavio/");
  // Neither a usable XDG folder nor an absolute home: no options file.
  ::setenv("HOME", "maison", 1);
  ::setenv("XDG_CONFIG_HOME", "relatif", 1);
  EXPECT_EQ(RepertoireOptions(), u"");
  TOptionsWrapperLibrairies w;
  // Without a folder the path is empty as a whole, and not a bare file name that would land in the
  // current directory.
  EXPECT_EQ(w.FichierSauvegarde(), u"");
  ::unsetenv("XDG_CONFIG_HOME");
  // A variable that was not set is removed again and not left empty, so that later tests see the
  // same environment.
  if (home) ::setenv("HOME", gardeHome.c_str(), 1); else ::unsetenv("HOME");
  // An explicit folder takes precedence over the environment and gets its final slash added.
  DefinirRepertoireOptions(u"/ailleurs");
  EXPECT_EQ(RepertoireOptions(), u"/ailleurs/");
  DefinirRepertoireOptions(u"");
  if (ancien) {
    ::setenv("XDG_CONFIG_HOME", garde.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(PaysDistribution, IsFranceAndFeedsTheProductFeatures) {
  EXPECT_EQ(PaysDeDistribution(), FRANCE);
  EXPECT_EQ(CodePaysDistribution(), u"fr");
  TFonctionnaliteZV* f = Creer<TFonctionnaliteZV>();
  EXPECT_EQ(f->VersionPays(), FRANCE);
  EXPECT_TRUE(f->ObligationSuiviPublicationHTML());
  EXPECT_FALSE(f->GetGestionDemandeReservation());
  // The debug option alone turns the feature on, before the product's own setting is touched.
  OptionsDebug.AvecDemandeReservation = true;
  EXPECT_TRUE(f->GetGestionDemandeReservation());
  // This test has no fixture to reset the global record. Turning the option off also shows that
  // the setter below is enough by itself.
  OptionsDebug.AvecDemandeReservation = false;
  f->SetGestionDemandeReservation(true);
  EXPECT_TRUE(f->GetGestionDemandeReservation());
  Liberer(f);
}

}  // namespace
