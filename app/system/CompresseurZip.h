// The zip compressor that the mail and update features hand files to.
//
// `TCompresseurZip` is abstract; its implementation over the zip pack lives
// with those features (which add ".zip" to a name whose extension is not
// ".zip" in any case).
#pragma once

#include <istream>

#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

class TCompresseurZip : public TObject {
 public:
  // `DefinirNomFichierZip` is called with the name, when it is not empty,
  // once the object is built (create it with Creer<T>).
  explicit TCompresseurZip(const Chaine& ANomFichierZip = {});
  void AfterConstruction() override;

  virtual void DefinirNomFichierZip(const Chaine& ANomFichierZip) = 0;
  virtual bool AjouterFichier(const Chaine& ANomFichier, bool AGarderDossier) = 0;
  // False here: the base class cannot read streams.
  virtual bool AjouterFichierDepuisStream(const Chaine& ANomDansArchive, std::istream& AFlux, bool AGarderDossier);

 private:
  Chaine FNomInitial;
};
