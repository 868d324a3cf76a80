/*
 * Reads families, sub-families and family relations through the indexes of the base, and hands
 * changes over to the family service. Lookups give article numbers, 0 standing for not found;
 * walks first gather the numbers, then move the table cursor along them through one shared helper.
 * The functions about the current family take it from the cursor of the family table, which the
 * caller must have positioned. Creations go through the service first and then position the table
 * on the number it gave back.
 */
#include "rules/SupFamille.h"

#include <algorithm>

#include "app/runtime/ResultatTableau.h"
#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Famille.h"
#include "platform/locale/Collation.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"

namespace {

bool MemeNomSansCasse(const Chaine& A, const Chaine& B) { return plat::ToLowerInvariant(A) == plat::ToLowerInvariant(B); }

// Visits each number, the table positioned on it, until the routine stops;
// the cursor put back with ASauver.
bool Visiter(TXiCourant* ATable, const TCardinalDynArray& ANumeros, const TRoutineParcours& ARoutine, bool ASauver) {
  // The walk moves the table's own cursor, the one the rest of the program reads. Without ASauver
  // it stays where the walk left it, which suits callers who want the article they stopped on.
  if (ASauver) ATable->SauverCourant();
  bool arret = false;
  // A number whose article can't be reached is skipped: the routine isn't called for it and the
  // walk goes on.
  for (uint32_t n : ANumeros)
    if (ATable->AccederParNumero(n) && ARoutine()) {
      arret = true;
      // Leaves by break and not by return, so that the cursor is still put back below.
      break;
    }
  if (ASauver) ATable->RestaurerCourant();
  return arret;
}

// The families offered for the genre, in name order.
TCardinalDynArray FamillesParNom(TBaseXiZV& B, TypeGenreFamilles AGenre) {
  TCardinalDynArray familles;
  TXiFamille* table = B.XiFamille();
  // The name index gives the order and the filter keeps it, so the result needs no sort.
  for (uint32_t n : table->FIndexParNom->NumerosArticles())
    if (table->GetArticle(n)->FContenu.Genres.Contient(AGenre)) familles.push_back(n);
  return familles;
}

}  // namespace

bool ParcourirFamillesDuGenre(TypeGenreFamilles AGenre, const TRoutineParcours& ARoutine, bool ASauverCourant,
                              TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The list is complete before the first call of the routine, so a family that the routine
  // renames or adds doesn't change the course of the walk.
  return Visiter(b.XiFamille(), FamillesParNom(b, AGenre), ARoutine, ASauverCourant);
}

uint32_t NombreFamillesDuGenre(TypeGenreFamilles AGenre, TBaseXiZV* ABase) {
  uint32_t n = 0;
  // Counts by walking: the routine answers false each time so that the walk reaches the end, and
  // the cursor is saved because a count shouldn't move it.
  ParcourirFamillesDuGenre(
      AGenre,
      [&] {
        ++n;
        return false;
      },
      true, ABase);
  return n;
}

uint32_t ListeFamillesDuGenre(TypeGenreFamilles AGenre, TCardinalDynArray& ANumeros, TBaseXiZV* ABase) {
  ANumeros = BaseDesRegles(ABase).XiFamille()->NumerosArticlesDuGenre(AGenre);
  return static_cast<uint32_t>(ANumeros.size());
}

uint32_t NumeroFamilleDeNomEtGenre(const Chaine& ANom, TypeGenreFamilles AGenre, TBaseXiZV* ABase) {
  TXiFamille* table = BaseDesRegles(ABase).XiFamille();
  TypeFamille masque{};
  // The mask carries just the name sought; the index turns it into a rank, and the rank into an
  // article number.
  masque.Nom = ANom;
  TIndexXi* index = table->FIndexParNom;
  const uint32_t n = index->NumeroDuRang(index->RangArticle(&masque, 0, 1));
  const auto* a = table->GetArticle(n);
  // The article found is checked again before it is accepted. With "CFA" offered for subjects,
  // "cfa" finds it for subjects but gives 0 for rooms, since the genre is missing from its set.
  return a && MemeNomSansCasse(a->FContenu.Nom, ANom) && a->FContenu.Genres.Contient(AGenre) ? n : 0;
}

