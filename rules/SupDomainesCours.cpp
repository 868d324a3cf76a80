/*
 * Tries a change to the weeks of the current course on the course table itself, judges it, then
 * undoes it. VerifierModificationDomainesCoursCourant builds a TEssaiDomaines, whose Verdict runs
 * the request in a fixed order: potential weeks added, course weeks removed, course weeks added,
 * meeting count set, potential weeks removed. The limits of each step come from
 * CalculerBornesDomainesCoursCourant, which reads the current course as the earlier steps have
 * left it. The remaining functions share out the potential weeks of a mobile family and intersect
 * a course's weeks with those of its children.
 */
#include "rules/SupDomainesCours.h"

#include <cstring>

#include "rules/BaseRegles.h"
#include "rules/SupParenteCours.h"
#include "users/droits/AutorisationEdition.h"

namespace {
constexpr int32_t KNombreSemainesMaxi = 999;

int32_t Semaines(const TypeDomaine& ADomaine) { return static_cast<int32_t>(ADomaine.CompterSemaines()); }
bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The trial of one request on the current course: each step changes the
// table's window and writes it, so that later bounds see the change; every
// exit puts the article back as it was.
class TEssaiDomaines {
 public:
  TEssaiDomaines(TBaseXiZV& ABase, TypeModificationDomainesCours& AModification)
      : B(ABase), M(AModification), FCours(ABase.XiCours()), C(FCours->ArticleCourant), FCopie(C) {}
  ~TEssaiDomaines() {
    // The window goes back first because ModifierArticleCourant writes what the window holds. The
    // table needs a second write only if a step has reached it.
    C = FCopie;
    if (FEcrit) FCours->ModifierArticleCourant();
  }

