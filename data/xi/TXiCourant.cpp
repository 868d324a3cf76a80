/*
 * Gives a table a current article: its number, plus a window, a buffer holding an editable copy of
 * its content. Accesses go through AccederNumero, which fills the window or empties it; edits made
 * there reach the table through CreerArticleCourant or ModifierArticleCourant. RangCourant has a
 * meaning only within IndexCourant, so setting IndexCourant to null makes the rank be computed
 * again. An access results in 0 for no article, 1 for found and 2 for found with a different key.
 */
#include "data/xi/TXiCourant.h"

#include <cstring>

#include "app/runtime/OptionsWrappers.h"

namespace {
// One value per thread, shared by the tables used on that thread: the latest published result
// replaces the one before.
thread_local int32_t GResultatDerniereRecherche = 0;
}

int32_t ResultatDerniereRecherche() { return GResultatDerniereRecherche; }
void SetResultatDerniereRecherche(int32_t AResultat) { GResultatDerniereRecherche = AResultat; }

bool ParcoursToujoursVrai(void*) { return true; }
// Answering false keeps ParcourirCourant going, so each visited article is counted; AParametre
// must point to an int32_t.
bool ParcoursCompter(void* AParametre) {
  ++*static_cast<int32_t*>(AParametre);
  return false;
}

TXiCourant::TXiCourant(TClasseArticle AClasseArticle, TClasseIndexCreation AClasseIndexCreation)
    : TXi(AClasseArticle, AClasseIndexCreation) {}

void TXiCourant::ViderFenetre() { GestionContenu().FProcFinalise(FPointeurFenetre, true); }

bool TXiCourant::AccederNumero(uint32_t ANumero) {
  NumArticleCourant = ANumero;
  if (const void* c = GetContenu_(ANumero)) {
    // Compares before the copy, while the window still holds the key sought: looking for 5 and
    // landing on 7 gives 2. After the copy the two would be equal.
    FResultat = IndexCourant && IndexCourant->ComparaisonArticles_(FPointeurFenetre, c, 0) != 0 ? 2 : 1;
    GestionContenu().FProcCopie(c, FPointeurFenetre);
    return true;
  }
  NumArticleCourant = 0;
  FResultat = 0;
  ViderFenetre();
  return false;
}

bool TXiCourant::AccederParNumero(uint32_t ANumero) {
  IndexCourant = nullptr;
  bool r = AccederNumero(ANumero);
  SetResultatDerniereRecherche(FResultat);
  return r;
}

bool TXiCourant::AccederParRang(TIndexXi* AIndex, uint32_t ARang) {
  IndexCourant = AIndex;
  uint32_t n = AIndex->NumeroDuRang(ARang);
  NumArticleCourant = n;
  RangCourant = n != 0 ? ARang : 0;
  AIndex->DernierRangTrouve = RangCourant;
  bool r = AccederNumero(n);
  SetResultatDerniereRecherche(FResultat);
  return r;
}

bool TXiCourant::Reculer(TIndexXi* AIndex) {
  uint32_t rang = RangArticleCourant(AIndex);
  // Rank 0 means no position, so going back starts at the end: with 5 articles it asks for rank 5,
  // then for rank 4.
  return AccederParRang(AIndex, rang == 0 ? NombreArticles() : rang - 1);
}

uint32_t TXiCourant::RangArticleCourant(TIndexXi* AIndex) {
  if (AIndex == IndexCourant) return RangCourant;
  RangCourant = NumArticleCourant ? AIndex->RangDuNumero(NumArticleCourant) : 0;
  IndexCourant = AIndex;
  return RangCourant;
}

// The window serves as the search key, then receives the article found, which overwrites that key.
uint32_t TXiCourant::ChercherCourant(TIndexXi* AIndex) {
  uint32_t rang = AIndex->RangArticle(FPointeurFenetre, 0, 0);
  AccederParRang(AIndex, rang);
  return rang;
}

void TXiCourant::SauverCourant() {
  if (PileSauvegarde.size() == PileSauvegarde.capacity())
    PileSauvegarde.reserve(PileSauvegarde.empty() ? 10 : PileSauvegarde.size() + PileSauvegarde.size() / 2 + 1);
  // Only the number is stacked, so restoring reads the article again and drops unsaved edits in
  // the window.
  PileSauvegarde.push_back(NumArticleCourant);
}

