#include "net/netbase/NetBase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "net/commandes/CommandeModification.h"
#include "net/orders/OrdreReseau.h"
#include "platform/system/ProcessResources.h"
#include "platform/system/ReadBuffer.h"

namespace EssaiNetBase {
struct TypeVille {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint32_t Population;
};
ZV_ENREGISTREMENT_FIXE(TypeVille, 72, (Ident, 0, EstIdent()), (Nom, 4), (Population, 68))
class TXiVille : public TXiClientServeur<TypeVille> {};
}  // namespace EssaiNetBase
ZV_TYPEINFO(EssaiNetBase::TypeVille);

namespace {

using namespace EssaiNetBase;
namespace fs = std::filesystem;

const TClasseNetFormatter KFormatEssai{u"TFormatEssai", 2120, PMV_ZV};

// A command that base files may carry: it counts its executions.
class TCommandeFichierEssai : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeFichierEssai, TClasseOrdreReseau>)
  ZV_PROPRIETES_PUBLIEES(TCommandeFichierEssai, TCommandeReseau, (Valeur, int32_t, 1))
 public:
  using TCommandeReseau::TCommandeReseau;
  void TraiterOrdre(TRef<IResultat>& AResultat) override {
    Recues.push_back(GetValeur());
    AResultat = nullptr;
  }
  static inline std::vector<int32_t> Recues;
};
const TClasseDe<TCommandeFichierEssai, TClasseOrdreReseau> TCommandeFichierEssai::Classe{u"TCommandeFichierEssai",
                                                                                        &TCommandeReseau::Classe};
// An order class a base file may not name.
class TCommandeNonAdmise : public TCommandeFichierEssai {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeNonAdmise, TClasseOrdreReseau>)
 public:
  using TCommandeFichierEssai::TCommandeFichierEssai;
};
const TClasseDe<TCommandeNonAdmise, TClasseOrdreReseau> TCommandeNonAdmise::Classe{u"TCommandeNonAdmise",
                                                                                  &TCommandeFichierEssai::Classe};

TypeVersion Version(uint32_t AVersion) { return CreerVersion(u"ZV", AVersion, 0, 0, 0); }

// A block of base parameters of one value, and its persistence: the name,
// then the value and the check value.
class TParametresEssai : public TParametresBase {
 public:
  TParametresEssai() : TParametresBase(u"ESSAI") {}
  void Initialiser() override { Valeur = 0; }
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  int32_t Valeur = 42;
};
class TNetParametresEssai : public TNetParametresBase {
 public:
  TNetParametresEssai(TObjetInterfacable* ANetBase, TParametresEssai* ABloc)
      : TNetParametresBase(ANetBase, ABloc), FBloc(ABloc) {}
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->Write(FBloc->Valeur);
    EcrireCanary(AFormatter);
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    AFormatter->Read(FBloc->Valeur);
    LireCanary(AFormatter);
  }
  TParametresEssai* FBloc;
};

// A base of towns in its control file, optionally with a second table in
// the file of suffix ASuffixeAutres.
class TNetBaseEssai : public TNetBase {
 public:
  // ALecture: the reading classes (KFormatEssai alone when empty).
  TNetBaseEssai(bool AAvecAutres, uint32_t AVersionEcriture = 8, const char16_t* ASuffixeAutres = u".ztv",
                std::vector<const TClasseNetFormatter*> ALecture = {})
      : TNetBase(0, nullptr, 0,
                 TRef<TListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                     &KFormatEssai, ALecture.empty() ? std::vector<const TClasseNetFormatter*>{&KFormatEssai}
                                                     : std::move(ALecture)))),
        FAvecAutres(AAvecAutres),
        FSuffixeAutres(ASuffixeAutres),
        Villes(Creer<TXiVille>()),
        Autres(Creer<TXiVille>()) {
    SetVersionEcriture(Version(AVersionEcriture));
  }
  ~TNetBaseEssai() override {
    OublierNetDonnees();
    Liberer(Villes);
    Liberer(Autres);
    Liberer(Parametres);
  }
  void CreerNetDonnees() override {
    AjouterNetParametresBase(Creer<TNetParametresEssai>(this, Parametres));
    AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Villes", Villes, nullptr, true), u".ztv");
    if (FAvecAutres) AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Autres", Autres, nullptr, true), FSuffixeAutres);
  }
  void ViderBaseXi() override {
    Villes->Vider();
    Autres->Vider();
  }
  bool FAvecAutres;
  Chaine FSuffixeAutres;
  TXiVille* Villes;
  TXiVille* Autres;
  TParametresEssai* Parametres = Creer<TParametresEssai>();
};

TNetBaseEssai* NouvelleBase(bool AAvecAutres = false, uint32_t AVersion = 8,
                            const char16_t* ASuffixeAutres = u".ztv") {
  auto* b = Creer<TNetBaseEssai>(AAvecAutres, AVersion, ASuffixeAutres);
  b->SetVersion(Version(AVersion), false);
  return b;
}

void Remplir(TNetBaseEssai* ABase) {
  for (const char16_t* nom : {u"Lyon", u"Nantes", u"Lille"}) {
    TypeVille v{0, nom, 1000};
    ABase->Villes->CreerCS(v);
  }
  if (ABase->FAvecAutres) {
    TypeVille v{0, u"Ailleurs", 1};
    ABase->Autres->CreerCS(v);
  }
}

