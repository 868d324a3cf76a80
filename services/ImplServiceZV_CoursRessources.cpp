// The resources of a course: the relation primitives, the additions and
// removals of a resource on weeks, and the two routines that carry one
// change of a resource's weeks into the current course.
#include <algorithm>
#include <set>

#include "rules/SupCours.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupEdite.h"
#include "rules/SupGroup.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "services/ImplServiceZV_Cours.h"

namespace {

// These are the kinds after whose change AppliquerModificationDomaineRessource runs the final
// check of the course's resource weeks. A teacher or a room does not trigger it.
bool EstGroupeOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

}  // namespace

// Raises instead of returning a result, so callers need no test after it. They call it before they
// write anything for the resource.
void TServiceCours::RefuserRessourceVide(uint32_t ANumeroRessource) const {
  if (Ressources()->EstUnNumeroArticleVide(ANumeroRessource)) DeclencherExceptionArticleParDefaut(Ressources());
}

// --- Relation primitives ---

TRef<IResultat> TServiceCours::CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                  const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee,
                                                  uint32_t& ANumeroCree) {
  // Reset before anything can fail, so that a refusal or an empty week set leaves 0 and not the
  // caller's old value. ModifierRelationUnique reads this number to learn whether a relation was
  // made.
  ANumeroCree = 0;
  auto operation = OuvrirOperation(u"CreerRelationCours");
  const TypeDomaine demande = Masquer(ADomaine);
  return DansTransaction([&]() -> TRef<IResultat> {
    // Callers inside the service may pass false to skip this test; the additions in this code that
    // create a relation pass true.
    if (ATesterSiRessourceProtegee && RessourceProtegeePourUtilisateurConnecte(ANumeroRessource, BaseXiZV()))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeCours c = LireCours(ANumeroCours);
    RefuserRessourceVide(ANumeroRessource);
    const TypeRessource r = LireRessource(ANumeroRessource);
    // Only a room group may stand for several rooms of one course.
    if (!TXiRessource::EstUnGroupeDeSalles(r) &&
        !RelationsCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource).empty())
      DeclencherResultat<TResultatBaseContexteIncorrect>();
    // A mobile course is bounded by its potential weeks of reference, another by its own weeks.
    // Asking 8 to 12 of a fixed course on 1 to 10 leaves 8 to 10; asking 20 to 30 leaves nothing.
    const TypeDomaine semaines =
        demande * (c.CoursMobile ? DomainePotentielDeReference(c, ANumeroCours) : c.DomaineCours);
    // Success without a relation: the result is null just as when one is made, so a caller that
    // needs to know must look at ANumeroCree.
    if (semaines.EstVide()) return nullptr;
    // The resource's kind is copied into the relation along with the two numbers.
    ANumeroCree = CreerArticle(RelationsCours(), 0, [&](TypeRelationCours& x) {
      x.NumeroCours = ANumeroCours;
      x.NumeroRessource = ANumeroRessource;
      x.Genre = r.Genre;
      x.DomaineRelation = semaines;
    });
    // Takes the relation by number, so it must follow the creation. SupprimerRelationCours makes
    // the same call with true, before it destroys the relation.
    AppliquerDomaineALaRelationCours(ANumeroCree, TypeDomaineAAppliquer{1, DomaineVide}, false, BaseXiZV());
    return nullptr;
  });
}

// The weeks given replace those of the relation and are not added to them. A caller that wants to
// extend a relation must pass the old weeks as well, as AjouterGroupeDeSalles does.
TRef<IResultat> TServiceCours::ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) {
  auto operation = OuvrirOperation(u"ModifierRelationCours");
  const TypeDomaine demande = Masquer(ADomaine);
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroitModificationCours();
    TypeRelationCours r = LireRelation(ANumeroRelationCours);
    const TypeCours c = LireCours(r.NumeroCours);
    TXi::VerifierReference(Ressources(), r.NumeroRessource, false);
    RefuserRessourceVide(r.NumeroRessource);
    // For a mobile course the weeks are taken as asked; for another they are cut to the course
    // weeks: 3 and 40 on a course of weeks 1 to 10 leaves 3.
    const TypeDomaine semaines = c.CoursMobile ? demande : demande * c.DomaineCours;
    // A relation is not kept without weeks, so this call may delete the one it was asked to
    // change. The number must not be assumed valid afterwards.
    if (semaines.EstVide()) {
      SupprimerRelationCours(ANumeroRelationCours, false);
    } else if (!(semaines == r.DomaineRelation)) {
      r.DomaineRelation = semaines;
      RelationsCours()->ModifierCS(ANumeroRelationCours, r);
    }
    // Done after the write or the deletion, because the parent's relations are worked out from
    // those its children hold now. It also runs when the weeks were already equal. The local
    // copies of the relation and the course are still usable here even if the relation has just
    // gone.
    if (c.ParenteCours == CoursFils) {
      const uint32_t pere = NumeroPere(r.NumeroCours);
      // MAJRelationsCoursPourPereNumero refuses a course that is no parent, so a zero number, the
      // course itself and a missing article are ruled out first.
      if (pere && pere != r.NumeroCours && Cours()->Existe(pere)) MAJRelationsCoursPourPereNumero(pere);
    }
    return nullptr;
  });
}

