// The format of a base's data files and of the blocks of the data server's
// stream.
//
// Layout of a database file (little-endian):
//   276 bytes  TypeEnteteNetFichier: Word signature of the writing class,
//              Byte 1, Byte 0, then the 272-byte version of the base
//   4 bytes    Integer: the number of net data of this file (of the whole
//              base when it is in one file)
//   PARAM      (control file only) String "PARAM", Integer S, S bytes of
//              base parameters
//   DATA ...   per datum: String "DATA", String name, String class name,
//              Integer S, S bytes: the datum serialised whole
//   CMD ...    appended commands: String "CMD", Integer S, S bytes: the
//              command written as an object (its class's alias, "MA" or
//              "MP", for a modification command, else its class name), then
//              its command-file part (strategy TFSFichierCommandes)
// S counts exactly the bytes of the payload; the writer reserves it and
// patches it, the reader requires the payload to consume exactly S.
//
// Reading never trusts the file: every size is checked against what remains
// before it is used, and commands are created only of the classes admitted
// for base files (`DeclarerClasseCommandeFichier`).
//
// Thread contract: one formatter, one stream, one thread.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/system/Version.h"
#include "data/netbase/NetDonnee.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/ClassesAdmises.h"

class TNetFichier;
class TOrdreReseau;

// The product that wrote a base, with the ordinals the products share (the
// shared tables of letters and SMS record them too).
enum TypeProduitMorvane : uint8_t {
  PMV_NONASSIGNE,
  PMV_BRAVEL,
  PMV_QRT,
  PMV_SOLVARIN,
  PMV_ZV,
  PMV_BASEUTILISATEUR,
  PMV_TEST,
  PMV_OUTIL,
};
BOOST_DESCRIBE_ENUM(TypeProduitMorvane, PMV_NONASSIGNE, PMV_BRAVEL, PMV_QRT, PMV_SOLVARIN, PMV_ZV,
                    PMV_BASEUTILISATEUR, PMV_TEST, PMV_OUTIL)

inline constexpr int KTailleEnteteNetFichier = 276;
inline constexpr int KTailleEnteteNetBase = 4;

struct TypeEnteteNetFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
  TypeVersion VersionBase{};
};
// The 276 bytes of a header (zeros where nothing is set), and back.
std::string EncoderEnteteNetFichier(const TypeEnteteNetFichier& AEntete);
TypeEnteteNetFichier DecoderEnteteNetFichier(const uint8_t* AOctets);

// The classes a command section of a base file may name.
const TRef<TClassesAdmises>& ClassesCommandesFichier();
void DeclarerClasseCommandeFichier(const TClasseObjetSerialisable* AClasse);

// --- Map of a file's sections ---

enum TypeGenreElementSquelette : uint8_t { GES_ParametresBase, GES_NetDonnee, GES_Commandes };

struct TElementSquelette {
  int64_t FDebut = 0;
  int64_t FTaille = 0;
  Chaine FNom;
  TypeGenreElementSquelette FGenre = GES_NetDonnee;
};

struct TSqueletteNetFichier {
  TypeEnteteNetFichier EnteteNetFichier;
  bool GestionEnteteNetBase = true;
  int32_t EnteteNetBase = 0;
  std::vector<TElementSquelette> Elements;
  int GetNombreNetDonnees() const;
};

class TNetFormatter;
class TNetDatabaseFormatter;

// Translates the name of a net datum written by an older layout (AVersionLue
// is the version read) to the name the current layout gives it.
class INetTranslateurNomNetDonnee {
 public:
  virtual Chaine TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersionLue) const = 0;

 protected:
  ~INetTranslateurNomNetDonnee() = default;
};

