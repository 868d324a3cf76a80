/*
 * Builds the three indexes of the column table and runs look-ups and changes through them. A
 * search by list and name yields an article number, 0 when the column is missing. The changes then
 * fill a local record with Get, edit it and write it back with ModifierArticle, so nothing changes
 * in the table before that last call.
 */
#include "model/colonnes/TableZV_Colon.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "platform/locale/Collation.h"

ZV_TYPEINFO(TypeInfosColonne);

namespace {
// Compares instead of subtracting: 3000000000 - 0 converted to int32_t would come out negative and
// reverse the order.
int32_t Comparer(uint32_t A, uint32_t B) { return A < B ? -1 : A > B ? 1 : 0; }
}  // namespace

TXiInfosColonne::TXiInfosColonne() : TXiClientServeur<TypeInfosColonne>(true, 0) {
  FIndexParListeEtNomColonne =
      static_cast<TIndexComparaisonMethode<TypeInfosColonne>*>(CreerIndex(true, 1, [](const TypeInfosColonne& A, const TypeInfosColonne& B, int32_t ANiveau) {
        // At level 1 the list alone decides, so all columns of one list compare equal and a
        // level-1 search covers them; level 0 goes on to the name.
        if (int32_t c = Comparer(A.Liste, B.Liste); c || ANiveau == 1) return c;
        return static_cast<int32_t>(plat::CompareLocale(A.NomColonne, B.NomColonne, plat::CaseMode::Insensitive));
      }));
  // Not unique, because ModifierRangColonne leaves two columns on the same rank between its two
  // writes.
  FIndexParListeEtRang =
      static_cast<TIndexComparaisonMethode<TypeInfosColonne>*>(CreerIndex(false, 2, [](const TypeInfosColonne& A, const TypeInfosColonne& B, int32_t ANiveau) {
        if (int32_t c = Comparer(A.Liste, B.Liste); c || ANiveau == 1) return c;
        return Comparer(A.Rang, B.Rang);
      }));
  FIndexParListeEtNumeroFamille =
      static_cast<TIndexComparaisonMethode<TypeInfosColonne>*>(CreerIndex(false, 3, [](const TypeInfosColonne& A, const TypeInfosColonne& B, int32_t ANiveau) {
        if (int32_t c = Comparer(A.Liste, B.Liste); c || ANiveau == 1) return c;
        return Comparer(A.NumeroFamille, B.NumeroFamille);
      }));
}

void TXiInfosColonne::RegisterHelper(TColonneHelperClass AColonneHelper) {
  // Compares addresses: registering the same object again keeps its first position. Only the
  // pointer is held, so the helper must outlive its use here.
  if (std::find(FListeHelpers.begin(), FListeHelpers.end(), AColonneHelper) == FListeHelpers.end())
    FListeHelpers.push_back(AColonneHelper);
}

uint32_t TXiInfosColonne::NumeroColonne(TypeEnumereListe AListe, std::u16string_view ANomColonne) {
  TypeInfosColonne masque{};
  masque.Liste = AListe;
  masque.NomColonne = Chaine(ANomColonne);
  return FIndexParListeEtNomColonne->TrouverNumero(masque, 0);
}

namespace {
std::vector<uint32_t> DeLaListe(TIndexComparaisonMethode<TypeInfosColonne>* AIndex, TypeEnumereListe AListe) {
  TypeInfosColonne masque{};
  masque.Liste = AListe;
  return AIndex->TrouverNumeros(masque, 1);
}
}  // namespace

std::vector<uint32_t> TXiInfosColonne::ColonnesParRang(TypeEnumereListe AListe) {
  return DeLaListe(FIndexParListeEtRang, AListe);
}
std::vector<uint32_t> TXiInfosColonne::ColonnesParNom(TypeEnumereListe AListe) {
  return DeLaListe(FIndexParListeEtNomColonne, AListe);
}

void TXiInfosColonne::ModifierAttributsColonne(TypeEnumereListe AGenre, std::u16string_view ANomColonne, bool Ajouter,
                                               TypeAttributsColonne AAttributSet) {
  const uint32_t n = NumeroColonne(AGenre, ANomColonne);
  if (!n) return;
  TypeInfosColonne c;
  Get(n, c);
  // Attributes outside AAttributSet keep their state. Adding ColVisible to KAttributs13 (bits 0, 2
  // and 3) sets bit 1 and gives KAttributs15.
  for (TypeAttributColonne a : {ColAutorise, ColVisible, ColEditable, ColSupprimable}) {
    if (!AAttributSet.Contient(a)) continue;
    if (Ajouter)
      c.Attributs.Inclure(a);
    else
      c.Attributs.Exclure(a);
  }
  ModifierArticle(n, c);
}

void TXiInfosColonne::ModifierRangColonne(TypeEnumereListe AGenre, std::u16string_view ANomColonne,
                                          uint32_t ANouveauRang) {
  const uint32_t n = NumeroColonne(AGenre, ANomColonne);
  if (!n) return;
  TypeInfosColonne c;
  Get(n, c);
  TypeInfosColonne masque{};
  masque.Liste = AGenre;
  masque.Rang = ANouveauRang;
  // With columns at ranks 2 and 5, moving the first to 5 gives the second rank 2. When the search
  // finds the column itself, there is nothing to swap.
  if (const uint32_t autre = FIndexParListeEtRang->TrouverNumero(masque, 0); autre && autre != n) {
    TypeInfosColonne a;
    Get(autre, a);
    a.Rang = c.Rang;
    ModifierArticle(autre, a);
  }
  c.Rang = ANouveauRang;
  ModifierArticle(n, c);
}

void TXiInfosColonne::ModifierAttributsEtRangColonne(TypeEnumereListe AGenre, std::u16string_view ANomColonne,
                                                     bool Ajouter, TypeAttributsColonne AAttributSet,
                                                     uint32_t ANouveauRang) {
  // The rank change reads the article again after the attributes are written, so it keeps them.
  ModifierAttributsColonne(AGenre, ANomColonne, Ajouter, AAttributSet);
  ModifierRangColonne(AGenre, ANomColonne, ANouveauRang);
}
