// A full file name as the base stores and sends it: the product's other
// programs write folders with "\", so the name keeps that separator (both
// "\" and "/" are read as separators) and takes "/" only to reach the disk.
#pragma once

#include "platform/text/Text.h"

class TNomFichierComplet {
 public:
  TNomFichierComplet() = default;
  explicit TNomFichierComplet(Chaine ANomComplet) : FNomComplet(std::move(ANomComplet)) {}
  const Chaine& NomComplet() const { return FNomComplet; }
  void SetNomComplet(const Chaine& AValeur) { FNomComplet = AValeur; }
  // The extension of the file name, dot included ("" when none).
  Chaine Extension() const;
  // The folder part without its final separator; "" when there is none.
  Chaine Repertoire() const;
  // The name with "/" for every "\", to open the file.
  Chaine CheminDisque() const;

 protected:
  Chaine FNomComplet;
};

class TNomFichierCompletHTML : public TNomFichierComplet {
 public:
  using TNomFichierComplet::TNomFichierComplet;
  // The program's folder, "Dossier_HTML\", the base file's name without
  // its extension and trailing blanks, then "\index.htm".
  static Chaine FichierCompletParDefaut(const Chaine& ANomBaseComplet);
};