bool TXiCourant::RestaurerCourant() {
  if (PileSauvegarde.empty()) return false;
  uint32_t n = PileSauvegarde.back();
  PileSauvegarde.pop_back();
  IndexCourant = nullptr;
  AccederNumero(n);
  SetResultatDerniereRecherche(FResultat);
  // True tells that a number was popped; if its article is gone, the window is empty and the
  // result 0.
  return true;
}

bool TXiCourant::CreerArticleCourant() {
  uint32_t n = CreerArticle_Untyped(FPointeurFenetre);
  if (n) NumArticleCourant = n;
  return n != 0;
}

bool TXiCourant::ModifierArticleCourant() {
  bool r = ModifierArticle_Untyped(NumArticleCourant, FPointeurFenetre);
  SetResultatDerniereRecherche(FResultat);
  return r;
}

bool TXiCourant::DetruireArticleCourant() { return DetruireArticle(NumArticleCourant); }

void TXiCourant::RollbackCourant() {
  IndexCourant = nullptr;
  AccederNumero(NumArticleCourant);
  SetResultatDerniereRecherche(FResultat);
}

bool TXiCourant::NonModifie() {
  if (!OptionsLibrairies.VerifXiModifie || NumArticleCourant == 0) return true;
  const void* c = GetContenu_(NumArticleCourant);
  if (!c) return false;
  // The same bytes hold the same values; other bytes may too (a compact
  // text inline in one and in a block in the other, what lies past a short
  // string's length, padding): the fields then compare by their values.
  if (std::memcmp(c, FPointeurFenetre, static_cast<size_t>(TailleArticle())) == 0) return true;
  return GetInfosChamps()->CompareContenus(c, FPointeurFenetre).empty();
}

bool TXiCourant::ParcourirCourant(TIndexXi* AIndex, const TypeProcedureParcoursObject& AAction, bool ARestaurer,
                                  const TypeProcedureParcoursObject& AFiltre, void* AParametreFiltre,
                                  void* AParametreAction) {
  if (ARestaurer) SauverCourant();
  // The numbers are gathered before any action runs, so an action may delete articles without
  // upsetting the walk: in {2, 3, 1}, if the action on 2 deletes 3, the access to 3 fails and 1
  // comes next. The filter runs again because an earlier action may have changed the article.
  std::vector<uint32_t> numeros;
  if (AFiltre) {
    for (bool ok = AccederAuPremier(AIndex); ok && FResultat > 0; ok = Avancer(AIndex))
      if (AFiltre(AParametreFiltre)) numeros.push_back(NumArticleCourant);
  } else {
    numeros = AIndex->NumerosArticles();
  }
  bool arret = false;
  for (uint32_t n : numeros) {
    if (arret) break;
    if (AccederParNumero(n) && (!AFiltre || AFiltre(AParametreFiltre))) arret = AAction(AParametreAction);
  }
  if (ARestaurer) RestaurerCourant();
  return arret;
}

uint32_t TXiCourant::CreerArticle_Untyped(const void* AContenu) {
  uint32_t n = TXi::CreerArticle_Untyped(AContenu);
  // A new article can shift the ranks: one inserted before rank 3 moves it to 4.
  IndexCourant = nullptr;
  SetResultatDerniereRecherche(FResultat);
  return n;
}

bool TXiCourant::ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu) {
  bool r = TXi::ModifierArticle_Untyped(ANumero, AContenu);
  // ModifierArticleCourant passes the window itself, which must not be copied onto itself; any
  // other content is copied so that the window keeps matching the article.
  if (r && ANumero == NumArticleCourant && AContenu != FPointeurFenetre)
    GestionContenu().FProcCopie(AContenu, FPointeurFenetre);
  IndexCourant = nullptr;
  SetResultatDerniereRecherche(FResultat);
  return r;
}

bool TXiCourant::DetruireArticle(uint32_t ANumero) {
  bool r = TXi::DetruireArticle(ANumero);
  if (r && ANumero == NumArticleCourant) {
    ViderFenetre();
    NumArticleCourant = 0;
  }
  SetResultatDerniereRecherche(FResultat);
  return r;
}

void TXiCourant::Vider() {
  TXi::Vider();
  IndexCourant = nullptr;
  AccederNumero(0);
}

void TXiCourant::Rollback() {
  TXi::Rollback();
  RangCourant = 0;
  IndexCourant = nullptr;
  // Comes after the base rollback: the current article may have its earlier content back, or no
  // longer exist, which empties the window.
  AccederNumero(NumArticleCourant);
}
