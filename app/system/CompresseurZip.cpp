/*
 * The constructor only stores the name: DefinirNomFichierZip is pure virtual here, so
 * AfterConstruction calls it once the object is complete.
 */
#include "app/system/CompresseurZip.h"

TCompresseurZip::TCompresseurZip(const Chaine& ANomFichierZip) : FNomInitial(ANomFichierZip) {}

void TCompresseurZip::AfterConstruction() {
  TObject::AfterConstruction();
  if (!FNomInitial.empty()) DefinirNomFichierZip(FNomInitial);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const Chaine&, std::istream&, bool) { return false; }
