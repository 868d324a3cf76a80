// Bases of older versions as the product reads them: the formatters of its
// older files, the parameter section of bases of version 7 and of bases
// below 7, the multi-file layout with its tables' own files, the position
// manager and the conversion into the current layouts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "app/system/Fichiers.h"
#include "data/base/CleEtrangere.h"
#include "data/base/I_ConfigurationFichierExterne.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "data/netbase/NetParametresBase.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "foundation/testing/Octets.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetParametresZV.h"
#include "nettables/SupFormatters.h"
#include "nettables/SupParametresBaseZV.h"

namespace fs = std::filesystem;

namespace {

TypeVersion V(uint32_t A, uint32_t B, uint32_t C, uint32_t D = 0) { return CreerVersion(u"ZENTAVIO", A, B, C, D); }

// Bytes written in turn by a binary formatter of that encoding.
struct Ecrit {
  explicit Ecrit(TEncoding AEncodage = TEncoding::Utf8) : f(Creer<TBinaryFormatter>(AEncodage, true, &flux, false)) {}
  template <class T>
  Ecrit& operator<<(const T& AValeur) {
    f->Write(AValeur);
    return *this;
  }
  Ecrit& Brut(const std::string& AOctets) {
    f->Write(AOctets.data(), static_cast<int>(AOctets.size()));
    return *this;
  }
  Ecrit& Mots(std::initializer_list<uint16_t> AMots) {
    for (uint16_t m : AMots) *this << m;
    return *this;
  }
  Ecrit& Canary() { return *this << CANARY_PARAMETRES_BASE; }
  std::string Octets() const { return flux.Octets(); }
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f;
};

// A 9-byte hour label (bases before 7.0.99).
std::string Libelle9(const std::string& ATexte, bool AEcran) {
  std::string o(9, '\0');
  o[0] = static_cast<char>(ATexte.size());
  o.replace(1, ATexte.size(), ATexte);
  o[7] = AEcran;
  o[8] = 1;
  return o;
}

const std::string KFin("\x04\0\0\0\x03" "FIN", 8);

class BasesAnciennesZV : public ::testing::Test {
 protected:
  void TearDown() override {
    netBase.Remplacer();
    base.Remplacer();
    for (auto& [classe, fabrique] : FAvant) RecenserClasseNetXiZV(classe, fabrique);
    std::error_code ec;
    if (!FDossier.empty()) fs::remove_all(FDossier, ec);
  }

