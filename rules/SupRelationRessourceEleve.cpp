/*
 * Answers questions about which student belongs to which resource by searching or walking the
 * indexes of the relation table. A search builds a mask article and says how many leading index
 * fields count, so one mask type serves full and partial keys. A walk puts the resource or student
 * table on the article a relation names, calls the routine, and brings that table back at the end.
 * The walks by genre or by resource read the index while the routine runs, whereas the walk over
 * all of a student's resources works from a gathered list.
 */
#include "rules/SupRelationRessourceEleve.h"

#include <algorithm>

#include "foundation/containers/TableInd.h"
#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
using G = TypeGenreRessource;
using TRRE = TypeRelationRessourceEleve;

TXiRelationRessourceEleve& Relations(TBaseXiZV& B) { return *B.XiRelationRessourceEleve(); }

// Builds the search key for the indexes. A field passed as 0 is a placeholder: the caller pairs it
// with a level that leaves that field out of the comparison, as with level 2 on (student, genre,
// resource).
TRRE Relation(G AGenre, uint32_t ARessource, uint32_t AEleve) {
  TRRE m{};
  m.GenreRessource = AGenre;
  m.NumeroRessource = ARessource;
  m.NumeroEleve = AEleve;
  return m;
}

// Moves the relation cursor to the first article equal to AMasque on
// ANiveau fields of AIndex; back where it was when none.
bool Acceder(TBaseXiZV& B, TXiRelationRessourceEleve::TIndex* AIndex, const TRRE& AMasque, int32_t ANiveau) {
  // The search itself moves nothing; the cursor is touched just when a number was found, which is
  // why a failed search leaves it in place.
  const uint32_t n = AIndex->TrouverNumero(AMasque, ANiveau);
  return n != 0 && Relations(B).AccederParNumero(n);
}

// Calls ARoutine with ATable positioned on each number, until it answers
// true; the cursor restored.
template <class X>
bool Appeler(X* ATable, uint32_t ANumero, const TRoutineParcoursRelation& ARoutine) {
  // When the table cannot be placed on the number, the routine is not called and the false answer
  // lets the walk go on.
  return ATable->AccederParNumero(ANumero) && ARoutine(ANumero);
}

template <class X, class P>
bool AvecCurseur(X* ATable, P&& AParcours) {
  ATable->SauverCourant();
  // The answer is kept in a variable because the cursor has to be restored after the walk and
  // before the return.
  const bool arrete = AParcours();
  ATable->RestaurerCourant();
  return arrete;
}

// Walks one student's relations of one genre, with level 2 and the predicate keeping to that
// student and genre. The index is being read while the routine runs, so a routine that adds or
// deletes relations belongs with ParcourirRessourcesDeLEleve, which gathers them first.
bool ParcourirDuGenre(TBaseXiZV& B, uint32_t AEleve, G AGenre, const TRoutineParcoursRelation& ARoutine) {
  TXiRessource* ressources = B.XiRessource();
  return AvecCurseur(ressources, [&] {
    bool arrete = false;
    ParcourirIndex(
        Relations(B).FIndexParEleveGenreEtRessource, Relation(AGenre, 0, AEleve), 2,
        [&](const TRRE& r) { return r.NumeroEleve == AEleve && r.GenreRessource == AGenre; },
        [&](uint32_t, const TRRE& r) { return !(arrete = Appeler(ressources, r.NumeroRessource, ARoutine)); });
    return arrete;
  });
}

// The genres that hold students for these rules: PremiereRessourceDeLEleve ignores relations of
// other genres, and ParcourirElevesDeLaRessource refuses them.
bool EstUnePromotion(G AGenre) { return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option; }

// Takes the student's relations of the genre and keeps those whose resource has AClasse as mother.
// The numbers come out ascending, since the index orders by resource once student and genre are
// fixed.
uint32_t ListePartiesDansLaClasse(TBaseXiZV& B, G AGenre, uint32_t AClasse, uint32_t AEleve,
                                  TCardinalDynArray& ANumeros) {
  ANumeros.clear();
  // The cast is unchecked: it relies on the base holding a TRequetesRessources there, which
  // NumeroMere needs.
  auto* requetes = static_cast<TRequetesRessources*>(B.RequetesRessources());
  ParcourirIndex(
      Relations(B).FIndexParEleveGenreEtRessource, Relation(AGenre, 0, AEleve), 2,
      [&](const TRRE& r) { return r.NumeroEleve == AEleve && r.GenreRessource == AGenre; },
      [&](uint32_t, const TRRE& r) {
        if (requetes->NumeroMere(r.NumeroRessource) == AClasse) ANumeros.push_back(r.NumeroRessource);
      });
  return static_cast<uint32_t>(ANumeros.size());
}

