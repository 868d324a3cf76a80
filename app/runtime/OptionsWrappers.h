// The option sets of the system and the variables they bind.
//
// Each set's variables are one record, read directly by the code that the
// options steer; the records start with their defaults. At start-up
// (`ChargerOptionsAuDemarrage`, run by this unit's initialisation) the
// library options are read from their file, then the product debug options
// (only when the library option `debug` is on), then the options common to
// the products.
//
// Thread contract: none; the records belong to the main thread.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "app/runtime/Options.h"

// Set "Options librairies".
struct TypeOptionsLibrairies {
  bool Debug = false;                      // debug
  bool AsmInt3 = false;                    // assertions.asm_int_3
  bool TraceActif = false;                 // trace.actif
  bool DebugXi = false;                    // xi.debugxi
  bool DecalageXi = false;                 // xi.decalagexi
  bool VerifReferencement = false;         // xi.verifreferencement
  bool VerifXiModifie = false;             // xi.verifximodifie
  bool CheckIndexes = false;               // xi.checkIndexes
  bool IgnoreCheckCurrent = true;          // xi.IgnoreCheckCurrent
  bool AffichageTraceNetBase = false;      // netbase.affichageTrace
  bool TracerResultatBase = false;         // resultatbase.tracer
  bool TracerPileAppelResultatBase = false;  // resultatbase.tracerpileappel
  int32_t ProfondeurPileAppels = -1;       // resultatbase.profondeurpileappels
  bool DesactiverFiltreFichiersHttp = false;  // serveurhttp.desactiverfiltrefichiers
  bool TracerSMS = false;                  // SMS.TracerSMS
  bool TracerReponseSMS = false;           // SMS.TracerReponse
  uint32_t TaillePaquetsFlux = 64;         // reseau.TaillePaquetsFlux, in KB
  uint32_t TraceChargementBase = 0;        // reseau.TraceChargementBase
};
extern TypeOptionsLibrairies OptionsLibrairies;

// Set "Options CommunProduits".
struct TypeOptionsCommunProduits {
  bool Debug = false;                         // debug
  bool AutoriserMdpDIZVide = false;           // autoriser_mdpDIZ_vide
  bool TraceTacheCompactage = false;          // tracetachecompactage
  bool AutoriserMotDePasseAdminVide = false;  // autoriser_motdepasseadminvide
  bool UrlTestExportSTSActive = false;        // demandeexportsts.urltestactive
  Chaine UrlTestExportSTS = u"https://localhost/test/DemandeExportSTS";  // demandeexportsts.urltest
  bool MajAutoActif = true;                   // majautoserviceweb.actif
  bool MajAutoTestServeurMaj = false;         // majautoserviceweb.testserveurmaj
  bool MajAutoUrlTestActive = false;          // majautoserviceweb.urltestactive
  Chaine MajAutoUrlTest = u"https://localhost/test/MajAutoServiceWeb";  // majautoserviceweb.urltest
  uint32_t MajAutoTimerSleep = 0;             // majautoserviceweb.timersleep, in ms
};
extern TypeOptionsCommunProduits OptionsCommunProduits;

// Set "Options ZV Debug"; the defaults are the release values.
struct TypeOptionsDebug {
  bool NumeroCoursDansColonne = false;
  bool NumeroCoursDansBloc = false;
  bool NumeroCoursDansFicheCours = false;
  bool SauvegardeEnMinutes = false;
  int32_t LimiteNbMessagesNouveauCalculateur = 0;
  bool NumeroMemoCours = false;
  bool AvecDemandeReservation = false;
  bool AncienneGrilleVisible = false;
  bool PageDebogageServiceWeb = false;

  static TypeOptionsDebug ValeursRelease() { return {}; }
  static TypeOptionsDebug ValeursDebug();
};
extern TypeOptionsDebug OptionsDebug;

// The test set, over one record.
enum class TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };
BOOST_DESCRIBE_ENUM(TypeEnumPourTest, Un, Deux, Trois, Quatre, Cinq, Six, Sept)
using TypeSetOfPourTest = uint8_t;  // set of TypeEnumPourTest: bit n is value n

struct TypeOptionsTest {
  bool NotreBool = false;
  int32_t NotreInt = 3;
  Chaine MaChaine = u"Yep";
  TypeEnumPourTest MonEnum = TypeEnumPourTest::Deux;
  uint8_t MesSemaines[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};  // weeks 1 to 52
  uint32_t UnCardinal = 1500;
  int64_t UnInt64 = 99999999999;
  long double UnExtended = 3.14159265358979323846264338327950288L;
  TypeSetOfPourTest TonSetOfType = 0x09;          // Un, Quatre
  uint8_t TonSetOfNonType[4] = {0x0E, 0x03, 0, 0};  // 1, 2, 3, 8, 9
  TDateTime UneDate = TDateTime(37200);           // 5 November 2001
};

class TOptionsWrapperLibrairies : public TOptionsWrapper {
 public:
  TOptionsWrapperLibrairies() : TOptionsWrapper(u"Options librairies") {}
  void BindOptions(TypeModeLiaison AMode) override;
  Chaine NomClasse() const override { return u"TOptionsWrapperLibrairies"; }
};

class TOptionsWrapperCommunProduits : public TOptionsWrapper {
 public:
  TOptionsWrapperCommunProduits() : TOptionsWrapper(u"Options CommunProduits") {}
  void BindOptions(TypeModeLiaison AMode) override;
  Chaine NomClasse() const override { return u"TOptionsWrapperCommunProduits"; }
};

class TOptionsWrapperDebug : public TOptionsWrapper {
 public:
  TOptionsWrapperDebug() : TOptionsWrapper(u"Options ZV Debug") {}
  void BindOptions(TypeModeLiaison AMode) override;
  Chaine NomClasse() const override { return u"TOptionsWrapperDebug"; }
};

class TOptionsWrapperTest : public TOptionsWrapper {
 public:
  explicit TOptionsWrapperTest(TypeOptionsTest& AOptions) : FOptions(AOptions) {}
  void BindOptions(TypeModeLiaison AMode) override;
  Chaine NomClasse() const override { return u"TOptionsWrapperTest"; }

 private:
  TypeOptionsTest& FOptions;
};

// The start-up reading of the option sets (see above).
void ChargerOptionsAuDemarrage();
