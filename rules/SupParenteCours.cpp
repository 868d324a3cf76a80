/*
 * Answers questions about the family of the current course, and decides whether a person may
 * change a course or use a room. Family functions start from the course table's current article
 * and follow relation articles up to the parent or down to the children. Many of them read
 * articles by number and leave the cursors alone; the walks reposition tables for their routine
 * and put them back afterwards. The access tests resolve a user copy to its account in the user
 * database, then try administrator, owner, personal grant and group grant in that order. Callers
 * position the course or resource table first, unless they pass a number.
 */
#include "rules/SupParenteCours.h"

#include "rules/BaseRegles.h"
#include "rules/SupDemandeReservation.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

namespace {
using TRPC = TypeRelationParenteCours;

bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The current course's record; nullptr without a current article (a
// cleared window would read as a parent course).
const TypeCours* CoursCourant(TBaseXiZV& B) {
  // The pointer aims at the table's current-article window, not at a copy: once the course table
  // moves, the same pointer shows another course. Read what is needed before moving.
  return B.XiCours()->NumeroArticleCourant() ? &B.XiCours()->ArticleCourant : nullptr;
}

// The relation of a child with its parent; 0 when none.
uint32_t RelationDuFils(TBaseXiZV& B, uint32_t AFils) {
  // The child is the single key field filled, which goes with the 1 passed to the search;
  // RelationPereFils fills two fields and passes 2.
  TRPC m{};
  m.NumeroCoursFils = AFils;
  return B.XiRelationParenteCours()->FIndexParCoursFils->TrouverNumero(m, 1);
}

uint32_t RelationPereFils(TBaseXiZV& B, uint32_t APere, uint32_t AFils) {
  TRPC m{};
  m.NumeroCoursPere = APere;
  m.NumeroCoursFils = AFils;
  return B.XiRelationParenteCours()->FIndexParCoursPereEtCoursFils->TrouverNumero(m, 2);
}

// The record of the family's parent as AccederCoursPereDuCoursCourant
// reaches it, read without moving a cursor; nullptr for a simple course, a
// child without relation or a missing parent.
const TypeCours* PereDuCoursCourant(TBaseXiZV& B) {
  // A parent answers its own record. For a child, a missing relation arrives at GetArticle as
  // number 0 and leaves through the null test, so callers have one nullptr case to handle.
  const TypeCours* c = CoursCourant(B);
  if (!c || c->ParenteCours == CoursSimple) return nullptr;
  if (c->ParenteCours == CoursPere) return c;
  const auto* r = B.XiRelationParenteCours()->GetArticle(RelationDuFils(B, B.XiCours()->NumeroArticleCourant()));
  if (!r) return nullptr;
  const auto* pere = B.XiCours()->GetArticle(r->FContenu.NumeroCoursPere);
  return pere ? &pere->FContenu : nullptr;
}

// The existing children of a course, each with AVisiter(number, record).
template <class V>
void PourChaqueFils(TBaseXiZV& B, uint32_t APere, V&& AVisiter) {
  // Numbers listed by the relations but without a course article are skipped, so the visitor can
  // use the record without a test.
  for (uint32_t f : B.XiRelationParenteCours()->ListeFils(APere))
    if (const auto* c = B.XiCours()->GetArticle(f)) AVisiter(f, c->FContenu);
}

// The (relation, child) pairs of the parent's relations, in the order of
// the index by parent.
std::vector<std::pair<uint32_t, uint32_t>> RelationsDuPere(TBaseXiZV& B, uint32_t APere) {
  // The pairs are gathered before anything is done with them, so a walk over the result is not
  // iterating the index while its routine runs.
  std::vector<std::pair<uint32_t, uint32_t>> relations;
  TXiRelationParenteCours* table = B.XiRelationParenteCours();
  ParcourirCle(table->FIndexParCoursPereEtCoursFils, &TRPC::NumeroCoursPere, APere,
               [&](uint32_t ANumero, const TRPC& r) { relations.emplace_back(ANumero, r.NumeroCoursFils); });
  return relations;
}

// The parent of the current child; 0 for a course that is no child or a
// child without relation.
uint32_t PereDuFilsCourant(TBaseXiZV& B) {
  // The number comes straight from the relation; whether that parent course exists is not checked
  // here, unlike in PereDuCoursCourant.
  const TypeCours* c = CoursCourant(B);
  if (!c || c->ParenteCours != CoursFils) return 0;
  const auto* r = B.XiRelationParenteCours()->GetArticle(RelationDuFils(B, B.XiCours()->NumeroArticleCourant()));
  return r ? r->FContenu.NumeroCoursPere : 0;
}

// The existing siblings of the current child, itself excluded.
template <class V>
void PourChaqueFrere(TBaseXiZV& B, V&& AVisiter) {
  const uint32_t pere = PereDuFilsCourant(B);
  if (pere == 0) return;
  const uint32_t moi = B.XiCours()->NumeroArticleCourant();
  PourChaqueFils(B, pere, [&](uint32_t AFils, const TypeCours& ACours) {
    if (AFils != moi) AVisiter(ACours);
  });
}

// Union of weeks: children placed on weeks 1-3 and 3-5 give 1-5, and an unplaced child adds
// nothing.
TypeDomaine DomainePlaceDesFils(TBaseXiZV& B, uint32_t APere) {
  TypeDomaine d;
  PourChaqueFils(B, APere, [&](uint32_t, const TypeCours& c) {
    if (EstPlace(c)) d += c.DomaineCours;
  });
  return d;
}

// The user of the user database that the copy stands for; 0 when none.
uint32_t OriginalDeLaCopie(TBaseXiZV& B, const TypeAdministre& AAdministre) {
  // A group has no account of its own, so it gives 0. That 0 then fails both the administrator
  // test and the group lookup, which leaves a group to be admitted by a protection naming it.
  if (AAdministre.Genre != TypeGenreAdministre::User) return 0;
  const auto* copie = B.XiCopieUtilisateur()->GetArticle(AAdministre.NumeroAdministre);
  return copie ? copie->FContenu.NoOriginal : 0;
}

// Without the assignment table of the user database, or with number 0, nobody counts as
// administrator; both are tested before the table is used.
bool AdministreDuProfilCourant(uint32_t AOriginal) {
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  return AOriginal && affectations &&
         affectations->LUtilisateurEstAdministrateurDuProfilServeur(
             AOriginal, Requetes_AdministreUtilisateur::NumeroProfilServeurCourant());
}

// The user's group for the current server profile, when his account
// exists; 0 otherwise.
uint32_t GroupeDuProfilCourant(uint32_t AOriginal) {
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  if (!AOriginal || !utilisateurs || !affectations || !utilisateurs->Existe(AOriginal)) return 0;
  return affectations->NumeroGroupeDeLUtilisateurPourLeProfil(AOriginal,
                                                              Requetes_AdministreUtilisateur::NumeroProfilServeurCourant());
}

// The copy of a user-database group; 0 when none.
uint32_t CopieDuGroupe(TBaseXiZV& B, uint32_t ANoOriginal) {
  // Protections name copies held in the base, while the profile lookup gives user-database
  // numbers; this translates from the second to the first.
  return ANoOriginal ? B.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(ANoOriginal) : 0;
}

// The owner test: a user copy that is the owner (0 is no owner).
bool EstLeProprietaire(const TypeAdministre& AAdministre, uint32_t AProprietaire) {
  return AProprietaire != 0 &&
         TRequetesAdministreUtilisateur::AdministreEtCopieUtilisateurSontLesMemes(AAdministre, AProprietaire);
}

uint32_t CopieConnectee(TBaseXiZV& B) { return B.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte(); }
}  // namespace