uint32_t EleveCourant(TBaseXiZV& B) { return B.XiEleve()->NumeroArticleCourant(); }
}  // namespace

bool AccederRelationRessourceEleve(G AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Level 3 compares genre, resource and student, so just the exact relation matches.
  // AccederRelationEleveGenreRessource compares the same three fields through the index that
  // starts with the student.
  return Acceder(b, Relations(b).FIndexParGenreRessourceEtEleve, Relation(AGenre, ANumeroRessource, ANumeroEleve), 3);
}

bool AccederRelationEleveGenreRessource(uint32_t ANumeroEleve, G AGenre, uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return Acceder(b, Relations(b).FIndexParEleveGenreEtRessource, Relation(AGenre, ANumeroRessource, ANumeroEleve), 3);
}

bool AccederRelationDeGenreDeLEleve(G AGenre, uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Level 2 stops before the resource, so with several relations of the genre the cursor lands on
  // the first one in this index.
  return Acceder(b, Relations(b).FIndexParGenreEtEleve, Relation(AGenre, 0, ANumeroEleve), 2);
}

uint32_t EleveAppartientALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const G genre = b.XiRessource()->GenreRessourceNumero(ANumeroRessource);
  return Relations(b).NumeroArticleDeGenreRessourceEtEleve(genre, ANumeroRessource, ANumeroEleve);
}

bool EleveAppartientALaClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse, TBaseXiZV* ABase) {
  // The genre is fixed to a class, so the number of a TD group answers false even when the student
  // belongs to it.
  return Relations(BaseDesRegles(ABase)).NumeroArticleDeGenreRessourceEtEleve(G::Classe, ANumeroClasse, ANumeroEleve) !=
         0;
}

bool EleveAppartientALaPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TBaseXiZV* ABase) {
  TXiRelationRessourceEleve& relations = Relations(BaseDesRegles(ABase));
  // The caller does not say which kind of part it is, so both genres are tried; a class number
  // matches neither.
  return relations.NumeroArticleDeGenreRessourceEtEleve(G::TD, ANumeroPartie, ANumeroEleve) != 0 ||
         relations.NumeroArticleDeGenreRessourceEtEleve(G::Option, ANumeroPartie, ANumeroEleve) != 0;
}

bool EleveAUneClasse(uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  // Goes straight to the index rather than through Acceder, so the relation cursor does not move.
  return Relations(BaseDesRegles(ABase))
             .FIndexParGenreEtEleve->TrouverNumero(Relation(G::Classe, 0, ANumeroEleve), 2) != 0;
}

uint32_t ListeTDsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                      TBaseXiZV* ABase) {
  return ListePartiesDansLaClasse(BaseDesRegles(ABase), G::TD, ANumeroClasse, ANumeroEleve, ANumeros);
}

uint32_t ListeOptionsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros,
                                          TBaseXiZV* ABase) {
  return ListePartiesDansLaClasse(BaseDesRegles(ABase), G::Option, ANumeroClasse, ANumeroEleve, ANumeros);
}

int32_t NombreClassesDeLEleveCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return Relations(b).NombreClassesDeLEleve(EleveCourant(b));
}

uint32_t PremiereRessourceDeLEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase) {
  uint32_t premiere = 0;
  // The index sorts by genre before resource, so the first relation met need not have the smallest
  // number and all of them are compared. With class 8 and TD group 5, premiere ends at 5 whichever
  // genre comes first. The 0 start stands for "none yet" and is also the answer for a student
  // without such a relation.
  ParcourirCle(Relations(BaseDesRegles(ABase)).FIndexParEleveGenreEtRessource, &TRRE::NumeroEleve, ANumeroEleve,
               [&](uint32_t, const TRRE& r) {
                 if (EstUnePromotion(r.GenreRessource) && (premiere == 0 || r.NumeroRessource < premiere))
                   premiere = r.NumeroRessource;
               });
  return premiere;
}

bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirDuGenre(BaseDesRegles(ABase), ANumeroEleve, G::Classe, ARoutine);
}
bool ParcourirTDsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirDuGenre(BaseDesRegles(ABase), ANumeroEleve, G::TD, ARoutine);
}
bool ParcourirOptionsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirDuGenre(BaseDesRegles(ABase), ANumeroEleve, G::Option, ARoutine);
}
bool ParcourirClassesEtPartiesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine,
                                       TBaseXiZV* ABase) {
  // The || gives the stop rule across genres: once the routine answers true in one walk, the
  // following walks do not start. Each walk saves and restores the resource cursor by itself.
  return ParcourirClassesDeLEleve(ANumeroEleve, ARoutine, ABase) ||
         ParcourirTDsDeLEleve(ANumeroEleve, ARoutine, ABase) || ParcourirOptionsDeLEleve(ANumeroEleve, ARoutine, ABase);
}