// AAussiLesFils matters for a parent's relation alone: with false, the children keep their
// equivalents. The calls made by the other methods of this code pass false, including the one that
// deletes a child's relation.
TRef<IResultat> TServiceCours::SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) {
  auto operation = OuvrirOperation(u"SupprimerRelationCours");
  return DansTransaction([&]() -> TRef<IResultat> {
    const TypeRelationCours r = LireRelation(ANumeroRelationCours);  // a missing relation fails the operation
    // Whatever fails once the relation is read, the relation itself goes
    // (the children's equivalents may stay): kept so for the product's
    // other programs, which count on the relation being gone.
    try {
      const TypeCours c = LireCours(r.NumeroCours);
      // This step and the next find what they need from the relation's number, so both must come
      // before the relation is destroyed.
      AppliquerDomaineALaRelationCours(ANumeroRelationCours, TypeDomaineAAppliquer{1, DomaineVide}, true, BaseXiZV());
      if (c.ParenteCours == CoursPere && AAussiLesFils) SupprimerRelationsEquivalentesDesFils(ANumeroRelationCours);
      RelationsCours()->DetruireCS(ANumeroRelationCours);
      // Comes after the deletion, so that the children are judged without this relation.
      if (c.ParenteCours == CoursPere) MAJCompactabiliteFils(r.NumeroCours);
    } catch (Exception&) {
      // The failure may have come from MAJCompactabiliteFils, when the relation was already
      // destroyed, hence the test before destroying it here.
      if (RelationsCours()->Existe(ANumeroRelationCours)) RelationsCours()->DetruireCS(ANumeroRelationCours);
    }
    return nullptr;
  });
}

// Removes from each child the one relation that matches the parent's, not all those with the same
// resource. If parent and children each hold a room group twice, deleting the parent's first
// relation takes the first from each child and leaves the second.
void TServiceCours::SupprimerRelationsEquivalentesDesFils(uint32_t ANumeroRelationPere) {
  TCurseurSauve curseurCours(Cours());
  TCurseurSauve curseurRelations(RelationsCours());
  const TypeRelationCours r = LireRelation(ANumeroRelationPere);
  // A child's deletion that fails stops the walk; the caller then deletes
  // the parent's relation all the same.
  for (uint32_t fils : ListeFils(r.NumeroCours)) {
    // The search for the equivalent starts from the current relation and the current course, and
    // it moves the relation cursor to what it finds. Both are therefore placed again for each
    // child; a child that cannot be reached is passed over.
    if (!RelationsCours()->AccederParNumero(ANumeroRelationPere) || !Cours()->AccederParNumero(fils)) continue;
    if (!AccederRelationCoursEquivalenteDuCoursCourant(BaseXiZV())) continue;
    SupprimerRelationCours(RelationsCours()->NumeroArticleCourant(), false);
  }
}

TRef<IResultat> TServiceCours::SupprimerRelationCoursCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) {
  auto operation = OuvrirOperation(u"SupprimerRelationCoursCoursEtRessource");
  return DansTransaction([&]() -> TRef<IResultat> {
    RefuserRessourceVide(ANumeroRessource);
    // A resource the course does not have gives an empty list, and the call succeeds unchanged.
    for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
      SupprimerRelationCours(n, false);
    return nullptr;
  });
}

// --- A resource added to or removed from a course on weeks ---

