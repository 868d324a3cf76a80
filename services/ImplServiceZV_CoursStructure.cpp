// The shape of the parent-child structure of courses: deletion, wholly or
// on some weeks, the compaction of a family (identical children merged, a
// parent left with one child dissolved), the split of a course on a domain
// of weeks and the grouping of simple courses under a new parent, with the
// routines the other course operations share with them.
#include <algorithm>
#include <map>

#include "engine/placement/PlacementCours.h"
#include "model/services/ServiceZV_Appel.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "rules/SupCours.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupDomainesCours.h"
#include "rules/SupGroup.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupParenteCours.h"
#include "rules/SupTests.h"
#include "rules/requetes/Requetes_Cours.h"
#include "services/ImplServiceZV_Cours.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

// Every criterion of the comparison of two courses.
constexpr uint16_t KMasqueCompactage = 0x7FFF;

// Adds the three kinds found in AAjout to what AEnsemble already holds and removes nothing, so
// CompacterFamilleCours can call it once per refused pair and end with the union of the
// differences met.
void Reunir(TypeEnsembleCompactabilite& AEnsemble, const TypeEnsembleCompactabilite& AAjout) {
  for (TypeGenreCompactabilite g : {NonIdentique, NonCompactable, NonEvaluable})
    if (AAjout.Contient(g)) AEnsemble.Inclure(g);
}

// Placed means Impose or Pose. The other states (APoser, EnEchec, NonPlacable) count as unplaced
// wherever this test chooses between course weeks and potential weeks.
bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The weeks a course stands on: its course weeks when it is placed or not
// mobile, its potential weeks otherwise.
TypeDomaine DomaineDeBase(const TypeCours& ACours) {
  return EstPlace(ACours) || !ACours.CoursMobile ? ACours.DomaineCours : ACours.DomainePotentiel;
}

// Of two numbers of a table ordered by a value, the one whose value comes
// first (0, no article, never wins over a number).
template <class T, class V>
uint32_t PremierSelonOrdre(TXiClientServeur<T>* ATable, uint32_t A, uint32_t B, V T::*AValeur) {
  // When one number is 0 the other is returned, and two zeros give 0.
  if (!A) return B;
  if (!B) return A;
  T a{}, b{};
  // A number that cannot be read in the table leaves A in place. On equal values A also wins,
  // because the comparison is strict: values 2 for A and 1 for B give B, values 1 and 1 give A.
  if (!ATable->TryGet(A, a) || !ATable->TryGet(B, b)) return A;
  return b.*AValeur < a.*AValeur ? B : A;
}

}  // namespace

// --- Deletion ---

TRef<IResultat> TServiceCours::SupprimerTableau(const TCardinalDynArray& ATableauCours,
                                                const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits,
                                                TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono,
                                                TypeOptionOperationTableau AOption) {
  auto operation = OuvrirOperation(u"SupprimerTableau");
  TCardinalDynArray peres;
  // The parents are gathered before anything is deleted, because the parent link of a child is
  // destroyed with it and could no longer lead to its parent afterwards.
  ListeCoursPeresDesCours(ATableauCours, true, peres, BaseXiZV());
  TRef<IResultat> resultat;
  {
    // While this object lives, CompacterFamilleCours returns at once. Otherwise deleting one child
    // could merge or dissolve its brothers while their numbers still wait in ATableauCours.
    TSuspensionCompactage suspension;
    resultat = OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t& rapporte) {
      // The outcome is reported against the parent when there is one, and against the number
      // itself when the course no longer exists or NumeroPere gives 0.
      rapporte = Cours()->Existe(n) ? NumeroPere(n) : n;
      if (!rapporte) rapporte = n;
      return SupprimerCoursSurDomaine(n, ADomaineTraitement, false, AEtatsouLeVerrouillageEstActifEnMono,
                                      AForcerLesDroits);
    });
    // The parents whose last children went are deleted with them.
    for (uint32_t p : peres) {
      // Skips a parent already deleted, one that is no longer a parent, and one that still has
      // children.
      if (!Cours()->Existe(p) || !Cours()->EstPere(p) || !ListeFils(p).empty()) continue;
      try {
        // Deleting the last child has recomputed the parent's weeks to empty, so the full domain
        // leaves nothing over and the parent is deleted whole. With no children, the test on
        // imposed children cannot hold it back.
        SupprimerCoursSurDomaine(p, DomaineComplet, false, {Impose}, AForcerLesDroits);
      } catch (Exception&) {
        // The tidying of an empty parent never fails the deletion.
      }
    }
  }
  // This loop stands outside the block of the suspension, since inside it the compaction would do
  // nothing. Each parent has its own try, so a failure on one does not deprive the next of its
  // compaction.
  for (uint32_t p : peres) {
    if (!Cours()->Existe(p)) continue;
    try {
      uint32_t compacte = p;
      TRef<IResultat> r;
      CompacterFamilleCours(p, compacte, r);
    } catch (Exception&) {
      // Nor does the compaction of what is left.
    }
  }
  return resultat;
}

