/*
 * Checks how a base writes, reads, copies, renames and repairs its files, using a small base of
 * countries with one parameter text. Most tests start from BaseCreee, which returns a written base
 * that still holds its files open, then compare raw bytes on disk with what a second base reads
 * back. The interrupted-write tests set a process-wide hook called at each step of a write. One of
 * them stops a forked child at a chosen step and reopens the file in the parent. The hook and the
 * journal output are shared by the whole process, so a test that sets them puts them back before
 * its local variables go.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/runtime/JournalEvenements.h"
#include "app/system/CompresseurZip.h"
#include "app/system/testing/DossierDEssai.h"
#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/text/Arithmetique.h"
#include "net/netbase/NetBase.h"
#include "net/orders/NetNotifiantReseau.h"
#include "net/orders/OrdreReseau.h"

namespace EssaiNetBaseFichiers {
struct TypePays {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
};
// The offsets describe the stored record: Ident fills bytes 0 to 3 and Nom starts at 4, which
// leaves it 64 of the 68 bytes. A field added or resized needs both its offset and the total
// changed.
ZV_ENREGISTREMENT_FIXE(TypePays, 68, (Ident, 0, EstIdent()), (Nom, 4))
class TXiPays : public TXiClientServeur<TypePays> {};
}  // namespace EssaiNetBaseFichiers
ZV_TYPEINFO(EssaiNetBaseFichiers::TypePays);

namespace {

using namespace EssaiNetBaseFichiers;
namespace fs = std::filesystem;

// The formatter list keeps the address of this object, so it has to outlive the bases; at
// namespace scope it does. Its product, PMV_ZV, is what the tests expect from ProduitLu once a
// base is created in memory.
const TClasseNetFormatter KFormat{u"TFormatPays", 2120, PMV_ZV};

// A parameter block of one text, so that its encoded size can change.
class TParametresPays : public TParametresBase {
 public:
  TParametresPays() : TParametresBase(u"PAYS") {}
  // Initialiser leaves an empty text, whereas a new block holds EUR. A test that finds EUR in a
  // written file therefore also shows that the block was not left reset by the creation.
  void Initialiser() override { Devise.clear(); }
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  Chaine Devise = u"EUR";
};
class TNetParametresPays : public TNetParametresBase {
 public:
  TNetParametresPays(TObjetInterfacable* ANetBase, TParametresPays* ABloc) : TNetParametresBase(ANetBase, ABloc), FBloc(ABloc) {}
  // The parent part, then the text, then the canary: Lire takes them back in exactly this order. A
  // field added here must go before the canary and at the same place in Lire, or the reading loses
  // its position.
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->Write(FBloc->Devise);
    EcrireCanary(AFormatter);
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    AFormatter->Read(FBloc->Devise);
    LireCanary(AFormatter);
  }
  // The same block the parent class receives, kept under its own type so that Devise can be
  // reached.
  TParametresPays* FBloc;
};

// A base of countries; with AAvecAnnexe a second file ".zta" holds a copy
// of the table under another name.
class TNetBasePays : public TNetBase {
 public:
  // The full constructor is what CreerBaseDeMemeClasse needs; the short one below delegates to it,
  // so both set the same write version.
  TNetBasePays(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe,
               bool AAvecAnnexe)
      : TNetBase(ARang, ABaseXi, AEtats, AListe), FAvecAnnexe(AAvecAnnexe) {
    SetVersionEcriture(CreerVersion(u"ZV", 8, 0, 0, 0));
  }
  // Rank 0, no TBaseXi, no state, and a list holding KFormat alone, which is also passed as the
  // list's first argument.
  explicit TNetBasePays(bool AAvecAnnexe = false)
      : TNetBasePays(0, nullptr, 0,
                     TRef<TListeNetFormatterClass>(
                         Creer<TListeNetFormatterClass>(&KFormat, std::vector<const TClasseNetFormatter*>{&KFormat})),
                     AAvecAnnexe) {}
  // FAvecAnnexe is handed on because it decides how many files CreerNetDonnees declares; without
  // it a copy of a base with two files would have one.
  TNetBase* CreerBaseDeMemeClasse(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                                  const TRef<TListeNetFormatterClass>& AListe) override {
    return Creer<TNetBasePays>(ARang, ABaseXi, AEtats, AListe, FAvecAnnexe);
  }
  // The net data hold pointers to the two tables and the parameter block, so they are forgotten
  // first. Freeing the tables before that would leave them pointing at released memory.
  ~TNetBasePays() override {
    OublierNetDonnees();
    Liberer(Pays);
    Liberer(Annexe);
    Liberer(Parametres);
  }
  // The order of the calls fixes the indexes the tests use: the ".ztv" file is NetFichier(0) and
  // holds the parameters and Pays, the ".zta" file is NetFichier(1). Without the annex, the Annexe
  // table still exists but is attached to no file.
  void CreerNetDonnees() override {
    AjouterNetParametresBase(Creer<TNetParametresPays>(this, Parametres));
    AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Pays", Pays, nullptr, true), u".ztv");
    if (FAvecAnnexe) AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Annexe", Annexe, nullptr, true), u".zta");
  }
  void ViderBaseXi() override {
    Pays->Vider();
    Annexe->Vider();
  }
  // Keeps the list just as it was received, so that a test can compare it with FichiersObsoletes.
  void TraiterFichiersObsoletes(const std::vector<Chaine>& AFichiers) override { Traites = AFichiers; }
  bool FAvecAnnexe;
  // Both tables are made whatever FAvecAnnexe says, which lets ViderBaseXi and the destructor
  // handle them without a test.
  TXiPays* Pays = Creer<TXiPays>();
  TXiPays* Annexe = Creer<TXiPays>();
  TParametresPays* Parametres = Creer<TParametresPays>();
  std::vector<Chaine> Traites;
};

// Keeps the events in the order of arrival, so one comparison checks which came, how many and in
// what order. The listener has to outlive its registration: the tests free the base while the
// listener is still in scope.
struct TEcoute {
  void Recevoir(TNetBase*, TypeEvenementNetBase e) { Recus.push_back(e); }
  std::vector<TypeEvenementNetBase> Recus;
};

class NetBaseFichiers : public ::testing::Test {
 protected:
  // Gives a path as a Chaine, for calls on the base; Dossier.Octets gives the path of the same
  // file for file system calls.
  Chaine Nom(const char* ANom) const { return Dossier.Chemin(ANom); }
  TDossierDEssai Dossier;
};

// A base created with its files, then written with one country.
TNetBasePays* BaseCreee(const Chaine& ANom, bool AAvecAnnexe = false) {
  // The caller owns the base returned and frees it with Liberer. Its files are still open in
  // read-write mode, so a test that wants another holder calls FermerFichiers first.
  auto* base = Creer<TNetBasePays>(AAvecAnnexe);
  TRef<IErreur> e;
  base->CreerBaseAvecFichiers(ANom, GOF_Aucun, e);
  EXPECT_FALSE(e);
  TypePays p{0, u"France"};
  base->Pays->CreerCS(p);
  // A null formatter sends the write to the base's own files; the repair test passes a formatter
  // instead to get the content in memory.
  base->EcrireBase(nullptr, e);
  EXPECT_FALSE(e);
  return base;
}

TEST_F(NetBaseFichiers, ABaseCreatedInMemoryIsLoadedAndAnnouncedInOrder) {
  auto* base = Creer<TNetBasePays>();
  TEcoute ecoute;
  base->Evenements.Add(&ecoute, &TEcoute::Recevoir);
  TRef<IErreur> e;
  base->CreerBaseMemoire(true, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base->ProduitLu(), PMV_ZV);
  EXPECT_TRUE(VersionsEgales(base->GetVersionBase(), CreerVersion(u"ZV", 8, 0, 0, 0), 4));
  // The whole list is compared, so an extra or repeated event fails the test as surely as a
  // missing one.
  EXPECT_EQ(ecoute.Recus, (std::vector<TypeEvenementNetBase>{evt_ChargementBaseChange, evt_FinLectureBase,
                                                              evt_FinLectureParametresUtilisateurs}));
  Liberer(base);
  // Not only in memory: nothing is marked loaded nor announced.
  auto* autre = Creer<TNetBasePays>();
  TEcoute rien;
  autre->Evenements.Add(&rien, &TEcoute::Recevoir);
  autre->CreerBaseMemoire(false, e);
  EXPECT_FALSE(autre->EstChargee());
  EXPECT_TRUE(rien.Recus.empty());
  Liberer(autre);
}

TEST_F(NetBaseFichiers, ABaseCreatedWithFilesIsWrittenHeldAndReadsBack) {
  auto* base = BaseCreee(Nom("pays.ztv"), true);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base->ModeOuvertureFichier(), GOF_LectureEcriture);
  EXPECT_TRUE(fs::exists(Dossier.Octets("pays.ztv")));
  EXPECT_TRUE(fs::exists(Dossier.Octets("pays.zta")));
  // The write does not close the file: the handle is still there afterwards, and this is what
  // holds the file against other writers.
  EXPECT_NE(base->NetFichier(0)->Fichier(), nullptr);
  // The size of the base is the sum over its two files, not that of the control file alone.
  EXPECT_EQ(base->GetTailleBase(), static_cast<int64_t>(fs::file_size(Dossier.Octets("pays.ztv")) +
                                                         fs::file_size(Dossier.Octets("pays.zta"))));
  base->FermerFichiers();
  auto* lue = Creer<TNetBasePays>(true);
  TRef<IErreur> e;
  lue->LireBaseDepuisFichiers(Nom("pays.ztv"), GOF_LectureSeule, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(lue->Pays->NombreArticles(), 1u);
  Liberer(lue);
  Liberer(base);
  // Over a file another holder keeps exclusively: refused, the file as it
  // was, the base closed.
  const std::string octets = Dossier.Lire("pays.ztv");
  auto* tenu = Creer<TFichierReseau>(Dossier.Octets("pays.ztv"), false, false, false, nullptr,
                                     GOF_LectureEcritureExclusive);
  auto* refusee = Creer<TNetBasePays>(true);
  EXPECT_THROW(refusee->CreerBaseAvecFichiers(Nom("pays.ztv"), GOF_Aucun, e), EExceptionEcritureFichier);
  EXPECT_FALSE(refusee->EstChargee());
  // The failed creation must not leave a handle behind, or the base would hold a file it did not
  // manage to create.
  EXPECT_EQ(refusee->NetFichier(0)->Fichier(), nullptr);
  Liberer(refusee);
  Liberer(tenu);
  EXPECT_EQ(Dossier.Lire("pays.ztv"), octets);
  // No name: a clear error, nothing created.
  auto* sansNom = Creer<TNetBasePays>();
  // The call reports twice: it throws, and it fills the error it was given. The message is read
  // from that error, hence the ASSERT before it is dereferenced.
  EXPECT_THROW(sansNom->CreerBaseAvecFichiers(u"", GOF_Aucun, e), EExceptionEcritureFichier);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Création de la base impossible : aucun nom de fichier");
  Liberer(sansNom);
}

TEST_F(NetBaseFichiers, LookUpsCountsAndTheIdentifierOfEachWrite) {
  auto* base = BaseCreee(Nom("pays.ztv"), true);
  // NetDonneeDeNom returns a more general type, so a cast is needed to ask for the index. Pays was
  // added first and Annexe second, which gives 1; a null table gives -1 instead of failing.
  EXPECT_EQ(base->IndiceNetTable(dynamic_cast<TCustomNetTable*>(base->NetDonneeDeNom(u"Annexe"))), 1);
  EXPECT_EQ(base->IndiceNetTable(nullptr), -1);
  EXPECT_EQ(base->IndiceNetFichier(base->NetFichier(1)), 1);
  // The association is made for the caller, who frees it.
  TAssociationStringCardinal* nombres = base->GetNombreArticlesParTable();
  EXPECT_EQ(nombres->GetValeur(u"Pays"), 1u);
  EXPECT_EQ(nombres->GetValeur(u"Annexe"), 0u);
  Liberer(nombres);
  EXPECT_EQ(base->NbFichiersManquants(), 0);
  const Chaine premier = base->IdentifiantBase();
  // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(premier.size(), 38u);  // a braced GUID
  TRef<IErreur> e;
  // Nothing was changed since the previous write, yet the identifier must differ: it marks the
  // write, not the content.
  base->EcrireBase(nullptr, e);
  EXPECT_NE(base->IdentifiantBase(), premier);
  // With this state the base answers an empty identifier, whatever its last write gave it.
  base->ActiverEtatBase(ebIdentifiantBaseNul);
  EXPECT_EQ(base->IdentifiantBase(), u"");
  // The files are closed before one is deleted, so the count is taken from the disk and not from a
  // handle still open.
  base->FermerFichiers();
  fs::remove(Dossier.Octets("pays.zta"));
  EXPECT_EQ(base->NbFichiersManquants(), 1);
  // Once the annex is no longer among the base's files, its absence stops counting: the number
  // missing goes from 1 back to 0.
  base->GarderNetFichiers(0);  // the control file remains
  EXPECT_EQ(base->NbNetFichiers(), 1);
  EXPECT_EQ(base->NbFichiersManquants(), 0);
  Liberer(base);
}

TEST_F(NetBaseFichiers, ParametersOfTheSameSizeRewriteOnlyTheHeaderAndParamSection) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  // Taken while the currency is still EUR; both cases are measured against these bytes and not
  // against the previous case.
  const std::string avant = Dossier.Lire("pays.ztv");
  // (Case, new value, whether the rest of the file stays byte for byte.)
  struct TCas {
    const char16_t* Devise;
    bool MemeTaille;
  };
  // CHF has three letters like EUR, so the encoded section keeps its size. "Franc suisse" has
  // twelve, so the file must grow by 12 - 3 = 9 bytes, one byte a letter.
  for (const TCas& cas : {TCas{u"CHF", true}, TCas{u"Franc suisse", false}}) {
    base->Parametres->Devise = cas.Devise;
    TRef<IErreur> e;
    base->EcrireParametresBases(e);
    EXPECT_FALSE(e) << plat::ToUtf8(cas.Devise);
    const std::string apres = Dossier.Lire("pays.ztv");
    EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture")));
    if (cas.MemeTaille) {
      ASSERT_EQ(apres.size(), avant.size());
      // The text lies in the file as plain bytes, so its position can be searched for. The parts
      // before and after it are then compared separately, which leaves the three letters as the
      // sole difference.
      const size_t p = avant.find("EUR");
      ASSERT_NE(p, std::string::npos);
      EXPECT_EQ(apres.substr(p, 3), "CHF");
      EXPECT_EQ(apres.substr(0, p), avant.substr(0, p));
      EXPECT_EQ(apres.substr(p + 3), avant.substr(p + 3));
    } else {
      EXPECT_EQ(apres.size(), avant.size() + 9);
    }
  }
  base->FermerFichiers();
  auto* lue = Creer<TNetBasePays>();
  // A value that is neither the default nor the one written, so finding "Franc suisse" afterwards
  // proves that it was read from the file.
  lue->Parametres->Devise = u"?";
  EXPECT_TRUE(lue->LireParametresSeulement(Nom("pays.ztv")));
  EXPECT_EQ(lue->Parametres->Devise, u"Franc suisse");
  EXPECT_EQ(lue->Pays->NombreArticles(), 0u);  // the data are not read
  // Reading the parameters alone gives the file back: no handle remains after the call.
  EXPECT_EQ(lue->NetFichier(0)->Fichier(), nullptr);
  Liberer(lue);
  Liberer(base);
}

TEST_F(NetBaseFichiers, ParametersOfAClosedOrDamagedFileLeaveItAsItWas) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  base->FermerFichiers();
  TRef<IErreur> e;
  // A closed base gives an error through e and does not throw, unlike a creation that fails.
  base->EcrireParametresBases(e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Erreur lors de la réécriture des paramètres");
  // A control file cut inside its PARAM section: an error, the file kept.
  std::string octets = Dossier.Lire("pays.ztv");
  octets.resize(290);
  Dossier.Ecrire("pays.ztv", octets);
  // The rewrite needs an open file, as the first half of the test shows. It is reopened here so
  // that the error comes from the cut section and not from a closed file.
  base->NetFichier(0)->OuvrirFichier(GOF_LectureEcriture, true);
  base->Parametres->Devise = u"USD";
  // The error of the first call is still in e; without this reset the check below could pass on
  // the old one.
  e = nullptr;
  base->EcrireParametresBases(e);
  EXPECT_TRUE(e);
  EXPECT_EQ(Dossier.Lire("pays.ztv"), octets);
  base->FermerFichiers();
  auto* lue = Creer<TNetBasePays>();
  // A damaged file and an absent one both give false, with no exception for the caller to catch.
  EXPECT_FALSE(lue->LireParametresSeulement(Nom("pays.ztv")));
  EXPECT_FALSE(lue->LireParametresSeulement(Nom("absent.ztv")));
  Liberer(lue);
  Liberer(base);
}

TEST_F(NetBaseFichiers, FilesOfAnOlderLayoutGoAtTheNextWriteButOnlyBesideTheBase) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  Dossier.Ecrire("pays.old", "ancien");
  Dossier.Ecrire("ailleurs/pays.old", "garde");
  // The base's own file is given on purpose: it must be dropped from the list, since the next
  // write would otherwise delete the file it has just written. The other two stay in the order
  // given.
  base->NoterFichiersObsoletes({Nom("pays.ztv"), Nom("pays.old"), Nom("ailleurs/pays.old")});
  EXPECT_EQ(base->FichiersObsoletes(), (std::vector<Chaine>{Nom("pays.old"), Nom("ailleurs/pays.old")}));
  EXPECT_EQ(base->Traites, base->FichiersObsoletes());
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  EXPECT_FALSE(e);
  // The list is emptied even though the file in the other folder was left alone, so that file is
  // not tried again at a later write.
  EXPECT_TRUE(base->FichiersObsoletes().empty());
  EXPECT_FALSE(fs::exists(Dossier.Octets("pays.old")));
  EXPECT_TRUE(fs::exists(Dossier.Octets("ailleurs/pays.old")));
  EXPECT_TRUE(fs::exists(Dossier.Octets("pays.ztv")));
  Liberer(base);
}

// A zip that keeps what it is given.
class TZipEssai : public TCompresseurZip {
 public:
  void DefinirNomFichierZip(const Chaine&) override {}
  // Refuses files given by name, so a test that finds content in Contenus knows it came through
  // the stream.
  bool AjouterFichier(const Chaine&, bool) override { return false; }
  bool AjouterFichierDepuisStream(const Chaine& ANom, std::istream& AFlux, bool) override {
    Noms.push_back(ANom);
    // Reads from the stream's current position to its end. The comparison with the whole file
    // therefore also checks that the stream is handed over at its beginning.
    Contenus.emplace_back(std::istreambuf_iterator<char>(AFlux), std::istreambuf_iterator<char>());
    return true;
  }
  std::vector<Chaine> Noms;
  std::vector<std::string> Contenus;
};

TEST_F(NetBaseFichiers, AFileIsCopiedWholeAndZippedFromItsOpenStream) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  TNetFichier* f = base->NetFichier(0);
  const std::string octets = Dossier.Lire("pays.ztv");
  // (System copy, forced suffix, target asked, target written.)
  struct TCas {
    bool CopieOS, ForcerSuffixe;
    const char* Demande;
    const char* Obtenue;
  };
  // With the suffix forced, "copie.txt" becomes "copie.ztv", the suffix of the source. Without it,
  // "copie2.bin" is kept as asked.
  for (const TCas& c : {TCas{true, true, "copie.txt", "copie.ztv"}, TCas{false, false, "copie2.bin", "copie2.bin"}}) {
    // The target already exists with other content, so the copy has to replace it entirely.
    Dossier.Ecrire(c.Obtenue, "ancien contenu");
    // CopierFichier returns the error, and a null one means success; that is why success is tested
    // with EXPECT_FALSE.
    EXPECT_FALSE(f->CopierFichier(Nom(c.Demande), c.CopieOS, c.ForcerSuffixe)) << c.Demande;
    EXPECT_EQ(Dossier.Lire(c.Obtenue), octets) << c.Demande;
  }
  // Onto itself: refused, the file untouched.
  TRef<IErreur> e = f->CopierFichier(Nom("pays.ztv"), true, false);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Impossible de copier le fichier " + Nom("pays.ztv") + u" en " + Nom("pays.ztv"));
  EXPECT_EQ(Dossier.Lire("pays.ztv"), octets);
  auto* zip = Creer<TZipEssai>();
  EXPECT_TRUE(f->ZipperFichier(zip));
  base->FermerFichiers();
  EXPECT_FALSE(f->ZipperFichier(zip));  // not open
  // A double negative: the result must not be null, so an error is expected.
  EXPECT_FALSE(f->CopierFichier(Nom("copie3.ztv"), false, false) == nullptr);  // not open, no system copy
  // One name for two calls: the attempt on the closed file added nothing to the zip.
  EXPECT_EQ(zip->Noms, std::vector<Chaine>{Nom("pays.ztv")});
  EXPECT_EQ(zip->Contenus, std::vector<std::string>{octets});
  Liberer(zip);
  Liberer(base);
}

TEST_F(NetBaseFichiers, ACopyTakesTheIdentityVersionAndTablesInformation) {
  auto* source = Creer<TNetBasePays>();
  TRef<IErreur> e;
  source->CreerBaseMemoire(true, e);
  auto* copie = Creer<TNetBasePays>();
  copie->CopierDepuisNetBase(source);
  EXPECT_EQ(copie->ProduitLu(), PMV_ZV);
  EXPECT_TRUE(VersionsEgales(copie->GetVersionBase(), source->GetVersionBase(), 4));
  // The version of the base is copied but the version of the file stays at zero, because the copy
  // has read no file.
  EXPECT_TRUE(VersionsEgales(copie->GetVersionFichier(), TypeVersion{}, 4));  // not a version read
  Liberer(copie);
  Liberer(source);
}

TEST_F(NetBaseFichiers, ACopyOfItsOwnClassIsMadeOfTheSameRankAndFormattersNotOwningItsFiles) {
  auto* source = Creer<TNetBasePays>(true);
  TRef<IErreur> e;
  source->CreerBaseMemoire(true, e);
  TNetBase* copie = source->CreateCopie();
  auto* pays = dynamic_cast<TNetBasePays*>(copie);
  ASSERT_NE(pays, nullptr);
  EXPECT_TRUE(pays->FAvecAnnexe);
  // The equality is on the whole set of states: the copy has this one and takes over none of the
  // source's others, such as being loaded.
  EXPECT_EQ(copie->GetEtatsBase(), EtatBase(ebCopieNonProprietaire));
  EXPECT_EQ(copie->GetRangBase(), source->GetRangBase());
  // The pointers are compared, not the contents: both bases share one list.
  EXPECT_EQ(copie->ListeNetFormatterClass().get(), source->ListeNetFormatterClass().get());
  EXPECT_EQ(copie->ProduitLu(), PMV_ZV);
  EXPECT_TRUE(VersionsEgales(copie->GetVersionBase(), source->GetVersionBase(), 4));
  EXPECT_EQ(copie->NbNetFichiers(), 2);
  EXPECT_NE(copie->NetXiDeNom(u"Annexe"), nullptr);
  Liberer(copie);
  Liberer(source);
}

// A base that gives its notifier.
class TNetBasePaysNotifiee : public TNetBasePays {
 public:
  // The notifier is a member, so it lives as long as the base and the caller must not free it. The
  // cast is needed because the method is const but gives a pointer that can modify.
  TNetNotifiantReseau* NotifiantReseau() const override { return const_cast<TNetNotifiantReseau*>(&Notifiant); }
  TNetNotifiantReseau Notifiant{10, 3, 5};
};

TEST_F(NetBaseFichiers, TheNotifierCollectsDuringAServerStepAndOneStepAtATime) {
  auto* base = Creer<TNetBasePaysNotifiee>();
  EXPECT_FALSE(base->NotifiantReseau()->TraitementReseauEnCours());
  EXPECT_TRUE(base->CommencerTraitementServeurAvecNotifiant());
  EXPECT_TRUE(base->NotifiantReseau()->TraitementReseauEnCours());
  // The refused second start is not counted: a single TerminerTraitementServeur afterwards ends
  // the step for the base and the notifier alike.
  EXPECT_FALSE(base->CommencerTraitementServeurAvecNotifiant());
  base->TerminerTraitementServeur();
  EXPECT_FALSE(base->TraitementEnCours());
  EXPECT_FALSE(base->NotifiantReseau()->TraitementReseauEnCours());
  Liberer(base);
}

// A command a base file may carry.
class TCommandePays : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandePays, TClasseOrdreReseau>)
 public:
  using TCommandeReseau::TCommandeReseau;
  void TraiterOrdre(TRef<IResultat>& AResultat) override { AResultat = nullptr; }
};
// The class descriptor names TCommandeReseau's as its parent. DeclarerClasseCommandeFichier is
// given its address before a command of this class is written to a file.
const TClasseDe<TCommandePays, TClasseOrdreReseau> TCommandePays::Classe{u"TCommandePays", &TCommandeReseau::Classe};

// The descriptor of this process open on that file (-1 when none).
int DescripteurDe(const std::string& AFichier) {
  // Under Linux each entry here is a link named after a descriptor number and leading to the open
  // file. The path given must therefore be written just as the system resolves it.
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // The error code form does not throw: an unreadable entry gives an empty path, which matches
    // no file, and the search goes on.
    if (fs::read_symlink(e.path(), ec) == fs::path(AFichier)) return std::stoi(e.path().filename().string());
  }
  return -1;
}

TEST_F(NetBaseFichiers, AFlushThatFailsIsJournalledClosesTheBaseAndAsksTheServerToStop) {
  TSingletonJournalEvenements::Finaliser();
  DefinirRepertoiresUtilisateurJournal(Dossier.Chemin("journal") + u"/", Dossier.Chemin("temp") + u"/");
  std::vector<Chaine> systeme;
  TEventLogger::DefinirSortie([&](const Chaine&, int, const Chaine& AMessage) { systeme.push_back(AMessage); });
  TSingletonJournalEvenements::DefinirJournalHTML(u"Essai");
  TSingletonJournalEvenements::SetAvecHTML(false);
  // Done before the base writes its command, so the class is known when EcrireCommandes meets it.
  DeclarerClasseCommandeFichier(&TCommandePays::Classe);

  auto* base = BaseCreee(Nom("pays.ztv"));
  auto* c = Creer<TCommandePays>();
  base->NetFichier(0)->EcrireCommandes({c});
  Liberer(c);
  // The file's descriptor now leads to a device that cannot be synced.
  const int fd = DescripteurDe(Dossier.Octets("pays.ztv"));
  ASSERT_GE(fd, 0);
  const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  // dup2 keeps the number and changes what it leads to, so the base's handle goes on using it
  // unaware. Linux refuses fsync on /dev/null, which makes the flush fail without a faulty disk.
  // The descriptor nul can be closed at once, since fd keeps the device open.
  ASSERT_EQ(::dup2(nul, fd), fd);
  ::close(nul);
  base->CommencerTraitementServeur();
  try {
    base->TerminerTraitementServeur();
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionArretServeurNecessaire& x) {
    EXPECT_EQ(x.Resultat()->GetMessage(), u"Erreur écriture fichier : Flush");
  }
  // The exception must not leave a half-finished state: when it reaches the caller, the base is
  // closed and the step is ended.
  EXPECT_FALSE(base->EstChargee());
  EXPECT_FALSE(base->TraitementEnCours());
  EXPECT_EQ(systeme, std::vector<Chaine>{u"Base\r\nFlush en erreur\r\nErreur écriture fichier : fermeture base\r\n"});
  Liberer(base);
  TSingletonJournalEvenements::Finaliser();
  // The output function refers to the local vector systeme, so it is removed before that vector
  // goes out of scope.
  TEventLogger::DefinirSortie({});
}

// --- Writes cut at any point ---

// A base of countries large enough for its write to take many pieces.
constexpr uint32_t KNombrePays = 20000;

// Opens the base of countries from its files, adds countries, changes its
// currency and writes it back to its files.
void ModifierEtEcrire(const Chaine& ANom) {
  auto* base = Creer<TNetBasePays>();
  TRef<IErreur> e;
  base->LireBaseDepuisFichiers(ANom, GOF_LectureEcriture, e);
  // The 100 countries and the new currency change both the data and the parameters, so a mixture
  // of old and new content would show in one or the other.
  for (uint32_t i = 0; i < 100; ++i) {
    TypePays p{0, u"Nouveau"};
    base->Pays->CreerCS(p);
  }
  base->Parametres->Devise = u"CHF";
  base->EcrireBase(nullptr, e);
  Liberer(base);
}

// Differs from 0, a write that ended without reaching the step, and from 2, an exception. The test
// can thus tell that the child stopped where it was asked to.
constexpr int KCodeArrete = 42;

// Runs ModifierEtEcrire in a child process that ends at once (_exit, as a
// kill would leave it) the AFois-th time its write reaches AEtape; the
// child's exit code.
int EcrireDansUnEnfant(const Chaine& ANom, TypeEtapeEcritureFichier AEtape, int AFois) {
  // The child works on its own copy of the memory, so its hook and counter do not touch the
  // parent. Each of its paths ends in _exit; returning would run the remaining tests a second time
  // in the child.
  const pid_t pid = ::fork();
  if (pid == 0) {
    int vus = 0;
    DefinirCrochetEcritureFichier([&](TypeEtapeEcritureFichier AVue) {
      // The && makes the counter advance just for the step asked for. With eefMorceauCopie and 3,
      // other steps pass uncounted and the child ends at the third piece of the copy.
      if (AVue == AEtape && ++vus == AFois) ::_exit(KCodeArrete);
    });
    try {
      ModifierEtEcrire(ANom);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  // A child ended by a signal has no exit code and gives -1, which matches no expected value.
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// The journal's lines, captured for the time of a test.
struct TJournalCapture {
  // The output function keeps the address of this object, so it must stay where it was built until
  // its destructor runs. Any journal left by an earlier test is ended before the new folders are
  // set.
  explicit TJournalCapture(const TDossierDEssai& ADossier) {
    TSingletonJournalEvenements::Finaliser();
    DefinirRepertoiresUtilisateurJournal(ADossier.Chemin("journal") + u"/", ADossier.Chemin("temp") + u"/");
    TEventLogger::DefinirSortie([this](const Chaine&, int, const Chaine& AMessage) { Lignes.push_back(AMessage); });
    TSingletonJournalEvenements::DefinirJournalHTML(u"Essai");
    TSingletonJournalEvenements::SetAvecHTML(false);
  }
  // Runs while Lignes still exists, so a line written during Finaliser has somewhere to go; the
  // output is removed after that.
  ~TJournalCapture() {
    TSingletonJournalEvenements::Finaliser();
    TEventLogger::DefinirSortie({});
  }
  std::vector<Chaine> Lignes;
};

TEST_F(NetBaseFichiers, AWriteKilledAtAnyPointLeavesTheOldOrTheNewContentAtTheNextOpening) {
  TJournalCapture journal(Dossier);
  auto* base = BaseCreee(Nom("pays.ztv"));
  // Starts at 1 because BaseCreee has already added one country: 1 + 19999 gives the 20000
  // expected later.
  for (uint32_t i = 1; i < KNombrePays; ++i) {
    TypePays p{0, u"Pays"};
    base->Pays->CreerCS(p);
  }
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  ASSERT_FALSE(e);
  Liberer(base);
  const std::string ancien = Dossier.Lire("pays.ztv");
  // The new content and the number of times each step is reached, from a
  // write that is not cut.
  std::map<TypeEtapeEcritureFichier, int> nombres;
  DefinirCrochetEcritureFichier([&](TypeEtapeEcritureFichier AEtape) { ++nombres[AEtape]; });
  ModifierEtEcrire(Nom("pays.ztv"));
  // The hook refers to the local map. Removing it here also keeps the counts as they are for the
  // cases below, which use them to find the last pieces.
  DefinirCrochetEcritureFichier(nullptr);
  const std::string nouveau = Dossier.Lire("pays.ztv");
  ASSERT_NE(nouveau, ancien);
  // Division rounded up: a content of two full pieces and one byte gives 3.
  const int morceaux = static_cast<int>((nouveau.size() + KTailleMorceauEcriture - 1) / KTailleMorceauEcriture);
  // With at least 20 pieces, the 15th is still well before the last ones, so the cases in the
  // table stop at different points.
  ASSERT_GE(morceaux, 20);
  // The file step is reached once more than there are pieces, because it is also called just after
  // the file is emptied. The copy's header does not count as a piece.
  EXPECT_EQ(nombres, (std::map<TypeEtapeEcritureFichier, int>{{eefAvantCopie, 1},
                                                             {eefMorceauCopie, morceaux},
                                                             {eefCopieComplete, 1},
                                                             {eefMorceauFichier, morceaux + 1},
                                                             {eefFichierComplet, 1},
                                                             {eefCopieSupprimee, 1}}));
  // (Step, the how-manieth time (negative: from the last), whether the new
  // content is found, the journal lines of the opening.) The first piece of
  // the file comes right after it is emptied; once its last piece is in,
  // the file already holds the new content.
  struct TCas {
    TypeEtapeEcritureFichier Etape;
    int Fois;
    bool Nouveau;
    // The count is 0 when there is nothing to settle: no copy was begun, the copy is already
    // deleted, or the file already equals it and the copy is removed without a line.
    size_t LignesJournal;
  };
  const TCas cas[] = {
      {eefAvantCopie, 1, false, 0},      {eefMorceauCopie, 1, false, 1},   {eefMorceauCopie, 2, false, 1},
      {eefMorceauCopie, 3, false, 1},    {eefMorceauCopie, 4, false, 1},   {eefMorceauCopie, 9, false, 1},
      {eefMorceauCopie, -2, false, 1},   {eefMorceauCopie, -1, true, 1},   {eefCopieComplete, 1, true, 1},
      {eefMorceauFichier, 1, true, 1},   {eefMorceauFichier, 2, true, 1},  {eefMorceauFichier, 3, true, 1},
      {eefMorceauFichier, 5, true, 1},   {eefMorceauFichier, 9, true, 1},  {eefMorceauFichier, -3, true, 1},
      {eefMorceauFichier, -2, true, 1},  {eefMorceauFichier, -1, true, 0}, {eefFichierComplet, 1, true, 0},
      {eefCopieSupprimee, 1, true, 0},   {eefMorceauCopie, 15, false, 1},
  };
  for (const TCas& c : cas) {
    // A negative value counts back from the last time. With a step reached 20 times, -1 gives 20 +
    // 1 - 1 = 20 and -2 gives 19.
    const int fois = c.Fois > 0 ? c.Fois : nombres[c.Etape] + 1 + c.Fois;
    const std::string libelle = "step " + std::to_string(c.Etape) + ", time " + std::to_string(fois);
    // Each case starts again from the old file, so its outcome does not depend on the cases before
    // it.
    Dossier.Ecrire("pays.ztv", ancien);
    ASSERT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture"))) << libelle;
    ASSERT_EQ(EcrireDansUnEnfant(Nom("pays.ztv"), c.Etape, fois), KCodeArrete) << libelle;
    // Cleared after the child has ended, so the lines counted are those of the reopening alone.
    journal.Lignes.clear();
    auto* lue = Creer<TNetBasePays>();
    // Even a read-only opening has to settle the interrupted write: the checks below look at the
    // file on disk as well as at what was loaded.
    lue->LireBaseDepuisFichiers(Nom("pays.ztv"), GOF_LectureSeule, e);
    EXPECT_FALSE(e) << libelle;
    EXPECT_EQ(lue->Pays->NombreArticles(), c.Nouveau ? KNombrePays + 100 : KNombrePays) << libelle;
    EXPECT_EQ(lue->Parametres->Devise, c.Nouveau ? u"CHF" : u"EUR") << libelle;
    Liberer(lue);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two large files.
    EXPECT_TRUE(Dossier.Lire("pays.ztv") == (c.Nouveau ? nouveau : ancien)) << libelle;
    EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture"))) << libelle;
    EXPECT_EQ(journal.Lignes.size(), c.LignesJournal) << libelle;
  }
}

// The bytes of a copy: "ZVECRITURE", the content's size (64 bits) and CRC-32,
// then the content.
std::string Copie(const std::string& AContenu) {
  std::string o = "ZVECRITURE";
  // Lowest byte first: a size of 300 is written as 44, 1, then six zeros. The conversion to 64
  // bits is needed because the last shift is by 56. With the 10 letters and the 4 bytes of the
  // CRC, the header takes 22 bytes.
  for (int i = 0; i < 8; ++i) o.push_back(static_cast<char>(uint64_t{AContenu.size()} >> (8 * i)));
  const uint32_t crc = TMethodesMathematique::Crc32(AContenu.data(), AContenu.size());
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<char>(crc >> (8 * i)));
  return o + AContenu;
}

TEST_F(NetBaseFichiers, TheCopyOfAWriteIsItsHeaderThenTheWholeNewContentAndTheFileStaysHeldThroughout) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  std::string copie;
  int refus = 0;
  DefinirCrochetEcritureFichier([&](TypeEtapeEcritureFichier AEtape) {
    // The copy is read at this step because it is complete here and deleted by the end of the
    // write.
    if (AEtape == eefCopieComplete) copie = Dossier.Lire("pays.ztv.ecriture");
    // At every step another writer is kept out.
    try {
      // If the opening succeeded, the handle would be released at once and the refusal not
      // counted, so the total below would fall short.
      Liberer(Creer<TFichierReseau>(Dossier.Octets("pays.ztv"), false, false, false, nullptr, GOF_LectureEcriture));
    } catch (const Exception&) {
      ++refus;
    }
  });
  base->Parametres->Devise = u"CHF";
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  DefinirCrochetEcritureFichier(nullptr);
  EXPECT_FALSE(e);
  // The expected copy is rebuilt from the file as it ends up, which ties the header and the
  // content to what was finally written.
  EXPECT_EQ(copie, Copie(Dossier.Lire("pays.ztv")));
  EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture")));
  EXPECT_EQ(refus, 7);  // before the copy, its one piece, synced, emptied, one piece, synced, copy deleted
  Liberer(base);
}

TEST_F(NetBaseFichiers, AtOpeningACompleteCopyReplacesTheFileAndAnIncompleteOneGoesUnlessTheFileIsHeld) {
  TJournalCapture journal(Dossier);
  auto* base = BaseCreee(Nom("pays.ztv"));
  base->FermerFichiers();
  const std::string ancien = Dossier.Lire("pays.ztv");
  base->Parametres->Devise = u"CHF";
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  // Given a formatter, the write goes to memory although the base's files are closed, so the new
  // content is obtained without touching the old file.
  base->EcrireBase(f, e);
  Liberer(f);
  Liberer(base);
  // The stream has four bytes ahead of the block; they are not part of the file's content and are
  // left out.
  const std::string nouveau = flux.Octets().substr(4);  // the control file's one block
  const Chaine nom = Nom("pays.ztv");
  const Chaine nomCopie = Nom("pays.ztv.ecriture");
  // (File on disk, copy beside it, the file afterwards, the journal line.)
  struct TCas {
    std::string Fichier;
    std::string Copie;
    std::string Apres;
    // An empty text means that no line is expected at all, not an empty line.
    Chaine Ligne;
  };
  const Chaine retabli = u"Base\r\nEcriture interrompue\r\nLe fichier " + nom +
                         u", dont l'écriture a été interrompue, est rétabli depuis sa copie complète " + nomCopie +
                         u"\r\n";
  const Chaine supprimee =
      u"Base\r\nEcriture interrompue\r\nCopie incomplète " + nomCopie + u" supprimée : le fichier " + nom + u" est gardé\r\n";
  // One byte short: the header is whole, but it announces one byte more than is there.
  const std::string coupee = Copie(nouveau).substr(0, Copie(nouveau).size() - 1);
  std::string abimee = Copie(nouveau);
  // Flipping one bit of the last byte keeps the size right, so this copy can be told from a good
  // one by its CRC alone.
  abimee.back() = static_cast<char>(abimee.back() ^ 1);
  // The 15-byte copy stops after the 10 letters and 5 of the 8 size bytes. The last one announces
  // size 0 and CRC 0, which would fit an empty content, so the extra byte after the header is what
  // betrays it.
  const TCas cas[] = {
      {ancien.substr(0, 100), Copie(nouveau), nouveau, retabli},               // the file cut
      {"", Copie(nouveau), nouveau, retabli},                                  // the file emptied
      {ancien, Copie(nouveau), nouveau, retabli},                              // not begun yet
      {nouveau, Copie(nouveau), nouveau, u""},                                 // written, copy left
      {ancien, coupee, ancien, supprimee},                                     // the copy cut
      {ancien, Copie(nouveau).substr(0, 15), ancien, supprimee},               // inside its header
      {ancien, abimee, ancien, supprimee},                                 // damaged
      {ancien, "ZVECRITURE" + std::string(12, '\0') + "x", ancien, supprimee}  // a size that lies
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    Dossier.Ecrire("pays.ztv", c.Fichier);
    Dossier.Ecrire("pays.ztv.ecriture", c.Copie);
    journal.Lignes.clear();
    // Called on the class with a name alone: the repair needs no base and no open file beforehand.
    TNetFichier::RetablirEcritureInterrompue(nom);
    EXPECT_TRUE(Dossier.Lire("pays.ztv") == c.Apres) << i;
    EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture"))) << i;
    EXPECT_EQ(journal.Lignes, c.Ligne.empty() ? std::vector<Chaine>{} : std::vector<Chaine>{c.Ligne}) << i;
  }
  // The file held by another (a writer may be alive): nothing touched.
  Dossier.Ecrire("pays.ztv", ancien);
  Dossier.Ecrire("pays.ztv.ecriture", coupee);
  // An ordinary read-write holder is enough to stop the repair; it need not be exclusive.
  auto* tenu = Creer<TFichierReseau>(Dossier.Octets("pays.ztv"), false, false, false, nullptr, GOF_LectureEcriture);
  journal.Lignes.clear();
  TNetFichier::RetablirEcritureInterrompue(nom);
  EXPECT_TRUE(fs::exists(Dossier.Octets("pays.ztv.ecriture")));
  EXPECT_TRUE(journal.Lignes.empty());
  Liberer(tenu);
  // Opening the base repairs it first; a missing file is made from a
  // complete copy.
  fs::remove(Dossier.Octets("pays.ztv"));
  // The file has just been removed, so its content can come from nowhere but the copy, even though
  // the base is opened read-only.
  Dossier.Ecrire("pays.ztv.ecriture", Copie(nouveau));
  auto* lue = Creer<TNetBasePays>();
  lue->LireBaseDepuisFichiers(nom, GOF_LectureSeule, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(lue->Parametres->Devise, u"CHF");
  EXPECT_EQ(lue->Pays->NombreArticles(), 1u);
  Liberer(lue);
  EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture")));
  // Opened to write, the file is repaired through its own handle, which
  // holds it from then on.
  for (TypeModeOuvertureFichier mode : {GOF_LectureEcriture, GOF_LectureEcritureExclusive, GOF_LectureSeule}) {
    Dossier.Ecrire("pays.ztv", ancien.substr(0, 100));
    Dossier.Ecrire("pays.ztv.ecriture", Copie(nouveau));
    auto* ouverte = Creer<TNetBasePays>();
    // Sets the names without opening anything, so the repair seen below is the work of
    // OuvrirFichier.
    ASSERT_TRUE(ouverte->SetNomBase(nom));
    journal.Lignes.clear();
    ouverte->NetFichier(0)->OuvrirFichier(mode, false);
    ASSERT_NE(ouverte->NetFichier(0)->Fichier(), nullptr) << mode;
    // Read through the handle just opened, which shows that it leads to the repaired content and
    // not to the 100 bytes that were there before.
    EXPECT_EQ(ouverte->NetFichier(0)->ContenuOuvert(), nouveau) << mode;
    EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture"))) << mode;
    EXPECT_EQ(journal.Lignes, std::vector<Chaine>{retabli}) << mode;
    Liberer(ouverte);
  }
}

}  // namespace

namespace {

TEST_F(NetBaseFichiers, ASaveAsTakesTheNewNameButNeverTouchesATargetAnotherHolds) {
  auto* base = BaseCreee(Nom("pays.ztv"), true);
  // A file that the base does not manage but that shares its name; the save-as must bring it along
  // as "autre.txt".
  Dossier.Ecrire("pays.txt", "notes");
  Dossier.Ecrire("autre.ztv", "tenu");
  TInfosFichierEnregistrerSous infos;
  // A name without folder lies beside the base.
  infos.InitChoixImpose(u"autre.ztv", true);
  TRef<IErreur> e;
  {
    // The holder is released at the end of this block, so the same call made again below finds the
    // target free.
    TPossede<TFichierReseau> tenu(Creer<TFichierReseau>(Dossier.Octets("autre.ztv"), false, false, false, nullptr,
                                                        GOF_LectureEcriture));
    EXPECT_THROW(base->EnregistrerSous(&infos, {u".sem"}, true, false, e), EExceptionVerrouillageFichier);
  }
  EXPECT_EQ(Dossier.Lire("autre.ztv"), "tenu");
  // After the refusal the base keeps its old name and its open file, so work can go on as if the
  // save-as had not been asked for.
  EXPECT_EQ(base->NomBase(), Nom("pays.ztv"));
  EXPECT_NE(base->NetFichier(0)->Fichier(), nullptr);

  base->EnregistrerSous(&infos, {u".sem"}, true, false, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(base->NomBase(), Nom("autre.ztv"));
  // The state that marks a save-as in progress must be gone once it ends.
  EXPECT_FALSE(AvecEtat(base->GetEtatsBase(), ebEnEnregistrerSous));
  EXPECT_TRUE(fs::exists(Dossier.Octets("autre.zta")));
  EXPECT_EQ(Dossier.Lire("autre.txt"), "notes");
  EXPECT_TRUE(fs::exists(Dossier.Octets("pays.ztv")));
  // The same name, letter case aside, only writes the base.
  infos.InitChoixImpose(Nom("AUTRE.ZTV"), false);
  base->EnregistrerSous(&infos, {}, false, false, e);
  EXPECT_EQ(base->NomBase(), Nom("autre.ztv"));
  EXPECT_FALSE(fs::exists(Dossier.Octets("AUTRE.ZTV")));
  // A base that asks no name: the save-as is abandoned.
  infos.InitChoixUtilisateur(Dossier.Chemin());
  EXPECT_THROW(base->EnregistrerSous(&infos, {}, false, false, e), EExceptionAbandonUtilisateur);
  base->FermerFichiers();
  Liberer(base);

  // Opened with an annex, like the base that was saved, so that both files written under the new
  // name are expected.
  auto* lue = Creer<TNetBasePays>(true);
  lue->LireBaseDepuisFichiers(Nom("autre.ztv"), GOF_LectureSeule, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(lue->Pays->NombreArticles(), 1u);
  Liberer(lue);
}

}  // namespace
