// The placement properties and week domains of courses: head count,
// export status, regrouping and breaks of arrays of courses; fractionability
// and mobility, with the relations shared between the children of a parent
// when its mobility changes; the changes of the weeks and number of weeks
// of a course, which unplace a placed course and place it again where it
// was.
#include <algorithm>
#include <optional>

#include "engine/placement/Diagnostics.h"
#include "engine/placement/MoteurCours.h"
#include "engine/placement/PlacementCours.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/services/ServiceZV_RegroupementCours.h"
#include "rules/SupCours.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupParenteCours.h"
#include "services/ImplServiceZV_Cours.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

// The states of a course that is not on the timetable.
bool EstNonPlace(const TypeCours& ACours) {
  return ACours.Etat == EnEchec || ACours.Etat == APoser || ACours.Etat == NonPlacable;
}

}  // namespace

// --- Relations shared between the children of a parent ---

void TServiceCours::FusionnerRelationsDansCoursFrere(uint32_t AFilsSource, uint32_t AFilsDestination) {
  const TypeCours source = LireCours(AFilsSource);
  // The source must be a child that is not mobile yet, so the sharing has to run before the
  // mobility of the children is changed.
  if (source.ParenteCours != CoursFils || source.CoursMobile) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TXiRelationCours* relations = RelationsCours();
  TCurseurSauve curseur(relations);
  for (uint32_t n : relations->NumerosArticlesDeCoursNumero(AFilsSource)) {
    // The list was read beforehand, so a relation that has gone since is passed over.
    if (!relations->AccederParNumero(n)) continue;
    // Has to be a copy: the search below moves the same cursor to the relation of the other child,
    // and a reference would then read that one.
    const TypeRelationCours a = relations->ArticleCourant;
    // Searches from the relation under the cursor, that of the source; when it succeeds, the
    // cursor stands on the destination's equivalent, which is the one changed here.
    if (AccederRelationCoursEquivalente(AFilsDestination, BaseXiZV())) {
      TypeRelationCours& b = relations->ArticleCourant;
      const TypeDomaine reunion = Masquer(b.DomaineRelation + a.DomaineRelation);
      if (reunion.EstVide()) {
        // Nothing remains in either relation once masked, so the destination's is destroyed and
        // not kept empty.
        DetruireRelationCoursCourante(this);
      } else if (!(reunion == Masquer(b.DomaineRelation))) {
        // Written only when the union brings something: weeks 3 to 4 merged into weeks 1 to 5
        // change nothing and cause no write.
        b.DomaineRelation = reunion;
        EnregistrerRelationCoursCourante(this);
      }
    } else if (!Masquer(a.DomaineRelation).EstVide()) {
      // The destination has no equivalent, so it gets a new relation with the resource, genre and
      // masked weeks of the source; an empty one is not created.
      CreerArticle(relations, 0, [&](TypeRelationCours& x) {
        x.NumeroCours = AFilsDestination;
        x.NumeroRessource = a.NumeroRessource;
        x.Genre = a.Genre;
        x.DomaineRelation = Masquer(a.DomaineRelation);
      });
    }
  }
}

// Two passes give each child the relations of all of them without comparing every pair. With three
// children, the first pass merges 1 into 2 and 2 into 3, so the third has everything; the second
// merges 3 into 2 and 2 into 1.
void TServiceCours::PartagerRelationsEntreFils(uint32_t ANumeroPere) {
  const TCardinalDynArray fils = ListeFils(ANumeroPere);
  for (size_t i = 1; i < fils.size(); ++i)
    if (fils[i - 1] != fils[i]) FusionnerRelationsDansCoursFrere(fils[i - 1], fils[i]);
  // The test compares before it decrements: with three children i takes the values 2 and 1, and
  // with one child or none the body does not run.
  for (size_t i = fils.size(); i-- > 1;)
    if (fils[i] != fils[i - 1]) FusionnerRelationsDansCoursFrere(fils[i], fils[i - 1]);
}

// The counterpart of the sharing, for a parent that stops being mobile. It reads the weeks of the
// children as they are before the change of mobility, so it must run first.
void TServiceCours::RestreindreRelationsDesFils(uint32_t ANumeroPere) {
  for (uint32_t f : ListeFils(ANumeroPere)) {
    const TypeCours c = LireCours(f);
    // A placed child keeps the relations on the weeks it holds, another on the weeks it could
    // take. A child placed in week 3 with a relation over weeks 1 to 10 is left with week 3.
    const TypeDomaine garde = EstPlace(c) ? c.DomaineCours : c.DomainePotentiel;
    for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(f)) {
      TypeRelationCours r = LireRelation(n);
      const TypeDomaine restreint = Masquer(r.DomaineRelation * garde);
      if (restreint == Masquer(r.DomaineRelation)) continue;
      r.DomaineRelation = restreint;
      RelationsCours()->ModifierCS(n, r);
    }
  }
}

// --- Simple properties ---

