// The teacher-quota table: for a teacher, the teaching quota of each week
// of the year (52 values, in the units of the teacher's service quota); at
// most one article per teacher. The table computes a teacher's default
// weekly quotas from the yearly service quota, spread over the 52 weeks,
// or, in apprenticeship-centre mode, over the weeks of the teacher's
// status.
//
// The 52 values are a value inside the record (TypeValeursHebdomadaires):
// every copy of an article (read with Get, kept in a transaction's backup,
// replaced, deleted) holds its own values, so changing a copy never
// changes the stored article and nothing has to be freed with an article.
#pragma once

#include <vector>

#include "foundation/calendar/ValeursPeriodiques.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/parametres/ParametresZV_StatutProfesseur.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_StatutProfesseur.h"

struct TypeQuotitesProfesseur {
  uint32_t Ident;
  uint32_t NumeroProfesseur;
  TypeValeursHebdomadaires Quotites;
};
ZV_ENREGISTREMENT(TypeQuotitesProfesseur, (Ident, EstIdent()), (NumeroProfesseur, Reference(u"TXiRessource", false)),
                  (Quotites))

class TXiQuotitesProfesseur_Base : public TXiTableZV<TypeQuotitesProfesseur> {
 public:
  explicit TXiQuotitesProfesseur_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {
    FIndexParProfesseur = CreerIndex(true, {u"NumeroProfesseur"}, 2);
  }
  uint32_t NumeroArticleDeProfesseurNumero(uint32_t ANumero) {
    return NumeroDe(ParIndex(FIndexParProfesseur), Cle(&TypeQuotitesProfesseur::NumeroProfesseur, ANumero));
  }
  // The same, as a list of at most one article.
  std::vector<uint32_t> NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProfesseur, 1), Cle(&TypeQuotitesProfesseur::NumeroProfesseur, ANumero));
  }
  TXiRessource* FTableRessource;
  TIndex* FIndexParProfesseur;
};

class TXiQuotitesProfesseur : public TXiQuotitesProfesseur_Base {
 public:
  TXiQuotitesProfesseur(TXiRessource* ATableRessource, TParametresConfiguration* AParametresConfiguration,
                        TXiStatutProfesseur* ATableStatutProfesseur,
                        TParametresStatutProfesseur* AParametresStatutProfesseur)
      : TXiQuotitesProfesseur_Base(ATableRessource),
        FParametresConfiguration(AParametresConfiguration),
        FTableStatutProfesseur(ATableStatutProfesseur),
        FParametresStatutProfesseur(AParametresStatutProfesseur) {}

  // A new quota record for teacher ANumeroProfesseur (the caller creates
  // the article). Outside apprenticeship-centre mode every week gets the
  // teacher's QuotiteService divided by 52 (0 for teacher 0 or a teacher
  // that does not exist). In that mode the weeks are those of the
  // teacher's status and the yearly quota the teacher's QuotiteService;
  // when the teacher or the status does not exist, the weeks and the
  // Quotite of the default status. The quota is divided by the number of
  // those weeks and set on each of them, 0 on the others; a set of weeks
  // without any week gives 0 in every week. Divisions truncate toward 0.
  void InitialiserPourProfesseur(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AArticle);

  TParametresConfiguration* FParametresConfiguration;
  TXiStatutProfesseur* FTableStatutProfesseur;
  TParametresStatutProfesseur* FParametresStatutProfesseur;  // kept, not consulted here
};