// Checks the right to delete, the protection and the reference, takes the locked weeks out of the
// request, then chooses between deleting the whole course and removing some of its weeks.
// ADansSuppressionDuPere forces the whole deletion of a child whose parent is going. A whole
// deletion answers nullptr, while a partial one may answer an error result instead of raising.
TRef<IResultat> TServiceCours::SupprimerCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaineTraitement,
                                                        bool ADansSuppressionDuPere, TypeEnsembleEtatCours AEtats,
                                                        bool AForcerLesDroits) {
  return DansTransaction([&]() -> TRef<IResultat> {
    if (!AForcerLesDroits && !DroitSuppressionDeCours())
      DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    if (CoursProtegePourUtilisateurConnecte(ANumeroCours, BaseXiZV()))
      DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    TXi::VerifierReference(Cours(), ANumeroCours, false);
    const TypeCours c = LireCours(ANumeroCours);
    // The state of the course itself decides here, whatever AEtats contains: an imposed course is
    // refused even for a single week.
    if (c.Etat == Impose) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    // The locked weeks where something placed lies are kept.
    const TypeDomaine verrou = SemainesVerrouillees();
    TypeDomaine effectif = Masquer(ADomaineTraitement);
    bool filsImpose = false;
    if (c.ParenteCours == CoursPere) {
      // For a parent, a locked week is kept only if a placed child stands on it. With weeks 1 to
      // 10 asked, weeks 1 to 3 locked and a child placed on 2 to 5, weeks 2 and 3 are taken out,
      // and week 1 stays in the request although it is locked.
      for (uint32_t f : RequetesCours().ListeFils(ANumeroCours, {Impose, Pose}, effectif)) {
        const TypeCours fils = LireCours(f);
        effectif -= fils.DomaineCours * verrou;
      }
      // Looks at the children over all their weeks, not just those asked, for the parent test
      // further down.
      for (uint32_t f : ListeFils(ANumeroCours)) filsImpose = filsImpose || LireCours(f).Etat == Impose;
    } else if (EstPlace(c) || c.Etat == NonPlacable) {
      // A simple course or a child loses every locked week from the request when it is placed or
      // NonPlacable. In the states APoser and EnEchec the request stays as asked, locked weeks
      // included.
      effectif -= verrou;
    }
    bool entier = ADansSuppressionDuPere;
    // Whole deletion when no base week is left over. A course placed on weeks 4 to 8 goes entirely
    // for a request of 1 to 10, but for 4 to 6 it keeps 7 and 8 and takes the partial path.
    if (!entier && c.ParenteCours != CoursPere) entier = (DomaineDeBase(c) - effectif).EstVide();
    // A parent goes whole on three conditions: its potential weeks are all covered, none of its
    // course weeks is locked, and it is not the case that AEtats is exactly Impose while a child
    // is imposed. Otherwise its children are treated one by one in SupprimerCoursEnPartie.
    if (!entier && c.ParenteCours == CoursPere)
      entier = (c.DomainePotentiel - effectif).EstVide() && (c.DomaineCours * verrou).EstVide() &&
               !(AEtats == TypeEnsembleEtatCours{Impose} && filsImpose);
    if (!entier) return SupprimerCoursEnPartie(ANumeroCours, c, effectif, AEtats, AForcerLesDroits);
    SupprimerCoursEntier(ANumeroCours, c, effectif, ADansSuppressionDuPere, AEtats, AForcerLesDroits);
    return nullptr;
  });
}

// Unplaces a simple course or a child, or deletes the children of a parent, then destroys the
// course with what refers to it. When a child goes, its parent is brought up to date from the
// brothers that remain.
void TServiceCours::SupprimerCoursEntier(uint32_t ANumeroCours, const TypeCours& ACours, const TypeDomaine& AEffectif,
                                         bool ADansSuppressionDuPere, TypeEnsembleEtatCours AEtats,
                                         bool AForcerLesDroits) {
  uint32_t numero = ANumeroCours;
  uint32_t pere = 0;
  if (ACours.ParenteCours != CoursPere) {
    // Read before the destruction, which removes the link between the child and its parent.
    if (ACours.ParenteCours == CoursFils) pere = NumeroPere(ANumeroCours);
    TSuspensionCompactage suspension;
    const TypeResultatPose pose = PlacerCours(*BaseXiZV(), ANumeroCours, APoser, BaseXiZV()->ParametresTemps()->NONPLACE(),
                                              AEffectif, {}, AEtats, AEffectif, false);
    // The placement may answer with another course number. The destruction below must then aim at
    // that one.
    if (pose.NumCoursPose && Cours()->Existe(pose.NumCoursPose)) numero = pose.NumCoursPose;
  } else {
    // Passing true makes each child go whole, whatever weeks it stands on, and keeps it from
    // compacting the family during this loop. An exception raised for one child is not caught
    // here, so the parent is then not destroyed.
    for (uint32_t f : ListeFils(ANumeroCours)) SupprimerCoursSurDomaine(f, AEffectif, true, AEtats, AForcerLesDroits);
  }
  DetruireCoursEtDependances(numero, true);
  if (!pere || pere == ANumeroCours || !Cours()->Existe(pere)) return;
  RecalculerDomainesCoursPere(pere);
  // RestreindreRelationsAuDomaineCours raises on a mobile child, so the relations are cut back
  // only in a family that is not mobile.
  if (!LireCours(pere).CoursMobile) {
    RestreindreRelationsAuDomaineCours(pere);
    for (uint32_t f : ListeFils(pere)) RestreindreRelationsAuDomaineCours(f);
  }
  // When the parent itself is being deleted, compaction would get in the way: with three children,
  // once the first two were gone, the parent would absorb the third, and the caller's loop would
  // then reach a child that no longer exists.
  if (!ADansSuppressionDuPere) {
    uint32_t compacte = pere;
    TRef<IResultat> r;
    CompacterFamilleCours(pere, compacte, r);
  }
}

// Works out what to take away (course weeks, potential weeks) and the number of meetings to keep,
// then hands the three to ModifierDomainesCours. A parent first passes the request on to its
// children.
TRef<IResultat> TServiceCours::SupprimerCoursEnPartie(uint32_t ANumeroCours, const TypeCours& ACours, const TypeDomaine& AEffectif,
                                           TypeEnsembleEtatCours AEtats, bool AForcerLesDroits) {
  TypeCours c = ACours;
  TypeDomaine semainesCours, semainesPotentielles;
  uint32_t nombre = 0;
  // A course that is simple (or was a parent and became simple): its course
  // weeks, its potential weeks when mobile, and the meetings it can keep.
  auto commeSimple = [&] {
    // The number of meetings is worked out only for an unplaced mobile simple course that is not
    // Superposable, and is capped by the weeks left. With 10 meetings on weeks 1 to 12, removing 1
    // to 4 leaves 8 weeks, hence 8 meetings; with 5 meetings, 5 are kept. In other cases it stays
    // 0.
    semainesCours = c.DomaineCours * AEffectif;
    if (c.CoursMobile) semainesPotentielles = c.DomainePotentiel * AEffectif;
    if (c.ParenteCours == CoursSimple && c.CoursMobile && !EstPlace(c) && c.Fractionnement != Superposable)
      nombre = std::min(c.NombreSemaines, (c.DomainePotentiel - AEffectif).CompterSemaines());
  };
  if (ACours.ParenteCours == CoursPere) {
    for (uint32_t f : ListeFils(ANumeroCours)) {
      try {
        SupprimerCoursSurDomaine(f, AEffectif, false, AEtats, AForcerLesDroits);
      } catch (Exception&) {
        // A child that cannot lose those weeks keeps them.
      }
    }
    // The course is read again because deleting its children may have compacted the family and
    // turned the parent into a simple course under the same number.
    c = LireCours(ANumeroCours);
    if (c.ParenteCours == CoursSimple) {
      commeSimple();
    } else if (c.CoursMobile) {
      // Still a parent: the course weeks were dealt with child by child, so only the potential
      // weeks of a mobile parent remain to be reduced.
      semainesPotentielles = c.DomainePotentiel * AEffectif;
    }
  } else if (ACours.ParenteCours == CoursFils) {
    // For a child, the potential weeks are not put in the request. What changes is its course
    // weeks and, when it is mobile and unplaced, its number of meetings.
    semainesCours = c.DomaineCours * AEffectif;
    if (c.CoursMobile && (c.Etat == EnEchec || c.Etat == APoser || c.Etat == NonPlacable) &&
        c.Fractionnement != Superposable)
      nombre = std::min(c.NombreSemaines, (c.DomainePotentiel - AEffectif).CompterSemaines());
    // Nothing would change for this child, so the call raises. An unplaced child with 5 meetings
    // and 8 potential weeks left gets 5 again and ends here. When the call comes from the loop
    // over a parent's children, that loop catches the exception and goes on.
    if (semainesCours.EstVide() && (nombre == 0 || nombre == c.NombreSemaines))
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
  } else {
    commeSimple();
  }
  if (!semainesCours.EstVide() || !semainesPotentielles.EstVide() || nombre != 0) {
    TypeParametresModificationDomaines parametres;
    parametres.DCAEnlever = semainesCours;
    parametres.DPAEnlever = semainesPotentielles;
    parametres.NouvNbSeances = static_cast<int32_t>(nombre);
    uint32_t resultant = ANumeroCours;
    TRef<IResultat> r = ModifierDomainesCours(ANumeroCours, parametres, resultant);
    // An error is handed back as a result, and the compaction below is then not reached.
    if (r && r->GetEstUneErreur()) return r;
  } else if (c.ParenteCours != CoursPere) {
    // A simple course or a child with nothing to remove is refused. A parent passes, since its
    // children may have done the whole work.
    DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
  }
  // The change of domains may have removed the course or made it simple, so both are tested again
  // before the compaction.
  if (Cours()->Existe(ANumeroCours) && LireCours(ANumeroCours).ParenteCours != CoursSimple) {
    uint32_t compacte = ANumeroCours;
    TRef<IResultat> r;
    CompacterFamilleCours(ANumeroCours, compacte, r);
  }
  return nullptr;
}