// How a formatter class lays out its files: the database format above, or
// one net table per file, without header (the file begins with at least
// four 0xFF bytes) or with the 316-byte header (the 276 bytes of a
// TypeEnteteNetFichier, then the IdentifiantBase of the writing base as a
// short string of capacity 39). The multi-file layouts are only read.
// GNF_NonLu: a layout that a kind of base recognises in its files but does
// not read (its reading raises EExceptionFormatFichierInconnu naming the
// class). GNF_Propre: a layout read by the formatter its class makes
// (`TFonctionCreationLecture`), such as a product's main file of its oldest
// bases; only read.
enum TypeGenreNetFormatter : uint8_t {
  GNF_Database,
  GNF_MultiFichierSansEntete,
  GNF_MultiFichierAvecEntete,
  GNF_NonLu,
  GNF_Propre,
};

inline constexpr uint16_t KSignatureMultiFichierSansEntete = 0xFFFF;
inline constexpr int KTailleEnteteMultiFichier = 316;

// The translation of names of a product's older layouts (nil: names are
// read as written).
using TFonctionTraductionNom = Chaine (*)(const Chaine& ANom, const TypeVersion& AVersionLue);
// A recognition of a layout by the file's content rather than by its
// signature (AStream's position restored).
using TFonctionReconnaissance = bool (*)(TStream* AStream);
class TClasseNetFormatter;
// The reading formatter of a layout of its own (GNF_Propre).
using TFonctionCreationLecture = TNetFormatter* (*)(const TClasseNetFormatter* AClasse, TStream* AStream,
                                                    TNetFichier* ANetFichier);

// What a formatter class decides beyond its signature: the encoding of its
// texts (UTF-8 unless said), the serialisation format of the commands of
// its files (the engine's TFSFichierCommandes when nil), its reading of a
// layout of its own.
struct TOptionsClasseNetFormatter {
  TEncoding Encodage = TEncoding::Utf8;
  TypeClasseFormatSerialisation FormatCommandes = nullptr;
  TFonctionCreationLecture CreationLecture = nullptr;
};

// A formatter class of base files: its signature, product, layout and name
// translation; it makes its formatters.
class TClasseNetFormatter {
 public:
  constexpr TClasseNetFormatter(std::u16string_view ANom, uint16_t ASignature, TypeProduitMorvane AProduit,
                                TypeGenreNetFormatter AGenre = GNF_Database,
                                TFonctionTraductionNom ATraduction = nullptr,
                                TFonctionReconnaissance AReconnaissance = nullptr,
                                TOptionsClasseNetFormatter AOptions = {})
      : FNom(ANom),
        FSignature(ASignature),
        FProduit(AProduit),
        FGenre(AGenre),
        FTraduction(ATraduction),
        FReconnaissance(AReconnaissance),
        FOptions(AOptions) {}
  std::u16string_view Nom() const { return FNom; }
  uint16_t SignatureFichier() const { return FSignature; }
  TypeProduitMorvane GetProduitMorvane() const { return FProduit; }
  TypeGenreNetFormatter Genre() const { return FGenre; }
  TFonctionTraductionNom Traduction() const { return FTraduction; }
  TEncoding Encodage() const { return FOptions.Encodage; }
  // The format the commands of its files are read and written in.
  TypeClasseFormatSerialisation FormatCommandes() const;
  bool AvecEnteteNetBase() const { return FGenre == GNF_Database; }
  // A class reads the files of its signature; the headerless multi-file
  // class those of signature 0xFFFF that begin with at least four 0xFF
  // bytes; a class with its own recognition, the files it recognises
  // (AStream's position is restored).
  bool EstConcerneEnLecture(uint16_t ASignature, TStream* AStream) const;
  // A database formatter on AStream serving ANetFichier (nil to analyse a
  // file); a class of another layout raises EExceptionFormatFichierInconnu.
  TNetDatabaseFormatter* Creer(TStream* AStream, TNetFichier* ANetFichier) const;
  // A reading formatter of the class's layout.
  TNetFormatter* CreerLecture(TStream* AStream, TNetFichier* ANetFichier) const;

