// The courses brought into existence and attached: the creation of a simple
// course with its resources, the copies of courses on a week domain (with
// their relations, parent links, availabilities and protections), the links
// between a course and curricula, and the application of a course model to
// a course and its family.
#include <algorithm>

#include "rules/MoteurPlacementZV.h"
#include "rules/SupDispo.h"
#include "rules/SupEleve.h"
#include "rules/SupGroup.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupParcours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupTests.h"
#include "services/ImplServiceZV_Cours.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

// Raises instead of returning a result, so callers run it first inside their transaction, before
// anything has been written.
void ExigerDroitCreationCours() {
  if (!DroitCreationDeCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

// The failure an exception stands for, as a result.
TRef<IResultat> ResultatDeLException(const Exception& AException) {
  // An EResultat gives back the very result it was raised with. One that carries none falls
  // through to the plain message, like any other exception.
  if (const auto* e = dynamic_cast<const EResultat*>(&AException); e && e->Resultat()) return e->Resultat();
  return NouvelleErreur(AException.Message());
}

}  // namespace

// --- Creation ---

TRef<IResultat> TServiceCours::Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TCardinalDynArray& AListeRessource,
                                     const TDomaineDynArray& AListeDomaine, bool AEstVariable,
                                     const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel,
                                     int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable,
                                     TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) {
  const auto operation = OuvrirOperation(u"Creer");
  // Zeroed before the checks, so a refused call never leaves an old number with the caller.
  ANumeroCree = 0;
  if (!AOptionOrdre.Contient(OOC_AutoriserCoursSansRessource) && AListeRessource.empty())
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  // The two lists are read in step: the resource at index i is attached on the weeks at index i,
  // so both need the same length.
  if (AListeRessource.size() != AListeDomaine.size()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TBaseXiZV* b = BaseXiZV();
  try {
    return DansTransaction([&]() -> TRef<IResultat> {
      ExigerDroitCreationCours();
      TXi::VerifierReference(b->XiMatiere(), ANumeroMatiere, false);
      TypeCours c{};
      c.ParenteCours = CoursSimple;
      c.Etat = APoser;
      c.EstExtrait = c.EstVisualisable = true;
      c.AnciennePlace = c.Place = b->ParametresTemps()->NONPLACE();
      c.NumeroPonderation = c.NumeroPonderationT2 = b->XiPonderation()->FNumeroArticleDefaut;
      c.NumeroTypologie = NumeroTypologieAucun(b);
      c.Protection = AccesLibre;
      c.Proprietaire = b->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
      c.NumeroSite = b->XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours);
      c.Persistance = epBase;
      c.NumeroCoursCopie = 0;
      c.DomaineCours = Masquer(ADomaineCours);
      c.DomainePotentiel = Masquer(ADomainePotentiel);
      c.CoursMobile = AEstMobile;
      // AEstCumulable counts only for a variable course: variable and cumulable gives
      // Superposable, variable alone SansSuperposition, and a course that is not variable is
      // NonFractionnable whatever the other flag says.
      c.Fractionnement = !AEstVariable ? NonFractionnable : AEstCumulable ? Superposable : SansSuperposition;
      c.Duree = ADuree;
      c.NombreSemaines = static_cast<uint32_t>(ANombreSemaine);
      c.NumeroMatiere = ANumeroMatiere;
      ANumeroCree = Cours()->CreerCS(c);
      // The relations need the number of the course, so they can only follow its creation. All of
      // it shares one transaction: a resource that raises takes the course away with it.
      for (size_t i = 0; i < AListeRessource.size(); ++i) {
        uint32_t relation = 0;
        CreerRelationCours(ANumeroCree, AListeRessource[i], AListeDomaine[i], true, relation);
      }
      // Tested last, on the course with its resources attached. A refusal has to raise here, since
      // a plain return would end the transaction normally.
      if (!TesterCours(ANumeroCree, false, b)) DeclencherResultat<TResultatBaseContexteIncorrect>();
      return nullptr;
    });
  } catch (...) {
    ANumeroCree = 0;  // the course was not kept
    throw;
  }
}

