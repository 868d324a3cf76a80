// Where the external files of a base live: one root folder per genre.
//
// Some documents of a base are ordinary files beside it (letter templates,
// attached documents, letters sent, print formats). A configuration knows,
// for each genre of such files, its main root folder, its sub-folder under
// that root and its options; it is computed for one base file name
// (`Initialiser`). The external-file table obtains its configuration from an
// instanciator that the application gives it when it builds the product's
// base; the product's configuration is TConfigurationFichierExterneZV
// (net/netbase/FichiersBase.h).
//
// Thread contract: a configuration belongs to the thread of its base.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/containers/Association.h"
#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"
#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

class TBaseXi;

enum TypeOptionGenreFichierExterne : uint8_t {
  OGFEX_ASynchroniser,  // the files of this genre are synchronised
  OGFEX_SuppressionFichiersObsoletes,
  OGFEX_APublier,
};
BOOST_DESCRIBE_ENUM(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes,
                    OGFEX_APublier)
using TypeOptionsGenreFichierExterne = TypeEnsemble<TypeOptionGenreFichierExterne>;

// One genre of a configuration.
class TInfosGenreFichierExterne : public TObject {
 public:
  TInfosGenreFichierExterne(uint32_t AGenre, Chaine ARepertoireRacinePrincipal, Chaine ASousRepertoireGenre,
                            TypeOptionsGenreFichierExterne AOptions = {})
      : FGenre(AGenre),
        FRepertoireRacinePrincipal(std::move(ARepertoireRacinePrincipal)),
        FSousRepertoireGenre(std::move(ASousRepertoireGenre)),
        FOptions(AOptions) {}
  // The main root joined with the genre's sub-folder, as a full path
  // without trailing delimiter; empty when the main root is empty.
  Chaine GetRepertoireRacine() const;

  uint32_t FGenre;
  Chaine FRepertoireRacinePrincipal;
  Chaine FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions;
};

struct IConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{7593656A-2E11-4115-8FCD-9F8E02B1C904}");
  // The genre's information (owned by the configuration); nil when the
  // genre is not configured.
  virtual TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) = 0;
  // Genre -> TInfosGenreFichierExterne, in genre order (owned by the
  // configuration).
  virtual TAssociationCardinalObjet* GetAssociationGenreInformations() = 0;
  // Computes the folders for the base of that file name.
  virtual void Initialiser(const Chaine& ANomBase) = 0;
  // The root folder of the base's files.
  virtual Chaine GetRacineRepertoireTransaction() = 0;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BF224183-B29F-4592-982E-F0E8ED7E8698}");
  // A new configuration, not yet initialised.
  virtual TRef<IConfigurationFichierExterne> Instancier() = 0;
};

// The common part of the instanciators: the base they work for. Frees
// itself with its last reference.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne {
  ZV_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
 public:
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABaseXi) : TObjetInterfacable(true), FBaseXi(ABaseXi) {}

 protected:
  TBaseXi* FBaseXi;  // not owned
};

// The common part of the configurations: the genres registered by
// `Initialiser`. Frees itself with its last reference.
class TConfigurationFichierExterne : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  ZV_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
 public:
  explicit TConfigurationFichierExterne(TBaseXi* ABaseXi);

  TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override;
  TAssociationCardinalObjet* GetAssociationGenreInformations() override { return FAssociationGenreInformations.get(); }

 protected:
  // Called for each genre before it is registered; nothing here.
  virtual void PersonnaliserInfosGenre(TInfosGenreFichierExterne* AInfos) {}
  // Forgets every genre.
  void ViderGenres();
  // Personalises the genre, then registers it (the configuration owns it,
  // and frees the genre it replaces).
  void AjouterGenre(TInfosGenreFichierExterne* AInfos);

  TBaseXi* FBaseXi;  // not owned

 private:
  TPossede<TAssociationCardinalObjet> FAssociationGenreInformations;
};