 private:
  std::u16string_view FNom;
  uint16_t FSignature;
  TypeProduitMorvane FProduit;
  TypeGenreNetFormatter FGenre;
  TFonctionTraductionNom FTraduction;
  TFonctionReconnaissance FReconnaissance;
  TOptionsClasseNetFormatter FOptions;
};

// The class of the headerless multi-file layout, for the reading lists of
// the kinds of base that still read it.
inline constexpr TClasseNetFormatter KClasseNetXiMultiFichierSansEntete{
    u"TNetXiMultiFichierSansEnteteFormatter", KSignatureMultiFichierSansEntete, PMV_NONASSIGNE,
    GNF_MultiFichierSansEntete};

// The reading of a base file, whatever its layout: the header, then each
// datum, then each command. Here every step reads nothing and answers no
// error; names are translated by the class's translation.
class TNetFormatter : public TBinaryFormatter, public INetTranslateurNomNetDonnee {
 public:
  TNetFormatter(const TClasseNetFormatter* AClasse, TStream* AStream, TNetFichier* ANetFichier);
  std::u16string_view ClassName() const override { return u"TNetFormatter"; }

  // Reading (exceptions: EExceptionLectureStream / EExceptionLectureFichier).
  virtual void LireEnteteFichier(TRef<IErreur>& AErreur) {}
  virtual bool ExisteNetDonneeSuivante() { return false; }
  // Answers the datum's name (also for an unknown one).
  virtual Chaine LireNetDonnee(TRef<IErreur>& AErreur) { return {}; }
  virtual bool ExisteCommandeSuivante() { return false; }
  // The command read, owned by the caller.
  virtual TOrdreReseau* LireCommande() { return nullptr; }
  // The product and version of the file: 1, or -1 when its header cannot
  // be read; -4 for a layout without version. The position is restored.
  virtual int InfosVersionFichier(TypeVersion& AVersion, TypeProduitMorvane& AProduit) { return -4; }

  Chaine TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersionLue) const override {
    return FClasse->Traduction() ? FClasse->Traduction()(ANom, AVersionLue) : ANom;
  }
  // What the base passes names through while this formatter reads: nil when
  // the class translates nothing, so that look-ups stay direct.
  const INetTranslateurNomNetDonnee* TranslateurLecture() const { return FClasse->Traduction() ? this : nullptr; }

  const TClasseNetFormatter* Classe() const { return FClasse; }
  // What is read is a block of the server's stream: messages that name
  // their source say "flux" rather than the file's name.
  void SetSourceFlux(bool AValeur) { FSourceFlux = AValeur; }

 protected:
  Chaine NomFichier() const;
  // The file's name, or "flux" for a block of the server's stream.
  Chaine NomSource() const { return FSourceFlux ? Chaine(u"flux") : NomFichier(); }
  [[noreturn]] void ErreurEntete();

  const TClasseNetFormatter* FClasse;
  TNetFichier* FNetFichier;
  bool FSourceFlux = false;
};

class TNetDatabaseFormatter : public TNetFormatter {
 public:
  TNetDatabaseFormatter(const TClasseNetFormatter* AClasse, TStream* AStream, TNetFichier* ANetFichier);
  std::u16string_view ClassName() const override { return u"TNetDatabaseFormatter"; }

  // Writing (exceptions: EExceptionEcritureFichier / EExceptionEcritureCommande).
  void EcrireEnteteFichier(TRef<IErreur>& AErreur);
  void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur);
  void EcrireCommande(TOrdreReseau* ACommande);
  void LireEnteteFichier(TRef<IErreur>& AErreur) override;
  bool ExisteNetDonneeSuivante() override;
  Chaine LireNetDonnee(TRef<IErreur>& AErreur) override;
  bool ExisteCommandeSuivante() override;
  TOrdreReseau* LireCommande() override;
  // The header at offset 0.
  int InfosVersionFichier(TypeVersion& AVersion, TypeProduitMorvane& AProduit) override;

  // The map of the stream's sections (position restored).
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette();
  // The header, the count less the excluded data, then every section but
  // the DATA sections named in ANomsExclus.
  void CopierSansNetDonnees(const TSqueletteNetFichier& ASquelette, TStream* ADestination,
                            const std::vector<Chaine>& ANomsExclus);

  // Commands are named by their alias ("MA", "MP") in a base file.
  int EcrireMetaInfo(const TRef<IMetaInfo>& AMetaInfo) override;
  int LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) override;

  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }

 private:
  int64_t ReserverTaille();
  void PatcherTaille(int64_t APosition);
  // A String at the position equal to AMarqueur, else the position restored.
  bool LireMarqueur(std::u16string_view AMarqueur);
  // Reads the section size and checks it against what remains.
  int32_t LireTaille(const Chaine& AErreur);

  TypeEnteteNetFichier FEnteteNetFichier;
  int32_t FEnteteNetBase = 0;
  int32_t FNbNetDonneesLues = 0;
};

