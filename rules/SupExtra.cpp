/*
 * Sets the extracted flags of courses, resource relations and partitions, and writes and reads
 * them with the user's settings. Functions that walk a family or related resources move a table's
 * cursor and let TCurseurSauve put it back, so callers keep their place. Relation flags come
 * first: the unfolded state of a resource depends on them, and partitions then follow the unfolded
 * classes. The readers of the current and the older layout turn their data into the same lists and
 * share AppliquerRelationsLues and AppliquerCoursLus. GCoursModifies is process-wide, filled as
 * orders arrive and consumed by TraiterCoursModifiesParOrdre.
 */
#include "rules/SupExtra.h"

#include <cstring>
#include <optional>
#include <vector>

#include "app/system/Version.h"
#include "foundation/serial/Streams.h"
#include "rules/BaseRegles.h"
#include "rules/BlocsParametresUtilisateur.h"
#include "rules/SupParenteCours.h"
#include "rules/SupPartition.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupVisibilite.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/RequetesVisu.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;
using TRR = TypeRelationRessources;

EnsembleCardinal GCoursModifies;

// The article's flag set locally, when it differs.
template <class Xi, class R>
void ModifierDrapeau(Xi* ATable, uint32_t ANumero, bool R::*ADrapeau, bool AValeur) {
  // The article is copied whole, changed and written back. The result of GetArticle is used
  // without a null test, so ANumero must exist, as a number from NumerosArticles or a non-zero
  // IdentEnNumero does.
  R r = ATable->GetArticle(ANumero)->FContenu;
  if (r.*ADrapeau == AValeur) return;
  r.*ADrapeau = AValeur;
  ATable->ModifierArticle(ANumero, r);
}

// Every article's flag set to AValeur.
template <class Xi, class R>
void ModifierDrapeaux(Xi* ATable, bool R::*ADrapeau, bool AValeur) {
  for (uint32_t n : ATable->NumerosArticles()) ModifierDrapeau(ATable, n, ADrapeau, AValeur);
}

// What the extraction reads of the user's settings, in this one place.
bool AfficherPartitionDansListe() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->AfficherPartitionDansListe();
}

// The number added to (or removed from) one of the user's sets of
// extracted articles; nothing without settings.
void SetExtrait(EnsembleCardinal& (TParametresUtilisateur::*AEnsemble)(), uint32_t ANumero, bool AExtrait) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p) return;
  EnsembleCardinal& e = (p->*AEnsemble)();
  if (AExtrait)
    e.Ajouter(ANumero);
  else
    e.Enlever(ANumero);
}

// Acts on the course under the cursor, whatever its parentage. Keeping parent and children alike
// is left to the callers, which walk the family or, for ModifierExtractionCoursFils, look at the
// parent first.
void SetExtraitCoursCourant(TXiCours* ACours, bool AExtrait) {
  ACours->ArticleCourant.EstExtrait = AExtrait;
  ACours->ModifierArticleCourant();
}

// The relation table positioned: its EstExtrait set locally.
void SetExtraitRelationCourante(TXiRelationRessources* ARelations, bool AExtrait) {
  ARelations->ArticleCourant.EstExtrait = AExtrait;
  ARelations->ModifierArticleCourant();
}

// Does nothing when AR1 has no relation above AR2. Callers pass the same number twice to reach a
// resource's relation with itself. The saved cursor lets a caller standing on another relation
// carry on from there.
void SetExtraitRelation(TBaseXiZV& B, uint32_t AR1, uint32_t AR2, bool AExtrait) {
  TXiRelationRessources* relations = B.XiRelationRessources();
  TCurseurSauve curseur(relations);
  if (AccederRelationRessources(AR1, AR2, &B)) SetExtraitRelationCourante(relations, AExtrait);
}

}  // namespace

