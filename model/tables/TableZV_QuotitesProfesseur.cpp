/*
 * Prepares a teacher's quota record: clears it, chooses a yearly quota and a set of weeks
 * according to the configuration, then spreads one over the other by integer division. The result
 * is only handed back to the caller, not stored.
 */
#include "model/tables/TableZV_QuotitesProfesseur.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeQuotitesProfesseur);

void TXiQuotitesProfesseur::InitialiserPourProfesseur(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AArticle) {
  InitialiserArticle(AArticle);
  TypeRessource professeur{};
  const bool professeurExiste = ANumeroProfesseur != 0 && FTableRessource->TryGet(ANumeroProfesseur, professeur);
  if (FParametresConfiguration->CFAActive()) {
    int32_t quotite = 0;
    TypeDomaine semaines;
    TypeStatutProfesseur statut{};
    // The default status is loaded first, so a missing teacher or status leaves its values in
    // place. When both exist, the block below replaces quota and weeks together.
    if (FTableStatutProfesseur->TryGet(FTableStatutProfesseur->NumeroDefaut(), statut)) {
      quotite = statut.Quotite;
      semaines = statut.DomaineApplication;
    }
    if (professeurExiste && FTableStatutProfesseur->TryGet(professeur.NumeroStatut, statut)) {
      quotite = professeur.QuotiteService;
      semaines = statut.DomaineApplication;
    }
    // No week to spread the quota over: no weekly value, every week at 0.
    const auto nombreSemaines = static_cast<int32_t>(TMethodesDomaine::CompterSemaines(semaines));
    AArticle.Quotites.Remplir(nombreSemaines ? quotite / nombreSemaines : 0, semaines);
  } else {
    const int32_t quotite = professeurExiste ? professeur.QuotiteService : 0;
    AArticle.Quotites.Remplir(quotite / 52, TypeDomaine::Intervalle(1, 52));
  }
  AArticle.NumeroProfesseur = ANumeroProfesseur;
}
