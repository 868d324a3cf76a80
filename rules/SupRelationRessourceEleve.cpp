#include "rules/SupRelationRessourceEleve.h"

#include <algorithm>

#include "model/base/BaseXiZV.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
using G = TypeGenreRessource;
using TRRE = TypeRelationRessourceEleve;

TBaseXiZV& Base() { return *BaseXiZV(); }
TXiRelationRessourceEleve& Relations() { return *Base().XiRelationRessourceEleve(); }

TRRE Relation(G AGenre, uint32_t ARessource, uint32_t AEleve) {
  TRRE m{};
  m.GenreRessource = AGenre;
  m.NumeroRessource = ARessource;
  m.NumeroEleve = AEleve;
  return m;
}

// Moves the relation cursor to the first article equal to AMasque on
// ANiveau fields of AIndex; back where it was when none.
bool Acceder(TXiRelationRessourceEleve::TIndex* AIndex, const TRRE& AMasque, int32_t ANiveau) {
  const uint32_t n = AIndex->TrouverNumero(AMasque, ANiveau);
  return n != 0 && Relations().AccederParNumero(n);
}

// Calls ARoutine with ATable positioned on each number, until it answers
// true; the cursor restored.
template <class X>
bool Appeler(X* ATable, uint32_t ANumero, const TRoutineParcoursRelation& ARoutine) {
  return ATable->AccederParNumero(ANumero) && ARoutine(ANumero);
}

template <class X, class P>
bool AvecCurseur(X* ATable, P&& AParcours) {
  ATable->SauverCourant();
  const bool arrete = AParcours();
  ATable->RestaurerCourant();
  return arrete;
}

bool ParcourirDuGenre(uint32_t AEleve, G AGenre, const TRoutineParcoursRelation& ARoutine) {
  TXiRessource* ressources = Base().XiRessource();
  return AvecCurseur(ressources, [&] {
    bool arrete = false;
    ParcourirIndex(
        Relations().FIndexParEleveGenreEtRessource, Relation(AGenre, 0, AEleve), 2,
        [&](const TRRE& r) { return r.NumeroEleve == AEleve && r.GenreRessource == AGenre; },
        [&](uint32_t, const TRRE& r) { return !(arrete = Appeler(ressources, r.NumeroRessource, ARoutine)); });
    return arrete;
  });
}

bool EstUnePromotion(G AGenre) { return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option; }

uint32_t ListePartiesDansLaClasse(G AGenre, uint32_t AClasse, uint32_t AEleve, TCardinalDynArray& ANumeros) {
  ANumeros.clear();
  auto* requetes = static_cast<TRequetesRessources*>(Base().RequetesRessources());
  ParcourirIndex(
      Relations().FIndexParEleveGenreEtRessource, Relation(AGenre, 0, AEleve), 2,
      [&](const TRRE& r) { return r.NumeroEleve == AEleve && r.GenreRessource == AGenre; },
      [&](uint32_t, const TRRE& r) {
        if (requetes->NumeroMere(r.NumeroRessource) == AClasse) ANumeros.push_back(r.NumeroRessource);
      });
  return static_cast<uint32_t>(ANumeros.size());
}

uint32_t EleveCourant() { return Base().XiEleve()->NumeroArticleCourant(); }
}  // namespace

bool AccederRelationRessourceEleve(G AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve) {
  return Acceder(Relations().FIndexParGenreRessourceEtEleve, Relation(AGenre, ANumeroRessource, ANumeroEleve), 3);
}

bool AccederRelationEleveGenreRessource(uint32_t ANumeroEleve, G AGenre, uint32_t ANumeroRessource) {
  return Acceder(Relations().FIndexParEleveGenreEtRessource, Relation(AGenre, ANumeroRessource, ANumeroEleve), 3);
}

bool AccederRelationDeGenreDeLEleve(G AGenre, uint32_t ANumeroEleve) {
  return Acceder(Relations().FIndexParGenreEtEleve, Relation(AGenre, 0, ANumeroEleve), 2);
}

uint32_t EleveAppartientALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve) {
  const G genre = Base().XiRessource()->GenreRessourceNumero(ANumeroRessource);
  return Relations().NumeroArticleDeGenreRessourceEtEleve(genre, ANumeroRessource, ANumeroEleve);
}

bool EleveAppartientALaClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse) {
  return Relations().NumeroArticleDeGenreRessourceEtEleve(G::Classe, ANumeroClasse, ANumeroEleve) != 0;
}

bool EleveAppartientALaPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie) {
  return Relations().NumeroArticleDeGenreRessourceEtEleve(G::TD, ANumeroPartie, ANumeroEleve) != 0 ||
         Relations().NumeroArticleDeGenreRessourceEtEleve(G::Option, ANumeroPartie, ANumeroEleve) != 0;
}