  // Every layout that AVersion selects and that this program has no class
  // for yet gets the least form under its own name, for the time of the
  // test: the base's own steps are what is looked at here.
  void DispositionsDe(const TypeVersion& AVersion) {
    for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
      const std::u16string_view c = ClasseNetXiPourVersion(l, AVersion);
      if (c.empty() || FabriqueNetXiZV(c) || FAvant.count(c)) continue;
      FAvant[c] = nullptr;
      RecenserClasseNetXiZV(c, &FabriqueMinimale);
    }
  }
  void Recenser(std::u16string_view AClasse, TFabriqueNetXiZV AFabrique) {
    if (!FAvant.count(AClasse)) FAvant[AClasse] = FabriqueNetXiZV(AClasse);
    RecenserClasseNetXiZV(AClasse, AFabrique);
  }
  static TNetXi* FabriqueMinimale(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi) {
    return Creer<TNetXiZVMinimale>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV(),
                                   Chaine(ClasseNetXiPourVersion(ALigne, ANetBase->GetVersionBase())));
  }

  const fs::path& Dossier() {
    if (FDossier.empty()) {
      FDossier = fs::temp_directory_path() / ("zv_anciennes_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
      fs::remove_all(FDossier);
      fs::create_directories(FDossier);
    }
    return FDossier;
  }
  void EcrireFichier(const std::string& ANom, const std::string& AOctets) {
    std::ofstream(Dossier() / ANom, std::ios::binary).write(AOctets.data(), static_cast<std::streamsize>(AOctets.size()));
  }

  TNetParametresBaseZV* Bloc(std::u16string_view ANom) {
    return static_cast<TNetParametresBaseZV*>(netBase->NetDonneeParametresBase()->NetParametresBase(Chaine(ANom)));
  }
  // The body of the section of a base of version 7 (7.0.ARelease), current
  // layout before 8.0.0: places and hours a day, then the blocks as such a
  // base holds them.
  std::string Section7(uint16_t ARelease, TEncoding AEncodage = TEncoding::Utf8) {
    Ecrit e(AEncodage);
    e.Mots({7, 0, ARelease, 2}).Brut(std::string(16, '\0'));
    e << uint32_t{12} << uint32_t{6};
    e << Chaine(u"TPS") << 45901.0 << int64_t{0x1E} << true << uint32_t{KLundiASamedi} << 45000.0;
    e << Chaine(u"DP") << true << uint32_t{5} << uint32_t{7} << uint32_t{1} << uint32_t{0x03} << false << uint32_t{1}
      << uint32_t{2} << uint32_t{6};
    for (int p = 0; p < 4; ++p) e << (p == 0) << uint8_t{3};
    e << Chaine(u"LIBH");
    for (int p = 0; p < 12; ++p) e.Brut(Libelle9(std::to_string(8 + p / 2) + "h", p % 2 == 0)).Brut(Libelle9("", false));
    e << Chaine(u"SIT") << uint32_t{0} << true << uint32_t{2} << false << uint32_t{0} << false << uint32_t{0}
      << uint32_t{3} << uint32_t{4};
    e << Chaine(u"STPR") << false;
    for (int32_t i = 21; i <= 28; ++i) e << i;
    e << Chaine(u"CFG") << true << false << false << false << Chaine(u"Accueil\u00e9.htm") << true << true << false
      << uint32_t{9} << uint32_t{0} << uint32_t{0} << Chaine(u"41");
    e << Chaine(u"PT") << Chaine(u"N") << false << int8_t{0} << 0.5 << int32_t{1} << int8_t{0};
    e.Canary() << false << uint32_t{3} << Chaine(u"S") << 46000.0;
    e.Canary() << false << 0.25 << uint32_t{2} << Chaine(u"A") << 46001.0 << false;
    e.Canary() << Chaine(u"E") << Chaine(u"c") << Chaine(u".csv") << false << int8_t{0} << 0.5 << int32_t{3};
    e << Chaine(u"I") << false << int8_t{0} << 0.5 << int32_t{4};
    e.Canary().Brut(std::string(20, '\x11')).Canary();
    Bloc(u"ETAB")->Ecrire(e.f.get());
    e.Brut(KFin);
    return e.Octets();
  }
  // The header and body of the section of a base below 7 (its places and
  // hours a day, working days and half-day place).
  std::string SectionAncienne(const TypeVersion& AVersion, uint16_t APlaces, uint16_t AHeures, uint16_t ADemiJournee,
                              uint16_t ADebutDP = 8) {
    Ecrit e(TEncoding::Ansi);
    e.Mots({static_cast<uint16_t>(AVersion.NoVersion), static_cast<uint16_t>(AVersion.NoSousVersion),
            static_cast<uint16_t>(AVersion.NoRelease), APlaces, 0, AHeures, KLundiASamedi, ADemiJournee, 0, 2, 3, 0});
    // The 40 raw bytes: contributions per year, 10 months, the half-board
    // on from ADebutDP to ADebutDP + 2 for 1, head counts not computed,
    // grouping, per students, entered head counts.
    e.Mots({0, 0, 1, 0, 10, 1, ADebutDP, static_cast<uint16_t>(ADebutDP + 2), 1, 0, 1, 0, 1, 1}).Brut(std::string(12, '\0'));
    for (int32_t i = 31; i <= 37; ++i) e << i;
    e << 45901.0;
    e.Brut(std::string("\x06\0\0\0\0\0\0", 7));  // weeks 1 and 2 locked
    e.Brut(std::string(20, '\x22'));
    for (int p = 0; p < APlaces; ++p) e.Brut(Libelle9(std::to_string(p) + "h", true)).Brut(Libelle9("", false));
    if (VersionInferieureAuxNumeros(AVersion, 6, 0, 99, 0, 3)) e.Brut(std::string(168, '\x33'));
    e << uint8_t{0x01};
    e << Chaine(u"  ") << true;
    std::string nom(256, '\0');
    nom[0] = 6;
    nom.replace(1, 6, "Lyc\xE9" "e ");
    e.Brut(nom);
    e << true << uint32_t{0} << Chaine(u"S") << 46000.0;         // server backup
    e << false << 0.25 << uint32_t{2} << Chaine(u"A") << 46001.0;  // archiving
    e << true << false << uint32_t{12};
    e.Brut(std::string(36, '\0'));
    e << true << Chaine(u"Auto") << uint32_t{2} << 46002.0;
    e << uint8_t{1};
    if (!VersionInferieureAuxNumeros(AVersion, 5, 0, 4, 0, 3)) {
      e << Chaine(u"N") << true << int8_t{0} << 0.5 << int32_t{1};
      if (!VersionInferieureAuxNumeros(AVersion, 6, 0, 5, 0, 3)) e << int8_t{0};
    }
    if (!VersionInferieureAuxNumeros(AVersion, 5, 0, 6, 0, 3)) e << true;
    if (!VersionInferieureAuxNumeros(AVersion, 5, 0, 99, 0, 3)) e << true;
    return e.Octets();
  }
  // Reads AOctets as the section; answers the bytes left.
  int64_t LireSection(const std::string& AOctets, TEncoding AEncodage = TEncoding::Utf8) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(AEncodage, true, &flux, false));
    LireParametresBaseZV(f.get(), netBase.get());
    return flux.Restant();
  }
  std::string EcrireSection() {
    Ecrit e;
    EcrireParametresBaseZV(e.f.get(), netBase.get(), TypeEtatTests{});
    return e.Octets();
  }

  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};

 private:
  std::map<std::u16string_view, TFabriqueNetXiZV> FAvant;
  fs::path FDossier;
};

