/*
 * Answers how classes, parts, groups and rooms hang together, from two sources: the directed
 * upper-to-lower resource relations and the part links, which are read in both directions. The
 * private helpers Dessous, Dessus, Lien and PartiesLiees do the reading, and the public functions
 * filter what they yield into lists, tests or cursor moves. The walks first collect resource
 * numbers, then place the table cursor on each and run the caller's routine until it answers true.
 * Walks over associated resources also share a file-wide stack of levels, one per running walk,
 * which keeps a resource from being visited twice in the same walk.
 */
#include "rules/SupRelationRessources.h"

#include <algorithm>
#include <deque>

#include "rules/BaseRegles.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {
using G = TypeGenreRessource;
using TRR = TypeRelationRessources;

bool EstPartie(G AGenre) { return AGenre == G::TD || AGenre == G::Option; }
bool EstPromotion(G AGenre) { return AGenre == G::Classe || EstPartie(AGenre); }
// Gives the lower bound for reading what lies below a genre. Salle is its own successor because
// rooms are grouped under other rooms, so the relations to look for are again of genre Salle.
G GenreSuivant(G AGenre) { return AGenre == G::Salle ? G::Salle : static_cast<G>(static_cast<int>(AGenre) + 1); }

// static_cast checks nothing at run time: the object held by the base must really be of this type.
TRequetesRessources& Requetes(TBaseXiZV& B) { return *static_cast<TRequetesRessources*>(B.RequetesRessources()); }
TRequetesSalles& RequetesSalles(TBaseXiZV& B) { return *static_cast<TRequetesSalles*>(B.RequetesSalles()); }
uint32_t Mere(TBaseXiZV& B, uint32_t AR) { return Requetes(B).NumeroMere(AR); }

// The genre of an existing resource; false for a missing one.
bool Genre(TBaseXiZV& B, uint32_t AR, G& AGenre) {
  const auto* r = B.XiRessource()->GetArticle(AR);
  // AGenre is left as it was for a missing resource, so callers test the answer before they read
  // it.
  if (r) AGenre = r->FContenu.Genre;
  return r != nullptr;
}

// The relations whose upper resource is (AGenre, AR), from the lower genre
// ADepuis on, in index order: AVisiter(relation).
template <class V>
void Dessous(TBaseXiZV& B, G AGenre, uint32_t AR, G ADepuis, V&& AVisiter) {
  // ADepuis sets where the walk starts, not where it ends: the stop test looks at the upper
  // resource alone. Relations of later genres are therefore visited too, and a caller that wants a
  // single genre must test GenreRessource2 itself.
  const TRR m = MasqueDe<TRR>([&](TRR& r) {
    r.GenreRessource1 = AGenre;
    r.NumeroRessource1 = AR;
    r.GenreRessource2 = ADepuis;
  });
  ParcourirIndex(
      B.XiRelationRessources()->FIndexParGenre1Ressource1Genre2EtRessource2, m, 0,
      [&](const TRR& r) { return r.GenreRessource1 == AGenre && r.NumeroRessource1 == AR; },
      [&](uint32_t, const TRR& r) { AVisiter(r); });
}

// The relations whose lower resource is (AGenre, AR), in index order.
template <class V>
void Dessus(TBaseXiZV& B, G AGenre, uint32_t AR, V&& AVisiter) {
  // No upper genre is set in the key, so relations from every genre above come through and the
  // callers pick theirs by GenreRessource1.
  const TRR m = MasqueDe<TRR>([&](TRR& r) {
    r.GenreRessource2 = AGenre;
    r.NumeroRessource2 = AR;
  });
  ParcourirIndex(
      B.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1, m, 2,
      [&](const TRR& r) { return r.GenreRessource2 == AGenre && r.NumeroRessource2 == AR; },
      [&](uint32_t, const TRR& r) { AVisiter(r); });
}

// The upper resources of genre ADuGenre above AR.
TCardinalDynArray AuDessus(TBaseXiZV& B, uint32_t AR, G ADuGenre) {
  TCardinalDynArray liste;
  G genre;
  if (!Genre(B, AR, genre)) return liste;
  Dessus(B, genre, AR, [&](const TRR& r) {
    if (r.GenreRessource1 == ADuGenre) liste.push_back(r.NumeroRessource1);
  });
  return liste;
}

