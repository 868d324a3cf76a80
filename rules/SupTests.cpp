/*
 * Checks a timetable base for inconsistent data and, when asked, repairs it. A full run goes
 * through PreparerVerification, which sets the mode and clears the counters, then TesterLaBase,
 * then TerminerVerification, which records dates and counts and hands out the courses to extract;
 * VerifierLaBase chains the three. TTesteur does the work on one state object attached to the
 * base, so its findings outlive it. A finding is first reported by a Signaler method, and the
 * repair follows if the mode asks for it. The methods share the table cursors and their
 * ArticleCourant window, so one that moves a cursor restores it or positions it again. TesterCours
 * runs the same tests on one course with its own mode.
 */
#include "rules/SupTests.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_DemiPension.h"
#include "platform/time/DateTime.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"
#include "rules/MoteurPlacementZV.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupEdite.h"
#include "rules/SupFamille.h"
#include "rules/SupGroup.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupPartition.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;

// Two states count as placed. VerifierPlacement compares this answer with the Place field, and the
// family totals use it to separate placed sessions from the others.
bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// Keeps the list sorted and free of duplicates, which the binary search in
// TesterSuperpositionCours relies on. Adding 5 to {3, 5, 8} changes nothing; adding 6 puts it
// before the 8.
void AjouterTrie(std::vector<uint32_t>& AListe, uint32_t ANumero) {
  const auto it = std::lower_bound(AListe.begin(), AListe.end(), ANumero);
  if (it == AListe.end() || *it != ANumero) AListe.insert(it, ANumero);
}

// A counter of findings stops at its highest value rather than wrapping.
void Compter(uint16_t& ACompteur) {
  if (ACompteur < UINT16_MAX) ++ACompteur;
}

// A course finding that does not put the course into the extraction list.
bool CauseExclueDeLExtraction(TypeCauseReparation ACause, bool AMobile) {
  // These two causes are left out for every course. The two on the next line are left out only for
  // a course that is not mobile.
  if (ACause == RelationRessourceInvalide || ACause == NumeroCoursPereNul) return true;
  return !AMobile && (ACause == DomainePotentielInvalide || ACause == NombreSeancesInvalide);
}

// Compaction suspended for the scope.
struct TCompactageSuspendu {
  // The destructor resumes compaction on each way out of the scope, an exception included. Copying
  // is deleted because a copy would resume it a second time.
  TCompactageSuspendu() { SuspendreCompactage(); }
  ~TCompactageSuspendu() { ReprendreCompactage(); }
  TCompactageSuspendu(const TCompactageSuspendu&) = delete;
  TCompactageSuspendu& operator=(const TCompactageSuspendu&) = delete;
};

// One run of the tests over one base.
class TTesteur {
 public:
  // The state comes from the base and is created on first use. A tester can therefore be a
  // temporary: the causes are still there when TerminerVerification reads them.
  explicit TTesteur(TBaseXiZV& ABase)
      : B(ABase), E(EtatTests(&ABase)), C(*ABase.XiCours()), RC(*ABase.XiRelationCours()),
        P(*ABase.XiRelationParenteCours()), R(*ABase.XiRessource()) {}

  // The stop check: without continue, a cause found ends the walk.
  bool Arret() const { return !E.Continuer && !E.Causes.EstVide(); }
  // The place value of a course without a place. VerifierPlacement takes lower values as real
  // places and higher ones as invalid.
  uint32_t NonPlace() const { return B.ParametresTemps()->NONPLACE(); }

  // --- Sending a changed article ---

  // The table's current article sent as its window holds it; on refusal
  // the window takes the stored article back.
  template <class T>
  static bool EnvoyerCourant(T& ATable) {
    // The number is read before the send, so that the reload after a refusal aims at the same
    // article.
    const uint32_t n = ATable.NumeroArticleCourant();
    try {
      ATable.ModifierCS(n, ATable.ArticleCourant);
      return true;
    } catch (...) {
      // Any exception counts as a refusal. The reload drops the pending changes, so a caller that
      // tries again must set its fields again, as TesterPrenom does.
      ATable.AccederParNumero(n);
      return false;
    }
  }
  bool EnvoyerCours() { return EnvoyerCourant(C); }
  bool EnvoyerRessource() { return EnvoyerCourant(R); }
  // A refused deletion becomes false instead of an exception, so one article that cannot be
  // deleted does not end the walk.
  template <class T>
  static bool Detruire(T& ATable, uint32_t ANumero) {
    try {
      ATable.DetruireCS(ANumero);
      return true;
    } catch (...) {
      return false;
    }
  }
  // Writes by number without going through the window. If the article is also the current one, the
  // window keeps its old content until it is read again.
  template <class T, class A>
  static bool Modifier(T& ATable, uint32_t ANumero, const A& AArticle) {
    try {
      ATable.ModifierCS(ANumero, AArticle);
      return true;
    } catch (...) {
      return false;
    }
  }

  // --- Recording a cause ---

  void AjouterALExtraction(uint32_t ANumeroCours, const TypeCours& ACours) {
    // A child is represented by its parent: child 12 of parent 7 puts 7 into the list. The child's
    // own number is used when no parent is found. The caller has checked that the list exists.
    const uint32_t pere = ACours.ParenteCours == CoursFils ? P.NumeroDuPere(ANumeroCours) : 0;
    AjouterTrie(*E.ListeExtraction, pere ? pere : ANumeroCours);
  }
  // The cursor must be on the course concerned. The counter counts findings, not courses: a course
  // with three causes adds three.
  void SignalerCours(TypeCauseReparation ACause) {
    E.Causes.Inclure(ACause);
    const uint32_t n = C.NumeroArticleCourant();
    C.ArticleCourant.CauseReparation.Inclure(ACause);
    EnvoyerCours();
    // The list exists during a full run and is dropped by TesterUnCours, so a test of a single
    // course extracts nothing. A run that stops at the first cause extracts nothing either.
    if (E.Continuer && E.ListeExtraction && !CauseExclueDeLExtraction(ACause, C.ArticleCourant.CoursMobile))
      AjouterALExtraction(n, C.ArticleCourant);
    Compter(E.NombreCausesCours);
  }
  // The same for the course of that number, modified by number.
  void SignalerCoursNumero(uint32_t ANumeroCours, TypeCauseReparation ACause) {
    E.Causes.Inclure(ACause);
    TypeCours c;
    C.Get(ANumeroCours, c);
    c.CauseReparation.Inclure(ACause);
    Modifier(C, ANumeroCours, c);
    // The change went straight to the table. Without this reload a later EnvoyerCours would write
    // the old window back and lose the cause just added.
    if (C.NumeroArticleCourant() == ANumeroCours) C.AccederParNumero(ANumeroCours);
    if (E.Continuer && E.ListeExtraction && !CauseExclueDeLExtraction(ACause, c.CoursMobile))
      AjouterALExtraction(ANumeroCours, c);
    Compter(E.NombreCausesCours);
  }
  // Works like SignalerCours on the current resource, with its own counter and no extraction.
  void SignalerRessource(TypeCauseReparation ACause) {
    E.Causes.Inclure(ACause);
    R.ArticleCourant.CauseReparation.Inclure(ACause);
    EnvoyerRessource();
    Compter(E.NombreCausesRessources);
  }
  // For findings on records such as relations, links and unavailabilities: no article is marked,
  // so the cause lives only in the run's set and counter.
  void SignalerAutre(TypeCauseReparation ACause) {
    E.Causes.Inclure(ACause);
    Compter(E.NombreCausesAutres);
  }

  // --- Field repairs of the current course ---

  template <class V, class W>
  bool ReparerChamp(V TypeCours::*AChamp, const W& AVoulu, TypeCauseReparation ACause) {
    // The wanted value is converted first, so the comparison and the assignment both use the
    // field's own type.
    const V voulu = static_cast<V>(AVoulu);
    if (C.ArticleCourant.*AChamp == voulu) return false;
    // The cause is sent before the new value. If the repair is then refused, the reload brings
    // back the stored article with that cause on it.
    SignalerCours(ACause);
    if (E.Reparer) {
      C.ArticleCourant.*AChamp = voulu;
      EnvoyerCours();
    }
    // True means that the field differed, whether or not the repair was asked for or accepted.
    return true;
  }
  bool EstPere() const { return C.ArticleCourant.ParenteCours == CoursPere; }
  void ReparerParente(TypeParenteCours AParente) {
    TypeCours& c = C.ArticleCourant;
    if (c.ParenteCours == AParente) return;
    SignalerCours(ParenteInvalide);
    if (!E.Reparer) return;
    // A parent's state sums up its children and its own place is the not-placed value. Turned into
    // a simple course it would claim a position it does not have, so it goes back to the state to
    // be placed.
    if (c.ParenteCours == CoursPere && AParente == CoursSimple && EstPlace(c)) c.Etat = APoser;
    c.ParenteCours = AParente;
    EnvoyerCours();
  }
  void ReparerEtat(TypeEtatCours AEtat) {
    TypeCours& c = C.ArticleCourant;
    if (c.Etat == AEtat) return;
    SignalerCours(EstPere() ? EtatPereInvalide : EtatInvalide);
    if (!E.Reparer) return;
    c.Etat = AEtat;
    // A failed course carries a reason. The test knows none, so it replaces whatever an earlier
    // failure left there.
    if (AEtat == EnEchec) c.RaisonEchec = Indetermine;
    EnvoyerCours();
  }
  void ReparerPlace(uint32_t APlace) { ReparerChamp(&TypeCours::Place, APlace, EstPere() ? PlacePereInvalide : PlaceInvalide); }
  // Protection and owner are compared and changed as a pair, so a difference in both gives one
  // finding and one write.
  void ReparerProtection(TypeProtectionAcces AProtection, uint32_t AProprietaire) {
    TypeCours& c = C.ArticleCourant;
    if (c.Protection == AProtection && c.Proprietaire == AProprietaire) return;
    SignalerCours(ProtectionInvalide);
    if (!E.Reparer) return;
    c.Protection = AProtection;
    c.Proprietaire = AProprietaire;
    EnvoyerCours();
  }
  void ReparerCompactabilite(TypeEnsembleCompactabilite AVoulu) {
    // The parameter is a copy, so NonIdentique disappears from what is stored but stays in the
    // caller's set, where TesterCompactabilite still needs it.
    AVoulu.Exclure(NonIdentique);
    ReparerChamp(&TypeCours::Compactabilite, AVoulu, CompactabiliteInvalide);
  }
  // The course compacted, the table on the resulting course.
  void ReparerCompactage() {
    SignalerCours(CompactageInvalide);
    if (!E.Reparer) return;
    const uint32_t resultat = CompacterCours(C.NumeroArticleCourant(), &B);
    if (resultat && C.AccederParNumero(resultat)) EnvoyerCours();
  }