// The base's stream: one block per net file.
std::string Flux(TNetBase* ABase) {
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  ABase->EcrireBase(f, e);
  Liberer(f);
  EXPECT_FALSE(e);
  return flux.Octets();
}

// Every text of a result's tree joined with " / " (empty for nil).
std::string Textes(const TRef<IResultat>& AResultat) {
  std::string textes;
  if (AResultat) {
    textes = plat::ToUtf8(AResultat->GetMessage());
    for (const auto& d : AResultat->Descendants()) textes += " / " + plat::ToUtf8(d->GetMessage());
  }
  return textes;
}

// Reads a stream into the base; every text of the error tree, or of the
// abandon, joined with " / ".
std::string Lire(TNetBase* ABase, const std::string& AOctets, bool* AAbandon = nullptr) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  TRef<IResultat> r;
  if (AAbandon) *AAbandon = false;
  try {
    ABase->LireBaseDepuisStream(f, e);
    r = e;
  } catch (const EExceptionAbandonLecture& x) {
    if (AAbandon) *AAbandon = true;
    r = x.Resultat();
  }
  Liberer(f);
  return Textes(r);
}

uint32_t U32(const std::string& s, size_t o) {
  return static_cast<uint8_t>(s[o]) | static_cast<uint8_t>(s[o + 1]) << 8 | static_cast<uint8_t>(s[o + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[o + 3])) << 24;
}
std::string Texte(const char* s) {
  std::string t(4, '\0');
  t[0] = static_cast<char>(std::strlen(s));
  return t + s;
}

// The text of the error AnalyserFichierPourOuverture raises (empty: none).
Chaine Verdict(TNetBase* ABase, const Chaine& ANom) {
  const TClasseNetFormatter* c = nullptr;
  TypeProduitMorvane p;
  TypeVersion v;
  try {
    ABase->AnalyserFichierPourOuverture(ANom, c, p, v);
    return Chaine();
  } catch (const EExceptionNet& x) {
    return x.Resultat()->GetMessage();
  }
}

// A filled base written to its files under that name.
TNetBaseEssai* BaseEcrite(const Chaine& ANom) {
  auto* base = NouvelleBase();
  Remplir(base);
  EXPECT_TRUE(base->SetNomBase(ANom));
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  EXPECT_FALSE(e);
  return base;
}

class NetBase : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClasseCommandeFichier(&TCommandeFichierEssai::Classe);
    TCommandeNonAdmise::Classe.DeclarerMetaInfoClasse();
    TCommandeFichierEssai::Recues.clear();
    char modele[] = "/tmp/zvnetbaseXXXXXX";
    Dossier = ::mkdtemp(modele);
  }
  void TearDown() override { fs::remove_all(Dossier); }
  Chaine Fichier(const char* ANom) const { return plat::FromUtf8((fs::path(Dossier) / ANom).string()); }
  std::string Dossier;
};

TEST_F(NetBase, ABlockIsTheHeaderTheCountThenParamAndDataSections) {
  auto* base = NouvelleBase();
  Remplir(base);
  const std::string flux = Flux(base);
  const std::string bloc = flux.substr(4);
  ASSERT_EQ(U32(flux, 0), bloc.size());
  EXPECT_EQ(bloc.substr(0, 4), std::string("\x48\x08\x01\x00", 4));  // 2120, version 1.0
  EXPECT_EQ(bloc.substr(4, 3), std::string("\x02ZV", 3));
  EXPECT_EQ(bloc.substr(7, 253), std::string(253, '\0'));
  EXPECT_EQ(U32(bloc, 260), 8u);
  EXPECT_EQ(bloc.substr(264, 12), std::string(12, '\0'));
  EXPECT_EQ(U32(bloc, 276), 1u);  // the base's count of net data
  EXPECT_EQ(bloc.substr(280, 9), Texte("PARAM"));
  EXPECT_EQ(U32(bloc, 289), 17u);  // the block: its name, its value, the check value
  EXPECT_EQ(bloc.substr(293, 17), Texte("ESSAI") + std::string("\x2A\0\0\0\xAB\xCD\xEF\xFF", 8));
  const Chaine classe(base->NetDonneeDeNom(u"Villes")->ClassName());
  const std::string attendu = Texte("DATA") + Texte("Villes") + Texte(plat::ToUtf8(classe).c_str());
  EXPECT_EQ(bloc.substr(310, attendu.size()), attendu);
  EXPECT_EQ(U32(bloc, 310 + attendu.size()), bloc.size() - 310 - attendu.size() - 4);
  Liberer(base);
}

