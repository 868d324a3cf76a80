/*
 * Drives the net base engine through a small base of two tables and one parameter block rather
 * than through the full product list. One test checks which formatter class each file signature
 * selects. The other writes a base to two files, appends modification commands to each, closes
 * them, compares the control file's bytes at fixed offsets, then reads everything into a second
 * base and compares the contents. The fixture declares the network and command classes before each
 * test and gives it a temporary folder, removed afterwards.
 */
#include "nettables/NetBaseZV.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "net/commandes/CommandeModification.h"
#include "net/orders/ClassesRecevables.h"

namespace EssaiNetBaseZV {
struct TypeCompteur {
  uint32_t Ident;
  uint32_t Valeur;
};
// 8 is the size of the whole record: two 4-byte fields, at offsets 0 and 4.
ZV_ENREGISTREMENT_FIXE(TypeCompteur, 8, (Ident, 0, EstIdent()), (Valeur, 4))
class TXiCompteur : public TXiClientServeur<TypeCompteur> {};
}  // namespace EssaiNetBaseZV
ZV_TYPEINFO(EssaiNetBaseZV::TypeCompteur);

namespace {

using namespace EssaiNetBaseZV;
namespace fs = std::filesystem;

// One block of base parameters: its name, a value, the check value.
class TParametresHoraires : public TParametresBase {
 public:
  TParametresHoraires() : TParametresBase(u"HORAIRES") {}
  void Initialiser() override { Semaines = 0; }
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  uint32_t Semaines = 0;
};
class TNetParametresHoraires : public TNetParametresBase {
 public:
  TNetParametresHoraires(TObjetInterfacable* ANetBase, TParametresHoraires* ABloc)
      : TNetParametresBase(ANetBase, ABloc), FBloc(ABloc) {}
  // Name, value and check value take 12 + 4 + 4 = 20 bytes here, the length the byte comparison in
  // the test expects. Lire must follow the same order, or the check value falls out of step.
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->Write(FBloc->Semaines);
    EcrireCanary(AFormatter);
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    AFormatter->Read(FBloc->Semaines);
    LireCanary(AFormatter);
  }
  TParametresHoraires* FBloc;
};

// A base of two tables, one per file, and one parameter block, with the
// product's formatter classes.
class TNetBaseDeuxTables : public TNetBase {
 public:
  TNetBaseDeuxTables() : TNetBase(0, nullptr, 0, ListeNetFormatterClassZV()) { SetVersionEcriture(CreerVersion(u"ZV", 8, 0, 2, 0)); }
  // The net data point to the tables and the block, so they are dropped before those are freed.
  ~TNetBaseDeuxTables() override {
    OublierNetDonnees();
    Liberer(Salles);
    Liberer(Classes);
    Liberer(Horaires);
  }
  // The order of registration fixes the files: ".ztv" is the control file and NetFichier(0),
  // ".ztc" is NetFichier(1). The test relies on these indices when it appends commands.
  void CreerNetDonnees() override {
    AjouterNetParametresBase(Creer<TNetParametresHoraires>(this, Horaires));
    NetSalles = Creer<TNetXiEnregistrement>(this, u"Salles", Salles, nullptr, true);
    AjouterNetDonnee(NetSalles, u".ztv");
    NetClasses = Creer<TNetXiEnregistrement>(this, u"Classes", Classes, nullptr, true);
    AjouterNetDonnee(NetClasses, u".ztc");
  }
  // Empties the tables only; the block keeps its value until a reading replaces it.
  void ViderBaseXi() override {
    Salles->Vider();
    Classes->Vider();
  }
  // These initialisers run after the TNetBase constructor and before this class's constructor
  // body, so CreerNetDonnees has its objects only from then on.
  TXiCompteur* Salles = Creer<TXiCompteur>();
  TXiCompteur* Classes = Creer<TXiCompteur>();
  TParametresHoraires* Horaires = Creer<TParametresHoraires>();
  TNetXiEnregistrement* NetSalles = nullptr;
  TNetXiEnregistrement* NetClasses = nullptr;
};