  // F run with the course table on course ANumero, its cursor restored.
  template <class F>
  void SurCours(uint32_t ANumero, F&& AAction) {
    // The cursor goes back when the scope ends, also when the action throws. A course that no
    // longer exists is skipped, so callers can walk a child list taken before some children were
    // deleted.
    TCurseurSauve sauve(&C);
    if (C.AccederParNumero(ANumero)) AAction();
  }
  // Reads the article without moving the cursor. A missing course answers false, so a relation
  // that leads to it is treated as broken.
  bool CoursDeParente(uint32_t ANumero, TypeParenteCours AParente) const {
    const auto* a = C.GetArticle(ANumero);
    return a && a->FContenu.ParenteCours == AParente;
  }

  // --- The course test ---

  void TesterCoursCourant() {
    if (C.ArticleCourant.Persistance == epLocale) return;
    // A family needs at least two children. A parent with one or none is compacted before the
    // other tests.
    if (EstPere() && P.NombreDeFils(C.NumeroArticleCourant()) < 2) ReparerCompactage();
    // Compaction can leave the table on another course or on none, so the number is read again
    // after it.
    const uint32_t n = C.NumeroArticleCourant();
    if (!n) return;
    // Parentage comes first because the tests of protection, placement, domains and relations all
    // branch on it.
    TesterRelationsParente(n);
    TesterCoursSansRessource(n);
    // The test just before may have deleted the course.
    if (!C.Existe(n)) return;
    C.AccederParNumero(n);
    // The duration is corrected before the placement test, which uses it to see whether the course
    // runs past the end of its day.
    TesterDuree();
    TesterProtection(n);
    TesterPlacement(n);
    TesterDomaines(n);
    TesterRelations(n);
    TesterCompactabilite(n);
  }

  // The finding goes to the course under the cursor, not to the course at the other end of the
  // relation.
  void DetruireRelationParente(uint32_t ARelation) {
    SignalerCours(RelationParenteInvalide);
    if (E.Reparer) Detruire(P, ARelation);
  }
  void TesterRelationsParente(uint32_t n) {
    const TypeParenteCours parente = C.ArticleCourant.ParenteCours;
    // Both lists are copies made before any deletion, so relations can be destroyed while the
    // lists are walked.
    const TCardinalDynArray commePere = P.NumerosArticlesDeCoursPereNumero(n);
    const TCardinalDynArray commeFils = P.NumerosArticlesDeCoursFilsNumero(n);
    if (parente == CoursPere) {
      for (uint32_t r : commeFils) DetruireRelationParente(r);
      // A relation counts only if its other end is marked as a child. A parent linked to one
      // missing course and one simple course loses both relations, and with fils at 0 it becomes
      // simple.
      uint32_t fils = 0;
      for (uint32_t r : commePere) {
        if (CoursDeParente(P.GetArticle(r)->FContenu.NumeroCoursFils, CoursFils))
          ++fils;
        else
          DetruireRelationParente(r);
      }
      if (fils == 0) ReparerParente(CoursSimple);
    } else if (parente == CoursFils) {
      for (uint32_t r : commePere) DetruireRelationParente(r);
      // The same rule from the other side: at least one relation must lead to a course marked as a
      // parent, or the child becomes simple.
      bool pereAtteint = false;
      for (uint32_t r : commeFils) {
        if (CoursDeParente(P.GetArticle(r)->FContenu.NumeroCoursPere, CoursPere))
          pereAtteint = true;
        else
          DetruireRelationParente(r);
      }
      if (!pereAtteint) ReparerParente(CoursSimple);
    } else {
      // A simple course takes part in no family, so its relations go in both roles.
      for (uint32_t r : commePere) DetruireRelationParente(r);
      for (uint32_t r : commeFils) DetruireRelationParente(r);
    }
  }

  // The union of the weeks of all the course's relations. It is empty when there are no relations
  // or when none of them has a week.
  TypeDomaine DomaineDesRelations(uint32_t ACours) {
    TypeDomaine d;
    for (uint32_t r : RC.NumerosArticlesDeCoursNumero(ACours)) d += RC.GetArticle(r)->FContenu.DomaineRelation;
    return d;
  }
  void TesterCoursSansRessource(uint32_t n) {
    // The parent and its children are listed before anything is deleted. SurCours skips those that
    // have gone by the time their turn comes.
    TCardinalDynArray cours{n};
    if (EstPere()) {
      const TCardinalDynArray fils = P.ListeFils(n);
      cours.insert(cours.end(), fils.begin(), fils.end());
    }
    for (uint32_t k : cours)
      SurCours(k, [&] {
        TypeCours& c = C.ArticleCourant;
        // A course is kept if it has either potential weeks of its own or at least one relation
        // with weeks. Both must be empty for the finding.
        if (!c.DomainePotentiel.EstVide() || !DomaineDesRelations(k).EstVide()) return;
        SignalerCours(CoursSansRessource);
        if (!E.Reparer) return;
        if (c.Etat == Impose) {
          c.Etat = Pose;
          EnvoyerCours();
        }
        TCompactageSuspendu suspendu;
        SupprimerCours(k, DomaineComplet, {Impose}, &B);
      });
  }

  void TesterDuree() {
    // Brings the duration between one place and one day. With 4 places per hour and 40 per day, 0
    // becomes 4 and 55 becomes 40, while 3 is left as it is.
    const TParametresTemps& t = *B.ParametresTemps();
    const uint32_t duree = C.ArticleCourant.Duree;
    if (duree == 0)
      ReparerChamp(&TypeCours::Duree, t.PlacesParHeure(), DureeInvalide);
    else if (duree > t.PlacesParJour())
      ReparerChamp(&TypeCours::Duree, t.PlacesParJour(), DureeInvalide);
  }

  void TesterProtection(uint32_t n) {
    // A course without an owner has free access. Children are left out here because they take
    // their values from the parent just below.
    if (C.ArticleCourant.ParenteCours != CoursFils && C.ArticleCourant.Proprietaire == 0)
      ReparerProtection(AccesLibre, 0);
    if (!EstPere()) return;
    // Copied out before the loop, because inside SurCours the window shows the child. They are
    // read after the parent's own repair, so the children receive the corrected values.
    const TypeProtectionAcces protection = C.ArticleCourant.Protection;
    const uint32_t proprietaire = C.ArticleCourant.Proprietaire;
    for (uint32_t f : P.ListeFils(n)) SurCours(f, [&] { ReparerProtection(protection, proprietaire); });
  }

  void VerifierPlacement() {
    const TypeCours& c = C.ArticleCourant;
    const uint32_t nonPlace = NonPlace();
    const uint32_t parJour = B.ParametresTemps()->PlacesParJour();
    const bool place = c.Place < nonPlace;
    // The place and the state must agree, the course must end within its day, and both values must
    // be in range. With 40 places per day, place 75 is position 35 of its day: a duration of 5
    // fits, since 35 + 5 = 40, and 6 does not. The test on parJour prevents a division by zero.
    const bool incoherent = place != EstPlace(c) || (place && parJour && c.Place % parJour + c.Duree > parJour) ||
                            c.Place > nonPlace || static_cast<int>(c.Etat) > static_cast<int>(NonPlacable);
    if (!incoherent) return;
    // Whatever the mismatch, the course loses its place and is marked as failed, so that both
    // fields agree again.
    ReparerPlace(nonPlace);
    ReparerEtat(EnEchec);
  }
  void TesterPlacement(uint32_t n) {
    if (!EstPere()) {
      VerifierPlacement();
      return;
    }
    // A parent has no place of its own; its children hold the places.
    ReparerPlace(NonPlace());
    // The parent's state is folded from the children's, each read after its own check. NonPlacable
    // is the starting value and remains if there are no children.
    TypeEtatCours etat = NonPlacable;
    for (uint32_t f : P.ListeFils(n))
      SurCours(f, [&] {
        VerifierPlacement();
        etat = EtatCoursPrioritaire(etat, C.ArticleCourant.Etat);
      });
    ReparerEtat(etat);
  }