TRef<IResultat> TServiceCours::AjouterRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                      const TypeDomaine& ADomaineAAjouter, bool AffectationPartielle) {
  auto operation = OuvrirOperation(u"AjouterRessourceNumero");
  const TypeDomaine demande = Masquer(ADomaineAAjouter);
  return DansTransaction([&]() -> TRef<IResultat> {
    const TypeCours c = LireCours(ANumeroCours);
    RefuserRessourceVide(ANumeroRessource);
    const TypeRessource r = LireRessource(ANumeroRessource);
    if (RessourceNonAjoutableAuCours(ANumeroRessource, ANumeroCours, BaseXiZV()))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    TypeDomaine presentes;
    DomaineRessourceDansCours(ANumeroRessource, ANumeroCours, presentes, BaseXiZV());
    // The asked weeks that the resource already has in this course.
    const TypeDomaine deja = demande * presentes;
    // Refused when nothing asked is new: a teacher on 1 to 10 asked for 2 and 3. An empty request
    // would also pass the equality, so it is excluded first and succeeds unchanged. A Groupe goes
    // on even when present everywhere, because the change also treats the resources linked to it.
    if (!demande.EstVide() && deja == demande && r.Genre != TypeGenreRessource::Groupe)
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
    TypeModificationDomaineRessource m;
    // With 5 to 10 held and 3 to 6 asked, 5 and 6 are already there and 3 and 4 remain to add.
    m.DomaineAAjouter = (demande - deja) * DomainePotentielDeReference(c, ANumeroCours);
    m.CreerSiInexistante = true;
    m.AffecterPartiellement = AffectationPartielle;
    ModifierRessourceDansCoursPositionne(ANumeroCours, ANumeroRessource, m);
    return nullptr;  // a change that reaches no course succeeds without change
  });
}

TRef<IResultat> TServiceCours::SoustraireRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                         const TypeDomaine& ADomaineASoustraire,
                                                         const TypeDomaine& ADomaineTraitement,
                                                         uint32_t ANumeroRelationCours, bool ARemplacementRess) {
  (void)ANumeroRelationCours;  // accepted, not used
  auto operation = OuvrirOperation(u"SoustraireRessourceNumero");
  // Weeks go when they are in both sets: 1 to 6 asked within 4 to 52 gives 4 to 6, so a resource
  // on 1 to 10 keeps 1 to 3 and 7 to 10.
  const TypeDomaine demande = Masquer(ADomaineASoustraire) * Masquer(ADomaineTraitement);
  return DansTransaction([&]() -> TRef<IResultat> {
    const TypeCours c = LireCours(ANumeroCours);
    RefuserRessourceVide(ANumeroRessource);
    LireRessource(ANumeroRessource);
    {
      // RessourceNonRetirableDuCours takes no course number and works on the current one. The
      // block limits the move: the cursor is put back before the change starts.
      TCurseurSauve curseur(Cours());
      Cours()->AccederParNumero(ANumeroCours);
      if (RessourceNonRetirableDuCours(ANumeroRessource, BaseXiZV()))
        DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    }
    TypeModificationDomaineRessource m;
    m.DomaineAEnlever = demande * DomainePotentielDeReference(c, ANumeroCours);
    // Set during a replacement, this lifts the test in PreparerModificationDomaineRessource that
    // may cancel a removal which empties the relation.
    m.RemplacementRessource = ARemplacementRess;
    ModifierRessourceDansCoursPositionne(ANumeroCours, ANumeroRessource, m);
    return nullptr;
  });
}

// The routines below work on the current course and the current resource, so this places both
// cursors and puts them back on return. A course or resource that is not found gives false and no
// exception.
bool TServiceCours::ModifierRessourceDansCoursPositionne(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                         TypeModificationDomaineRessource& AModification) {
  TCurseurSauve curseurCours(Cours());
  TCurseurSauve curseurRessources(Ressources());
  if (!Cours()->AccederParNumero(ANumeroCours) || !Ressources()->AccederParNumero(ANumeroRessource)) return false;
  return MAJRelationsPereApresModificationRessource(AModification);
}