// One net table per file, read whole once: the file's first (and only)
// net datum; no commands; no version (-4).
class TNetXiMultiFichierFormatter : public TNetFormatter {
 public:
  using TNetFormatter::TNetFormatter;
  std::u16string_view ClassName() const override { return u"TNetXiMultiFichierFormatter"; }
  void LireEnteteFichier(TRef<IErreur>& AErreur) override { FDonneeEnCours = 0; }
  bool ExisteNetDonneeSuivante() override { return FDonneeEnCours++ == 0; }
  Chaine LireNetDonnee(TRef<IErreur>& AErreur) override;

 protected:
  int32_t FDonneeEnCours = 0;
};

// The datum from the first byte (its own serialisation begins with the
// 0xFF bytes).
class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter {
 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  std::u16string_view ClassName() const override { return u"TNetXiMultiFichierSansEnteteFormatter"; }
};

// The 316-byte header, then the datum. A header of another base's
// identifier is a non-fatal error.
class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  std::u16string_view ClassName() const override { return u"TNetXiMultiFichierAvecEnteteFormatter"; }
  void LireEnteteFichier(TRef<IErreur>& AErreur) override;
  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }

 private:
  TypeEnteteNetFichier FEnteteNetFichier;
};

// A layout recognised and not read: its header raises
// EExceptionFormatFichierInconnu "Format de base %s non lu par ce programme"
// (the class's name); its version is unknown (-4).
class TNetFormatterNonLu : public TNetFormatter {
 public:
  using TNetFormatter::TNetFormatter;
  std::u16string_view ClassName() const override { return u"TNetFormatterNonLu"; }
  void LireEnteteFichier(TRef<IErreur>& AErreur) override;
};

// The formatter classes of a kind of base: one to write, those tried in
// order to read. Fixed once made, and shared by every base of the process,
// on whatever thread the base is made (our data server makes its base on a
// thread of its own): its count is atomic.
class TListeNetFormatterClass : public TObjetInterfacablePartage {
 public:
  TListeNetFormatterClass(const TClasseNetFormatter* AEcriture, std::vector<const TClasseNetFormatter*> ALecture)
      : TObjetInterfacablePartage(true), FEcriture(AEcriture), FLecture(std::move(ALecture)) {}
  const TClasseNetFormatter* GetNetFormatterEcriture() const { return FEcriture; }
  // The class for the stream's signature (the Word at 0, 0 when shorter).
  const TClasseNetFormatter* FormatterLecturePour(TStream* AStream) const;
  // -3 the file does not exist, -2 it cannot be opened, -1 no class reads
  // it or its header cannot be read, 1 read.
  int AnalyserFichier(const Chaine& ANomFichier, const TClasseNetFormatter*& AClasse, TypeProduitMorvane& AProduit,
                      TypeVersion& AVersion) const;
  int AnalyserFormatter(TStream* AStream, const TClasseNetFormatter*& AClasse, TypeProduitMorvane& AProduit,
                        TypeVersion& AVersion) const;

 private:
  const TClasseNetFormatter* FEcriture;
  std::vector<const TClasseNetFormatter*> FLecture;
};
