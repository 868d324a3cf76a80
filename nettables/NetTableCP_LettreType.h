// The letter templates on the network (row 71 of the product net base), the
// layer common to the maker's products.
//
// Stored article, written field by field in this order behind the check
// value (nettables/NetXiCommunProduits.h): Ident, _OrigineCreation
// (Integer), Libelle, _Categorie (Integer), IdentLettreTypeSuivante (kept as
// stored: an ident of this table), DelaiLettreTypeSuivante,
// IdentFichierExterne, DateCreation (8-byte Double), _GenreDestinataire,
// _GenreCible (Integers), ProposeeParDefaut, ProduitsUtilisateurs (one
// byte, bit n for the product of ordinal n), _OptionsVisibilite (Integer),
// FichierPresent. A set of products holding one outside PMV_QRT .. PMV_ZV
// is refused as the formatter refuses a value outside its type ("Erreur de
// lecture du flux"): the article is dropped and the reading goes on.
//
// The document is a mandatory reference (an ident of 0 is an error); every
// template read, or changed by the server, is in the user's extraction.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableCP_LettreType.h"
#include "nettables/NetXiCommunProduits.h"

struct TypeNetLettreType {
  uint32_t Ident;
  int32_t _OrigineCreation;
  ChaineCompacte Libelle;
  int32_t _Categorie;
  uint32_t IdentLettreTypeSuivante;
  uint32_t DelaiLettreTypeSuivante;
  uint32_t IdentFichierExterne;
  TDateTime DateCreation;
  int32_t _GenreDestinataire;
  int32_t _GenreCible;
  bool ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;
  bool FichierPresent;
};
ZV_ENREGISTREMENT(TypeNetLettreType, (Ident, EstIdent()), (_OrigineCreation), (Libelle), (_Categorie),
                  (IdentLettreTypeSuivante), (DelaiLettreTypeSuivante),
                  (IdentFichierExterne, ReferenceStricte(u"TXiFichierExterne", "NumeroFichierExterne")),
                  (DateCreation), (_GenreDestinataire), (_GenreCible), (ProposeeParDefaut), (ProduitsUtilisateurs),
                  (_OptionsVisibilite), (FichierPresent))

// The products that may send messages or use templates (PMV_QRT .. PMV_ZV)
// hold every member of the set.
bool ProduitsMessageValides(const TypeProduitsMessage& AProduits);

class TNetLettreType : public TNetXiCommunProduitsType<TypeLettreType, TypeNetLettreType> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

  // The base, then its external files.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  void DeserialiserArticle(const TypeNetLettreType& ANet, TypeLettreType& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;

  TXiFichierExterne* FTableFichierExterne = nullptr;
};
