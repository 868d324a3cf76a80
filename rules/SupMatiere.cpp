/*
 * Changes subjects through the subject service and answers questions about them from the base's
 * tables. Creation and the one-value changes call IServiceMatiere, and a creation then moves the
 * subject cursor to the new article. The walks go through Visiter, which stops when the routine
 * answers true and restores the cursor of the table it walks. Several functions work on the
 * current subject, so the cursor's position is part of their input.
 */
#include "rules/SupMatiere.h"

#include "app/runtime/ResultatTableau.h"
#include "app/translation/Traduction.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Matiere.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupCours.h"

namespace {

Chaine TraductionOuDefaut(std::u16string_view ACle, const Chaine& ADefaut) {
  Chaine t = Traduction(ACle);
  return t.empty() ? ADefaut : t;
}

// Visits each number, the table positioned on it, until the routine
// stops; the cursor put back.
bool Visiter(TXiCourant* ATable, const TCardinalDynArray& ANumeros, const TRoutineParcours& ARoutine) {
  TCurseurSauve curseur(ATable);
  // A number the table cannot reach is passed over without calling the routine.
  for (uint32_t n : ANumeros)
    if (ATable->AccederParNumero(n) && ARoutine()) return true;
  return false;
}

}  // namespace

bool CreerMatiere(const Chaine& ACode, const Chaine& ALibelle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  // The cursor moves only if the service succeeded, and cree is filled by that call, so the order
  // matters.
  return AppelerServiceZV<IServiceMatiere>(b, [&](IServiceMatiere& s) { return s.Creer(ACode, ALibelle, cree); }) &&
         b.XiMatiere()->AccederParNumero(cree);
}

// Each entry yields a function by number and one on the current subject. Coeff, for example, gives
// ModifierCoeffMatiere, which calls s.ModifierCoeff, and ModifierCoeffMatiereCourante, which
// passes it the cursor's number.
#define ZV_PP_DEFINIR_PROPRIETE_MATIERE(N, O, T)                                                                 \
  bool Modifier##N##Matiere(uint32_t ANumeroMatiere, T AValeur, TBaseXiZV* ABase) {                              \
    return AppelerServiceZV<IServiceMatiere>(BaseDesRegles(ABase),                                               \
                                             [&](IServiceMatiere& s) { return s.O(ANumeroMatiere, AValeur); });  \
  }                                                                                                              \
  bool Modifier##N##MatiereCourante(T AValeur, TBaseXiZV* ABase) {                                               \
    TBaseXiZV& b = BaseDesRegles(ABase);                                                                         \
    return Modifier##N##Matiere(b.XiMatiere()->NumeroArticleCourant(), AValeur, &b);                             \
  }
// The header declares from this same list, so a property added there is declared and defined
// together.
ZV_PROPRIETES_MATIERE(ZV_PP_DEFINIR_PROPRIETE_MATIERE)
#undef ZV_PP_DEFINIR_PROPRIETE_MATIERE

bool ModifierCouleurMatiere(uint32_t ANumeroMatiere, TColor ACouleur, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceMatiere>(BaseDesRegles(ABase),
                                           [&](IServiceMatiere& s) { return s.ModifierCouleur(ANumeroMatiere, ACouleur); });
}

bool SupprimerTableauMatieres(const TCardinalDynArray& AMatieres, TCardinalDynArray* AEchecs, TBaseXiZV* ABase) {
  return AppelerServiceTableauZV<IServiceMatiere>(BaseDesRegles(ABase), AMatieres, AEchecs, [&](IServiceMatiere& s) {
    return s.SupprimerTableau(AMatieres, OOT_ContinuerSiErreur);
  });
}

Chaine LibelleMatiereAPreciser() { return TraductionOuDefaut(u"SupMatiereMatiereAPreciser", u"Matière à preciser"); }

Chaine LibelleMatiereReservationSalles() {
  return TraductionOuDefaut(u"SupMatiereRéservationSalles", u"Réservation de salles");
}

bool MatiereUtilisee(uint32_t ANumeroMatiere, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiMatiere* matieres = b.XiMatiere();
  if (!matieres->Existe(ANumeroMatiere) || !matieres->EstSupprimable(ANumeroMatiere)) return true;
  // The course walk below reads the subject cursor, so it is moved to the subject asked about and
  // put back on return.
  TCurseurSauve curseur(matieres);
  matieres->AccederParNumero(ANumeroMatiere);
  // A routine that answers true at once turns the walk into a test for at least one course.
  // Booking requests are looked at only when there is none.
  return ParcourirCoursDeLaMatiereCourante([&] { return true; }, &b) ||
         b.XiDemandeReservation()->IlExisteAuMoinsUneMatiere(ANumeroMatiere);
}

uint32_t NumeroMatiereDeLibelle(const Chaine& ALibelle, uint32_t ADefaut, TBaseXiZV* ABase) {
  if (ALibelle.empty()) return ADefaut;
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (const uint32_t n = b.XiMatiere()->NumeroArticleDeLibelleEtCodeMatiere(ALibelle, Chaine())) return n;
  // CreerMatiere moves the cursor to the new subject. The return value is read from it before
  // curseur is destroyed and puts the old position back.
  TCurseurSauve curseur(b.XiMatiere());
  return CreerMatiere(Chaine(), ALibelle, &b) ? b.XiMatiere()->NumeroArticleCourant() : ADefaut;
}

bool ParcourirCoursDeLaMatiereCourante(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t matiere = b.XiMatiere()->NumeroArticleCourant();
  if (!matiere) return false;
  // The subject test is repeated before each call, so a course that fails it at that moment is
  // skipped and the walk continues.
  return Visiter(b.XiCours(), b.XiCours()->NumerosArticlesDeMatiereNumero(matiere),
                 [&] { return CoursCourantDeMatiereCourante(&b) && ARoutine(); });
}

bool ParcourirMatieres(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TXiMatiere* matieres = BaseDesRegles(ABase).XiMatiere();
  TCardinalDynArray numeros = matieres->FIndexParLibelleEtCodeMatiere->NumerosArticles();
  // Works on the local copy of the index's numbers. While no empty subject is known, nothing is
  // removed.
  std::erase(numeros, matieres->FNumeroArticleVide);
  return Visiter(matieres, numeros, ARoutine);
}

bool MatiereEstPubliee(uint32_t ANumeroMatiere, TBaseXiZV* ABase) {
  // A missing subject gives a null article and counts as not published.
  const auto* a = BaseDesRegles(ABase).XiMatiere()->GetArticle(ANumeroMatiere);
  return a && a->FContenu.EstPublie;
}