// Removes what refers to the course and finishes with its own article. AAvecRelationsDesFils is
// handed on to the deletion of each relation. The parent is not recalculated here: that is left to
// the callers.
void TServiceCours::DetruireCoursEtDependances(uint32_t ANumeroCours, bool AAvecRelationsDesFils) {
  TBaseXiZV* b = BaseXiZV();
  for (uint32_t n : b->XiRelationCoursCursus()->NumerosArticlesDeCoursNumero(ANumeroCours))
    b->XiRelationCoursCursus()->DetruireCS(n);
  // The list is taken once before the loop, so a relation that has gone by the time its turn comes
  // must be skipped.
  for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(ANumeroCours))
    if (RelationsCours()->Existe(n)) SupprimerRelationCours(n, AAvecRelationsDesFils);
  for (uint32_t n : TRelationParenteCours::Liste(ANumeroCours, b)) b->XiRelationParenteCours()->DetruireCS(n);
  SupprimerDisponibilitesDuCours(ANumeroCours);
  SupprimerProtections(ANumeroCours);
  if (LireCours(ANumeroCours).NumeroMemo) SupprimerMemoCours(ANumeroCours);
  // The room requests and the roll calls belong to services that may be
  // absent; what they answer changes nothing here.
  try {
    if (TRef<IServiceDemandeReservation> s = AccederServiceDemandeReservation(ListeProxies()))
      s->SupprimerLienDuCours(ANumeroCours);
  } catch (Exception&) {
  }
  try {
    const std::vector<uint32_t> appels = b->XiAppel()->NumerosArticlesDeCoursNumero(ANumeroCours);
    if (!appels.empty())
      if (TRef<IServiceAppel> s = AccederServiceAppel(ListeProxies()))
        s->SupprimerTableau(TCardinalDynArray(appels.begin(), appels.end()), OOT_AnnulerSiErreur);
  } catch (Exception&) {
  }
  // The article goes last, because the steps above still read the course, among others to learn
  // whether it has a memo.
  Cours()->DetruireCS(ANumeroCours);
}

// Rebuilds the parent's weeks as the union of its children's and its meetings as their sum:
// children on weeks 1 to 4 and 3 to 6 with 4 meetings each give 1 to 6 and 8 meetings. Without
// children the weeks are empty and the count is 0. State, duration and the other fields are left
// alone, unlike in RecalculerCoursPere.
void TServiceCours::RecalculerDomainesCoursPere(uint32_t ANumeroPere) {
  TypeCours p = LireCours(ANumeroPere);
  p.DomainePotentiel = p.DomaineCours = DomaineVide;
  p.NombreSemaines = 0;
  for (uint32_t f : ListeFils(ANumeroPere)) {
    const TypeCours fils = LireCours(f);
    p.DomainePotentiel += fils.DomainePotentiel;
    p.DomaineCours += fils.DomaineCours;
    p.NombreSemaines += fils.NombreSemaines;
  }
  // Written before the parent's relations are updated, since that call receives just the number
  // and not this copy.
  Cours()->ModifierCS(ANumeroPere, p);
  MAJRelationsCoursPourPereNumero(ANumeroPere);
}

// Cuts the relations of a course back to its course weeks. A mobile child is refused, so callers
// test CoursMobile first. A course whose course weeks are empty loses every relation that had
// weeks.
void TServiceCours::RestreindreRelationsAuDomaineCours(uint32_t ANumeroCours) {
  const TypeCours c = LireCours(ANumeroCours);
  if (c.CoursMobile && c.ParenteCours == CoursFils) DeclencherResultat<TResultatBaseContexteIncorrect>();
  for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(ANumeroCours))
    if (RelationsCours()->Existe(n)) RestreindreRelationAuDomaine(n, c.DomaineCours);
}

// A relation on weeks 1 to 10 becomes 5 to 10 for a domain of 5 to 12, and is deleted for a domain
// of 11 to 12. One already inside the domain is not written again.
void TServiceCours::RestreindreRelationAuDomaine(uint32_t ANumeroRelation, const TypeDomaine& ADomaine) {
  const TypeRelationCours r = LireRelation(ANumeroRelation);
  if ((r.DomaineRelation - ADomaine).EstVide()) return;
  const TypeDomaine reste = r.DomaineRelation * ADomaine;
  if (reste.EstVide())
    SupprimerRelationCours(ANumeroRelation, false);
  else
    ModifierRelationCours(ANumeroRelation, reste);
}