// --- Formatters ---

TEST_F(BasesAnciennesZV, TheMultiFileHeaderGivesItsVersionWithTheSubReleaseFrom311On) {
  struct Cas {
    std::initializer_list<uint16_t> Mots;
    TypeVersion Attendue;
  };
  const Cas cas[] = {
      {{6, 0, 3, 8, 0, 8, 126, 4, 0, 0, 0, 0}, V(6, 0, 3, 0)},
      {{6, 0, 3, 8, 0, 8, 126, 4, 0, 0, 0, 9}, V(6, 0, 3, 9)},
      {{3, 1, 0, 8, 0, 8, 126, 4, 0, 0, 0, 9}, V(3, 1, 0, 0)},
      {{3, 1, 1, 8, 0, 8, 126, 4, 0, 0, 0, 9}, V(3, 1, 1, 9)},
  };
  for (const Cas& c : cas) {
    Ecrit e;
    e.Mots(c.Mots);
    TMemoryStream flux;
    flux.WriteBuffer(e.Octets().data(), 24);
    flux.SetPosition(5);
    const TClasseNetFormatter* classe = nullptr;
    TypeProduitMorvane produit = PMV_NONASSIGNE;
    TypeVersion lue{};
    ASSERT_EQ(ListeNetFormatterClassZV()->AnalyserFormatter(&flux, classe, produit, lue), 1);
    EXPECT_EQ(classe, &TSupFormatterSMPMultiFichier);
    EXPECT_EQ(produit, PMV_ZV);
    EXPECT_TRUE(VersionsEgales(lue, c.Attendue, 4)) << lue.NoVersion << "." << lue.NoSousVersion << "." << lue.NoRelease
                                                     << "." << lue.NoSousRelease;
    EXPECT_EQ(flux.GetPosition(), 5);
  }
}

