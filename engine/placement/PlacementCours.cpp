/*
 * Places, moves or unplaces a course. PlacerCours makes a scoped TPlacementCours and gives it the
 * course itself or, for a parent, has it go through the children. Both paths lead to
 * PoserCoursSimpleOuFils, which limits the weeks, deals with what is in the way, splits off the
 * weeks concerned, writes the record, then updates the parent's state, the moved mark and the
 * compaction. Unplacing a hinderer enters that same method again with an unplaced state. The
 * table's current course is shared by all these steps, and the number answered is read from it.
 */
#include "engine/placement/PlacementCours.h"

#include <vector>

#include "engine/cours/EvaluateurCours.h"
#include "model/base/BaseXiZV.h"
#include "rules/SupDomainesCours.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/requetes/Requetes_Cours.h"

namespace {

bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// Bit 5 of Familles, value 32, marks a course as moved; the other bits are kept when it changes.
constexpr TypeSmallSet KBitDeplace = 1u << 5;

const TRequetesCours& Requetes(TBaseXiZV& ABase) { return *static_cast<TRequetesCours*>(ABase.RequetesCours()); }

// The course cursor saved for a scope and restored on leaving.
class TCurseurCoursGarde {
 public:
  explicit TCurseurCoursGarde(TBaseXiZV& ABase) : FBase(ABase) { FBase.XiCours()->SauverCourant(); }
  ~TCurseurCoursGarde() { FBase.XiCours()->RestaurerCourant(); }
  // A copy would restore a second time a cursor saved once.
  TCurseurCoursGarde(const TCurseurCoursGarde&) = delete;
  TCurseurCoursGarde& operator=(const TCurseurCoursGarde&) = delete;

 private:
  TBaseXiZV& FBase;
};

}  // namespace

TPlacementCours::TPlacementCours(TBaseXiZV& ABase, bool AAutoriserDeposeCoursVerrouilles,
                                 const TypeDomaine& ADomaineTraitement)
    : FAutoriserDeposeCoursVerrouilles(AAutoriserDeposeCoursVerrouilles),
      FDomaineTraitement(ADomaineTraitement),
      FBase(ABase) {
  SuspendreCompactage();
}

TPlacementCours::~TPlacementCours() {
  // Compaction is resumed before the parents are compacted; in the other order the request would
  // come while it is still suspended.
  ReprendreCompactage();
  try {
    TCardinalDynArray dest;
    CompacterTableauCours(TCardinalDynArray(FCoursDeposes.begin(), FCoursDeposes.end()), dest, &FBase);
  } catch (...) {
    // The compaction of the parents is a tidying: the placement stands.
  }
}

bool TPlacementCours::DeposerGenants(uint32_t ANumeroCours, const TypeNumerosEtDomaines& AGenants) {
  // All hinderers are checked before the first is unplaced, so a refusal on the last one leaves
  // the earlier ones where they were.
  for (const TypeNumeroEtDomaine& g : AGenants) {
    if (g.Numero == ANumeroCours) return false;
    TypeCours c;
    if (!FAutoriserDeposeCoursVerrouilles && FBase.XiCours()->TryGet(g.Numero, c) && c.Etat == Impose) return false;
  }
  for (const TypeNumeroEtDomaine& g : AGenants) {
    // The parent is noted for the destructor's compaction; the set keeps it once even when several
    // of its children are unplaced.
    FCoursDeposes.insert(Requetes(FBase).NumeroPere(g.Numero));
    TypeCours c;
    if (!FBase.XiCours()->TryGet(g.Numero, c)) continue;
    // Going to an unplaced state looks for no hinderers, so unplacing one course cannot set off a
    // chain of others.
    PoserCoursSimpleOuFils(g.Numero, APoser, FBase.ParametresTemps()->NONPLACE(), c.DomainePotentiel * g.Domaine,
                           {cExtraireCours}, false);
  }
  return true;
}

