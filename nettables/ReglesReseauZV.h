// What the product's net tables and net base ask of the business rules and
// of the product services, which sit above them.
//
// `IReglesReseauZV` lists every call into the rules that the net tables,
// the net base and the base's parameter section make. Each defaults to
// nothing or to the empty value: the rules' layer registers its own
// implementation (`DefinirReglesReseauZV`) and tests register a recorder.
//
// A product service is reached by its interface's GUID in the product
// base's list of service proxies (`AccederServiceZV`); with none
// registered, nothing is called.
//
// Thread contract: main thread; the registration is process-wide.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/netbase/NetDonnee.h"
#include "foundation/object/TObjetInterfacable.h"

class TBaseXi;
class TNetBase;

// The stored state of the consistency tests: two dates and two counts, as
// the base-parameter section holds them.
inline constexpr int KTailleEtatTests = 20;
using TypeEtatTests = std::array<uint8_t, KTailleEtatTests>;

class IReglesReseauZV {
 public:
  virtual ~IReglesReseauZV() = default;

  // --- The client/server base ---
  // At opening: the stored state of the consistency tests of the base
  // reset.
  virtual void InitialiserEtatTests(TBaseXi* ABase) {}
  // At the end of a load: the families followed in apprenticeship mode.
  virtual void DeterminerFamillesCFA() {}
  // At closing: the working objects kept for that base released.
  virtual void LibererObjetsDeTravailBase(TBaseXi* ABase) {}

  // --- The base-parameter section ---
  // The 20 bytes of the base's test state written, and those read into it;
  // with no rules, the bytes read are kept and written back unchanged.
  virtual TypeEtatTests EcrireEtatTests(TBaseXi* ABase, const TypeEtatTests& AEtatLu) { return AEtatLu; }
  virtual void LireEtatTests(TBaseXi* ABase, const TypeEtatTests& AEtat) {}
  // After the section is read: the per-user visibility tables refreshed.
  virtual void RafraichirVisibilites() {}

  // --- The net tables' hooks ---
  virtual void AjouterRessourceAMettreAJour(uint32_t ANumeroRessource) {}
  // Each resource and its mother resource.
  virtual void AjouterRessourcesAMettreAJour(const std::vector<uint32_t>& ANumerosRessources) {}
  // The subject table positioned: every resource of the subject's courses
  // (a room group once, a room's mother too).
  virtual void RafraichirRessourcesDesCoursDeLaMatiereCourante() {}
  // The course table positioned: the course's visibility flag recomputed.
  virtual void MettreAJourVisibiliteCoursCourant() {}
  // The resource relation's visibility flag recomputed, filtered or not.
  virtual void MettreAJourVisibiliteRelationRessources(uint32_t ANumeroRelation, bool AFiltrer) {}
  // The connected user's data filtering; false without per-user parameters.
  virtual bool FiltrageDonneesActif() { return false; }
  virtual void AjouterToutesRessourcesAMettreAJour() {}
  // A resource's visibility article: made with the default visibility after
  // its creation, deleted before its deletion.
  virtual bool InitialiserVisibiliteRessource(uint32_t ANumeroRessource) { return true; }
  virtual bool SupprimerVisibiliteRessource(uint32_t ANumeroRessource) { return false; }
  virtual bool CreerVisibiliteCursus(uint32_t ANumeroCursus) { return true; }
  virtual bool SupprimerVisibiliteCursus(uint32_t ANumeroCursus) { return false; }
  virtual bool CreerVisibiliteModule(uint32_t ANumeroModule) { return true; }
  virtual bool SupprimerVisibiliteModule(uint32_t ANumeroModule) { return false; }
  virtual void CalculerVisibiliteModeleCours(uint32_t ANumeroModele) {}
  virtual bool SupprimerVisibiliteModeleCours(uint32_t ANumeroModele) { return false; }
  virtual void AjouterVisibiliteMatiere(uint32_t ANumeroMatiere) {}
  virtual void SupprimerVisibiliteMatiere(uint32_t ANumeroMatiere) {}
  // The number of the "none" course typology (0: none).
  virtual uint32_t NumeroTypologieAucun() { return 0; }

  // --- Courses and calendars ---
  // The application's exclusive information mode, during which the courses
  // do not follow the server's orders.
  virtual bool ModeInformationExclusif() { return false; }
  // The resources of the course (every kind, the whole year) and their
  // mother resources added to the set of resources refreshed.
  virtual void AjouterRessourcesCoursAMettreAJour(uint32_t ANumeroCours) {}
  // The course's visibility (`EstVisualisable`) computed again.
  virtual void CalculerVisibiliteCours(uint32_t ANumeroCours) {}
  // A child course: extracted exactly when its parent exists and is both
  // visible and extracted (not forced).
  virtual void ModifierExtractionCoursFils(uint32_t ANumeroCours) {}
  // The course added to the sorted set of courses changed by orders, whose
  // extraction and visibility are computed again once the orders are done.
  virtual void AjouterCoursModifieParOrdre(uint32_t ANumeroCours) {}
  // The data server starts a batch of orders: the set of courses changed by
  // orders emptied.
  virtual void CommencerTraitementOrdres() {}
  // The batch's orders are applied to the working copy: each course changed
  // by them gets its family's extraction and its visibility computed again;
  // the set emptied.
  virtual void TerminerTraitementOrdres() {}
  // The connected user's current calendar: false when the user has no
  // settings.
  virtual bool NumeroCalendrierCourant(uint32_t& ANumero) { return false; }
  virtual void SetNumeroCalendrierCourant(uint32_t ANumero) {}

  // --- Display names (the letters and SMS of older bases keep them) ---
  // Without rules: a resource's `Nom`; a student's `Nom`; the `Nom` of the
  // student's classes in ascending number, joined by ", ". Empty for an
  // article the base does not hold.
  virtual Chaine StrNomRessource(TBaseXi* ABase, uint32_t ANumeroRessource);
  virtual Chaine StrNomEleve(TBaseXi* ABase, uint32_t ANumeroEleve);
  virtual Chaine StrClassesDeLEleve(TBaseXi* ABase, uint32_t ANumeroEleve);
};

// The rules registered (a do-nothing one when none is).
IReglesReseauZV& ReglesReseauZV();
// Registers ARegles (not owned; nil goes back to the do-nothing one);
// answers the previous one.
IReglesReseauZV* DefinirReglesReseauZV(IReglesReseauZV* ARegles);

// --- Product services ---

// The service of interface I in the base's list of proxies; nil when the
// base has no list or no proxy of that GUID.
TRef<IInterface> AccederServiceZV(TBaseXi* ABase, const TGUID& AGuid);
template <class I>
TRef<I> AccederServiceZV(TBaseXi* ABase) {
  return Supports<I>(AccederServiceZV(ABase, I::IID));
}