void ModifierExtractionCoursCourant(bool AExtrait, bool AForcer, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  if (!cours->NumeroArticleCourant()) return;
  // The test reads the course the caller stands on, before any move to its parent. A parent
  // already false with an extracted child is therefore left alone unless AForcer is true.
  if (cours->ArticleCourant.EstExtrait == AExtrait && !AForcer) return;
  TCurseurSauve curseur(cours);
  // A child hands over to its parent, and when the parent cannot be reached nothing is changed.
  // From here on the cursor may stand on the parent; the saved cursor brings it back at the end.
  if (cours->ArticleCourant.ParenteCours == CoursFils && !AccederCoursPereDuCoursCourant(&b)) return;
  if (cours->ArticleCourant.ParenteCours != CoursPere) {
    SetExtraitCoursCourant(cours, AExtrait);
    return;
  }
  // The true argument makes the walk include the parent itself, not just its children, and
  // returning false keeps it going to the end of the family.
  ParcourirCoursFilsDuCoursCourant(
      [&] {
        SetExtraitCoursCourant(cours, AExtrait);
        return false;
      },
      true, &b);
}

void ModifierExtractionRessourceCourante(bool AExtrait, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  if (!ressources->NumeroArticleCourant()) return;
  TCurseurSauve curseur(ressources);
  // Only extraction climbs to the mother. Un-extracting a TD concerns that TD and what it leads
  // to, not the whole class.
  if (AExtrait) AccederRessourceMereDeLaRessourceCourante(&b);
  const uint32_t ressource = ressources->NumeroArticleCourant();
  SetExtraitRelation(b, ressource, ressource, AExtrait);
  const auto& visu = *static_cast<TRequetesVisuRessources*>(b.RequetesVisuRessources());
  // For a folded resource, marking its own relation is enough. Extracting a TD of a folded class
  // marks the class with itself and stops here, while un-extracting goes on whether the resource
  // is folded or not.
  if (AExtrait && !visu.LaRessourceNumeroEstDeployee(ressource, AfficherPartitionDansListe())) return;
  // The walk stands on each related resource: its relation with this one
  // (this one above it) takes the value.
  TXiRelationRessources* relations = b.XiRelationRessources();
  ParcourirRessourcesLieesALaRessourceCourante(
      false,
      [&] {
        TCurseurSauve curseurRelations(relations);
        if (!AccederRelationRessources(ressource, ressources->NumeroArticleCourant(), &b)) return false;
        const TypeRelationRessources r = relations->ArticleCourant;
        if (r.GenreRessource1 == G::Salle && r.NumeroRessource1 != r.NumeroRessource2)
          SetExtraitRelation(b, r.NumeroRessource2, r.NumeroRessource2, AExtrait);
        SetExtraitRelationCourante(relations, AExtrait);
        if (r.GenreRessource1 == G::Classe && r.GenreRessource2 != G::Classe)
          ModifierExtractionPartitions(b.XiPartition()->NumerosArticlesDeClasseNumero(r.NumeroRessource1), AExtrait,
                                       &b);
        return false;
      },
      &b);
}

void ModifierExtractionPartitions(const TCardinalDynArray& APartitions, bool AExtrait, TBaseXiZV* ABase) {
  TXiPartition* partitions = BaseDesRegles(ABase).XiPartition();
  for (uint32_t p : APartitions) {
    const auto* a = partitions->GetArticle(p);
    if (!a) continue;
    TypePartition partition = a->FContenu;
    partition.EstExtrait = AExtrait;
    // Only extraction touches EstDeployee. A partition extracted and then un-extracted here ends
    // with EstExtrait false and EstDeployee still true.
    if (AExtrait) partition.EstDeployee = true;
    partitions->ModifierArticle(p, partition);
  }
}

void SetMatiereExtraite(uint32_t ANumero, bool AExtrait) {
  SetExtrait(&TParametresUtilisateur::MatieresExtraites, ANumero, AExtrait);
}
void SetCursusExtrait(uint32_t ANumero, bool AExtrait) {
  SetExtrait(&TParametresUtilisateur::CursusExtraits, ANumero, AExtrait);
}
void SetModuleExtrait(uint32_t ANumero, bool AExtrait) {
  SetExtrait(&TParametresUtilisateur::ModulesExtraits, ANumero, AExtrait);
}