TCardinalDynArray TServiceCours::CoursEtFamille(uint32_t ANumeroCours, bool AAussiLePere) const {
  // The course asked for comes first, which a caller relies on to move it to the end. A parent
  // brings its children; a child brings at most its parent, not its brothers.
  TCardinalDynArray cours{ANumeroCours};
  const TypeCours c = LireCours(ANumeroCours);
  if (c.ParenteCours == CoursPere) {
    const TCardinalDynArray fils = ListeFils(ANumeroCours);
    cours.insert(cours.end(), fils.begin(), fils.end());
  } else if (c.ParenteCours == CoursFils && AAussiLePere) {
    const uint32_t pere = NumeroPere(ANumeroCours);
    if (pere && pere != ANumeroCours && Cours()->Existe(pere)) cours.push_back(pere);
  }
  return cours;
}

// Each course is read just before it is changed and then written whole, so the change is applied
// to the record as it stands at that moment.
void TServiceCours::EcrireCours(const TCardinalDynArray& ACours, const std::function<void(TypeCours&)>& AChanger) {
  for (uint32_t n : ACours) {
    TypeCours c = LireCours(n);
    AChanger(c);
    Cours()->ModifierCS(n, c);
  }
}

TRef<IResultat> TServiceCours::ModifierEffectifTableau(const TCardinalDynArray& ATableauCours, uint32_t AEffectif,
                                                       TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierEffectifTableau");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
    VerifierModificationCours(LireCours(n));
    // A parent passes the head count down to its children. A child passes it up to its parent,
    // while its brothers keep theirs.
    TCardinalDynArray cours = CoursEtFamille(n, true);
    // A course that has the head count already is not written again.
    std::erase_if(cours, [&](uint32_t x) { return LireCours(x).EffectifCours == AEffectif; });
    EcrireCours(cours, [&](TypeCours& c) { c.EffectifCours = AEffectif; });
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::ModifierStatusExportSolvarinTableau(const TCardinalDynArray& ATableauCours,
                                                                   TypeStatusExportationSolvarin AStatusExportSolvarin,
                                                                   TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierStatusExportSolvarinTableau");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
    ExigerDroitModificationCours();
    if (CoursProtegePourUtilisateurConnecte(n, BaseXiZV())) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    // A child is left as it is and answers like a success; its status changes through its parent,
    // whose children are written along with it.
    if (LireCours(n).ParenteCours == CoursFils) return nullptr;
    EcrireCours(CoursEtFamille(n, false), [&](TypeCours& c) { c.StatusExportationSolvarin = AStatusExportSolvarin; });
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::ModifierRegroupementDuTableau(const TCardinalDynArray& ATableauCours,
                                                             uint32_t ANumeroRegroupementCours,
                                                             TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierRegroupementDuTableau");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
    ExigerDroitModificationCours();
    // Read before the write below, which replaces it; zero means that there is no former
    // regrouping to delete.
    const uint32_t ancien = LireCours(n).NumeroRegroupement;
    // Must come before the deletion: as long as the courses still carry the former number, that
    // regrouping counts as used.
    EcrireCours(CoursEtFamille(n, false), [&](TypeCours& c) { c.NumeroRegroupement = ANumeroRegroupementCours; });
    // The regrouping service keeps a regrouping that a course still uses;
    // its answer changes nothing here.
    if (ancien) {
      try {
        AccederServiceRegroupementCours(ListeProxies())->Supprimer(ancien);
      } catch (Exception&) {
      }
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceCours::ModifierRespecterPausesTableau(const TCardinalDynArray& ATableauCours,
                                                              bool ARespecterPauses,
                                                              TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierRespecterPausesTableau");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
    const TypeCours c = LireCours(n);
    if ((c.DomainePotentiel - SemainesVerrouillees()).EstVide())
      DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    // Unlike the export status, a child here is refused and recorded as a failure.
    if (c.ParenteCours == CoursFils) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // The children first, then the course.
    TCardinalDynArray cours = CoursEtFamille(n, false);
    // Moves the first element to the end: parent, child 1, child 2 becomes child 1, child 2,
    // parent. The array holds at least the course itself, so begin() + 1 is valid, and a course
    // alone stays in place.
    std::rotate(cours.begin(), cours.begin() + 1, cours.end());
    EcrireCours(cours, [&](TypeCours& x) { x.RespecterPauses = ARespecterPauses; });
    return nullptr;
  });
}

// --- Fractionability and mobility ---

TRef<IResultat> TServiceCours::ModifierProprietesPlacementTableau(const TCardinalDynArray& ATableauCours,
                                                                  bool AFractionnable, TypeMobiliteCours AMobilite,
                                                                  TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierProprietesPlacementTableau");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) {
    return ModifierProprietesPlacementCours(n, AFractionnable, AMobilite);
  });
}