bool AccederFamilleDeNomEtGenre(const Chaine& ANom, TypeGenreFamilles AGenre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t n = NumeroFamilleDeNomEtGenre(ANom, AGenre, &b);
  // With n at 0 the access isn't attempted, and the answer is false.
  return n && b.XiFamille()->AccederParNumero(n);
}

uint32_t RangFamilleCouranteDansGenre(TypeGenreFamilles AGenre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TCardinalDynArray familles = FamillesParNom(b, AGenre);
  const auto it = std::find(familles.begin(), familles.end(), b.XiFamille()->NumeroArticleCourant());
  // The position in the list starts at 0 and the rank at 1. For CFA then Pôles, with Pôles
  // current, the position is 1 and the rank 2.
  return it == familles.end() ? 0 : static_cast<uint32_t>(it - familles.begin()) + 1;
}

bool EstFamilleDuGenreAuRang(uint32_t ARang, TypeGenreFamilles AGenre, TBaseXiZV* ABase) {
  TXiFamille* table = BaseDesRegles(ABase).XiFamille();
  const uint32_t n = table->NumeroFamilleDuRangDansLeGenre(ARang, AGenre);
  // The order of the tests matters: ArticleCourant describes the family sought only once the
  // access has succeeded. The cursor isn't put back afterwards, not even when the genre or the
  // name then fails.
  return n && table->AccederParNumero(n) && table->ArticleCourant.Genres.Contient(AGenre) &&
         !table->ArticleCourant.Nom.empty();
}

uint32_t NumeroSousFamilleDeNom(const Chaine& ANom, uint32_t ANumeroFamille, TBaseXiZV* ABase) {
  if (ANumeroFamille == 0) return 0;
  TXiSousFamille* table = BaseDesRegles(ABase).XiSousFamille();
  // Goes through the sub-families of the one family and stops at the first exact match, so "t1"
  // doesn't find "T1".
  for (uint32_t n : table->NumerosArticlesDeFamilleNumero(ANumeroFamille))
    if (table->GetArticle(n)->FContenu.Nom == ANom) return n;
  return 0;
}

bool ParcourirSousFamillesDeFamille(uint32_t ANumeroFamille, const TRoutineParcours& ARoutine, bool ASauverCourant,
                                    TBaseXiZV* ABase) {
  TXiSousFamille* table = BaseDesRegles(ABase).XiSousFamille();
  return Visiter(table, table->NumerosArticlesDeFamilleNumero(ANumeroFamille), ARoutine, ASauverCourant);
}

bool ParcourirSousFamillesDeFamilleCourante(const TRoutineParcours& ARoutine, bool ASauverCourant, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t famille = b.XiFamille()->NumeroArticleCourant();
  // Without a current family the number is 0 and the answer is false, the routine never called.
  return famille && ParcourirSousFamillesDeFamille(famille, ARoutine, ASauverCourant, &b);
}

uint32_t NombreSousFamillesDeFamilleCourante(TBaseXiZV* ABase) {
  uint32_t n = 0;
  ParcourirSousFamillesDeFamilleCourante(
      [&] {
        ++n;
        return false;
      },
      true, ABase);
  return n;
}

uint32_t NombreSousFamillesDeFamille(uint32_t ANumeroFamille, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The count below works from the current family, so the cursor has to move to the one asked for.
  // The result is computed before this guard goes out of scope and puts the cursor back.
  TCurseurSauve curseur(b.XiFamille());
  return b.XiFamille()->AccederParNumero(ANumeroFamille) ? NombreSousFamillesDeFamilleCourante(&b) : 0;
}

uint32_t RangSousFamilleDansFamille(uint32_t ANumeroSousFamille, TBaseXiZV* ABase) {
  TXiSousFamille* table = BaseDesRegles(ABase).XiSousFamille();
  const auto* a = table->GetArticle(ANumeroSousFamille);
  if (!a) return 0;
  // The index sorts by family, then name. A mask with the family and no name gives the rank where
  // that family begins, and the distance from there gives the rank within it: a start at 5 and the
  // sub-family at 6 make 6 - 5 + 1 = 2.
  TypeSousFamille premier{};
  premier.NumeroFamille = a->FContenu.NumeroFamille;
  TIndexXi* index = table->FIndexParFamilleEtNom;
  return index->RangDuNumero(ANumeroSousFamille) - index->RangArticle(&premier, 0, 1) + 1;
}