void ModifierExtractionCoursFils(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  TCurseurSauve curseur(cours);
  if (!cours->AccederParNumero(ANumeroCours) || cours->ArticleCourant.ParenteCours != CoursFils) return;
  bool extrait = false;
  {
    // The inner saved cursor brings the table back to the child at the closing brace, before its
    // flag is compared and written; without it the parent would be changed instead. An unreachable
    // parent leaves extrait false, so an orphan is un-extracted.
    TCurseurSauve pere(cours);
    if (AccederCoursPereDuCoursCourant(&b))
      extrait = cours->ArticleCourant.EstVisualisable && cours->ArticleCourant.EstExtrait;
  }
  if (cours->ArticleCourant.EstExtrait != extrait) SetExtraitCoursCourant(cours, extrait);
}

void AjouterCoursModifieParOrdre(uint32_t ANumeroCours) { GCoursModifies.Ajouter(ANumeroCours); }

const EnsembleCardinal& CoursModifiesParOrdre() { return GCoursModifies; }

void ViderCoursModifiesParOrdre() { GCoursModifies.Vider(); }

void TraiterCoursModifiesParOrdre(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The set is taken over and emptied before any course is handled, so an exception below cannot
  // leave old numbers behind, and a number added meanwhile waits for the next batch.
  const EnsembleCardinal cours = std::move(GCoursModifies);
  GCoursModifies.Vider();
  TXiCours* table = b.XiCours();
  TCurseurSauve curseur(table);
  for (uint32_t n : cours) {
    if (!table->AccederParNumero(n)) continue;
    // A child whose parent is in the set is settled with its parent.
    if (table->ArticleCourant.ParenteCours != CoursFils || !cours.Contient(NumeroCoursPereDuCoursCourant(&b))) {
      // Searches the family for one member both extracted and visible. Returning true stops the
      // walk, so with parent false, first child true and second child false the answer stays true
      // instead of being overwritten by the last child.
      bool extrait = false;
      ParcourirCoursFilsDuCoursCourant(
          [&] {
            extrait = table->ArticleCourant.EstExtrait && table->ArticleCourant.EstVisualisable;
            return extrait;
          },
          true, &b);
      // Forced because the course under the cursor may already hold the value while others in its
      // family do not.
      ModifierExtractionCoursCourant(extrait, true, &b);
    }
    MettreAJourVisibiliteCoursCourant();
  }
}

// --- The per-user state at its defaults ---

namespace {

// A relation's EstExtrait for a new user: whether the lower resource shows
// as its own line under the upper one.
bool RelationExtraiteParDefaut(const TRR& ARelation, const TParametresUtilisateur& AParametres, TBaseXiZV& B) {
  const G g1 = ARelation.GenreRessource1, g2 = ARelation.GenreRessource2;
  // The lower genre is decided first: a TD or option under a teacher, or with itself, is not
  // extracted by default, whatever the settings say.
  if (g2 == G::TD || g2 == G::Option) return (g1 == G::Groupe || g1 == G::Classe) && AParametres.AvecComposantes(g1);
  if (g1 == G::Salle && g2 == G::Salle) {
    if (ARelation.NumeroRessource1 != ARelation.NumeroRessource2) return AParametres.AvecComposantes(G::Salle);
    const auto& salles = *static_cast<TRequetesSalles*>(B.RequetesSalles());
    // NumeroGroupeDeSalles gives 0 for a room in no group, which then keeps its own line even when
    // AvecComposantes is false for rooms.
    return !salles.NumeroGroupeDeSalles(ARelation.NumeroRessource1) || AParametres.AvecComposantes(G::Salle);
  }
  if (g1 == G::Groupe && g2 == G::Classe) return AParametres.AvecComposantes(G::Groupe);
  return true;
}

// The relations whose upper resource's unfolded state is applied after
// the extraction is read: a TD or option under a resource that is neither,
// a class under a group, a room with itself.
bool RelationPorteDeploiement(const TRR& ARelation) {
  const G g1 = ARelation.GenreRessource1, g2 = ARelation.GenreRessource2;
  const auto partie = [](G g) { return g == G::TD || g == G::Option; };
  return (partie(g2) && !partie(g1)) || (g1 == G::Groupe && g2 == G::Classe) ||
         (g1 == G::Salle && g2 == G::Salle && ARelation.NumeroRessource1 == ARelation.NumeroRessource2);
}

}  // namespace

