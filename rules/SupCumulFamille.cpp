/*
 * Keeps running totals per resource, family of subjects and rubric in one table shared by the
 * whole program, and reads them back by family and rubric name. The families to follow are
 * determined first, which also makes the table when it is missing; then the totals of the current
 * resource are reset, amounts are added subject by subject, and the readers return copies
 * restricted to some weeks or months. Adding, resetting and reading by resource all depend on the
 * current record of the resource table, which the caller must position.
 */
#include "rules/SupCumulFamille.h"

#include <cmath>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"
#include "rules/SupFamille.h"

ZV_TYPEINFO(TypeCumulFamille);

namespace {

// Null until initialised and again once freed; meanwhile additions and resets do nothing and the
// readers return results with nothing added.
TPossede<TXiCumulFamille> GTable;
// Numbers of the families that additions look at; when it is empty, adding changes no row.
TCardinalDynArray GFamillesSuivies;

using TMois = std::array<int32_t, 13>;

// Months run from 1 to 13 in the source but from 0 in the array, so month m goes to slot m - 1.
void AjouterMois(TMois& ALigne, const TFixedArrayOfValeurMensuelle& AValeurs) {
  for (uint32_t m = 1; m <= 13; ++m) ALigne[m - 1] += AValeurs.GetValeur(m);
}

// Each value times the coefficient, to the nearest integer (a half to the
// even one in the default rounding mode).
int32_t Pondere(int32_t AValeur, double ACoefficient) {
  // For example 3 at 0.5 is 1.5 and gives 2, while 5 at 0.5 is 2.5 and also gives 2.
  return static_cast<int32_t>(std::nearbyint(AValeur * ACoefficient));
}

// The family of subjects of that name and its rubric of that name (0 when
// no rubric is asked); false when either is missing.
bool FamilleEtRubrique(TBaseXiZV& B, const Chaine& ANomFamille, const Chaine* ANomRubrique, uint32_t& AFamille,
                       uint32_t& ARubrique) {
  AFamille = NumeroFamilleDeNomEtGenre(ANomFamille, GF_Matieres, &B);
  // The condition covers both tests before the question mark: a rubric is looked up only when one
  // is asked and its family exists.
  ARubrique = ANomRubrique && AFamille ? NumeroSousFamilleDeNom(*ANomRubrique, AFamille, &B) : 0;
  return AFamille && (!ANomRubrique || ARubrique);
}

// Returns null when the table, a name or the row is missing. The pointer leads into the table's
// own record, so it serves at once and must not be kept across a change to the table. Without a
// resource the key carries element 0.
const TypeCumulFamille* Ligne(TBaseXiZV& B, bool ASurRessource, const Chaine& ANomFamille, const Chaine* ANomRubrique) {
  uint32_t famille = 0, rubrique = 0;
  if (!GTable || !FamilleEtRubrique(B, ANomFamille, ANomRubrique, famille, rubrique)) return nullptr;
  const uint32_t ressource = ASurRessource ? B.XiRessource()->NumeroArticleCourant() : 0;
  const auto* a = GTable->GetArticle(GTable->NumeroDeLigne(ASurRessource, ressource, famille, rubrique));
  return a ? &a->FContenu : nullptr;
}

// The member pointer chooses the weekly column, so plain and weighted readers share this code. The
// caller owns the result, which later additions to the table do not alter.
TPossede<TFixedArrayOfValeurHebdomadaire> Semaines(const TypeCumulFamille* ALigne,
                                                          TypeValeursHebdomadaires TypeCumulFamille::*AChamp,
                                                          const TypeDomaine& ADomaine) {
  auto resultat = CreerPossede<TFixedArrayOfValeurHebdomadaire>();
  if (ALigne) resultat->Ajouter(ALigne->*AChamp, ADomaine);
  return resultat;
}

// Bit m of the mask stands for month m and bit 0 is unused: a mask of 6 selects months 1 and 2.
// Other months are not set.
TPossede<TFixedArrayOfValeurMensuelle> Mois(const TypeCumulFamille* ALigne, TMois TypeCumulFamille::*AChamp,
                                                   const TypeDomaineMensuel& AMois) {
  auto resultat = CreerPossede<TFixedArrayOfValeurMensuelle>();
  if (ALigne)
    for (uint32_t m = 1; m <= 13; ++m)
      if ((AMois.FMois >> m) & 1) resultat->SetValeur(m, (ALigne->*AChamp)[m - 1]);
  return resultat;
}

}  // namespace