TRef<IResultat> TServiceCours::AjouterGroupeDeSalles(uint32_t ANumero, uint32_t ANumeroGroupeDeSalles,
                                                     const TypeDomaine& ADomaine) {
  auto operation = OuvrirOperation(u"AjouterGroupeDeSalles");
  const TypeDomaine demande = Masquer(ADomaine);
  return DansTransaction([&]() -> TRef<IResultat> {
    uint32_t cree = 0;
    const TCardinalDynArray relations = RelationsCours()->NumerosArticlesDeCoursEtRessource(ANumero, ANumeroGroupeDeSalles);
    // The first room needs no sharing out: the relation is created on all the weeks asked, within
    // those the course allows.
    if (relations.empty()) return CreerRelationCours(ANumero, ANumeroGroupeDeSalles, demande, true, cree);
    TXi::VerifierReference(Ressources(), ANumeroGroupeDeSalles, false);
    // Each relation takes the weeks asked; what it already had goes on to
    // the next one.
    TypeDomaine reste = demande;
    // With 1 to 4 held and 3 to 6 asked, the first relation becomes 1 to 6 and 3 to 4 goes on;
    // with no other relation, a second is created on 3 to 4. Asking then for week 2 passes over
    // the first, which has it, and makes the second 2 to 4, with nothing left to create.
    for (uint32_t n : relations) {
      if (reste.EstVide()) break;
      // Read before the change: afterwards the relation would hold every week passed on to it, and
      // the remainder would never shrink.
      const TypeDomaine avant = LireRelation(n).DomaineRelation;
      ModifierRelationCours(n, avant + reste);
      reste *= avant;
    }
    // The group gives one more room where it was already on every relation.
    if (!reste.EstVide()) return CreerRelationCours(ANumero, ANumeroGroupeDeSalles, reste, true, cree);
    return nullptr;
  });
}

// --- One resource over several courses ---

TRef<IResultat> TServiceCours::ModifierDomaineRessourceNumeroTableau(
    uint32_t ANumeroRessource, const TCardinalDynArray& ATableauCours, const TypeDomaine& ADRCAAjouter,
    const TypeDomaine& ADRCAEnlever, bool ACreerSiInexistante, bool AAffecterPartiellement, bool ARemplacementRessource,
    uint32_t& ANbCoursTraites, TypeOptionOperationTableau AOption) {
  auto operation = OuvrirOperation(u"ModifierDomaineRessourceNumeroTableau");
  ANbCoursTraites = 0;
  // A parent stands for its children; each course once, in increasing
  // number; the parents met are brought in step afterwards.
  std::set<uint32_t> cours, peres;
  for (uint32_t n : ATableauCours) {
    if (!Cours()->Existe(n)) {
      cours.insert(n);  // reported by its step
      continue;
    }
    const TypeCours c = LireCours(n);
    if (c.ParenteCours == CoursPere) {
      peres.insert(n);
      for (uint32_t f : ListeFils(n)) cours.insert(f);
    } else {
      // The parent's number may be 0 here; the loop over the parents skips it.
      if (c.ParenteCours == CoursFils) peres.insert(NumeroPere(n));
      cours.insert(n);
    }
  }
  TypeModificationDomaineRessource modele;
  modele.DomaineAAjouter = Masquer(ADRCAAjouter);
  modele.DomaineAEnlever = Masquer(ADRCAEnlever);
  modele.CreerSiInexistante = ACreerSiInexistante;
  modele.AffecterPartiellement = AAffecterPartiellement;
  modele.RemplacementRessource = ARemplacementRessource;
  TRef<IResultat> resultat = OperationTableauCours(
      TCardinalDynArray(cours.begin(), cours.end()), AOption, [&](uint32_t n, uint32_t&) -> TRef<IResultat> {
        // A copy for each course: AppliquerModificationDomaineRessource counts in it, and the test
        // for zero below must speak of this course alone.
        TypeModificationDomaineRessource m = modele;
        TCurseurSauve curseurCours(Cours());
        TCurseurSauve curseurRessources(Ressources());
        if (!Cours()->AccederParNumero(n)) TXi::VerifierReference(Cours(), n, false);
        TXi::VerifierReference(Ressources(), ANumeroRessource, false);
        Ressources()->AccederParNumero(ANumeroRessource);
        AppliquerModificationDomaineRessource(m);
        ANbCoursTraites += m.NombreCoursTraites;
        // A course the change did not reach, for example because all its weeks are locked, becomes
        // a failure under its own number instead of passing unnoticed.
        if (m.NombreCoursTraites == 0) DeclencherResultat<TResultatBaseModificationImpossible>();
        return nullptr;
      });
  // Waits until all the courses are done, so that each parent is rebuilt once from the final weeks
  // of its children and no compaction changes a family while its courses are still to be treated.
  for (uint32_t p : peres) {
    if (!p || !Cours()->Existe(p)) continue;
    // A family that fails here does not stop the next ones, nor does it change the result, which
    // concerns the steps of the array.
    try {
      if (Cours()->EstPere(p)) MAJRelationsCoursPourPereNumero(p);
      uint32_t compacte = p;
      TRef<IResultat> r;
      CompacterFamilleCours(p, compacte, r);
    } catch (Exception&) {
    }
  }
  return resultat;
}

