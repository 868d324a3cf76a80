// The spreading of the courses of a room group over rooms chosen among its
// own: the state of one call, the passes over the courses, the choice of a
// room for a course's weeks, and the courses that lose a room to it.
#include <array>
#include <set>
#include <vector>

#include "data/xi/TXi.h"
#include "foundation/containers/TableauCardinaux.h"
#include "model/services/ServiceZV_Cours.h"
#include "rules/BaseRegles.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupDispo.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Cours.h"
#include "services/ImplServiceZV_Salle.h"

namespace {

using G = TypeGenreRessource;

// The positions of the chosen-room table (1-based); the entries after the
// chosen rooms are 0.
constexpr int KPositionsSallesChoisies = 100;

// The scores of a room for one week of a course.
constexpr int32_t KScoreSemaineVoisine = 1000;  // the course has the room in the week before or after
constexpr int32_t KScoreBord = 400;             // the course starts (ends) a day or touches another course
constexpr int32_t KScorePlaceLibre = 1;
constexpr int32_t KScorePlaceIndisponible = -10;
constexpr int32_t KScoreProfesseurPartage = 100;  // the course before holds a teacher of the course
constexpr int32_t KScoreRessourcePartagee = 200;  // ... or another resource of it

// One spreading: everything it keeps lives as long as the call.
class TGenerationSalles {
 public:
  TGenerationSalles(TServiceSalle* AService, TBaseXiZV* ABase, TRef<IServiceCours> ACours, uint32_t AGroupe,
                    const TCardinalDynArray& ASalles, const TypeDomaine& ADomaine)
      : FService(AService),
        FBase(ABase),
        FServiceCours(std::move(ACours)),
        FXiCours(ABase->XiCours()),
        FRelations(ABase->XiRelationCours()),
        FRessources(ABase->XiRessource()),
        FRequetesCours(static_cast<const TRequetesCours*>(ABase->RequetesCours())),
        FGroupe(AGroupe),
        FDomaine(ADomaine),
        FPlacesParJour(ABase->ParametresTemps()->PlacesParJour()),
        FPlacesParSemaine(ABase->ParametresTemps()->PlacesParSemaine()) {
    FSalles.SetCount(KPositionsSallesChoisies);
    for (size_t i = 0; i < ASalles.size(); ++i) FSalles.Put(static_cast<int>(i) + 1, ASalles[i]);
  }

  void Executer();

 private:
  // The course's record; false when it no longer exists.
  bool LireCours(uint32_t ANumero, TypeCours& ACours) const { return FXiCours->TryGet(ANumero, ACours); }
  // The first relation of the course with the resource (key resource,
  // course); 0 when none.
  uint32_t RelationAvec(uint32_t ACours, uint32_t ARessource) const {
    const TCardinalDynArray r = FRelations->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
    return r.empty() ? 0 : r.front();
  }
  const TypeRelationCours& Relation(uint32_t ANumero) const { return FRelations->GetArticle(ANumero)->FContenu; }
  // The room is attached to the group (a relation group - room).
  bool SalleDuGroupe(uint32_t ASalle) const {
    uint32_t r12 = 0, r21 = 0;
    NumerosRelationsRessourcesEntre(FGroupe, ASalle, r12, r21, FBase);
    return r12 != 0;
  }

  uint32_t CompterCoursAGenerer() const;
  void AffecterSallesAuCours(uint32_t ACours);
  // The position of the best room for the course's places on the weeks
  // AACouvrir, its weeks in ASemaines (taken out of AACouvrir); the grid is
  // left on that room. Position 0 when no room is free on any week.
  int ChoisirSalleDuGroupe(uint32_t ACours, const TypeCours& AContenu, TypeDomaine& AACouvrir,
                           TypeDomaine& ASemaines);
  // The room's score on the weeks of AACouvrir, in order, as long as the
  // course's first place is free there; compared with the best after each
  // week.
  void EvaluerSalle(int APosition, uint32_t ACours, const TypeCours& AContenu, const TypeDomaine& AACouvrir);
  void LibererSalle(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines, uint32_t APlace, uint32_t AFin);
  void RetirerSalleDuCours(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines);
  TypeDomaine RecouvrirDomaineParSalles(const TypeCours& AContenu, TypeDomaine ASemaines,
                                        const TCardinalDynArray& ARelations);
  void FinaliserCoursPereGeneres(uint32_t APere);
  // The relation changed to ADomaine, or deleted when ADomaine is empty and
  // the course is no child (a child keeps what the course service decides).
  void ChangerOuDetruireRelation(uint32_t ARelation, const TypeCours& AContenu, const TypeDomaine& ADomaine);