TEST(FormattersAnciensZV, Version7NamesAreTranslatedBelow7_0_99WithoutRegardToCase) {
  struct Cas {
    const char16_t* Nom;
    TypeVersion Version;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {u"courrierEnvoye", V(7, 0, 98), u"LETTREENVOYEE"}, {u"SMS", V(7, 0, 5), u"SMSENVOYE"},
      {u"sms", V(6, 0, 5), u"SMSENVOYE"},                  {u"COURRIERENVOYE", V(7, 0, 99), u"COURRIERENVOYE"},
      {u"SMSTYPE", V(7, 0, 5), u"SMSTYPE"},                {u"COURS", V(7, 0, 5), u"COURS"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TraduireNomNetDonneeZV7(c.Nom, c.Version), c.Attendu) << plat::ToUtf8(c.Nom);
  EXPECT_EQ(TNetDataBaseFormatterZV7.Encodage(), TEncoding::Ansi);
  EXPECT_EQ(TSupFormatterSMPMultiFichier.Encodage(), TEncoding::Ansi);
  EXPECT_EQ(TSupXiFormatterCompteur.Encodage(), TEncoding::Ansi);
  EXPECT_EQ(TSupFormatterSMPMonoFichier.Encodage(), TEncoding::Utf8);
  EXPECT_EQ(TNetDataBaseFormatterZV7.FormatCommandes(), &TFSFichierCommandesAvantArticleNetXiSerialise::Classe);
  EXPECT_EQ(TSupFormatterSMPMonoFichier.FormatCommandes(), &TFSFichierCommandes::Classe);
}

TEST_F(BasesAnciennesZV, AVersion7FileNamingItsSentLettersInLowerCaseIsReadIntoTheLetters) {
  DispositionsDe(V(7, 0, 5));
  const std::string section = Section7(5, TEncoding::Ansi);
  auto fichier = [&](std::u16string_view ANom, uint16_t ASignature) {
    TypeEnteteNetFichier entete;
    entete.Signature = ASignature;
    entete.VersionFichier = 1;
    entete.VersionBase = V(7, 0, 5, 2);
    Ecrit e(TEncoding::Ansi);
    e.Brut(EncoderEnteteNetFichier(entete)) << int32_t{1};
    e << Chaine(u"PARAM") << static_cast<int32_t>(section.size());
    e.Brut(section);
    // An empty table: its ident counter and its count.
    e << Chaine(u"DATA") << Chaine(ANom) << Chaine(u"TNetLettreEnvoyee") << int32_t{8} << uint32_t{0} << uint32_t{0};
    return e.Octets();
  };
  EcrireFichier("Lycee.ztv", fichier(u"courrierenvoye", 3342));
  TRef<IErreur> e;
  netBase->LireBaseDepuisFichiers(plat::FromUtf8((Dossier() / "Lycee.ztv").string()), GOF_LectureSeule, e);
  EXPECT_FALSE(e) << (e ? plat::ToUtf8(e->GetMessage()) : "");
  EXPECT_TRUE(netBase->EstChargee());
  EXPECT_TRUE(VersionsEgales(netBase->GetVersionFichier(), V(7, 0, 5), 3));
  // The section's texts are in the single-byte code page.
  EXPECT_EQ(base->ParametresConfiguration()->FichierRacineHTML(), u"Accueil\u00e9.htm");
  EXPECT_EQ(base->ParametresTemps()->PlacesParJour(), 12u);
  netBase->FermerFichiers();

  // The same name in a current file is a datum no longer known.
  EcrireFichier("Courant.ztv", fichier(u"courrierenvoye", 2120));
  TRef<IErreur> courant;
  netBase->LireBaseDepuisFichiers(plat::FromUtf8((Dossier() / "Courant.ztv").string()), GOF_LectureSeule, courant);
  ASSERT_TRUE(courant);
  bool inconnue = false;
  for (const auto& d : courant->Descendants())
    inconnue = inconnue || plat::ToUtf8(d->GetMessage()).find("courrierenvoye est écrite") != std::string::npos;
  EXPECT_TRUE(inconnue) << plat::ToUtf8(courant->GetMessage());
  netBase->FermerFichiers();
}

// --- The section of version 7, below 8.0.0 ---

TEST_F(BasesAnciennesZV, ASection7_0_3ReadsItsTwoCardinalsAndOldStatusesAndIsWrittenBackCurrent) {
  EXPECT_EQ(LireSection(Section7(3)), 0);
  EXPECT_TRUE(AvecEtat(netBase->GetEtatsBase(), ebEnConversion));
  TParametresTemps& temps = *base->ParametresTemps();
  EXPECT_EQ(temps.PlacesParJour(), 12u);
  EXPECT_EQ(temps.HeuresParJour(), 6u);
  EXPECT_EQ(base->LibelleHeure()->GetStrLibelleHeures(H_Debut, 2), u"9h");
  const TParametresStatutProfesseur& statuts = *base->ParametresStatutProfesseur();
  EXPECT_FALSE(statuts.AncienApportEnAnnuel);
  EXPECT_EQ(statuts.AncienApportParDefautProfesseur, 21);
  EXPECT_EQ(statuts.MaxHSA(), 28);
  EXPECT_FALSE(base->ParametresConfiguration()->BaseConsultable);
  EXPECT_EQ(base->ParametresConfiguration()->IndicatifSMSDefaut(), u"41");

  // Written back: the four numbers of the version of writing, then the
  // time block at once (no Cardinals).
  const std::string ecrit = EcrireSection();
  EXPECT_EQ(ecrit.substr(0, 8), std::string("\x08\0\0\0\x06\0\x07\0", 8));
  EXPECT_EQ(ecrit.substr(24, 7), std::string("\x03\0\0\0TPS", 7));
  // And read back through the current layout.
  temps.SetPlacesParJour(20);
  EXPECT_EQ(LireSection(ecrit), 0);
  EXPECT_EQ(temps.PlacesParJour(), 12u);
  EXPECT_FALSE(AvecEtat(netBase->GetEtatsBase(), ebEnConversion));
}

// --- The section of bases below 7 ---

TEST_F(BasesAnciennesZV, AnOld5_0_5BodyHasNoModulesBooleanNoApprenticeshipAndSkips168Bytes) {
  base->ParametresConfiguration()->SetModulesEtCursusActives(true);
  base->ParametresConfiguration()->SetCFAActive(true);
  EXPECT_EQ(LireSection(SectionAncienne(V(5, 0, 5), 8, 8, 3), TEncoding::Ansi), 0);
  const TParametresConfiguration& config = *base->ParametresConfiguration();
  EXPECT_TRUE(config.ModulesEtCursusActives());  // not stored: kept
  EXPECT_FALSE(config.CFAActive());
  EXPECT_EQ(config.NomEtablissementDIZ(), u"Lyc\u00e9e ");
  EXPECT_TRUE(config.SuiviModificationPageHTML());
  EXPECT_TRUE(config.OldEffectifDesCoursCalcule);  // stored as not computed
  EXPECT_TRUE(config.GestionParEleves());
  EXPECT_TRUE(config.LienSelonAutresClasses());
  EXPECT_EQ(config.JoursConservationJournaux(), 12u);
  const TParametresTemps& temps = *base->ParametresTemps();
  EXPECT_EQ(temps.PlacesParJour(), 8u);
  EXPECT_EQ(temps.HeuresParJour(), 8u);
  EXPECT_EQ(temps.JoursOuvres().Valeur(), KLundiASamedi);
  EXPECT_EQ(temps.DomaineVerrouillage(), TypeDomaine::DepuisBits(0x06));
  EXPECT_DOUBLE_EQ(temps.PremiereDate().Value, 45901.0);
  EXPECT_TRUE(temps.ClotureAutomatique());
  EXPECT_EQ(base->LibelleHeure()->GetStrLibelleHeures(H_Debut, 7), u"7h");
  const TParametresStatutProfesseur& statuts = *base->ParametresStatutProfesseur();
  EXPECT_TRUE(statuts.AncienApportEnAnnuel);
  EXPECT_EQ(statuts.NbMoisParDefaut(), 10);
  EXPECT_EQ(statuts.AncienApportParDefautProfesseur, 31);
  EXPECT_EQ(statuts.T3MinParDefaut(), 37);
  const TParametresDemiPension& dp = *base->DemiPension();
  EXPECT_TRUE(dp.Activation());
  EXPECT_EQ(dp.EspacementMinimumClasse(), 2u);
  EXPECT_EQ(dp.EspacementMinimumProfesseur(), 3u);
  EXPECT_TRUE(dp.RegroupementAutourDP());
  const TParametresParametresTaches& taches = *base->ParametresTaches();
  EXPECT_EQ(taches.SauvegardeServeur().FrequenceSauvegarde, 1u);
  EXPECT_EQ(taches.ArchivageServeur().RepertoireArchivage, u"A");
  EXPECT_FALSE(taches.ArchivageServeur().AvecFichierExterne);
  EXPECT_EQ(taches.ExportationAutoSolvarin().Repertoire, u"N");
  EXPECT_EQ(taches.ExportationAutoSolvarin().GestionGroupe, GGES_ConservationDansListeGroupe);
  // A blank page name takes the default one of the base's name.
  EXPECT_EQ(config.FichierRacineHTML(), TNomFichierCompletHTML::FichierCompletParDefaut(netBase->NomBase()));
  EXPECT_TRUE(AvecEtat(netBase->GetEtatsBase(), ebEnConversion));

  // 6.0.5: the modules Boolean, the apprenticeship option stored, no bytes
  // skipped after 6.0.98.
  EXPECT_EQ(LireSection(SectionAncienne(V(6, 0, 5), 8, 8, 3), TEncoding::Ansi), 0);
  EXPECT_TRUE(config.CFAActive());
  EXPECT_EQ(LireSection(SectionAncienne(V(6, 0, 99), 8, 8, 3), TEncoding::Ansi), 0);
}

TEST_F(BasesAnciennesZV, AnOldHalfDayPlaceBeyondTheDayIsHalfTheDay) {
  struct Cas {
    uint16_t Places, DemiJournee;
    uint32_t Attendue;
  };
  for (const Cas& c : {Cas{8, 9, 4}, Cas{8, 8, 8}, Cas{10, 11, 5}, Cas{8, 3, 3}}) {
    EXPECT_EQ(LireSection(SectionAncienne(V(6, 0, 3), c.Places, 4, c.DemiJournee), TEncoding::Ansi), 0);
    EXPECT_EQ(base->DemiPension()->PlaceDemiJournee(), c.Attendue) << c.Places << " " << c.DemiJournee;
  }
}

TEST_F(BasesAnciennesZV, AGridConversionScalesTheOldHalfBoardAndRefusesAGridOfNoPlaceOrNoHour) {
  // The target grid, as the opening sets it: 16 places of 8 hours.
  netBase->ActiverEtatBase(ebEnConversionGrilleHoraire);
  TParametresTemps& temps = *base->ParametresTemps();
  temps.SetPlacesParJour(16);
  temps.SetHeuresParJour(8);
  // Read from 8 places of 8 hours: the places double.
  EXPECT_EQ(LireSection(SectionAncienne(V(6, 0, 3), 8, 8, 3, 2), TEncoding::Ansi), 0);
  EXPECT_EQ(temps.PlacesParJour(), 16u);
  EXPECT_EQ(temps.HeuresParJour(), 8u);
  const TParametresDemiPension& dp = *base->DemiPension();
  EXPECT_EQ(dp.PlaceDemiJournee(), 6u);
  EXPECT_EQ(dp.Debut(), 4u);
  EXPECT_EQ(dp.Fin(), 8u);
  EXPECT_EQ(dp.DureeService(), 2u);
  // The grid read, for the tables read after the section.
  EXPECT_EQ(PlacesParJourGrilleLue(), 8u);
  EXPECT_EQ(PlacesParHeureGrilleLue(), 1u);
  EXPECT_EQ(JoursOuvresGrilleLue().Valeur(), KLundiASamedi);
  EXPECT_EQ(netBase->GetAnciennesPlacesParJour(), 8u);
  EXPECT_EQ(netBase->GetAnciennesHeuresParJour(), 8u);
  // The hour labels of the 8 places read are put on the 16 of the target.
  EXPECT_EQ(base->LibelleHeure()->GetStrLibelleHeures(H_Debut, 2), u"1h");

  // A grid of no place, no hour, or fewer places than hours, is refused
  // before anything is divided.
  for (auto [places, heures] : {std::pair<uint16_t, uint16_t>{0, 8}, {8, 0}, {4, 8}}) {
    try {
      LireSection(SectionAncienne(V(6, 0, 3), places, heures, 3), TEncoding::Ansi);
      ADD_FAILURE() << places << " " << heures;
    } catch (const EExceptionAbandonLecture& x) {
      ASSERT_TRUE(x.Resultat());
      EXPECT_NE(plat::ToUtf8(x.Resultat()->GetMessage()).find("Conversion de la grille horaire impossible"),
                std::string::npos);
    }
  }
  // The current layout: read from 12 places of 6 hours onto 6 of 6, the
  // half-board's places halve and the time block keeps the target.
  temps.SetPlacesParJour(6);
  temps.SetHeuresParJour(6);
  temps.JoursOuvres().SetValeur(0x3E);
  EXPECT_EQ(LireSection(Section7(3)), 0);
  EXPECT_EQ(temps.PlacesParJour(), 6u);
  EXPECT_EQ(temps.HeuresParJour(), 6u);
  EXPECT_EQ(temps.JoursOuvres().Valeur(), 0x3E);
  EXPECT_EQ(PlacesParJourGrilleLue(), 12u);
  EXPECT_EQ(PlacesParHeureGrilleLue(), 2u);
  EXPECT_EQ(JoursOuvresGrilleLue().Valeur(), KLundiASamedi);
  EXPECT_EQ(dp.PlaceDemiJournee(), 3u);
  EXPECT_EQ(base->LibelleHeure()->GetStrLibelleHeures(H_Debut, 1), u"9h");
  // A grid of no place a day, likewise refused.
  std::string section = Section7(3);
  section[24] = 0;  // no place a day
  section[25] = 0;
  EXPECT_THROW(LireSection(section), EExceptionAbandonLecture);
  netBase->DesactiverEtatBase(ebEnConversionGrilleHoraire);
}

TEST(OuvertureAncienneZV, OpeningABaseReadOntoAnotherGridSetsTheTargetGridThatItsSectionKeeps) {
  TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseClientServeurZV> net(Creer<TNetBaseClientServeurZV>(0, base.get(), 0));
  net->SetGrilleCibleConversion({16, 8, 0x3E});
  net->OuvrirBase();
  EXPECT_EQ(base->ParametresTemps()->PlacesParJour(), 20u);  // the defaults, out of a conversion
  net->ActiverEtatBase(ebEnConversionGrilleHoraire);
  net->OuvrirBase();
  TParametresTemps& temps = *base->ParametresTemps();
  EXPECT_EQ(temps.PlacesParJour(), 16u);
  EXPECT_EQ(temps.HeuresParJour(), 8u);
  EXPECT_EQ(temps.JoursOuvres().Valeur(), 0x3E);
  net.Remplacer();
  base.Remplacer();
}

// --- Multi-file bases, the position manager ---

TEST_F(BasesAnciennesZV, A6_0_50BaseHasEveryOldLayoutThePositionManagerAndOneFilePerTable) {
  const TypeVersion v = V(6, 0, 50);
  DispositionsDe(v);
  netBase->SetVersion(v, true);
  const IGestionCleEtrangereALaPosition* gestionnaire = nullptr;
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* t = netBase->NetTableDeLigne(l.Numero);
    ASSERT_TRUE(t) << l.Numero;
    EXPECT_EQ(t->ClassName(), ClasseNetXiPourVersion(l, v)) << l.Numero;
    ASSERT_TRUE(t->GestionCleEtrangereALaPosition()) << l.Numero;
    if (!gestionnaire) gestionnaire = t->GestionCleEtrangereALaPosition().get();
    EXPECT_EQ(t->GestionCleEtrangereALaPosition().get(), gestionnaire) << l.Numero;
  }
  EXPECT_EQ(netBase->NetTableDeLigne(32)->ClassName(), u"TNetCoursAvant7_0_0");
  // One file per suffix (".PON" and ".SIT" are shared), the single file's
  // for the tables that never had one of their own.
  EXPECT_GT(netBase->NbNetFichiers(), 60);
  bool crs = false;
  for (int i = 0; i < netBase->NbNetFichiers(); ++i) crs = crs || netBase->NetFichier(i)->Suffixe() == u".CRS";
  EXPECT_TRUE(crs);

  netBase->SetVersion(netBase->GetVersionEcriture(), false);
  EXPECT_EQ(netBase->NbNetFichiers(), 1);
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* t = netBase->NetTableDeLigne(l.Numero);
    if (l.Courante.empty()) {
      EXPECT_FALSE(t) << l.Numero;
      continue;
    }
    ASSERT_TRUE(t) << l.Numero;
    EXPECT_EQ(t->ClassName(), l.Courante) << l.Numero;
    EXPECT_FALSE(t->GestionCleEtrangereALaPosition()) << l.Numero;
  }
}