TEST_F(NetBase, AStreamOfOneBlockLoadsMarksTheBaseLoadedAndFiresTheEndOfReading) {
  auto* source = NouvelleBase();
  Remplir(source);
  const std::string flux = Flux(source);
  auto* base = NouvelleBase();
  base->Parametres->Valeur = 0;
  struct TEcoute {
    void Recevoir(TNetBase*, TypeEvenementNetBase e) { Recus.push_back(e); }
    std::vector<TypeEvenementNetBase> Recus;
  } ecoute;
  base->Evenements.Add(&ecoute, &TEcoute::Recevoir);
  auto& evenements = ecoute.Recus;
  bool abandon = true;
  EXPECT_EQ(Lire(base, flux, &abandon), "");
  EXPECT_FALSE(abandon);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base->Villes->NombreArticles(), 3u);
  EXPECT_EQ(base->Parametres->Valeur, 42);
  EXPECT_EQ(base->ProduitLu(), PMV_ZV);
  ASSERT_FALSE(evenements.empty());
  EXPECT_EQ(evenements.back(), evt_FinLectureBase);
  Liberer(base);
  Liberer(source);
}

// A stream read from a buffer given back as it is read: the same base as
// from a plain stream, and the whole pages before the end of each datum read
// are given back (they read as zeros).
TEST_F(NetBase, AStreamReadFromAReadBufferGivesBackWhatLiesBeforeEachDatumRead) {
  auto* source = NouvelleBase(true, 8, u".ztw");
  for (int i = 0; i < 2000; ++i) {
    TypeVille v{0, plat::FromUtf8("Ville " + std::to_string(i)), static_cast<uint32_t>(i)};
    source->Villes->CreerCS(v);
  }
  TypeVille ailleurs{0, u"Ailleurs", 1};
  source->Autres->CreerCS(ailleurs);
  const std::string flux = Flux(source);
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  ASSERT_GT(flux.size(), 8 * page);
  plat::ReadBuffer tampon;
  ASSERT_TRUE(tampon.Resize(flux.size()));
  std::memcpy(tampon.Data(), flux.data(), flux.size());
  auto* base = NouvelleBase(true, 8, u".ztw");
  {
    TMemoryStream lu(tampon.Data(), static_cast<int64_t>(tampon.Size()));
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &lu, false);
    const plat::ReadBuffer::TReading lecture(tampon);
    TRef<IErreur> e;
    base->LireBaseDepuisStream(f, e);
    Liberer(f);
    EXPECT_FALSE(e);
  }
  ASSERT_TRUE(base->EstChargee());
  auto* attendue = NouvelleBase(true, 8, u".ztw");
  EXPECT_EQ(Lire(attendue, flux), "");
  EXPECT_EQ(base->Villes->NombreArticles(), 2000u);
  EXPECT_EQ(Flux(base), Flux(attendue));
  EXPECT_EQ(Flux(base), flux);
  // The buffer's first pages held the first file's table, read before the
  // second file: given back.
  ASSERT_FALSE(std::all_of(flux.begin(), flux.begin() + static_cast<std::ptrdiff_t>(4 * page),
                           [](char o) { return o == 0; }));
  EXPECT_TRUE(std::all_of(tampon.Data(), tampon.Data() + 4 * page, [](uint8_t o) { return o == 0; }));
  Liberer(attendue);
  Liberer(base);
  Liberer(source);
}

// The threads of this process now (the "Threads:" line of its status).
int FilsDuProcessus() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("Threads:", 0) == 0) return std::stoi(ligne.substr(8));
  return -1;
}

// A table large enough that its new arrays are faulted in on a thread
// beside the read: the same articles as the stream's, and the same read cut
// half-way fails as any cut read; after either, no thread is left.
TEST_F(NetBase, ALargeTableReadWhileItsPagesAreFaultedInBesideGivesTheStreamsArticlesAndLeavesNoThread) {
  auto* source = NouvelleBase();
  for (int i = 0; i < 20000; ++i) {
    TypeVille v{0, plat::FromUtf8("Ville " + std::to_string(i)), static_cast<uint32_t>(i)};
    source->Villes->CreerCS(v);
  }
  const std::string flux = Flux(source);
  // A thread sanitizer's runtime starts a thread of its own beside the first
  // thread made: counted from after one prefaulter came and went.
  { const plat::BackgroundPrefaulter premier; }
  const int fils = FilsDuProcessus();
  ASSERT_GT(fils, 0);
  const struct {
    size_t Longueur;
    bool Chargee;
  } cas[] = {{flux.size(), true}, {flux.size() / 2, false}, {flux.size(), true}};
  auto* base = NouvelleBase();
  for (const auto& c : cas) {
    bool abandon = !c.Chargee;
    const std::string texte = Lire(base, flux.substr(0, c.Longueur), &abandon);
    EXPECT_EQ(abandon, !c.Chargee) << c.Longueur << ": " << texte;
    EXPECT_EQ(base->EstChargee(), c.Chargee) << c.Longueur;
    EXPECT_EQ(FilsDuProcessus(), fils) << c.Longueur;
    if (c.Chargee) {
      EXPECT_EQ(texte, "");
      EXPECT_EQ(base->Villes->NombreArticles(), 20000u);
      EXPECT_EQ(Flux(base), flux);
    } else {
      EXPECT_EQ(texte.rfind("Erreur lecture base", 0), 0u);
      EXPECT_EQ(base->Villes->NombreArticles(), 0u);
    }
  }
  Liberer(base);
  Liberer(source);
}

