// Diagnostics by place and resource: for every start place of the week and
// every cause, the weeks in which that cause affects the course being
// searched, either through the course itself or through one of its
// resources. The search fills them (through the place values of the
// calculation); the course operations and the business rules read them to
// explain why a place is refused and which resource is responsible.
//
// Each cause belongs to one class: tolerated, holiday, blocking, or none
// (the wishes). A diagnostic keeps the weeks of each cause and of each
// class.
//
// Thread contract: main thread, as the base they read.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/TableauDomaine.h"
#include "foundation/object/TObject.h"
#include "foundation/object/TObjetInterfacable.h"
#include "rules/MoteurPlacementZV.h"

class TBaseXiZV;

ZV_ENUMERE_ZV(GenreDiagnostic, DiagnoPourCours, DiagnoPourRessource)
ZV_ENUMERE_ZV(GenreDomaine, DToutDomaine, DHorsDomaineCours, DDomaineCours, DDomainePotentiel)

enum class TypeClasseDiagnostic : uint8_t { Aucune, Tolere, Ferie, Bloquant };
// The class of a cause: none for DAucune and the two wishes.
TypeClasseDiagnostic ClasseDiagnostic(TypeDiagnostic ACause);

class TDiagnostic : public TObject {
 public:
  struct TypeDiagnosticPlace {
    TypeDomaine Tolere;
    TypeDomaine Ferie;
    TypeDomaine Bloquant;
    std::array<TypeDomaine, KNombreDiagnostics> ParCause{};
  };

  explicit TDiagnostic(uint32_t ANombrePlaces);
  void Initialiser();
  uint32_t FNombre() const { return static_cast<uint32_t>(FTable.size()); }

  // Nothing for DAucune; otherwise the weeks join the cause's and, for a
  // cause of a class, that class's.
  void Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno);

  TypeDomaine DomaineTolere(uint32_t APlace) const { return FTable[APlace].Tolere; }
  TypeDomaine DomaineFerie(uint32_t APlace) const { return FTable[APlace].Ferie; }
  TypeDomaine DomaineBloquant(uint32_t APlace) const { return FTable[APlace].Bloquant; }
  TypeDomaine DomaineProbleme(uint32_t APlace) const;
  // The union over the causes given of (cause weeks x ADomaineDiagno).
  TypeDomaine DomaineParDiagnostics(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                    const TypeDomaine& ADomaineDiagno) const;
  // The causes whose weeks meet ADomaineDiagno.
  TypeDiagnostics DiagnosticsParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
  // Entry p of the array := entry p + the problem weeks of place p.
  void Fusionner(TTableauDomaine& ATableDomaine) const;

 private:
  std::vector<TypeDiagnosticPlace> FTable;
};

struct TypeElementTableDiagno {
  uint32_t NumeroRessource = 0;
  uint32_t NumeroRelationCours = 0;
  TPossede<TDiagnostic> ODiagnostic;
};

// The diagnostics of one course calculation: the course's own, the
// cumulated ones of all resources, of the resources that are not rooms and
// of every cause, and one per (resource, relation), kept sorted on that
// pair. ABase is the base whose working copy resolves resource numbers.
class TDiagnostics : public TObject {
 public:
  TDiagnostics(uint32_t ANombrePlaces, TBaseXiZV& ABase);

