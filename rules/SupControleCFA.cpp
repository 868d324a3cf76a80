/*
 * Works out, week by week, the minutes a teacher still has free in the weekly quota once the
 * rubric hours are taken off, then sums them beside the rubric totals. CalculerControleCFA copies
 * the week totals into one static state, fills its available weeks and finally its sums, and the
 * text functions just format those sums. Without the reset, the week totals copied earlier are
 * used again, so the first computation needs it.
 */
#include "rules/SupControleCFA.h"

#include <cstdint>

#include "foundation/text/Temps.h"
#include "rules/BaseRegles.h"
#include "rules/SupCumulFamille.h"
#include "rules/SupQuotite.h"

namespace {

constexpr char16_t KFamilleCFA[] = u"CFA";

struct TEtatControleCFA {
  TypeValeursHebdomadaires T1, T2, T3, A1, A2, Famille, Disponible;
  int32_t TotalT1 = 0, TotalFamille = 0, TotalDisponible = 0, TotalT3 = 0;
};

TEtatControleCFA& Etat() {
  static TEtatControleCFA etat;
  return etat;
}

void LireRubrique(const char16_t* ARubrique, TypeValeursHebdomadaires& AValeurs, TBaseXiZV& ABase) {
  AValeurs.Copier(*CumulHebdomadaireRubrique(DomaineComplet, KFamilleCFA, ARubrique, &ABase));
}

Chaine TexteTotal(int32_t ATotal) { return ATotal > 0 ? TCustomTime::MinuteToString(ATotal) : Chaine(); }

}  // namespace

void ReinitialiserControleCFA() { Etat() = TEtatControleCFA{}; }

void CalculerControleCFA(bool AReinitialiser, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!b.ParametresConfiguration()->CFAActive()) return;
  if (b.XiRessource()->NumeroArticleCourant() == 0 ||
      b.XiRessource()->ArticleCourant.Genre != TypeGenreRessource::Professeur)
    return;
  // The quota and status cursors are moved to the teacher's rows below; these savers put them back
  // on return.
  TCurseurSauve quotites(b.XiQuotitesProfesseur());
  TCurseurSauve statuts(b.XiStatutProfesseur());
  // False when the teacher has no quota row; each week's quota then counts as 0 instead of being
  // read from an unrelated current row.
  const bool avecQuotites = AccederQuotitesDuProfesseurCourant(&b);
  b.XiStatutProfesseur()->AccederParNumero(b.XiRessource()->ArticleCourant.NumeroStatut);
  TEtatControleCFA& e = Etat();
  if (AReinitialiser) {
    ReinitialiserControleCFA();
    LireRubrique(u"T1", e.T1, b);
    LireRubrique(u"T2", e.T2, b);
    LireRubrique(u"T3", e.T3, b);
    LireRubrique(u"A1", e.A1, b);
    LireRubrique(u"A2", e.A2, b);
    e.Famille.Copier(*CumulHebdomadaireFamille(true, DomaineComplet, KFamilleCFA, &b));
  }
  const int32_t seuil = TCustomTime::CentihourToMinute(b.ParametresStatutProfesseur()->SeuilHSS());
  for (uint32_t w = 1; w <= 52; ++w) {
    // Summed in 64 bits so that adding several 32-bit values cannot overflow.
    const int64_t occupe = int64_t{e.T1.GetValeur(w)} + e.T3.GetValeur(w) + e.A1.GetValeur(w);
    int64_t disponible = 0;
    // T2 counts toward the threshold but is not taken off the quota, while A2 is taken off the
    // quota but ignored by the threshold. Equality still leaves the week open. A quota of 20 hours
    // (1200 minutes) with T1 at 300 and A2 at 100 leaves 800.
    if (seuil >= occupe + e.T2.GetValeur(w)) {
      const int32_t quotite = avecQuotites ? b.XiQuotitesProfesseur()->ArticleCourant.Quotites.GetValeur(w) : 0;
      disponible = int64_t{TCustomTime::CentihourToMinute(quotite)} - occupe - e.A2.GetValeur(w);
      // An overbooked week counts as 0, so it does not eat into the minutes left in other weeks.
      if (disponible < 0) disponible = 0;
    }
    e.Disponible.SetValeur(w, static_cast<int32_t>(disponible));
  }
  e.TotalT1 = e.T1.Cumuler(DomaineComplet);
  e.TotalFamille = e.Famille.Cumuler(DomaineComplet);
  e.TotalDisponible = e.Disponible.Cumuler(DomaineComplet);
  e.TotalT3 = e.T3.Cumuler(DomaineComplet);
}

Chaine StrTotalT1ControleCFA() { return TexteTotal(Etat().TotalT1); }
Chaine StrTotalT2ConvControleCFA() { return TexteTotal(Etat().TotalFamille); }
Chaine StrTotalT2RealControleCFA() { return TexteTotal(Etat().TotalDisponible); }
Chaine StrTotalT3ControleCFA() { return TexteTotal(Etat().TotalT3); }