// A base of two files read from the server's stream keeps both files'
// tables; what the base held before is dropped once, not per file.
TEST_F(NetBase, AStreamOfTwoFilesKeepsTheTablesOfBoth) {
  auto* source = NouvelleBase(true, 8, u".ztw");
  Remplir(source);
  ASSERT_EQ(source->NbNetFichiers(), 2);
  const std::string flux = Flux(source);
  auto* base = NouvelleBase(true, 8, u".ztw");
  for (int lecture = 0; lecture < 2; ++lecture) {
    bool abandon = true;
    EXPECT_EQ(Lire(base, flux, &abandon), "") << lecture;
    EXPECT_FALSE(abandon) << lecture;
    EXPECT_TRUE(base->EstChargee()) << lecture;
    EXPECT_EQ(base->Villes->NombreArticles(), 3u) << lecture;
    EXPECT_EQ(base->Autres->NombreArticles(), 1u) << lecture;
  }
  Liberer(base);
  Liberer(source);
}

// The control file's header sets the base's layout, which rebuilds the net
// data and files when the version differs; the other files are then read
// into the rebuilt ones. A fresh base (no version yet) rebuilds too.
TEST_F(NetBase, AStreamOfAnotherVersionIsReadIntoTheRebuiltFiles) {
  struct TCas {
    uint32_t VersionFlux;
    bool BaseNeuve;  // else the reading base is at its write version, 8
  };
  for (const TCas& cas : {TCas{7, true}, TCas{7, false}, TCas{8, true}, TCas{9, false}}) {
    SCOPED_TRACE(testing::Message() << "version " << cas.VersionFlux << (cas.BaseNeuve ? ", fresh base" : ""));
    auto* source = NouvelleBase(true, cas.VersionFlux, u".ztw");
    Remplir(source);
    const std::string flux = Flux(source);
    auto* base = cas.BaseNeuve ? Creer<TNetBaseEssai>(true, 8, u".ztw") : NouvelleBase(true, 8, u".ztw");
    bool abandon = true;
    EXPECT_EQ(Lire(base, flux, &abandon), "");
    EXPECT_FALSE(abandon);
    EXPECT_TRUE(base->EstChargee());
    EXPECT_EQ(base->GetVersionFichier().NoVersion, cas.VersionFlux);
    EXPECT_EQ(base->NbNetFichiers(), 2);
    EXPECT_EQ(base->Villes->NombreArticles(), 3u);
    EXPECT_EQ(base->Autres->NombreArticles(), 1u);
    EXPECT_EQ(base->Parametres->Valeur, 42);
    Liberer(base);
    Liberer(source);
  }
}

// A file after the control file whose header gives another layout is
// refused: nothing of the stream is kept.
TEST_F(NetBase, AFileOfAnotherLayoutThanTheControlFileEndsTheRead) {
  auto* source = NouvelleBase(true, 8, u".ztw");
  Remplir(source);
  std::string flux = Flux(source);
  const size_t second = 4 + U32(flux, 0) + 4;
  ASSERT_LT(second + 264, flux.size());
  flux[second + 260] = 7;
  auto* base = NouvelleBase(true, 8, u".ztw");
  bool abandon = false;
  const std::string texte = Lire(base, flux, &abandon);
  EXPECT_TRUE(abandon);
  EXPECT_EQ(texte.rfind("Erreur lecture base", 0), 0u) << texte;
  EXPECT_NE(texte.find("LireEnteteFichier  : Erreur chargement"), std::string::npos) << texte;
  EXPECT_FALSE(base->EstChargee());
  EXPECT_EQ(base->Villes->NombreArticles(), 0u);
  EXPECT_EQ(base->Autres->NombreArticles(), 0u);
  EXPECT_EQ(base->NbNetFichiers(), 2);
  Liberer(base);
  Liberer(source);
}

TEST_F(NetBase, AnUnknownDatumIsANonFatalErrorAndTheCountIsChecked) {
  auto* source = NouvelleBase(true);
  Remplir(source);
  const std::string flux = Flux(source);
  auto* base = NouvelleBase(false);
  bool abandon = true;
  // The file holds two data and announces the base's count: the second is
  // not known here.
  EXPECT_EQ(Lire(base, flux, &abandon),
            "Erreur lecture base / Erreur de lecture donnees  / La netdonnee Autres est écrite dans le fichier mais "
            "n'est plus connue (peut-être normal)");
  EXPECT_FALSE(abandon);
  EXPECT_TRUE(base->EstChargee());
  // Announcing one datum more than written.
  std::string plus = flux;
  plus[4 + 276] = 3;
  EXPECT_NE(Lire(base, plus, &abandon).find("Nombre de tables lues inférieur au nombre de tables écrites"),
            std::string::npos);
  EXPECT_TRUE(abandon);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_EQ(base->Villes->NombreArticles(), 0u);
  Liberer(base);
  Liberer(source);
}

