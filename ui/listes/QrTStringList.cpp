#include "ui/listes/QrTStringList.h"

void TQrTStringList::ContinuerEdition(const TListCoord& Cellule, TypeToucheDeValidation ToucheFinale,
                                      TListCoord& OffsetSuivant) {
  if (SurContinuerEdition) SurContinuerEdition(this, Cellule, ToucheFinale, OffsetSuivant);
}

void TQrTStringList::TerminerEdition() {
  if (SurTerminerEdition) SurTerminerEdition(this);
}

bool TQrTStringList::TerminerCreation() { return SurTerminerCreation ? SurTerminerCreation(this) : true; }

void TQrTStringList::RowMoved(int32_t FromIndex, int32_t ToIndex) {
  Invalidate();
  TQrTDrawAbstractList::RowMoved(FromIndex, ToIndex);
}