// Ident -> value of every article of the table.
std::map<uint32_t, uint32_t> Contenu(TXiCompteur* ATable) {
  // Positions count from 1. Keying by ident makes the comparison independent of the position of
  // the articles; a position whose content can't be read is left out.
  std::map<uint32_t, uint32_t> c;
  for (uint32_t n = 1; n <= ATable->NombreArticles(); ++n) {
    TypeCompteur a{};
    if (ATable->GetContenuArticle_(n, &a)) c[a.Ident] = a.Valeur;
  }
  return c;
}

std::string Octets(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Builds a text as the file stores it: a 4-byte length, low byte first, then the characters. Only
// the first length byte is set, so the text must stay under 256 characters. "PARAM" gives 05 00 00
// 00 and five letters, 9 bytes.
std::string Texte(const char* s) {
  std::string t(4, '\0');
  t[0] = static_cast<char>(std::strlen(s));
  return t + s;
}

class NetBaseZV : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesRecevablesDeBase();
    DeclarerClassesOrdresReseau();
    DeclarerCommandesModification();
    char modele[] = "/tmp/zvnetbasezvXXXXXX";
    // mkdtemp replaces the six X in place, which is why the model is a writable array and not a
    // pointer to a literal.
    Dossier = ::mkdtemp(modele);
  }
  void TearDown() override { fs::remove_all(Dossier); }
  std::string Dossier;
};

TEST_F(NetBaseZV, TheProductListWritesItsSignatureAndReadsBothOfItsLayouts) {
  const TListeNetFormatterClass& liste = *ListeNetFormatterClassZV();
  EXPECT_EQ(liste.GetNetFormatterEcriture(), &TSupFormatterSMPMonoFichier);
  struct TCas {
    uint16_t signature;
    const TClasseNetFormatter* classe;
  };
  // The first two signatures each select their own class; 341 belongs to none of the list and must
  // give null.
  const TCas cas[] = {{2120, &TSupFormatterSMPMonoFichier}, {3342, &TNetDataBaseFormatterZV7}, {341, nullptr}};
  for (const TCas& c : cas) {
    TMemoryStream flux;
    flux.WriteBuffer(&c.signature, 2);
    // Back to the start, so that the lookup meets the two bytes just written.
    flux.SetPosition(0);
    EXPECT_EQ(liste.FormatterLecturePour(&flux), c.classe) << c.signature;
    if (c.classe) {
      EXPECT_EQ(c.classe->GetProduitMorvane(), PMV_ZV);
    }
  }
}