TRef<IResultat> TServiceCours::ModifierMobiliteTableau(const TCardinalDynArray& ATableauCours, bool AMobile,
                                                       TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierMobiliteTableau");
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) {
    // The present fractionability is handed back unchanged, so only the mobility can differ. A
    // course that already has both values is refused, not accepted silently.
    return ModifierProprietesPlacementCours(n, CoursEstFractionnable(n, BaseXiZV()), AMobile ? Mobile : Determine);
  });
}

TRef<IResultat> TServiceCours::ModifierProprietesPlacementCours(uint32_t ANumeroCours, bool AFractionnable,
                                                                TypeMobiliteCours AMobilite) {
  TBaseXiZV* b = BaseXiZV();
  // Refuses a child, a request that changes neither property and a change the rules do not allow,
  // before anything is written.
  const TypeCours c = LireCours(ANumeroCours);
  VerifierModificationCours(c);
  const bool fractionnable = CoursEstFractionnable(ANumeroCours, b);
  const TypeMobiliteCours mobilite = MobiliteCours(ANumeroCours, b);
  if (c.ParenteCours == CoursFils || (fractionnable == AFractionnable && mobilite == AMobilite) ||
      !PeutModifierMobiliteCours(ANumeroCours, AFractionnable, AMobilite, b))
    DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
  // Follows the course from one step to the next: a step may compact the family and answer another
  // number, which the second step must then use.
  uint32_t n = ANumeroCours;
  // A Superposable course leaves that state through its mobility first.
  if (c.Fractionnement == Superposable) {
    if (mobilite != AMobilite) n = ModifierMobiliteProprietesCours(n, AMobilite);
    if (fractionnable != AFractionnable) n = ModifierFractionnableCours(n, AFractionnable);
  } else {
    if (fractionnable != AFractionnable) n = ModifierFractionnableCours(n, AFractionnable);
    if (mobilite != AMobilite) n = ModifierMobiliteProprietesCours(n, AMobilite);
  }
  return nullptr;
}

// Changes whether the course can be split, carries the new value down to the children and answers
// the number of the course that remains.
uint32_t TServiceCours::ModifierFractionnableCours(uint32_t ANumeroCours, bool AFractionnable) {
  TBaseXiZV* b = BaseXiZV();
  TypeCours c = LireCours(ANumeroCours);
  // Kept because the value is overwritten a few lines below, while the compaction at the end
  // depends on the former one.
  const bool superposable = c.Fractionnement == Superposable;
  if (c.ParenteCours == CoursFils || CoursEstFractionnable(ANumeroCours, b) == AFractionnable ||
      (superposable && !VerifierFractionnementCours(ANumeroCours, b).Contient(Determine)))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  const TypeDomaine place = c.ParenteCours == CoursPere && !c.CoursMobile ? DomainePlaceDuCours(ANumeroCours, b)
                                                                          : c.DomaineCours;
  c.Fractionnement = AFractionnable ? SansSuperposition : NonFractionnable;
  Cours()->ModifierCS(ANumeroCours, c);
  if (c.ParenteCours == CoursPere) {
    const TypeDomaine q = c.DomainePotentiel, p = place;
    for (uint32_t f : ListeFils(ANumeroCours)) {
      TypeCours x = LireCours(f);
      x.Fractionnement = c.Fractionnement;
      // A mobile child can take the parent's weeks that no child holds, plus its own. With
      // potential weeks 1 to 10, weeks 2 and 5 held and the child in week 2, it gets everything
      // but week 5. A child that is not mobile has exactly its course weeks.
      x.DomainePotentiel = c.CoursMobile ? (q - p) + x.DomaineCours : x.DomaineCours;
      Cours()->ModifierCS(f, x);
    }
    if (!c.CoursMobile) {
      // Read again after the writes on the children, so that this write starts from the parent's
      // present record.
      c = LireCours(ANumeroCours);
      c.DomaineCours = c.DomainePotentiel;
      Cours()->ModifierCS(ANumeroCours, c);
    }
  }
  uint32_t resultat = ANumeroCours;
  // Children that could overlap no longer do, so a placed family is compacted; this can change the
  // number that is answered.
  if (superposable && EstPlace(c)) {
    TRef<IResultat> r;
    CompacterFamilleCours(ANumeroCours, resultat, r);
  }
  return resultat;
}