// --- Navigation ---

bool AccederCoursPereDuCoursCourant(TBaseXiZV* ABase) {
  // The relation is searched before any cursor moves, so a child without one leaves both tables in
  // place. It must become current before the course table moves, because the parent's number is
  // read from its window.
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  if (!c || c->ParenteCours == CoursSimple) return false;
  if (c->ParenteCours == CoursPere) return true;
  const uint32_t relation = RelationDuFils(b, b.XiCours()->NumeroArticleCourant());
  if (relation == 0 || !b.XiRelationParenteCours()->AccederParNumero(relation)) return false;
  return b.XiCours()->AccederParNumero(b.XiRelationParenteCours()->ArticleCourant.NumeroCoursPere);
}

// First means first in the index by parent. On success the course table stays on the child, so a
// caller that still needs the parent must save its position.
bool AccederPremierCoursFilsDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  if (cours == 0) return false;
  const auto relations = RelationsDuPere(b, cours);
  return !relations.empty() && b.XiCours()->AccederParNumero(relations.front().second);
}

uint32_t NumeroCoursPereDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  if (!c) return 0;
  return c->ParenteCours == CoursFils ? PereDuFilsCourant(b) : b.XiCours()->NumeroArticleCourant();
}

TypeDomaine DomaineCoursDuPere(TBaseXiZV* ABase) {
  const TypeCours* p = PereDuCoursCourant(BaseDesRegles(ABase));
  return p ? p->DomaineCours : DomaineVide;
}

