// The letters sent on the network (row 72 of the product net base), the
// layer common to the maker's products.
//
// Stored article, written field by field in this order behind the check
// value (nettables/NetXiCommunProduits.h): Ident, _GenreDestinataire
// (Integer), NomDestinataire, IdentDestinataire, _GenreCible (Integer),
// NomCible, NomClasseCible, IdentCible, _Categorie (Integer), DateEnvoi
// (8-byte Double), IdentFichierExterne, LibelleLettreType, IdentLettreType,
// ProduitEnvoyeur (its ordinal in 4 bytes, PMV_QRT .. PMV_ZV: any other
// fails the formatter's typed read with "Erreur de lecture du flux", which
// drops the article, and its typed write with "Erreur d'écriture dans le
// flux").
//
// The recipient's and the target's idents depend on their kinds, which only
// the product knows: its layer translates them first (the two hooks). Then
// the document (an ident of 0 is an error) and the template (0 is none),
// through the tables found when the base is given.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableCP_LettreEnvoyee.h"
#include "nettables/NetXiCommunProduits.h"

struct TypeNetLettreEnvoyee {
  uint32_t Ident;
  int32_t _GenreDestinataire;
  ChaineCompacte NomDestinataire;
  uint32_t IdentDestinataire;
  int32_t _GenreCible;
  ChaineCompacte NomCible;
  ChaineCompacte NomClasseCible;
  uint32_t IdentCible;
  int32_t _Categorie;
  TDateTime DateEnvoi;
  uint32_t IdentFichierExterne;
  ChaineCompacte LibelleLettreType;
  uint32_t IdentLettreType;
  TypeProduitMessage ProduitEnvoyeur;
};
ZV_ENREGISTREMENT(TypeNetLettreEnvoyee, (Ident, EstIdent()), (_GenreDestinataire), (NomDestinataire),
                  (IdentDestinataire), (_GenreCible), (NomCible), (NomClasseCible), (IdentCible), (_Categorie),
                  (DateEnvoi),
                  (IdentFichierExterne, ReferenceStricte(u"TXiFichierExterne", "NumeroFichierExterne")),
                  (LibelleLettreType), (IdentLettreType), (ProduitEnvoyeur))

class TNetLettreEnvoyee : public TNetXiCommunProduitsType<TypeLettreEnvoyee, TypeNetLettreEnvoyee> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

  // The base, then its external files and its letter templates (whatever
  // class the product derives from them).
  void SetBaseXi(TBaseXi* ABaseXi) override;
  void DeserialiserArticle(const TypeNetLettreEnvoyee& ANet, TypeLettreEnvoyee& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeLettreEnvoyee& AX, TypeNetLettreEnvoyee& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;

  TXiFichierExterne* FTableFichierExterne = nullptr;
  TXiLettreType* FTableLettreType = nullptr;

 protected:
  // The product's translation of the recipient and of the target, by their
  // kinds (the first clears the error result).
  virtual void DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& ANet, TypeLettreEnvoyee& AX,
                                               TRef<IErreur>& AErreur) = 0;
  virtual void SerialiserDestinataireEtCible(const TypeLettreEnvoyee& AX, TypeNetLettreEnvoyee& ANet,
                                             TRef<IErreur>& AErreur) = 0;
};