  // Stores the flag, empties the four diagnostics and forgets every
  // per-resource one.
  void Initialiser(bool ACoursContraintEstUnPere);
  // Resource 0: the current article of the resource table; relation 0: the
  // current article of the course-resource relation table; for a parent
  // course the relation is always 0. Creates the entry when asked, else nil
  // when absent.
  TDiagnostic* DiagnosticRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours, bool ACreer);
  // Nothing for empty weeks, nor for a resource the working copy no longer
  // holds.
  void Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
               TypeGenreDiagnostic AGenreDiagno, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);
  TypeDomaine FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenreDomaine) const;

  // Course and all resources (the tolerated weeks of the course alone for
  // ...Seul; the problem weeks of the course alone for DomaineProblemeCours).
  TypeDomaine DomaineTolereCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineTolereCoursSeul(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineFerieCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineBloquantCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineBloquantCours(uint32_t APlace, const TypeDomaine& AFiltreDomaine) const;
  TypeDomaine DomaineProblemeCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;

  // One resource's class weeks; empty, and no entry created, without one.
  TypeDomaine DomaineTolere(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                            TypeGenreDomaine AGenreDomaine);
  TypeDomaine DomaineBloquant(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                              TypeGenreDomaine AGenreDomaine);
  TypeDomaine DomaineProbleme(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                              TypeGenreDomaine AGenreDomaine);

  TypeDomaine DomaineParDiagnosticsCours(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                         const TypeDomaine& ADomaineDiagno) const;
  TypeDiagnostics DiagnosticsCoursParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
  TypeDomaine DomaineParDiagnosticsCumulSurDomainePlace(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                                        const TypeDomaine& ADomaineDiagno) const;
  TypeDiagnostics DiagnosticsCumulSurDomainePlaceParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
  TypeDomaine DomaineParDiagnosticsCumulRessources(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                                   const TypeDomaine& ADomaineDiagno) const;
  TypeDiagnostics DiagnosticsCumulRessourcesParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
  TypeDomaine DomaineParDiagnosticsRessource(uint32_t APlace, TypeDiagnostics ARaisonDiagno,
                                             const TypeDomaine& ADomaineDiagno, uint32_t ANumeroRelationCours,
                                             uint32_t ANumeroRessource);
  TypeDiagnostics DiagnosticsRessourceParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno,
                                                 uint32_t ANumeroRelationCours, uint32_t ANumeroRessource);

  // The weeks of ADomaineFiltre for which some place of the week is outside
  // the blocking and holiday weeks of the course and of the resources that
  // are not rooms; then filtered.
  TypeDomaine DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre, TypeGenreDomaine AGenreDomaine) const;

  uint32_t FNombrePlaces() const { return FNombre; }
  bool FCoursContraintEstUnPere() const { return FEstUnPere; }
  size_t NombreDiagnosticsRessources() const { return FDiagnosticsRessources.size(); }
  const TDiagnostic& DiagnosticCours() const { return *FDiagnosticCours.ODiagnostic; }
  const TDiagnostic& CumulDiagnosticsRessources() const { return *FCumulDiagnosticsRessources.ODiagnostic; }
  const TDiagnostic& CumulDiagnosticsRessourcesSansSalle() const {
    return *FCumulDiagnosticsRessourcesSansSalle.ODiagnostic;
  }
  const TDiagnostic& CumulTousDiagnoSurDomaineCours() const { return *FCumulTousDiagnoSurDomaineCours.ODiagnostic; }

  // The course's weeks and potential weeks, set by the caller before
  // reading: they drive the filters.
  TypeDomaine FDomaineCours;
  TypeDomaine FDomainePotentiel;

 private:
  // The pair as the table keys it: the current articles for 0, the
  // relation 0 for a parent.
  std::pair<uint32_t, uint32_t> Cle(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
  const TDiagnostic* Trouver(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
  TypeDomaine DomaineDeRessource(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                 TypeGenreDomaine AGenreDomaine,
                                 TypeDomaine (TDiagnostic::*AClasse)(uint32_t) const) const;

  TBaseXiZV& FBase;
  uint32_t FNombre;
  bool FEstUnPere = false;
  TypeElementTableDiagno FDiagnosticCours;
  TypeElementTableDiagno FCumulDiagnosticsRessources;
  TypeElementTableDiagno FCumulDiagnosticsRessourcesSansSalle;
  TypeElementTableDiagno FCumulTousDiagnoSurDomaineCours;
  // Unique and ascending on (resource, relation).
  std::vector<TypeElementTableDiagno> FDiagnosticsRessources;
};

// The diagnostics a base shares between its business rules and the
// searches asked through them: made by the engine, sized to the places of
// the base's week, and held (then freed) by that base.
struct IDiagnosticsPartages : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{3E9B5C71-0A4D-4B62-8F17-C2D84A6E19B3}");
  virtual TDiagnostics& Diagnostics() = 0;
};

class TDiagnosticsPartages : public TObjetInterfacable, public virtual IDiagnosticsPartages {
  ZV_INTERFACES(TObjetInterfacable, IDiagnosticsPartages)

 public:
  // Freed with its last reference (the base's).
  explicit TDiagnosticsPartages(TBaseXiZV& ABase);
  TDiagnostics& Diagnostics() override { return *FDiagnostics; }

 private:
  TPossede<TDiagnostics> FDiagnostics;
};

// The diagnostics the base holds; nil when it holds none or holds another
// engine's.
TDiagnostics* DiagnosticsPartagesDe(TBaseXiZV& ABase);