// --- Copies ---

TRef<IResultat> TServiceCours::DupliquerTableau(const TCardinalDynArray& ATableauCours,
                                                const TypeDomaine& ADomaineDeReference,
                                                TCardinalDynArray& ATableauCoursDupliques,
                                                TypeOptionOperationTableau AOption) {
  ATableauCoursDupliques.clear();
  const auto operation = OuvrirOperation(u"DupliquerTableau");
  const TypeDomaine domaine = Masquer(ADomaineDeReference);
  // Collected apart and handed over only once the whole table has been handled: if the operation
  // raises, the caller's table stays empty as cleared above. Courses whose copy ended in an error
  // are left out.
  TCardinalDynArray copies;
  TRef<IResultat> resultat = OperationTableauCours(ATableauCours, AOption, [&](uint32_t ACours, uint32_t&) {
    uint32_t copie = 0;
    TRef<IResultat> r = DupliquerCoursNumero(ACours, domaine, copie);
    if (!EstUneErreur(r)) copies.push_back(copie);
    return r;
  });
  ATableauCoursDupliques = copies;
  return resultat;
}

// Runs the recursive copy from the top, without a parent, then compacts and checks what it made.
// ACopie is set only at the very end, so it stays 0 both when nothing was copied and when a check
// raises.
TRef<IResultat> TServiceCours::DupliquerCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                    uint32_t& ACopie) {
  ACopie = 0;
  TBaseXiZV* b = BaseXiZV();
  return DansTransaction([&]() -> TRef<IResultat> {
    ExigerDroitCreationCours();
    TRef<IResultat> r;
    uint32_t copie = 0;
    DupliquerCours(ANumeroCours, ADomaine, r, 0, copie);
    if (!copie) return nullptr;  // nothing copied
    uint32_t n = copie;
    // Compaction may leave the course under another number, which comes back in n. From here on
    // only n is valid, not copie.
    CompacterFamilleCours(copie, n, r);
    // For a family the resource weeks are checked on each son, for a single course on the course
    // itself.
    if (Cours()->EstPere(n))
      for (uint32_t fils : ListeFils(n)) ControlerDomainesRessourcesDuCours(fils, true, b);
    else
      ControlerDomainesRessourcesDuCours(n, true, b);
    if (!TesterCours(n, false, b)) DeclencherResultat<TResultatBaseContexteIncorrect>();
    ACopie = n;
    return nullptr;
  });
}

