#include "rules/SupApresChargement.h"

#include "data/netbase/NetDonnee.h"
#include "nettables/NetTableZV_Cours.h"
#include "rules/BaseRegles.h"
#include "rules/SupDispo.h"
#include "rules/SupMAJRessource.h"
#include "rules/SupParcours.h"
#include "rules/SupPartition.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupVisibilite.h"
#include "rules/requetes/ParcoursIndex.h"

namespace {

using G = TypeGenreRessource;
using TRC = TypeRelationCours;

bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }

// The base's net base is reading it onto another time grid (a base without
// a net base never is).
bool EnConversionGrilleHoraire(TBaseXiZV& B) {
  auto* net = dynamic_cast<TCustomNetDonnee*>(B.XiCours()->GetPersistance().get());
  return net && AvecEtat(net->EtatsBase(), ebEnConversionGrilleHoraire);
}

// What the conflict test of one resource is asked: the interval of places,
// the weeks of the question and the not-placed value.
struct TIntervalleDemande {
  uint32_t Place, Duree;
  TypeDomaine Domaine;
  uint32_t NONPLACE;
};

// The current resource, a room group: more rooms in use than it holds on a
// place of the interval, on one of the weeks tested. The grid has rows for
// weeks 1 to 52 only: weeks beyond are not read.
bool ConflitGroupeDeSalles(TBaseXiZV& B, const TIntervalleDemande& AI, const TypeDomaine& ATeste) {
  const uint32_t salles = B.XiRessource()->ArticleCourant.NombreSalles;
  CalculerOccupationRessourceCourante(false, ATeste, {}, &B);
  const TOccupationRessource& grille = *OccupationRessource();
  bool conflit = false;
  if (AI.Place < AI.NONPLACE)
    for (const uint32_t semaine : ATeste.SemainesPresentes()) {
      const std::vector<uint32_t>& ligne = grille.Lignes[semaine];
      for (uint32_t p = AI.Place; p < AI.Place + AI.Duree && p < ligne.size() && !conflit; ++p) {
        bool indisponible, toutDomaine, voeu, voeuToutDomaine;
        uint32_t occupees;
        DecoderOccupationPlace(ligne[p], indisponible, toutDomaine, voeu, occupees, voeuToutDomaine);
        conflit = occupees > salles;
      }
      if (conflit) break;
    }
  LibererOccupation();
  return conflit;
}

// The current resource: a placed course of one of its relations on the
// weeks tested, whose weeks meet the question's and whose places overlap
// the interval. The relations are those the walk of the resource's courses
// selects on the weeks tested, each one apart (a room group's too).
bool ConflitCoursDeLaRessource(TBaseXiZV& B, const TIntervalleDemande& AI, const TypeDomaine& ATeste) {
  if (ATeste.EstVide()) return false;
  const uint32_t ressource = B.XiRessource()->NumeroArticleCourant();
  TXiCours& tableCours = *B.XiCours();
  bool conflit = false;
  ParcourirCle(B.XiRelationCours()->FIndexParRessourceEtCours, &TRC::NumeroRessource, ressource,
               [&](uint32_t, const TRC& R) {
                 if (!SeRencontrent(R.DomaineRelation, ATeste)) return true;
                 const auto* a = tableCours.GetArticle(R.NumeroCours);
                 if (!a) return true;
                 const TypeCours& c = a->FContenu;
                 if (!SeRencontrent(c.DomainePotentiel, ATeste) || !SeRencontrent(c.DomainePotentiel, R.DomaineRelation))
                   return true;
                 conflit = !(c.DomaineCours * R.DomaineRelation * AI.Domaine * ATeste).EstVide() &&
                           c.Place != AI.NONPLACE && c.Place + c.Duree > AI.Place && c.Place < AI.Place + AI.Duree;
                 return !conflit;
               });
  return conflit;
}