  // Week domains of a simple or child course: cut to the year, the
  // potential weeks holding the course weeks.
  void DomainesDansLAnnee() {
    TypeCours& c = C.ArticleCourant;
    // On week domains, * is the intersection, + the union and - the difference. The union comes
    // after the two cuts so that repaired values are combined: course weeks {3, 4} and potential
    // weeks {4, 5} give potential weeks {3, 4, 5}.
    ReparerChamp(&TypeCours::DomaineCours, c.DomaineCours * DomaineComplet, DomaineCoursInvalide);
    ReparerChamp(&TypeCours::DomainePotentiel, c.DomainePotentiel * DomaineComplet, DomainePotentielInvalide);
    ReparerChamp(&TypeCours::DomainePotentiel, c.DomainePotentiel + c.DomaineCours, DomainePotentielInvalide);
  }
  void TesterDomaines(uint32_t n) {
    if (EstPere()) {
      TesterDomainesFamille(n);
      return;
    }
    DomainesDansLAnnee();
    TypeCours& c = C.ArticleCourant;
    // Children stop here, because TesterDomainesFamille settles their remaining fields from the
    // totals of the whole family.
    if (c.ParenteCours != CoursSimple) return;
    // Without superposition each session needs its own week: 12 sessions over 10 potential weeks
    // become 10.
    if (c.Fractionnement != Superposable) {
      const uint32_t semaines = c.DomainePotentiel.CompterSemaines();
      if (semaines < c.NombreSemaines) ReparerChamp(&TypeCours::NombreSemaines, semaines, NombreSeancesInvalide);
    } else if (!c.CoursMobile) {
      if (c.DomaineCours.CompterSemaines() == c.NombreSemaines)
        ReparerChamp(&TypeCours::Fractionnement, SansSuperposition, FractionnementInvalide);
      else
        ReparerChamp(&TypeCours::CoursMobile, true, MobiliteInvalide);
    }
    if (c.CoursMobile) {
      // A mobile course without a place holds no weeks yet, so only its session count matters,
      // kept between 1 and 999. Once it is placed, the count is the number of weeks it occupies.
      if (!EstPlace(c)) {
        ReparerChamp(&TypeCours::DomaineCours, TypeDomaine(), DomaineCoursInvalide);
        if (c.NombreSemaines == 0) ReparerChamp(&TypeCours::NombreSemaines, 1u, NombreSeancesInvalide);
        if (c.NombreSemaines > 999) ReparerChamp(&TypeCours::NombreSemaines, 999u, NombreSeancesInvalide);
      } else {
        ReparerChamp(&TypeCours::NombreSemaines, c.DomaineCours.CompterSemaines(), NombreSeancesInvalide);
      }
    } else {
      // A fixed course has the same course weeks and potential weeks. The course weeks win, unless
      // they are empty and can be filled from the potential ones.
      if (c.DomaineCours.EstVide() && !c.DomainePotentiel.EstVide())
        ReparerChamp(&TypeCours::DomaineCours, c.DomainePotentiel, DomaineCoursInvalide);
      else
        ReparerChamp(&TypeCours::DomainePotentiel, c.DomaineCours, DomainePotentielInvalide);
      ReparerChamp(&TypeCours::NombreSemaines, c.DomaineCours.CompterSemaines(), NombreSeancesInvalide);
    }
  }

  // The totals of a family's children.
  struct TTotauxFamille {
    // UnionCours covers all children, UnionPlaces only the placed ones.
    TypeDomaine UnionPotentiels, UnionCours, UnionPlaces;
    bool Chevauchement = false, Mobile = false;
    // These are sums of sessions, so a week shared by two children counts twice here and once in
    // the unions. TesterDomainesFamille uses that difference.
    uint32_t Places = 0, NonPlaces = 0;
  };
  void AjouterFilsAuxTotaux(TTotauxFamille& T) {
    // Repairs the child before adding it. Without repair the totals are made from the values as
    // stored.
    DomainesDansLAnnee();
    TypeCours& c = C.ArticleCourant;
    T.UnionPotentiels += c.DomainePotentiel;
    T.Chevauchement = !(c.DomaineCours * T.UnionCours).EstVide();
    T.UnionCours += c.DomaineCours;
    if (!EstPlace(c)) {
      // A child waiting for a place stands for at least one session; a placed one has as many as
      // it has weeks.
      if (c.NombreSemaines == 0) ReparerChamp(&TypeCours::NombreSemaines, 1u, NombreSeancesInvalide);
      T.NonPlaces += c.NombreSemaines;
    } else {
      ReparerChamp(&TypeCours::NombreSemaines, c.DomaineCours.CompterSemaines(), NombreSeancesInvalide);
      T.Places += c.NombreSemaines;
      T.UnionPlaces += c.DomaineCours;
    }
    // One mobile child with potential weeks beyond its course weeks is enough to make the whole
    // family mobile.
    if (c.CoursMobile && !(c.DomaineCours == c.DomainePotentiel)) T.Mobile = true;
  }
  void SupprimerFils(uint32_t AFils) {
    TCompactageSuspendu suspendu;
    SupprimerCours(AFils, DomaineComplet, {Impose}, &B);
  }
  void TesterDomainesFamille(uint32_t n) {
    const TCardinalDynArray fils = P.ListeFils(n);
    TTotauxFamille t;
    // The first pass only gathers totals and repairs each child on its own. The parent is settled
    // next, then a second pass brings the children in line with it.
    for (uint32_t f : fils) SurCours(f, [&] { AjouterFilsAuxTotaux(t); });
    // Caps the family at 999 sessions, at the expense of the unplaced ones: with 990 placed and 20
    // unplaced, 9 remain and the total is 999. The test on 999 keeps the unsigned subtraction from
    // going below zero.
    const uint32_t nonPlaces = std::min(t.NonPlaces, t.Places >= 999 ? 0u : 999u - t.Places);
    const uint32_t total = t.Places + nonPlaces;
    // More placed sessions than distinct placed weeks means that children share a week: two
    // children on week 5 alone give 2 sessions for 1 week. Fewer potential weeks than sessions
    // leads to the same answer, as sharing cannot then be avoided.
    const bool superposable = t.Places > t.UnionPlaces.CompterSemaines() || t.Chevauchement ||
                              t.UnionPotentiels.CompterSemaines() < total;
    // This reference follows the window. It means the parent here, after the children's walk has
    // restored the cursor, but would read the child inside the SurCours calls below.
    TypeCours& pere = C.ArticleCourant;
    const TypeGenreFractionnement fractionnement = superposable ? Superposable : pere.Fractionnement;
    // Superposition implies mobility, just as a simple course that is superposable may not stay
    // fixed.
    const bool mobile = t.Mobile || pere.CoursMobile || fractionnement == Superposable;
    ReparerChamp(&TypeCours::DomaineCours, t.UnionCours, DomaineCoursInvalide);
    if (mobile) {
      ReparerChamp(&TypeCours::NombreSemaines, total, NombreSeancesInvalide);
      ReparerChamp(&TypeCours::DomainePotentiel, t.UnionPotentiels, DomainePotentielInvalide);
    } else {
      ReparerChamp(&TypeCours::DomainePotentiel, t.UnionCours, DomainePotentielInvalide);
      ReparerChamp(&TypeCours::NombreSemaines, pere.DomaineCours.CompterSemaines(), NombreSeancesInvalide);
    }
    // The unplaced sessions still to be given out, lowered by each child whose count fits. With
    // repair, an unplaced child that finds none left is deleted.
    uint32_t reste = nonPlaces;
    TypeDomaine unionPlacesApres;
    for (uint32_t f : fils) {
      bool supprimer = false;
      SurCours(f, [&] {
        TypeCours& c = C.ArticleCourant;
        ReparerChamp(&TypeCours::Fractionnement, fractionnement, FractionnementInvalide);
        ReparerChamp(&TypeCours::CoursMobile, mobile, MobiliteInvalide);
        const bool place = EstPlace(c);
        // A superposable family shares all its potential weeks and a fixed child keeps to its own.
        // Otherwise a child gets the weeks no child occupies, plus its own if placed: with
        // potential weeks {1..6}, occupied weeks {1, 2, 3} and a child placed on {1, 2}, the
        // result is {1, 2, 4, 5, 6}. An unplaced sibling gets {4, 5, 6}.
        TypeDomaine potentiel = t.UnionPotentiels;
        if (!mobile)
          potentiel = c.DomaineCours;
        else if (fractionnement != Superposable)
          potentiel = t.UnionPotentiels - t.UnionCours + (place ? c.DomaineCours : TypeDomaine());
        ReparerChamp(&TypeCours::DomainePotentiel, potentiel, DomainePotentielInvalide);
        if (!mobile || place || static_cast<int>(c.Etat) > static_cast<int>(NonPlacable)) {
          ReparerChamp(&TypeCours::NombreSemaines, c.DomaineCours.CompterSemaines(), NombreSeancesInvalide);
        } else if (!E.Reparer || reste > 0) {
          ReparerChamp(&TypeCours::DomaineCours, TypeDomaine(), DomaineCoursInvalide);
          if (c.NombreSemaines > reste)
            ReparerChamp(&TypeCours::NombreSemaines, reste, NombreSeancesInvalide);
          else
            reste -= c.NombreSemaines;
        } else {
          supprimer = true;
        }
        // A child without sessions has nothing left to hold, so it goes too, but only when
        // repairing.
        if (E.Reparer && c.NombreSemaines == 0) supprimer = true;
        if (!supprimer && place) unionPlacesApres += c.DomaineCours;
      });
      // The deletion waits until SurCours has put the cursor back, so the child is not removed
      // while it is the current article.
      if (supprimer) SupprimerFils(f);
    }
    // Deleting children may have taken the parent away, and the window must be read again in any
    // case before it is written.
    if (!C.AccederParNumero(n)) return;
    // A mobile parent ends with the weeks of the placed children that were kept. The union from
    // the first pass could still hold weeks of unplaced or deleted ones.
    if (mobile) {
      ReparerChamp(&TypeCours::NombreSemaines, total, NombreSeancesInvalide);
      ReparerChamp(&TypeCours::DomaineCours, unionPlacesApres, DomaineCoursInvalide);
    } else {
      ReparerChamp(&TypeCours::NombreSemaines, C.ArticleCourant.DomaineCours.CompterSemaines(), NombreSeancesInvalide);
      ReparerChamp(&TypeCours::DomaineCours, C.ArticleCourant.DomainePotentiel, DomaineCoursInvalide);
    }
  }

