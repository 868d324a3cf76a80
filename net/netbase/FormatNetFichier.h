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

enum TypeProduitMorvane : uint8_t { PMV_NONASSIGNE, PMV_ZV, PMV_BASEUTILISATEUR };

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

class TNetDatabaseFormatter;

// A formatter class of base files: its signature, product and whether it
// manages the base count; it makes its formatters.
class TClasseNetFormatter {
 public:
  constexpr TClasseNetFormatter(std::u16string_view ANom, uint16_t ASignature, TypeProduitMorvane AProduit)
      : FNom(ANom), FSignature(ASignature), FProduit(AProduit) {}
  std::u16string_view Nom() const { return FNom; }
  uint16_t SignatureFichier() const { return FSignature; }
  TypeProduitMorvane GetProduitMorvane() const { return FProduit; }
  bool AvecEnteteNetBase() const { return true; }
  // A database class reads the files of its signature.
  bool EstConcerneEnLecture(uint16_t ASignature) const { return ASignature == FSignature; }
  // A formatter on AStream serving ANetFichier (nil to analyse a file).
  TNetDatabaseFormatter* Creer(TStream* AStream, TNetFichier* ANetFichier) const;

 private:
  std::u16string_view FNom;
  uint16_t FSignature;
  TypeProduitMorvane FProduit;
};

class TNetDatabaseFormatter : public TBinaryFormatter {
 public:
  TNetDatabaseFormatter(const TClasseNetFormatter* AClasse, TStream* AStream, TNetFichier* ANetFichier);
  std::u16string_view ClassName() const override { return u"TNetDatabaseFormatter"; }

  // Writing (exceptions: EExceptionEcritureFichier / EExceptionEcritureCommande).
  void EcrireEnteteFichier(TRef<IErreur>& AErreur);
  void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur);
  void EcrireCommande(TOrdreReseau* ACommande);
  // Reading (exceptions: EExceptionLectureStream / EExceptionLectureFichier).
  void LireEnteteFichier(TRef<IErreur>& AErreur);
  bool ExisteNetDonneeSuivante();
  // Answers the datum's name (also for an unknown one).
  Chaine LireNetDonnee(TRef<IErreur>& AErreur);
  bool ExisteCommandeSuivante();
  // The command read, owned by the caller.
  TOrdreReseau* LireCommande();
  // The product and version of the header at offset 0: 1, or -1 when it
  // cannot be read. The position is restored.
  int InfosVersionFichier(TypeVersion& AVersion, TypeProduitMorvane& AProduit);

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
  const TClasseNetFormatter* Classe() const { return FClasse; }

 private:
  Chaine NomFichier() const;
  int64_t ReserverTaille();
  void PatcherTaille(int64_t APosition);
  // A String at the position equal to AMarqueur, else the position restored.
  bool LireMarqueur(std::u16string_view AMarqueur);
  // Reads the section size and checks it against what remains.
  int32_t LireTaille(const Chaine& AErreur);
  [[noreturn]] void ErreurEntete();

  const TClasseNetFormatter* FClasse;
  TNetFichier* FNetFichier;
  TypeEnteteNetFichier FEnteteNetFichier;
  int32_t FEnteteNetBase = 0;
  int32_t FNbNetDonneesLues = 0;
};

// The formatter classes of a kind of base: one to write, those tried in
// order to read.
class TListeNetFormatterClass : public TObjetInterfacable {
 public:
  TListeNetFormatterClass(const TClasseNetFormatter* AEcriture, std::vector<const TClasseNetFormatter*> ALecture)
      : TObjetInterfacable(true), FEcriture(AEcriture), FLecture(std::move(ALecture)) {}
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