uint32_t LienDansUnSens(TBaseXiZV& B, uint32_t AR1, uint32_t AR2) {
  return B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(AR1, AR2);
}

uint32_t Lien(TBaseXiZV& B, uint32_t AR1, uint32_t AR2, bool AVerifierGenres) {
  // With the check, both resources must exist and be a class, TD or option; otherwise the answer
  // is 0 without looking for a link.
  if (AVerifierGenres) {
    G g1, g2;
    if (!Genre(B, AR1, g1) || !Genre(B, AR2, g2) || !EstPromotion(g1) || !EstPromotion(g2)) return 0;
  }
  // A link may be stored in either order. For one stored as (8, 3), asking for (3, 8) misses here
  // and is found by the reversed lookup on the next line.
  const uint32_t n = LienDansUnSens(B, AR1, AR2);
  return n ? n : LienDansUnSens(B, AR2, AR1);
}

// The other end of each link of AR, as first part then as second part.
template <class V>
void PartiesLiees(TBaseXiZV& B, uint32_t AR, V&& AVisiter) {
  TXiLiensPartie* liens = B.XiLiensPartie();
  // The two passes are not merged: a link with AR at both ends would be given twice, each time
  // with AR itself. Callers that can't accept that must filter.
  for (uint32_t n : liens->NumerosArticlesDeRessource1Numero(AR)) AVisiter(liens->GetArticle(n)->FContenu.NumeroRessource2);
  for (uint32_t n : liens->NumerosArticlesDeRessource2Numero(AR)) AVisiter(liens->GetArticle(n)->FContenu.NumeroRessource1);
}

void AjouterUnique(TCardinalDynArray& AListe, uint32_t AR) {
  // Keeps the order of first insertion, which the lists built from it rely on to put classes
  // before parts. The search is linear.
  if (std::find(AListe.begin(), AListe.end(), AR) == AListe.end()) AListe.push_back(AR);
}
void AjouterUniques(TCardinalDynArray& AListe, const TCardinalDynArray& AAutres) {
  for (uint32_t r : AAutres) AjouterUnique(AListe, r);
}

// Positions the resource table on each resource and calls the routine
// until it answers true; the cursor restored.
bool Visiter(TBaseXiZV& B, const TCardinalDynArray& ARessources, const TRoutineParcours& ARoutine) {
  TXiRessource* ressources = B.XiRessource();
  TCurseurSauve curseur(ressources);
  // The numbers were gathered beforehand, so the routine may move the resource cursor without
  // upsetting the loop. A resource the cursor can't reach is passed over without a call.
  for (uint32_t r : ARessources)
    if (ressources->AccederParNumero(r) && ARoutine()) return true;
  return false;
}

uint32_t Courante(TBaseXiZV& B) { return B.XiRessource()->NumeroArticleCourant(); }

// The resources ParcourirRessourcesLieesALaRessourceCourante visits.
TCardinalDynArray RessourcesLiees(TBaseXiZV& B, uint32_t AR, bool AAvecAutresMeres) {
  TCardinalDynArray liste;
  G genre;
  // A missing resource and a teacher both give an empty list.
  if (!Genre(B, AR, genre) || genre == G::Professeur) return liste;
  // A part comes first in its own list, followed by the parts linked to it. If part 10 has mother
  // 1 and is linked to 11 (mother 1) and 20 (mother 2), the list is 10, 11, and 20 is added with
  // AAvecAutresMeres.
  if (EstPartie(genre)) {
    liste.push_back(AR);
    const uint32_t mere = Mere(B, AR);
    PartiesLiees(B, AR, [&](uint32_t APartie) {
      if (APartie != AR && (AAvecAutresMeres || Mere(B, APartie) == mere)) liste.push_back(APartie);
    });
    return liste;
  }
  Dessous(B, genre, AR, GenreSuivant(genre), [&](const TRR& r) {
    // A room related to itself is left out here, so the start resource doesn't come back as one of
    // its own rooms.
    if (!(genre == G::Salle && r.NumeroRessource2 == AR)) liste.push_back(r.NumeroRessource2);
  });
  // These are added after the relations without a check for duplicates; TParcoursAssocie drops
  // repeats, the plain Visiter does not.
  if (genre == G::Classe && AAvecAutresMeres) {
    EnsembleCardinal horsMere;
    RessourcesLieesHorsMere(AR, horsMere, &B);
    for (uint32_t r : horsMere) liste.push_back(r);
  }
  return liste;
}

