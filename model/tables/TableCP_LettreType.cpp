/*
 * Sets up the letter-template table, its references and its checks on templates and their
 * documents. A template counts as available when its row exists and its external file has a
 * registered name, a test that the search for a default template reuses. The set of pre-existing
 * numbers is shared with the inline guards on modification and deletion.
 */
#include "model/tables/TableCP_LettreType.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeLettreType);

TXiLettreType_Base::TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne)
    : FTableFichierExterne(ATableFichierExterne) {
  FIndexParLibelle = CreerIndex(false, {u"Libelle"}, 2);
  // The unique index of this table: two templates may share a label only if their recipient kinds
  // differ.
  FIndexParLibelleEtDestinataire = CreerIndex(true, {u"Libelle", u"_GenreDestinataire"}, 3);
  FIndexParCategorieEtLibelle = CreerIndex(false, {u"_Categorie", u"Libelle"}, 4);
  FIndexParDestinataireCategorieEtLibelle =
      CreerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"}, 5);
  FIndexParDestinataireEtOrigineCreation = CreerIndex(false, {u"_GenreDestinataire", u"_OrigineCreation"}, 6);
}

void TXiLettreType_Base::DeclarerReferences() {
  TXiTableZV<TypeLettreType>::DeclarerReferences();
  DeclarerReference(u"NumeroFichierExterne", FTableFichierExterne, false);
  DeclarerReferenceParIdent(u"IdentLettreTypeSuivante", this, true);
}

void TXiLettreType::Vider() {
  TXiLettreType_Base::Vider();
  // A number left in the set would still make EstModifiable and EstSupprimable answer false after
  // the table is emptied.
  FArticlesPreExistants.Vider();
}

bool TXiLettreType::AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(int32_t AGenreDestinataire,
                                                                              int32_t ACategorie) {
  for (uint32_t n : NumerosArticlesGenreDestinataireEtCategorie(AGenreDestinataire, ACategorie)) {
    TypeLettreType l{};
    // The flag is tested first, so the document lookup runs only for default templates; the stored
    // FichierPresent field is not consulted.
    if (TryGet(n, l) && l.ProposeeParDefaut && AvecArticleNumero(n)) return true;
  }
  return false;
}

bool TXiLettreType::AvecArticleNumero(uint32_t ANumero) {
  TypeLettreType l{};
  if (!TryGet(ANumero, l)) return false;
  const Chaine nom = FTableFichierExterne->NomFichier(l.NumeroFichierExterne);
  return !nom.empty() && FTableFichierExterne->FichierExisteDejaEnBase(KGenreFichierLettreType, nom);
}

bool TXiLettreType::AvecNomFichier(const Chaine& ANomFichier) {
  uint32_t n = 0;
  return AvecNomFichier(ANomFichier, n);
}

bool TXiLettreType::AvecNomFichier(const Chaine& ANomFichier, uint32_t& ANumero) {
  return FTableFichierExterne->FichierExisteDejaEnBase(KGenreFichierLettreType, MakePathRelatifFichier(ANomFichier),
                                                       ANumero);
}