  // --- Relations of a course ---

  TypeDomaine DomaineRelation(uint32_t ARelation) { return RC.GetArticle(ARelation)->FContenu.DomaineRelation; }

  void TesterDoublons(uint32_t n) {
    const bool pere = EstPere();
    // The distinct resources in the order of their first relation, so that each group of relations
    // is examined once.
    std::vector<uint32_t> ressources;
    for (uint32_t r : RC.NumerosArticlesDeCoursNumero(n)) {
      const uint32_t res = RC.GetArticle(r)->FContenu.NumeroRessource;
      if (std::find(ressources.begin(), ressources.end(), res) == ressources.end()) ressources.push_back(res);
    }
    for (uint32_t res : ressources) {
      const TCardinalDynArray relations = RC.NumerosArticlesDeCoursEtRessource(n, res);
      if (relations.size() < 2) continue;
      const auto* ressource = R.GetArticle(res);
      // A room resource may stand for several rooms, so it allows as many relations as it has
      // rooms. Other resources, and a missing one, allow 1.
      const uint32_t permises =
          ressource && ressource->FContenu.Genre == G::Salle ? ressource->FContenu.NombreSalles : 1;
      uint32_t reference = relations.front();
      for (size_t i = 1; i < relations.size(); ++i) {
        const uint32_t r = relations[i];
        const TypeDomaine dRef = DomaineRelation(reference), d = DomaineRelation(r);
        // Up to this limit a relation may stay if its weeks lie within the reference's. Otherwise
        // the weeks are redistributed without changing how often each is used: {1, 2, 3} and {3,
        // 4} become {1, 2, 3, 4} and {3}. If nothing is shared, the second relation is no longer
        // needed.
        if (i <= permises) {
          if ((d - dRef).EstVide()) continue;
          SignalerCours(RelationCoursInvalide);
          // A parent's relations follow from its children's, so they are reported here and left to
          // TesterRelationsDuPere.
          if (!E.Reparer || pere) continue;
          ModifierDomaineRelationCours(reference, dRef + d, &B);
          if ((d * dRef).EstVide())
            SupprimerRelationCoursNumero(r, true, &B);
          else
            ModifierDomaineRelationCours(r, d * dRef, &B);
        } else {
          SignalerCoursNumero(n, DoublonRelationCours);
          if (!E.Reparer) continue;
          // The union is stored in the later relation before the reference is deleted, so a
          // refused change loses no weeks. The survivor becomes the reference for the rest.
          if (ModifierDomaineRelationCours(r, d + dRef, &B) && SupprimerRelationCoursNumero(reference, true, &B))
            reference = r;
        }
      }
    }
  }

  void TesterRelationsDuPere(uint32_t n) {
    // For each resource, the weeks on which at least one child uses it: children on {1, 2} and {2,
    // 5} give {1, 2, 5}.
    std::map<uint32_t, TypeDomaine> unions;
    for (uint32_t f : P.ListeFils(n))
      for (uint32_t r : RC.NumerosArticlesDeCoursNumero(f)) {
        const TypeRelationCours& rel = RC.GetArticle(r)->FContenu;
        unions[rel.NumeroRessource] += rel.DomaineRelation;
      }
    std::vector<uint32_t> ressources;
    for (uint32_t r : RC.NumerosArticlesDeCoursNumero(n)) {
      const uint32_t res = RC.GetArticle(r)->FContenu.NumeroRessource;
      if (std::find(ressources.begin(), ressources.end(), res) == ressources.end()) ressources.push_back(res);
    }
    for (uint32_t res : ressources) {
      // The lookup creates a missing entry, so a resource that no child uses is expected to have
      // no weeks on the parent.
      const TypeDomaine voulu = unions[res];
      const TCardinalDynArray relations = RC.NumerosArticlesDeCoursEtRessource(n, res);
      // One relation with the expected weeks is enough. When there is none, the first relation
      // takes them and the others stay as they are.
      if (std::any_of(relations.begin(), relations.end(), [&](uint32_t r) { return DomaineRelation(r) == voulu; }))
        continue;
      SignalerCours(RelationCoursInvalide);
      if (E.Reparer) ModifierDomaineRelationCours(relations.front(), voulu, &B);
    }
  }

  void TesterDomainesDesRelations(uint32_t n) {
    const TCardinalDynArray relations = RC.NumerosArticlesDeCoursNumero(n);
    if (relations.empty()) return;
    const bool fils = C.ArticleCourant.ParenteCours == CoursFils;
    const bool mobile = C.ArticleCourant.CoursMobile;
    const uint32_t pere = fils ? P.NumeroDuPere(n) : 0;
    TypeDomaine reference = C.ArticleCourant.DomainePotentiel;
    // A mobile child's own potential weeks can leave out those its siblings occupy, so its
    // relations are measured against the wider domain of the parent.
    if (fils && mobile && C.Existe(pere)) reference = C.GetArticle(pere)->FContenu.DomainePotentiel;
    const TypeDomaine domaineCours = C.ArticleCourant.DomaineCours;
    const TypeCauseReparation cause = fils ? DomaineRelationFilsInvalide : DomaineRelationInvalide;
    bool hors = false;
    TypeDomaine couvert;
    for (uint32_t r : relations) {
      const TypeDomaine dr = DomaineRelation(r);
      const TypeDomaine d = dr * reference;
      couvert += d;
      // A relation without a usable week is removed; for a fixed course the week must also belong
      // to the course. One that lies partly outside is cut: {2, 3, 9} against {1..5} becomes {2,
      // 3}.
      if (d.EstVide() || (!mobile && (d * domaineCours).EstVide())) {
        hors = true;
        SignalerCours(cause);
        // A child's relation is reported but not removed here, as the family update after the loop
        // takes over.
        if (E.Reparer && !fils) SupprimerRelationCoursNumero(r, false, &B);
      } else if (!(dr == d)) {
        hors = true;
        SignalerCours(cause);
        if (E.Reparer) ModifierDomaineRelationCours(r, d, &B);
      }
      if (Arret()) break;
    }
    // With repair the parent's relations are rebuilt after a child is examined, even if none of
    // the child's relations changed.
    if (E.Reparer && fils && pere) {
      if (hors || couvert.EstVide()) MAJRelationsCoursPourPere(pere, &B);
      MAJRelationsCoursPourPere(pere, &B);
    }
  }

  // The group relations of a course that is not a parent agree with its
  // other relations; a child's parent rebuilds its relations after a
  // disagreement, repair or not.
  void TesterGroupes(uint32_t n) {
    const uint32_t desaccord = [&] {
      TCurseurSauve sauve(&C);
      return ControlerDomainesRessourcesDuCoursCourant(E.Reparer, &B);
    }();
    // Puts the stored article back into the window before a cause is added to it and sent.
    C.AccederParNumero(n);
    if (desaccord != 1) return;
    SignalerCours(RelationCoursInvalide);
    if (C.ArticleCourant.ParenteCours == CoursFils)
      if (const uint32_t pere = P.NumeroDuPere(n)) MAJRelationsCoursPourPere(pere, &B);
  }

  void TesterRelations(uint32_t n) {
    // Duplicates go first, so the later steps work on merged relations. A parent then needs only
    // the comparison with its children; the other courses go through the groups and then the
    // domains.
    TesterDoublons(n);
    C.AccederParNumero(n);
    if (EstPere()) {
      TesterRelationsDuPere(n);
      return;
    }
    TesterGroupes(n);
    if (C.AccederParNumero(n)) TesterDomainesDesRelations(n);
  }

  void TesterCompactabilite(uint32_t n) {
    const TypeParenteCours parente = C.ArticleCourant.ParenteCours;
    if (parente == CoursSimple) return;
    // Any member starts the test for the whole family, so the answer is the same whether the
    // parent or a child is the current course.
    const uint32_t pere = parente == CoursPere ? n : P.NumeroDuPere(n);
    if (!CoursDeParente(pere, CoursPere)) return;
    TCardinalDynArray fils = P.ListeFils(pere);
    // A second copy, because the comparison loop empties the first and the result must still be
    // written to each child.
    const TCardinalDynArray tous = fils;
    TypeEnsembleCompactabilite resultat;
    // Compares each pair once by dropping the first child after its round: a, b and c give a-b,
    // a-c, then b-c. After a NonEvaluable answer, each later round stops at its first pair.
    while (fils.size() > 1) {
      for (size_t j = 1; j < fils.size(); ++j) {
        const TypeEnsembleCompactabilite r = ComparerCours(fils.front(), fils[j], 0x7FFF, &B);
        for (TypeGenreCompactabilite g : {NonIdentique, NonCompactable, NonEvaluable})
          if (r.Contient(g)) resultat.Inclure(g);
        if (resultat.Contient(NonEvaluable)) break;
      }
      fils.erase(fils.begin());
    }
    SurCours(pere, [&] { ReparerCompactabilite(resultat); });
    for (uint32_t f : tous) SurCours(f, [&] { ReparerCompactabilite(resultat); });
    // An empty result means that no pair was kept apart, so the family can become one course
    // again. A single child forms no pair and ends here too.
    if (resultat.EstVide()) SurCours(pere, [&] { ReparerCompactage(); });
  }

