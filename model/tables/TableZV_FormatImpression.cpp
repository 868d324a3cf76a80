/*
 * Derives external file names from print formats, and finds the connected user's personal format
 * by rebuilding the file name under which it is stored.
 */
#include "model/tables/TableZV_FormatImpression.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "net/netbase/FichiersBase.h"

ZV_TYPEINFO(TypeFormatImpression);

Chaine TXiFormatImpression::ConstruireNomFichier(const Chaine& ANomDuFormat, TypeGenreFormatImpression AGenreFormat) {
  return AGenreFormat == GFI_FormatPerso ? ANomDuFormat : ANomDuFormat + u".mimp";
}

Chaine TXiFormatImpression::ConstruireNomFichierDeFormatNumero(uint32_t ANumeroFormat) {
  // f is used only when TryGet succeeds, so number 0 or a deleted format gives an empty name.
  TypeFormatImpression f{};
  return TryGet(ANumeroFormat, f) ? ConstruireNomFichier(f.NomDuFormat, f.GenreFormat) : Chaine();
}

uint32_t TXiFormatImpression::GetNumeroFormatPerso() {
  if (!FInfosUtilisateurConnecte) return 0;
  const uint32_t ident = FInfosUtilisateurConnecte->GetIdent();
  const uint8_t genre = FInfosUtilisateurConnecte->GetGenre();
  return NumeroArticleDeGenreEtNomDuFormat(GFI_FormatPerso, TFichiersBase::NomFichierImpressionUtilisateur(genre, ident));
}

void TXiFormatImpression::GetListeModeles(ListeCardinal& AListe) {
  AListe.Vider();
  // Only the genre is fixed here; the index's remaining keys, descending date and then name, order
  // the models.
  AListe.AjouterTableau(NumerosDe(ParIndex(FIndexParGenreEtDateModificationEtNomDuFormat, 1),
                                  Cle(&TypeFormatImpression::GenreFormat, GFI_Modele)));
}