void TPlacementCours::MettreAJourEtatCoursPere(uint32_t ANumeroFils) {
  // The caller ends by reading the current course, so the cursor must be back on the child after
  // the parent is written.
  TCurseurCoursGarde garde(FBase);
  const uint32_t pere = Requetes(FBase).NumeroPere(ANumeroFils);
  TypeCours p;
  // Zero or the course's own number means there is no parent to update.
  if (!pere || pere == ANumeroFils || !FBase.XiCours()->TryGet(pere, p)) return;
  // The children's states are folded with EtatCoursPrioritaire from this starting value, which
  // also stands when no child can be read.
  TypeEtatCours etat = NonPlacable;
  for (uint32_t f : FBase.XiRelationParenteCours()->ListeFils(pere)) {
    TypeCours fils;
    if (FBase.XiCours()->TryGet(f, fils)) etat = EtatCoursPrioritaire(etat, fils.Etat);
  }
  if (etat == p.Etat) return;
  p.Etat = etat;
  FBase.XiCours()->ModifierCS(pere, p);
}

TypeDomaine TPlacementCours::SemainesAFractionner(const TypeCours& ACours, bool ACible, bool AActuel,
                                                  const TypeDomaine& ADomaine) const {
  if (!ACible || !AActuel || !ACours.CoursMobile) return ADomaine;
  // A placed mobile course moved keeps its other weeks on the weeks it may
  // still take: the fraction takes the weeks asked, the free weeks, and as
  // many of its other weeks as the weeks asked it did not hold.
  const TypeDomaine libres = ModePoseParService() == 1
                                 ? ACours.DomainePotentiel * FDomaineTraitement
                                 : ACours.DomainePotentiel - FBase.ParametresTemps()->DomaineVerrouillage();
  // Take a course on weeks 1 to 6 asked on 5 to 8, with 1 to 10 free. It holds two of the four
  // weeks asked, so two are missing and come from its other weeks 1 to 4: weeks 1 and 2. The
  // fraction is 1, 2 and 5 to 10, of which the course holds four, as many as asked; weeks 3 and 4
  // stay with the rest.
  const TypeDomaine autres = (ACours.DomaineCours - ADomaine) * libres;
  const uint32_t manquantes = ADomaine.CompterSemaines() - (ACours.DomaineCours * ADomaine).CompterSemaines();
  return ADomaine + (libres - ACours.DomaineCours) + TMethodesDomaine::PremieresSemaines(autres, manquantes);
}

bool TPlacementCours::Fractionner(uint32_t& ANumeroCours, TypeCours& ACours, const TypeDomaine& AFraction,
                                  uint32_t ANombreSemaines, TypeResultatPose& AResultat) {
  uint32_t dans = 0;
  uint32_t hors = 0;
  TypeCours fraction;
  // A refusal, an exception or a base without course service leave the
  // course whole.
  if (!FractionnerCours(ANumeroCours, AFraction, ANombreSemaines, dans, hors, &FBase) || !dans ||
      !FBase.XiCours()->TryGet(dans, fraction))
    return false;
  AResultat.NumCoursDansFraction = dans;
  AResultat.NumCoursHorsFraction = hors;
  AResultat.NumCours = Requetes(FBase).NumeroPere(dans);
  ANumeroCours = dans;
  ACours = fraction;
  // The caller goes on with the fraction, so the cursor follows the number and the record.
  FBase.XiCours()->AccederParNumero(dans);
  return true;
}