// Every cut of a small base's stream fails cleanly: an abandon, nothing
// published.
TEST_F(NetBase, AStreamCutAtEveryOffsetFailsCleanly) {
  auto* source = NouvelleBase();
  Remplir(source);
  const std::string flux = Flux(source);
  auto* base = NouvelleBase();
  for (size_t n = 0; n < flux.size(); ++n) {
    bool abandon = false;
    const std::string texte = Lire(base, flux.substr(0, n), &abandon);
    // A cut before any byte of the block reads as a file absent from the
    // stream only when the block is empty; this one never is.
    EXPECT_TRUE(abandon) << "cut at " << n << ": " << texte;
    EXPECT_EQ(texte.rfind("Erreur lecture base", 0), 0u) << n;
    EXPECT_FALSE(base->EstChargee()) << n;
    EXPECT_EQ(base->Villes->NombreArticles(), 0u) << n;
  }
  Liberer(base);
  Liberer(source);
}

TEST_F(NetBase, AnalysingAFileGivesTheTextsOfItsCodes) {
  auto* base = NouvelleBase();
  Remplir(base);
  ASSERT_TRUE(base->SetNomBase(Fichier("base.ztv")));
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  EXPECT_FALSE(fs::exists(Dossier + "/base.ztv.ecriture"));
  auto verdict = [&](const Chaine& ANom) { return Verdict(base, ANom); };
  EXPECT_EQ(verdict(Fichier("absent.ztv")), u"Le fichier n'existe pas !");
  {
    std::ofstream(Dossier + "/autre.ztv") << "pas une base";
  }
  EXPECT_EQ(verdict(Fichier("autre.ztv")), u"Fichier invalide");
  base->FermerFichiers();
  auto* tenu = Creer<TFichierReseau>(Dossier + "/base.ztv", false, false, false, nullptr, GOF_LectureEcritureExclusive);
  EXPECT_EQ(verdict(Fichier("base.ztv")), u"Le fichier est utilisé par un autre processus");
  Liberer(tenu);
  EXPECT_EQ(verdict(Fichier("base.ztv")), u"");
  // Written by a later version.
  auto* ancienne = NouvelleBase(false, 7);
  EXPECT_EQ(Verdict(ancienne, Fichier("base.ztv")), u"Lecture de base ultérieure impossible");
  Liberer(ancienne);
  Liberer(base);
}