// --- One change of a resource's weeks in the current course ---

bool TServiceCours::PreparerModificationDomaineRessource(TypeModificationDomaineRessource& AModification) {
  // Narrows the request in place to what may really change, for the course and resource under the
  // cursors. False means that nothing is to be written, whether no week is left or a full
  // assignment is impossible.
  TBaseXiZV* b = BaseXiZV();
  TypeModificationDomaineRessource& m = AModification;
  m.DomaineAAjouter = Masquer(m.DomaineAAjouter);
  m.DomaineAEnlever = Masquer(m.DomaineAEnlever);
  // A missing right empties its own side of the request without raising, so a removal can go on
  // when the addition is not allowed, and the reverse.
  if (!m.DomaineAAjouter.EstVide() && !AjoutRessourceAutorise(b)) m.DomaineAAjouter = DomaineVide;
  if (!m.DomaineAEnlever.EstVide() && !RetraitRessourceAutorise(b)) m.DomaineAEnlever = DomaineVide;
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  const uint32_t numeroRessource = Ressources()->NumeroArticleCourant();
  const TypeCours c = Cours()->ArticleCourant;
  const TypeDomaine verrouillees = SemainesVerrouillees();
  // A removal that would leave the first relation without useful weeks is dropped unless
  // RetraitRessourcePossibleSurDomaine agrees. Taking 4 to 6 from 1 to 10 leaves weeks and asks
  // nothing; taking 1 to 10 does ask. A replacement skips the question.
  if (!m.DomaineAEnlever.EstVide() && !m.RemplacementRessource) {
    const uint32_t premiere = PremiereRelationCoursDeRessourceEtCours(numeroRessource, numeroCours, b);
    if (premiere) {
      const TypeDomaine reste = LireRelation(premiere).DomaineRelation - m.DomaineAEnlever;
      // For a course that is not mobile, weeks left outside its own weeks count for nothing, so
      // the relation may be judged emptied while it still has some.
      const bool videe = c.CoursMobile ? reste.EstVide() : (reste * c.DomaineCours).EstVide();
      if (videe && !RetraitRessourcePossibleSurDomaine(numeroRessource, numeroCours, DomaineComplet - verrouillees, b))
        m.DomaineAEnlever = DomaineVide;
    }
  }
  const TypeDomaine potentiel = c.CoursMobile ? DomainePotentielDeReference(c, numeroCours) : c.DomainePotentiel;
  m.DomaineAAjouter *= potentiel;
  m.DomaineAEnlever *= potentiel;
  if (m.DomaineAAjouter.EstVide() && m.DomaineAEnlever.EstVide()) return false;
  // Locked weeks are neither given nor taken. A course whose weeks are all locked ends with both
  // sides empty and is not counted as treated.
  m.DomaineAAjouter -= verrouillees;
  m.DomaineAEnlever -= verrouillees;
  // Without partial assignment it is all or nothing: if 5 to 10 is wanted and 5 to 8 is free, the
  // whole change is given up, including any removal asked with it.
  if (!m.AffecterPartiellement && !m.DomaineAAjouter.EstVide()) {
    TypeDomaine libres;
    DomaineCoursCourantSurRessources(true, m.DomaineAAjouter, 0, 0, libres, b);
    libres = Masquer(libres);
    if (!(libres == m.DomaineAAjouter)) return false;  // the resource cannot have every week
    m.DomaineAAjouter = libres;
  }
  return !m.DomaineAAjouter.EstVide() || !m.DomaineAEnlever.EstVide();
}