TypeResultatPose TPlacementCours::PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi,
                                                         uint32_t ANP, TypeDomaine ADomaineChoisi,
                                                         const TypeOptionsPose& AOptions, bool ADeposerGenants) {
  TypeResultatPose r;
  TypeCours c;
  if (!FBase.XiCours()->TryGet(ANumeroCours, c)) return r;
  r.NumCours = ANumeroCours;
  FBase.XiCours()->AccederParNumero(ANumeroCours);
  const bool cible = EstPlace(AEtatChoisi);
  const bool actuel = EstPlace(c.Etat);
  // A course cannot take more weeks than it has: a request for 1 to 6 on a course of four weeks
  // becomes 1 to 4.
  if (cible && ADomaineChoisi.CompterSemaines() > c.NombreSemaines)
    ADomaineChoisi = TMethodesDomaine::PremieresSemaines(ADomaineChoisi, c.NombreSemaines);
  TypeDomaine nouveau = c.DomaineCours;
  TypeDomaine ancien = c.DomaineCours;
  // From one unplaced state to another, only the state, place and failure reason change; the weeks
  // are kept, and no hinderer or split is considered.
  if (!cible && !actuel) {
    if (c.Etat == AEtatChoisi) {
      r.NumCoursPose = ANumeroCours;
      return r;
    }
  } else {
    // Unplacing concerns the weeks the course holds, placing those it may take. Unplacing 3 to 6
    // from a course on 1 to 4 thus touches 3 and 4. When nothing remains, the course is answered
    // unwritten.
    const TypeDomaine d =
        ADomaineChoisi * (actuel && !cible ? c.DomaineCours : c.DomainePotentiel) * MasqueSemainesAnnee;
    if (d.EstVide()) {
      r.NumCoursPose = ANumeroCours;
      return r;
    }
    if (cible) {
      const TypeNumerosEtDomaines genants = TEvaluateurCours::GetGenantsDirects(&FBase, ANumeroCours, d, ANP);
      if (!genants.empty() && (!ADeposerGenants || !DeposerGenants(ANumeroCours, genants))) {
        r.NumCoursPose = ANumeroCours;
        return r;
      }
      // The hinderers were unplaced: the course record is read again.
      FBase.XiCours()->TryGet(ANumeroCours, c);
      FBase.XiCours()->AccederParNumero(ANumeroCours);
    }
    // The course service is asked even when the weeks are all the course's:
    // it answers whether a split is needed.
    const TypeDomaine fraction = SemainesAFractionner(c, cible, actuel, d);
    // For a mobile course that moves, the size of the split is the number of fraction weeks it
    // already holds, since the free weeks added to the fraction are not yet its own. Otherwise it
    // is the number of weeks treated.
    const uint32_t n = (cible && actuel && c.CoursMobile ? fraction * c.DomaineCours : d).CompterSemaines();
    if (n > 0 && Fractionner(ANumeroCours, c, fraction, n, r)) ancien = c.DomaineCours;
    // An unplaced mobile course gives up its weeks; one that is not mobile keeps the weeks
    // treated.
    nouveau = cible || !c.CoursMobile ? d : DomaineVide;
  }
  c.Etat = AEtatChoisi;
  c.Place = ANP;
  c.RaisonEchec = Indetermine;
  c.DomaineCours = nouveau;
  FBase.XiCours()->ModifierCS(ANumeroCours, c);
  // The parent's state is worked out again when the child enters or leaves a placed state; a move
  // from placed to placed skips it.
  if (!(cible && actuel) && c.ParenteCours == CoursFils) MettreAJourEtatCoursPere(ANumeroCours);
  FBase.XiCours()->TryGet(ANumeroCours, c);
  // Moved means a place other than the former one or, for a placed course, weeks other than
  // before. After a split, the comparison is with the fraction's weeks, not those of the whole
  // course.
  const bool deplace = c.AnciennePlace != c.Place || (EstPlace(c.Etat) && c.DomaineCours != ancien);
  c.Familles = static_cast<TypeSmallSet>(deplace ? (c.Familles | KBitDeplace) : (c.Familles & ~KBitDeplace));
  FBase.XiCours()->ModifierCS(ANumeroCours, c);
  if ((cible || actuel) && c.CoursMobile && c.ParenteCours == CoursFils && c.Fractionnement != Superposable)
    AjusterDomainesFilsCoursMobile(ANumeroCours, &FBase);
  const uint32_t compacte = CompacterCours(ANumeroCours, &FBase);
  if (compacte) FBase.XiCours()->AccederParNumero(compacte);
  // After a split, NumCours already names the parent and is left alone.
  if (!r.NumCoursDansFraction) r.NumCours = compacte ? compacte : ANumeroCours;
  // The answer is the current course, so each step above that changes the course worked on has to
  // move the cursor with it.
  r.NumCoursPose = FBase.XiCours()->NumeroArticleCourant();
  (void)AOptions;  // carried to every course placed; changes nothing here
  return r;
}

void TPlacementCours::DeposerFilsSurDomaine(uint32_t ANumeroFils, const TypeDomaine& ADomaine) {
  TypeCours f;
  if (!FBase.XiCours()->TryGet(ANumeroFils, f) || !EstPlace(f.Etat)) return;
  // A locked child stays in place unless this placement was allowed to unplace locked courses.
  if (f.Etat == Impose && !FAutoriserDeposeCoursVerrouilles) return;
  if ((f.DomaineCours * ADomaine).EstVide()) return;
  PoserCoursSimpleOuFils(ANumeroFils, APoser, FBase.ParametresTemps()->NONPLACE(), f.DomainePotentiel * ADomaine,
                         {cExtraireCours}, true);
}