TEST_F(BasesAnciennesZV, BasesFrom6_0_99OnHaveNoPositionManagerAndFrom7_0_0_0OnOneFile) {
  struct Cas {
    TypeVersion Version;
    bool UnFichier;
  };
  for (const Cas& c : {Cas{V(6, 0, 99), false}, Cas{V(6, 0, 99, 9), false}, Cas{V(7, 0, 0, 0), true}, Cas{V(7, 0, 3), true}}) {
    DispositionsDe(c.Version);
    netBase->SetVersion(c.Version, true);
    EXPECT_FALSE(netBase->NetTableDeLigne(32)->GestionCleEtrangereALaPosition());
    EXPECT_EQ(netBase->NbNetFichiers() == 1, c.UnFichier) << c.Version.NoRelease;
  }
}

// A table whose stored article is one Cardinal: it remembers the articles
// its file holds and drops them.
class TNetCompteEssai : public TNetXiZV {
 public:
  using TNetXiZV::TNetXiZV;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TNetXiZV::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle = 4;
    AInfos.TailleNetArticlePersistanteFixe = true;
    AInfos.NetArticleAvecFinalisation = false;
  }
  void DeserialiserArticle_(const uint8_t* ANetArticle, void*, TRef<IErreur>&, TObject*) override {
    uint32_t v = 0;
    std::memcpy(&v, ANetArticle, 4);
    Lus()[NomDonnee()].push_back(v);
    ErreurDeserialisationArticle(this, u"article d'essai");
  }
  void SerialiserArticle_(const void*, uint8_t*, TRef<IErreur>&, uint32_t) override {}
  static std::map<Chaine, std::vector<uint32_t>>& Lus() {
    static std::map<Chaine, std::vector<uint32_t>> lus;
    return lus;
  }
};