void TServiceCours::AppliquerModificationDomaineRessource(TypeModificationDomaineRessource& AModification) {
  TBaseXiZV* b = BaseXiZV();
  // The narrowing is done on a copy: the caller's request keeps its weeks, and only its count of
  // treated courses moves.
  TypeModificationDomaineRessource prepare = AModification;
  if (!PreparerModificationDomaineRessource(prepare)) return;
  // Counted before any write. ModifierRelationUnique takes the count back when the resource asked
  // for could not be created.
  ++AModification.NombreCoursTraites;
  if (prepare.DomaineAAjouter.EstVide() && prepare.DomaineAEnlever.EstVide()) return;
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  const uint32_t r = Ressources()->NumeroArticleCourant();
  const TypeRessource ressource = Ressources()->ArticleCourant;
  const bool groupe = ressource.Genre == TypeGenreRessource::Groupe;
  // A group brings the resources linked to it, then itself.
  TCardinalDynArray aTraiter;
  // The linked resources are listed first and treated afterwards, since the treatment moves the
  // cursor that this walk depends on.
  if (groupe) {
    TCurseurSauve curseur(Ressources());
    ParcourirRessourcesLieesALaRessourceCourante(
        false, [&] { return aTraiter.push_back(Ressources()->NumeroArticleCourant()), false; }, b);
  }
  aTraiter.push_back(r);
  for (uint32_t x : aTraiter) {
    // Placed afresh on each turn: the two routines below read the current course, and the kind of
    // x is read from the current resource.
    TCurseurSauve curseurRessources(Ressources());
    TCurseurSauve curseurCours(Cours());
    if (!Ressources()->AccederParNumero(x) || !Cours()->AccederParNumero(numeroCours)) continue;
    const TypeRessource rx = Ressources()->ArticleCourant;
    if (TXiRessource::EstUnGroupeDeSalles(rx))
      ModifierSallesDuGroupe(x, rx.NombreSalles, prepare);
    else
      ModifierRelationUnique(x, r, groupe, prepare, AModification);
  }
  // Judged on the resource asked for, not on those linked to it, and done once after they have all
  // been treated.
  if (EstGroupeOuPartie(ressource.Genre)) {
    TCurseurSauve curseur(Cours());
    if (Cours()->AccederParNumero(numeroCours)) ControlerDomainesRessourcesDuCoursCourant(true, b);
  }
}

TypeParametresModificationDomaines TServiceCours::ParametresPourRelation(const TypeDomaine& AAjouter,
                                                                         const TypeDomaine& AEnlever) const {
  // Reads the course under the cursor, which must therefore be the one whose relation is about to
  // be adjusted.
  const TypeCours& c = Cours()->ArticleCourant;
  TypeParametresModificationDomaines p;
  p.PeriodeAffichage = DomaineComplet;
  if (c.CoursMobile) {
    p.DPAEnlever = AEnlever;
    p.DPAAjouter = AAjouter;
    // A mobile course that is placed takes the additions on both pairs of fields; a removal goes
    // through DPAEnlever alone.
    if (EstPlace(c)) p.DCAAjouter = AAjouter;
  } else {
    p.DCAEnlever = AEnlever;
    p.DCAAjouter = AAjouter;
  }
  p.OnForce = !AEnlever.EstVide();
  return p;
}