  // The room's grid on the weeks, copied so that the course service's own
  // use of the shared grid leaves it as it is.
  void CalculerGrille(uint32_t ASalle, const TypeDomaine& ASemaines);
  uint32_t CoursA(uint32_t ASemaine, uint32_t APlace) const {
    return FGrille[ASemaine][APlace] & KMasqueNumeroOccupation;
  }
  bool Indisponible(uint32_t ASemaine, uint32_t APlace) const {
    return (FGrille[ASemaine][APlace] & KBitIndisponible) != 0;
  }

  TServiceSalle* FService;
  TBaseXiZV* FBase;
  TRef<IServiceCours> FServiceCours;
  TXiCours* FXiCours;
  TXiRelationCours* FRelations;
  TXiRessource* FRessources;
  const TRequetesCours* FRequetesCours;
  uint32_t FGroupe;
  TypeDomaine FDomaine;
  uint32_t FPlacesParJour;
  uint32_t FPlacesParSemaine;
  TTableauCardinaux FSalles;
  bool FToutLibre = true;
  bool FEncore = false;
  std::set<uint32_t> FPeresAFinaliser;
  std::array<std::vector<uint32_t>, KNombreLignesOccupation> FGrille;
  // The best room of the current choice.
  int FMeilleurePosition = 0;
  int32_t FMeilleurScore = 0;
  TypeDomaine FSemainesChoisies;
};

void TGenerationSalles::CalculerGrille(uint32_t ASalle, const TypeDomaine& ASemaines) {
  TCurseurSauve curseur(FRessources);
  FRessources->AccederParNumero(ASalle);
  CalculerOccupationRessourceCourante(true, ASemaines, {}, FBase);
  FGrille = OccupationRessource()->Lignes;
  for (auto& ligne : FGrille) ligne.resize(FPlacesParSemaine);
}

uint32_t TGenerationSalles::CompterCoursAGenerer() const {
  uint32_t total = 0;
  for (uint32_t n : FXiCours->IndexParVisualisableEtDansDomaine()->NumerosArticles()) {
    const TypeCours& c = FXiCours->GetArticle(n)->FContenu;
    if (!c.DansDomaine || !c.EstExtrait || !c.EstVisualisable) continue;
    if (c.ParenteCours == CoursSimple) total += 1;
    if (c.ParenteCours == CoursPere) total += 1 + FRequetesCours->NombreFils(n);
  }
  return total;
}

void TGenerationSalles::Executer() {
  const uint32_t aGenerer = CompterCoursAGenerer();
  FPeresAFinaliser.clear();
  do {
    FEncore = false;
    // The courses in the order of the index by shown, extracted and place,
    // from the first shown and extracted one, as many as counted.
    const TCardinalDynArray ordre = FXiCours->IndexParEstVisualisableEstExtraitEtPlace()->NumerosArticles();
    size_t i = 0;
    const auto montre = [&](uint32_t n) {
      const TypeCours& c = FXiCours->GetArticle(n)->FContenu;
      return c.EstExtrait && c.EstVisualisable;
    };
    while (i < ordre.size() && !montre(ordre[i])) ++i;
    for (uint32_t k = 0; k < aGenerer && i < ordre.size(); ++k, ++i) AffecterSallesAuCours(ordre[i]);
  } while (FEncore);
  for (uint32_t pere : FPeresAFinaliser) {
    if (!FXiCours->Existe(pere)) continue;
    FinaliserCoursPereGeneres(pere);
    FService->MAJCompactabiliteFils(pere);
  }
}

void TGenerationSalles::AffecterSallesAuCours(uint32_t ACours) {
  TypeCours c{};
  if (!LireCours(ACours, c) || c.Place >= FPlacesParSemaine) return;
  const TCardinalDynArray duGroupe = FRelations->NumerosArticlesDeCoursEtRessource(ACours, FGroupe);
  // A course without the group is left as it is.
  if (duGroupe.empty()) return;
  const uint32_t fin = c.Place + c.Duree;
  for (uint32_t rg : duGroupe) {
    if (!FRelations->Existe(rg) || !LireCours(ACours, c)) continue;
    const TypeDomaine domaineGroupe = Relation(rg).DomaineRelation;
    TypeDomaine aCouvrir = domaineGroupe * c.DomaineCours * FDomaine;
    if (aCouvrir.EstVide()) continue;
    while (!aCouvrir.EstVide()) {
      TypeDomaine semaines;
      const int position = ChoisirSalleDuGroupe(ACours, c, aCouvrir, semaines);
      const uint32_t salle = FSalles.Get(position);
      LibererSalle(ACours, salle, semaines, c.Place, fin);
      if (const uint32_t existante = RelationAvec(ACours, salle)) {
        FServiceCours->ModifierRelationCours(existante, Relation(existante).DomaineRelation + semaines);
      } else {
        uint32_t cree = 0;
        FServiceCours->CreerRelationCours(ACours, salle, semaines, true, cree);
      }
    }
    const TypeDomaine reste = domaineGroupe - (c.DomaineCours * FDomaine);
    if (FRelations->Existe(rg)) ChangerOuDetruireRelation(rg, c, reste);
    if (c.ParenteCours == CoursFils && !reste.EstVide())
      if (const uint32_t pere = FRequetesCours->NumeroPere(ACours)) FPeresAFinaliser.insert(pere);
  }
  if (c.ParenteCours == CoursPere || c.ParenteCours == CoursFils) {
    const uint32_t pere = c.ParenteCours == CoursPere ? ACours : FRequetesCours->NumeroPere(ACours);
    if (pere && FXiCours->Existe(pere)) FServiceCours->MAJRelationsCoursPourPereNumero(pere);
  }
  if (FXiCours->Existe(ACours)) {
    TCardinalDynArray destinations;
    FServiceCours->CompacterTableau({ACours}, destinations, OOT_AnnulerSiErreur);
  }
}

void TGenerationSalles::ChangerOuDetruireRelation(uint32_t ARelation, const TypeCours& AContenu,
                                                  const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide() && AContenu.ParenteCours != CoursFils)
    FServiceCours->SupprimerRelationCours(ARelation, false);
  else
    FServiceCours->ModifierRelationCours(ARelation, ADomaine);
}