TypeResultatPose TPlacementCours::PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                                                 const TypeDomaine& ADomaineChoisi, const TypeOptionsPose& AOptions,
                                                 bool ADeposerGenants) {
  TypeResultatPose r;
  TypeCours pere;
  if (!FBase.XiCours()->TryGet(ANumeroCours, pere) || pere.ParenteCours != CoursPere) return r;
  const TypeDomaine t = pere.DomainePotentiel * FDomaineTraitement;
  // The placed children are cleared on the treated weeks before the list below is read, so that
  // they, and courses split from them, can appear there as children to place.
  for (uint32_t f : FBase.XiRelationParenteCours()->ListeFils(ANumeroCours)) DeposerFilsSurDomaine(f, t);
  const TCardinalDynArray aPlacer =
      Requetes(FBase).ListeFils(ANumeroCours, {EnEchec, APoser, NonPlacable}, ADomaineChoisi);
  if (aPlacer.empty()) {
    r.NumCoursPose = ANumeroCours;
    return r;
  }
  // Mobile children share out the weeks asked in list order. With weeks 1 to 6 and children of
  // four and three weeks, the first gets 1 to 4 and the second 5 and 6.
  TypeDomaine reste = ADomaineChoisi * MasqueSemainesAnnee;
  for (uint32_t numero : aPlacer) {
    TypeCours f;
    if (!FBase.XiCours()->TryGet(numero, f)) continue;
    TypeDomaine domaine;
    if (f.CoursMobile) {
      if (reste.EstVide()) break;
      domaine = TMethodesDomaine::PremieresSemaines(reste, f.NombreSemaines);
      reste -= domaine;
    } else {
      // A child that is not mobile keeps to its own weeks among those asked.
      domaine = f.DomaineCours * ADomaineChoisi;
    }
    r = PoserCoursSimpleOuFils(numero, AEtatChoisi, ANP, domaine, AOptions, ADeposerGenants);
  }
  return r;
}

TypeResultatPose PlacerCours(TBaseXiZV& ABase, uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                             const TypeDomaine& ADomaineChoisi, const TypeOptionsPose& AOptions,
                             const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActif,
                             const TypeDomaine& ADomaineTraitement, bool ADeposerGenants) {
  // Raises for a missing course before compaction is suspended or anything is written.
  TXi::VerifierReference(ABase.XiCours(), ANumeroCours, false);
  TypeCours c;
  ABase.XiCours()->TryGet(ANumeroCours, c);
  // Locked courses may be unplaced only in pose mode 1, and only when the caller's set of states
  // with active locking leaves out Impose.
  const bool autoriser = ModePoseParService() == 1 && !AEtatsOuLeVerrouillageEstActif.Contient(Impose);
  TypeResultatPose r;
  {
    TPossede<TPlacementCours> placement(Creer<TPlacementCours>(ABase, autoriser, ADomaineTraitement));
    if (c.ParenteCours != CoursPere) {
      // Declared after the placement, so it is destroyed first: the caller's cursor is restored
      // before the destructor compacts the parents.
      TCurseurCoursGarde garde(ABase);
      ABase.XiCours()->AccederParNumero(ANumeroCours);
      r = placement->PoserCoursSimpleOuFils(ANumeroCours, AEtatChoisi, ANP, ADomaineChoisi, AOptions,
                                            ADeposerGenants);
    } else {
      placement->PoserCoursPere(ANumeroCours, AEtatChoisi, ANP, ADomaineChoisi, AOptions, ADeposerGenants);
      // A parent is answered under its own number, whatever its children's placements returned.
      r.NumCoursPose = ANumeroCours;
    }
  }
  // Runs after the block so that the placement has ended and compaction is active again. A nonzero
  // answer is the number the course now goes by.
  const uint32_t compacte = CompacterCours(r.NumCoursPose, &ABase);
  if (compacte) r.NumCoursPose = compacte;
  return r;
}
