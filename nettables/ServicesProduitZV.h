// The product services that the net tables' initial-article managers and
// hooks call: each interface with its identifier and the operations these
// callers use (the services layer implements them, on the data server or
// locally). A service is found in the product base's list of proxies by its
// identifier: `AccederServiceZV<IServiceX>(base)`, nil when none is
// registered, and then nothing is called.
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/runtime/ResultatTableau.h"
#include "foundation/object/IResultat.h"
#include "foundation/serial/FluxSerialisable.h"
#include "model/types/GenresZV.h"
#include "model/publication/ServicePublicationSurInternet.h"
#include "model/types/Type_GenreFamilles.h"
#include "model/types/TypesMessage.h"
#include "nettables/ReglesReseauZV.h"
#include "platform/time/DateTime.h"

// The number a creating operation gave, or 0 when its result is an error.
inline uint32_t NumeroCreeParService(const TRef<IResultat>& AResultat, uint32_t ANumeroCree) {
  return AResultat && AResultat->GetEstUneErreur() ? 0 : ANumeroCree;
}

struct IServiceCalendrier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{62BE2A43-1FE8-4318-AA38-0DF373B03E58}");
  // A calendar of that label, made from the model calendar ANumeroModele
  // (0: none), the default one or not; its number in ANumeroCree.
  virtual TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                                uint32_t& ANumeroCree) = 0;
};

struct IServiceCivilite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{2ED23631-3E7F-4261-ACFE-FDB56C96266A}");
  // Creates a civility of that name and gives its number.
  virtual TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;
};

struct IServiceEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{5D981312-A820-4519-BA00-D48C38EBEC75}");
};

struct IServiceFamille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}");
  // A family of those genres and that name; its number in ANumeroCree.
  virtual TRef<IResultat> Creer(const TypeGenresFamilles& AGenres, const Chaine& ANom, uint32_t& ANumeroCree) = 0;
  virtual TRef<IResultat> ModifierNom(uint32_t ANumero, const Chaine& ANom) = 0;
  // Adds AGenre to the family's genres.
  virtual TRef<IResultat> AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) = 0;
};

struct IServiceGenreEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}");
  // Creates a kind of establishment of that label and gives its number.
  virtual TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) = 0;
};

// A letter template's document, as it travels to the service (written whole).
using TFluxFichierServiceZV = std::shared_ptr<TFluxSerialisable>;

struct IServiceLettreTypeZV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{66DA0DB8-8604-4C1D-AA50-D805120F577A}");
  // Stores the document as an external file of the letter-template genre
  // under ANomFichier, then creates the template (no follow-up template,
  // used by this product alone, its document present); ANumeroCree its
  // number.
  virtual TRef<IResultat> Creer(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                                TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                                TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                                TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                                TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
};

struct IServiceLienParente : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{47AA8B82-B110-4DCE-BA9C-756445397080}");
};

struct IServiceMatiere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{732C38A1-BD26-4647-B21C-B8E4D4F44771}");
};

struct IServicePonderation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}");
  // A weighting of that value (a coefficient times 36000); its number.
  virtual TRef<IResultat> Creer(uint32_t AValeur, uint32_t& ANumeroCree) = 0;
};

struct IServiceProfession : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}");
};

// IServicePublicationSurInternet ({5E91DA43-F4A4-4B48-8489-7E046B56EB0C}):
// declared beside the settings table, whose typed access writes through it
// (model/publication/ServicePublicationSurInternet.h, included above).

struct IServiceRessource : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{32B01E50-A3AD-4153-90CA-120E403F01B4}");
  // Creates a resource of AGenre with those code, name and first name; an
  // empty article (AEstArticleVide) gets none of a new resource's
  // companions. The new number in ANumeroCree.
  virtual TRef<IResultat> CreerRessource(TypeGenreRessource AGenre, const Chaine& ACode, const Chaine& ANom,
                                         const Chaine& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                         uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                         uint32_t& ANumeroCree) = 0;
  // One resource-partition relation per pair of the two arrays (of one
  // length), each resource a TD group or an option; one result per pair.
  virtual TRef<IResultat> AjouterPartitionsAuxRessources(const std::vector<uint32_t>& ATableauRessources,
                                                         const std::vector<uint32_t>& ATableauPartitions,
                                                         TypeOptionOperationTableau AOption) = 0;
};

struct IServiceSite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{F8DB0E44-8DD3-4447-A494-87C2F3E0A4D6}");
};

struct IServiceSMSTypeZV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}");
  // An SMS template used by this product alone; ANumeroCree its number.
  virtual TRef<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                                TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                                TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
};

struct IServiceSousFamille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{356D8E0B-A15E-4B5B-88DF-76707D440E9B}");
  // A sub-family of that name in that family; its number.
  virtual TRef<IResultat> Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) = 0;
};

struct IServiceStatutProfesseur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{00467D1A-B16F-4254-AB2C-D1D2388CB62A}");
  // A status with its yearly quota and its T1 and T3 parts; its number.
  virtual TRef<IResultat> Creer(const Chaine& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                                uint32_t& ANumeroCree) = 0;
  // The status made the default one (ADefaut true) or not.
  virtual TRef<IResultat> ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) = 0;
};

struct IServiceTypologieCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BDC05169-87FA-41E2-A393-8EBDA4D5FF31}");
  // A typology of that name; its number.
  virtual TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) = 0;
};