int TGenerationSalles::ChoisirSalleDuGroupe(uint32_t ACours, const TypeCours& AContenu, TypeDomaine& AACouvrir,
                                            TypeDomaine& ASemaines) {
  FToutLibre = true;
  FMeilleurScore = 0;
  FMeilleurePosition = 0;
  FSemainesChoisies = TypeDomaine();
  // The rooms in the table's order, up to the last chosen one.
  int derniere = 0;
  for (int i = 1; i <= KPositionsSallesChoisies && FSalles.Get(i) != 0; ++i) {
    EvaluerSalle(i, ACours, AContenu, AACouvrir);
    derniere = i;
  }
  const TypeDomaine demandees = AACouvrir;
  AACouvrir -= FSemainesChoisies;
  ASemaines = FSemainesChoisies;
  if (FMeilleurePosition != derniere) {
    // Position 0 (no room free on any week) raises the table's range error.
    CalculerGrille(FSalles.Get(FMeilleurePosition), demandees);
  }
  return FMeilleurePosition;
}

void TGenerationSalles::EvaluerSalle(int APosition, uint32_t ACours, const TypeCours& AContenu,
                                     const TypeDomaine& AACouvrir) {
  const uint32_t salle = FSalles.Get(APosition);
  CalculerGrille(salle, AACouvrir);
  const uint32_t p = AContenu.Place, fin = p + AContenu.Duree;
  TypeDomaine dejaDansLaSalle;
  if (const uint32_t r = RelationAvec(ACours, salle)) dejaDansLaSalle = Relation(r).DomaineRelation * AContenu.DomaineCours;
  const TCardinalDynArray relationsDuCours = FRelations->NumerosArticlesDeCoursNumero(ACours);
  TypeDomaine candidates;
  int32_t scoreSalle = 0;
  for (uint32_t w = 1; w <= 52; ++w) {
    if (!AACouvrir.Contient(w)) continue;
    int32_t s = 0;
    if ((w > 1 && dejaDansLaSalle.Contient(w - 1)) || (w < 52 && dejaDansLaSalle.Contient(w + 1)))
      s = KScoreSemaineVoisine;
    if (p % FPlacesParJour == 0 || CoursA(w, p - 1) != 0) s += KScoreBord;
    uint32_t j = p;
    for (; j < fin && j < FPlacesParSemaine && CoursA(w, j) == 0; ++j)
      s += Indisponible(w, j) ? KScorePlaceIndisponible : KScorePlaceLibre;
    if (j == fin && (fin % FPlacesParJour == 0 || (fin < FPlacesParSemaine && CoursA(w, fin) != 0))) s += KScoreBord;
    // The nearest course before it on the same day, and the resources they
    // share on that week.
    const uint32_t debutJour = p - p % FPlacesParJour;
    uint32_t precedent = 0;
    for (uint32_t q = p; q > debutJour && !precedent; --q) precedent = CoursA(w, q - 1);
    if (precedent && precedent != ACours) {
      for (uint32_t ro : FRelations->NumerosArticlesDeCoursNumero(precedent)) {
        const TypeRelationCours& o = Relation(ro);
        if (!o.DomaineRelation.Contient(w) || o.Genre == G::Salle || o.Genre == G::Groupe) continue;
        for (uint32_t rc : relationsDuCours) {
          const TypeRelationCours& x = Relation(rc);
          if (x.NumeroRessource == o.NumeroRessource && x.DomaineRelation.Contient(w)) {
            s += x.Genre == G::Professeur ? KScoreProfesseurPartage : KScoreRessourcePartagee;
            break;
          }
        }
      }
    }
    FToutLibre = FToutLibre && j == fin;
    if (j == p) break;  // the course's first place is taken on that week
    candidates.Inclure(w);
    scoreSalle += s;
    if (!(candidates - FSemainesChoisies).EstVide() ||
        (candidates == FSemainesChoisies && scoreSalle > FMeilleurScore)) {
      FMeilleurePosition = APosition;
      FSemainesChoisies = candidates;
      FMeilleurScore = scoreSalle;
    }
  }
}