  // --- Superposition ---

  // The placed course that is not a parent: each of its relations whose
  // resource cannot be given the course on the relation's weeks.
  // The course's relations with ARessource that share weeks of ASemaines
  // lose them (with repair); each reports a superposition. The weeks taken
  // away go into ARetirees. False when the walk is to stop.
  bool RetirerSemainesCommunes(uint32_t n, uint32_t ARessource, const TypeDomaine& ASemaines, TypeDomaine& ARetirees) {
    for (uint32_t r : RC.NumerosArticlesDeCoursEtRessource(n, ARessource)) {
      const TypeDomaine d = DomaineRelation(r);
      const TypeDomaine communes = d * ASemaines;
      if (communes.EstVide()) continue;
      SignalerCours(Superposition);
      // Weeks count as taken away only if the change was accepted, because the caller stops
      // comparing those weeks with the next resources.
      if (E.Reparer && ModifierDomaineRelationCours(r, d - communes, &B)) ARetirees += communes;
      if (!E.Continuer) return false;
    }
    return true;
  }
  // The resources in relation with a class, in the order of the relations'
  // creation: the second resources of its relations as first resource (but
  // itself), then the groups of its relations as second resource. Searched
  // in the relation indexes by the class's genre, which each relation copies.
  std::vector<uint32_t> RessourcesEnRelationAvecLaClasse(uint32_t AClasse) {
    using TRR = TypeRelationRessources;
    std::vector<uint32_t> liees;
    const auto* classe = R.GetArticle(AClasse);
    if (!classe) return liees;
    const G genre = classe->FContenu.Genre;
    TXiRelationRessources& t = *B.XiRelationRessources();
    std::vector<std::pair<uint32_t, uint32_t>> relations;  // (relation, resource)
    ParcourirIndex(
        t.FIndexParGenre1Ressource1Genre2EtRessource2, MasqueDe<TRR>([&](TRR& m) {
          m.GenreRessource1 = genre;
          m.NumeroRessource1 = AClasse;
        }),
        2, [&](const TRR& r) { return r.GenreRessource1 == genre && r.NumeroRessource1 == AClasse; },
        [&](uint32_t ANumero, const TRR& r) {
          // A resource has a relation with itself, as TesterRelationAvecElleMeme demands for named
          // ones. Kept here, it would make the class lose its own weeks.
          if (r.NumeroRessource2 != AClasse) relations.emplace_back(ANumero, r.NumeroRessource2);
        });
    // Marks where the first walk's results end, so the two parts can be sorted separately.
    const size_t dessous = relations.size();
    ParcourirIndex(
        t.FIndexParGenre2Ressource2Genre1EtRessource1, MasqueDe<TRR>([&](TRR& m) {
          m.GenreRessource2 = genre;
          m.NumeroRessource2 = AClasse;
          m.GenreRessource1 = G::Groupe;
        }),
        3,
        [&](const TRR& r) {
          return r.GenreRessource2 == genre && r.NumeroRessource2 == AClasse && r.GenreRessource1 == G::Groupe;
        },
        [&](uint32_t ANumero, const TRR& r) { relations.emplace_back(ANumero, r.NumeroRessource1); });
    // The indexes return relations in key order. Sorting the pairs by relation number restores the
    // order of creation inside each part without mixing the two.
    std::sort(relations.begin(), relations.begin() + static_cast<ptrdiff_t>(dessous));
    std::sort(relations.begin() + static_cast<ptrdiff_t>(dessous), relations.end());
    liees.reserve(relations.size());
    for (const auto& [relation, ressource] : relations) liees.push_back(ressource);
    return liees;
  }
  // A class of the course and its groups and parts, a part of the course and
  // the parts linked to it, in one course on the same weeks.
  void TesterRessourcesRedondantes(uint32_t n) {
    const auto relationsDeGenre = [&](G AGenre) { return RC.NumerosArticlesDeCoursEtGenre(n, AGenre); };
    for (uint32_t rc : relationsDeGenre(G::Classe)) {
      // A copy, since the relations of the course may be modified while its weeks are still being
      // compared.
      const TypeRelationCours rel = RC.GetArticle(rc)->FContenu;
      const std::vector<uint32_t> liees = RessourcesEnRelationAvecLaClasse(rel.NumeroRessource);
      TypeDomaine retirees;
      // The class keeps its weeks and the linked resource gives way: a class on {1, 2, 3} with its
      // part on {3, 4} leaves {4} to the part.
      for (uint32_t l : liees)
        if (!RetirerSemainesCommunes(n, l, rel.DomaineRelation, retirees)) return;
    }
    for (G genre : {G::TD, G::Option})
      for (uint32_t rc : relationsDeGenre(genre)) {
        // The list was made before the loop, and the relation may have gone since.
        if (!RC.Existe(rc)) continue;
        const TypeRelationCours rel = RC.GetArticle(rc)->FContenu;
        TCardinalDynArray parties;
        ListePartiesLieesALaRessource(rel.NumeroRessource, false, false, parties, &B);
        TypeDomaine aComparer = rel.DomaineRelation;
        for (uint32_t partie : parties) {
          TypeDomaine retirees;
          if (!RetirerSemainesCommunes(n, partie, aComparer, retirees)) return;
          // Weeks already taken from one part are not claimed again from the next. If the part is
          // on {1, 2} and its linked parts on {1} and {1, 2}, the first loses week 1, and the
          // second loses week 2 but keeps week 1.
          aComparer -= retirees;
        }
      }
  }

  void TesterSuperpositionCours(uint32_t n) {
    // The caller must have created the two superposition lists. A parent is left out, as the
    // places belong to its children.
    if (!C.AccederParNumero(n) || EstPere()) return;
    TesterRessourcesRedondantes(n);
    if (!C.AccederParNumero(n)) return;
    // Weeks just taken from a child must also leave the parent's relations, which are therefore
    // rebuilt before the occupation is examined.
    if (E.Reparer && C.ArticleCourant.ParenteCours == CoursFils &&
        C.ArticleCourant.CauseReparation.Contient(Superposition))
      if (const uint32_t pere = P.NumeroDuPere(n)) {
        MAJRelationsCoursPourPere(pere, &B);
        if (!C.AccederParNumero(n)) return;
      }
    // A copy of the course as it stands before the analysis. It is still needed at the end, when
    // the cursor may be elsewhere.
    const TypeCours cours = C.ArticleCourant;
    if (!EstPlace(cours) || cours.Persistance == epLocale) return;
    for (uint32_t r : RC.NumerosArticlesDeCoursNumero(n)) {
      const TypeRelationCours rel = RC.GetArticle(r)->FContenu;
      if (rel.Persistance == epLocale || rel.Genre == G::Groupe) continue;
      // Only weeks when the relation and the course both apply, within the year, can clash.
      const TypeDomaine d = rel.DomaineRelation * cours.DomaineCours * DomaineComplet;
      if (d.EstVide()) continue;
      TypeTableauIndices traites, complets, partiels;
      InitialiserTableauIndices(traites);
      InitialiserTableauIndices(complets);
      InitialiserTableauIndices(partiels);
      TypeDomaine libres;
      {
        // The analysis needs the resource table on this resource, so its cursor is saved and
        // restored around the call.
        TCurseurSauve ressource(&R);
        if (R.AccederParNumero(rel.NumeroRessource))
          AnalyserAffectationRessourceAuxCours({n}, rel.NumeroRessource, d, false, false, false, traites, complets,
                                               partiels, libres, &B, Occupation ? &*Occupation : nullptr);
      }
      // Read before the three tables are released.
      const bool complet = complets.NombreElements > 0;
      LibererTableauIndices(traites);
      LibererTableauIndices(complets);
      LibererTableauIndices(partiels);
      // The relation is in order if the resource is in the complete list, or if no requested week
      // is missing from libres. With d = {1, 2, 3} and libres = {1, 2}, week 3 is missing and the
      // course is listed.
      if (complet || (d - libres).EstVide()) continue;
      AjouterTrie(*E.CoursSuperposes, n);
      AjouterTrie(*E.RelationsSuperposees, r);
    }
    if (!E.Reparer || !std::binary_search(E.CoursSuperposes->begin(), E.CoursSuperposes->end(), n)) return;
    TypeResultatPlacementCours resultat;
    // Placing the course at the not-placed value takes it out of the timetable. If this is
    // refused, the course stays where it is and is not extracted.
    if (!PlacerCours(n, NonPlace(), cours.DomainePotentiel, cours.DomainePotentiel, resultat, &B)) return;
    // The operation can return another course number, which then becomes the current one; 0 means
    // the number has not changed.
    C.AccederParNumero(resultat.NumeroCours ? resultat.NumeroCours : n);
    if (E.ListeExtraction) AjouterALExtraction(n, cours);
  }
  size_t TailleSuperpositions() const { return E.CoursSuperposes->size() + E.RelationsSuperposees->size(); }

  // --- The test of one course ---

