// The properties of courses that change on a domain of weeks (weightings,
// typology, site, memo, subject, duration) and the mandatory roll call.
//
// A change on part of a course's weeks first splits the course on those
// weeks and gives the value to the part inside them; when the split is
// refused, the whole course takes the value (the refusal is not reported).
#include "services/ImplServiceZV_Cours.h"

// --- Memos ---

void TServiceCours::AffecterMemoCours(uint32_t ANumeroCours, const Chaine& ATexte) {
  if (LireCours(ANumeroCours).NumeroMemo) {
    if (ATexte.empty())
      SupprimerMemoCours(ANumeroCours);
    else
      ModifierTexteMemoCours(ANumeroCours, ATexte);
  } else if (!ATexte.empty()) {
    CreerMemoCours(ANumeroCours, ATexte);
  }
}

void TServiceCours::CreerMemoCours(uint32_t ANumeroCours, const Chaine& ATexte) {
  ExigerDroitModificationCours();
  TypeCours c = LireCours(ANumeroCours);
  if (c.NumeroMemo) DeclencherResultat<TResultatBaseContexteIncorrect>();
  c.NumeroMemo = CreerArticle(BaseXiZV()->XiMemoCOurs(), 0, [&](TypeMemoCours& m) { m.Texte = ATexte; });
  Cours()->ModifierCS(ANumeroCours, c);
}

void TServiceCours::ModifierTexteMemoCours(uint32_t ANumeroCours, const Chaine& ATexte) {
  ExigerDroitModificationCours();
  ModifierArticleSansVerification(BaseXiZV()->XiMemoCOurs(), LireCours(ANumeroCours).NumeroMemo,
                                  [&](TypeMemoCours& m) { m.Texte = ATexte; });
}

void TServiceCours::SupprimerMemoCours(uint32_t ANumeroCours) {
  ExigerDroitModificationCours();
  TypeCours c = LireCours(ANumeroCours);
  const uint32_t memo = c.NumeroMemo;
  c.NumeroMemo = 0;
  Cours()->ModifierCS(ANumeroCours, c);
  try {
    TXiMemoCours* memos = BaseXiZV()->XiMemoCOurs();
    memos->GetArticleEx(memo);
    memos->DetruireCS(memo);
  } catch (const Exception&) {
    // The course no longer points at it: a memo that is already gone or
    // cannot be destroyed is left as it is.
  }
}
