// The totals of hours by family of subjects and by rubric (sub-family), per
// resource, per week and per month, raw and weighted, that the control of
// apprenticeship hours reads. They live in one local table of the process
// (`TXiCumulFamille`), rebuilt from the courses: never stored, never sent.
//
// The families followed are determined after each load: in
// apprenticeship-centre mode (`CFAActive`) the family of subjects named
// "CFA" (without regard to case), else none.
//
// Thread contract: main thread; one table per process.
#pragma once

#include <array>
#include <cstdint>
#include "foundation/object/Possede.h"

#include "data/xi/TXiC.h"
#include "foundation/calendar/ValeursPeriodiques.h"
#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "platform/text/Text.h"

class TBaseXiZV;

// One row: a resource's totals for a family (rubric 0) or one rubric of it.
struct TypeCumulFamille {
  bool SurRessource;
  uint32_t NumeroElement;  // the resource; 0 when not SurRessource
  uint32_t NumeroFamilleMatiere;
  uint32_t NumeroRubrique;  // 0: the family's own row
  uint32_t CumulPeriode, CumulPeriodePondere;
  uint32_t CumulAnnuel, CumulAnnuelPondere;
  TypeValeursHebdomadaires CumulHebdomadaire, CumulHebdomadairePondere;
  std::array<int32_t, 13> CumulMensuel, CumulMensuelPondere;  // months 1 to 13
};
ZV_ENREGISTREMENT(TypeCumulFamille, (SurRessource), (NumeroElement), (NumeroFamilleMatiere), (NumeroRubrique),
                  (CumulPeriode), (CumulPeriodePondere), (CumulAnnuel), (CumulAnnuelPondere), (CumulHebdomadaire),
                  (CumulHebdomadairePondere), (CumulMensuel), (CumulMensuelPondere))

// Index 1, unique: (SurRessource, NumeroElement, NumeroFamilleMatiere,
// NumeroRubrique); index 2: (NumeroFamilleMatiere, NumeroRubrique).
class TXiCumulFamille : public TXiC<TypeCumulFamille> {
 public:
  static TPossede<TXiCumulFamille> CreerTableIndexee();
  // The row of that exact key, 0 when none.
  uint32_t NumeroDeLigne(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique);

  TIndexComparaisonRTTI<TypeCumulFamille>* FIndex1 = nullptr;
  TIndexComparaisonRTTI<TypeCumulFamille>* FIndex2 = nullptr;
};

// Frees any table, then makes an empty one and an empty list of families.
void InitialiserCumulsFamilles();
void LibererCumulsFamilles();
// The table, nil before InitialiserCumulsFamilles.
TXiCumulFamille* CumulsFamilles();
// The families followed.
const TCardinalDynArray& FamillesSuiviesCFA();
// The list emptied, then the family of subjects "CFA" when the base is in
// apprenticeship-centre mode; the table made when none exists.
void DeterminerFamillesCFA(TBaseXiZV* ABase = nullptr);
// Every row of the current resource back to 0 (the rows stay).
void RemettreAZeroCumulsRessourceCourante(TBaseXiZV* ABase = nullptr);
// One course's figures for the current resource, in the row of each
// followed family holding the subject (by its rubric); a "T1" rubric of
// the CFA family also adds the weighted values times the larger of the
// subject's coefficient and the resource's status coefficient (each to the
// nearest integer, a half to the even one) to the family's row.
void AjouterCumulsRessourceCourante(uint32_t ANumeroMatiere, uint32_t ACumulPeriode, uint32_t ACumulPeriodePondere,
                                    uint32_t ACumulAnnuel, uint32_t ACumulAnnuelPondere,
                                    const TFixedArrayOfValeurHebdomadaire& ACumulHebdomadaire,
                                    const TFixedArrayOfValeurHebdomadaire& ACumulHebdomadairePondere,
                                    const TFixedArrayOfValeurMensuelle& ACumulMensuel,
                                    const TFixedArrayOfValeurMensuelle& ACumulMensuelPondere, TBaseXiZV* ABase = nullptr);

// Readers: always a new array (the caller's), empty when the family, the
// rubric or the row is missing; only the weeks of ADomaine (months of
// AMois) are read. The family rows are (ASurRessource, the current resource
// or 0, family, 0); the rubric rows (true, the current resource, family,
// rubric).
TPossede<TFixedArrayOfValeurHebdomadaire> CumulHebdomadaireFamille(bool ASurRessource, const TypeDomaine& ADomaine,
                                                                          const Chaine& ANomFamille,
                                                                          TBaseXiZV* ABase = nullptr);
TPossede<TFixedArrayOfValeurMensuelle> CumulMensuelFamille(bool ASurRessource, const TypeDomaineMensuel& AMois,
                                                                  const Chaine& ANomFamille, TBaseXiZV* ABase = nullptr);
TPossede<TFixedArrayOfValeurHebdomadaire> CumulHebdomadaireRubrique(const TypeDomaine& ADomaine,
                                                                           const Chaine& ANomFamille,
                                                                           const Chaine& ANomRubrique,
                                                                           TBaseXiZV* ABase = nullptr);
TPossede<TFixedArrayOfValeurHebdomadaire> CumulHebdomadairePondereRubrique(const TypeDomaine& ADomaine,
                                                                                  const Chaine& ANomFamille,
                                                                                  const Chaine& ANomRubrique,
                                                                                  TBaseXiZV* ABase = nullptr);
TPossede<TFixedArrayOfValeurMensuelle> CumulMensuelRubrique(const TypeDomaineMensuel& AMois,
                                                                   const Chaine& ANomFamille, const Chaine& ANomRubrique,
                                                                   TBaseXiZV* ABase = nullptr);
TPossede<TFixedArrayOfValeurMensuelle> CumulMensuelPondereRubrique(const TypeDomaineMensuel& AMois,
                                                                          const Chaine& ANomFamille,
                                                                          const Chaine& ANomRubrique,
                                                                          TBaseXiZV* ABase = nullptr);