// One level of the associated-resources walks: its routine and the
// resources it visited. A deque: a routine running from one level may
// start a walk that adds a level.
struct TNiveauParcoursAssocie {
  TRoutineParcours Routine;
  std::vector<uint32_t> Visitees;  // ascending
};
// Used as a stack: the last level belongs to the innermost walk still running.
std::deque<TNiveauParcoursAssocie> GNiveauxParcoursAssocies;

class TParcoursAssocie {
 public:
  // FNiveau is read before the push, so it is the index of the level about to be added: 0 for an
  // outer walk, 1 for one started from its routine.
  TParcoursAssocie(TBaseXiZV& ABase, const TRoutineParcours& ARoutine)
      : B(ABase), FNiveau(GNiveauxParcoursAssocies.size()) {
    GNiveauxParcoursAssocies.push_back({ARoutine, {}});
  }
  // Removes the last level, whichever it is, so walks must end in the reverse order of their
  // start. Local objects guarantee this, and a copy would remove a second level, hence the deleted
  // copy operations.
  ~TParcoursAssocie() { GNiveauxParcoursAssocies.pop_back(); }
  TParcoursAssocie(const TParcoursAssocie&) = delete;
  TParcoursAssocie& operator=(const TParcoursAssocie&) = delete;

  // The routine on AR unless this walk visited it already.
  bool Visiter(uint32_t AR) {
    // This reference must survive the routine call below, which may push and pop a nested level. A
    // deque keeps references to its other elements valid when it grows or shrinks at the end; a
    // vector could move them.
    TNiveauParcoursAssocie& niveau = GNiveauxParcoursAssocies[FNiveau];
    auto p = std::lower_bound(niveau.Visitees.begin(), niveau.Visitees.end(), AR);
    if (p != niveau.Visitees.end() && *p == AR) return false;
    // Marked before the routine runs, so a repeat is refused even if the resource could not be
    // reached. Inserting at the lower bound keeps the numbers sorted for the binary search.
    niveau.Visitees.insert(p, AR);
    return B.XiRessource()->AccederParNumero(AR) && niveau.Routine();
  }
  bool VisiterTous(const TCardinalDynArray& ARessources) {
    for (uint32_t r : ARessources)
      if (Visiter(r)) return true;
    return false;
  }
  // The resource, then those linked to it.
  bool VisiterAvecLiees(uint32_t AR, bool AAvecAutresMeres, bool AAvecLuiMeme) {
    // AAvecLuiMeme matters for a class. A TD or option is visited even when it is false, because
    // RessourcesLiees puts the part itself at the head of its list.
    if (AAvecLuiMeme && Visiter(AR)) return true;
    return VisiterTous(RessourcesLiees(B, AR, AAvecAutresMeres));
  }

 private:
  TBaseXiZV& B;
  size_t FNiveau;
};
}  // namespace

// --- Part links ---

bool AccederLienEntreParties(uint32_t AR1, uint32_t AR2, bool AVerifierGenres, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t n = Lien(b, AR1, AR2, AVerifierGenres);
  return n && b.XiLiensPartie()->AccederParNumero(n);
}

bool ExisteLienEntreParties(uint32_t AR1, uint32_t AR2, bool& AObligatoire, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const auto* lien = b.XiLiensPartie()->GetArticle(Lien(b, AR1, AR2, true));
  // Written on each call, and false when there is no link, so the caller need not set it first.
  AObligatoire = lien && lien->FContenu.Obligatoire;
  return lien != nullptr;
}

bool ExisteLienEntreParties(uint32_t AR1, uint32_t AR2, TBaseXiZV* ABase) {
  bool obligatoire;
  return ExisteLienEntreParties(AR1, AR2, obligatoire, ABase);
}

uint32_t LireLienEntreParties(uint32_t AR1, uint32_t AR2, bool AVerifierGenres, TypeLiensPartie& ALien,
                              TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t n = Lien(b, AR1, AR2, AVerifierGenres);
  // ALien keeps its former content when the answer is 0.
  if (n) ALien = b.XiLiensPartie()->GetArticle(n)->FContenu;
  return n;
}