void TGenerationSalles::LibererSalle(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines, uint32_t APlace,
                                     uint32_t AFin) {
  if (FToutLibre || ASemaines.EstVide()) return;
  for (uint32_t w : ASemaines.SemainesPresentes()) {
    uint32_t j = APlace;
    while (j < AFin && j < FPlacesParSemaine) {
      const uint32_t o = CoursA(w, j);
      TypeCours autre{};
      if (!o || o == ACours || !LireCours(o, autre)) {
        ++j;
        continue;
      }
      RetirerSalleDuCours(o, ASalle, ASemaines);
      j += autre.Duree ? autre.Duree : 1;
    }
  }
}

void TGenerationSalles::RetirerSalleDuCours(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines) {
  TypeCours o{};
  const uint32_t relation = RelationAvec(ACours, ASalle);
  if (!relation || !LireCours(ACours, o)) return;
  const TypeDomaine domaineRelation = Relation(relation).DomaineRelation;
  const TypeDomaine perdues = ASemaines * domaineRelation * o.DomaineCours;
  // Its places in the room's grid become free on those weeks, flags kept.
  for (uint32_t w : perdues.SemainesPresentes())
    for (uint32_t j = o.Place; j < o.Place + o.Duree && j < FPlacesParSemaine; ++j)
      FGrille[w][j] &= ~KMasqueNumeroOccupation;
  TypeDomaine reste = (o.DomaineCours * FDomaine) - perdues;
  ChangerOuDetruireRelation(relation, o, domaineRelation - perdues);
  if (!reste.EstVide()) {
    // Its other rooms of the group that hold some of those weeks (the room
    // taken keeps its remaining weeks).
    TCardinalDynArray autres;
    for (uint32_t n : FRelations->NumerosArticlesDeCoursEtGenre(ACours, G::Salle)) {
      const TypeRelationCours& x = Relation(n);
      if (n == relation || x.NumeroRessource == FGroupe || (x.DomaineRelation * reste).EstVide()) continue;
      if (SalleDuGroupe(x.NumeroRessource)) autres.push_back(n);
    }
    reste = RecouvrirDomaineParSalles(o, reste, autres);
  }
  FServiceCours->AjouterGroupeDeSalles(ACours, FGroupe, perdues + reste);
  if (LireCours(ACours, o) && !o.EstExtrait) {
    o.EstExtrait = true;
    FXiCours->ModifierCS(ACours, o);
  }
  FEncore = true;
}