void TServiceCours::ModifierSallesDuGroupe(uint32_t AGroupe, uint32_t ANombreSalles,
                                           const TypeModificationDomaineRessource& AModification) {
  TBaseXiZV* b = BaseXiZV();
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  const TypeCours c = Cours()->ArticleCourant;
  TCurseurSauve curseurRelations(RelationsCours());
  // Listed before any change, so the relation that may be created below is not visited by the
  // removal.
  const TCardinalDynArray relations = RelationsCours()->NumerosArticlesDeCoursEtRessource(numeroCours, AGroupe);
  // Adding: first to last; each relation's gain leaves the rest to the next.
  TypeDomaine reste = AModification.DomaineAAjouter;
  size_t visitees = 0;
  for (uint32_t n : relations) {
    if (reste.EstVide()) break;
    ++visitees;
    if (!RelationsCours()->AccederParNumero(n)) continue;
    const TypeDomaine avant = RelationsCours()->ArticleCourant.DomaineRelation;
    TypeParametresModificationDomaines p;
    p.PeriodeAffichage = DomaineComplet;
    if (EstPlace(c) || !c.CoursMobile) p.DCAAjouter = reste;
    if (c.CoursMobile) p.DPAAjouter = reste;
    AjusterRelationCoursCourante(p, true);
    // The adjustment may have deleted the relation, so its existence is tested before it is read
    // again; a relation gone counts as having no weeks.
    const TypeDomaine apres = RelationsCours()->Existe(n) ? LireRelation(n).DomaineRelation : DomaineVide;
    // What is taken off is the real gain, not what was asked. With 3 to 6 wanted and 1 to 4 held,
    // gaining 5 and 6 leaves 3 and 4 for the next relation; weeks that a relation could not take
    // are passed on too.
    reste -= apres - avant;
  }
  // No relation is added beyond the number of rooms: a group of three already linked three times
  // gets no fourth, and the weeks left over are dropped.
  if (!reste.EstVide() && AModification.CreerSiInexistante && visitees < ANombreSalles &&
      relations.size() < ANombreSalles) {
    // A placed course takes on the new relation just the weeks found free; otherwise the remainder
    // is passed on whole.
    if (EstPlace(c)) {
      TypeDomaine libres;
      DomaineCoursCourantSurRessources(true, reste, 0, 0, libres, b);
      reste *= libres;
    }
    uint32_t cree = 0;
    if (!reste.EstVide()) CreerRelationCours(numeroCours, AGroupe, reste, true, cree);
  }
  // Removing: last to first; each relation's loss leaves the rest to the
  // previous one.
  reste = AModification.DomaineAEnlever;
  // The last rooms go first. Taking 3 to 6 from relations on 1 to 6 and 3 to 4 empties the second,
  // then leaves the first with 1 to 4, provided the adjustments take all that is asked.
  for (auto it = relations.rbegin(); it != relations.rend() && !reste.EstVide(); ++it) {
    if (!RelationsCours()->AccederParNumero(*it)) continue;
    const TypeDomaine avant = RelationsCours()->ArticleCourant.DomaineRelation;
    TypeParametresModificationDomaines p;
    p.PeriodeAffichage = DomaineComplet;
    p.OnForce = true;
    if (c.CoursMobile)
      p.DPAEnlever = reste;
    else
      p.DCAEnlever = reste;
    AjusterRelationCoursCourante(p, true);
    // When the relation has gone, all its former weeks count as lost.
    const TypeDomaine apres = RelationsCours()->Existe(*it) ? LireRelation(*it).DomaineRelation : DomaineVide;
    reste -= avant - apres;
  }
}

// For a resource linked at most once to a course: adjusts its relation if there is one, otherwise
// creates it. AX is the resource treated, AR the one asked for; they differ when AX came with a
// group.
void TServiceCours::ModifierRelationUnique(uint32_t AX, uint32_t AR, bool ARGroupe,
                                           const TypeModificationDomaineRessource& APrepare,
                                           TypeModificationDomaineRessource& AModification) {
  TBaseXiZV* b = BaseXiZV();
  const uint32_t numeroCours = Cours()->NumeroArticleCourant();
  TCurseurSauve curseurRelations(RelationsCours());
  const uint32_t relation = PremiereRelationCoursDeRessourceEtCours(AX, numeroCours, b);
  if (relation && RelationsCours()->AccederParNumero(relation)) {
    AjusterRelationCoursCourante(ParametresPourRelation(APrepare.DomaineAAjouter, APrepare.DomaineAEnlever), true);
    return;
  }
  // A resource without a relation has nothing to remove, so only an addition that allows creation
  // goes further.
  if (!APrepare.CreerSiInexistante || APrepare.DomaineAAjouter.EstVide()) return;
  TypeDomaine semaines = APrepare.DomaineAAjouter;
  // A Groupe is not limited to free weeks; other kinds keep just the weeks found free.
  if (LireRessource(AX).Genre != TypeGenreRessource::Groupe) {
    TypeDomaine libres;
    DomaineCoursCourantSurRessources(true, semaines, 0, 0, libres, b);
    semaines *= libres;
  }
  // A resource brought by a group may already be in the course on some weeks; those are left out
  // of its new relation.
  if (ARGroupe) {
    TypeDomaine presentes;
    DomaineRessourceDansCours(AX, numeroCours, presentes, b);
    semaines -= presentes;
  }
  uint32_t cree = 0;
  if (!semaines.EstVide()) CreerRelationCours(numeroCours, AX, semaines, true, cree);
  // Nothing was created for the resource asked for, so the course no longer counts as treated and
  // the array operation can report it. A linked resource that could not be created does not take
  // the count back.
  if (!cree && AX == AR && AModification.NombreCoursTraites > 0) --AModification.NombreCoursTraites;
}