bool LienEntrePartiesDeMere(uint32_t ANumeroLien, uint32_t AMere, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const auto* l = b.XiLiensPartie()->GetArticle(ANumeroLien);
  // Both ends must have AMere as mother; a missing link answers false.
  return l && Mere(b, l->FContenu.NumeroRessource1) == AMere && Mere(b, l->FContenu.NumeroRessource2) == AMere;
}

bool LienEntrePartiesDeMeresDifferentes(uint32_t ANumeroLien, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const auto* l = b.XiLiensPartie()->GetArticle(ANumeroLien);
  return l && Mere(b, l->FContenu.NumeroRessource1) != Mere(b, l->FContenu.NumeroRessource2);
}

uint32_t ListeLiensDeLaPartie(uint32_t AR, bool ASeulementMeresDifferentes, TCardinalDynArray& ALiens,
                              TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ALiens.clear();
  // The braced list holds both arrays until the outer loop ends. Links where AR is the first part
  // come before those where it is the second.
  for (const TCardinalDynArray& liens : {b.XiLiensPartie()->NumerosArticlesDeRessource1Numero(AR),
                                         b.XiLiensPartie()->NumerosArticlesDeRessource2Numero(AR)})
    for (uint32_t n : liens)
      if (!ASeulementMeresDifferentes || LienEntrePartiesDeMeresDifferentes(n, &b)) ALiens.push_back(n);
  return static_cast<uint32_t>(ALiens.size());
}

uint32_t ListeLiensEntrePartiesDeMere(uint32_t AMere, TCardinalDynArray& ALiens, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ALiens.clear();
  // Links carry no mother, so the whole table is read and the mothers of both ends are looked up
  // for each link.
  ParcourirIndexEntier(b.XiLiensPartie()->FIndexParRessource1EtRessource2, [&](uint32_t n, const TypeLiensPartie&) {
    if (LienEntrePartiesDeMere(n, AMere, &b)) ALiens.push_back(n);
  });
  return static_cast<uint32_t>(ALiens.size());
}

uint32_t ListeLiensEntrePartiesDeMeresDifferentes(TCardinalDynArray& ALiens, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ALiens.clear();
  ParcourirIndexEntier(b.XiLiensPartie()->FIndexParRessource1EtRessource2, [&](uint32_t n, const TypeLiensPartie&) {
    if (LienEntrePartiesDeMeresDifferentes(n, &b)) ALiens.push_back(n);
  });
  return static_cast<uint32_t>(ALiens.size());
}

uint32_t ListePartiesLieesALaRessource(uint32_t AR, bool AMemeMere, bool AAutreMere, TCardinalDynArray& AParties,
                                       TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AParties.clear();
  const uint32_t mere = Mere(b, AR);
  PartiesLiees(b, AR, [&](uint32_t APartie) {
    const bool meme = Mere(b, APartie) == mere;
    // Each flag narrows the result: neither keeps all the linked parts, one keeps its own side,
    // and both together keep nothing, since a part can't have the same mother and another one.
    if ((!AMemeMere || meme) && (!AAutreMere || !meme)) AParties.push_back(APartie);
  });
  return static_cast<uint32_t>(AParties.size());
}

void RessourcesLieesHorsMere(uint32_t AR, EnsembleCardinal& AEnsemble, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AEnsemble.Vider();
  // AR is compared as a mother, so this suits a class: for class 5, a linked part whose mother is
  // 5 is dropped and one whose mother is 6 is kept.
  for (uint32_t r : b.XiLiensPartie()->NumerosRessourcesLiees1ou2(AR))
    if (r != AR && Mere(b, r) != AR) AEnsemble.Ajouter(r);
}

// --- Resource relations ---

bool AccederRelationRessources(uint32_t AR1, uint32_t AR2, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The order of the arguments counts: AR1 is the upper resource and AR2 the lower one, and the
  // reverse relation is not tried.
  const uint32_t n = b.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AR1, AR2);
  return n && b.XiRelationRessources()->AccederParNumero(n);
}

bool NumerosRelationsRessourcesEntre(uint32_t AR1, uint32_t AR2, uint32_t& A12, uint32_t& A21, TBaseXiZV* ABase) {
  TXiRelationRessources* relations = BaseDesRegles(ABase).XiRelationRessources();
  // Both outputs are set on each call, 0 standing for a direction without relation.
  A12 = relations->NumeroArticleDeRessource1EtRessource2(AR1, AR2);
  A21 = relations->NumeroArticleDeRessource1EtRessource2(AR2, AR1);
  return A12 || A21;
}

