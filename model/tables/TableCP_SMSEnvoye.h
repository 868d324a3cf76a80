// The SMS sent, a table common to the maker's products that share one
// base: each records its identifier at the sending service (`PNSMID`,
// unique, compared without regard to case), its sending date and time, the
// person it is about and its recipient (kind, name, number as they were;
// the numbers are not declared references), the mobile number, the
// template used (null allowed), the text, the delivery status (0 received)
// with its error text, the cost and the product that sent it. The kinds
// are stored as Integers that the product's layer (TXiSMSEnvoyeZV) reads as
// its enumerations; this layer takes them as Integers.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableCP_SMSType.h"
#include "model/tables/TableZV.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

struct TypeSMSEnvoye {
  uint32_t Ident;
  int32_t _GenreCible;
  ChaineCompacte PNSMID;
  TDateTime DateEnvoi;
  ChaineCompacte NomCible;
  ChaineCompacte NomClasseCible;
  uint32_t NumeroCible;
  int32_t _GenreDestinataire;
  ChaineCompacte NomDestinataire;
  ChaineCompacte TelDestinataire;
  uint32_t NumeroDestinataire;
  uint32_t NumeroSMSType;
  ChaineCompacte LibelleSMSType;
  ChaineCompacte Texte;
  int32_t CodeStatut;  // 0: received
  TypeProduitMessage ProduitEnvoyeur;
  bool EstExtrait;
  ChaineCompacte Erreur;
  double Cout;
};
ZV_ENREGISTREMENT(TypeSMSEnvoye, (Ident, EstIdent()), (PNSMID), (DateEnvoi), (_GenreCible), (NomCible),
                  (NomClasseCible), (NumeroCible), (_GenreDestinataire), (NomDestinataire), (TelDestinataire),
                  (NumeroDestinataire), (LibelleSMSType), (NumeroSMSType), (Texte), (CodeStatut), (Erreur), (Cout),
                  (ProduitEnvoyeur), (EstExtrait))

class TXiSMSEnvoye_Base : public TXiTableZV<TypeSMSEnvoye> {
 public:
  explicit TXiSMSEnvoye_Base(TXiSMSType* ATableSMSType);

  // The template, null allowed.
  void DeclarerReferences() override;

  // The message of that identifier, letter case ignored; 0 when none.
  uint32_t NumeroArticleDePNSMID(const Chaine& APNSMID) {
    return NumeroDe(ParIndex(FIndexParPNSMID), Cle(&TypeSMSEnvoye::PNSMID, APNSMID));
  }
  // The messages of a template, in creation order.
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeSMSEnvoye::NumeroSMSType, ANumero));
  }

  TXiSMSType* FTableSMSType;
  TIndex* FIndexParPNSMID;
  TIndex* FIndexParDateEnvoi;
  TIndex* FIndexParCodeStatutEtErreur;
  TIndex* FIndexParGenreDestinataireEtDateEnvoi;
  TIndex* FIndexParGenreDestinataireEtDestinataire;
  TIndex* FIndexParProduitEnvoyeurEtDateEnvoi;
  // Of this base only: the messages about one person found without a walk.
  TIndex* FIndexParGenreCibleEtCible;
};

class TXiSMSEnvoye : public TXiSMSEnvoye_Base {
 public:
  using TXiSMSEnvoye_Base::TXiSMSEnvoye_Base;

  // Every message whose status is not 0 (negative codes included), in
  // creation order.
  TCardinalDynArray NumerosArticlesNonRecus();
  // The messages to that kind of recipient sent from ADateDebut to
  // ADateFin, both included, time of day included: by sending date.
  TCardinalDynArray NumerosArticlesGenreDestinataireEntreDeuxDates(int32_t AGenreDestinataire, TDateTime ADateDebut,
                                                                   TDateTime ADateFin);
  // The messages to that kind of recipient, by sending date.
  TCardinalDynArray NumerosArticlesGenreDestinataire(int32_t AGenreDestinataire) {
    return NumerosDe(ParIndex(FIndexParGenreDestinataireEtDateEnvoi, 1),
                     Cle(&TypeSMSEnvoye::_GenreDestinataire, AGenreDestinataire));
  }
  // The messages sent to one recipient, in creation order (ties of the
  // index fall by ascending number, the creation order).
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire, int32_t AGenreDestinataire) {
    return NumerosDe(ParIndex(FIndexParGenreDestinataireEtDestinataire),
                     Cle(&TypeSMSEnvoye::_GenreDestinataire, AGenreDestinataire),
                     Cle(&TypeSMSEnvoye::NumeroDestinataire, ANumeroDestinataire));
  }
};