void InitialiserEtatUtilisateur(const TParametresUtilisateur& AParametres, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRelationRessources* relations = b.XiRelationRessources();
  for (uint32_t n : relations->NumerosArticles())
    ModifierDrapeau(relations, n, &TRR::EstExtrait,
                    RelationExtraiteParDefaut(relations->GetArticle(n)->FContenu, AParametres, b));
  // Runs after the relation loop because it follows the classes shown unfolded, and those depend
  // on the flags just written. With AvecComposantes true for classes, a class with a TD gets its
  // partition extracted and unfolded; with false, neither.
  SynchroniserPartitionsAvecClassesDeployees(&b);
  ModifierDrapeaux(b.XiCours(), &TypeCours::DansDomaine, true);
  ModifierDrapeaux(b.XiCours(), &TypeCours::EstExtrait, true);
  ModifierDrapeaux(b.XiProgramme(), &TypeProgramme::EstDeploye, true);
}

void AppliquerDeploiementRessource(uint32_t ARessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  TXiRelationRessources* relations = b.XiRelationRessources();
  TCurseurSauve curseur(ressources);
  if (!ressources->AccederParNumero(ARessource)) return;
  const bool classe = ressources->ArticleCourant.Genre == G::Classe;
  const auto& visu = *static_cast<TRequetesVisuRessources*>(b.RequetesVisuRessources());
  // Taken once, before the walk rewrites the relation flags. One shown part is enough to be
  // unfolded: a class whose two TD flags are true and false gives true, and the walk then sets
  // both to true. With both false it gives false and both stay false.
  const bool deploye = visu.LaRessourceNumeroEstDeployee(ARessource, false);
  ParcourirRessourcesLieesALaRessourceCourante(
      false,
      [&] {
        const uint32_t liee = ressources->NumeroArticleCourant();
        TCurseurSauve curseurRelations(relations);
        if (liee != ARessource && AccederRelationRessources(ARessource, liee, &b))
          ModifierDrapeau(relations, relations->NumeroArticleCourant(), &TRR::EstExtrait, deploye);
        return false;
      },
      &b);
  if (classe) ModifierExtractionPartitions(b.XiPartition()->NumerosArticlesDeClasseNumero(ARessource), deploye, &b);
}

// --- The extraction section of the settings data ---