bool ExisteLienEntreRessources(uint32_t AR1, uint32_t AR2, TBaseXiZV* ABase) {
  uint32_t a12, a21;
  // The relations are tried first, and the part link is looked up only when neither direction has
  // one.
  return NumerosRelationsRessourcesEntre(AR1, AR2, a12, a21, ABase) || ExisteLienEntreParties(AR1, AR2, ABase);
}

bool RessourceEnRelationAvecElleMeme(uint32_t AR, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiRessource()->Existe(AR) && b.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AR, AR) != 0;
}

bool AccederRessourceMereDeLaRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t r = Courante(b);
  const uint32_t mere = r ? Mere(b, r) : 0;
  // Without a current resource or a mother the cursor is not touched, which AccederRessourceMere
  // relies on for its own restoring.
  return mere && b.XiRessource()->AccederParNumero(mere);
}

bool AccederRessourceMere(uint32_t AR, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Reaching AR moves the cursor before its mother is known. The former position is put back by
  // hand because this must happen on failure only: on success the cursor has to stay on the
  // mother.
  const uint32_t avant = Courante(b);
  if (b.XiRessource()->AccederParNumero(AR) && AccederRessourceMereDeLaRessourceCourante(&b)) return true;
  b.XiRessource()->AccederParNumero(avant);
  return false;
}

bool UniqueRessourceDeMemeGenreAuDessus(uint32_t AR, G AGenre, uint32_t& AAutre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  G genre;
  if (!Genre(b, AR, genre) || genre != AGenre) return false;
  uint32_t nombre = 0;
  Dessus(b, AGenre, AR, [&](const TRR& r) {
    // AAutre receives the first one found. With two above, say 7 then 9, it holds 7 although the
    // answer is false, so read it only after true.
    if (r.GenreRessource1 == AGenre && r.NumeroRessource1 != AR && ++nombre == 1) AAutre = r.NumeroRessource1;
  });
  return nombre == 1;
}

uint32_t ListeRessourcesDeGenreAuDessous(uint32_t AR, G AGenre, uint32_t APartitionExclue, TCardinalDynArray& AListe,
                                         TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AListe.clear();
  G genre;
  // The list makes sense below a class, or below a resource of the genre asked for; other starting
  // genres give 0 and an empty list.
  if (!Genre(b, AR, genre) || !(genre == G::Classe || genre == AGenre)) return 0;
  TXiRelationRessourcePartition* partitions = b.XiRelationRessourcePartition();
  Dessous(b, genre, AR, AGenre, [&](const TRR& r) {
    if (r.GenreRessource2 != AGenre) return;
    // An APartitionExclue of 0 excludes nothing, and the partition is then not looked up.
    if (APartitionExclue && partitions->NumeroPartitionDeRessourceNumero(r.NumeroRessource2) == APartitionExclue) return;
    AListe.push_back(r.NumeroRessource2);
  });
  return static_cast<uint32_t>(AListe.size());
}

void ListeRessourcesDeGenreAuDessus(uint32_t AR, G AGenre, TCardinalDynArray& AListe, TBaseXiZV* ABase) {
  AListe = AuDessus(BaseDesRegles(ABase), AR, AGenre);
}

uint32_t ListeGroupesDeLaRessource(G AGenre, uint32_t AR, TCardinalDynArray& AListe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AListe.clear();
  // AGenre is the genre of AR itself, as the lower end of the relation, and not the genre being
  // searched for.
  Dessus(b, AGenre, AR, [&](const TRR& r) {
    if (r.GenreRessource1 == G::Groupe) AListe.push_back(r.NumeroRessource1);
  });
  return static_cast<uint32_t>(AListe.size());
}

uint32_t ListeSallesDuGroupe(uint32_t AR, TCardinalDynArray& AListe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AListe.clear();
  Dessous(b, G::Salle, AR, G::Salle, [&](const TRR& r) {
    // A group of rooms is itself a resource of genre Salle, so its relation to itself is skipped
    // to leave just the other rooms.
    if (r.GenreRessource2 == G::Salle && r.NumeroRessource2 != AR) AListe.push_back(r.NumeroRessource2);
  });
  return static_cast<uint32_t>(AListe.size());
}