// Copies one course by altering the cursor's current record and creating a new course from it,
// then calls itself for the sons with the new father as APere. APere is 0 for the top of the copy.
// ACopie left at 0 means that nothing was copied: source absent, no accessible resource, or no
// week left on the domain.
void TServiceCours::DupliquerCours(uint32_t ASource, const TypeDomaine& ADomaine, TRef<IResultat>& AResultat,
                                   uint32_t APere, uint32_t& ACopie) {
  TBaseXiZV* b = BaseXiZV();
  ACopie = 0;
  AResultat = nullptr;
  const TypeDomaine domaine = Masquer(ADomaine);
  TypeDomaine semainesPere;
  if (APere) {
    if (LireCours(ASource).ParenteCours != CoursFils) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // Read from the father's copy, not from the source's father, so these weeks are already
    // reduced to the requested domain.
    semainesPere = LireCours(APere).DomainePotentiel;
  }
  if (!Cours()->Existe(ASource) || !CoursAvecRessourceAccessible(ASource, domaine)) return;
  const TypeCours source = LireCours(ASource);
  const bool sourcePere = source.ParenteCours == CoursPere;
  // A father's week count is rebuilt from its sons: sons keeping 3 and 2 weeks on the domain give
  // the copied father 5.
  uint32_t semainesDesFils = 0;
  if (sourcePere)
    for (uint32_t fils : ListeFils(ASource)) semainesDesFils += NombreSemainesCoursSurDomaine(fils, domaine);
  Cours()->AccederParNumero(ASource);
  Chaine memo;
  MemoCoursCourant(0, memo, b);
  TypeOccupation disponibilites, voeux;
  if (source.ParenteCours != CoursFils) {
    OccupationDisponibilitesCours(ASource, disponibilites, GRDisponibilite, b);
    OccupationDisponibilitesCours(ASource, voeux, GRVoeu, b);
  }
  // A reference to the cursor's record, not a copy: the changes below are made in place, and the
  // cursor must stay on the source until the new course is created. The untouched values remain in
  // source.
  TypeCours& c = Cours()->ArticleCourant;
  if (c.CoursMobile) {
    if (sourcePere) c.NombreSemaines = semainesDesFils;
    c.DomainePotentiel = c.DomainePotentiel * domaine;
    // A placed course counts the weeks it really occupies: placed on weeks 3, 5 and 7 and copied
    // on weeks 1 to 5, it keeps 2. This must be read before DomaineCours is emptied and the place
    // reset below.
    if (!sourcePere && EstPlace(c))
      c.NombreSemaines = (c.DomaineCours * domaine).CompterSemaines();
    else if (c.Fractionnement != Superposable)
      c.NombreSemaines = std::min(c.NombreSemaines, c.DomainePotentiel.CompterSemaines());
    // Comes after the count, which is capped on the son's own weeks; the son then takes the
    // potential weeks of its new father.
    if (APere) c.DomainePotentiel = semainesPere;
    c.DomaineCours = DomaineVide;
  } else {
    // A course that is not mobile has no choice of weeks: potential weeks, course weeks and count
    // all follow from the same intersection.
    c.DomainePotentiel = c.DomainePotentiel * domaine;
    c.DomaineCours = c.DomainePotentiel;
    c.NombreSemaines = c.DomainePotentiel.CompterSemaines();
  }
  if (c.NombreSemaines == 0) {
    // The record was altered in place, so the changes are dropped before leaving; otherwise they
    // would remain on the source's current record.
    Cours()->RollbackCourant();
    return;
  }
  // A son copied without its father has no family to belong to and becomes a simple course.
  if (c.ParenteCours == CoursFils && !APere) c.ParenteCours = CoursSimple;
  c.Etat = APoser;
  c.Place = b->ParametresTemps()->NONPLACE();
  c.Familles = {};
  c.Proprietaire = b->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
  if (c.ParenteCours == CoursSimple) c.Compactabilite = {};
  // The copy must not point to the source's memo. The text read earlier is attached to the new
  // course once it has a number.
  c.NumeroMemo = 0;
  // Kept in a local because c follows the cursor, which moves from the creation on. Taken after
  // the change of parentage above, so a son copied alone does not count as one.
  const bool copieFils = c.ParenteCours == CoursFils;
  CreerCoursDepuisCourant(this);
  ACopie = Cours()->NumeroArticleCourant();
  if (!ACopie) return;
  AffecterMemoCours(ACopie, memo);
  if (!copieFils) {
    AppliquerOccupationAuxDisponibilitesCours(ACopie, disponibilites, GRDisponibilite, DomaineComplet, b);
    AppliquerOccupationAuxDisponibilitesCours(ACopie, voeux, GRVoeu, DomaineComplet, b);
  }
  LibererOccupationCours(disponibilites);
  LibererOccupationCours(voeux);
  if (copieFils) CreerRelationParenteCours(APere, ACopie);
  const TypeCours copie = LireCours(ACopie);
  // For a son the relations are bounded by the weeks of the new father, otherwise by the copy's
  // own potential weeks. Resources protected from the connected user are left out.
  CopierRelationsCours(ASource, ACopie, true, domaine * (copieFils ? semainesPere : copie.DomainePotentiel));
  if (sourcePere) {
    // A son with nothing to copy on the domain is simply skipped: its number stays 0 and the other
    // sons still follow.
    for (uint32_t fils : ListeFils(ASource)) {
      TRef<IResultat> r;
      uint32_t copieDuFils = 0;
      DupliquerCours(fils, domaine, r, ACopie, copieDuFils);
    }
    // The recursive calls moved the cursor onto the sons.
    Cours()->AccederParNumero(ACopie);
  }
  if (!copieFils && !CoursProtegePourUtilisateurConnecte(ASource, b)) CopierProtectionsCours(ASource, ACopie);
  // Reached once per family, by its top course only, when sons, relations and protections are
  // already there. The sons are not handled separately.
  if (!copieFils || !APere) {
    TypeResultatPlacementCours pose;
    PlacerCours(ACopie, b->ParametresTemps()->NONPLACE(), copie.DomainePotentiel, copie.DomainePotentiel, pose, b);
    Cours()->AccederParNumero(ACopie);
  }
}

