// The layout of the public-holiday table written below 6.0.99, read only:
// the first and last days (two TDateTime, 16 bytes), without ident: each
// holiday gets a fresh ident in reading order. The older table does not
// mark the resources for refreshing as the current one does after a
// server's order (it never receives one).
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetTableZV_JourFerie.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetJourFerieAvant7_0_0 {
  TDateTime DateDebut;
  TDateTime DateFin;
};
ZV_ENREGISTREMENT_FIXE(TypeNetJourFerieAvant7_0_0, 16, (DateDebut, 0), (DateFin, 8))

class TNetJourFerieAvant7_0_0 : public TNetXiAncienne<TNetJourFerie, TypeNetJourFerieAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetJourFerieAvant7_0_0& AAncien, TypeJourFerie& AX,
                          TRef<IErreur>& AErreur) override;
  // The engine's step alone.
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override {
    TNetXiZVType<TypeJourFerie, TypeNetJourFerie>::FaireApresNetModificationArticle(ACommande, ANumero);
  }
};