uint32_t ListeComposantesDuGroupe(uint32_t AGroupe, TCardinalDynArray& AListe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AListe.clear();
  Dessous(b, G::Groupe, AGroupe, G::Classe, [&](const TRR& r) {
    // The walk starts at Classe and runs on through the later genres, so this test is what limits
    // the list to classes, TD groups and options.
    if (EstPromotion(r.GenreRessource2)) AjouterUnique(AListe, r.NumeroRessource2);
  });
  return static_cast<uint32_t>(AListe.size());
}

uint32_t NombrePartiesDeRessource(uint32_t AR, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiRessource()->Existe(AR) ? static_cast<uint32_t>(Requetes(b).ListePartiesDeRessourceNumero(AR, false).size())
                                     : 0;
}

uint32_t NombrePartiesDeLaRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return NombrePartiesDeRessource(Courante(b), &b);
}

uint32_t NumeroClasseDeRessource(uint32_t AR, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  G genre;
  if (!Genre(b, AR, genre)) return 0;
  if (genre == G::Classe) return AR;
  if (!EstPartie(genre)) return 0;
  // A part reaches its class through its partition, not through the resource relations. If no
  // partition is found the answer is 0.
  const auto* partition = b.XiPartition()->GetArticle(b.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(AR));
  return partition ? partition->FContenu.NumeroClasse : 0;
}

uint32_t NumeroClasseDeLaRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return NumeroClasseDeRessource(Courante(b), &b);
}

bool RessourceCouranteDansLeGroupe(uint32_t AGroupe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t r = Courante(b);
  G genre;
  // Looks for a direct relation between the group and the resource: a part is not found through
  // its class being in the group.
  return r && Genre(b, r, genre) && EstPromotion(genre) &&
         b.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AGroupe, r) != 0;
}

// --- Walks ---

bool ParcourirRessourcesLieesALaRessourceCourante(bool AAvecAutresMeres, const TRoutineParcours& ARoutine,
                                                  TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The list is complete before Visiter moves the cursor, since it is worked out from the current
  // resource.
  return Visiter(b, RessourcesLiees(b, Courante(b), AAvecAutresMeres), ARoutine);
}

bool ParcourirRessourcesDeGenreDeLaClasseCourante(G AGenre, uint32_t APartitionExclue, const TRoutineParcours& ARoutine,
                                                  TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t r = Courante(b);
  G genre;
  if (!r || !Genre(b, r, genre) || !(genre == G::Classe || genre == AGenre)) return false;
  TCardinalDynArray liste;
  // From one part to other parts the way is through the part links, whatever genre of part was
  // asked for: a TD may yield options. The current part comes first.
  if (EstPartie(genre) && EstPartie(AGenre)) {
    liste.push_back(r);
    PartiesLiees(b, r, [&](uint32_t APartie) { liste.push_back(APartie); });
  } else {
    Dessous(b, genre, r, AGenre, [&](const TRR& x) {
      if (x.GenreRessource2 == AGenre) liste.push_back(x.NumeroRessource2);
    });
  }
  TXiRelationRessourcePartition* appartenances = b.XiRelationRessourcePartition();
  TXiPartition* partitions = b.XiPartition();
  // The routine calls below move the partition cursor too; it is restored on return, as Visiter
  // does for the resources.
  TCurseurSauve curseurPartitions(partitions);
  TCardinalDynArray gardees;
  // The current resource is kept even if it lies in the excluded partition. With partition 4
  // excluded, current part 10 of partition 4 stays, part 11 of partition 4 goes and part 12 of
  // partition 7 stays.
  for (uint32_t x : liste)
    if (x == r || !APartitionExclue || appartenances->NumeroPartitionDeRessourceNumero(x) != APartitionExclue)
      gardees.push_back(x);
  return Visiter(b, gardees, [&] {
    // Places the partition cursor on the partition of the resource just reached, so the routine
    // can read both tables at their current record.
    partitions->AccederParNumero(appartenances->NumeroPartitionDeRessourceNumero(Courante(b)));
    return ARoutine();
  });
}

