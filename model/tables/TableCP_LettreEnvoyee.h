// The letters sent by post, a table common to the maker's products that
// share one base: each records the recipient and the person it is about
// (kind, name and article number as they were at sending; the numbers are
// not declared references, their table depends on the kind), its category,
// its sending date and time, its document (an external file of the
// sent-letter genre, 3; null refused), the template used (null allowed) and
// the product that sent it. The kinds and the category are stored as
// Integers that the product's layer (TXiLettreEnvoyeeZV) reads as its
// enumerations; this layer takes them as Integers.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableCP_LettreType.h"
#include "model/tables/TableZV.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// The external-file genre of the sent letters' documents.
inline constexpr uint32_t KGenreFichierLettreEnvoyee = 3;

struct TypeLettreEnvoyee {
  uint32_t Ident;
  int32_t _GenreDestinataire;
  ChaineCompacte NomDestinataire;
  uint32_t NumeroDestinataire;
  int32_t _GenreCible;
  ChaineCompacte NomCible;
  ChaineCompacte NomClasseCible;
  uint32_t NumeroCible;
  int32_t _Categorie;
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne;
  ChaineCompacte LibelleLettreType;
  uint32_t NumeroLettreType;
  TypeProduitMessage ProduitEnvoyeur;
};
ZV_ENREGISTREMENT(TypeLettreEnvoyee, (Ident, EstIdent()), (_GenreDestinataire), (NomDestinataire),
                  (NumeroDestinataire), (_GenreCible), (NomCible), (NomClasseCible), (NumeroCible), (_Categorie),
                  (DateEnvoi), (NumeroFichierExterne), (LibelleLettreType), (NumeroLettreType), (ProduitEnvoyeur))

class TXiLettreEnvoyee_Base : public TXiTableZV<TypeLettreEnvoyee> {
 public:
  TXiLettreEnvoyee_Base(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType);

  // The document (null refused), then the template (null allowed).
  void DeclarerReferences() override;

  // The letters of that document, in creation order.
  TCardinalDynArray NumerosArticlesDeFichierExterneNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeLettreEnvoyee::NumeroFichierExterne, ANumero));
  }
  // The letters of a template, in the order of index 2.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParLettreType, 1), Cle(&TypeLettreEnvoyee::NumeroLettreType, ANumero));
  }

  TXiFichierExterne* FTableFichierExterne;
  TXiLettreType* FTableLettreType;
  TIndex* FIndexParLettreType;
  TIndex* FIndexParGenreDestinataireEtDateEnvoi;
  TIndex* FIndexParGenreDestinataireEtDestinataire;
  TIndex* FIndexParProduitEnvoyeurEtDateEnvoi;
  // Of this base only: the letters about one person found without a walk.
  TIndex* FIndexParGenreCibleEtCible;
};

class TXiLettreEnvoyee : public TXiLettreEnvoyee_Base {
 public:
  using TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base;

  // The name unchanged: a sent letter's file lies directly in its genre's folder.
  static Chaine MakePathRelatifFichier(const Chaine& ANomFichier) { return ANomFichier; }
  // The letter exists and its document is registered among the external
  // files of the sent-letter genre (the file name of its external file as
  // the relative path).
  bool AvecArticleNumero(uint32_t ANumero);
  // The letters to that kind of recipient sent from ADateDebut to ADateFin,
  // both included, time of day included: ascending numbers.
  TCardinalDynArray NumerosArticlesGenreDestinataireEntreDeuxDates(int32_t AGenreDestinataire, TDateTime ADateDebut,
                                                                   TDateTime ADateFin);
  // The letters to that kind of recipient, by sending date.
  TCardinalDynArray NumerosArticlesGenreDestinataire(int32_t AGenreDestinataire) {
    return NumerosDe(ParIndex(FIndexParGenreDestinataireEtDateEnvoi, 1),
                     Cle(&TypeLettreEnvoyee::_GenreDestinataire, AGenreDestinataire));
  }
  // The letters sent to one recipient, in creation order (ties of the
  // index fall by ascending number, the creation order).
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire, int32_t AGenreDestinataire) {
    return NumerosDe(ParIndex(FIndexParGenreDestinataireEtDestinataire),
                     Cle(&TypeLettreEnvoyee::_GenreDestinataire, AGenreDestinataire),
                     Cle(&TypeLettreEnvoyee::NumeroDestinataire, ANumeroDestinataire));
  }
  // The letters about one person, whoever received them, in creation order
  // (by the index of the target, same order).
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, int32_t AGenreCible) {
    return NumerosDe(ParIndex(FIndexParGenreCibleEtCible), Cle(&TypeLettreEnvoyee::_GenreCible, AGenreCible),
                     Cle(&TypeLettreEnvoyee::NumeroCible, ANumeroCible));
  }
};
