/*
 * Builds the indexes of the reservation requests, sets the defaults of a new request and answers
 * filtered lists. The list methods get candidates from an index, pass them to Retenir for the week
 * and state tests, then go through an EnsembleCardinal that sorts the numbers and drops
 * duplicates. The last two methods work on a list given by the caller.
 */
#include "model/tables/TableZV_DemandeReservation.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeDemandeReservation);

TXiDemandeReservation_Base::TXiDemandeReservation_Base(TXiCalendrier* ATableCalendrier,
                                                       TXiCopieUtilisateur* ATableCopieUtilisateur,
                                                       TXiCours* ATableCours, TXiMatiere* ATableMatiere,
                                                       TXiRessource* ATableRessource, TXiSite* ATableSite,
                                                       TXiTypologieCours* ATableTypologieCours)
    : FTableCalendrier(ATableCalendrier),
      FTableCopieUtilisateur(ATableCopieUtilisateur),
      FTableCours(ATableCours),
      FTableMatiere(ATableMatiere),
      FTableRessource(ATableRessource),
      FTableSite(ATableSite),
      FTableTypologieCours(ATableTypologieCours) {
  FIndexParExtrait = CreerIndex(false, {u"EstExtrait"}, 2);
  // The genre leads the key, and the lookup by requester must pass its two keys in this same
  // order.
  FIndexParDemandeur = CreerIndex(false, {u"GenreDemandeur", u"NumeroDemandeur"}, 3);
  FIndexParCours = CreerIndex(false, {u"NumeroCours"}, 4);
  FIndexParMatiere = CreerIndex(false, {u"NumeroMatiere"}, 5);
}

void TXiDemandeReservation_Base::DeclarerReferences() {
  TXiTableZV<TypeDemandeReservation>::DeclarerReferences();
  // The table referred to depends on GenreDemandeur, so NumeroDemandeur has no fixed Reference in
  // the record description and is declared here.
  DeclarerReferenceDuGenre<TypeDemandeurDemandeReservation>(false, u"GenreDemandeur", u"NumeroDemandeur");
}

void TXiDemandeReservation::InitialiserArticle(TypeDemandeReservation& ARecord) {
  // Must come first: it clears the record and would wipe the values set below.
  TXiDemandeReservation_Base::InitialiserArticle(ARecord);
  ARecord.EtatDemande = tdrDemandeAttente;
  ARecord.DateDemande = plat::Now();
  ARecord.EstExtrait = true;
  ARecord.PeriodeCalendrier = TypeGenreCalendrier::P1;
}

void TXiDemandeReservation::Retenir(const TCardinalDynArray& ANumeros, const TypeEnsembleEtatDemandeReservation& AEtats,
                                    const TypeDomaine& ADomaine, TCardinalDynArray& AResultat) {
  for (uint32_t n : ANumeros) {
    // The numbers come from an index of this table, so GetArticle is enough. Methods that take a
    // caller's list use GetArticleEx, which raises on an unknown number.
    const TypeDemandeReservation& d = GetArticle(n)->FContenu;
    // An empty ADomaine or an empty AEtats retains nothing.
    if (RencontreDomaine(d, ADomaine) && AEtats.Contient(d.EtatDemande)) AResultat.push_back(n);
  }
}

TCardinalDynArray TXiDemandeReservation::ListeDemandeReservation(bool AExtrait,
                                                                 const TypeEnsembleEtatDemandeReservation& AEtats,
                                                                 const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  Retenir(NumerosDe(ParIndex(FIndexParExtrait, 1), Cle(&TypeDemandeReservation::EstExtrait, AExtrait)), AEtats,
          ADomaine, r);
  // The index gives its own order; the set makes it ascending, so 7, 3 is answered as 3, 7.
  EnsembleCardinal numeros;
  numeros.AjouterTableau(r);
  return numeros.VersTableau();
}

TCardinalDynArray TXiDemandeReservation::ListeDemandeReservation(const TypeEnsembleEtatDemandeReservation& AEtats,
                                                                 const TypeDomaine& ADomaine) {
  EnsembleCardinal numeros;
  // EstExtrait is either true or false, so the two calls cover all requests without overlap. The
  // set merges their lists: 2, 5 and 3 give 2, 3, 5.
  numeros.AjouterTableau(ListeDemandeReservation(true, AEtats, ADomaine));
  numeros.AjouterTableau(ListeDemandeReservation(false, AEtats, ADomaine));
  return numeros.VersTableau();
}

TCardinalDynArray TXiDemandeReservation::ListeDemandeReservationParDemandeur(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
    const TypeEnsembleEtatDemandeReservation& AEtats, const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  Retenir(NumerosArticlesDeDemandeurNumeroEtGenre(ANumeroDemandeur, AGenreDemandeur), AEtats, ADomaine, r);
  EnsembleCardinal numeros;
  numeros.AjouterTableau(r);
  return numeros.VersTableau();
}

TCardinalDynArray TXiDemandeReservation::ListeCoursDeDemandeReservation(const TCardinalDynArray& AListeDemande) {
  // Two requests shown by the same course give that course once.
  EnsembleCardinal cours;
  for (uint32_t n : AListeDemande)
    if (const uint32_t c = GetArticleEx(n)->FContenu.NumeroCours) cours.Ajouter(c);
  return cours.VersTableau();
}

int32_t TXiDemandeReservation::NombreDemandeEnAttente(const TCardinalDynArray& AListeDemande, bool AAvecCours,
                                                     bool ASansCours) {
  int32_t nombre = 0;
  for (uint32_t n : AListeDemande) {
    const TypeDemandeReservation& d = GetArticleEx(n)->FContenu;
    if (d.EtatDemande != tdrDemandeAttente) continue;
    // With two waiting requests, one without course and one with course 8, ASansCours alone gives
    // 1, AAvecCours alone gives 2, and neither gives 0.
    if ((d.NumeroCours == 0 && ASansCours) || AAvecCours) ++nombre;
  }
  return nombre;
}