TypeDomaine DomainePotentielDuPere(TBaseXiZV* ABase) {
  const TypeCours* p = PereDuCoursCourant(BaseDesRegles(ABase));
  return p ? p->DomainePotentiel : DomaineVide;
}

uint32_t NombreSemainesDuPere(TBaseXiZV* ABase) {
  const TypeCours* p = PereDuCoursCourant(BaseDesRegles(ABase));
  return p ? p->NombreSemaines : 0;
}

// The routine's answer on the parent counts too: when it is true, no child is visited. With
// children 12, 15 and 20 and a routine answering true on 15, 20 is not visited, the answer is true
// and the table returns to the parent.
bool ParcourirCoursFilsDuCoursCourant(const TRoutineParcours& ARoutine, bool AAvecPere, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  const uint32_t pere = cours->NumeroArticleCourant();
  if (pere == 0) return false;
  TCurseurSauve relations(b.XiRelationParenteCours());
  bool arrete = AAvecPere && ARoutine();
  if (!arrete) {
    for (uint32_t fils : b.XiRelationParenteCours()->ListeFils(pere)) {
      // The relation is looked up again just before each visit, so a child that a previous routine
      // call detached or deleted is skipped.
      if (RelationPereFils(b, pere, fils) == 0 || !cours->AccederParNumero(fils)) continue;
      if ((arrete = ARoutine())) break;
    }
  }
  cours->AccederParNumero(pere);
  return arrete;
}

// A course that is no child, or has no relation, leaves before any cursor moves. Otherwise the
// starting course is restored by number and the relation table by its saved cursor.
bool ParcourirCoursFreresDuCoursCourant(const TRoutineParcours& ARoutine, bool AAvecLuiMeme, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  const uint32_t depart = cours->NumeroArticleCourant();
  const uint32_t pere = PereDuFilsCourant(b);
  if (pere == 0) return false;
  TXiRelationParenteCours* relations = b.XiRelationParenteCours();
  TCurseurSauve curseur(relations);
  bool arrete = false;
  for (const auto& [relation, fils] : RelationsDuPere(b, pere)) {
    if (fils == depart && !AAvecLuiMeme) continue;
    // Both tables must be in place before the routine runs; a pair whose relation or course can no
    // longer be reached is passed over.
    if (!relations->AccederParNumero(relation) || !cours->AccederParNumero(fils)) continue;
    if ((arrete = ARoutine())) break;
  }
  cours->AccederParNumero(depart);
  return arrete;
}

bool ParcourirRelationsParenteDuCoursCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRelationParenteCours* relations = b.XiRelationParenteCours();
  TCurseurSauve curseurRelations(relations);
  // The walk itself does not move the course table; saving its cursor covers a routine that does.
  TCurseurSauve curseurCours(b.XiCours());
  for (uint32_t r : TRelationParenteCours::Liste(b.XiCours()->NumeroArticleCourant(), &b))
    if (relations->AccederParNumero(r) && ARoutine()) return true;
  return false;
}

// The two lists are joined without sorting or removing duplicates: parent in relations 3 and 8 and
// child in 5 gives 3, 8, 5.
TCardinalDynArray TRelationParenteCours::Liste(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TXiRelationParenteCours* relations = BaseDesRegles(ABase).XiRelationParenteCours();
  TCardinalDynArray liste = relations->NumerosArticlesDeCoursPereNumero(ANumeroCours);
  const TCardinalDynArray fils = relations->NumerosArticlesDeCoursFilsNumero(ANumeroCours);
  liste.insert(liste.end(), fils.begin(), fils.end());
  return liste;
}