  bool TesterUnCours(uint32_t n, bool ARepare) {
    // One flag sets both: with repair the walk goes on after a cause, without repair the loops
    // that check may stop at the first.
    E.Reparer = E.Continuer = ARepare;
    E.Causes = {};
    // Dropping the list keeps SignalerCours from extracting anything during a single test.
    E.ListeExtraction.reset();
    TCurseurSauve sauve(&C);
    C.AccederParNumero(n);
    TesterCoursCourant();
    if (C.Existe(n)) {
      E.CoursSuperposes.emplace();
      E.RelationsSuperposees.emplace();
      C.AccederParNumero(n);
      const bool pere = EstPere();
      // For a parent the places to examine are those of its children, so each child is tested in
      // its place.
      const TCardinalDynArray cours = pere ? P.ListeFils(n) : TCardinalDynArray{n};
      // Without repair the children's tests change nothing but causes: the
      // resources they share are read once for all of them.
      if (pere && !ARepare) Occupation.emplace(B);
      for (uint32_t k : cours) TesterSuperpositionCours(k);
      Occupation.reset();
      // One more cause goes to the tested course itself, so a parent shows that one of its
      // children clashes.
      if (TailleSuperpositions() > 0 && C.AccederParNumero(n)) SignalerCours(Superposition);
      E.CoursSuperposes.reset();
      E.RelationsSuperposees.reset();
    }
    return E.Causes.EstVide();
  }

  void PasseSuperpositions() {
    TCurseurSauve sauve(&C);
    E.CoursSuperposes.emplace();
    E.RelationsSuperposees.emplace();
    // Without repair the pass changes nothing but the courses' causes.
    if (!E.Reparer) Occupation.emplace(B);
    for (uint32_t n : C.NumerosArticles()) {
      // A repair earlier in the pass may have deleted the course. Parents are skipped because
      // their children come up in this same walk.
      if (!C.Existe(n) || CoursDeParente(n, CoursPere)) continue;
      // The lists cover the whole pass, so only their growth tells whether this course added
      // something.
      const size_t avant = TailleSuperpositions();
      TesterSuperpositionCours(n);
      if (TailleSuperpositions() > avant && C.AccederParNumero(n)) SignalerCours(Superposition);
    }
    Occupation.reset();
    E.CoursSuperposes.reset();
    E.RelationsSuperposees.reset();
  }

  // --- The whole base ---

  void DemiPension() {
    // This adjustment happens in each mode and records no cause. A failure is swallowed so that it
    // does not end the run.
    try {
      TParametresDemiPension& dp = *B.DemiPension();
      if (dp.Activation() && dp.PlaceDemiJournee() != dp.Debut())
        AppelerServiceZV<IServiceDemiPension>(B, [&](IServiceDemiPension& s) {
          s.ModifierPlaceDemiJournee(dp.Debut());
          return TRef<IResultat>();
        });
    } catch (...) {
    }
  }

  void ViderCausesDesCours() {
    TCurseurSauve sauve(&C);
    for (uint32_t n : C.NumerosArticles()) {
      // Only courses that carry a cause are written. They are cleared before the tests, so the
      // marks found after a full run all come from that run.
      if (!C.AccederParNumero(n) || C.ArticleCourant.CauseReparation.EstVide()) continue;
      C.ArticleCourant.CauseReparation = {};
      C.ModifierArticleCourant();
    }
  }

  // The family relations: those of subjects that are missing or that the
  // family does not classify deleted one by one, then those of any kind the
  // family does not classify (a value from 7 up is of no kind, so of none a
  // family classifies) collected and deleted after the walk. No cause is
  // recorded. This program has no screen to wait on.
  void RelationsDeFamilles() {
    TXiFamille& familles = *B.XiFamille();
    TXiRelationFamille& relations = *B.XiRelationFamille();
    TCardinalDynArray horsGenres;
    horsGenres.reserve(100);
    for (uint32_t n : relations.NumerosArticles()) {
      const auto* a = relations.GetArticle(n);
      const auto* famille = a ? familles.GetArticle(a->FContenu.NumeroFamille) : nullptr;
      // A relation whose family is missing is left as it is.
      if (!famille) continue;
      const TypeRelationFamille& rel = a->FContenu;
      const TypeGenresFamilles genres = famille->FContenu.Genres;
      if (rel.GenreFamille == GF_Matieres &&
          (!genres.Contient(GF_Matieres) || !B.XiMatiere()->Existe(rel.NumeroElement))) {
        Detruire(relations, n);
      } else if (!genres.Contient(rel.GenreFamille)) {
        horsGenres.push_back(n);
      }
    }
    for (uint32_t n : horsGenres) Detruire(relations, n);
  }

  void DomainesDesDisponibilites() {
    const auto couper = [](auto& ATable) {
      for (uint32_t n : ATable.NumerosArticles()) {
        auto d = ATable.GetArticle(n)->FContenu;
        const TypeDomaine coupe = d.DomaineDisponibilite * DomaineComplet;
        // Only entries with weeks outside the year are written, and no cause is recorded for them.
        if (d.DomaineDisponibilite.FBits == coupe.FBits) continue;
        d.DomaineDisponibilite = coupe;
        Modifier(ATable, n, d);
      }
    };
    couper(*B.XiDisponibiliteRessource());
    couper(*B.XiDisponibiliteCours());
  }