// Runs in a fixed order: relations of the children, weeks through ModifierMobiliteCours,
// fractionability, then children and parent once more, and last the compaction. Each stage reads
// what the earlier ones wrote.
uint32_t TServiceCours::ModifierMobiliteProprietesCours(uint32_t ANumeroCours, TypeMobiliteCours AMobilite) {
  TBaseXiZV* b = BaseXiZV();
  TypeCours c = LireCours(ANumeroCours);
  if (c.ParenteCours == CoursFils) DeclencherResultat<TResultatBaseContexteIncorrect>();
  if (!VerifierFractionnementCours(ANumeroCours, b).Contient(AMobilite))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  // Cumulable counts as mobile here, like Mobile; Determine alone makes the course fixed.
  const bool mobile = AMobilite != Determine;
  const bool devientMobile = mobile && !c.CoursMobile;
  const bool etaitSuperposable = c.Fractionnement == Superposable;
  if (c.ParenteCours == CoursPere) {
    // Must come before ModifierMobiliteCours: the merge refuses a source child that is already
    // mobile.
    if (devientMobile) PartagerRelationsEntreFils(ANumeroCours);
    if (!mobile && c.CoursMobile) RestreindreRelationsDesFils(ANumeroCours);
  }
  if (c.CoursMobile != mobile) ModifierMobiliteCours(ANumeroCours, mobile);
  // ModifierMobiliteCours has written the record, so the copy read at the top is out of date and
  // writing it back would undo the new weeks.
  c = LireCours(ANumeroCours);
  c.CoursMobile = mobile;
  // Superposable goes with Cumulable. A course that leaves that state becomes SansSuperposition;
  // one that was in neither keeps its value, NonFractionnable included.
  if (AMobilite == Cumulable || etaitSuperposable)
    c.Fractionnement = AMobilite == Cumulable ? Superposable : SansSuperposition;
  Cours()->ModifierCS(ANumeroCours, c);
  if (c.ParenteCours == CoursPere) {
    const TypeDomaine q = c.DomainePotentiel;
    // The weeks held are taken from the children when the parent is or becomes fixed, or has just
    // become mobile. For a parent that was mobile already, its own course weeks give them.
    const TypeDomaine p = !mobile || devientMobile ? DomainePlaceDuCours(ANumeroCours, b) : c.DomaineCours;
    for (uint32_t f : ListeFils(ANumeroCours)) {
      TypeCours x = LireCours(f);
      x.CoursMobile = mobile;
      if (AMobilite == Cumulable)
        x.Fractionnement = Superposable;
      else if (x.Fractionnement == Superposable)
        x.Fractionnement = SansSuperposition;
      if (mobile) {
        // A mobile child off the timetable holds no week; leftover course weeks would otherwise
        // come back in its potential weeks on the next line.
        if (EstNonPlace(x)) x.DomaineCours = DomaineVide;
        // Superposable children may hold the same weeks, so each can take all of the parent's. The
        // others are kept off the weeks held by their brothers.
        x.DomainePotentiel = x.Fractionnement == Superposable ? q : (q - p) + x.DomaineCours;
      } else {
        x.DomainePotentiel = x.DomaineCours;
      }
      Cours()->ModifierCS(f, x);
    }
    c = LireCours(ANumeroCours);
    if (devientMobile)
      c.DomaineCours = DomainePlaceDuCours(ANumeroCours, b);
    else if (c.Fractionnement == SansSuperposition && !mobile)
      c.DomaineCours = c.DomainePotentiel;
    Cours()->ModifierCS(ANumeroCours, c);
  }
  uint32_t resultat = ANumeroCours;
  // Leaving or staying in the Superposable state calls for a real compaction, which may answer
  // another course; otherwise the children's compactability is brought up to date and the number
  // stays.
  if (etaitSuperposable) {
    TRef<IResultat> r;
    CompacterFamilleCours(ANumeroCours, resultat, r);
  } else {
    MAJCompactabiliteFils(ANumeroCours);
  }
  return resultat;
}

void TServiceCours::ModifierMobiliteCours(uint32_t ANumeroCours, bool AMobile) {
  TypeCours c = LireCours(ANumeroCours);
  // Nothing is done for a child, whose mobility follows its parent's, nor for a course that
  // already has the mobility asked for.
  if (c.ParenteCours == CoursFils || c.CoursMobile == AMobile) return;
  const bool pere = c.ParenteCours == CoursPere;
  TypeDomaine q, p;
  if (pere) {
    // Potential and held weeks are kept aside before the parent is changed: the children's weeks
    // are worked out at the end from these former values.
    q = c.DomainePotentiel;
    p = c.CoursMobile ? c.DomaineCours : DomainePlaceDuCours(ANumeroCours, BaseXiZV());
  }
  if (AMobile) {
    if (pere)
      c.DomaineCours = p;
    else if (EstNonPlace(c))
      c.DomaineCours = DomaineVide;
  } else if (!pere) {
    // A placed course that becomes fixed narrows its potential weeks to those it holds. One that
    // is not placed takes the first potential weeks its count needs: weeks 3 to 10 with a count of
    // 2 give weeks 3 and 4.
    if (EstPlace(c))
      c.DomainePotentiel = c.DomaineCours;
    else
      c.DomaineCours = c.DomainePotentiel = TMethodesDomaine::PremieresSemaines(c.DomainePotentiel, c.NombreSemaines);
  } else {
    const uint32_t tenues = c.DomaineCours.CompterSemaines();
    // The comparison comes first because the numbers are unsigned: holding more weeks than the
    // count must give zero and not wrap round to a huge number.
    const uint32_t manquantes = c.NombreSemaines > tenues ? c.NombreSemaines - tenues : 0;
    // The parent keeps the weeks it holds and is filled up from the others. With a count of 4,
    // weeks 2 and 5 held and potential weeks 1 to 10, two are missing and it gets 1, 2, 3 and 5.
    c.DomaineCours = c.DomainePotentiel =
        c.DomaineCours + TMethodesDomaine::PremieresSemaines(c.DomainePotentiel - c.DomaineCours, manquantes);
  }
  c.CoursMobile = AMobile;
  Cours()->ModifierCS(ANumeroCours, c);
  if (!pere) return;
  for (uint32_t f : ListeFils(ANumeroCours)) {
    TypeCours x = LireCours(f);
    if (AMobile) {
      // Emptied before the next line adds the child's own weeks to the free ones, so an unplaced
      // child gets the free weeks and nothing else.
      if (EstNonPlace(x)) x.DomaineCours = DomaineVide;
      x.DomainePotentiel = (q - p) + x.DomaineCours;
    } else {
      if (EstNonPlace(x)) x.DomaineCours = q - p;
      x.DomainePotentiel = x.DomaineCours;
    }
    x.CoursMobile = AMobile;
    Cours()->ModifierCS(f, x);
  }
}