  uint8_t Verdict() {
    uint8_t verdict = KDomainesInchanges;
    if (CoursCourantProtegePourUtilisateurConnecte(&B)) return KDomainesRefuses;
    // The family's potential weeks beside the course's and the meetings the
    // others need (compared signed: the count may be negative).
    TypeDomaine dp;
    int32_t d = 0;
    if (C.ParenteCours == CoursFils) {
      dp = DomainePotentielDuPere(&B) - C.DomainePotentiel;
      // A father with 4 meetings and a child with 2 give d = 2. For a course that is not a child
      // dp stays empty and d stays 0, so the comparisons below weigh the course alone.
      d = static_cast<int32_t>(NombreSemainesDuPere(&B)) - static_cast<int32_t>(C.NombreSemaines);
    }
    const bool cumulable = C.Fractionnement == Superposable;
    if (C.Etat == Impose && M.EtatsOuLeVerrouillageEstActifEnMono.Contient(Impose)) return KDomainesRefuses;

    TypeBornesDomainesCours bornes;
    if (!M.DPAAjouter.EstVide()) {
      CalculerBornesDomainesCoursCourant(bornes, &B);
      if (bornes.NombreCoursPotentielModifiable == 0) return KDomainesRefuses;
      // Only weeks not yet held count as added, so asking for weeks the course already has leaves
      // the verdict at unchanged.
      M.DPAAjouter = M.DPAAjouter - C.DomainePotentiel;
      if (!(M.DPAAjouter - bornes.SemainesModifiablesPotentiel).EstVide()) return KDomainesRefuses;
      if (!M.DPAAjouter.EstVide()) verdict = KDomainesAcceptes;
      C.DomainePotentiel += M.DPAAjouter;
      Ecrire();
    }

    TypeBornesDomainesCours bornesRetrait;
    const bool retrait = !M.DCAEnlever.EstVide();
    if (retrait) {
      CalculerBornesDomainesCoursCourant(bornesRetrait, &B);
      if (bornesRetrait.NombreCoursDomaineModifiable == 0) return KDomainesRefuses;
      M.DCAEnlever = M.DCAEnlever * C.DomaineCours;
      if (!(M.DCAEnlever - bornesRetrait.SemainesModifiablesCours).EstVide()) return KDomainesRefuses;
      // A removal of every week is let through when weeks are also to be added, since the addition
      // below tests for an empty course again.
      if (M.DCAEnlever == C.DomaineCours && M.DCAAjouter.EstVide()) return KDomainesVides;
      C.DomaineCours -= M.DCAEnlever;
      // The meetings follow the weeks that are left: 12 meetings on weeks 1 to 10 become 1 once
      // weeks 2 to 10 go. The later steps compare with this new number.
      C.NombreSemaines = C.DomaineCours.CompterSemaines();
      Ecrire();
      if (!M.DCAEnlever.EstVide()) verdict = KDomainesAcceptes;
    }

    if (!M.DCAAjouter.EstVide()) {
      // After a removal, the bounds taken before it: removed weeks may be
      // given back elsewhere.
      if (retrait)
        bornes = bornesRetrait;
      else
        CalculerBornesDomainesCoursCourant(bornes, &B);
      if (bornes.NombreCoursDomaineModifiable == 0) return KDomainesRefuses;
      M.DCAAjouter = M.DCAAjouter - C.DomaineCours;
      if (!(M.DCAAjouter - bornes.SemainesModifiablesCours).EstVide()) return KDomainesRefuses;
      C.DomaineCours += M.DCAAjouter;
      if (Semaines(C.DomaineCours) > bornes.NombreSemainesMaxi || C.DomaineCours.EstVide()) return KDomainesRefuses;
      if (C.CoursMobile && !cumulable && Semaines(dp + C.DomainePotentiel) < d + Semaines(C.DomaineCours))
        return KDomainesPotentielTropPetit;
      Ecrire();
      if (!M.DCAAjouter.EstVide()) verdict = KDomainesAcceptes;
    }

    // The sign is tested first, so the cast cannot turn a negative number into a huge count.
    if (M.NouvNbSeances > 0 && static_cast<uint32_t>(M.NouvNbSeances) != C.NombreSemaines) {
      CalculerBornesDomainesCoursCourant(bornes, &B);
      const int32_t n = M.NouvNbSeances;
      if (n < bornes.NombreSemainesMini || n > bornes.NombreSemainesMaxi) return KDomainesRefuses;
      // A course that is not placed has a minimum of 1, so the bounds alone would let 8 meetings
      // through for 10 fixed weeks.
      if (!C.CoursMobile && n < Semaines(C.DomaineCours)) return KDomainesSeancesTropPeu;
      if (!cumulable && Semaines(dp + C.DomainePotentiel) < d + n) return KDomainesPotentielTropPetit;
      C.NombreSemaines = static_cast<uint32_t>(n);
      Ecrire();
      verdict = KDomainesAcceptes;
    }

    if (!M.DPAEnlever.EstVide()) {
      CalculerBornesDomainesCoursCourant(bornes, &B);
      if (bornes.NombreCoursPotentielModifiable == 0) return KDomainesRefuses;
      M.DPAEnlever = M.DPAEnlever * C.DomainePotentiel;
      if (!(M.DPAEnlever - bornes.SemainesModifiablesPotentiel).EstVide()) return KDomainesRefuses;
      if (M.DPAEnlever == C.DomainePotentiel) return KDomainesVides;
      C.DomainePotentiel -= M.DPAEnlever;  // in the window only
      if (!M.DPAEnlever.EstVide()) verdict = KDomainesAcceptes;
      if (!cumulable) {
        const int32_t n = M.NouvNbSeances != 0 ? M.NouvNbSeances : static_cast<int32_t>(C.NombreSemaines);
        // The removal can be within bounds and still leave too little: 12 meetings with 10
        // potential weeks left replace an accepted verdict by this one.
        if (Semaines(dp + C.DomainePotentiel) < d + n) verdict = KDomainesPotentielTropPetit;
      }
    }
    return verdict;
  }

 private:
  void Ecrire() {
    FCours->ModifierArticleCourant();
    FEcrit = true;
  }

  TBaseXiZV& B;
  TypeModificationDomainesCours& M;
  // The order of these members matters: C is initialised from FCours, and FCopie from C.
  TXiCours* FCours;
  TypeCours& C;  // the table's window
  const TypeCours FCopie;
  bool FEcrit = false;
};
}  // namespace

