// The sub-families (room categories) that the reservation requests ask
// for: one line per request and sub-family.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_SousFamille.h"

struct TypeDemandeReservationSousFamille {
  uint32_t Ident;
  uint32_t NumeroDemandeReservation;
  uint32_t NumeroSousFamille;
};
// The false on both references refuses 0, so a line must name an existing request and an existing
// sub-family.
ZV_ENREGISTREMENT(TypeDemandeReservationSousFamille, (Ident, EstIdent()),
                  (NumeroDemandeReservation, Reference(u"TXiDemandeReservation", false)),
                  (NumeroSousFamille, Reference(u"TXiSousFamille", false)))

class TXiDemandeReservationSousFamille_Base : public TXiTableZV<TypeDemandeReservationSousFamille> {
 public:
  TXiDemandeReservationSousFamille_Base(TXiDemandeReservation* ATableDemandeReservation,
                                        TXiSousFamille* ATableSousFamille)
      : FTableDemandeReservation(ATableDemandeReservation), FTableSousFamille(ATableSousFamille) {
    // Unique, so a request holds a sub-family once. With the request first, the full key finds one
    // line and the request alone gives its lines sorted by sub-family.
    FIndexParNumeroDemandeEtSousFamille = CreerIndex(true, {u"NumeroDemandeReservation", u"NumeroSousFamille"}, 2);
    // Index 2 starts with the request, so a search by sub-family alone needs this second index.
    FIndexParSousFamille = CreerIndex(false, {u"NumeroSousFamille"}, 3);
  }
  // 0 when the request does not ask for that sub-family.
  uint32_t NumeroArticleDeNumeroDemandeEtSousFamille(uint32_t ANumeroDemandeReservation, uint32_t ANumeroSousFamille) {
    return NumeroDe(ParIndex(FIndexParNumeroDemandeEtSousFamille),
                    Cle(&TypeDemandeReservationSousFamille::NumeroDemandeReservation, ANumeroDemandeReservation),
                    Cle(&TypeDemandeReservationSousFamille::NumeroSousFamille, ANumeroSousFamille));
  }
  // The lines of one request, by sub-family.
  TCardinalDynArray NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero) {
    // The 1 matches the single key given: only the request number, the first field of the index,
    // is compared.
    return NumerosDe(ParIndex(FIndexParNumeroDemandeEtSousFamille, 1),
                     Cle(&TypeDemandeReservationSousFamille::NumeroDemandeReservation, ANumero));
  }
  TCardinalDynArray NumerosArticlesDeSousFamilleNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParSousFamille, 1),
                     Cle(&TypeDemandeReservationSousFamille::NumeroSousFamille, ANumero));
  }
  // Both tables are passed in by the creator and kept as plain pointers; this class does not free
  // them.
  TXiDemandeReservation* FTableDemandeReservation;
  TXiSousFamille* FTableSousFamille;
  TIndex* FIndexParNumeroDemandeEtSousFamille;
  TIndex* FIndexParSousFamille;
};

class TXiDemandeReservationSousFamille : public TXiDemandeReservationSousFamille_Base {
 public:
  using TXiDemandeReservationSousFamille_Base::TXiDemandeReservationSousFamille_Base;

  // The sub-families a request asks for, ascending.
  TCardinalDynArray NumerosSousFamillesDeDemandeReservationNumero(uint32_t ANumero) {
    // Reads the sub-family out of the matching lines. The index sorts them by sub-family within a
    // request, which makes the result ascending, and its uniqueness rules out duplicates.
    return ValeursDe(&TypeDemandeReservationSousFamille::NumeroSousFamille,
                     ParIndex(FIndexParNumeroDemandeEtSousFamille, 1),
                     Cle(&TypeDemandeReservationSousFamille::NumeroDemandeReservation, ANumero));
  }
  // The requests that ask for a sub-family, in the order of index 3.
  TCardinalDynArray NumerosDemandesReservationDeSousFamilleNumero(uint32_t ANumero) {
    // A request appears once at most, since the pair of request and sub-family is unique.
    return ValeursDe(&TypeDemandeReservationSousFamille::NumeroDemandeReservation, ParIndex(FIndexParSousFamille, 1),
                     Cle(&TypeDemandeReservationSousFamille::NumeroSousFamille, ANumero));
  }
  // Some request asks for that sub-family.
  bool IlExisteAuMoinsUneRelationFamille(uint32_t ANumeroSousFamille) {
    // One matching line is enough, and 0 means that none was found.
    return NumeroDe(ParIndex(FIndexParSousFamille, 1),
                    Cle(&TypeDemandeReservationSousFamille::NumeroSousFamille, ANumeroSousFamille)) != 0;
  }
};
