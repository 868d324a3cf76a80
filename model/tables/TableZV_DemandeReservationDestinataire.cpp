/*
 * Builds the three indexes of the recipient lines, declares the recipient as a reference whose
 * target depends on its genre, and looks lines up by request. The list methods build on one
 * another: the index on the request number gives the lines, ListeRelationDestinataires filters
 * them by genre, and ListeDestinataire reads the recipient out of what remains.
 */
#include "model/tables/TableZV_DemandeReservationDestinataire.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeDemandeReservationDestinataire);

TXiDemandeReservationDestinataire_Base::TXiDemandeReservationDestinataire_Base(
    TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur, TXiCopieUtilisateur* ATableCopieUtilisateur,
    TXiDemandeReservation* ATableDemandeReservation)
    : FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur),
      FTableCopieUtilisateur(ATableCopieUtilisateur),
      FTableDemandeReservation(ATableDemandeReservation) {
  FIndexParNumeroDemande = CreerIndex(false, {u"NumeroDemandeReservation"}, 2);
  // The unique key refuses a second line for the same recipient and request, while the two other
  // indexes accept repeated keys.
  FIndexParDestinataireEtNumeroDemande = CreerIndex(true, {u"Destinataire", u"NumeroDemandeReservation"}, 3);
  FIndexParDestinataire = CreerIndex(false, {u"Destinataire"}, 4);
}

void TXiDemandeReservationDestinataire_Base::DeclarerReferences() {
  TXiTableZV<TypeDemandeReservationDestinataire>::DeclarerReferences();
  // The false refuses a null number, so a recipient {Grp, 0} cannot be created.
  DeclarerReferenceDuGenre<TypeGenreAdministre>(false, u"Destinataire.Genre", u"Destinataire.NumeroAdministre");
}

uint32_t TXiDemandeReservationDestinataire::NumeroRelationDestinataires(uint32_t ANumeroDemandeReservation,
                                                                        const TypeAdministre& AAdministre) {
  // Ident stays 0 because the search relies only on the two key fields of the index.
  TypeDemandeReservationDestinataire masque{};
  masque.NumeroDemandeReservation = ANumeroDemandeReservation;
  masque.Destinataire = AAdministre;
  return FIndexParDestinataireEtNumeroDemande->TrouverArticle(masque);
}

TCardinalDynArray TXiDemandeReservationDestinataire::ListeRelationDestinataires(
    uint32_t ANumeroDemandeReservation, const TypeEnsembleGenreAdministre& AGenre) {
  // Collecting into the set is what makes the result ascending by line number.
  EnsembleCardinal lignes;
  for (uint32_t n : NumerosArticlesDeDemandeReservationNumero(ANumeroDemandeReservation))
    if (AGenre.Contient(GetArticle(n)->FContenu.Destinataire.Genre)) lignes.Ajouter(n);
  return lignes.VersTableau();
}

TypeTableauAdministre TXiDemandeReservationDestinataire::ListeDestinataire(uint32_t ANumeroDemandeReservation,
                                                                          const TypeEnsembleGenreAdministre& AGenre) {
  TypeTableauAdministre r;
  for (uint32_t n : ListeRelationDestinataires(ANumeroDemandeReservation, AGenre))
    r.push_back(GetArticle(n)->FContenu.Destinataire);
  return r;
}