bool ParcourirRessourcesDuGroupe(uint32_t AGroupe, const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray composantes;
  Dessous(b, G::Groupe, AGroupe, G::Professeur, [&](const TRR& r) {
    // Subgroups are left out and not opened. Unlike ListeComposantesDuGroupe, this walk keeps
    // genres other than classes and parts, and doesn't remove duplicates.
    if (r.GenreRessource2 != G::Groupe) composantes.push_back(r.NumeroRessource2);
  });
  return Visiter(b, composantes, ARoutine);
}

bool ParcourirRessourcesDuGroupeCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return ParcourirRessourcesDuGroupe(Courante(b), ARoutine, &b);
}

bool ParcourirGroupesDeLaRessource(G AGenre, uint32_t AR, const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Narrower than ListeGroupesDeLaRessource, which accepts any genre: here other genres end the
  // walk at once.
  if (!EstPromotion(AGenre)) return false;
  TCardinalDynArray groupes;
  ListeGroupesDeLaRessource(AGenre, AR, groupes, &b);
  return Visiter(b, groupes, ARoutine);
}

bool ParcourirDisponibilitesDeLaRessourceCourante(const TRoutineParcours& ARoutine, TypeGenreDisponibilite AGenre,
                                                  const TypeDomaine& ADomaine, bool ATous, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t r = Courante(b);
  if (!r) return false;
  using TDR = TypeDisponibiliteRessource;
  TXiDisponibiliteRessource* disponibilites = b.XiDisponibiliteRessource();
  // Entry numbers are collected first, so the routine runs after the index walk is over.
  TCardinalDynArray entrees;
  const TDR m = MasqueDe<TDR>([&](TDR& d) {
    d.NumeroArticle = r;
    d.Genre = AGenre;
  });
  ParcourirIndex(
      disponibilites->FIndexParNumeroRessourceEtGenre, m, 2,
      [&](const TDR& d) { return d.NumeroArticle == r && d.Genre == AGenre; },
      [&](uint32_t n, const TDR& d) {
        // ATous keeps every entry of the genre and ignores ADomaine; otherwise the entry must
        // share at least part of the domain.
        if (ATous || !(d.DomaineDisponibilite * ADomaine).EstVide()) entrees.push_back(n);
      });
  // Both cursors are restored on return, but not between two calls: a routine that moves the
  // resource cursor finds it moved at the next entry.
  TCurseurSauve curseurRessources(b.XiRessource());
  TCurseurSauve curseurDisponibilites(disponibilites);
  for (uint32_t n : entrees)
    if (disponibilites->AccederParNumero(n) && ARoutine()) return true;
  return false;
}

// --- Associated resources ---

void ListePartiesDeLaRessource(uint32_t AR, bool AElargir, TCardinalDynArray& AListe, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AListe.clear();
  G genre;
  if (!Genre(b, AR, genre)) return;
  // Classes lead the list: the class itself, or those above AR for another genre. The parts
  // follow, without those already present.
  if (genre == G::Classe)
    AListe.push_back(AR);
  else
    AListe = AuDessus(b, AR, G::Classe);
  AjouterUniques(AListe, Requetes(b).ListePartiesDeRessourceNumero(AR, AElargir));
}