TPossede<TXiCumulFamille> TXiCumulFamille::CreerTableIndexee() {
  TPossede<TXiCumulFamille> t = CreerPossede<TXiCumulFamille>();
  // The order of these fields matters: the reset searches on the first two alone, to reach every
  // family and rubric of a resource, while a single row needs all four.
  t->FIndex1 = t->CreerIndex(true, {u"SurRessource", u"NumeroElement", u"NumeroFamilleMatiere", u"NumeroRubrique"}, 1);
  t->FIndex2 = t->CreerIndex(false, {u"NumeroFamilleMatiere", u"NumeroRubrique"}, 2);
  return t;
}

// Gives 0 when no row has this key, which the addition takes as the signal to create one.
uint32_t TXiCumulFamille::NumeroDeLigne(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique) {
  TypeCumulFamille masque{};
  masque.SurRessource = ASurRessource;
  masque.NumeroElement = AElement;
  masque.NumeroFamilleMatiere = AFamille;
  masque.NumeroRubrique = ARubrique;
  return FIndex1->TrouverNumero(masque, 4);
}

// Frees the previous table first, so a pointer obtained earlier from CumulsFamilles no longer
// holds.
void InitialiserCumulsFamilles() {
  LibererCumulsFamilles();
  GTable = TXiCumulFamille::CreerTableIndexee();
  GFamillesSuivies.clear();
}

void LibererCumulsFamilles() {
  GTable.Remplacer();
  GFamillesSuivies.clear();
}

TXiCumulFamille* CumulsFamilles() { return GTable.get(); }

const TCardinalDynArray& FamillesSuiviesCFA() { return GFamillesSuivies; }

// An existing table keeps its totals; only the list is rebuilt. It is cleared before the
// configuration test, so switching the option off leaves nothing to follow. A missing family also
// leaves the list empty.
void DeterminerFamillesCFA(TBaseXiZV* ABase) {
  if (!GTable) InitialiserCumulsFamilles();
  GFamillesSuivies.clear();
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.ParametresConfiguration()->CFAActive()) return;
  if (const uint32_t cfa = NumeroFamilleDeNomEtGenre(u"CFA", GF_Matieres, &b)) GFamillesSuivies.push_back(cfa);
}

// Zeroes the rows of the current resource without deleting them. Key fields stay as they were, so
// later additions find the same rows.
void RemettreAZeroCumulsRessourceCourante(TBaseXiZV* ABase) {
  if (!GTable) return;
  TypeCumulFamille masque{};
  masque.SurRessource = true;
  masque.NumeroElement = BaseDesRegles(ABase).XiRessource()->NumeroArticleCourant();
  for (uint32_t n : GTable->FIndex1->TrouverNumeros(masque, 2)) {
    TypeCumulFamille ligne = GTable->GetArticle(n)->FContenu;
    TypeCumulFamille vide{};
    ligne.CumulPeriode = ligne.CumulPeriodePondere = ligne.CumulAnnuel = ligne.CumulAnnuelPondere = 0;
    ligne.CumulHebdomadaire = ligne.CumulHebdomadairePondere = vide.CumulHebdomadaire;
    ligne.CumulMensuel = ligne.CumulMensuelPondere = vide.CumulMensuel;
    GTable->ModifierArticle(n, ligne);
  }
}