// --- Week domains ---

TRef<IResultat> TServiceCours::ModifierDomainesTableau(
    const TCardinalDynArray& ATableauCours, const TypeDomaine& ADPAAjouter, const TypeDomaine& ADPAEnlever,
    const TypeDomaine& ADCAAjouter, const TypeDomaine& ADCAEnlever, bool ARemplacementPeriode,
    int32_t ANouvNbSeances, bool AOnForce, TypeEnsembleEtatCours AEtatsOuLeVerrouillageEstActifEnMono,
    bool APlacementSurJourFerie, uint32_t APlaceFutur, bool AOnForcePlacementCours,
    bool ADeplacementDomaineAEnleverVersDomaineAJouter, const TypeDomaine& APeriodeAffichage,
    TCardinalDynArray& ATableauCoursDest, TypeOptionOperationTableau AOption) {
  const auto operation = OuvrirOperation(u"ModifierDomainesTableau");
  // Filled once for the whole array. Each course works on its own masked copy, so nothing done for
  // one course leaks into the next.
  TypeParametresModificationDomaines bloc;
  bloc.DPAAjouter = ADPAAjouter;
  bloc.DPAEnlever = ADPAEnlever;
  bloc.DCAAjouter = ADCAAjouter;
  bloc.DCAEnlever = ADCAEnlever;
  bloc.RemplacementPeriode = ARemplacementPeriode;
  bloc.NouvNbSeances = ANouvNbSeances;
  bloc.OnForce = AOnForce;
  bloc.EtatsOuLeVerrouillageEstActifEnMono = AEtatsOuLeVerrouillageEstActifEnMono;
  bloc.PlacementSurJourFerie = APlacementSurJourFerie;
  bloc.PlaceFutur = APlaceFutur;
  bloc.OnForcePlacementCours = AOnForcePlacementCours;
  bloc.DeplacementDomaineAEnleverVersDomaineAJouter = ADeplacementDomaineAEnleverVersDomaineAJouter;
  bloc.PeriodeAffichage = APeriodeAffichage;
  TCardinalDynArray resultats;
  TRef<IResultat> r = OperationTableauCours(ATableauCours, AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
    uint32_t resultat = n;
    TRef<IResultat> x = ModifierDomainesCours(n, bloc, resultat);
    // Reached when the course was changed: a refused course adds no entry, so this list can be
    // shorter than the array and must not be matched to it by position.
    resultats.push_back(resultat);
    return x;
  });
  // Assigned once the walk is over; if the walk ends in an exception, the caller's array is left
  // as it was.
  ATableauCoursDest = resultats;
  return r;
}