bool ParcourirElevesDeLaClasse(uint32_t ANumeroClasse, const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirElevesDeLaRessource(G::Classe, ANumeroClasse, ARoutine, ABase);
}

bool ParcourirElevesDeLaRessource(G AGenre, uint32_t ANumeroRessource, const TRoutineParcoursRelation& ARoutine,
                                  TBaseXiZV* ABase) {
  // Other genres are refused before the base is looked up or the student cursor saved.
  if (!EstUnePromotion(AGenre)) return false;
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiEleve* eleves = b.XiEleve();
  return AvecCurseur(eleves, [&] {
    bool arrete = false;
    // The mask leaves the student at 0 because level 2 compares genre and resource alone; the
    // students then come in ascending number.
    ParcourirIndex(
        Relations(b).FIndexParGenreRessourceEtEleve, Relation(AGenre, ANumeroRessource, 0), 2,
        [&](const TRRE& r) { return r.GenreRessource == AGenre && r.NumeroRessource == ANumeroRessource; },
        [&](uint32_t, const TRRE& r) { return !(arrete = Appeler(eleves, r.NumeroEleve, ARoutine)); });
    return arrete;
  });
}

bool ParcourirRessourcesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Relation numbers are stored, not resource numbers, so that each can be looked up again just
  // before its call. A relation the routine adds during the walk is not in the list and is not
  // visited.
  TCardinalDynArray relations;
  ParcourirCle(Relations(b).FIndexParEleveGenreEtRessource, &TRRE::NumeroEleve, ANumeroEleve,
               [&](uint32_t ANumero, const TRRE&) { relations.push_back(ANumero); });
  // Visits follow the relation numbers, not genre or resource: relations created for an option,
  // then a TD group, then a class are visited in that order. No genre is filtered out.
  std::sort(relations.begin(), relations.end());
  TXiRessource* ressources = b.XiRessource();
  return AvecCurseur(ressources, [&] {
    for (uint32_t n : relations) {
      // A relation the routine deleted is passed over.
      const auto* a = Relations(b).GetArticle(n);
      // The resource number is read from the relation before the routine runs, so the routine may
      // delete that very relation.
      if (a && Appeler(ressources, a->FContenu.NumeroRessource, ARoutine)) return true;
    }
    return false;
  });
}

bool ParcourirClassesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirClassesDeLEleve(EleveCourant(BaseDesRegles(ABase)), ARoutine, ABase);
}
bool ParcourirTDsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirTDsDeLEleve(EleveCourant(BaseDesRegles(ABase)), ARoutine, ABase);
}
bool ParcourirOptionsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirOptionsDeLEleve(EleveCourant(BaseDesRegles(ABase)), ARoutine, ABase);
}
bool ParcourirClassesEtPartiesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirClassesEtPartiesDeLEleve(EleveCourant(BaseDesRegles(ABase)), ARoutine, ABase);
}
bool ParcourirElevesDeLaRessourceCourante(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  TXiRessource* ressources = BaseDesRegles(ABase).XiRessource();
  const uint32_t r = ressources->NumeroArticleCourant();
  // The genre is read from the current resource, so a current room or teacher ends at the genre
  // check with false and no call.
  return ParcourirElevesDeLaRessource(ressources->GenreRessourceNumero(r), r, ARoutine, ABase);
}
bool ParcourirRessourcesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine, TBaseXiZV* ABase) {
  return ParcourirRessourcesDeLEleve(EleveCourant(BaseDesRegles(ABase)), ARoutine, ABase);
}

bool RessourcesAvecElevesCommuns(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, TypeTableauIndices& AEleves1,
                                 TypeTableauIndices& AEleves2, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Adds the students of one resource to an array. The routine answers false throughout so that
  // the walk reaches every student; a resource that is not a class, TD group or option adds none.
  const auto ajouter = [&](uint32_t ARessource, TypeTableauIndices& AEleves) {
    ParcourirElevesDeLaRessource(
        b.XiRessource()->GenreRessourceNumero(ARessource), ARessource,
        [&](uint32_t AEleve) {
          AjouterUnIndiceTableauIndices(AEleve, AEleves);
          return false;
        },
        &b);
  };
  // Neither array is emptied, so students already in them count in the answer: one put in AEleves2
  // beforehand is shared if the first resource has that student.
  ajouter(ANumeroRessource1, AEleves1);
  ajouter(ANumeroRessource2, AEleves2);
  TypeTableauIndices communs;
  // The intersection is made on a copy, so AEleves1 still gives the caller the full list of
  // students.
  CopierTableauIndices(AEleves1, communs);
  const bool resultat = IntersectionTableauIndices(communs, AEleves2);
  // The copy belongs to this function and is released once the answer has been taken.
  LibererTableauIndices(communs);
  return resultat;
}
