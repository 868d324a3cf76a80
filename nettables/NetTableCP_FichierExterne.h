// The external-file table on the network (row 1 of the product net base):
// the files a base keeps beside it, each with its genre, its path relative
// to the genre's root folder, its size and its MD5 checksum.
//
// Stored article (written field by field): Ident (Cardinal), Genre
// (Cardinal), CheminRelatif (string), Taille (Int64), Checksum (string),
// behind the check value from bases of 8.0.2 on.
//
// Hooks: after the table is read, the external-file configuration is reset
// with the base's name and, for a base read from its files (not from the
// server's stream) at the version of writing, the external-file service's
// `ApresLectureTable` is called; after it is written, a save under another
// name resets the configuration and, unless the base is a copy that does
// not own its files, `ApresEcritureTable` is called. The service is reached
// through the product base's list of proxies; with none, nothing is called.
//
// The layout of bases below 7.0.99 (a fixed block of 338 bytes) is read by
// nettables/NetTableZV_FichierExterneAnciennes.h.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableCP_FichierExterne.h"
#include "nettables/NetXiZV.h"

struct TypeNetFichierExterne {
  uint32_t Ident;
  uint32_t Genre;
  ChaineCompacte CheminRelatif;
  int64_t Taille;
  ChaineCompacte Checksum;
};
ZV_ENREGISTREMENT(TypeNetFichierExterne, (Ident, EstIdent()), (Genre), (CheminRelatif), (Taille), (Checksum))

class TNetFichierExterne : public TNetXiZVType<TypeFichierExterne, TypeNetFichierExterne> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetFichierExterne(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }
  // "ZTV_FICHIEREXTERNE": IDENT, GENRE, CHEMINRELATIF, TAILLE, CHECKSUM;
  // unique on (GENRE, CHEMINRELATIF).
  ZV_STRUCTURE_NET_DECLAREE

 protected:
  TXiFichierExterne* FTableFichierExterne;
};

class TNetTableFichiersExternes : public TNetFichierExterne {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetFichierExterne::TNetFichierExterne;
  void FaireApresLectureDonnee(TRef<IErreur>& AErreur) override;
  void FaireApresEcritureDonnee(TRef<IErreur>& AErreur) override;
  void ConfigurationSurCreationBase() override;
  // Genres 1 to 3: the genre's root folder and true; any other: empty and
  // false.
  bool CheminRacinePourGenre(uint32_t AGenre, Chaine& ARepertoire);

 private:
  Chaine NomBase() const;
};
