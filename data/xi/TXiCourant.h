// The cursor table: a table with a window, a record holding a copy of its
// current article.
//
// Every access (by number, by rank of an index, forward, backward, by key)
// copies the article reached into the window, or clears the window and
// leaves no current article. The result of each cursor operation is kept in
// `Resultat()` and in a per-thread last result (`XiResultat`):
//
//   0  nothing reached (number 0 or missing, rank out of range)
//   1  reached; through an index, its key equals the window's former
//      contents on that index (or the access was by number)
//   2  reached through an index, with another key than the window's former
//      contents
//
// The pointer-sized slot right before the window holds the table that owns
// it, so a window pointer identifies its table (data/xi/XiFunc.h).
//
// Thread contract: as the table's; the last result is per thread.
#pragma once

#include <cstdint>
#include <vector>

#include "data/xi/IndexXi.h"
#include "data/xi/Parcours.h"
#include "data/xi/TXi.h"

// The per-thread result of the last cursor operation of any table.
int32_t ResultatDerniereRecherche();
void SetResultatDerniereRecherche(int32_t AResultat);

class TXiCourant : public TXi {
 public:
  TXiCourant(TClasseArticle AClasseArticle, TClasseIndexCreation AClasseIndexCreation);

  void* PointeurFenetre() const { return FPointeurFenetre; }
  uint32_t NumeroArticleCourant() const { return NumArticleCourant; }

  bool AccederParNumero(uint32_t ANumero);
  bool AccederParRang(TIndexXi* AIndex, uint32_t ARang);
  bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
  bool AccederAuDernier(TIndexXi* AIndex) { return AccederParRang(AIndex, NombreArticles()); }
  bool Avancer(TIndexXi* AIndex) { return AccederParRang(AIndex, RangArticleCourant(AIndex) + 1); }
  // From no current article: the last rank.
  bool Reculer(TIndexXi* AIndex);
  uint32_t RangArticleCourant(TIndexXi* AIndex);
  // Moves to the first article whose key is >= the window's; answers its
  // rank (count + 1 when none, nothing reached then).
  uint32_t ChercherCourant(TIndexXi* AIndex);

  void SauverCourant();
  void SauverCourantInutile() { SauverCourant(); }
  // False (nothing popped) on an empty stack.
  bool RestaurerCourant();
  bool RestaurerCourantInutile() { return RestaurerCourant(); }

  // From the window; the new article becomes current, the window is kept.
  bool CreerArticleCourant();
  bool ModifierArticleCourant();
  bool DetruireArticleCourant();
  // Reloads the window from the current article.
  void RollbackCourant();
  // With xi.verifximodifie on: false when the window differs from its
  // article (or the article is missing); true otherwise.
  bool NonModifie();

  // Walks the articles of an index (all of them, or those the filter
  // keeps), collected first so that actions may change the table; answers
  // true when an action asked to stop.
  bool ParcourirCourant(TIndexXi* AIndex, const TypeProcedureParcoursObject& AAction, bool ARestaurer,
                        const TypeProcedureParcoursObject& AFiltre = nullptr, void* AParametreFiltre = nullptr,
                        void* AParametreAction = nullptr);

  uint32_t CreerArticle_Untyped(const void* AContenu) override;
  bool ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu) override;
  bool DetruireArticle(uint32_t ANumero) override;
  void Vider() override;
  void Rollback() override;

  TIndexXi* IndexCourant = nullptr;
  uint32_t RangCourant = 0;

 protected:
  // The window operation: a derived table gives its window (preceded by a
  // slot that it sets to the table).
  void FixerFenetre(void* AFenetre) { FPointeurFenetre = AFenetre; }
  bool AccederNumero(uint32_t ANumero);
  void ViderFenetre();

  uint32_t NumArticleCourant = 0;
  std::vector<uint32_t> PileSauvegarde;

 private:
  void* FPointeurFenetre = nullptr;
};