// --- Compaction ---

TRef<IResultat> TServiceCours::CompacterTableau(const TCardinalDynArray& ATableauCours,
                                                TCardinalDynArray& ATableauCoursDest,
                                                TypeOptionOperationTableau AOption) {
  auto operation = OuvrirOperation(u"CompacterTableau");
  ATableauCoursDest.clear();
  TRef<TResultatBaseModificationTableauPartielle> tableau(::Creer<TResultatBaseModificationTableauPartielle>());
  tableau->SetTableXi(Cours());
  const TCardinalDynArray numeros = ATableauCours;
  for (uint32_t n : numeros) {
    uint32_t resultant = n;
    try {
      TRef<IResultat> r;
      CompacterFamilleCours(n, resultant, r);
      tableau->GererResultat(r, n, AOption);
      // Reached only when nothing was raised, so ATableauCoursDest can be shorter than the input
      // and its positions need not match. A course that is simple or no longer exists is listed
      // under its own number.
      ATableauCoursDest.push_back(resultant);
    } catch (Exception& e) {
      // The collector decides according to AOption whether the loop goes on. When it answers false
      // the exception leaves the method.
      if (!tableau->GererException(e, resultant, AOption)) throw;
    }
  }
  TRef<IResultat> resultat;
  tableau->Renseigner(resultat, AOption);
  return resultat;
}

// Compacts the family of a parent or of a child. From a parent, the children are compared with one
// another; from a child, only that child is compared with its brothers. ACoursResultat receives
// the number that now stands for ANumeroCours, and AMap, when given, links merged numbers to those
// that replace them.
void TServiceCours::CompacterFamilleCours(uint32_t ANumeroCours, uint32_t& ACoursResultat, TRef<IResultat>& AResultat,
                                          std::map<uint32_t, uint32_t>* AMap) {
  ACoursResultat = ANumeroCours;
  AResultat = nullptr;
  if (AMap) AMap->clear();
  // Doing nothing is a normal outcome: the number asked is returned as the result, with no error
  // and an empty map.
  if (CompactageSuspendu() || !Cours()->Existe(ANumeroCours)) return;
  const TypeCours c = LireCours(ANumeroCours);
  if (c.ParenteCours == CoursSimple) return;
  std::map<uint32_t, uint32_t> fusions;
  uint32_t resultant = ANumeroCours;
  AResultat = DansTransaction([&]() -> TRef<IResultat> {
    // Merging and unplacing call the placement. Should one of those calls come back to this
    // method, it returns at once instead of changing the family under this loop.
    TSuspensionCompactage suspension;
    TCardinalDynArray liste;
    uint32_t pere = ANumeroCours;
    const bool unePasse = c.ParenteCours == CoursFils;
    if (unePasse) {
      pere = NumeroPere(ANumeroCours);
      if (!pere || pere == ANumeroCours || !Cours()->Existe(pere)) return nullptr;
      liste = ListeFreres(ANumeroCours);
      // The child asked goes first, which makes it the one that absorbs its identical brothers.
      liste.insert(liste.begin(), ANumeroCours);
    } else {
      liste = ListeFils(ANumeroCours);
    }
    TypeEnsembleCompactabilite differences;
    bool recalcule = false;
    if (liste.size() >= 2) {
      // Each pass takes the first course as target and tries to merge the others into it, then
      // drops it. With A, B and C where A and C are identical, C is merged into A, B alone remains
      // and the loop stops. A start from a child makes one pass.
      do {
        uint32_t cible = liste.front();
        for (size_t i = 1; i < liste.size();) {
          uint32_t fusionne = cible;
          TypeEnsembleCompactabilite d;
          if (FusionnerCoursFreres(cible, liste[i], fusionne, d)) {
            fusions[cible] = fusionne;
            fusions[liste[i]] = fusionne;
            // The merged course may come out under another number, and the comparisons that follow
            // must use it.
            cible = fusionne;
            // The index does not advance after the removal, because the next course has just moved
            // into this position.
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
          } else {
            Reunir(differences, d);
            ++i;
          }
        }
        liste.erase(liste.begin());
      } while (!unePasse && liste.size() > 1);
      // Brings the parent's weeks, meetings and state in line with the children left after the
      // merges.
      RecalculerCoursPere(pere);
      recalcule = true;
    }
    // Read again from the tables, since liste has been consumed by the passes and covered the
    // family only as it was before the merges.
    const TCardinalDynArray fils = ListeFils(pere);
    if (fils.size() == 1) {
      // The parent takes the place of its one child.
      if (!recalcule) RecalculerCoursPere(pere);
      const uint32_t k = fils.front();
      // Done before the child is destroyed, as its curriculum links go with it.
      CompleterCursusDuCours(k, pere);
      const TypeCours copie = LireCours(k);
      // The child is turned from Impose to Pose in the table before it is unplaced, while copie
      // keeps the state it had, for use on the parent below.
      if (copie.Etat == Impose) {
        TypeCours pose = copie;
        pose.Etat = Pose;
        Cours()->ModifierCS(k, pose);
      }
      DepositionnerEtSupprimerCoursFils(k);
      // Read after the child has gone, so that whatever the unplacing wrote on the parent is not
      // overwritten with an older copy.
      TypeCours p = LireCours(pere);
      p.NumeroMatiere = copie.NumeroMatiere;
      p.Place = copie.Place;
      // A state or failure reason already set on the parent is kept. The child's value fills in
      // only where the parent is still APoser or its reason is Indetermine.
      if (p.Etat == APoser) p.Etat = copie.Etat;
      if (p.Etat == EnEchec && p.RaisonEchec == Indetermine) p.RaisonEchec = copie.RaisonEchec;
      p.ParenteCours = CoursSimple;
      p.Compactabilite = {};
      Cours()->ModifierCS(pere, p);
      resultant = pere;
      // Courses merged earlier pointed to a child that has now gone, so their entries are
      // redirected to the parent, the one course left.
      for (auto& [avant, apres] : fusions) apres = pere;
      fusions[k] = pere;
    } else {
      // NonIdentique is not recorded on the family: differences of NonIdentique and NonCompactable
      // are stored as NonCompactable alone. The parent receives the same set as its children, and
      // unchanged courses are not rewritten.
      differences.Exclure(NonIdentique);
      TCardinalDynArray famille = fils;
      famille.insert(famille.begin(), pere);
      for (uint32_t n : famille) {
        TypeCours x = LireCours(n);
        if (x.Compactabilite == differences) continue;
        x.Compactabilite = differences;
        Cours()->ModifierCS(n, x);
      }
      if (fusions.count(ANumeroCours)) resultant = fusions[ANumeroCours];
    }
    return nullptr;
  });
  // Assigned only once the transaction has ended: if it raises, ACoursResultat still holds the
  // number asked and AMap is empty.
  ACoursResultat = resultant;
  if (AMap) *AMap = fusions;
}