TypeDomaine TGenerationSalles::RecouvrirDomaineParSalles(const TypeCours& AContenu, TypeDomaine ASemaines,
                                                         const TCardinalDynArray& ARelations) {
  TypeDomaine couvertes;
  while (!ASemaines.EstVide()) {
    const uint32_t w = ASemaines.ChercherLaPremiereSemaine();
    uint32_t trouvee = 0;
    for (uint32_t n : ARelations) {
      if (!FRelations->Existe(n)) continue;
      const TypeDomaine d = Relation(n).DomaineRelation;
      if (d.Contient(w) && ((d * AContenu.DomaineCours * FDomaine) - ASemaines).EstVide()) {
        trouvee = n;
        break;
      }
    }
    if (!trouvee) {
      ASemaines -= TypeDomaine{w};
      continue;
    }
    const TypeDomaine d = Relation(trouvee).DomaineRelation;
    couvertes += d * AContenu.DomaineCours * FDomaine;
    ChangerOuDetruireRelation(trouvee, AContenu, d - ASemaines);
    ASemaines -= d;
  }
  return couvertes;
}

void TGenerationSalles::FinaliserCoursPereGeneres(uint32_t APere) {
  TypeCours pere{};
  if (!LireCours(APere, pere)) return;
  const bool superposable = pere.Fractionnement == Superposable;
  const TCardinalDynArray fils = FRequetesCours->ListeFils(APere);
  // The equivalent relation (same resource, same rank) of the child; 0 when
  // none.
  const auto equivalente = [&](uint32_t ARelationPere, uint32_t AFils) -> uint32_t {
    TCurseurSauve curseur(FRelations);
    if (!FRelations->AccederParNumero(ARelationPere) || !AccederRelationCoursEquivalente(AFils, FBase)) return 0;
    return FRelations->NumeroArticleCourant();
  };
  for (uint32_t n : FRelations->NumerosArticlesDeCoursEtRessource(APere, FGroupe)) {
    if (!FRelations->Existe(n) || !Relation(n).DomaineRelation.EstVide()) continue;
    bool utile = false;
    if (superposable)
      for (uint32_t f : fils) {
        TypeCours cf{};
        const uint32_t e = LireCours(f, cf) ? equivalente(n, f) : 0;
        if (e && !((Relation(e).DomaineRelation * cf.DomaineCours) - FDomaine).EstVide()) utile = true;
      }
    if (!utile) FServiceCours->SupprimerRelationCours(n, true);
  }
  if (!superposable) return;
  for (uint32_t n : FRelations->NumerosArticlesDeCoursEtGenre(APere, G::Salle)) {
    if (!FRelations->Existe(n)) continue;
    const TypeRelationCours rel = Relation(n);
    if (rel.NumeroRessource == FGroupe || !SalleDuGroupe(rel.NumeroRessource)) continue;
    TypeDomaine u;
    for (uint32_t f : fils) {
      TypeCours cf{};
      if (!LireCours(f, cf) || (cf.Etat != Impose && cf.Etat != Pose)) continue;
      if (const uint32_t e = equivalente(n, f)) u += Relation(e).DomaineRelation * cf.DomaineCours;
    }
    u *= FDomaine;
    if (!(u - rel.DomaineRelation).EstVide())
      FServiceCours->ModifierRelationCours(n, rel.DomaineRelation + u);
  }
}

}  // namespace

TRef<IResultat> TServiceSalle::GenererSallesDuGroupe(uint32_t ANumeroGroupeDeSalles,
                                                     const TCardinalDynArray& ASallesChoisies,
                                                     const TypeDomaine& ADomaine) {
  // The table of chosen rooms holds one position more than the rooms, the
  // end of the circular search.
  if (ASallesChoisies.size() > KMaxSallesChoisies) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TRef<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::SetOperationPourCM_(TO_CoursGenererSalles, BaseXiZV()->XiCours());
  return DansTransaction([&]() -> TRef<IResultat> {
    TGenerationSalles generation(this, BaseXiZV(), AccederServiceCours(ListeProxies()), ANumeroGroupeDeSalles,
                                 ASallesChoisies, ADomaine);
    generation.Executer();
    return nullptr;
  });
}
