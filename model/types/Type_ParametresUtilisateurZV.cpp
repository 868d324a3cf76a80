/*
 * Fills the default tables of the mail and SMS archive views, one entry per archive genre. Each
 * function overwrites the caller's whole table in place, whatever it held.
 */
#include "model/types/Type_ParametresUtilisateurZV.h"

void InitialiserTrisArchivageCourriers(TypeTableTrisArchivageCourriers& ATris) {
  ATris[gacLettreEnseignant] = {u"ColArcCourrierDestinataire", u"ColArcCourrierDate"};
  ATris[gacLettreEtudiant] = {u"ColArcCourrierClasse", u"ColArcCourrierDestinataire"};
  ATris[gacLettreParent] = {u"ColArcCourrierDestinataire", u"ColArcCourrierCible"};
  for (TypeGenreArchivageCourriers g : {gacSMSEnseignant, gacSMSEtudiant, gacSMSParent})
    ATris[g] = {u"ColArcSMSDate", u"ColArcSMSClasse"};
}

void InitialiserDeploiementsArchivageCourriers(TypeTableDeploiementsArchivageCourriers& ADeploiements) {
  for (TypeNiveauDeploiementArchivageCourriers& d : ADeploiements) d.Niveau = 0;
}

// The clock is read separately for each field, so the two dates of a view can differ slightly.
void InitialiserDatesArchivageCourriers(TypeTableDatesArchivageCourriers& ADates) {
  for (TypeDateArchivageCourriers& d : ADates) {
    d.DateDebut = plat::Now();
    d.DateFin = plat::Now();
  }
}

void InitialiserAffSurPeriodeArchivageCourriers(TypeTableAffSurPeriodeArchivageCourriers& AAffichages) {
  AAffichages.fill(true);
}