// Each followed family that contains the subject receives the amounts in the row of the subject's
// rubric. For rubric T1 of the CFA family, a second, coefficient-weighted addition goes to the row
// of rubric 0.
void AjouterCumulsRessourceCourante(uint32_t ANumeroMatiere, uint32_t ACumulPeriode, uint32_t ACumulPeriodePondere,
                                    uint32_t ACumulAnnuel, uint32_t ACumulAnnuelPondere,
                                    const TFixedArrayOfValeurHebdomadaire& ACumulHebdomadaire,
                                    const TFixedArrayOfValeurHebdomadaire& ACumulHebdomadairePondere,
                                    const TFixedArrayOfValeurMensuelle& ACumulMensuel,
                                    const TFixedArrayOfValeurMensuelle& ACumulMensuelPondere, TBaseXiZV* ABase) {
  if (!GTable) return;
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t ressource = b.XiRessource()->NumeroArticleCourant();
  // Adds to the row of the key, made when missing.
  auto ajouter = [&](uint32_t AFamille, uint32_t ARubrique, const auto& AChanger) {
    const uint32_t n = GTable->NumeroDeLigne(true, ressource, AFamille, ARubrique);
    TypeCumulFamille ligne{};
    if (n) ligne = GTable->GetArticle(n)->FContenu;
    ligne.SurRessource = true;
    ligne.NumeroElement = ressource;
    ligne.NumeroFamilleMatiere = AFamille;
    ligne.NumeroRubrique = ARubrique;
    AChanger(ligne);
    if (n)
      GTable->ModifierArticle(n, ligne);
    else
      GTable->CreerArticle(ligne);
  };
  for (uint32_t famille : GFamillesSuivies) {
    const auto* f = b.XiFamille()->GetArticle(famille);
    // The list holds only numbers, so the family is checked again at each use and skipped if it is
    // gone or no longer covers subjects.
    if (!f || !f->FContenu.Genres.Contient(GF_Matieres)) continue;
    uint32_t rubrique = 0;
    // Needed beside the number because a relation with sub-family 0 still places the subject in
    // the family. The first matching relation decides.
    bool trouvee = false;
    for (uint32_t r : b.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(ANumeroMatiere, GF_Matieres)) {
      const TypeRelationFamille& relation = b.XiRelationFamille()->GetArticle(r)->FContenu;
      if (relation.NumeroFamille != famille) continue;
      rubrique = relation.NumeroSousFamille;
      trouvee = true;
      break;
    }
    if (!trouvee) continue;
    ajouter(famille, rubrique, [&](TypeCumulFamille& l) {
      l.CumulPeriode += ACumulPeriode;
      l.CumulPeriodePondere += ACumulPeriodePondere;
      l.CumulAnnuel += ACumulAnnuel;
      l.CumulAnnuelPondere += ACumulAnnuelPondere;
      l.CumulHebdomadaire.Ajouter(ACumulHebdomadaire, DomaineComplet);
      l.CumulHebdomadairePondere.Ajouter(ACumulHebdomadairePondere, DomaineComplet);
      AjouterMois(l.CumulMensuel, ACumulMensuel);
      AjouterMois(l.CumulMensuelPondere, ACumulMensuelPondere);
    });
    const auto* sf = b.XiSousFamille()->GetArticle(rubrique);
    if (famille != b.XiFamille()->FNumeroFamilleCFA || !sf || sf->FContenu.Nom != u"T1") continue;
    const auto* matiere = b.XiMatiere()->GetArticle(ANumeroMatiere);
    const auto* r = b.XiRessource()->GetArticle(ressource);
    // The coefficient is stored in ten-thousandths: 12500 becomes 1.25. Dividing by a floating
    // value keeps the fraction.
    double coefficient = matiere ? matiere->FContenu.CoeffCCCA / 10000.0 : 0;
    // The larger coefficient wins: 1.25 for the subject and 1.5 for the status give 1.5. An
    // unknown status leaves the subject's own.
    if (r && b.XiStatutProfesseur()->Existe(r->FContenu.NumeroStatut))
      coefficient = std::max(coefficient, b.XiStatutProfesseur()->ValeurCoefficient(r->FContenu.NumeroStatut));
    // The weighted amounts, multiplied once more, go into the plain weekly and monthly columns of
    // rubric 0, the ones the family readers use. A weighted 60 at 1.5 adds 90. Period and annual
    // totals of that row are not touched.
    ajouter(famille, 0, [&](TypeCumulFamille& l) {
      for (uint32_t s = 1; s <= 52; ++s)
        l.CumulHebdomadaire.SetValeur(
            s, l.CumulHebdomadaire.GetValeur(s) + Pondere(ACumulHebdomadairePondere.GetValeur(s), coefficient));
      // Months are rounded on their own, not summed from the weeks: three weeks of 1 at 0.4 each
      // add 0, while a month of 3 adds 1.
      for (uint32_t m = 1; m <= 13; ++m) l.CumulMensuel[m - 1] += Pondere(ACumulMensuelPondere.GetValeur(m), coefficient);
    });
  }
}

