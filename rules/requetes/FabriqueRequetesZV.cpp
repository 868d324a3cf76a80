/*
 * Makes the query object for a requested slot of a base, handing it the tables and blocks it reads
 * and, for some slots, query objects already held by that base. Those objects are fetched as plain
 * pointers while the new one is being made, so the slots must be filled in dependency order:
 * rooms, then resources, then courses, then sites. The factory keeps nothing between calls; what
 * varies comes from the slot and the base passed in. A second entry point wraps the time-parameter
 * queries' place-to-day routine in a callable.
 */
#include "rules/requetes/FabriqueRequetesZV.h"

#include "model/base/BaseXiZV.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "rules/requetes/Requetes_Cours.h"
#include "rules/requetes/Requetes_Cursus.h"
#include "rules/requetes/Requetes_DemandeReservation.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "rules/requetes/Requetes_Seance.h"
#include "rules/requetes/RequetesVisu.h"

namespace {
// The query object of an earlier slot, of its class.
template <class R>
R* Requete(const TBaseXiZV& ABase, TypeRequeteZV ASlot) {
  // The cast is unchecked: the class named by the caller must be the one the factory makes for
  // ASlot. A mismatched pair between related classes compiles and gives a pointer of the wrong
  // type.
  return static_cast<R*>(ABase.Requetes(ASlot));
}
}  // namespace