TEST_F(NetBase, FilesReadBackWithTheirCommandsExecutedLocally) {
  auto* base = BaseEcrite(Fichier("base.ztv"));
  TRef<IErreur> e;
  auto* c = Creer<TCommandeFichierEssai>();
  c->SetValeur(5);
  base->NetFichier(0)->EcrireCommandes({c});
  Liberer(c);
  EXPECT_TRUE(base->NetFichier(0)->NecessiteFlush());
  base->TerminerTraitementServeur();
  EXPECT_FALSE(base->NetFichier(0)->NecessiteFlush());
  base->FermerFichiers();

  auto* lue = NouvelleBase();
  lue->LireBaseDepuisFichiers(Fichier("base.ztv"), GOF_LectureEcriture, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(lue->EstChargee());
  EXPECT_EQ(lue->Villes->NombreArticles(), 3u);
  EXPECT_EQ(TCommandeFichierEssai::Recues, std::vector<int32_t>{5});
  // A class not admitted for base files ends the reading.
  auto* n = Creer<TCommandeNonAdmise>();
  lue->NetFichier(0)->EcrireCommandes({n});
  Liberer(n);
  lue->FermerFichiers();
  auto* refus = NouvelleBase();
  EXPECT_THROW(refus->LireBaseDepuisFichiers(Fichier("base.ztv"), GOF_LectureSeule, e), EExceptionAbandonLecture);
  EXPECT_FALSE(refus->EstChargee());
  EXPECT_EQ(refus->Villes->NombreArticles(), 0u);
  Liberer(refus);
  Liberer(lue);
  Liberer(base);
}

TEST_F(NetBase, ABaseSentWithoutSomeDataKeepsItsCountRight) {
  auto* source = NouvelleBase(true);
  Remplir(source);
  ASSERT_TRUE(source->SetNomBase(Fichier("base.ztv")));
  TRef<IErreur> e;
  source->EcrireBase(nullptr, e);
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  source->SerialiserBaseSansNetDonnees(f, {u"Autres"});
  Liberer(f);
  auto* base = NouvelleBase(false);
  bool abandon = true;
  EXPECT_EQ(Lire(base, flux.Octets(), &abandon), "");
  EXPECT_FALSE(abandon);
  EXPECT_EQ(base->Villes->NombreArticles(), 3u);
  Liberer(base);
  Liberer(source);
}

// --- Names of older layouts ---

// A product class that reads "Cites_" as today's "Villes"; it counts the
// names it is asked.
int GNomsTraduits = 0;
Chaine TraduireEssai(const Chaine& ANom, const TypeVersion&) {
  ++GNomsTraduits;
  return ANom == u"Cites_" ? Chaine(u"Villes") : ANom;
}
const TClasseNetFormatter KFormatTraduction{u"TFormatTraduction", 2120, PMV_ZV, GNF_Database, &TraduireEssai};

// The stream with the datum's name in its DATA section replaced.
std::string Renommer(std::string AFlux, const char* AAncien, const char* ANouveau) {
  const std::string marque = Texte("DATA") + Texte(AAncien);
  const size_t o = AFlux.find(marque);
  EXPECT_NE(o, std::string::npos);
  AFlux.replace(o, marque.size(), Texte("DATA") + Texte(ANouveau));
  return AFlux;
}

TEST_F(NetBase, ATranslatingFormatterReadsTheNamesOfAnOlderLayout) {
  auto* source = NouvelleBase();
  Remplir(source);
  const std::string flux = Renommer(Flux(source), "Villes", "Cites_");
  struct TCas {
    const TClasseNetFormatter* Lecture;
    const char* Erreur;
    size_t Villes;
  };
  for (const TCas& cas :
       {TCas{&KFormatTraduction, "", 3},
        TCas{&KFormatEssai,
             "Erreur lecture base / Erreur de lecture donnees  / La netdonnee Cites_ est écrite dans le fichier mais "
             "n'est plus connue (peut-être normal)",
             0}}) {
    SCOPED_TRACE(plat::ToUtf8(Chaine(cas.Lecture->Nom())));
    auto* base = Creer<TNetBaseEssai>(false, 8, u".ztv", std::vector<const TClasseNetFormatter*>{cas.Lecture});
    base->SetVersion(Version(8), false);
    GNomsTraduits = 0;
    bool abandon = true;
    EXPECT_EQ(Lire(base, flux, &abandon), cas.Erreur);
    EXPECT_FALSE(abandon);
    EXPECT_EQ(base->Villes->NombreArticles(), cas.Villes);
    EXPECT_EQ(GNomsTraduits > 0, cas.Lecture == &KFormatTraduction);
    // Outside the reading of files names are looked up as they are.
    EXPECT_EQ(base->TranslateurNomNetDonnee(), nullptr);
    GNomsTraduits = 0;
    EXPECT_EQ(base->NetDonneeDeNom(u"Cites_"), nullptr);
    EXPECT_NE(base->NetXiDeNom(u"Villes"), nullptr);
    EXPECT_EQ(GNomsTraduits, 0);
    Liberer(base);
  }
  Liberer(source);
}

// --- One net table per file ---

// A datum of the multi-file layouts: its own header is Int32 -1 (the
// leading 0xFF bytes) and the count, then that many Int32 values.
class TNetDonneeValeurs : public TCustomNetDonnee {
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void LireEntete(IFormatter* AFormatter, TRef<IErreur>&) override {
    int32_t marque = 0, nombre = -1;
    if (AFormatter->Read(marque) < 0 || marque != -1 || AFormatter->Read(nombre) < 0 || nombre < 0 || nombre > 64)
      throw EExceptionLectureStream(TRef<IResultat>(NouvelleErreurNet(u"Entête de valeurs illisible").get()));
    Valeurs.assign(static_cast<size_t>(nombre), 0);
  }
  void LireDonnee(IFormatter* AFormatter, TRef<IErreur>&) override {
    for (int32_t& v : Valeurs)
      if (AFormatter->Read(v) < 0)
        throw EExceptionLectureStream(TRef<IResultat>(NouvelleErreurNet(u"Valeurs illisibles").get()));
  }
  void EcrireEntete(IFormatter* AFormatter, TRef<IErreur>&) override {
    AFormatter->Write(int32_t{-1});
    AFormatter->Write(static_cast<int32_t>(Valeurs.size()));
  }
  void EcrireDonnee(IFormatter* AFormatter, TRef<IErreur>&) override {
    for (int32_t v : Valeurs) AFormatter->Write(v);
  }
  std::vector<int32_t> Valeurs;
};

const TClasseNetFormatter& KFormatSansEntete = KClasseNetXiMultiFichierSansEntete;
const TClasseNetFormatter KFormatAvecEntete{u"TFormatCompteurEssai", 0xABBD, PMV_ZV, GNF_MultiFichierAvecEntete};
const std::vector<const TClasseNetFormatter*> KLecturesMulti{&KFormatEssai, &KFormatSansEntete, &KFormatAvecEntete};

// The towns in the control file, the values alone in the file ".val".
class TNetBaseMulti : public TNetBaseEssai {
 public:
  TNetBaseMulti() : TNetBaseEssai(false, 8, u".ztv", KLecturesMulti) {}
  void CreerNetDonnees() override {
    TNetBaseEssai::CreerNetDonnees();
    Valeurs = Creer<TNetDonneeValeurs>(this, u"Valeurs");
    AjouterNetDonnee(Valeurs, u".val");
  }
  TNetDonneeValeurs* Valeurs = nullptr;
};

// The values file without header: the datum from its first byte.
const std::string KFichierSansEntete("\xFF\xFF\xFF\xFF\x02\0\0\0\x07\0\0\0\x09\0\0\0", 16);

// The values file with header: signature 0xABBD, version 2.0, "ZV" 8.0.0.0,
// then the identifier of the writing base, then the datum.
std::string FichierAvecEntete(const std::string& AIdentifiant) {
  std::string entete(KTailleEnteteMultiFichier, '\0');
  entete.replace(0, 7, std::string("\xBD\xAB\x02\x00\x02ZV", 7));
  entete[260] = 8;
  entete[276] = static_cast<char>(AIdentifiant.size());
  entete.replace(277, AIdentifiant.size(), AIdentifiant);
  return entete + KFichierSansEntete;
}

std::string Bloc(const std::string& AOctets) {
  std::string taille(4, '\0');
  for (int i = 0; i < 4; ++i) taille[i] = static_cast<char>((AOctets.size() >> (8 * i)) & 0xFF);
  return taille + AOctets;
}

TEST_F(NetBase, AValuesFileOfEachMultiFileLayoutIsReadIntoItsOnlyDatum) {
  auto* source = Creer<TNetBaseMulti>();
  source->SetVersion(Version(8), false);
  Remplir(source);
  ASSERT_EQ(source->NbNetFichiers(), 2);
  const std::string flux = Flux(source);
  // The control file's block as written, then the hand-built values file.
  const std::string controle = flux.substr(0, 4 + U32(flux, 0));
  struct TCas {
    const char* Nom;
    std::string Fichier;
    std::string Erreur;
    bool Abandon;
    std::vector<int32_t> Valeurs;
  };
  const std::string autreBase = "{0A1B2C3D-0000-4000-8000-000000000001}";
  const std::vector<TCas> cas{
      {"without header", KFichierSansEntete, "", false, {7, 9}},
      {"with header, no identifier", FichierAvecEntete(""), "", false, {7, 9}},
      {"with header of another base", FichierAvecEntete(autreBase),
       "Erreur lecture base / Erreur de lecture donnees / IdentifiantBase différent dans le fichier ", false, {7, 9}},
      {"header cut", FichierAvecEntete("").substr(0, 300),
       "Erreur lecture base / TNetFichier.Lire : Erreur de lecture  / LireEnteteFichier  : Erreur chargement", true, {}},
      {"three 0xFF bytes only", std::string("\xFF\xFF\xFF\x00\x02\0\0\0", 8),
       "Erreur lecture base / TNetFichier.Lire : Format de fichier inconnu", true, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto* base = Creer<TNetBaseMulti>();
    base->SetVersion(Version(8), false);
    bool abandon = !c.Abandon;
    EXPECT_EQ(Lire(base, controle + Bloc(c.Fichier), &abandon), c.Erreur);
    EXPECT_EQ(abandon, c.Abandon);
    EXPECT_EQ(base->Valeurs->Valeurs, c.Valeurs);
    EXPECT_EQ(base->Villes->NombreArticles(), c.Abandon ? 0u : 3u);
    Liberer(base);
  }
  Liberer(source);
}

TEST_F(NetBase, TheReadingClassIsChosenBySignatureAndTheMultiFileLayoutsHaveNoVersion) {
  auto* base = Creer<TNetBaseMulti>();
  struct TCas {
    std::string Octets;
    const TClasseNetFormatter* Classe;
    int Code;
  };
  const std::vector<TCas> cas{
      {KFichierSansEntete, &KFormatSansEntete, -4},
      {std::string("\xFF\xFF\xFF\xFF", 4), &KFormatSansEntete, -4},
      {std::string("\xFF\xFF\xFF", 3), nullptr, -1},
      {std::string("\xFF\xFF\xFF\x7F\xFF", 5), nullptr, -1},
      {FichierAvecEntete("x"), &KFormatAvecEntete, -4},
      {Flux(base).substr(4), &KFormatEssai, 1},
      {std::string("\xFF", 1), nullptr, -1},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << "size " << c.Octets.size());
    TMemoryStream flux;
    flux.WriteBuffer(c.Octets.data(), static_cast<int64_t>(c.Octets.size()));
    flux.SetPosition(1);
    EXPECT_EQ(base->ListeNetFormatterClass()->FormatterLecturePour(&flux), c.Classe);
    EXPECT_EQ(flux.GetPosition(), 1);
    const TClasseNetFormatter* classe = nullptr;
    TypeProduitMorvane produit = PMV_NONASSIGNE;
    TypeVersion version = Version(3);
    EXPECT_EQ(base->ListeNetFormatterClass()->AnalyserFormatter(&flux, classe, produit, version), c.Code);
    EXPECT_EQ(version.NoVersion, c.Code == 1 ? 8u : 0u);
    EXPECT_EQ(flux.GetPosition(), 1);
  }
  // A read-only layout makes no writing formatter.
  TMemoryStream flux;
  EXPECT_THROW(KFormatSansEntete.Creer(&flux, nullptr), EExceptionFormatFichierInconnu);
  Liberer(base);
}

// A datum of no content that counts its switches into and out of partial
// sending.
class TDonneeComptee : public TCustomNetDonnee {
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void CommencerEnvoiPartiel() override { ++Commencees; }
  void TerminerEnvoiPartiel() override { ++Terminees; }
  void LireEntete(IFormatter*, TRef<IErreur>&) override {}
  void LireDonnee(IFormatter*, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter*, TRef<IErreur>&) override {}
  void EcrireDonnee(IFormatter*, TRef<IErreur>&) override {}
  int Commencees = 0;
  int Terminees = 0;
};

TEST_F(NetBase, PartialSendingSwitchesEachDatumOfTheFilesInOnceAndOutOnce) {
  auto* base = NouvelleBase();
  auto* une = Creer<TDonneeComptee>(base, u"Une");
  auto* autre = Creer<TDonneeComptee>(base, u"Autre");
  base->AjouterNetDonnee(une, u".ztv");
  base->AjouterNetDonnee(autre, u".zta");  // a second file
  ASSERT_EQ(base->NbNetFichiers(), 2);
  // (State asked, the counts of each datum, their partial sending.)
  struct TCas {
    bool Activer;
    int Commencees;
    int Terminees;
  };
  for (const TCas& cas : {TCas{true, 1, 0}, TCas{true, 1, 0}, TCas{false, 1, 1}, TCas{false, 1, 1}}) {
    if (cas.Activer)
      base->ActiverEtatBase(ebEnEnvoiPartiel);
    else
      base->DesactiverEtatBase(ebEnEnvoiPartiel);
    for (TDonneeComptee* d : {une, autre}) {
      EXPECT_EQ(d->Commencees, cas.Commencees) << plat::ToUtf8(d->NomDonnee());
      EXPECT_EQ(d->Terminees, cas.Terminees) << plat::ToUtf8(d->NomDonnee());
      EXPECT_EQ(d->GetEnvoiPartiel(), cas.Activer);
    }
    EXPECT_EQ(base->NetDonneeDeNom(u"Villes")->GetEnvoiPartiel(), cas.Activer);
    for (int i = 0; i < base->NbNetFichiers(); ++i) EXPECT_EQ(base->NetFichier(i)->GetEnvoiPartiel(), cas.Activer);
  }
  Liberer(base);
}

TEST_F(NetBase, ACommandNamingAnUnknownDatumEndsTheReadNamingTheDatumAndItsSource) {
  DeclarerCommandesModification();
  auto* base = BaseEcrite(Fichier("base.ztv"));
  TRef<IErreur> e;
  auto* absente = Creer<TDonneeComptee>(base, u"ABSENT");  // not a datum of the base
  auto* c = Creer<TCommandeModificationParametreBase>(absente, 1, std::vector<TCustomParametre*>{}, u"ESSAI");
  base->NetFichier(0)->EcrireCommandes({c});
  Liberer(c);
  Liberer(absente);
  // The stream the server would send of these files.
  TMemoryStream flux;
  auto* ecriture = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  base->SerialiserBase(ecriture);
  Liberer(ecriture);
  base->FermerFichiers();

  const std::string cause = " : Erreur chargement : Elément inexistant : ABSENT";
  auto* depuisFichiers = NouvelleBase();
  try {
    depuisFichiers->LireBaseDepuisFichiers(Fichier("base.ztv"), GOF_LectureSeule, e);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionAbandonLecture& x) {
    EXPECT_NE(Textes(x.Resultat()).find("LireCommande " + plat::ToUtf8(Fichier("base.ztv")) + cause), std::string::npos)
        << Textes(x.Resultat());
  }
  EXPECT_FALSE(depuisFichiers->EstChargee());
  Liberer(depuisFichiers);
  auto* depuisFlux = NouvelleBase();
  bool abandon = false;
  const std::string textes = Lire(depuisFlux, flux.Octets(), &abandon);
  EXPECT_TRUE(abandon);
  EXPECT_NE(textes.find("LireCommande flux" + cause), std::string::npos) << textes;
  Liberer(depuisFlux);
  Liberer(base);
}

TEST(NetFichier, TheNameWithVersionTakesThreeNumbersBeforeTheExtensionInItsFolder) {
  const TypeVersion version = CreerVersion(u"ZV", 8, 0, 6, 9);
  // (Name given, name with version.)
  const std::pair<Chaine, Chaine> cas[] = {
      {u"base.ztv", plat::FromUtf8((fs::current_path() / "base_V_8_0_6.ztv").string())},
      {u"/bases/essai/base.ztv", u"/bases/essai/base_V_8_0_6.ztv"},
      {u"/bases/essai/base", u"/bases/essai/base_V_8_0_6"},
  };
  for (const auto& [donne, attendu] : cas) {
    Chaine nom = donne;
    TNetFichier::NomFichierAvecVersion(version, nom);
    EXPECT_EQ(nom, attendu) << plat::ToUtf8(donne);
  }
}

// A derived base with a member whose end it reports.
struct TTemoin {
  bool* Vivant;
  ~TTemoin() { *Vivant = false; }
};
class TNetBaseTemoin : public TNetBaseEssai {
 public:
  explicit TNetBaseTemoin(bool* AVivant) : TNetBaseEssai(false), Temoin{AVivant} { *AVivant = true; }
  TTemoin Temoin;
};
struct TEcouteDestruction {
  void Recevoir(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
    if (AEvenement == evt_DestructionBase) Vus.push_back(*static_cast<TNetBaseTemoin*>(ABase)->Temoin.Vivant);
  }
  std::vector<bool> Vus;
};

TEST_F(NetBase, TheDestructionEventFiresOnceWhileADerivedBasesMembersAreAllThere) {
  bool vivant = false;
  auto* base = Creer<TNetBaseTemoin>(&vivant);
  TEcouteDestruction ecoute;
  base->Evenements.Add(&ecoute, &TEcouteDestruction::Recevoir);
  Liberer(base);
  EXPECT_EQ(ecoute.Vus, std::vector<bool>{true});
  EXPECT_FALSE(vivant);
}

}  // namespace
