// The grid list with named columns. Here at its least: the list the
// client's screens are built on, with the edit and creation hooks of the
// abstract list answered through its events; its named columns come with
// their own unit's completion.
//
// Thread contract: main thread only.
#pragma once

#include "ui/listes/QrTAbstractList.h"

class TQrTStringList : public TQrTDrawAbstractList {
 public:
  void ContinuerEdition(const TListCoord& Cellule, TypeToucheDeValidation ToucheFinale,
                        TListCoord& OffsetSuivant) override;
  void TerminerEdition() override;
  // SurTerminerCreation's answer; True when unassigned.
  bool TerminerCreation() override;
  void RowMoved(int32_t FromIndex, int32_t ToIndex) override;
  // No named column yet: the edit does not go on.
  void AppliquerProcedureEdition(TObject*, int32_t, int32_t, bool& AContinuerEdition, TypeToucheDeValidation&) override {
    AContinuerEdition = false;
  }
  // No named column yet: -1.
  int32_t AjouterColonne(TObject*) override { return -1; }
};