bool EleveAUneClasse(uint32_t ANumeroEleve) {
  return Relations().FIndexParGenreEtEleve->TrouverNumero(Relation(G::Classe, 0, ANumeroEleve), 2) != 0;
}

uint32_t ListeTDsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
  return ListePartiesDansLaClasse(G::TD, ANumeroClasse, ANumeroEleve, ANumeros);
}

uint32_t ListeOptionsDeLEleveDansLaClasse(uint32_t ANumeroClasse, uint32_t ANumeroEleve,
                                          TCardinalDynArray& ANumeros) {
  return ListePartiesDansLaClasse(G::Option, ANumeroClasse, ANumeroEleve, ANumeros);
}

int32_t NombreClassesDeLEleveCourant() { return Relations().NombreClassesDeLEleve(EleveCourant()); }

uint32_t PremiereRessourceDeLEleve(uint32_t ANumeroEleve) {
  uint32_t premiere = 0;
  ParcourirCle(Relations().FIndexParEleveGenreEtRessource, &TRRE::NumeroEleve, ANumeroEleve,
               [&](uint32_t, const TRRE& r) {
                 if (EstUnePromotion(r.GenreRessource) && (premiere == 0 || r.NumeroRessource < premiere))
                   premiere = r.NumeroRessource;
               });
  return premiere;
}

bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine) {
  return ParcourirDuGenre(ANumeroEleve, G::Classe, ARoutine);
}
bool ParcourirTDsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine) {
  return ParcourirDuGenre(ANumeroEleve, G::TD, ARoutine);
}
bool ParcourirOptionsDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine) {
  return ParcourirDuGenre(ANumeroEleve, G::Option, ARoutine);
}
bool ParcourirClassesEtPartiesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine) {
  return ParcourirClassesDeLEleve(ANumeroEleve, ARoutine) || ParcourirTDsDeLEleve(ANumeroEleve, ARoutine) ||
         ParcourirOptionsDeLEleve(ANumeroEleve, ARoutine);
}

bool ParcourirElevesDeLaClasse(uint32_t ANumeroClasse, const TRoutineParcoursRelation& ARoutine) {
  return ParcourirElevesDeLaRessource(G::Classe, ANumeroClasse, ARoutine);
}

bool ParcourirElevesDeLaRessource(G AGenre, uint32_t ANumeroRessource, const TRoutineParcoursRelation& ARoutine) {
  if (!EstUnePromotion(AGenre)) return false;
  TXiEleve* eleves = Base().XiEleve();
  return AvecCurseur(eleves, [&] {
    bool arrete = false;
    ParcourirIndex(
        Relations().FIndexParGenreRessourceEtEleve, Relation(AGenre, ANumeroRessource, 0), 2,
        [&](const TRRE& r) { return r.GenreRessource == AGenre && r.NumeroRessource == ANumeroRessource; },
        [&](uint32_t, const TRRE& r) { return !(arrete = Appeler(eleves, r.NumeroEleve, ARoutine)); });
    return arrete;
  });
}

bool ParcourirRessourcesDeLEleve(uint32_t ANumeroEleve, const TRoutineParcoursRelation& ARoutine) {
  TCardinalDynArray relations;
  ParcourirCle(Relations().FIndexParEleveGenreEtRessource, &TRRE::NumeroEleve, ANumeroEleve,
               [&](uint32_t ANumero, const TRRE&) { relations.push_back(ANumero); });
  std::sort(relations.begin(), relations.end());
  TXiRessource* ressources = Base().XiRessource();
  return AvecCurseur(ressources, [&] {
    for (uint32_t n : relations) {
      // A relation the routine deleted is passed over.
      const auto* a = Relations().GetArticle(n);
      if (a && Appeler(ressources, a->FContenu.NumeroRessource, ARoutine)) return true;
    }
    return false;
  });
}

bool ParcourirClassesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine) {
  return ParcourirClassesDeLEleve(EleveCourant(), ARoutine);
}
bool ParcourirTDsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine) {
  return ParcourirTDsDeLEleve(EleveCourant(), ARoutine);
}
bool ParcourirOptionsDeLEleveCourant(const TRoutineParcoursRelation& ARoutine) {
  return ParcourirOptionsDeLEleve(EleveCourant(), ARoutine);
}
bool ParcourirClassesEtPartiesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine) {
  return ParcourirClassesEtPartiesDeLEleve(EleveCourant(), ARoutine);
}
bool ParcourirElevesDeLaRessourceCourante(const TRoutineParcoursRelation& ARoutine) {
  const uint32_t r = Base().XiRessource()->NumeroArticleCourant();
  return ParcourirElevesDeLaRessource(Base().XiRessource()->GenreRessourceNumero(r), r, ARoutine);
}
bool ParcourirRessourcesDeLEleveCourant(const TRoutineParcoursRelation& ARoutine) {
  return ParcourirRessourcesDeLEleve(EleveCourant(), ARoutine);
}