// Weeks a copy would keep on the domain: those occupied if the course is placed, its full count if
// Superposable, otherwise its count capped by the potential weeks left. DupliquerCours sums it
// over the sons to size a copied father.
uint32_t TServiceCours::NombreSemainesCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const TypeCours c = LireCours(ANumeroCours);
  const TypeDomaine domaine = Masquer(ADomaine);
  if (EstPlace(c)) return (c.DomaineCours * domaine).CompterSemaines();
  if (c.Fractionnement == Superposable) return c.NombreSemaines;
  return std::min(c.NombreSemaines, (c.DomainePotentiel * domaine).CompterSemaines());
}

bool TServiceCours::CoursAvecRessourceAccessible(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TBaseXiZV* b = BaseXiZV();
  TCurseurSauve curseur(Cours());
  TCurseurSauve curseurRelations(RelationsCours());
  TCurseurSauve curseurRessources(Ressources());
  if (!Cours()->AccederParNumero(ANumeroCours)) return false;
  const TypeDomaine x = Cours()->ArticleCourant.DomainePotentiel * Masquer(ADomaine);
  if (x.EstVide()) return false;
  // Stays false when the walk meets no resource on these weeks, so such a course is not copied.
  bool accessible = false;
  ParcourirRessourcesDuCoursCourant(
      [&] { return accessible = !RessourceCouranteProtegeePourUtilisateurConnecte(b); }, false, x, false, b);
  return accessible;
}

// --- Parent links, relations and protections of a copy ---

uint32_t TServiceCours::CreerRelationParenteCours(uint32_t ANumeroPere, uint32_t ANumeroFils) {
  TXi::VerifierReference(Cours(), ANumeroPere, false);
  TXi::VerifierReference(Cours(), ANumeroFils, false);
  return CreerArticle(BaseXiZV()->XiRelationParenteCours(), 0, [&](TypeRelationParenteCours& r) {
    r.NumeroCoursPere = ANumeroPere;
    r.NumeroCoursFils = ANumeroFils;
  });
}

void TServiceCours::CopierRelationsCours(uint32_t ASource, uint32_t ADestination, bool ATesterProtection,
                                         const TypeDomaine& ADomaine) {
  // A relation of the destination may go with another one's removal.
  for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(ADestination))
    if (RelationsCours()->Existe(n)) SupprimerRelationCours(n, true);
  const TypeDomaine domaine = Masquer(ADomaine);
  TRef<IServiceCours> service = AccederServiceCours(ListeProxies());
  for (uint32_t n : RelationsCours()->NumerosArticlesDeCoursNumero(ASource)) {
    TypeRelationCours r{};
    if (!RelationsCours()->TryGet(n, r)) continue;
    if (ATesterProtection && RessourceProtegeePourUtilisateurConnecte(r.NumeroRessource, BaseXiZV())) continue;
    // A relation on weeks 1 to 10 copied on weeks 4 to 20 is created on 4 to 10. Without a common
    // week, none is created.
    const TypeDomaine x = r.DomaineRelation * domaine;
    if (x.EstVide()) continue;
    uint32_t cree = 0;
    service->CreerRelationCours(ADestination, r.NumeroRessource, x, ATesterProtection, cree);
  }
}