// Merges AAbsorbe into ACible when the comparison finds no difference. False has two meanings: the
// courses differ and ADifferences says how, or the merge itself raised and ADifferences is empty.
// The caller then keeps both as separate children.
bool TServiceCours::FusionnerCoursFreres(uint32_t ACible, uint32_t AAbsorbe, uint32_t& AResultant,
                                         TypeEnsembleCompactabilite& ADifferences) {
  AResultant = ACible;
  ADifferences = ComparerCours(ACible, AAbsorbe, KMasqueCompactage, BaseXiZV());
  if (!ADifferences.EstVide()) return false;
  TBaseXiZV* b = BaseXiZV();
  uint32_t resultant = ACible;
  try {
    DansTransaction([&]() -> TRef<IResultat> {
      // Relations and curriculum links are carried over first, since the destruction of the
      // absorbed course removes them.
      FusionnerRelationsDansCoursFrere(AAbsorbe, ACible);
      CompleterCursusDuCours(AAbsorbe, ACible);
      // This copy outlives the article: its weeks, meetings and attendance are added to the target
      // after the absorbed course has been destroyed.
      TypeCours x = LireCours(AAbsorbe);
      if (x.Etat == Impose) {
        x.Etat = Pose;
        Cours()->ModifierCS(AAbsorbe, x);
      }
      DepositionnerEtSupprimerCoursFils(AAbsorbe);
      TypeCours t = LireCours(ACible);
      // A target still to be placed takes on the failure of the course it absorbs, so that the
      // failure is not lost. This goes through the placement, which may change the number, hence
      // the new reading.
      if (t.Etat == APoser && x.Etat == EnEchec) {
        const TypeResultatPose pose = PlacerCours(*b, ACible, EnEchec, b->ParametresTemps()->NONPLACE(),
                                                  t.DomainePotentiel, {}, {}, DomaineComplet, false);
        if (pose.NumCoursPose && Cours()->Existe(pose.NumCoursPose)) resultant = pose.NumCoursPose;
        t = LireCours(resultant);
      }
      // Weeks and meetings add up, but the attendance is the larger of the two: weeks 1 to 5 and 6
      // to 10 with 5 meetings each, for 20 and 25 people, give 1 to 10, 10 meetings and 25.
      t.DomaineCours += x.DomaineCours;
      t.DomainePotentiel += x.DomainePotentiel;
      t.NombreSemaines += x.NombreSemaines;
      t.EffectifCours = std::max(t.EffectifCours, x.EffectifCours);
      t.AppelOblig = t.AppelOblig || x.AppelOblig;
      if (t.Etat == EnEchec && t.RaisonEchec == Indetermine) t.RaisonEchec = x.RaisonEchec;
      Cours()->ModifierCS(resultant, t);
      // Runs after the write, as it receives the number and not the local copy.
      if (t.CoursMobile && t.Fractionnement != Superposable) AjusterDomainesFilsCoursMobile(resultant, b);
      if (ControlerDomainesRessourcesDuCours(resultant, true, b) != 0) {
        const uint32_t pere = NumeroPere(resultant);
        if (pere && pere != resultant && Cours()->Existe(pere)) MAJRelationsCoursPourPereNumero(pere);
      }
      return nullptr;
    });
  } catch (...) {
    // Every exception becomes a plain refusal, so one failed merge does not stop the compaction of
    // the family. AResultant still names ACible.
    return false;
  }
  AResultant = resultant;
  return true;
}

// Resets the parent, then builds it up again from its children: the first gives the memo,
// duration, protection and owner, and the later ones are combined with it. Without children it
// stays NonPlacable, with no weeks and no meetings.
void TServiceCours::RecalculerCoursPere(uint32_t ANumeroPere) {
  TypeCours p = LireCours(ANumeroPere);
  if (p.ParenteCours != CoursPere) DeclencherResultat<TResultatBaseContexteIncorrect>();
  p.Etat = NonPlacable;
  p.DomaineCours = p.DomainePotentiel = DomaineVide;
  p.NombreSemaines = 0;
  p.AppelOblig = false;
  // The reset must be in the table before the loop: p is read again after the memo is assigned,
  // and the old weeks and meetings would otherwise come back and be counted with the children's.
  Cours()->ModifierCS(ANumeroPere, p);
  TBaseXiZV* b = BaseXiZV();
  bool premier = true;
  for (uint32_t f : ListeFils(ANumeroPere)) {
    const TypeCours k = LireCours(f);
    if (premier) {
      Chaine memo;
      MemoDuCours(f, 0, memo, b);
      AffecterMemoCours(ANumeroPere, memo);
      // Picks up the parent as the memo assignment left it. Writing the earlier copy at the end
      // could undo that assignment.
      p = LireCours(ANumeroPere);
      p.Duree = k.Duree;
      p.NumeroTypologie = k.NumeroTypologie;
      p.NumeroPonderation = k.NumeroPonderation;
      p.NumeroPonderationT2 = k.NumeroPonderationT2;
      p.Protection = k.Protection;
      p.Proprietaire = k.Proprietaire;
      premier = false;
    } else {
      // The typology whose name comes first is kept, and the weighting with the lowest value:
      // weightings of 2 and 1 give the one at 1. A child without one (0) does not displace the
      // parent's.
      p.NumeroTypologie = PremierSelonOrdre(b->XiTypologieCours(), p.NumeroTypologie, k.NumeroTypologie,
                                            &TypeTypologieCours::Nom);
      p.NumeroPonderation = PremierSelonOrdre(b->XiPonderation(), p.NumeroPonderation, k.NumeroPonderation,
                                              &TypePonderation::Valeur);
      p.NumeroPonderationT2 = PremierSelonOrdre(b->XiPonderation(), p.NumeroPonderationT2, k.NumeroPonderationT2,
                                                &TypePonderation::Valeur);
    }
    // The parent's own attendance was not reset above, so it takes part in the maximum and this
    // line never lowers it.
    p.EffectifCours = std::max(p.EffectifCours, k.EffectifCours);
    // Starts from NonPlacable, set at the reset, and lets EtatCoursPrioritaire choose between the
    // state so far and that of each child.
    p.Etat = EtatCoursPrioritaire(p.Etat, k.Etat);
    p.Place = b->ParametresTemps()->NONPLACE();
    // The first known reason among the failed children stays, since later ones apply only while it
    // is Indetermine.
    if (k.Etat == EnEchec && p.RaisonEchec == Indetermine) p.RaisonEchec = k.RaisonEchec;
    p.DomaineCours += k.DomaineCours;
    p.DomainePotentiel += k.DomainePotentiel;
    p.NombreSemaines += k.NombreSemaines;
    p.AppelOblig = p.AppelOblig || k.AppelOblig;
  }
  Cours()->ModifierCS(ANumeroPere, p);
}

