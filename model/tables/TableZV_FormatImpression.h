// The print formats stored in the base: models (named print layouts that
// every user shares) and the personal print settings of each user. A
// format's content is an external file of the base (the print-format genre)
// that the format references; the print-format service names that file
// with `ConstruireNomFichier`. The names are the relative names the
// external-file table stores: they reach the disk only through its
// confined join (TXiFichierExterne::CheminComplet).
//
// Names compare without regard to case: two models whose names differ only
// by case cannot coexist, and a model and a personal format may share a
// name.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/ListeCardinal.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableZV.h"
#include "model/types/TexteEnumere.h"
#include "platform/time/DateTime.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

ZV_ENUMERE_ZV(GenreFormatImpression, GFI_Modele, GFI_FormatPerso)

struct TypeFormatImpression {
  uint32_t Ident;
  // A model's name; for a personal format, the relative name of the
  // user's print-settings file.
  ChaineCompacte NomDuFormat;
  TypeGenreFormatImpression GenreFormat;
  uint32_t NumeroFichierExterne;
  TDateTime DateModification;  // of the content
};
ZV_ENREGISTREMENT(TypeFormatImpression, (Ident, EstIdent()), (NomDuFormat), (GenreFormat),
                  (NumeroFichierExterne, Reference(u"TXiFichierExterne", false)), (DateModification))

class TXiFormatImpression_Base : public TXiTableZV<TypeFormatImpression> {
 public:
  explicit TXiFormatImpression_Base(TXiFichierExterne* ATableFichierExterne)
      : FTableFichierExterne(ATableFichierExterne) {
    FIndexParGenreEtNomDuFormat = CreerIndex(true, {u"GenreFormat", u"NomDuFormat"}, 2);
    // Within a genre, the most recently modified first, then by name.
    FIndexParGenreEtDateModificationEtNomDuFormat =
        CreerIndex(true, {u"GenreFormat", u"!DateModification", u"NomDuFormat"}, 3);
  }
  uint32_t NumeroArticleDeGenreEtNomDuFormat(TypeGenreFormatImpression AGenreFormat, const Chaine& ANomDuFormat) {
    return NumeroDe(ParIndex(FIndexParGenreEtNomDuFormat), Cle(&TypeFormatImpression::GenreFormat, AGenreFormat),
                    Cle(&TypeFormatImpression::NomDuFormat, ANomDuFormat));
  }
  uint32_t NumeroArticleDeGenreEtDateModificationEtNomDuFormat(TypeGenreFormatImpression AGenreFormat,
                                                               TDateTime ADateModification,
                                                               const Chaine& ANomDuFormat) {
    return NumeroDe(ParIndex(FIndexParGenreEtDateModificationEtNomDuFormat),
                    Cle(&TypeFormatImpression::GenreFormat, AGenreFormat),
                    Cle(&TypeFormatImpression::DateModification, ADateModification),
                    Cle(&TypeFormatImpression::NomDuFormat, ANomDuFormat));
  }
  // The formats held in that external file, in creation order.
  std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeFormatImpression::NumeroFichierExterne, ANumero));
  }
  TXiFichierExterne* FTableFichierExterne;
  TIndex* FIndexParGenreEtNomDuFormat;
  TIndex* FIndexParGenreEtDateModificationEtNomDuFormat;
};

class TXiFormatImpression : public TXiFormatImpression_Base {
 public:
  // The connected user is the one whose personal format GetNumeroFormatPerso finds.
  TXiFormatImpression(TXiFichierExterne* ATableFichierExterne,
                      TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte)
      : TXiFormatImpression_Base(ATableFichierExterne), FInfosUtilisateurConnecte(std::move(AInfosUtilisateurConnecte)) {}

  // The name of the external file that holds a format: a personal format's
  // name unchanged (already a relative name ending in ".imp"), a model's
  // name followed by ".mimp".
  static Chaine ConstruireNomFichier(const Chaine& ANomDuFormat, TypeGenreFormatImpression AGenreFormat);
  // The same for an article; empty when it does not exist.
  Chaine ConstruireNomFichierDeFormatNumero(uint32_t ANumeroFormat);
  // The connected user's personal format: the one named as the user's
  // print-settings file (NomFichierImpressionUtilisateur of the user's genre
  // and ident, "UTILISATEURS\03_000004D2.imp"); 0 when none or without
  // connected user.
  uint32_t GetNumeroFormatPerso();
  // The model of that name; 0 when none.
  uint32_t GetNumeroModeleDeNom(const Chaine& ANomDuFormat) {
    return NumeroArticleDeGenreEtNomDuFormat(GFI_Modele, ANomDuFormat);
  }
  // AListe emptied, then every model, the most recently modified first,
  // equal dates by name.
  void GetListeModeles(ListeCardinal& AListe);

  TRef<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
};
