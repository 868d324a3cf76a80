// The SMS templates on the network (row 73 of the product net base), the
// layer common to the maker's products.
//
// Stored article, written field by field in this order behind the check
// value (nettables/NetXiCommunProduits.h): Ident, _OrigineCreation,
// _GenreDestinataire, _Categorie (Integers), Libelle, Texte,
// ProposeParDefaut, ProduitsUtilisateurs (one byte, bit n for the product of
// ordinal n; one outside PMV_QRT .. PMV_ZV drops the article as "Erreur de
// lecture du flux"), _OptionsVisibilite (Integer). No reference.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableCP_SMSType.h"
#include "nettables/NetXiCommunProduits.h"

struct TypeNetSMSType {
  uint32_t Ident;
  int32_t _OrigineCreation;
  int32_t _GenreDestinataire;
  int32_t _Categorie;
  ChaineCompacte Libelle;
  ChaineCompacte Texte;
  bool ProposeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;
};
ZV_ENREGISTREMENT(TypeNetSMSType, (Ident, EstIdent()), (_OrigineCreation), (_GenreDestinataire), (_Categorie),
                  (Libelle), (Texte), (ProposeParDefaut), (ProduitsUtilisateurs), (_OptionsVisibilite))

class TNetSMSType : public TNetXiCommunProduitsType<TypeSMSType, TypeNetSMSType> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void DeserialiserArticle(const TypeNetSMSType& ANet, TypeSMSType& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
};