void TServiceCours::CopierProtectionsCours(uint32_t ASource, uint32_t ACopie) {
  TXiProtectionCours* protections = BaseXiZV()->XiProtectionCours();
  const uint32_t proprietaireCopie = LireCours(ACopie).Proprietaire;
  const uint32_t proprietaireSource = LireCours(ASource).Proprietaire;
  auto proteger = [&](const TypeAdministre& AAdministre) {
    CreerArticle(protections, 0, [&](TypeProtectionCours& p) {
      p.NumeroCours = ACopie;
      p.Administre = AAdministre;
    });
  };
  for (uint32_t n : protections->NumerosArticlesDeCoursNumero(ASource)) {
    TypeProtectionCours p{};
    if (!protections->TryGet(n, p)) continue;
    // The owner of the copy needs no entry of their own on it.
    if (p.Administre == TypeAdministre{TypeGenreAdministre::User, proprietaireCopie}) continue;
    proteger(p.Administre);
  }
  // Asked after the loop, on the copy with the entries just added: the source's owner gets an
  // entry only if the copy would otherwise be closed to them.
  if (CoursProtegePourUtilisateur(ACopie, proprietaireSource, BaseXiZV()))
    proteger({TypeGenreAdministre::User, proprietaireSource});
}

// --- Curricula ---

TRef<IResultat> TServiceCours::AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) {
  const TypeCours c = LireCours(ANumeroCours);
  // One unlocked potential week is enough: with weeks 3 to 6 potential and 3 to 5 locked, week 6
  // allows the link.
  if ((c.DomainePotentiel - SemainesVerrouillees()).EstVide()) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
  CreerArticle(BaseXiZV()->XiRelationCoursCursus(), 0, [&](TypeRelationCoursCursus& r) {
    r.NumeroCours = ANumeroCours;
    r.NumeroCursus = ANumeroCursus;
  });
  return nullptr;
}

TRef<IResultat> TServiceCours::ModifierCursus(uint32_t ANumeroCours, TCardinalDynArray ACursusAjoutes,
                                              TCardinalDynArray ACursusEnleves) {
  const TypeCours c = LireCours(ANumeroCours);
  if ((c.DomainePotentiel - SemainesVerrouillees()).EstVide()) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
  const auto operation = OuvrirOperation(u"ModifierCursus");
  Cours()->NotifierChangementCoursIndirect(ANumeroCours);
  TXiRelationCoursCursus* liens = BaseXiZV()->XiRelationCoursCursus();
  // Removals come before additions, so a curriculum named in both lists ends up linked. Removing a
  // link that does not exist does nothing, and one already present is not created twice.
  for (uint32_t cursus : ACursusEnleves)
    if (const uint32_t lien = liens->NumeroArticleDeCoursEtCursus(ANumeroCours, cursus)) liens->DetruireCS(lien);
  for (uint32_t cursus : ACursusAjoutes)
    if (!liens->NumeroArticleDeCoursEtCursus(ANumeroCours, cursus)) AffecterCursus(ANumeroCours, cursus);
  return nullptr;
}

TRef<IResultat> TServiceCours::ModifierCursusTableau(const TCardinalDynArray& ATableauCours,
                                                     TCardinalDynArray ACursusAjoutes,
                                                     TCardinalDynArray ACursusEnleves,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableauCours(ATableauCours, AOption, [&](uint32_t ACours, uint32_t&) {
    return ModifierCursus(ACours, ACursusAjoutes, ACursusEnleves);
  });
}

// --- Course models ---

