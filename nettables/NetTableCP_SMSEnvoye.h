// The SMS sent on the network (row 74 of the product net base), the layer
// common to the maker's products.
//
// Stored article, written field by field in this order behind the check
// value (nettables/NetXiCommunProduits.h): Ident, PNSMID, DateEnvoi
// (8-byte Double), _GenreCible (Integer), NomCible, NomClasseCible,
// IdentCible, _GenreDestinataire (Integer), NomDestinataire,
// TelDestinataire, IdentDestinataire, LibelleSMSType, IdentSMSType, Texte,
// CodeStatut (Integer), Erreur, Cout (8-byte Double), ProduitEnvoyeur (its
// ordinal in 4 bytes, PMV_QRT .. PMV_ZV; any other drops the article as the
// formatter refuses it), EstExtrait.
//
// The recipient's and the target's idents depend on their kinds, which only
// the product knows: its layer translates them first (the two hooks). Then
// the template (optional: 0 is none), through the SMS template table found
// when the base is given.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableCP_SMSEnvoye.h"
#include "nettables/NetXiCommunProduits.h"

struct TypeNetSMSEnvoye {
  uint32_t Ident;
  ChaineCompacte PNSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible;
  ChaineCompacte NomCible;
  ChaineCompacte NomClasseCible;
  uint32_t IdentCible;
  int32_t _GenreDestinataire;
  ChaineCompacte NomDestinataire;
  ChaineCompacte TelDestinataire;
  uint32_t IdentDestinataire;
  ChaineCompacte LibelleSMSType;
  uint32_t IdentSMSType;
  ChaineCompacte Texte;
  int32_t CodeStatut;
  ChaineCompacte Erreur;
  double Cout;
  TypeProduitMessage ProduitEnvoyeur;
  bool EstExtrait;
};
ZV_ENREGISTREMENT(TypeNetSMSEnvoye, (Ident, EstIdent()), (PNSMID), (DateEnvoi), (_GenreCible), (NomCible),
                  (NomClasseCible), (IdentCible), (_GenreDestinataire), (NomDestinataire), (TelDestinataire),
                  (IdentDestinataire), (LibelleSMSType), (IdentSMSType), (Texte), (CodeStatut), (Erreur), (Cout),
                  (ProduitEnvoyeur), (EstExtrait))

class TNetSMSEnvoye : public TNetXiCommunProduitsType<TypeSMSEnvoye, TypeNetSMSEnvoye> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;

  // The base, then its SMS template table (whatever class the product
  // derives from it).
  void SetBaseXi(TBaseXi* ABaseXi) override;
  void DeserialiserArticle(const TypeNetSMSEnvoye& ANet, TypeSMSEnvoye& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeSMSEnvoye& AX, TypeNetSMSEnvoye& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;

  TXiSMSType* FTableSMSType = nullptr;

 protected:
  // The product's translation of the recipient and of the target, by their
  // kinds (each clears the error result first).
  virtual void DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& ANet, TypeSMSEnvoye& AX,
                                               TRef<IErreur>& AErreur) = 0;
  virtual void SerialiserDestinataireEtCible(const TypeSMSEnvoye& AX, TypeNetSMSEnvoye& ANet,
                                             TRef<IErreur>& AErreur) = 0;
};