  // Overlapping entries of one table: false when the walk stopped.
  template <class T>
  bool Chevauchements(T& ATable) {
    using A = std::decay_t<decltype(ATable.GetArticle(0)->FContenu)>;
    // Sorting brings together the entries with the same article and genre. The stable sort keeps
    // the table's order inside a group, so the earlier entry keeps its places and the later one
    // gives way.
    std::vector<uint32_t> numeros = ATable.NumerosArticles();
    std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t x, uint32_t y) {
      const A &a = ATable.GetArticle(x)->FContenu, &b = ATable.GetArticle(y)->FContenu;
      return std::tie(a.NumeroArticle, a.Genre) < std::tie(b.NumeroArticle, b.Genre);
    });
    const uint32_t places = B.ParametresTemps()->PlacesParSemaine();
    std::vector<bool> grille;
    bool repare = true;
    for (size_t i = 0; i < numeros.size();) {
      const A premier = ATable.GetArticle(numeros[i])->FContenu;
      // One flag per place of the week, cleared for each group: entries of different articles or
      // genres do not disturb one another.
      grille.assign(places, false);
      bool trouve = false;
      for (; i < numeros.size(); ++i) {
        const uint32_t n = numeros[i];
        A a = ATable.GetArticle(n)->FContenu;
        if (a.NumeroArticle != premier.NumeroArticle || a.Genre != premier.Genre) break;
        const uint32_t debut = a.PlaceDebut, fin = std::min(a.PlaceFin, places ? places - 1 : 0);
        // The first and last place of the entry that are already taken. With 10 to 14 taken, an
        // entry from 12 to 20 gives f = 12 and e = 14. If nothing is taken, f keeps its starting
        // value.
        uint32_t f = UINT32_MAX, e = 0;
        for (uint32_t p = debut; p <= fin && p < places; ++p) {
          if (grille[p]) {
            f = std::min(f, p);
            e = std::max(e, p);
          } else {
            grille[p] = true;
          }
        }
        if (f == UINT32_MAX) continue;
        trouve = true;
        SignalerAutre(IndisponibiliteInvalide);
        repare = E.Reparer && ReparerIntervalle(ATable, n, a, f, e);
      }
      // In stop mode a group with a finding ends the walk unless its last repair succeeded.
      // Without repair the value is false, so the walk ends.
      if (trouve && !E.Continuer && !repare) return false;
    }
    return true;
  }
  // Removes places f to e from the entry. For an entry from 10 to 20: 10 to 20 deletes it, 15 to
  // 20 leaves 10 to 14, 10 to 12 leaves 13 to 20, and 13 to 15 splits it into 10 to 12 and 16 to
  // 20. f - 1 is computed only when places come before f.
  template <class T, class A>
  bool ReparerIntervalle(T& ATable, uint32_t n, A& a, uint32_t f, uint32_t e) {
    if (f == a.PlaceDebut && e == a.PlaceFin) return Detruire(ATable, n);
    if (a.PlaceDebut < f && e == a.PlaceFin) {
      a.PlaceFin = f - 1;
      return Modifier(ATable, n, a);
    }
    if (f == a.PlaceDebut && e < a.PlaceFin) {
      a.PlaceDebut = e + 1;
      return Modifier(ATable, n, a);
    }
    const uint32_t finAncienne = a.PlaceFin;
    a.PlaceFin = f - 1;
    if (!Modifier(ATable, n, a)) return false;
    // The second half copies the entry already shortened, so it keeps the article and genre; Ident
    // is cleared because it is created as a new entry. The first half is stored before it, so the
    // two do not overlap.
    A suite = a;
    suite.Ident = 0;
    suite.PlaceDebut = e + 1;
    suite.PlaceFin = finAncienne;
    try {
      ATable.CreerCS(suite);
      return true;
    } catch (...) {
      return false;
    }
  }

  void TousLesCours() {
    // The list is taken once. Courses deleted by an earlier test, such as children removed with
    // their family, are passed over.
    const TCardinalDynArray cours = C.NumerosArticles();
    TCurseurSauve sauve(&C);
    for (uint32_t n : cours) {
      if (Arret()) return;
      if (!C.AccederParNumero(n)) continue;
      TesterCoursCourant();
    }
  }

  // The order of the two ends matters: a class may come before a TD, but not the reverse.
  // Teachers, groups and classes may be linked within their genre only to themselves, while parts
  // and rooms may be linked to others of theirs. A genre outside the listed ones is refused.
  static bool RelationRessourcesValide(G A, uint32_t ANumero1, G B2, uint32_t ANumero2) {
    switch (A) {
      case G::Professeur:
        return B2 == G::Professeur && ANumero1 == ANumero2;
      case G::Groupe:
        return (B2 == G::Groupe && ANumero1 == ANumero2) || B2 == G::Classe || B2 == G::TD || B2 == G::Option;
      case G::Classe:
        return (B2 == G::Classe && ANumero1 == ANumero2) || B2 == G::TD || B2 == G::Option;
      case G::TD:
      case G::Option:
        return B2 == G::TD || B2 == G::Option;
      case G::Salle:
        return B2 == G::Salle;
    }
    return false;
  }
  void RelationsDeRessources() {
    TXiRelationRessources& t = *B.XiRelationRessources();
    for (uint32_t n : t.NumerosArticles()) {
      const auto* a = t.GetArticle(n);
      if (!a) continue;
      const TypeRelationRessources& r = a->FContenu;
      if (RelationRessourcesValide(r.GenreRessource1, r.NumeroRessource1, r.GenreRessource2, r.NumeroRessource2))
        continue;
      SignalerAutre(RelationRessourceInvalide);
      if (E.Reparer) Detruire(t, n);
    }
  }

  // --- Resources ---

  bool ModifierNomCourant(const Chaine& ANom) {
    // On refusal the window shows the old name again, so the caller can try another one.
    R.ArticleCourant.Nom = ANom;
    return EnvoyerRessource();
  }
  void Ressources() {
    TCurseurSauve sauve(&R);
    std::vector<bool> videVu(6, false);
    for (uint32_t n : R.NumerosArticles()) {
      if (!R.AccederParNumero(n)) continue;
      TypeRessource& r = R.ArticleCourant;
      const int genre = static_cast<int>(r.Genre);
      // Tested before the genre is used as an index into videVu, which has six entries.
      if (genre >= 6) {
        SignalerRessource(GenreInvalide);
        if (E.Reparer) SupprimerTableauRessources({n}, nullptr, &B);
        continue;
      }
      if (r.Nom.empty() && r.Code.empty()) {
        // One resource with neither name nor code is accepted per genre, the first one met. The
        // following ones are findings.
        if (!videVu[static_cast<size_t>(genre)]) {
          videVu[static_cast<size_t>(genre)] = true;
        } else {
          SignalerRessource(NomRessourceVide);
          if (E.Reparer) SupprimerTableauRessources({n}, nullptr, &B);
        }
        continue;
      }
      if (r.Nom.empty()) {
        SignalerRessource(NomRessourceVide);
        if (E.Reparer) {
          // A group without a name, parts or courses has nothing worth keeping, so it is deleted.
          // Any other resource is given a name, its code first and the recovery name if the code
          // is refused.
          if (r.Genre == G::Groupe && NombrePartiesDeLaRessourceCourante(&B) == 0 &&
              RC.NumerosArticlesDeRessourceNumero(n).empty()) {
            SupprimerTableauRessources({n}, nullptr, &B);
            continue;
          }
          if (!ModifierNomCourant(Chaine(R.ArticleCourant.Code))) ModifierNomCourant(Chaine(KNomRecuperation));
        }
      }
      // The repairs above may have removed the resource or left the window elsewhere.
      if (!R.Existe(n) || !R.AccederParNumero(n)) continue;
      TesterPartitionSansNom(n);
      TesterPrenom();
      TesterProtectionSalle(n);
      TesterRelationAvecElleMeme(n);
      // Comes last because it may delete the resource, which the other tests need as the current
      // one.
      TesterMereDeLaPartie(n);
    }
  }
  // A named TD or option: its mother a named class, related to it, and no
  // other class related to it.
  void TesterMereDeLaPartie(uint32_t n) {
    if (!R.AccederParNumero(n)) return;
    const TypeRessource partie = R.ArticleCourant;
    if ((partie.Genre != G::TD && partie.Genre != G::Option) || partie.Nom.empty()) return;
    const auto* requetes = static_cast<const TRequetesRessources*>(B.RequetesRessources());
    // Without the query object the mother is 0, and the part is then treated as having none.
    const uint32_t mere = requetes ? requetes->NumeroMere(n) : 0;
    const auto* m = mere ? R.GetArticle(mere) : nullptr;
    const bool mereValide = m && m->FContenu.Genre == G::Classe && !m->FContenu.Nom.empty();
    TXiRelationRessources& t = *B.XiRelationRessources();
    // The part points to a mother that exists but is not a named class, so the relations between
    // the two are cut in both directions.
    if (m && !mereValide) {
      SignalerAutre(RelationRessourceInvalide);
      if (E.Reparer)
        for (uint32_t r : t.NumerosArticles()) {
          const TypeRelationRessources& x = t.GetArticle(r)->FContenu;
          if ((x.NumeroRessource1 == mere && x.NumeroRessource2 == n) ||
              (x.NumeroRessource1 == n && x.NumeroRessource2 == mere))
            Detruire(t, r);
        }
    }
    bool lieeALaMere = false;
    // A part belongs to one class. Relations from classes other than a valid mother are findings,
    // while those from groups or other parts are passed over.
    for (uint32_t r : t.NumerosArticlesDeRessource2Numero(n)) {
      const TypeRelationRessources& x = t.GetArticle(r)->FContenu;
      if (x.GenreRessource1 != G::Classe) continue;
      if (mereValide && x.NumeroRessource1 == mere) {
        lieeALaMere = true;
        continue;
      }
      SignalerAutre(RelationRessourceInvalide);
      if (E.Reparer) Detruire(t, r);
    }
    if (mereValide && !lieeALaMere) {
      SignalerAutre(RelationRessourceInvalide);
      if (E.Reparer) {
        // The class goes first and the part second, the order that RelationRessourcesValide
        // accepts.
        TypeRelationRessources rel{};
        rel.GenreRessource1 = G::Classe;
        rel.NumeroRessource1 = mere;
        rel.GenreRessource2 = partie.Genre;
        rel.NumeroRessource2 = n;
        try {
          t.CreerCS(rel);
        } catch (...) {
        }
      }
    }
    // Without a valid mother the part itself is removed, after its wrong relations have been dealt
    // with.
    if (!mereValide) {
      SignalerAutre(RelationRessourceInvalide);
      if (E.Reparer) SupprimerTableauRessources({n}, nullptr, &B);
    }
  }
  void TesterPartitionSansNom(uint32_t n) {
    if (R.ArticleCourant.Genre != G::Classe || R.ArticleCourant.Nom.empty()) return;
    // A named class needs one partition without a name. A missing one is created from the class
    // number alone.
    if (NumeroPartitionSansNomDeLaClasse(n, &B)) return;
    SignalerRessource(PartitionOptionManquante);
    if (!E.Reparer) return;
    TypePartition p{};
    p.NumeroClasse = n;
    try {
      B.XiPartition()->CreerCS(p);
    } catch (...) {
    }
  }
  void TesterPrenom() {
    TypeRessource& r = R.ArticleCourant;
    // Only teachers may have a first name.
    if (r.Genre == G::Professeur || r.Prenom.empty()) return;
    SignalerRessource(PrenomInvalide);
    if (!E.Reparer) return;
    // Copied because a refused send reloads the window, and the numbered names must all start from
    // the original one.
    const Chaine nom(r.Nom);
    r.Prenom = Chaine();
    if (EnvoyerRessource()) return;
    // If clearing the first name is refused, numbered names are tried: "Salle A" becomes "Salle
    // A_2", then "Salle A_3". The cut at 26 leaves room for the underscore and three digits, 30
    // characters in all. When all are refused, the resource keeps its first name.
    const Chaine base = nom.substr(0, 26) + u"_";
    for (int i = 2; i <= 999; ++i) {
      R.ArticleCourant.Prenom = Chaine();
      R.ArticleCourant.Nom = base + plat::FromUtf8(std::to_string(i));
      if (EnvoyerRessource()) return;
    }
  }
  void TesterProtectionSalle(uint32_t n) {
    TypeRessource& r = R.ArticleCourant;
    // A room without an owner may be neither protected nor listed in the protection entries.
    if (r.Genre != G::Salle || r.Proprietaire != 0) return;
    if (r.Protection == AccesProtege) {
      SignalerRessource(ProtectionInvalide);
      if (E.Reparer) {
        R.ArticleCourant.Protection = AccesLibre;
        EnvoyerRessource();
      }
    }
    auto& protections = *B.XiProtectionRessource();
    // Looks again after deleting, until no entry is left. The exits for a refused deletion, for a
    // test without repair and for stop mode keep the loop from running for ever.
    for (;;) {
      TCardinalDynArray droits;
      for (uint32_t p : protections.NumerosArticles())
        if (protections.GetArticle(p)->FContenu.NumeroRessource == n) droits.push_back(p);
      if (droits.empty()) return;
      SignalerRessource(ProtectionInvalide);
      if (!E.Reparer) return;
      bool supprimes = true;
      for (uint32_t p : droits) supprimes = Detruire(protections, p) && supprimes;
      if (!supprimes || !E.Continuer) return;
    }
  }
  void TesterRelationAvecElleMeme(uint32_t n) {
    const TypeRessource& r = R.ArticleCourant;
    // A named resource must have a relation with itself, and a missing one is created.
    // RessourcesEnRelationAvecLaClasse leaves these relations out when it looks for linked
    // resources.
    if (r.Nom.empty() || AccederRelationRessources(n, n, &B)) return;
    SignalerAutre(RelationRessourceInvalide);
    if (!E.Reparer) return;
    TypeRelationRessources rel{};
    rel.GenreRessource1 = rel.GenreRessource2 = r.Genre;
    rel.NumeroRessource1 = rel.NumeroRessource2 = n;
    try {
      B.XiRelationRessources()->CreerCS(rel);
    } catch (...) {
    }
  }

  void LiensEntreParties() {
    TXiLiensPartie& liens = *B.XiLiensPartie();
    const TRequetesRessources* requetes = static_cast<const TRequetesRessources*>(B.RequetesRessources());
    const bool parEleves = B.ParametresConfiguration()->GestionParEleves();
    for (uint32_t n : liens.NumerosArticles()) {
      const auto* a = liens.GetArticle(n);
      if (!a) continue;
      const uint32_t r1 = a->FContenu.NumeroRessource1, r2 = a->FContenu.NumeroRessource2;
      const uint32_t m1 = requetes ? requetes->NumeroMere(r1) : 0, m2 = requetes ? requetes->NumeroMere(r2) : 0;
      bool valide;
      // A part linked to its own mother is refused. Two parts of the same mother may be linked;
      // parts of different mothers, or of unknown ones, need a common student, and that counts
      // only when the base is managed by students.
      if (m1 == r2 || m2 == r1)
        valide = false;
      else if (m1 && m1 == m2)
        valide = true;
      else
        valide = parEleves && PartiesPartagentUnEleve(r1, r2);
      if (valide) continue;
      SignalerAutre(LiensPartieInvalide);
      if (E.Reparer) Detruire(liens, n);
    }
  }
  bool PartiesPartagentUnEleve(uint32_t r1, uint32_t r2) {
    TXiRelationRessourceEleve& t = *B.XiRelationRessourceEleve();
    TCardinalDynArray eleves1 = t.NumerosElevesDeRessourceNumero(r1), eleves2 = t.NumerosElevesDeRessourceNumero(r2);
    // Sorting one list is enough: each student of the other is then looked up by binary search. An
    // empty list on either side gives false.
    std::sort(eleves1.begin(), eleves1.end());
    return std::any_of(eleves2.begin(), eleves2.end(),
                       [&](uint32_t e) { return std::binary_search(eleves1.begin(), eleves1.end(), e); });
  }

  void TesterLaBase() {
    // The first four steps record no cause, so there is no stop check between them.
    DemiPension();
    if (E.VerificationComplete) ViderCausesDesCours();
    RelationsDeFamilles();
    DomainesDesDisponibilites();
    if (!Chevauchements(*B.XiDisponibiliteCours()) || Arret()) return;
    if (!Chevauchements(*B.XiDisponibiliteRessource()) || Arret()) return;
    TousLesCours();
    if (Arret()) return;
    RelationsDeRessources();
    if (Arret()) return;
    Ressources();
    if (Arret()) return;
    LiensEntreParties();
    if (Arret()) return;
    // Superpositions come last, because they depend on the durations, places and relations that
    // the earlier steps may have corrected.
    if (E.VerificationComplete) PasseSuperpositions();
  }

  TBaseXiZV& B;
  TEtatTestsZV& E;
  TXiCours& C;
  TXiRelationCours& RC;
  TXiRelationParenteCours& P;
  TXiRessource& R;
  // The resources' placed courses, during a superposition test that repairs nothing.
  std::optional<TOccupationFigee> Occupation;
};