TRef<IResultat> TServiceCours::AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours,
                                                    const TypeDomaine& ADomaine, bool AAppliquerType,
                                                    bool AAppliquerProprietesPlacement) {
  // Applied to a son, the model reaches the whole family; applied to a father or a simple course,
  // that course alone. Each step runs in one transaction and raises on error, and the exception is
  // turned back into a result outside it.
  TBaseXiZV* b = BaseXiZV();
  const TypeDomaine domaine = Masquer(ADomaine);
  // A step that fails raises, so that the whole application is undone.
  auto etape = [](const TRef<IResultat>& AResultat) {
    if (EstUneErreur(AResultat)) AResultat->DeclencherException();
  };
  try {
    return DansTransaction([&]() -> TRef<IResultat> {
      const TypeCours c = LireCours(ANumeroCours);
      TCardinalDynArray famille;
      if (c.ParenteCours == CoursFils) {
        const uint32_t pere = NumeroPere(ANumeroCours);
        famille = ListeFils(pere);
        // The father goes last, which the choice of aCompacter relies on: for son 12 of father 10
        // with sons 11 and 12, the family is 11, 12, 10 and the course to compact is 10.
        famille.push_back(pere);
      }
      if (famille.empty()) famille = {ANumeroCours};
      TypeModeleCours m{};
      b->XiModeleCours()->Get(ANumeroModeleCours, m);
      TCardinalDynArray dest;
      // The steps work on the family as it stands: a family its first steps
      // made identical is compacted once, after the last.
      const uint32_t aCompacter = famille.back();
      {
        // Lives until the end of this block. The numbers in famille are used by every step, so no
        // compaction may merge or remove these courses in between; the final one therefore stands
        // after the brace.
        TSuspensionCompactage suspension;
        if (AAppliquerType)
          etape(ModifierTypologieTableau(famille, m.NumeroTypologie, domaine, dest, OOT_AnnulerSiErreur));
        if (AAppliquerProprietesPlacement) {
          const uint32_t mobilite = (m.CoursMobile ? 1u : 0u) + (m.Fractionnement == Superposable ? 1u : 0u);
          // A model that is neither mobile nor divisible skips this step, and the courses keep
          // their own placement properties.
          if (mobilite != 0 || m.Fractionnement != NonFractionnable)
            for (uint32_t n : famille)
              if (LireCours(n).ParenteCours != CoursFils)
                etape(ModifierProprietesPlacementTableau({n}, m.Fractionnement != NonFractionnable,
                                                         static_cast<TypeMobiliteCours>(mobilite),
                                                         OOT_AnnulerSiErreur));
        }
        etape(ModifierPonderationTableau(famille, m.NumeroPonderation, domaine, dest, OOT_AnnulerSiErreur));
        etape(ModifierPonderationT2Tableau(famille, m.NumeroPonderation, domaine, dest, OOT_AnnulerSiErreur));
        if (b->ParametresSite()->SitesActifs())
          etape(ModifierSiteTableau(famille, m.NumeroSite, domaine, dest, OOT_AnnulerSiErreur));
        etape(ModifierEffectifTableau(famille, m.Effectif, OOT_AnnulerSiErreur));
        etape(ModifierMemoTableau(famille, Chaine(m.Memo), domaine, dest, OOT_AnnulerSiErreur));
        if (m.ProtectionCours == AccesProtege)
          for (uint32_t n : famille) {
            const TypeCours x = LireCours(n);
            // Protections are set on the father or the simple course, never on the sons. The owner
            // stays the one the course already has.
            if (x.ParenteCours == CoursFils) continue;
            etape(ModifierProtection(n, AccesProtege, x.Proprietaire));
            // Either the group of the connected user is entered, and nothing if that user has no
            // group, or the model's own protection entries are copied one by one.
            if (m.AccesLimiteUtilProfil) {
              TypeCopieUtilisateur moi{};
              const uint32_t copie = b->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
              if (b->XiCopieUtilisateur()->TryGet(copie, moi) && moi.NoCopieGroupe)
                etape(CreerProtection(n, TypeGenreAdministre::Grp, moi.NoCopieGroupe));
            } else {
              TXiProtectionModeleCours* protections = b->XiProtectionModeleCours();
              for (uint32_t p : protections->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours)) {
                TypeProtectionModeleCours pm{};
                if (protections->TryGet(p, pm))
                  etape(CreerProtection(n, pm.Administre.Genre, pm.Administre.NumeroAdministre));
              }
            }
          }
      }
      uint32_t resultat = aCompacter;
      TRef<IResultat> compactage;
      CompacterFamilleCours(aCompacter, resultat, compactage);
      etape(compactage);
      return nullptr;
    });
  } catch (const Exception& e) {
    // Rolled back: the failure is the answer.
    return ResultatDeLException(e);
  }
}