// Counts what ListeFils returns without reading the courses. The placed and unplaced counts read
// each child, so they add up to this number when every listed child exists.
uint32_t NombreFilsDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  return cours ? static_cast<uint32_t>(b.XiRelationParenteCours()->ListeFils(cours).size()) : 0;
}

uint32_t NombreFilsPlacesDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t n = 0;
  // The test adds 1 or 0: children in Pose, Impose and one other state count 2 here and 1 in the
  // unplaced count.
  PourChaqueFils(b, b.XiCours()->NumeroArticleCourant(), [&](uint32_t, const TypeCours& c) { n += EstPlace(c); });
  return n;
}

uint32_t NombreFilsNonPlacesDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t n = 0;
  PourChaqueFils(b, b.XiCours()->NumeroArticleCourant(), [&](uint32_t, const TypeCours& c) { n += !EstPlace(c); });
  return n;
}

// Adds the week counts, placed or not, so weeks shared by two siblings count twice: 3 and 4 weeks
// give 7 even when they overlap.
uint32_t NombreSemainesDesCoursFreres(TBaseXiZV* ABase) {
  uint32_t n = 0;
  PourChaqueFrere(BaseDesRegles(ABase), [&](const TypeCours& c) { n += c.NombreSemaines; });
  return n;
}

TypeDomaine DomainePlaceDuCoursCourant(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  return cours ? DomainePlaceDesFils(b, cours) : DomaineVide;
}

TypeDomaine DomainePlaceDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return b.XiCours()->Existe(ANumeroCours) ? DomainePlaceDesFils(b, ANumeroCours) : DomaineVide;
}

TypeDomaine DomainePlaceDesCoursFreres(TBaseXiZV* ABase) {
  TypeDomaine d;
  PourChaqueFrere(BaseDesRegles(ABase), [&](const TypeCours& c) {
    if (EstPlace(c)) d += c.DomaineCours;
  });
  return d;
}

// The sibling search works from the current course, so the table is moved to the given one; the
// saved cursor restores it after the result is computed.
TypeDomaine DomainePlaceDesCoursFreresDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  return b.XiCours()->AccederParNumero(ANumeroCours) ? DomainePlaceDesCoursFreres(&b) : DomaineVide;
}

// --- Courses ---

bool ProtectionCoursExiste(const TypeAdministre& AAdministre, TBaseXiZV* ABase) {
  // Looks at the current course alone; going up to the parent first is left to AccesCoursAutorise.
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t cours = b.XiCours()->NumeroArticleCourant();
  return cours && b.XiProtectionCours()->NumeroArticleDeCoursGenreEtNomAdministre(cours, AAdministre) != 0;
}

bool ProtectionGroupeExiste(uint32_t ANoOriginal, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t copie = CopieDuGroupe(b, ANoOriginal);
  return copie && ProtectionCoursExiste({TypeGenreAdministre::Grp, copie}, &b);
}

// Any value other than AccesLibre is treated as protected. Protection and owner are read from the
// course itself, even for a child, whereas the grants are searched on the parent.
bool AccesCoursAutorise(const TypeAdministre& AAdministre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeCours* c = CoursCourant(b);
  if (!c || c->Protection == AccesLibre) return true;
  const uint32_t original = OriginalDeLaCopie(b, AAdministre);
  if (AdministreDuProfilCourant(original) || EstLeProprietaire(AAdministre, c->Proprietaire)) return true;
  // The three cursors are saved before the move to the parent, and every return below restores
  // them.
  TCurseurSauve curseurProtections(b.XiProtectionCours());
  TCurseurSauve curseurCours(b.XiCours());
  TCurseurSauve curseurParentes(b.XiRelationParenteCours());
  // The last use of c, whose window changes with this move. The answer is not needed: a child
  // without relation stays current and its own protections are searched.
  if (c->ParenteCours == CoursFils) AccederCoursPereDuCoursCourant(&b);
  if (ProtectionCoursExiste(AAdministre, &b)) return true;
  const uint32_t groupe = GroupeDuProfilCourant(original);
  return groupe && ProtectionGroupeExiste(groupe, &b);
}