namespace {

using BlocsParametresUtilisateur::Ecrire;
using BlocsParametresUtilisateur::Lire;

// The count, then per article its ident and the flag AValeur gives.
template <class Xi, class V>
void EcrireArticles(IBinaryFormatter* AFormatter, Xi* ATable, V&& AValeur) {
  const auto numeros = ATable->NumerosArticles();
  Ecrire(AFormatter, static_cast<uint32_t>(numeros.size()));
  for (uint32_t n : numeros) {
    Ecrire(AFormatter, ATable->NumeroEnIdent(n));
    AValeur(n, ATable->GetArticle(n)->FContenu);
  }
}

// The count, then each article: AArticle reads its values and answers
// what to apply to the article (nothing when its ident is gone). Every
// value is read before anything is applied: a damaged section changes
// nothing. Each count is walked, never allocated from.
template <class Xi, class L>
void LireArticles(IBinaryFormatter* AFormatter, Xi* ATable, L&& AArticle) {
  uint32_t nombre = 0;
  Lire(AFormatter, nombre);
  // Lire throws on data that ends early, and the actions run in the second loop only, so a failure
  // halfway through the list drops them all unapplied.
  std::vector<std::function<void()>> appliquer;
  for (uint32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    Lire(AFormatter, ident);
    appliquer.push_back(AArticle(ATable->IdentEnNumero(ident)));
  }
  for (const auto& a : appliquer)
    if (a) a();
}

// A flag per article: the read value on each article found, true on every
// article not listed.
template <class Xi, class R>
void LireDrapeaux(IBinaryFormatter* AFormatter, Xi* ATable, bool R::*ADrapeau) {
  EnsembleCardinal listes;
  LireArticles(AFormatter, ATable, [&](uint32_t ANumero) -> std::function<void()> {
    bool valeur = false;
    // Read before ANumero is tested: an article that is gone still has its value in the stream,
    // and skipping it would make the next ident start on the wrong byte.
    Lire(AFormatter, valeur);
    if (!ANumero) return {};
    listes.Ajouter(ANumero);
    return [=] { ModifierDrapeau(ATable, ANumero, ADrapeau, valeur); };
  });
  for (uint32_t n : ATable->NumerosArticles())
    if (!listes.Contient(n)) ModifierDrapeau(ATable, n, ADrapeau, true);
}

template <class Xi, class R>
void EcrireDrapeaux(IBinaryFormatter* AFormatter, Xi* ATable, bool R::*ADrapeau) {
  EcrireArticles(AFormatter, ATable, [&](uint32_t, const R& r) { Ecrire(AFormatter, r.*ADrapeau); });
}

// The relations read (ident, EstExtrait) applied, then each resource that
// heads a relation carrying the unfolded state gets its state applied.
void AppliquerRelationsLues(TBaseXiZV& B, const std::vector<std::pair<uint32_t, bool>>& ALues) {
  TXiRelationRessources* relations = B.XiRelationRessources();
  TCurseurSauve curseur(relations);
  for (const auto& [ident, valeur] : ALues)
    if (const uint32_t n = relations->IdentEnNumero(ident)) ModifierDrapeau(relations, n, &TRR::EstExtrait, valeur);
  // Collected in a set first, so a class heading four TDs is handled once, and only after every
  // read flag is in place.
  EnsembleCardinal premieres;
  for (uint32_t n : relations->NumerosArticles()) {
    const TRR& r = relations->GetArticle(n)->FContenu;
    if (RelationPorteDeploiement(r)) premieres.Ajouter(r.NumeroRessource1);
  }
  for (uint32_t r : premieres) AppliquerDeploiementRessource(r, &B);
}

struct TCoursLu {
  uint32_t Ident = 0;
  bool Extrait = false;
  uint8_t Familles = 0;
};

// Each course read gets its extraction (a child follows its parent, which
// carries the family's value) and its families; every course not listed is
// extracted, with no families.
void AppliquerCoursLus(TBaseXiZV& B, const std::vector<TCoursLu>& ALus) {
  TXiCours* cours = B.XiCours();
  TCurseurSauve curseur(cours);
  EnsembleCardinal listes;
  for (const TCoursLu& l : ALus) {
    const uint32_t n = cours->IdentEnNumero(l.Ident);
    if (!n || !cours->AccederParNumero(n)) continue;
    listes.Ajouter(n);
    // A child's stored value is false whatever its state, because EcrireExtraction writes true for
    // non-children only, so it must not be applied here. The parent's value reaches the children
    // through this call.
    if (cours->ArticleCourant.ParenteCours != CoursFils) ModifierExtractionCoursCourant(l.Extrait, false, &B);
    // Fetched after the extraction call: a copy taken earlier would put the old EstExtrait back
    // when the families are written.
    TypeCours c = cours->GetArticle(n)->FContenu;
    if (c.Familles != l.Familles) {
      c.Familles = l.Familles;
      cours->ModifierArticle(n, c);
    }
  }
  for (uint32_t n : cours->NumerosArticles()) {
    if (listes.Contient(n)) continue;
    TypeCours c = cours->GetArticle(n)->FContenu;
    if (c.EstExtrait && c.Familles == 0) continue;
    c.EstExtrait = true;
    c.Familles = 0;
    cours->ModifierArticle(n, c);
  }
}

}  // namespace

