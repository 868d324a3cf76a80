// The teacher-status table: the service a kind of teacher owes (a quota in
// T1, T2 and T3 parts, weekly limits, the weeks it applies in). The statuses
// found or created at loading are pre-existing: they can be neither
// modified nor deleted until the table is emptied.
#pragma once

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "model/tables/TableZV.h"

struct TypeStatutProfesseur {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  bool Defaut;
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  TypeDomaine DomaineApplication;
};
ZV_ENREGISTREMENT(TypeStatutProfesseur, (Ident, EstIdent()), (Nom), (Quotite), (T1), (T2Forfait), (T3), (Defaut),
                  (QuotiteHebdomadaire), (MaxT1ParSemaine), (MaxT1ParCycle), (DomaineApplication))

class TXiStatutProfesseur_Base : public TXiTableZV<TypeStatutProfesseur> {
 public:
  TXiStatutProfesseur_Base() {
    FIndexParNom = CreerIndex(true, {u"Nom"}, 2);
    FIndexParDefaut = CreerIndex(false, {u"Defaut"}, 3);
  }
  uint32_t NumeroArticleDeNom(const TypeChaineCourte30& ANom) {
    return NumeroDe(ParIndex(FIndexParNom), Cle(&TypeStatutProfesseur::Nom, ANom));
  }
  TIndex* FIndexParNom;
  TIndex* FIndexParDefaut;
};

class TXiStatutProfesseur : public TXiStatutProfesseur_Base {
 public:
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return !FArticlesPreExistants.Contient(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !FArticlesPreExistants.Contient(ANumero); }
  // Cleared, then a weekly quota of 3500 over weeks 1 to 41.
  void InitialiserArticle(TypeStatutProfesseur& ARecord) override;

  void AjouterPreExistants(uint32_t ANumero) { FArticlesPreExistants.Ajouter(ANumero); }
  // The first status marked Defaut in the order of index 3; 0 when none.
  uint32_t NumeroDefaut();
  // (Quotite - T1 - T3 - T2Forfait) / T1; 0 for the number 0 or a T1 not
  // above 0. A missing status raises EExceptionArticleInexistant.
  double ValeurCoefficient(uint32_t ANumero) const;
  // The coefficient times AT1, to the nearest integer (a half to the even
  // one); 0 when that does not fit 32 bits.
  int32_t ValeurT2Theorique(uint32_t ANumero, int32_t AT1) const;
  // The same for any AT1, in AValeur; false (AValeur untouched) when the
  // value does not fit 32 bits.
  bool ValeurT2TheoriqueSur32Bits(uint32_t ANumero, int64_t AT1, int32_t& AValeur) const;
  // Quotite - T1 - T3 - T2Forfait; 0 for a missing status.
  int32_t ValeurT2(uint32_t ANumeroStatut) const;
  // The same of a record, computed on 64 bits.
  static int64_t ValeurT2(const TypeStatutProfesseur& AStatut);

 private:
  EnsembleCardinal FArticlesPreExistants;
};