TEST_F(NetBaseZV, ABaseWrittenWithItsCommandsReadsBackEqualWithTheCommandsApplied) {
  auto* source = Creer<TNetBaseDeuxTables>();
  source->SetVersion(source->GetVersionEcriture(), false);
  for (uint32_t v : {10u, 20u, 30u}) {
    // Ident 0 leaves the numbering to the table: the rooms get 1, 2 and 3 in order of creation, as
    // the final comparison shows.
    TypeCompteur a{0, v};
    source->Salles->CreerCS(a);
  }
  TypeCompteur classe{0, 7};
  source->Classes->CreerCS(classe);
  source->Horaires->Semaines = 36;
  const fs::path controle = fs::path(Dossier) / "lycee.ztv";
  ASSERT_TRUE(source->SetNomBase(plat::FromUtf8(controle.string())));
  TRef<IErreur> e;
  // With no formatter given, the base writes to its own files, named from the control file's path;
  // the second file appears beside it.
  source->EcrireBase(nullptr, e);
  ASSERT_FALSE(e);
  EXPECT_TRUE(fs::exists(fs::path(Dossier) / "lycee.ztc"));

  // After the full write, the server's changes are appended as commands:
  // one room created, one modified, one class created.
  TypeCompteur salle{0, 40};
  const uint32_t creee = source->Salles->CreerCS(salle);
  TypeCompteur modifiee{};
  // The article is read first so that its ident is kept and only its value changes.
  ASSERT_TRUE(source->Salles->GetContenuArticle_(1, &modifiee));
  modifiee.Valeur = 11;
  source->Salles->ModifierCS(1, modifiee);
  TypeCompteur autre{0, 8};
  const uint32_t classeCreee = source->Classes->CreerCS(autre);
  // The commands designate articles by the numbers CreerCS returned, or 1 for the changed room.
  // Each list goes to the file that holds its table: rooms to the first, classes to the second.
  std::vector<TOrdreReseau*> salles{Creer<TCommandeModificationArticle>(source->NetSalles, creee, C),
                                    Creer<TCommandeModificationArticle>(source->NetSalles, 1, M)};
  std::vector<TOrdreReseau*> classes{Creer<TCommandeModificationArticle>(source->NetClasses, classeCreee, C)};
  source->NetFichier(0)->EcrireCommandes(salles);
  source->NetFichier(1)->EcrireCommandes(classes);
  // The commands remain the test's own after they are written, so it frees them.
  for (TOrdreReseau* c : salles) Liberer(c);
  for (TOrdreReseau* c : classes) Liberer(c);
  source->TerminerTraitementServeur();
  // Closed before the bytes are examined and before the second base opens the same files.
  source->FermerFichiers();

  // The control file: PARAM with the block, then DATA, then the commands,
  // named by their alias.
  const std::string octets = Octets(controle);
  ASSERT_GT(octets.size(), 280u);
  EXPECT_EQ(octets.substr(0, 4), std::string("\x48\x08\x01\x00", 4));  // 2120, version 1.0
  // The first section starts at offset 280. Its name takes 9 bytes and its size 4, so the block
  // starts at 293; 0x14 is 20, the length of that block.
  EXPECT_EQ(octets.substr(280, 9 + 4), Texte("PARAM") + std::string("\x14\0\0\0", 4));
  // 0x24 is 36, the value given to Semaines; the four bytes after it are the check value.
  EXPECT_EQ(octets.substr(293, 20), Texte("HORAIRES") + std::string("\x24\0\0\0\xAB\xCD\xEF\xFF", 8));
  // Searching with the length prefix avoids stopping at the bare letters inside other data.
  const size_t cmd = octets.find(Texte("CMD"));
  ASSERT_NE(cmd, std::string::npos);
  // "CMD" with its length takes 7 bytes and four more follow, hence 11. The alias "MA" takes 6,
  // which puts the table name at 17.
  EXPECT_EQ(octets.substr(cmd + 11, 6), Texte("MA"));
  EXPECT_EQ(octets.substr(cmd + 17, 10), Texte("Salles"));

  auto* lue = Creer<TNetBaseDeuxTables>();
  TRef<IErreur> erreur;
  try {
    lue->LireBaseDepuisFichiers(plat::FromUtf8(controle.string()), GOF_LectureSeule, erreur);
  } catch (const EExceptionAbandonLecture& x) {
    std::string textes;
    // The causes lie in the descendants of the exception's result, so their messages are joined to
    // make a failure readable.
    for (const auto& d : x.Resultat()->Descendants()) textes += " / " + plat::ToUtf8(d->GetMessage());
    FAIL() << textes;
  }
  EXPECT_FALSE(erreur) << (erreur ? plat::ToUtf8(erreur->GetMessage()) : "");
  EXPECT_TRUE(lue->EstChargee());
  EXPECT_EQ(lue->ProduitLu(), PMV_ZV);
  EXPECT_EQ(lue->Horaires->Semaines, 36u);
  EXPECT_EQ(Contenu(lue->Salles), Contenu(source->Salles));
  // The literal values catch an error that both bases would share: 11 comes from the modification
  // command, article 4 from the creation command, and the rest from the full write.
  EXPECT_EQ(Contenu(lue->Salles), (std::map<uint32_t, uint32_t>{{1, 11}, {2, 20}, {3, 30}, {4, 40}}));
  EXPECT_EQ(Contenu(lue->Classes), Contenu(source->Classes));
  EXPECT_EQ(Contenu(lue->Classes).size(), 2u);
  // The base answers its data, its control and its session.
  EXPECT_EQ(NetDonneeDeNom(lue, u"Salles"), lue->NetSalles);
  EXPECT_EQ(NetDonneeDeNom(lue, NOM_DONNEE_PARAMETRES_BASE), lue->NetDonneeParametresBase());
  {
    // The inner block releases this reference before the base is freed below.
    TRef<IControleBase> controleBase = Supports<IControleBase>(lue);
    ASSERT_TRUE(controleBase);
    EXPECT_TRUE(controleBase->GetFichierControleOuvert());
    EXPECT_TRUE(Supports<ISessionDeTravail>(lue));
  }
  // Applying the stored commands while reading must not count as a change of the session.
  EXPECT_FALSE(lue->GetSessionModifiee());
  Liberer(lue);
  Liberer(source);
}

}  // namespace
