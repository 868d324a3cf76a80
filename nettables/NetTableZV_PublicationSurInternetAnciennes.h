// The web-publication settings of older bases (row 53): read only, written
// back in the current layout. Bases below 6.0.99
// (`TNetPublicationSurInternetAvant7_0_0`) and below 7.0.99
// (`TNetPublicationSurInternetAvant8_0_0`) store the same fixed block of
// 560 bytes: Ident (0), IdentPere (4), Nom (ANSI short string of 31, 8),
// Indice (40), Valeur (ANSI short string of 255, 44), ValeurParDefaut
// (the same, 300), TypeVariable (one byte, checked, 556), Publie (557),
// Modifie (558), one byte of padding. Every field goes over as it stands.
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_PublicationSurInternet.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetPublicationSurInternetAvant8_0_0 {
  uint32_t Ident;
  uint32_t IdentPere;
  TypeChaineCourte31Ansi Nom;
  uint32_t Indice;
  TypeChaineCourte255Ansi Valeur;
  TypeChaineCourte255Ansi ValeurParDefaut;
  TypeHttpVariable TypeVariable;
  bool Publie;
  bool Modifie;
};
ZV_ENREGISTREMENT_FIXE(TypeNetPublicationSurInternetAvant8_0_0, 560, (Ident, 0), (IdentPere, 4), (Nom, 8),
                       (Indice, 40), (Valeur, 44), (ValeurParDefaut, 300), (TypeVariable, 556), (Publie, 557),
                       (Modifie, 558))
using TypeNetPublicationSurInternetAvant7_0_0 = TypeNetPublicationSurInternetAvant8_0_0;

class TNetPublicationSurInternetAvant7_0_0
    : public TNetXiAncienne<TNetPublicationSurInternet, TypeNetPublicationSurInternetAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
class TNetPublicationSurInternetAvant8_0_0
    : public TNetXiAncienne<TNetPublicationSurInternet, TypeNetPublicationSurInternetAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
};
