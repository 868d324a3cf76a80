/*
 * Sets up the sent-SMS table and lists its messages by delivery status or by recipient kind and
 * date range. Both lists are built in the order of the index walked, with no later sort. The
 * constructor keeps the template table, which DeclarerReferences then uses for the optional link.
 */
#include "model/tables/TableCP_SMSEnvoye.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeSMSEnvoye);

TXiSMSEnvoye_Base::TXiSMSEnvoye_Base(TXiSMSType* ATableSMSType) : FTableSMSType(ATableSMSType) {
  // Uniqueness lets NumeroArticleDePNSMID answer with a single message.
  FIndexParPNSMID = CreerIndex(true, {u"PNSMID"}, 2);
  FIndexParDateEnvoi = CreerIndex(false, {u"DateEnvoi"}, 3);
  FIndexParCodeStatutEtErreur = CreerIndex(false, {u"CodeStatut", u"Erreur"}, 4);
  FIndexParGenreDestinataireEtDateEnvoi = CreerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"}, 5);
  FIndexParGenreDestinataireEtDestinataire = CreerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"}, 6);
  FIndexParProduitEnvoyeurEtDateEnvoi = CreerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"}, 7);
  FIndexParGenreCibleEtCible = CreerIndex(false, {u"_GenreCible", u"NumeroCible"}, 8);
}

void TXiSMSEnvoye_Base::DeclarerReferences() {
  TXiTableZV<TypeSMSEnvoye>::DeclarerReferences();
  DeclarerReference(u"NumeroSMSType", FTableSMSType, true);
}

TCardinalDynArray TXiSMSEnvoye::NumerosArticlesNonRecus() {
  TCardinalDynArray r;
  // Walking the creation index, not the status one, gives creation order: statuses 0, 4, -1 on
  // messages 1, 2, 3 yield 2, 3.
  for (TypeIter<TypeSMSEnvoye> it = FIndexCreation->FromStart(); it.Suivant();)
    if (it.Article().CodeStatut != 0) r.push_back(it.Numero());
  return r;
}

TCardinalDynArray TXiSMSEnvoye::NumerosArticlesGenreDestinataireEntreDeuxDates(int32_t AGenreDestinataire,
                                                                             TDateTime ADateDebut,
                                                                             TDateTime ADateFin) {
  TCardinalDynArray r;
  TypeSMSEnvoye masque{};
  masque._GenreDestinataire = AGenreDestinataire;
  // Rows of one kind are adjacent in this index, so the first row of another kind ends the walk.
  for (TypeIter<TypeSMSEnvoye> it = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque, 1);
       it.Suivant() && it.Article()._GenreDestinataire == AGenreDestinataire;) {
    const TDateTime d = it.Article().DateEnvoi;
    // Both bounds are included; a start later than the end gives an empty array.
    if (ADateDebut <= d && d <= ADateFin) r.push_back(it.Numero());
  }
  return r;
}