// A configuration of external files that remembers the base names it is
// initialised with.
class TConfigurationNommee : public TConfigurationFichierExterne {
 public:
  using TConfigurationFichierExterne::TConfigurationFichierExterne;
  void Initialiser(const Chaine& ANomBase) override { Noms().push_back(ANomBase); }
  Chaine GetRacineRepertoireTransaction() override { return {}; }
  static std::vector<Chaine>& Noms() {
    static std::vector<Chaine> noms;
    return noms;
  }
};
class TInstanciateurNomme : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurNomme() : TInstanciateurConfigurationFichierExterne(nullptr) {}
  TRef<IConfigurationFichierExterne> Instancier() override {
    return TRef<IConfigurationFichierExterne>(Creer<TConfigurationNommee>(FBaseXi));
  }
};

TEST_F(BasesAnciennesZV, AMultiFileBaseIsReadFromItsMainFileAndItsTablesOwnFilesWhateverTheirCase) {
  auto* externes = dynamic_cast<TXiFichierExterne*>(base->TableDeNom(u"TXiFichierExterne"));
  ASSERT_TRUE(externes);
  externes->SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurNomme>()));
  TConfigurationNommee::Noms().clear();
  const TypeVersion v = V(6, 0, 3);
  Recenser(u"TNetPaysAvant7_0_0", &FabriqueNetXiZVDe<TNetCompteEssai>);
  Recenser(u"TNetJourFerieAvant7_0_0", &FabriqueNetXiZVDe<TNetCompteEssai>);
  DispositionsDe(v);
  TNetCompteEssai::Lus().clear();
  EcrireFichier("Lycee.smp", SectionAncienne(v, 8, 8, 9));
  // Without header: the first 4-byte block is the table's header; a last
  // partial block is no article.
  EcrireFichier("lycee.pay", std::string("\xFF\xFF\xFF\xFF\x01\0\0\0\x02\0\0\0\x07\x07\x07", 15));
  // With the 316-byte header of the counter layout.
  TypeEnteteNetFichier entete;
  entete.Signature = 43965;
  entete.VersionFichier = 2;
  entete.VersionBase = v;
  EcrireFichier("LYCEE.JRF", EncoderEnteteNetFichier(entete) + std::string(40, '\0') +
                                 std::string("\0\0\0\0\x05\0\0\0", 8));
  TRef<IErreur> e;
  netBase->LireBaseDepuisFichiers(plat::FromUtf8((Dossier() / "Lycee.smp").string()), GOF_LectureSeule, e);
  EXPECT_TRUE(netBase->EstChargee());
  EXPECT_TRUE(VersionsEgales(netBase->GetVersionFichier(), v, 4));
  EXPECT_EQ(netBase->ProduitLu(), PMV_ZV);
  EXPECT_EQ(TNetCompteEssai::Lus()[u"PAYS"], (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(TNetCompteEssai::Lus()[u"JOURFERIE"], (std::vector<uint32_t>{5}));
  // The parameters at the head of the main file.
  EXPECT_EQ(base->ParametresTemps()->PlacesParJour(), 8u);
  EXPECT_EQ(base->DemiPension()->PlaceDemiJournee(), 4u);
  // The files missing are told, not fatal.
  ASSERT_TRUE(e);
  // Read, the base has taken the current layouts in its single file; the
  // tables' files will go at its next write.
  EXPECT_EQ(netBase->NbNetFichiers(), 1);
  EXPECT_EQ(netBase->NetTableDeLigne(9)->ClassName(), u"TNetPays");
  bool pay = false;
  for (const Chaine& n : netBase->FichiersObsoletes()) pay = pay || ExtractFileName(n) == u"lycee.pay";
  EXPECT_TRUE(pay);
  // The external files' configuration was reset from the base's name when
  // the tables of the multi-file layout were made.
  ASSERT_FALSE(TConfigurationNommee::Noms().empty());
  EXPECT_EQ(TConfigurationNommee::Noms().front(), netBase->NomBase());
  netBase->FermerFichiers();
}

}  // namespace