uint32_t NumeroFamilleDeSousFamille(uint32_t ANumeroSousFamille, TBaseXiZV* ABase) {
  const auto* a = BaseDesRegles(ABase).XiSousFamille()->GetArticle(ANumeroSousFamille);
  return a ? a->FContenu.NumeroFamille : 0;
}

uint32_t NumeroRelationFamille(uint32_t ANumeroSousFamille, uint32_t ANumeroElement, TypeGenreFamilles AGenre,
                               TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The family isn't asked of the caller but derived from the sub-family, so the two parts of the
  // key agree.
  return b.XiRelationFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(
      ANumeroElement, NumeroFamilleDeSousFamille(ANumeroSousFamille, &b), AGenre, ANumeroSousFamille);
}

bool ParcourirRelationsDeFamille(uint32_t ANumeroFamille, const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TXiRelationFamille* table = BaseDesRegles(ABase).XiRelationFamille();
  // The relation cursor is put back in every case here, as the caller is given no choice.
  return Visiter(table, table->NumerosArticlesDeFamilleNumero(ANumeroFamille), ARoutine, true);
}

bool ParcourirRelationsDeFamilleCourante(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t famille = b.XiFamille()->NumeroArticleCourant();
  return famille && ParcourirRelationsDeFamille(famille, ARoutine, &b);
}

// --- Client functions ---

bool CreerFamille(const TypeGenresFamilles& AGenres, const Chaine& ANom, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  // The service fills cree during the call, so the access must come second; a failed call leaves
  // the table where it was.
  return AppelerServiceZV<IServiceFamille>(b, [&](IServiceFamille& s) { return s.Creer(AGenres, ANom, cree); }) &&
         b.XiFamille()->AccederParNumero(cree);
}

bool ServiceFamilleModifierNom(uint32_t ANumeroFamille, const Chaine& ANom, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceFamille>(BaseDesRegles(ABase),
                                           [&](IServiceFamille& s) { return s.ModifierNom(ANumeroFamille, ANom); });
}

bool ModifierNomFamilleCourante(const Chaine& ANom, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ServiceFamilleModifierNom(b.XiFamille()->NumeroArticleCourant(), ANom, &b);
}

bool AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre, uint32_t ANumeroElement,
                                TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  // Same pattern as a family creation, but the relation table is the one positioned on the new
  // article.
  return AppelerServiceZV<IServiceFamille>(b,
                                           [&](IServiceFamille& s) {
                                             return s.AjouterSousFamilleAElement(ANumeroSousFamille, AGenre,
                                                                                 ANumeroElement, cree);
                                           }) &&
         b.XiRelationFamille()->AccederParNumero(cree);
}

bool EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre, uint32_t ANumeroElement,
                                TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceFamille>(BaseDesRegles(ABase), [&](IServiceFamille& s) {
    return s.EnleverSousFamilleAElement(ANumeroSousFamille, AGenre, ANumeroElement);
  });
}

bool SupprimerRelationsFamille(const TCardinalDynArray& ANumeros, TBaseXiZV* ABase) {
  // The null pointer means that the caller learns of a failure without the list of relations
  // concerned.
  return AppelerServiceTableauZV<IServiceFamille>(BaseDesRegles(ABase), ANumeros, nullptr, [&](IServiceFamille& s) {
    return s.SupprimerTableauRelationsFamille(ANumeros, OOT_ContinuerSiErreur);
  });
}

bool SupprimerFamilles(const TCardinalDynArray& ANumeros, TCardinalDynArray* AEchecs, TBaseXiZV* ABase) {
  // The option asks the service to go on after a failure, so one refused family doesn't hold back
  // the others. If 3 and 5 are refused out of 2, 3 and 5, the answer is false and AEchecs holds 3
  // and 5.
  return AppelerServiceTableauZV<IServiceFamille>(BaseDesRegles(ABase), ANumeros, AEchecs, [&](IServiceFamille& s) {
    return s.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur);
  });
}
