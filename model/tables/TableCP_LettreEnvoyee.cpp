/*
 * Sets up the indexes and references of the sent-letter table and answers two queries on it. One
 * follows a letter to its external file and checks that the file is registered; the other walks an
 * index to collect letters by recipient kind and date range. The indexes created in the
 * constructor also serve the inline lookups of the class.
 */
#include "model/tables/TableCP_LettreEnvoyee.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeLettreEnvoyee);

TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType)
    : FTableFichierExterne(ATableFichierExterne), FTableLettreType(ATableLettreType) {
  FIndexParLettreType = CreerIndex(false, {u"NumeroLettreType"}, 2);
  FIndexParGenreDestinataireEtDateEnvoi = CreerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"}, 3);
  FIndexParGenreDestinataireEtDestinataire = CreerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"}, 4);
  FIndexParProduitEnvoyeurEtDateEnvoi = CreerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"}, 5);
  FIndexParGenreCibleEtCible = CreerIndex(false, {u"_GenreCible", u"NumeroCible"}, 6);
}

void TXiLettreEnvoyee_Base::DeclarerReferences() {
  TXiTableZV<TypeLettreEnvoyee>::DeclarerReferences();
  DeclarerReference(u"NumeroFichierExterne", FTableFichierExterne, false);
  DeclarerReference(u"NumeroLettreType", FTableLettreType, true);
}

bool TXiLettreEnvoyee::AvecArticleNumero(uint32_t ANumero) {
  TypeLettreEnvoyee l{};
  if (!TryGet(ANumero, l)) return false;
  // An empty name answers false without any registration lookup.
  const Chaine nom = FTableFichierExterne->NomFichier(l.NumeroFichierExterne);
  return !nom.empty() && FTableFichierExterne->FichierExisteDejaEnBase(KGenreFichierLettreEnvoyee, nom);
}

TCardinalDynArray TXiLettreEnvoyee::NumerosArticlesGenreDestinataireEntreDeuxDates(int32_t AGenreDestinataire,
                                                                                 TDateTime ADateDebut,
                                                                                 TDateTime ADateFin) {
  // The index yields letters by date, and the set reorders them by number: 9 then 4 comes out as
  // 4, 9.
  EnsembleCardinal numeros;
  TypeLettreEnvoyee masque{};
  masque._GenreDestinataire = AGenreDestinataire;
  // Only the first index field is matched, so the mask's zero DateEnvoi plays no part.
  for (TypeIter<TypeLettreEnvoyee> it = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque, 1);
       it.Suivant() && it.Article()._GenreDestinataire == AGenreDestinataire;) {
    const TDateTime d = it.Article().DateEnvoi;
    // With an end at midnight on the 5th, a letter sent that day at 09:00 is left out.
    if (ADateDebut <= d && d <= ADateFin) numeros.Ajouter(it.Numero());
  }
  return numeros.VersTableau();
}
