#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/runtime/JournalEvenements.h"
#include "app/system/CompresseurZip.h"
#include "app/system/testing/DossierDEssai.h"
#include "data/netbase/NetXi.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "net/netbase/NetBase.h"
#include "net/orders/NetNotifiantReseau.h"
#include "net/orders/OrdreReseau.h"

namespace EssaiNetBaseFichiers {
struct TypePays {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
};
ZV_ENREGISTREMENT_FIXE(TypePays, 68, (Ident, 0, EstIdent()), (Nom, 4))
class TXiPays : public TXiClientServeur<TypePays> {};
}  // namespace EssaiNetBaseFichiers
ZV_TYPEINFO(EssaiNetBaseFichiers::TypePays);

namespace {

using namespace EssaiNetBaseFichiers;
namespace fs = std::filesystem;

const TClasseNetFormatter KFormat{u"TFormatPays", 2120, PMV_ZV};

// A parameter block of one text, so that its encoded size can change.
class TParametresPays : public TParametresBase {
 public:
  TParametresPays() : TParametresBase(u"PAYS") {}
  void Initialiser() override { Devise.clear(); }
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  Chaine Devise = u"EUR";
};
class TNetParametresPays : public TNetParametresBase {
 public:
  TNetParametresPays(TObjetInterfacable* ANetBase, TParametresPays* ABloc) : TNetParametresBase(ANetBase, ABloc), FBloc(ABloc) {}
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
  TParametresPays* FBloc;
};

// A base of countries; with AAvecAnnexe a second file ".zta" holds a copy
// of the table under another name.
class TNetBasePays : public TNetBase {
 public:
  TNetBasePays(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats, const TRef<TListeNetFormatterClass>& AListe,
               bool AAvecAnnexe)
      : TNetBase(ARang, ABaseXi, AEtats, AListe), FAvecAnnexe(AAvecAnnexe) {
    SetVersionEcriture(CreerVersion(u"ZV", 8, 0, 0, 0));
  }
  explicit TNetBasePays(bool AAvecAnnexe = false)
      : TNetBasePays(0, nullptr, 0,
                     TRef<TListeNetFormatterClass>(
                         Creer<TListeNetFormatterClass>(&KFormat, std::vector<const TClasseNetFormatter*>{&KFormat})),
                     AAvecAnnexe) {}
  TNetBase* CreerBaseDeMemeClasse(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                                  const TRef<TListeNetFormatterClass>& AListe) override {
    return Creer<TNetBasePays>(ARang, ABaseXi, AEtats, AListe, FAvecAnnexe);
  }
  ~TNetBasePays() override {
    OublierNetDonnees();
    Liberer(Pays);
    Liberer(Annexe);
    Liberer(Parametres);
  }
  void CreerNetDonnees() override {
    AjouterNetParametresBase(Creer<TNetParametresPays>(this, Parametres));
    AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Pays", Pays, nullptr, true), u".ztv");
    if (FAvecAnnexe) AjouterNetDonnee(Creer<TNetXiEnregistrement>(this, u"Annexe", Annexe, nullptr, true), u".zta");
  }
  void ViderBaseXi() override {
    Pays->Vider();
    Annexe->Vider();
  }
  void TraiterFichiersObsoletes(const std::vector<Chaine>& AFichiers) override { Traites = AFichiers; }
  bool FAvecAnnexe;
  TXiPays* Pays = Creer<TXiPays>();
  TXiPays* Annexe = Creer<TXiPays>();
  TParametresPays* Parametres = Creer<TParametresPays>();
  std::vector<Chaine> Traites;
};

struct TEcoute {
  void Recevoir(TNetBase*, TypeEvenementNetBase e) { Recus.push_back(e); }
  std::vector<TypeEvenementNetBase> Recus;
};

class NetBaseFichiers : public ::testing::Test {
 protected:
  Chaine Nom(const char* ANom) const { return Dossier.Chemin(ANom); }
  TDossierDEssai Dossier;
};

// A base created with its files, then written with one country.
TNetBasePays* BaseCreee(const Chaine& ANom, bool AAvecAnnexe = false) {
  auto* base = Creer<TNetBasePays>(AAvecAnnexe);
  TRef<IErreur> e;
  base->CreerBaseAvecFichiers(ANom, GOF_Aucun, e);
  EXPECT_FALSE(e);
  TypePays p{0, u"France"};
  base->Pays->CreerCS(p);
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
  EXPECT_NE(base->NetFichier(0)->Fichier(), nullptr);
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
  EXPECT_EQ(refusee->NetFichier(0)->Fichier(), nullptr);
  Liberer(refusee);
  Liberer(tenu);
  EXPECT_EQ(Dossier.Lire("pays.ztv"), octets);
  // No name: a clear error, nothing created.
  auto* sansNom = Creer<TNetBasePays>();
  EXPECT_THROW(sansNom->CreerBaseAvecFichiers(u"", GOF_Aucun, e), EExceptionEcritureFichier);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Création de la base impossible : aucun nom de fichier");
  Liberer(sansNom);
}

TEST_F(NetBaseFichiers, LookUpsCountsAndTheIdentifierOfEachWrite) {
  auto* base = BaseCreee(Nom("pays.ztv"), true);
  EXPECT_EQ(base->IndiceNetTable(dynamic_cast<TCustomNetTable*>(base->NetDonneeDeNom(u"Annexe"))), 1);
  EXPECT_EQ(base->IndiceNetTable(nullptr), -1);
  EXPECT_EQ(base->IndiceNetFichier(base->NetFichier(1)), 1);
  TAssociationStringCardinal* nombres = base->GetNombreArticlesParTable();
  EXPECT_EQ(nombres->GetValeur(u"Pays"), 1u);
  EXPECT_EQ(nombres->GetValeur(u"Annexe"), 0u);
  Liberer(nombres);
  EXPECT_EQ(base->NbFichiersManquants(), 0);
  const Chaine premier = base->IdentifiantBase();
  EXPECT_EQ(premier.size(), 38u);  // a braced GUID
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  EXPECT_NE(base->IdentifiantBase(), premier);
  base->ActiverEtatBase(ebIdentifiantBaseNul);
  EXPECT_EQ(base->IdentifiantBase(), u"");
  base->FermerFichiers();
  fs::remove(Dossier.Octets("pays.zta"));
  EXPECT_EQ(base->NbFichiersManquants(), 1);
  base->GarderNetFichiers(0);  // the control file remains
  EXPECT_EQ(base->NbNetFichiers(), 1);
  EXPECT_EQ(base->NbFichiersManquants(), 0);
  Liberer(base);
}

TEST_F(NetBaseFichiers, ParametersOfTheSameSizeRewriteOnlyTheHeaderAndParamSection) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  const std::string avant = Dossier.Lire("pays.ztv");
  // (Case, new value, whether the rest of the file stays byte for byte.)
  struct TCas {
    const char16_t* Devise;
    bool MemeTaille;
  };
  for (const TCas& cas : {TCas{u"CHF", true}, TCas{u"Franc suisse", false}}) {
    base->Parametres->Devise = cas.Devise;
    TRef<IErreur> e;
    base->EcrireParametresBases(e);
    EXPECT_FALSE(e) << plat::ToUtf8(cas.Devise);
    const std::string apres = Dossier.Lire("pays.ztv");
    EXPECT_FALSE(fs::exists(Dossier.Octets("pays.ztv.ecriture")));
    if (cas.MemeTaille) {
      ASSERT_EQ(apres.size(), avant.size());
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
  lue->Parametres->Devise = u"?";
  EXPECT_TRUE(lue->LireParametresSeulement(Nom("pays.ztv")));
  EXPECT_EQ(lue->Parametres->Devise, u"Franc suisse");
  EXPECT_EQ(lue->Pays->NombreArticles(), 0u);  // the data are not read
  EXPECT_EQ(lue->NetFichier(0)->Fichier(), nullptr);
  Liberer(lue);
  Liberer(base);
}

TEST_F(NetBaseFichiers, ParametersOfAClosedOrDamagedFileLeaveItAsItWas) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  base->FermerFichiers();
  TRef<IErreur> e;
  base->EcrireParametresBases(e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Erreur lors de la réécriture des paramètres");
  // A control file cut inside its PARAM section: an error, the file kept.
  std::string octets = Dossier.Lire("pays.ztv");
  octets.resize(290);
  Dossier.Ecrire("pays.ztv", octets);
  base->NetFichier(0)->OuvrirFichier(GOF_LectureEcriture, true);
  base->Parametres->Devise = u"USD";
  e = nullptr;
  base->EcrireParametresBases(e);
  EXPECT_TRUE(e);
  EXPECT_EQ(Dossier.Lire("pays.ztv"), octets);
  base->FermerFichiers();
  auto* lue = Creer<TNetBasePays>();
  EXPECT_FALSE(lue->LireParametresSeulement(Nom("pays.ztv")));
  EXPECT_FALSE(lue->LireParametresSeulement(Nom("absent.ztv")));
  Liberer(lue);
  Liberer(base);
}

TEST_F(NetBaseFichiers, FilesOfAnOlderLayoutGoAtTheNextWriteButOnlyBesideTheBase) {
  auto* base = BaseCreee(Nom("pays.ztv"));
  Dossier.Ecrire("pays.old", "ancien");
  Dossier.Ecrire("ailleurs/pays.old", "garde");
  base->NoterFichiersObsoletes({Nom("pays.ztv"), Nom("pays.old"), Nom("ailleurs/pays.old")});
  EXPECT_EQ(base->FichiersObsoletes(), (std::vector<Chaine>{Nom("pays.old"), Nom("ailleurs/pays.old")}));
  EXPECT_EQ(base->Traites, base->FichiersObsoletes());
  TRef<IErreur> e;
  base->EcrireBase(nullptr, e);
  EXPECT_FALSE(e);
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
  bool AjouterFichier(const Chaine&, bool) override { return false; }
  bool AjouterFichierDepuisStream(const Chaine& ANom, std::istream& AFlux, bool) override {
    Noms.push_back(ANom);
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
  for (const TCas& c : {TCas{true, true, "copie.txt", "copie.ztv"}, TCas{false, false, "copie2.bin", "copie2.bin"}}) {
    Dossier.Ecrire(c.Obtenue, "ancien contenu");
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
  EXPECT_FALSE(f->CopierFichier(Nom("copie3.ztv"), false, false) == nullptr);  // not open, no system copy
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
  EXPECT_EQ(copie->GetEtatsBase(), EtatBase(ebCopieNonProprietaire));
  EXPECT_EQ(copie->GetRangBase(), source->GetRangBase());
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
  TNetNotifiantReseau* NotifiantReseau() const override { return const_cast<TNetNotifiantReseau*>(&Notifiant); }
  TNetNotifiantReseau Notifiant{10, 3, 5};
};

TEST_F(NetBaseFichiers, TheNotifierCollectsDuringAServerStepAndOneStepAtATime) {
  auto* base = Creer<TNetBasePaysNotifiee>();
  EXPECT_FALSE(base->NotifiantReseau()->TraitementReseauEnCours());
  EXPECT_TRUE(base->CommencerTraitementServeurAvecNotifiant());
  EXPECT_TRUE(base->NotifiantReseau()->TraitementReseauEnCours());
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
const TClasseDe<TCommandePays, TClasseOrdreReseau> TCommandePays::Classe{u"TCommandePays", &TCommandeReseau::Classe};

// The descriptor of this process open on that file (-1 when none).
int DescripteurDe(const std::string& AFichier) {
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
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
  DeclarerClasseCommandeFichier(&TCommandePays::Classe);

  auto* base = BaseCreee(Nom("pays.ztv"));
  auto* c = Creer<TCommandePays>();
  base->NetFichier(0)->EcrireCommandes({c});
  Liberer(c);
  // The file's descriptor now leads to a device that cannot be synced.
  const int fd = DescripteurDe(Dossier.Octets("pays.ztv"));
  ASSERT_GE(fd, 0);
  const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_EQ(::dup2(nul, fd), fd);
  ::close(nul);
  base->CommencerTraitementServeur();
  try {
    base->TerminerTraitementServeur();
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionArretServeurNecessaire& x) {
    EXPECT_EQ(x.Resultat()->GetMessage(), u"Erreur écriture fichier : Flush");
  }
  EXPECT_FALSE(base->EstChargee());
  EXPECT_FALSE(base->TraitementEnCours());
  EXPECT_EQ(systeme, std::vector<Chaine>{u"Base\r\nFlush en erreur\r\nErreur écriture fichier : fermeture base\r\n"});
  Liberer(base);
  TSingletonJournalEvenements::Finaliser();
  TEventLogger::DefinirSortie({});
}

}  // namespace