TRef<IResultat> TServiceCours::ModifierDomainesCours(uint32_t ANumeroCours,
                                                     const TypeParametresModificationDomaines& AParametres,
                                                     uint32_t& ACoursResultat) {
  ACoursResultat = ANumeroCours;
  // Masked in a copy, because the block received is shared by the courses of an array.
  TypeParametresModificationDomaines bloc = AParametres;
  bloc.DPAAjouter = Masquer(bloc.DPAAjouter);
  bloc.DPAEnlever = Masquer(bloc.DPAEnlever);
  bloc.DCAAjouter = Masquer(bloc.DCAAjouter);
  bloc.DCAEnlever = Masquer(bloc.DCAEnlever);
  bloc.PeriodeAffichage = Masquer(bloc.PeriodeAffichage);
  // Tested after the masking, so a request whose weeks all disappear under the mask is refused as
  // one that changes nothing. The displayed period does not count as a change, nor does a number
  // of meetings of zero or less.
  if (bloc.DPAAjouter.EstVide() && bloc.DPAEnlever.EstVide() && bloc.DCAAjouter.EstVide() &&
      bloc.DCAEnlever.EstVide() && bloc.NouvNbSeances <= 0)
    DeclencherResultat<TResultatBaseModificationImpossible>();
  // Without the right the change is refused as one that cannot be made,
  // not as missing rights: kept so for the product's other programs, which
  // get this result from this operation.
  if (!DroitModificationDeCours()) DeclencherResultat<TResultatBaseModificationImpossible>();
  TCurseurSauve curseur(Cours());
  if (!Cours()->AccederParNumero(ANumeroCours)) TXi::VerifierReference(Cours(), ANumeroCours, false);
  if (!ModifierDomainesCoursCourant(bloc, ACoursResultat)) DeclencherResultat<TResultatBaseModificationImpossible>();
  uint32_t demande = 0;
  // Asked for the resulting course, since the one given may have been merged into another or
  // replaced on the way.
  if (Cours()->Existe(ACoursResultat) && RequetesCours().EstLieAUneDemandeDeReservation(ACoursResultat, demande)) {
    try {
      AccederServiceDemandeReservation(ListeProxies())->ModifierDomaine(demande, LireCours(ACoursResultat).DomaineCours);
    } catch (Exception&) {
      // The request follows the course when it can; the course's change stands.
    }
  }
  return nullptr;
}