// The number is wrapped as a user copy, so passing a user-database number would test the wrong
// person.
bool CoursCourantProtegePourUtilisateur(uint32_t ANumeroUtilisateur, TBaseXiZV* ABase) {
  return !AccesCoursAutorise({TypeGenreAdministre::User, ANumeroUtilisateur}, ABase);
}

bool CoursProtegePourUtilisateur(uint32_t ANumeroCours, uint32_t ANumeroUtilisateur, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiCours());
  return b.XiCours()->AccederParNumero(ANumeroCours) && CoursCourantProtegePourUtilisateur(ANumeroUtilisateur, &b);
}

bool CoursCourantProtegePourUtilisateurConnecte(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return CoursCourantProtegePourUtilisateur(CopieConnectee(b), &b);
}

bool CoursProtegePourUtilisateurConnecte(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return CoursProtegePourUtilisateur(ANumeroCours, CopieConnectee(b), &b);
}

// --- Rooms ---

bool RessourceAccessiblePourLAdministre(const TypeAdministre& AAdministre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  const uint32_t numero = ressources->NumeroArticleCourant();
  const TypeRessource& r = ressources->ArticleCourant;
  // Number 0 is tested first because the window means nothing without a current article. Resources
  // of other genres are open to all, whatever their Protection.
  if (numero == 0 || r.Genre != TypeGenreRessource::Salle || r.Protection != AccesProtege) return true;
  const uint32_t original = OriginalDeLaCopie(b, AAdministre);
  if (AdministreDuProfilCourant(original) || EstLeProprietaire(AAdministre, r.Proprietaire)) return true;
  TXiProtectionRessource* protections = b.XiProtectionRessource();
  if (protections->NumeroArticleDeRessourceGenreEtNomAdministre(r.Genre, numero, AAdministre)) return true;
  // Number 0 passes through the whole chain: no original gives no group, and no group gives no
  // copy, so the last test is refused without a search.
  const uint32_t copieGroupe = CopieDuGroupe(b, GroupeDuProfilCourant(original));
  return copieGroupe && protections->NumeroArticleDeRessourceGenreEtNomAdministre(
                            r.Genre, numero, {TypeGenreAdministre::Grp, copieGroupe}) != 0;
}

bool RessourceCouranteProtegeePourUtilisateurConnecte(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return !RessourceAccessiblePourLAdministre({TypeGenreAdministre::User, CopieConnectee(b)}, &b);
}

bool RessourceProtegeePourUtilisateurConnecte(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCurseurSauve curseur(b.XiRessource());
  return b.XiRessource()->AccederParNumero(ANumeroRessource) && RessourceCouranteProtegeePourUtilisateurConnecte(&b);
}

TCardinalDynArray NumerosProtectionsDeRessource(uint32_t ANumeroRessource, TypeGenreAdministre AGenreAdministre,
                                                TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray numeros;
  if (!b.XiRessource()->Existe(ANumeroRessource)) return numeros;
  TXiProtectionRessource* protections = b.XiProtectionRessource();
  // The key holds genre and number and leaves the person out; the 2 given to the iterator matches
  // these two fields, so it runs through all persons of this resource.
  TypeProtectionRessource cle{};
  cle.GenreRessource = b.XiRessource()->GenreRessourceNumero(ANumeroRessource);
  cle.NumeroRessource = ANumeroRessource;
  TypeIterateurArticle<TypeProtectionRessource> it;
  InitialiserIterateurArticle(it, protections->FIndexParObjetEtAdministre, cle, 2);
  while (AvancerIterateurArticle(it)) {
    const TypeAdministre& a = it.FArticle->FContenu.Administre;
    // Comparing with the last number kept is enough because the index puts equal persons side by
    // side: 5, 5, 9 gives 5, 9. Another index order would let duplicates through.
    if (a.Genre == AGenreAdministre && (numeros.empty() || numeros.back() != a.NumeroAdministre))
      numeros.push_back(a.NumeroAdministre);
  }
  return numeros;
}