void CalculerBornesDomainesCoursCourant(TypeBornesDomainesCours& ABornes, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ABornes = {};
  if (b.XiCours()->NumeroArticleCourant() == 0) return;
  const TypeCours& c = b.XiCours()->ArticleCourant;
  const bool pere = c.ParenteCours == CoursPere, fils = c.ParenteCours == CoursFils;
  const bool simple = c.ParenteCours == CoursSimple;
  if (c.CoursMobile) ABornes.NombreCoursPotentielModifiable = pere ? static_cast<int32_t>(NombreFilsDuCoursCourant(&b)) : 1;
  if (!c.DomaineCours.EstVide())
    ABornes.NombreCoursDomaineModifiable =
        pere ? static_cast<int32_t>(c.CoursMobile ? NombreFilsPlacesDuCoursCourant(&b) : NombreFilsDuCoursCourant(&b))
             : 1;
  if (pere) {
    // Equal bounds freeze the count of a father: the trial refuses any other number.
    ABornes.NombreSemainesMini = ABornes.NombreSemainesMaxi = static_cast<int32_t>(c.NombreSemaines);
  } else {
    ABornes.NombreSemainesMini = EstPlace(c) ? Semaines(c.DomaineCours) : 1;
    // A child shares the 999 with its siblings, so siblings with 2 meetings in all leave it 997.
    ABornes.NombreSemainesMaxi =
        simple ? KNombreSemainesMaxi : KNombreSemainesMaxi - static_cast<int32_t>(NombreSemainesDesCoursFreres(&b));
  }
  // In consultation the counts above stay filled and only the week sets stay empty, so adding a
  // week already held comes out as unchanged, not refused.
  if (AutorisationEdition() == KAutorisationConsultation) return;
  const TypeDomaine p = DomaineCoursDuPere(&b);
  const TypeDomaine v = b.ParametresTemps()->DomaineVerrouillage();
  // The condition reads as (not mobile, or a child). Those courses lose the father's course weeks;
  // the other mobile courses lose their own, so a week in use cannot leave the potential ones.
  ABornes.SemainesModifiablesPotentiel =
      !c.CoursMobile || fils ? DomaineComplet - p - v : DomaineComplet - v - c.DomaineCours;
  if (c.Persistance == epLocale || pere || c.DomaineCours.EstVide()) return;
  // The other children lose the father's weeks but get their own back. For a mobile child on weeks
  // 1 to 2 with potential weeks 1 to 12 and a father on 1 to 4, that gives 1, 2 and 5 to 12, less
  // the locked weeks.
  if (simple || c.Fractionnement == Superposable)
    ABornes.SemainesModifiablesCours = c.CoursMobile ? c.DomainePotentiel - v : DomaineComplet - v;
  else
    ABornes.SemainesModifiablesCours =
        ((c.CoursMobile ? c.DomainePotentiel - p : DomaineComplet - p) + c.DomaineCours) - v;
}

uint8_t VerifierModificationDomainesCoursCourant(TypeModificationDomainesCours& AModification, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (b.XiCours()->NumeroArticleCourant() == 0) return KDomainesRefuses;
  TEssaiDomaines essai(b, AModification);
  return essai.Verdict();
}

bool ControlerParametresModificationDomaines(const TypeModificationDomainesCours& ABloc, int32_t, TBaseXiZV* ABase) {
  // The trial reduces the block it is given, hence the copy.
  TypeModificationDomainesCours copie = ABloc;
  return VerifierModificationDomainesCoursCourant(copie, ABase) != KDomainesAcceptes;
}

void AjusterDomainesFilsCoursMobile(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours* cours = b.XiCours();
  TCurseurSauve curseur(cours);
  if (!cours->AccederParNumero(ANumeroCours) || !cours->ArticleCourant.CoursMobile) return;
  if (cours->ArticleCourant.ParenteCours == CoursFils && !AccederCoursPereDuCoursCourant(&b)) return;
  // Computed once before the loop, so that what is written to one child cannot alter the share of
  // the next. With potential weeks 1 to 12 and a placed child on 1 to 2, weeks 3 to 12 are free.
  const TypeDomaine libres = cours->ArticleCourant.DomainePotentiel - DomainePlaceDuCoursCourant(&b);
  for (uint32_t fils : b.XiRelationParenteCours()->ListeFils(cours->NumeroArticleCourant())) {
    TypeCours f;
    if (!cours->TryGet(fils, f)) continue;
    const TypeDomaine potentiel = libres + f.DomaineCours;
    if (potentiel == f.DomainePotentiel) continue;
    f.DomainePotentiel = potentiel;
    cours->ModifierCS(fils, f);
  }
}

void DomaineCommunCoursEtFils(int32_t AGenre, TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  if (AGenre != 1 && AGenre != 2) return;
  TXiCours& cours = *BaseDesRegles(ABase).XiCours();
  // Reads the table's window at each call, so it yields the child's set once the walk has moved
  // the table to that child.
  auto choisi = [&]() -> const TypeDomaine& {
    return AGenre == 1 ? cours.ArticleCourant.DomaineCours : cours.ArticleCourant.DomainePotentiel;
  };
  ADomaine = choisi();
  ParcourirCoursFilsDuCoursCourant(
      [&] {
        ADomaine = ADomaine * choisi() * MasqueSemainesAnnee;
        return ADomaine.EstVide();
      },
      false, ABase);
}

void InitialiserInfosDomainesCours(TypeInfosDomainesCours& AInfos) {
  // Valeurs takes 28 bytes and 4 filler bytes follow before the first week set; assigning the
  // members one by one would not reach those.
  std::memset(static_cast<void*>(&AInfos), 0, sizeof AInfos);
}