// Writes the exact bits, lowest byte first, whatever the byte order of the machine. 1.0 gives six
// zero bytes, then 0xF0 and 0x3F.
void EcrireDouble(uint8_t* AOctets, double AValeur) {
  const uint64_t bits = std::bit_cast<uint64_t>(AValeur);
  for (int i = 0; i < 8; ++i) AOctets[i] = static_cast<uint8_t>(bits >> (8 * i));
}
double LireDouble(const uint8_t* AOctets) {
  uint64_t bits = 0;
  // Each byte is widened to 64 bits before the shift; shifting a plain int by 32 or more would be
  // undefined.
  for (int i = 0; i < 8; ++i) bits |= uint64_t{AOctets[i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace

// Fixed layout: the verification date in bytes 0 to 7, the repair date in 8 to 15, then two 16-bit
// counts, low byte first. 300 repaired courses give 44 and 1. NombreAutresRepares has no bytes
// here, and reading leaves it unchanged. LireOctetsEtatTests must keep the same positions.
TypeEtatTests OctetsEtatTests(const TypeEtatStockeTests& AEtat) {
  TypeEtatTests o{};
  EcrireDouble(&o[0], AEtat.DateDerniereVerification.Value);
  EcrireDouble(&o[8], AEtat.DateDerniereReparation.Value);
  o[16] = static_cast<uint8_t>(AEtat.NombreCoursRepares);
  o[17] = static_cast<uint8_t>(AEtat.NombreCoursRepares >> 8);
  o[18] = static_cast<uint8_t>(AEtat.NombreRessourcesReparees);
  o[19] = static_cast<uint8_t>(AEtat.NombreRessourcesReparees >> 8);
  return o;
}

void LireOctetsEtatTests(const TypeEtatTests& AOctets, TypeEtatStockeTests& AEtat) {
  AEtat.DateDerniereVerification = TDateTime(LireDouble(&AOctets[0]));
  AEtat.DateDerniereReparation = TDateTime(LireDouble(&AOctets[8]));
  // The shift comes before the bitwise or, so 44 and 1 give 44 + 256 = 300.
  AEtat.NombreCoursRepares = static_cast<uint16_t>(AOctets[16] | AOctets[17] << 8);
  AEtat.NombreRessourcesReparees = static_cast<uint16_t>(AOctets[18] | AOctets[19] << 8);
}

TEtatTestsZV& EtatTests(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Created on the first call and held by the base, so each caller gets the same object and the
  // results last from one run to the next.
  if (!b.EtatTests()) b.SetEtatTests(TRef<IInterface>(::Creer<TEtatTestsZV>()->AsIInterface()));
  return *dynamic_cast<TEtatTestsZV*>(b.EtatTests().get());
}

// Resets only the stored dates and counts. The mode and causes of a run in progress are not
// touched.
void InitialiserEtatTests(TBaseXiZV* ABase) { EtatTests(ABase).Stocke = {}; }

void LireEtatTests(const TypeEtatTests& AOctets, TBaseXiZV* ABase) {
  LireOctetsEtatTests(AOctets, EtatTests(ABase).Stocke);
}

TypeEtatTests EcrireEtatTests(TBaseXiZV* ABase) { return OctetsEtatTests(EtatTests(ABase).Stocke); }

bool TesterCours(uint32_t ANumeroCours, bool ARepare, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // During a full run the answer is true without any test, because a single test would overwrite
  // that run's mode, causes and extraction list. A missing course also gives true, as there is
  // nothing to find.
  if (!b.XiCours()->Existe(ANumeroCours) || EtatTests(&b).EnCours) return true;
  return TTesteur(b).TesterUnCours(ANumeroCours, ARepare);
}

// Uses the mode already in the state, so PreparerVerification has to come first.
void TesterLaBase(TBaseXiZV* ABase) { TTesteur(BaseDesRegles(ABase)).TesterLaBase(); }

// Runs this pass alone, with the repair and stop settings already in the state.
void TesterSuperpositions(TBaseXiZV* ABase) { TTesteur(BaseDesRegles(ABase)).PasseSuperpositions(); }

namespace {
// The end of a run, whichever way it ends: the extraction list handed out
// and dropped, running cleared.
void RendreExtraction(TEtatTestsZV& AEtat, TCardinalDynArray& ACoursExtraits) {
  ACoursExtraits = AEtat.ListeExtraction ? *AEtat.ListeExtraction : TCardinalDynArray{};
  AEtat.ListeExtraction.reset();
  AEtat.EnCours = false;
  AEtat.VerificationComplete = false;
}
}  // namespace

void PreparerVerification(TypeGenreVerification AGenre, TBaseXiZV* ABase) {
  TEtatTestsZV& e = EtatTests(ABase);
  // Three modes result: repair and continue, stop at the first cause without repair, or continue
  // without repair.
  e.Reparer = AGenre == AvecReparation;
  e.Continuer = AGenre != AvecArret;
  e.Causes = {};
  e.NombreCausesCours = e.NombreCausesRessources = e.NombreCausesAutres = 0;
  e.EnCours = true;
  e.VerificationComplete = true;
  // Replaces any list from an earlier run with an empty one, which also turns extraction on.
  e.ListeExtraction.emplace();
}

bool TerminerVerification(TypeGenreVerification AGenre, TDateTime AMaintenant, TCardinalDynArray& ACoursExtraits,
                          TBaseXiZV* ABase) {
  TEtatTestsZV& e = EtatTests(ABase);
  const bool trouve = !e.Causes.EstVide();
  // The base counts as verified if nothing was found or if the findings went through a repair run.
  // A run that only reports causes leaves the old date.
  if (!trouve || AGenre == AvecReparation) e.Stocke.DateDerniereVerification = AMaintenant;
  // The repair date and counts change only after a repair run that found something, so the figures
  // of the last such run are kept until then.
  if (trouve && AGenre == AvecReparation) {
    e.Stocke.DateDerniereReparation = AMaintenant;
    e.Stocke.NombreCoursRepares = e.NombreCausesCours;
    e.Stocke.NombreRessourcesReparees = e.NombreCausesRessources;
    e.Stocke.NombreAutresRepares = e.NombreCausesAutres;
  }
  RendreExtraction(e, ACoursExtraits);
  return trouve;
}

bool VerifierLaBase(TypeGenreVerification AGenre, TCardinalDynArray& ACoursExtraits, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  PreparerVerification(AGenre, &b);
  try {
    TesterLaBase(&b);
  } catch (...) {
    // The courses found before the failure are handed out all the same.
    RendreExtraction(EtatTests(&b), ACoursExtraits);
    // The state was cleared just before. Had EnCours stayed set, TesterCours would from then on
    // answer true without testing.
    throw;
  }
  // The time is taken after the tests, so the dates recorded are those of the end of the run.
  return TerminerVerification(AGenre, plat::Now(), ACoursExtraits, &b);
}