// Works on the course under the cursor, in this order: take it off the timetable if needed, change
// its weeks, adjust brothers and parent, place it again, compact the family. False means refused
// before any write; on success ACoursResultat is the course to go on with.
bool TServiceCours::ModifierDomainesCoursCourant(const TypeParametresModificationDomaines& AParametres,
                                                 uint32_t& ACoursResultat) {
  TBaseXiZV* b = BaseXiZV();
  uint32_t courant = Cours()->NumeroArticleCourant();
  ACoursResultat = courant;
  if (!courant || ControlerParametresModificationDomaines(AParametres, 0, b)) return false;
  // The steps below rely on the current course, so the cursor is set again after the control of
  // the parameters.
  Cours()->AccederParNumero(courant);
  // A copy of the course before any change: its state, place and weeks are needed to place it
  // again after the record has been modified.
  const TypeCours avant = LireCours(courant);
  const uint32_t nonPlace = b->ParametresTemps()->NONPLACE();
  const TypeEnsembleEtatCours& verrouilles = AParametres.EtatsOuLeVerrouillageEstActifEnMono;
  // A placed course whose count changes or whose course weeks grow is
  // taken off the timetable first, and placed again at the end.
  const bool deposer =
      EstPlace(avant) && ((AParametres.NouvNbSeances >= 1 &&
                           static_cast<uint32_t>(AParametres.NouvNbSeances) != avant.NombreSemaines) ||
                          !AParametres.DCAAjouter.EstVide());
  bool forcer = false;
  TypeDomaine gardees;
  std::optional<TSuspensionCompactage> suspension;
  if (deposer) {
    // The weeks to put back at the end: none when the period is replaced, otherwise those the
    // course held.
    gardees = AParametres.RemplacementPeriode ? DomaineVide : avant.DomaineCours;
    // Compaction is held off while the course is off the timetable and its parts are being placed.
    // An optional is used so that this can end before the method does.
    suspension.emplace();
    const TypeResultatPose p = ::PlacerCours(*b, courant, APoser, nonPlace, avant.DomainePotentiel,
                                             {cExtraireCours}, verrouilles, avant.DomainePotentiel, false);
    // The placement may answer another course than the one given, and the rest of the work has to
    // follow that one.
    if (p.NumCoursPose && Cours()->Existe(p.NumCoursPose)) courant = p.NumCoursPose;
    forcer = true;
  }
  Cours()->AccederParNumero(courant);
  // A parent changes through its first child.
  if (LireCours(courant).ParenteCours == CoursPere && AccederPremierCoursFilsDuCoursCourant(b))
    courant = Cours()->NumeroArticleCourant();
  AppliquerModificationDomainesCoursCourant(AParametres, forcer);
  const TypeCours apres = LireCours(courant);
  if (apres.ParenteCours == CoursFils) {
    if (apres.CoursMobile) {
      // The brothers of a mobile child share the parent's potential weeks:
      // what the child takes they lose, what it gives back they gain.
      TypeParametresModificationDomaines freres;
      freres.PeriodeAffichage = AParametres.PeriodeAffichage;
      freres.DPAAjouter = AParametres.DPAAjouter;
      if (!AParametres.DPAEnlever.EstVide()) {
        freres.DPAEnlever = AParametres.DPAEnlever;
        freres.OnForce = true;
      }
      // Superposable children may hold the same weeks, so a week taken or given back by one
      // changes nothing for the others.
      if (apres.Fractionnement != Superposable) {
        freres.DPAEnlever += AParametres.DCAAjouter;
        freres.DPAAjouter += AParametres.DCAEnlever;
      }
      if (!freres.DPAAjouter.EstVide() || !freres.DPAEnlever.EstVide())
        for (uint32_t f : ListeFreres(courant))
          if (f != courant && Cours()->AccederParNumero(f)) AppliquerModificationDomainesCoursCourant(freres, forcer);
      Cours()->AccederParNumero(courant);
    }
    const uint32_t pere = NumeroPere(courant);
    // Done after the child and its brothers have been written, since the parent's weeks are worked
    // out again from theirs.
    if (pere && pere != courant && Cours()->Existe(pere)) RecalculerDomainesCoursPere(pere);
    Cours()->AccederParNumero(courant);
  }
  uint32_t resultat = courant;
  if (deposer) {
    // Weeks removed from the course must not come back with the placement. Under a replacement
    // nothing was kept, so there is nothing to take off.
    if (!AParametres.RemplacementPeriode) gardees -= AParametres.DCAEnlever;
    // The course returns to the state it had before it was taken off, whatever the steps in
    // between left in the record.
    const TypeEtatCours etat = avant.Etat;
    // Places the course (a split course's parent stands for its parts) and
    // answers the course placed.
    auto poser = [&](uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
      const uint32_t pere = NumeroPere(ACours);
      const uint32_t cible = pere && Cours()->Existe(pere) ? pere : ACours;
      const TypeResultatPose p =
          ::PlacerCours(*b, cible, etat, APlace, ADomaine, {cExtraireCours}, verrouilles, DomaineComplet, false);
      // When the placement answers no existing course, the number given is kept, so that the
      // caller still has a course to work with.
      return p.NumCoursPose && Cours()->Existe(p.NumCoursPose) ? p.NumCoursPose : ACours;
    };
    // The added course weeks that the place does not block (nor put on a
    // public holiday, unless that is allowed), from an evaluation of the
    // course over the whole year.
    auto libres = [&](uint32_t ACours, uint32_t APlace) {
      const uint32_t pere = NumeroPere(ACours);
      const uint32_t evalue = pere && Cours()->Existe(pere) ? pere : ACours;
      TPossede<TDiagnostics> diagnostics(::Creer<TDiagnostics>(b->ParametresTemps()->PlacesParSemaine(), *b));
      TypeResultatRecherchePlace recherche;
      ::ChercherMeilleurePlaceCours(*b, evalue, DomaineComplet, nullptr, diagnostics.get(), false, false, false,
                                    verrouilles, PonderationsCalculateurParDefaut, recherche);
      // Must be read after the search above, which fills the diagnostics; the place that the
      // search itself finds is not used here.
      TypeDomaine bloquees = diagnostics->DomaineBloquantCours(APlace, DDomainePotentiel);
      if (!AParametres.PlacementSurJourFerie) bloquees += diagnostics->DomaineFerieCours(APlace, DDomainePotentiel);
      // With weeks 3 to 5 added and week 4 blocked at that place, weeks 3 and 5 are answered. When
      // all are blocked the result is empty and the callers place nothing for them.
      return AParametres.DCAAjouter - bloquees;
    };
    // A future place at or beyond NONPLACE names no real place, so the course goes back where it
    // was.
    if (AParametres.PlaceFutur >= nonPlace) {
      // The kept weeks and the added ones that are free go back to the
      // former place in one placement: the course is not split in two to be
      // merged again by the compaction.
      TypeDomaine semaines = libres(courant, avant.Place);
      if (!AParametres.RemplacementPeriode) semaines += gardees;
      if (!semaines.EstVide()) resultat = poser(courant, avant.Place, semaines);
    } else if (AParametres.RemplacementPeriode) {
      // On a replacement the former weeks are dropped and only the added ones are placed, at the
      // place asked for.
      const TypeDomaine ajout = libres(courant, AParametres.PlaceFutur);
      if (!ajout.EstVide()) resultat = poser(courant, AParametres.PlaceFutur, ajout);
    } else {
      // Two placements: the kept weeks at the former place, then the added ones at the new place.
      // With weeks 1 to 4 kept and week 6 added, the first four stay where they were and week 6
      // goes to PlaceFutur. The second placement starts from the course answered by the first.
      if (!gardees.EstVide()) resultat = poser(courant, avant.Place, gardees);
      const TypeDomaine ajout =
          AParametres.OnForcePlacementCours ? AParametres.DCAAjouter : libres(resultat, AParametres.PlaceFutur);
      if (!ajout.EstVide()) resultat = poser(resultat, AParametres.PlaceFutur, ajout);
    }
    // Has to end before the compaction below, which is meant to act on the family as it now
    // stands.
    suspension.reset();
  }
  if (Cours()->Existe(resultat) && LireCours(resultat).ParenteCours != CoursSimple) {
    // Read before the compaction, which may remove the course and with it the way to its parent.
    const uint32_t pere = NumeroPere(resultat);
    uint32_t compacte = resultat;
    TRef<IResultat> r;
    CompacterFamilleCours(resultat, compacte, r);
    if (pere && pere != resultat && Cours()->Existe(pere)) CompacterFamilleCours(pere, compacte, r);
    // The course was merged away, so the one answered by the compaction stands for it.
    if (!Cours()->Existe(resultat)) resultat = compacte;
  }
  ACoursResultat = resultat;
  return true;
}