// Reads the row of rubric 0 and does not add up the rubrics: amounts held only under a named
// rubric do not appear here.
TPossede<TFixedArrayOfValeurHebdomadaire> CumulHebdomadaireFamille(bool ASurRessource, const TypeDomaine& ADomaine,
                                                                          const Chaine& ANomFamille, TBaseXiZV* ABase) {
  return Semaines(Ligne(BaseDesRegles(ABase), ASurRessource, ANomFamille, nullptr), &TypeCumulFamille::CumulHebdomadaire,
                  ADomaine);
}

TPossede<TFixedArrayOfValeurMensuelle> CumulMensuelFamille(bool ASurRessource, const TypeDomaineMensuel& AMois,
                                                                  const Chaine& ANomFamille, TBaseXiZV* ABase) {
  return Mois(Ligne(BaseDesRegles(ABase), ASurRessource, ANomFamille, nullptr), &TypeCumulFamille::CumulMensuel, AMois);
}

// Rubric readers have no choice of element: they look at the current resource. An unknown family
// or rubric name gives a result with nothing added, not an error.
TPossede<TFixedArrayOfValeurHebdomadaire> CumulHebdomadaireRubrique(const TypeDomaine& ADomaine,
                                                                           const Chaine& ANomFamille,
                                                                           const Chaine& ANomRubrique, TBaseXiZV* ABase) {
  return Semaines(Ligne(BaseDesRegles(ABase), true, ANomFamille, &ANomRubrique), &TypeCumulFamille::CumulHebdomadaire,
                  ADomaine);
}

TPossede<TFixedArrayOfValeurHebdomadaire> CumulHebdomadairePondereRubrique(const TypeDomaine& ADomaine,
                                                                                  const Chaine& ANomFamille,
                                                                                  const Chaine& ANomRubrique,
                                                                                  TBaseXiZV* ABase) {
  return Semaines(Ligne(BaseDesRegles(ABase), true, ANomFamille, &ANomRubrique),
                  &TypeCumulFamille::CumulHebdomadairePondere, ADomaine);
}

TPossede<TFixedArrayOfValeurMensuelle> CumulMensuelRubrique(const TypeDomaineMensuel& AMois,
                                                                   const Chaine& ANomFamille, const Chaine& ANomRubrique,
                                                                   TBaseXiZV* ABase) {
  return Mois(Ligne(BaseDesRegles(ABase), true, ANomFamille, &ANomRubrique), &TypeCumulFamille::CumulMensuel, AMois);
}

TPossede<TFixedArrayOfValeurMensuelle> CumulMensuelPondereRubrique(const TypeDomaineMensuel& AMois,
                                                                          const Chaine& ANomFamille,
                                                                          const Chaine& ANomRubrique, TBaseXiZV* ABase) {
  return Mois(Ligne(BaseDesRegles(ABase), true, ANomFamille, &ANomRubrique), &TypeCumulFamille::CumulMensuelPondere,
              AMois);
}