// The order of the five lists and of the values in each record is the format itself.
// LireExtraction takes them in the same order, so a change here needs the same change there.
void EcrireExtraction(IBinaryFormatter* AFormatter, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  EcrireDrapeaux(AFormatter, b.XiRelationRessources(), &TypeRelationRessources::EstExtrait);
  EcrireArticles(AFormatter, b.XiCours(), [&](uint32_t, const TypeCours& c) {
    Ecrire(AFormatter, c.EstExtrait && c.ParenteCours != CoursFils);
    Ecrire(AFormatter, static_cast<uint8_t>(c.Familles));
  });
  EcrireDrapeaux(AFormatter, b.XiEleve(), &TypeEleve::EstExtrait);
  EcrireDrapeaux(AFormatter, b.XiDemandeReservation(), &TypeDemandeReservation::EstExtrait);
  EcrireDrapeaux(AFormatter, b.XiProgramme(), &TypeProgramme::EstDeploye);
}

// Each kind is applied before the next is read, so a failure among the students leaves relations
// and courses already changed.
void LireExtraction(IBinaryFormatter* AFormatter, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  {
    uint32_t nombre = 0;
    Lire(AFormatter, nombre);
    std::vector<std::pair<uint32_t, bool>> lues;
    for (uint32_t i = 0; i < nombre; ++i) {
      uint32_t ident = 0;
      bool valeur = false;
      Lire(AFormatter, ident);
      Lire(AFormatter, valeur);
      lues.emplace_back(ident, valeur);
    }
    AppliquerRelationsLues(b, lues);
  }
  {
    uint32_t nombre = 0;
    Lire(AFormatter, nombre);
    std::vector<TCoursLu> lus;
    for (uint32_t i = 0; i < nombre; ++i) {
      TCoursLu c;
      Lire(AFormatter, c.Ident);
      Lire(AFormatter, c.Extrait);
      Lire(AFormatter, c.Familles);
      lus.push_back(c);
    }
    AppliquerCoursLus(b, lus);
  }
  LireDrapeaux(AFormatter, b.XiEleve(), &TypeEleve::EstExtrait);
  LireDrapeaux(AFormatter, b.XiDemandeReservation(), &TypeDemandeReservation::EstExtrait);
  LireDrapeaux(AFormatter, b.XiProgramme(), &TypeProgramme::EstDeploye);
  SynchroniserPartitionsAvecClassesDeployees(&b);
}

// --- The extraction section of the older layout ---

namespace {

// One eight-byte element: ident in bytes 0 to 3, flag in byte 4, families in byte 5; bytes 6 and 7
// are ignored.
struct TElementAncien {
  uint32_t Ident = 0;
  uint8_t Drapeau = 0;
  uint8_t Familles = 0;
};

// One block of the older extraction: false once a block had another
// element size (the later blocks are not read either).
struct TLectureAncienneExtraction {
  TStream* Flux;
  bool Recent;  // from 6.0.99: the elements are applied
  bool Lisible = true;

