// The letter templates, a table common to the maker's products that share
// one base: each template's document is an external file of the
// letter-template genre (2), referenced by number; a template may name the
// template of its follow-up letter by ident (itself in this table, 0 for
// none). The recipient kind, the category, the origin and the kind of the
// person a letter is about are stored as Integers ("_" fields) that the
// product's layer (TXiLettreTypeZV) reads as its enumerations; this layer
// takes and answers them as Integers.
//
// The templates the product supplies (pre-existing, registered by the
// initial-articles manager) can be neither modified nor deleted; `Vider`
// forgets them.
//
// Template file names are the external-file table's relative names:
// `MakePathRelatifFichier` answers the name unchanged, and the disk is
// reached only through that table's confined join (CheminComplet).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableZV.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// The external-file genre of the letter templates' documents.
inline constexpr uint32_t KGenreFichierLettreType = 2;

struct TypeLettreType {
  uint32_t Ident;
  int32_t _OrigineCreation;
  ChaineCompacte Libelle;
  int32_t _Categorie;
  uint32_t IdentLettreTypeSuivante;  // by ident; 0 for none
  uint32_t DelaiLettreTypeSuivante;
  uint32_t NumeroFichierExterne;
  TDateTime DateCreation;
  int32_t _GenreDestinataire;
  int32_t _GenreCible;
  bool ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;  // the code of a set of visibility options
  bool FichierPresent;
  bool EstExtrait;  // in the connected user's current extraction
};
ZV_ENREGISTREMENT(TypeLettreType, (Ident, EstIdent()), (_OrigineCreation), (Libelle), (_Categorie),
                  (IdentLettreTypeSuivante), (DelaiLettreTypeSuivante), (NumeroFichierExterne), (DateCreation),
                  (_GenreDestinataire), (_GenreCible), (ProposeeParDefaut), (ProduitsUtilisateurs),
                  (_OptionsVisibilite), (FichierPresent), (EstExtrait))

class TXiLettreType_Base : public TXiTableZV<TypeLettreType> {
 public:
  explicit TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne);

  // The document (null refused), then the follow-up template, by ident in
  // this table (null allowed).
  void DeclarerReferences() override;

  uint32_t NumeroArticleDeLibelleEtDestinataire(const Chaine& ALibelle, int32_t AGenreDestinataire) {
    return NumeroDe(ParIndex(FIndexParLibelleEtDestinataire), Cle(&TypeLettreType::Libelle, ALibelle),
                    Cle(&TypeLettreType::_GenreDestinataire, AGenreDestinataire));
  }
  // The first template, in the order of index 6, of that recipient kind and
  // origin; 0 when none.
  uint32_t NumeroArticleDeDestinataireEtOrigineCreation(int32_t AGenreDestinataire, int32_t AOrigineCreation) {
    return NumeroDe(ParIndex(FIndexParDestinataireEtOrigineCreation),
                    Cle(&TypeLettreType::_GenreDestinataire, AGenreDestinataire),
                    Cle(&TypeLettreType::_OrigineCreation, AOrigineCreation));
  }
  // The templates of that document, in creation order.
  TCardinalDynArray NumerosArticlesDeFichierExterneNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeLettreType::NumeroFichierExterne, ANumero));
  }

  TXiFichierExterne* FTableFichierExterne;
  TIndex* FIndexParLibelle;
  TIndex* FIndexParLibelleEtDestinataire;
  TIndex* FIndexParCategorieEtLibelle;
  TIndex* FIndexParDestinataireCategorieEtLibelle;
  TIndex* FIndexParDestinataireEtOrigineCreation;
};

class TXiLettreType : public TXiLettreType_Base {
 public:
  using TXiLettreType_Base::TXiLettreType_Base;

  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return !FArticlesPreExistants.Contient(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !FArticlesPreExistants.Contient(ANumero); }
  void AjouterPreExistants(uint32_t ANumero) { FArticlesPreExistants.Ajouter(ANumero); }

  // The templates whose follow-up is that ident, in creation order.
  TCardinalDynArray NumerosArticlesDIdentLettreTypeSuivanteNumero(uint32_t AIdent) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeLettreType::IdentLettreTypeSuivante, AIdent));
  }
  // The templates of that recipient kind, by category, then label.
  TCardinalDynArray NumerosArticlesGenreDestinataire(int32_t AGenreDestinataire) {
    return NumerosDe(ParIndex(FIndexParDestinataireCategorieEtLibelle, 1),
                     Cle(&TypeLettreType::_GenreDestinataire, AGenreDestinataire));
  }
  // The templates of that recipient kind and category, by label.
  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie) {
    return NumerosDe(ParIndex(FIndexParDestinataireCategorieEtLibelle, 2),
                     Cle(&TypeLettreType::_GenreDestinataire, AGenreDestinataire),
                     Cle(&TypeLettreType::_Categorie, ACategorie));
  }
  // One of those, taken by label, is proposed by default and has its
  // document stored (AvecArticleNumero).
  bool AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(int32_t AGenreDestinataire, int32_t ACategorie);
  // The template exists and its document is registered among the external
  // files of the letter-template genre (the file name of its external file
  // as the relative path).
  bool AvecArticleNumero(uint32_t ANumero);
  // An external file of the letter-template genre holds that name; ANumero
  // its number (0 when none).
  bool AvecNomFichier(const Chaine& ANomFichier);
  bool AvecNomFichier(const Chaine& ANomFichier, uint32_t& ANumero);
  // The name unchanged: a template's file lies directly in its genre's folder.
  static Chaine MakePathRelatifFichier(const Chaine& ANomFichier) { return ANomFichier; }
  bool AvecFichierPresentArticleNumero(uint32_t ANumero) {
    TypeLettreType l{};
    return TryGet(ANumero, l) && l.FichierPresent;
  }

  EnsembleCardinal FArticlesPreExistants;
};