// Chooses the class by slot and passes its collaborators positionally, so the order of the
// arguments must follow each constructor. A slot that uses Requete() requires the named slot to
// have been filled in ABase beforehand.
TRequetesXi* TFabriqueRequetesZV::CreerRequetes(TypeRequeteZV ARequete, TBaseXiZV& ABase) {
  using R = TypeRequeteZV;
  const TBaseXiZV& b = ABase;
  switch (ARequete) {
    case R::RequetesSalles: return Creer<TRequetesSalles>(b.XiRessource(), b.XiRelationRessources());
    case R::RequetesClasses:
      return Creer<TRequetesClasses>(b.XiRessource(), b.XiRelationRessourcePartition(), b.XiRelationFamille(),
                                     b.XiRelationRessources());
    case R::RequetesRessources:
      // First link of the chain: the room queries must already be in their slot, since their
      // address is passed on here.
      return Creer<TRequetesRessources>(b.XiRessource(), Requete<TRequetesSalles>(b, R::RequetesSalles),
                                        b.XiLiensPartie(), b.XiRelationRessourcePartition(), b.XiRelationFamille(),
                                        b.XiRelationRessources());
    case R::RequetesCours:
      // Needs the resource queries, which themselves needed the room queries; the demand, visu and
      // site slots build on these in turn.
      return Creer<TRequetesCours>(b.XiCours(), b.XiRelationRessourceEleve(),
                                   Requete<TRequetesRessources>(b, R::RequetesRessources), b.XiDemandeReservation(),
                                   b.XiRessource(), b.XiRelationCours(), b.XiRegroupementCours(),
                                   b.XiRelationParenteCours());
    case R::RequetesSites:
      // Depends on three earlier slots at once, rooms, resources and courses, so it can only come
      // after all of them.
      return Creer<TRequetesSites>(b.XiCours(), Requete<TRequetesSalles>(b, R::RequetesSalles),
                                   Requete<TRequetesRessources>(b, R::RequetesRessources),
                                   Requete<TRequetesCours>(b, R::RequetesCours), b.XiTrajetSite(), b.XiSite(),
                                   b.XiRessource(), b.XiRelationCours());
    case R::RequetesEleves: return Creer<TRequetesEleves>(b.XiEleve(), b.XiRelationRessourceEleve(), b.XiRessource());
    case R::RequetesAdministreUtilisateur:
      return Creer<TRequetesAdministreUtilisateur>(b.XiCopieUtilisateur(), b.XiCopieGroupeUtilisateur());
    case R::RequetesAdministre:
      return Creer<TRequetesAdministre>(b.XiMatiere(), b.XiCopieUtilisateur(), b.XiDemandeReservation(), b.XiCours(),
                                        b.XiEleve(), b.XiRessource());
    // Reads the time parameters alone and depends on no other slot, which lets the demand and
    // hour-label queries take it as a collaborator.
    case R::RequetesParametresTemps: return Creer<TRequetesParametresTemps>(b.ParametresTemps());
    case R::RequetesDemandeReservation:
      // Takes the time parameters twice over, as the raw block and through their query object, and
      // also needs the user and course queries made before it.
      return Creer<TRequetesDemandeReservation>(
          b.XiRessource(), b.XiDemandeReservation(), b.XiDemandeReservationRessource(),
          b.XiDemandeReservationDestinataire(), b.XiCopieUtilisateur(), b.ParametresTemps(),
          Requete<TRequetesParametresTemps>(b, R::RequetesParametresTemps),
          Requete<TRequetesAdministreUtilisateur>(b, R::RequetesAdministreUtilisateur),
          Requete<TRequetesCours>(b, R::RequetesCours));
    case R::RequetesSeance:
      // Receives the base's own week-and-place factory, not a new one, so that factory must exist
      // before this slot is made.
      return Creer<TRequetesSeance>(b.XiCours(), b.FactoryTypeSemaineEtPlace(), b.XiRessource(), b.XiAbsenceEleve(),
                                    b.XiRelationRessourceEleve(), b.XiRelationCours());
    case R::RequetesCursus:
      return Creer<TRequetesCursus>(b.XiCursus(), b.XiLibelleMatiereCursus(), b.XiRessourceCursus(),
                                    b.XiPersonnalisationCursus(), b.XiApportCursus(), b.XiMatiereCursus(),
                                    b.XiRelationCursusModule(), b.XiModule());
    case R::RequetesLieu: return Creer<TRequetesLieu>(b.XiRessource(), b.XiEleve(), b.XiResponsable());
    case R::RequetesModelesCours:
      return Creer<TRequetesModelesCours>(b.XiModeleCours(), b.XiProtectionModeleCours(), b.XiCopieUtilisateur(),
                                          b.XiCopieGroupeUtilisateur());
    case R::RequetesPays: return Creer<TRequetesPays>(b.XiRessource(), b.XiLieu(), b.XiEleve(), b.XiResponsable());
    case R::RequetesProvince: return Creer<TRequetesProvince>(b.XiRessource(), b.XiEleve(), b.XiResponsable());
    case R::RequetesAbsenceEleve: return Creer<TRequetesAbsenceEleve>(b.XiAbsenceEleve(), b.ParametresTemps());
    case R::RequetesDisponibilite:
      return Creer<TRequetesDisponibilite>(b.XiDisponibiliteRessource(), b.ParametresTemps());
    case R::RequetesVisuRessources:
      // From here on come the display queries, which lean on the model slots above where they need
      // them: resources here, time parameters and users further down.
      return Creer<TRequetesVisuRessources>(b.XiPartition(), Requete<TRequetesRessources>(b, R::RequetesRessources),
                                            b.XiSite(), b.XiLibelleClasse(), b.XiLibelleSalle(), b.XiRessource(),
                                            b.XiRelationRessources());
    case R::RequetesVisuMessage:
      return Creer<TRequetesVisuMessage>(b.XiFichierExterne(), b.XiCivilite(), b.XiResponsable(), b.XiEleve(),
                                         b.XiRessource(), b.XiSMSEnvoye(), b.XiSMSType(), b.XiLettreEnvoyee(),
                                         b.XiLettreType());
    case R::RequetesVisuResponsable:
      return Creer<TRequetesVisuResponsable>(b.XiResponsable(), b.XiRelationRessourceEleve(),
                                             b.XiRelationEleveResponsable(), b.XiEleve(), b.XiRessource(), b.XiPays(),
                                             b.XiLieu(), b.XiCivilite());
    case R::RequetesVisuLibelleHeure:
      return Creer<TRequetesVisuLibelleHeure>(b.LibelleHeure(), b.ParametresTemps(),
                                              Requete<TRequetesParametresTemps>(b, R::RequetesParametresTemps));
    case R::RequetesVisuDemandeReservation:
      return Creer<TRequetesVisuDemandeReservation>(
          b.XiDemandeReservation(), Requete<TRequetesAdministreUtilisateur>(b, R::RequetesAdministreUtilisateur),
          b.XiCopieUtilisateur(), b.XiCopieGroupeUtilisateur(), b.XiDemandeReservationDestinataire());
    // A slot without a case yields null and no error. When adding a slot, add its case here; the
    // test that walks the slots up to KNombreRequetesZV expects each one to be non-null.
    default: return nullptr;
  }
}

// ARequetesParametresTemps must be the object made for the RequetesParametresTemps slot, because
// its class is assumed and not checked.
TFonctionPlaceEnJourZV TFabriqueRequetesZV::PlaceDansLaGrilleEnJourZV(TRequetesXi* ARequetesParametresTemps) {
  auto* temps = static_cast<TRequetesParametresTemps*>(ARequetesParametresTemps);
  // The callable holds the bare pointer and does not extend the object's life, so it must not be
  // called once the query object is destroyed. Each call asks the object again, with no result
  // kept here.
  return [temps](uint32_t APlace) { return temps->PlaceDansLaGrilleEnJourZV(APlace); };
}