  // An empty vector means a block with no elements; nullopt means the block could not be used, or
  // was passed over in older data. LireAncienneExtraction relies on the difference for relations.
  std::optional<std::vector<TElementAncien>> Bloc() {
    if (!Lisible) return std::nullopt;
    uint32_t entete[3] = {};
    const int nombreEntete = Recent ? 2 : 3;
    for (int i = 0; i < nombreEntete; ++i)
      if (Flux->Read(&entete[i], 4) != 4) {
        Lisible = false;
        return std::nullopt;
      }
    // The element size is the last header word: entete[1] after count and size, entete[2] when the
    // extra word stands between them.
    const uint32_t nombre = entete[0], taille = entete[nombreEntete - 1];
    if (taille != 8) {
      Lisible = false;
      return std::nullopt;
    }
    // Widened before the multiplication: 600,000,000 elements make 4,800,000,000 bytes, more than
    // 32 bits can hold.
    const int64_t fin = Flux->GetPosition() + static_cast<int64_t>(nombre) * 8;
    std::vector<TElementAncien> elements;
    for (uint32_t i = 0; i < nombre; ++i) {
      uint8_t octets[8];
      if (Flux->Read(octets, 8) != 8) {
        // The data ends inside the block: the next one is tried from where
        // this one would end.
        Flux->SetPosition(fin);
        break;
      }
      TElementAncien e;
      std::memcpy(&e.Ident, octets, 4);
      e.Drapeau = octets[4];
      e.Familles = octets[5];
      elements.push_back(e);
    }
    // Older elements are read to bring the stream to the next header, then dropped. Lisible stays
    // true, so the next call goes on.
    if (!Recent) return std::nullopt;
    return elements;
  }
};

// The user's set of extracted subjects, modules or curricula: every article
// but those listed without the flag.
template <class Xi>
void EnsembleAncien(EnsembleCardinal& AEnsemble, Xi* ATable, const std::optional<std::vector<TElementAncien>>& ABloc) {
  EnsembleCardinal exclus;
  if (ABloc)
    for (const TElementAncien& e : *ABloc)
      if (!e.Drapeau)
        if (const uint32_t n = ATable->IdentEnNumero(e.Ident)) exclus.Ajouter(n);
  AEnsemble.Vider();
  for (uint32_t n : ATable->NumerosArticles())
    if (!exclus.Contient(n)) AEnsemble.Ajouter(n);
}

// A flag per article: the listed value on each article found, true on the
// others.
template <class Xi, class R>
void DrapeauxAnciens(Xi* ATable, bool R::*ADrapeau, const std::optional<std::vector<TElementAncien>>& ABloc) {
  EnsembleCardinal listes;
  if (ABloc)
    for (const TElementAncien& e : *ABloc)
      if (const uint32_t n = ATable->IdentEnNumero(e.Ident)) {
        listes.Ajouter(n);
        ModifierDrapeau(ATable, n, ADrapeau, e.Drapeau != 0);
      }
  for (uint32_t n : ATable->NumerosArticles())
    if (!listes.Contient(n)) ModifierDrapeau(ATable, n, ADrapeau, true);
}

}  // namespace

void LireAncienneExtraction(TStream* AStream, const TypeVersion& AVersion, TParametresUtilisateur& AParametres,
                            TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TLectureAncienneExtraction l{AStream, !VersionInferieureAuTableau(AVersion, {6, 0, 99})};
  // Each call reads on from where the previous one stopped, so the order of these lines is the
  // order of the blocks in the stream, and even blocks whose elements are dropped must be read.
  const auto matieres = l.Bloc();
  const auto relations = l.Bloc();
  const auto cours = l.Bloc();
  const auto eleves = l.Bloc();
  const auto modules = l.Bloc();
  const auto cursus = l.Bloc();
  const auto demandes = l.Recent ? l.Bloc() : std::nullopt;
  const auto programmes = l.Recent ? l.Bloc() : std::nullopt;

  EnsembleAncien(AParametres.MatieresExtraites(), b.XiMatiere(), matieres);
  EnsembleAncien(AParametres.ModulesExtraits(), b.XiModule(), modules);
  EnsembleAncien(AParametres.CursusExtraits(), b.XiCursus(), cursus);
  // Without a relations block nothing is applied, not even the unfolded state, whereas an empty
  // block still runs that second step.
  if (relations) {
    std::vector<std::pair<uint32_t, bool>> lues;
    for (const TElementAncien& e : *relations) lues.emplace_back(e.Ident, e.Drapeau != 0);
    AppliquerRelationsLues(b, lues);
  }
  {
    std::vector<TCoursLu> lus;
    if (cours)
      for (const TElementAncien& e : *cours) lus.push_back({e.Ident, e.Drapeau != 0, e.Familles});
    AppliquerCoursLus(b, lus);
  }
  DrapeauxAnciens(b.XiEleve(), &TypeEleve::EstExtrait, eleves);
  // Older data has no blocks for these two tables, so their flags are left as they are.
  if (l.Recent) {
    DrapeauxAnciens(b.XiDemandeReservation(), &TypeDemandeReservation::EstExtrait, demandes);
    DrapeauxAnciens(b.XiProgramme(), &TypeProgramme::EstDeploye, programmes);
  }
  SynchroniserPartitionsAvecClassesDeployees(&b);
}