// Takes a child off the timetable, then destroys it. Anything but a child is refused. The callers
// save what they need from it beforehand and see to the parent themselves.
void TServiceCours::DepositionnerEtSupprimerCoursFils(uint32_t ANumeroFils) {
  const TypeCours k = LireCours(ANumeroFils);
  if (k.ParenteCours != CoursFils) DeclencherResultat<TResultatBaseContexteIncorrect>();
  uint32_t numero = ANumeroFils;
  {
    TSuspensionCompactage suspension;
    TBaseXiZV* b = BaseXiZV();
    const TypeResultatPose pose = PlacerCours(*b, ANumeroFils, APoser, b->ParametresTemps()->NONPLACE(),
                                              k.DomainePotentiel, {}, {}, DomaineComplet, false);
    // As the placement can answer with another number, the destruction follows that number.
    if (pose.NumCoursPose && Cours()->Existe(pose.NumCoursPose)) numero = pose.NumCoursPose;
  }
  DetruireCoursEtDependances(numero, false);
}

// --- Curriculum links ---

void TServiceCours::RecopierCursusDuCours(uint32_t ASource, uint32_t ADestination) {
  // Creates a link for each one of the source without looking at what the destination already has.
  // It therefore suits a course just created; CompleterCursusDuCours serves one that may already
  // have links.
  TXiRelationCoursCursus* t = BaseXiZV()->XiRelationCoursCursus();
  for (uint32_t n : t->NumerosArticlesDeCoursNumero(ASource)) {
    TypeRelationCoursCursus r{};
    t->Get(n, r);
    CreerArticle(t, 0, [&](TypeRelationCoursCursus& x) {
      x.NumeroCours = ADestination;
      x.NumeroCursus = r.NumeroCursus;
    });
  }
}

void TServiceCours::CompleterCursusDuCours(uint32_t ASource, uint32_t ADestination) {
  TXiRelationCoursCursus* t = BaseXiZV()->XiRelationCoursCursus();
  // A curriculum already linked to the destination is passed over, so merging two courses of the
  // same curriculum leaves one link and not two.
  for (uint32_t cursus : t->NumerosCursusDeCoursNumero(ASource))
    if (!t->NumeroArticleDeCoursEtCursus(ADestination, cursus))
      CreerArticle(t, 0, [&](TypeRelationCoursCursus& x) {
        x.NumeroCours = ADestination;
        x.NumeroCursus = cursus;
      });
}

// --- Splitting ---

TRef<IResultat> TServiceCours::Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission,
                                           uint32_t ANbSemainesScission, uint32_t& ANoCoursDansFraction,
                                           uint32_t& ANoCoursHorsFraction) {
  ANoCoursDansFraction = ANoCoursHorsFraction = 0;
  auto operation = OuvrirOperation(u"Fractionner");
  const TypeDomaine scission = Masquer(ADomaineScission);
  return DansTransaction([&]() -> TRef<IResultat> {
    TXi::VerifierReference(Cours(), ANumeroCours, false);
    const TypeCours c = LireCours(ANumeroCours);
    // A parent cannot be split itself; its children are split one at a time.
    if (c.ParenteCours == CoursPere) DeclencherResultat<TResultatBaseContexteIncorrect>();
    TypeDomaine domaine = scission * c.DomainePotentiel;
    uint32_t nombre = domaine.CompterSemaines();
    // ANbSemainesScission counts only for an unplaced mobile course, and no further than the weeks
    // available: 6 meetings asked on 4 potential weeks give 4. A placed mobile course uses its
    // course weeks inside the domain, and a course that is not mobile its potential weeks there.
    if (c.CoursMobile)
      nombre = EstPlace(c) ? (scission * c.DomaineCours).CompterSemaines() : std::min(ANbSemainesScission, nombre);
    if (domaine.EstVide()) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    // A split that cannot be made is answered as a result, whereas an empty domain or a parent is
    // raised.
    if (!ControlerScissionCours(c, domaine, nombre)) return ::Creer<TResultatBaseFractionnementImpossible>();
    {
      // Two fractions that compare as identical could otherwise be merged again before the split
      // is finished.
      TSuspensionCompactage suspension;
      TypeDomaine fraction;
      // Takes the weeks actually split out of the request. Potential weeks can remain only for a
      // course that is not mobile, because its fraction is cut from the course weeks. The numbers
      // returned then name the original course alone.
      auto ajuster = [&] {
        domaine -= fraction;
        if (!(domaine * c.DomainePotentiel).EstVide()) {
          domaine -= c.DomainePotentiel;
          ANoCoursDansFraction = ANumeroCours;
          ANoCoursHorsFraction = 0;
        }
      };
      try {
        FractionnerCours(ANumeroCours, domaine, nombre, fraction, ANoCoursDansFraction, ANoCoursHorsFraction);
      } catch (...) {
        // Done on failure too, so the two output numbers are settled before the exception goes on.
        ajuster();
        throw;
      }
      ajuster();
      // What is left of the weeks asked must lie outside the course.
      const TypeCours apres = LireCours(ANumeroCours);
      // Stays empty for a mobile Superposable course, for which the test below therefore finds
      // nothing.
      TypeDomaine reference;
      if (!apres.CoursMobile)
        reference = apres.DomainePotentiel;
      else if (apres.Fractionnement != Superposable)
        reference = apres.DomaineCours;
      if (!(domaine * reference).EstVide()) DeclencherResultat<TResultatBaseContexteIncorrect>();
    }
    return nullptr;
  });
}

