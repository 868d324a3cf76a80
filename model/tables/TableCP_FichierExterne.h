// The external-file table: the documents of a base that live as ordinary
// files beside it (letter templates, attached documents, letters sent,
// print formats). Each article records a file's genre, its path relative to
// the genre's root folder, its size and the MD5 digest of its content (32
// upper-case hexadecimal digits), so that the file can be found, read into
// a stream and checked against the base. Where each genre's root folder is
// comes from the configuration (data/base/I_ConfigurationFichierExterne.h),
// made through the instanciator the application gives the table.
//
// Relative paths are stored as the product's other programs write them,
// "\" between folders; they become "/" only to reach the disk. A relative
// path is joined under its genre's root only when it stays there: an empty
// path, an absolute one ("/x", "\x", a UNC "\\srv\x"), one with a drive
// ("C:\x") or a ".." segment, or one holding a NUL, designates no file (it
// reads as a missing file, and the refusal goes to the event journal); so
// does any path of a genre without root folder. A symbolic link is never
// followed: one at the file's place reads as a missing file.
//
// Failures of `GetStream` are raised as file-result exceptions
// (model/types/Type_GestionFichiersExternes.h). Files are read under the
// advisory locks of the net files (data/netbase/FichierReseau.h), letting
// others read but not write while the file is read.
//
// Thread contract: as the table's.
#pragma once

#include <cstdint>
#include <vector>

#include "app/system/Fichiers.h"
#include "data/base/I_ConfigurationFichierExterne.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/FluxSerialisable.h"
#include "model/tables/TableZV.h"

struct TypeFichierExterne {
  uint32_t Ident;
  uint32_t Genre;  // a genre of the configuration: 1 to 5 in the product
  ChaineCompacte CheminRelatif;
  int64_t Taille;
  ChaineCompacte Checksum;
};
ZV_ENREGISTREMENT(TypeFichierExterne, (Ident, EstIdent()), (Genre), (CheminRelatif), (Taille), (Checksum))

class TXiFichierExterne_Base : public TXiTableZV<TypeFichierExterne> {
 public:
  TXiFichierExterne_Base() { FIndexParGenreEtCheminRelatif = CreerIndex(true, {u"Genre", u"CheminRelatif"}, 2); }
  uint32_t NumeroArticleDeGenreEtCheminRelatif(uint32_t AGenre, const Chaine& ACheminRelatif) {
    return NumeroDe(ParIndex(FIndexParGenreEtCheminRelatif), Cle(&TypeFichierExterne::Genre, AGenre),
                    Cle(&TypeFichierExterne::CheminRelatif, ACheminRelatif));
  }
  TIndex* FIndexParGenreEtCheminRelatif;
};

// Every operation that takes an article number answers the empty value
// (0, False, the empty text) when the article does not exist.
class TXiFichierExterne : public TXiFichierExterne_Base {
 public:
  // The instanciator of the configuration, given by the application.
  void SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
    FInstanciateurConfiguration = std::move(AInstanciateur);
  }
  // The configuration, made on first use; nil without instanciator.
  TRef<IConfigurationFichierExterne> GetConfiguration();
  // A new configuration, initialised for that base.
  void ResetConfiguration(const Chaine& ANomBase);
  // Nil without configuration.
  TAssociationCardinalObjet* GetAssociationGenreInformations();
  Chaine GetRacineRepertoireTransaction();

  // Index 2 holds that key (the path compared without regard to case).
  bool FichierExisteDejaEnBase(uint32_t AGenre, const Chaine& ACheminRelatif);
  // The same, ANumero the first article at that key whose path is exactly
  // ACheminRelatif; False and 0 when none.
  bool FichierExisteDejaEnBase(uint32_t AGenre, const Chaine& ACheminRelatif, uint32_t& ANumero);
  // The file-name part of the relative path.
  Chaine NomFichier(uint32_t ANumero);
  // The rank in index 2.
  uint32_t Rang(uint32_t ANumero);
  int64_t TailleFichier(uint32_t ANumero);
  // The size the file system reports for CheminComplet; 0 when no file.
  int64_t TailleFichierSurDisque(uint32_t ANumero);
  // The genre's articles, in index order.
  TCardinalDynArray GetListeFichiersExternesDuGenre(uint32_t AGenre);
  // Empty when the genre is not configured.
  Chaine GetRepertoireRacinePourGenre(uint32_t AGenre);
  Chaine GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre);
  Chaine GetSousRepertoireGenrePourGenre(uint32_t AGenre);
  // The path on disk: the genre's root, "/", the relative path with "/"
  // for "\"; empty when the relative path designates no file.
  Chaine CheminComplet(uint32_t ANumero);
  // The stored relative path, prefixed with the genre's sub-folder and "\"
  // when asked and the genre has one.
  Chaine CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre);
  // The part of the full path after the root and its trailing separator;
  // empty when the full path does not lie under the root.
  static Chaine MakeCheminRelatif(const Chaine& ACheminComplet, const Chaine& ARacine);
  // True for a missing article; False when the new size and digest are the
  // recorded ones; otherwise True exactly when the new size is above 0 and
  // the new digest not empty.
  bool LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero, const TypeFichierExterne& ANouveau);
  // The new relative path differs from the recorded one, case ignored.
  bool LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero, const TypeFichierExterne& ANouveau);
  bool EstUnFichierExterneASynchroniser(uint32_t ANumero);
  // The configured genres whose options hold AOption, in genre order.
  TCardinalDynArray GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption);
  bool ExisteFichiersExternesASynchroniser();
  // The genre's articles whose file is not found under the genre's root,
  // ascending by number. Nothing is told obsolete in a genre without root
  // folder (a configuration missing must not make its files look deleted).
  TCardinalDynArray GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre);
  // The paths of ACheminsRelatifs (stored form) whose file lies under
  // ADossier (ARacine when empty), each once, in the order given. The walk
  // goes down the real sub-folders only: a symbolic link is neither
  // followed nor counted as a file.
  static TListeNoms GetListeFichiersPhysiquesExistantsEnBase(const TListeNoms& ACheminsRelatifs, const Chaine& ARacine,
                                                             const Chaine& ADossier);
  // The file's whole content, positioned at 0; raises CRFEX_ArticleInexistant,
  // CRFEX_FichierInexistant, CRFEX_FichierVerrouille, CRFEX_ErreurCopieFlux,
  // CRFEX_FichierDesynchroniseBase (size or digest not the recorded ones),
  // CRFEX_ErreurIndetermine for any other failure.
  TPossede<TFluxSerialisable> GetStream(uint32_t ANumero);
  // ASynchrone: the file exists and has the recorded size and digest. True
  // with ASynchrone False for a missing article or file; False, ASynchrone
  // True, when the file cannot be opened or read.
  bool FichierSynchroneBase(uint32_t ANumero, bool& ASynchrone);

 private:
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre);

  TRef<IConfigurationFichierExterne> FConfiguration;
  TRef<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
};