void ListeRessourcesAssociees(uint32_t AR, const TypeOptionsRessourcesAssociees& AOptions, TCardinalDynArray& AListe,
                              TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  AListe.clear();
  G genre;
  if (!Genre(b, AR, genre)) return;
  TCardinalDynArray parties;
  auto sallesDe = [&](uint32_t AGroupe) {
    // The group comes before its rooms, and the unique insertion keeps it single if the query
    // lists it among them.
    AjouterUnique(AListe, AGroupe);
    for (uint32_t s : RequetesSalles(b).ListeSallesDuGroupeDeSalles(AGroupe)) AjouterUnique(AListe, s);
  };
  switch (genre) {
    case G::Groupe:
      AListe.push_back(AR);
      if (AOptions.AvecParties)
        for (uint32_t partie : Requetes(b).ListePartiesDeRessourceNumero(AR, false)) {
          // This call empties its output list, so each part's result goes to a scratch list and is
          // merged into AListe. The widening option applies here, not to the query for the group's
          // own parts.
          ListePartiesDeLaRessource(partie, AOptions.ElargiesAuxPartiesLieesHorsDiplome, parties, &b);
          AjouterUniques(AListe, parties);
        }
      break;
    case G::Classe:
      ListePartiesDeLaRessource(AR, AOptions.ElargiesAuxPartiesLieesHorsDiplome, AListe, &b);
      break;
    case G::Salle:
      // Take group 40 with rooms 41 and 42. Asking for 40 gives 40, 41, 42 with
      // SallesDuGroupeDeSalles, else 40. Asking for 41 gives the same three with
      // GroupeDeSallesDeLaSalle, else 41.
      if (RequetesSalles(b).EstUnGroupeDeSalles(AR)) {
        if (AOptions.SallesDuGroupeDeSalles)
          sallesDe(AR);
        else
          AListe.push_back(AR);
      } else if (const uint32_t groupe = RequetesSalles(b).NumeroGroupeDeSalles(AR);
                 groupe && AOptions.GroupeDeSallesDeLaSalle) {
        sallesDe(groupe);
      } else {
        AListe.push_back(AR);
      }
      break;
    case G::TD:
    case G::Option:
      // The classes above the part are listed in both cases; AvecParties decides whether the
      // queried parts or just AR follow them.
      AListe = AuDessus(b, AR, G::Classe);
      if (AOptions.AvecParties)
        AjouterUniques(AListe, Requetes(b).ListePartiesDeRessourceNumero(AR, AOptions.ElargiesAuxPartiesLieesHorsDiplome));
      else
        AjouterUnique(AListe, AR);
      break;
    default:
      AListe.push_back(AR);
      break;
  }
}

void ListeRessourcesAssociees(uint32_t AR, bool AAvecParties, bool AElargies, TCardinalDynArray& AListe,
                              TBaseXiZV* ABase) {
  // The two room options are not set here and keep the defaults of the type.
  TypeOptionsRessourcesAssociees options;
  options.AvecParties = AAvecParties;
  options.ElargiesAuxPartiesLieesHorsDiplome = AElargies;
  ListeRessourcesAssociees(AR, options, AListe, ABase);
}

bool ParcourirRessourcesAssocieesALaRessourceCourante(bool AAvecParties, bool AAvecAutresMeres,
                                                      const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t r = Courante(b);
  G genre;
  if (!r || !Genre(b, r, genre)) return false;
  // Declared before the walk so that it is destroyed after it: the level is removed first, then
  // the cursor goes back to the starting resource.
  TCurseurSauve curseur(b.XiRessource());
  TParcoursAssocie parcours(b, ARoutine);
  switch (genre) {
    case G::Groupe: {
      if (parcours.Visiter(r)) return true;
      // Without the parts, a group's walk ends with the group itself.
      if (!AAvecParties) return false;
      TCardinalDynArray composantes;
      Dessous(b, G::Groupe, r, G::Classe, [&](const TRR& x) {
        if (EstPromotion(x.GenreRessource2)) composantes.push_back(x.NumeroRessource2);
      });
      for (uint32_t c : composantes) {
        G g;
        if (!Genre(b, c, g)) continue;
        if (g == G::Classe && parcours.VisiterAvecLiees(c, AAvecAutresMeres, true)) return true;
        // For a part, its classes are visited before the part and its links. If TD 11 and TD 12 of
        // a group both belong to class 5, the class is visited with 11 and skipped with 12.
        if (EstPartie(g) &&
            (parcours.VisiterTous(AuDessus(b, c, G::Classe)) || parcours.VisiterAvecLiees(c, AAvecAutresMeres, false)))
          return true;
      }
      return false;
    }
    case G::Classe:
      return parcours.VisiterAvecLiees(r, AAvecAutresMeres, true);
    case G::TD:
    case G::Option:
      if (parcours.VisiterTous(AuDessus(b, r, G::Classe))) return true;
      // The part is visited in both cases; AAvecParties adds the parts linked to it.
      return AAvecParties ? parcours.VisiterAvecLiees(r, AAvecAutresMeres, false) : parcours.Visiter(r);
    default:
      return parcours.Visiter(r);
  }
}

// Gives 0 outside any walk, 1 inside a routine, and 2 inside the routine of a walk started from
// that one.
uint32_t NombreNiveauxParcoursRessourcesAssociees() { return static_cast<uint32_t>(GNiveauxParcoursAssocies.size()); }
