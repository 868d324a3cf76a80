// The recipients of the reservation requests: one line per request and
// recipient, a user group or a user (through its copy in the base), who
// answers the request. The recipient is a reference by genre: the product
// base associates `Grp` with the user-group copies and `User` with the user
// copies. The key "Destinataire" orders every group before every user,
// then by number (TComparerAdministre).
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/types/Type_Administre.h"

class TXiCopieGroupeUtilisateur;

struct TypeDemandeReservationDestinataire {
  uint32_t Ident;
  uint32_t NumeroDemandeReservation;
  TypeAdministre Destinataire;
};
ZV_ENREGISTREMENT(TypeDemandeReservationDestinataire, (Ident, EstIdent()),
                  (NumeroDemandeReservation, Reference(u"TXiDemandeReservation", false)), (Destinataire))

class TXiDemandeReservationDestinataire_Base : public TXiTableZV<TypeDemandeReservationDestinataire> {
 public:
  TXiDemandeReservationDestinataire_Base(TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                                         TXiCopieUtilisateur* ATableCopieUtilisateur,
                                         TXiDemandeReservation* ATableDemandeReservation);

  // The recipient, by genre; null refused.
  void DeclarerReferences() override;

  // The line of that recipient in that request; 0 when none.
  uint32_t NumeroArticleDeDestinataireEtNumeroDemande(const TypeAdministre& ADestinataire,
                                                      uint32_t ANumeroDemandeReservation) {
    return NumeroDe(ParIndex(FIndexParDestinataireEtNumeroDemande),
                    Cle(&TypeDemandeReservationDestinataire::Destinataire, ADestinataire),
                    Cle(&TypeDemandeReservationDestinataire::NumeroDemandeReservation, ANumeroDemandeReservation));
  }
  // The lines of one request, in the order of index 2.
  TCardinalDynArray NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParNumeroDemande, 1),
                     Cle(&TypeDemandeReservationDestinataire::NumeroDemandeReservation, ANumero));
  }
  // Every line of one recipient, whatever the request (index 4).
  TCardinalDynArray NumerosArticlesDeDestinataire(const TypeAdministre& AAdministre) {
    return NumerosDe(ParIndex(FIndexParDestinataire, 1),
                     Cle(&TypeDemandeReservationDestinataire::Destinataire, AAdministre));
  }
  // The same by a walk, in creation order.
  TCardinalDynArray NumerosArticlesDAdministreDestinataireNumeroEtGenre(uint32_t ANumero, TypeGenreAdministre AGenre) {
    return NumerosDe(ParParcoursCreation(),
                     Cle(&TypeDemandeReservationDestinataire::Destinataire, &TypeAdministre::NumeroAdministre, ANumero),
                     Cle(&TypeDemandeReservationDestinataire::Destinataire, &TypeAdministre::Genre, AGenre));
  }

  TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiDemandeReservation* FTableDemandeReservation;
  TIndex* FIndexParNumeroDemande;
  TIndex* FIndexParDestinataireEtNumeroDemande;
  TIndex* FIndexParDestinataire;
};

class TXiDemandeReservationDestinataire : public TXiDemandeReservationDestinataire_Base {
 public:
  using TXiDemandeReservationDestinataire_Base::TXiDemandeReservationDestinataire_Base;

  // The line of that recipient in that request (found through the whole
  // record); 0 when none.
  uint32_t NumeroRelationDestinataires(uint32_t ANumeroDemandeReservation, const TypeAdministre& AAdministre);
  // The lines of one request whose recipient's genre is in AGenre, ascending.
  TCardinalDynArray ListeRelationDestinataires(uint32_t ANumeroDemandeReservation,
                                               const TypeEnsembleGenreAdministre& AGenre);
  // The recipients of those lines, in the same order.
  TypeTableauAdministre ListeDestinataire(uint32_t ANumeroDemandeReservation, const TypeEnsembleGenreAdministre& AGenre);
};