// The conflict test of a resource reached by the walk of the associated
// resources.
bool ConflitRessourceCourante(TBaseXiZV& B, const TIntervalleDemande& AI, const TypeDomaine& ATeste) {
  const TypeRessource& r = B.XiRessource()->ArticleCourant;
  if (TXiRessource::EstUnGroupeDeSalles(r)) return ConflitGroupeDeSalles(B, AI, ATeste);
  if (r.Genre == G::Groupe) return false;
  return ConflitCoursDeLaRessource(B, AI, ATeste);
}

}  // namespace

bool PlaceLibrePourCoursCourant(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TIntervalleDemande demande{APlace, ADuree, ADomaine, b.ParametresTemps()->NONPLACE()};
  TXiRessource& ressources = *b.XiRessource();
  const bool conflit = ParcourirRessourcesDuCoursCourant(
      [&] {
        const TypeRessource& r = ressources.ArticleCourant;
        const TypeDomaine teste =
            TXiRessource::EstUnGroupeDeSalles(r) ? ADomaine : b.XiRelationCours()->ArticleCourant.DomaineRelation;
        const bool autresMeres = r.Genre == G::Groupe || r.Genre == G::Classe || r.Genre == G::TD || r.Genre == G::Option;
        return ParcourirRessourcesAssocieesALaRessourceCourante(
            true, autresMeres, [&] { return ConflitRessourceCourante(b, demande, teste); }, &b);
      },
      false, ADomaine, false, &b);
  return !conflit;
}

void ReparerCoursApresChargement(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiCours& tableCours = *b.XiCours();
  const uint32_t nonPlace = b.ParametresTemps()->NONPLACE(), placesJour = b.ParametresTemps()->PlacesParJour();
  const bool conversion = EnConversionGrilleHoraire(b);
  TCurseurSauve curseur(&tableCours);
  TypeCours& c = tableCours.ArticleCourant;
  for (const uint32_t numero : tableCours.IndexCreation_()->ListeArticles()) {
    if (!tableCours.AccederParNumero(numero)) continue;
    if (conversion && (c.Etat == Impose || c.Etat == Pose)) {
      TypeInfosPositionCours infos;
      if (!ConversionGrilleCoursZV::GetInfosDeReplacement(c.Ident, infos)) continue;
      const TypeEtatCours etat = c.Etat;
      c.Etat = APoser;
      tableCours.ModifierArticleCourant();
      if (c.Duree) {
        // The free-place test walks the tables and puts the course back
        // from its stored article: it is asked before the course changes.
        const bool libre = c.ParenteCours != CoursPere && infos.Place != nonPlace &&
                           PlaceLibrePourCoursCourant(infos.Place, c.Duree, infos.Domaine, &b);
        if (c.ParenteCours == CoursPere) {
          c.Place = nonPlace;
          c.Etat = etat;
        } else if (libre) {
          c.Place = infos.Place;
          c.Etat = etat;
        } else {
          c.Etat = EnEchec;
        }
        c.DomaineCours = infos.Domaine;
      } else {
        c.Duree = placesJour;
        c.Etat = EnEchec;
      }
      tableCours.ModifierArticleCourant();
    } else if (!c.Duree) {
      c.Duree = placesJour;
      c.Etat = EnEchec;
      c.EstExtrait = true;
      tableCours.ModifierArticleCourant();
    }
  }
}

void TraiterApresLectureInfosUtilisateur() {
  TBaseXiZV* b = BaseXiZV();
  if (!b) return;
  InitialiserVisibilites();
  TXiCours& tableCours = *b->XiCours();
  {
    TCurseurSauve curseur(&tableCours);
    for (const uint32_t numero : tableCours.IndexCreation_()->ListeArticles())
      if (tableCours.AccederParNumero(numero)) MettreAJourVisibiliteCoursCourant();
  }
  SynchroniserPartitionsAvecClassesDeployees(b);
  MarquerToutesRessourcesAMettreAJour(b);
}