// Both sides of a split must keep a meeting: out of 10, between 1 and 9 may go. Unless the course
// is Superposable, the domain must also meet its base weeks and, if the course is not mobile,
// leave at least one of them outside.
bool TServiceCours::ControlerScissionCours(const TypeCours& ACours, const TypeDomaine& ADomaine, uint32_t ANombre) {
  const bool superposable = ACours.Fractionnement == Superposable;
  const TypeDomaine base = !ACours.CoursMobile || EstPlace(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel;
  return ANombre > 0 && ANombre < ACours.NombreSemaines && (!ADomaine.EstVide() || superposable) &&
         (!(base * ADomaine).EstVide() || superposable) &&
         (superposable || ACours.CoursMobile || !(base - ADomaine).EstVide());
}

// Splits a simple course into two children under itself, or a child into two brothers.
// CreerFractionCours and ReduireCoursFractionne both receive what must be taken away, not what
// must be kept, which explains the crossed arguments below.
void TServiceCours::FractionnerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ANombre,
                                     TypeDomaine& AFraction, uint32_t& ANoCoursDansFraction,
                                     uint32_t& ANoCoursHorsFraction) {
  TypeCours c = LireCours(ANumeroCours);
  const bool superposable = c.Fractionnement == Superposable;
  const TypeDomaine base = c.CoursMobile ? c.DomainePotentiel : c.DomaineCours;
  AFraction = base * ADomaine;
  if (AFraction.EstVide()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // Outside Superposable, a fraction cannot hold more meetings than it has weeks.
  const uint32_t m = superposable ? ANombre : std::min(ANombre, AFraction.CompterSemaines());
  // Keeps the unsigned subtractions of m below from wrapping round.
  if (c.NombreSemaines < m) DeclencherResultat<TResultatBaseContexteIncorrect>();
  if (c.ParenteCours == CoursSimple) {
    c.ParenteCours = CoursPere;
    Cours()->ModifierCS(ANumeroCours, c);
    // Take a course placed on weeks 1 to 10 with 10 meetings, a fraction of 1 to 4 and m at 4.
    // This first child loses that fraction and keeps 5 to 10 with 6 meetings; the second loses the
    // rest and keeps 1 to 4 with 4 meetings.
    ANoCoursHorsFraction = CreerFractionCours(ANumeroCours, ANumeroCours, AFraction, m);
    ANoCoursDansFraction =
        CreerFractionCours(ANumeroCours, ANumeroCours, c.DomainePotentiel - AFraction, c.NombreSemaines - m);
    // The children carry the curriculum links now.
    TXiRelationCoursCursus* t = BaseXiZV()->XiRelationCoursCursus();
    // Removed only after both children are made, as each copies its links from this course.
    for (uint32_t n : t->NumerosArticlesDeCoursNumero(ANumeroCours)) t->DetruireCS(n);
  } else {
    const uint32_t pere = NumeroPere(ANumeroCours);
    if (!pere || pere == ANumeroCours || !Cours()->Existe(pere)) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // The new brother is created first, because it is derived from the weeks and meetings the
    // source still has in full. The source is then reduced to the fraction and keeps its number.
    ANoCoursHorsFraction = CreerFractionCours(ANumeroCours, pere, AFraction, m);
    ReduireCoursFractionne(ANumeroCours, c.NombreSemaines - m, c.DomainePotentiel - AFraction);
    ANoCoursDansFraction = ANumeroCours;
  }
}

// Creates a child of APere from a copy of ASource less the weeks of ADomaine and less ANombre
// meetings. Memo text, relations, availabilities and curriculum links are copied as well; the
// source itself is not written.
uint32_t TServiceCours::CreerFractionCours(uint32_t ASource, uint32_t APere, const TypeDomaine& ADomaine,
                                           uint32_t ANombre) {
  const TypeCours s = LireCours(ASource);
  if (s.NombreSemaines < ANombre) DeclencherResultat<TResultatBaseContexteIncorrect>();
  const TypeCours p = LireCours(APere);
  const uint32_t cree = CreerArticle(Cours(), 0, [&](TypeCours& x) {
    // The whole record is overwritten by the copy, so the identifier given at creation is set
    // aside and put back.
    const uint32_t ident = x.Ident;
    x = s;
    x.Ident = ident;
    x.ParenteCours = CoursFils;
    x.NombreSemaines = s.NombreSemaines - ANombre;
    x.DomaineCours = s.DomaineCours - ADomaine;
    // The child may use the source's potential weeks not taken by the parent's course weeks, plus
    // its own. With potential weeks 1 to 12, the parent on 1 to 6 and the child on 5 and 6, that
    // gives 5 to 12. A Superposable course keeps the source's potential weeks.
    if (s.Fractionnement != Superposable) x.DomainePotentiel = (s.DomainePotentiel - p.DomaineCours) + x.DomaineCours;
    // A placed source can leave this child without any course week; it is then to be placed.
    if (EstPlace(s) && x.DomaineCours.EstVide()) x.Etat = APoser;
    // The copied number would point to the source's memo. It is cleared here, and the text is
    // assigned to the child below.
    x.NumeroMemo = 0;
  });
  Chaine memo;
  MemoDuCours(ASource, 0, memo, BaseXiZV());
  AffecterMemoCours(cree, memo);
  CreerRelationParenteCours(APere, cree);
  CopierRelationsCours(ASource, cree, false, p.DomainePotentiel);
  RecopierDisponibilitesCours(ASource, cree);
  RecopierCursusDuCours(ASource, cree);
  return cree;
}

// ANombre and ADomaine are what the course loses. Unless it is Superposable, it also gives up the
// potential weeks on which its brothers are placed, including the one just created.
void TServiceCours::ReduireCoursFractionne(uint32_t ANumeroCours, uint32_t ANombre, const TypeDomaine& ADomaine) {
  TypeCours c = LireCours(ANumeroCours);
  if (c.Fractionnement != Superposable) c.DomainePotentiel -= DomainePlaceDesCoursFreresDuCours(ANumeroCours, BaseXiZV());
  // The minimum keeps the unsigned count at 0 or above.
  c.NombreSemaines -= std::min(ANombre, c.NombreSemaines);
  c.DomaineCours -= ADomaine;
  if (!c.CoursMobile) c.DomainePotentiel = c.DomaineCours;
  Cours()->ModifierCS(ANumeroCours, c);
  // Comes after the write because the routine reads the course weeks again from the table. The
  // test on CoursMobile is needed as it refuses a mobile child.
  if (!c.CoursMobile) RestreindreRelationsAuDomaineCours(ANumeroCours);
}

// --- Grouping ---

TRef<IResultat> TServiceCours::RegrouperCoursSimpleDansCoursPere(const TCardinalDynArray& ATableauCours,
                                                                 bool AEstVariable, bool AEstMobile,
                                                                 bool AEstCumulable, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  auto operation = OuvrirOperation(u"RegrouperCoursSimpleDansCoursPere");
  const TCardinalDynArray cours = ATableauCours;
  return DansTransaction([&]() -> TRef<IResultat> {
    // The whole list is checked before anything is written: it must not be empty, and each course
    // must be simple, so that no course already in a family is attached to a second parent.
    if (cours.empty()) DeclencherResultat<TResultatBaseContexteIncorrect>();
    for (uint32_t n : cours) {
      TXi::VerifierReference(Cours(), n, false);
      if (LireCours(n).ParenteCours != CoursSimple) DeclencherResultat<TResultatBaseContexteIncorrect>();
    }
    TBaseXiZV* b = BaseXiZV();
    const TypeCours premier = LireCours(cours.front());
    TypeEnsembleCompactabilite differences;
    TypeEtatCours etat = Impose;
    TypeDomaine potentiel, domaine;
    uint32_t semaines = 0;
    std::map<uint32_t, TypeDomaine> ressources;  // the weeks gathered per resource
    for (uint32_t n : cours) {
      const TypeCours x = LireCours(n);
      if (x.Duree != premier.Duree || x.NumeroMatiere != premier.NumeroMatiere) differences.Inclure(NonEvaluable);
      // Place and state must match only when the group is not variable; otherwise differences
      // there are expected and not recorded.
      if (!AEstVariable && (x.Place != premier.Place || x.Etat != premier.Etat)) differences.Inclure(NonIdentique);
      if (x.NumeroPonderation != premier.NumeroPonderation || x.NumeroPonderationT2 != premier.NumeroPonderationT2 ||
          x.NumeroTypologie != premier.NumeroTypologie || x.NumeroMemo != premier.NumeroMemo)
        differences.Inclure(NonCompactable);
      const std::vector<uint32_t> relations = RelationsCours()->NumerosArticlesDeCoursNumero(n);
      // For a mobile group, the resources of each later course are compared with those gathered so
      // far, including their weeks. If the first course has two resources and the second just one
      // of them, the sizes 2 and 1 differ. The comparison must precede the loop that adds this
      // course's own relations.
      if (AEstMobile && n != cours.front()) {
        bool differe = relations.size() != ressources.size();
        for (uint32_t r : relations) {
          const TypeRelationCours rel = LireRelation(r);
          auto it = ressources.find(rel.NumeroRessource);
          differe = differe || it == ressources.end() || !(it->second == rel.DomaineRelation);
        }
        if (differe) differences.Inclure(NonEvaluable);
      }
      for (uint32_t r : relations) {
        const TypeRelationCours rel = LireRelation(r);
        ressources[rel.NumeroRessource] += rel.DomaineRelation;
      }
      // The state can only go down: Impose if every course is imposed, Pose if they are all placed
      // but not all imposed, APoser as soon as one is unplaced. A later placed course cannot raise
      // it again, since Pose replaces nothing but Impose.
      if (x.Etat == Pose && etat == Impose) etat = Pose;
      if (x.Etat != Impose && x.Etat != Pose) etat = APoser;
      potentiel += x.DomainePotentiel;
      domaine += x.DomaineCours;
      semaines += x.NombreSemaines;
    }
    // AEstCumulable has an effect only in a variable group.
    const TypeGenreFractionnement fractionnement =
        !AEstVariable ? NonFractionnable : AEstCumulable ? Superposable : SansSuperposition;
    const uint32_t nonPlace = b->ParametresTemps()->NONPLACE();
    const uint32_t pere = CreerArticle(Cours(), 0, [&](TypeCours& p) {
      p.ParenteCours = CoursPere;
      p.Etat = etat;
      p.DomainePotentiel = potentiel;
      // A mobile parent starts without course weeks; one that is not mobile takes the union of
      // those of its courses.
      p.DomaineCours = AEstMobile ? DomaineVide : domaine;
      p.NombreSemaines = semaines;
      p.Duree = premier.Duree;
      p.NumeroMatiere = premier.NumeroMatiere;
      p.NumeroPonderation = premier.NumeroPonderation;
      p.NumeroPonderationT2 = premier.NumeroPonderationT2;
      p.NumeroTypologie = premier.NumeroTypologie;
      p.EstExtrait = p.EstVisualisable = true;
      p.CoursMobile = AEstMobile;
      p.Compactabilite = differences;
      p.Fractionnement = fractionnement;
      p.Place = p.AnciennePlace = nonPlace;
      p.Protection = AccesLibre;
      p.Proprietaire = b->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
      p.NumeroSite = b->XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours);
      p.Persistance = TypePersistance{};
      p.NumeroCoursCopie = 0;
    });
    // The parent receives one relation per resource over the union of its weeks: a resource used
    // on 1 to 3 by one course and 4 to 6 by another is linked on 1 to 6. An error result stops the
    // grouping before any course has become a child.
    for (const auto& [ressource, semainesRessource] : ressources) {
      uint32_t relation = 0;
      TRef<IResultat> r = CreerRelationCours(pere, ressource, semainesRessource, true, relation);
      if (r && r->GetEstUneErreur()) return r;
    }
    for (uint32_t n : cours) {
      TypeCours x = LireCours(n);
      x.ParenteCours = CoursFils;
      // Unplaced courses of a mobile group share the potential weeks of the whole group: two
      // courses on 1 to 5 and 6 to 10 both get 1 to 10. Placed ones keep their own weeks.
      if (AEstMobile && (x.Etat == EnEchec || x.Etat == APoser || x.Etat == NonPlacable)) {
        x.DomaineCours = DomaineVide;
        x.DomainePotentiel = potentiel;
      }
      x.Compactabilite = differences;
      x.Fractionnement = fractionnement;
      x.CoursMobile = AEstMobile;
      Cours()->ModifierCS(n, x);
      CreerRelationParenteCours(pere, n);
    }
    TCardinalDynArray resultants;
    // Identical courses are merged at once. If a single child is left, the parent absorbs it, and
    // the number returned then names a simple course. A compaction that raises leaves the list
    // empty, which is tested next.
    CompacterTableau({pere}, resultants, OOT_ContinuerSiErreurRetourSucces);
    // A compaction that leaves no course cannot name the course made.
    if (resultants.empty() || !Cours()->Existe(resultants.front()))
      DeclencherResultat<TResultatBaseContexteIncorrect>();
    ANumeroCree = resultants.front();
    if (!TesterCours(ANumeroCree, false, b)) {
      // Put back to 0 before raising, so the caller is not left with the number of a course that
      // failed the test.
      ANumeroCree = 0;
      DeclencherResultat<TResultatBaseContexteIncorrect>();
    }
    return nullptr;
  });
}