// Applies the requested changes one after the other to the current course, writes it, then adjusts
// its relations. Additions of course weeks come before removals: weeks 2 and 3 with 5 added and 2
// removed give 3 and 5.
void TServiceCours::AppliquerModificationDomainesCoursCourant(const TypeParametresModificationDomaines& AParametres,
                                                              bool AForcer) {
  const uint32_t n = Cours()->NumeroArticleCourant();
  if (!n) return;
  // A reference, so each step below sees what the one before it wrote in the record; the former
  // count therefore has to be copied.
  const TypeCours& c = Cours()->ArticleCourant;
  const uint32_t nombreAvant = c.NombreSemaines;
  if (!AParametres.DCAAjouter.EstVide()) AppliquerDomainesAuCoursCourant(DomaineVide, c.DomaineCours + AParametres.DCAAjouter, 0);
  if (!AParametres.DCAEnlever.EstVide()) {
    const TypeDomaine reste = c.DomaineCours - AParametres.DCAEnlever;
    if (!reste.EstVide()) {
      AppliquerDomainesAuCoursCourant(DomaineVide, reste, 0);
    } else {
      // Nothing of the course weeks would remain: the weeks removed count
      // off the meetings instead; never below one meeting.
      const uint32_t enlevees = AParametres.DCAEnlever.CompterSemaines();
      // A count of 5 with two weeks removed becomes 3. Removing as many weeks as there are
      // meetings, or more, leaves the count as it is.
      if (enlevees < c.NombreSemaines) AppliquerDomainesAuCoursCourant(DomaineVide, DomaineVide, c.NombreSemaines - enlevees);
    }
  }
  if (!AParametres.DPAAjouter.EstVide())
    AppliquerDomainesAuCoursCourant(c.DomainePotentiel + AParametres.DPAAjouter, DomaineVide, 0);
  // Comes after the changes of course weeks, which set the count themselves, so the number asked
  // for has the last word over them. It is compared with the count the course had on entry.
  if (AParametres.NouvNbSeances > 0 && static_cast<uint32_t>(AParametres.NouvNbSeances) != nombreAvant)
    AppliquerDomainesAuCoursCourant(DomaineVide, DomaineVide, static_cast<uint32_t>(AParametres.NouvNbSeances));
  if (!AParametres.DPAEnlever.EstVide())
    AppliquerDomainesAuCoursCourant(c.DomainePotentiel - AParametres.DPAEnlever, DomaineVide, 0);
  // Written before the relations are adjusted, because the loop moves the course cursor and reads
  // the course again.
  EnregistrerCoursCourant(this);
  for (uint32_t r : RelationsCours()->NumerosArticlesDeCoursNumero(n)) {
    if (!RelationsCours()->Existe(r)) continue;
    // The adjustment takes no course or relation number: it works on the two current records, so
    // both cursors are set again for each relation.
    Cours()->AccederParNumero(n);
    RelationsCours()->AccederParNumero(r);
    AjusterRelationCoursCourante(AParametres, AForcer);
  }
  Cours()->AccederParNumero(n);
}

// Changes the current record in memory, without writing it. An empty domain or a zero count means
// "leave as it is", so these values cannot be used to clear a field.
void TServiceCours::AppliquerDomainesAuCoursCourant(TypeDomaine ANouveauPotentiel, TypeDomaine ANouveauCours,
                                                    uint32_t ANombre) {
  TypeCours& c = Cours()->ArticleCourant;
  if (!ANouveauCours.EstVide()) {
    // For a fixed course the three values move together: weeks 3 and 5 give a count of 2 and the
    // same two potential weeks.
    if (!c.CoursMobile) {
      ANombre = ANouveauCours.CompterSemaines();
      ANouveauPotentiel = ANouveauCours;
    } else if (EstPlace(c)) {
      // A placed mobile course has one meeting for each week it holds; its potential weeks are
      // left alone.
      ANombre = ANouveauCours.CompterSemaines();
    } else {
      // A mobile course that is not placed holds no weeks, so those given add to its count: a
      // count of 3 and two weeks give 5. The domain is then emptied so that it is not stored
      // below.
      ANombre = ANouveauCours.CompterSemaines() + c.NombreSemaines;
      ANouveauCours = DomaineVide;
    }
  }
  if (!ANouveauPotentiel.EstVide()) c.DomainePotentiel = ANouveauPotentiel;
  if (!ANouveauCours.EstVide()) c.DomaineCours = ANouveauCours;
  if (ANombre) c.NombreSemaines = ANombre;
}
