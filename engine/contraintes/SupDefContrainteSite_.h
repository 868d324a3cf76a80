// The sites of an establishment: a teacher or student resource needs the
// travel time between the sites of two successive courses (in places the
// same day, or whole days and weeks), may change site only at the active
// breaks when sites are managed on breaks, and may not change site more
// often a day than its maximum. Travel times and site settings come from
// the site rules of the evaluated course's base.
#pragma once

#include <array>
#include <vector>

#include "engine/cours/EvaluationCours.h"
#include "rules/SupSites.h"

// The evaluated course's sites (site number -> weeks) and, while a
// cousinage is accepted, the cousin's.
class TContrainteSite : public TContrainteCousins {
 public:
  // A copy of ASitesConcernes, or the evaluated course's sites when nil.
  TContrainteSite(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                  const TAssociationCardinalDomaine* ASitesConcernes);
  // Nil while site management is off or when the course has no site on
  // the evaluated weeks (also counting those outside its potential ones).
  static TPossede<TAssociationCardinalDomaine> GetSitesConcernesCoursEvalue(TContexteEval* AContexte);

  // A teacher, class, TD group or option; the cousin's day in the
  // evaluation rectangle; the cousin having a site on the cousinage weeks.
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override;

  // One constraint of the kind per evaluated resource taking one course at
  // a time whose genre is one of AGenres; nothing without sites.
  template <class TKind>
  static TypeListeContraintes _GenererContraintes(TContexteEval* AContexte,
                                                  const std::vector<TypeGenreRessource>& AGenres);

 protected:
  TSites SitesDeLaBase() const;
  TPossede<TAssociationCardinalDomaine> FSitesConcernes;
  TPossede<TAssociationCardinalDomaine> FSitesDuCousin;
};

// Per week, the site number when exactly one site holds the week, -1 when
// several do, 0 when none; AUnion the weeks of every site.
using TypeSiteParSemaine = std::array<int32_t, 53>;  // index 1 to 52
void SiteParSemaine(TAssociationCardinalDomaine& AAssociation, TypeDomaine& AUnion, TypeSiteParSemaine& ASites);
// The travel from A to B and from B to A.
void DureesTrajet(const TSites& ASites, uint32_t A, uint32_t B, TypeDureeTrajetSite& AB, TypeDureeTrajetSite& BA);

// Forbids the starts that leave less than the travel time (in places) to
// or from a cousin on another site the same day.
class TContrainteSiteTrajet : public TContrainteSite {
 public:
  using TContrainteSite::TContrainteSite;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  // The starts of the last ADuree places before the cousin (after it),
  // on week ASemaine.
  void InterdireAvantCousin(TypeHoraire ADuree, TCousinage* ACousinage, uint32_t ASemaine);
  void InterdireApresCousin(TypeHoraire ADuree, TCousinage* ACousinage, uint32_t ASemaine);
};

// Travel counted in days or weeks: whole ranges of places around a cousin
// on another site are forbidden.
class TContrainteSiteTrajetLong : public TContrainteSite {
 public:
  // A range of one week, from (first day, first slot) to (last day, last
  // slot), day then slot.
  struct TypeInterdictions {
    int32_t SemaineInterdite = 0;
    int32_t PremierJourInterdit = 0;
    int32_t DernierJourInterdit = 0;
    TypeHoraire PremierHoraireInterdit = 0;
    TypeHoraire DernierHoraireInterdit = 0;
    TCousinage* CousinageGenant = nullptr;
  };
  using TContrainteSite::TContrainteSite;
  TypeDependancesCousinages DependancesGerees() const override {
    using enum TypeDependanceCousinage;
    return {cFixe, cSynchrone, cHorsDomaine};
  }
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  // Days (AJoursAller, AJoursRetour) or weeks (ASemainesAller,
  // ASemainesRetour) towards the cousin and back, on the weeks of ADomaineCousin
  // the evaluated course spends on the other site (ADomaineSite).
  void InterdireAutourCousin(int32_t AJoursAller, int32_t AJoursRetour, int32_t ASemainesAller,
                             int32_t ASemainesRetour, const TypeDomaine& ADomaineCousin,
                             const TypeDomaine& ADomaineSite, TCousinage* ACousinage);
  struct TypeJourDecale {
    int32_t DecalageSemaines = 0;
    int32_t Jour = 0;  // in the grid
  };
  // The weekday AJour (1 to 7) moved by ADecalage days, then onto a
  // working day without passing AJour: forward for a move back, back for
  // a move forward.
  TypeJourDecale JourDecale(int32_t AJour, int32_t ADecalage) const;
  const std::vector<TypeInterdictions>& Interdictions() const { return FInterdictions; }

 private:
  void AjouterInterdiction(int32_t ASemaine, TypeCoordGrille ADebut, TypeCoordGrille AFin, TCousinage* ACousinage);
  std::vector<TypeInterdictions> FInterdictions;  // grown by 30
  int32_t FNbInterdictions = 0;
};

// On breaks only: between two consecutive courses on different sites an
// active break of the site settings must lie.
class TContrainteSitePauses : public TContrainteSite {
 public:
  using TContrainteSite::TContrainteSite;
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  // A nearer cousin replaces the stored one, an equally near one too when
  // it is on another site (stored negative).
  void MettreAJourDistance(const TypeCoordGrille& ACoord, int32_t ADistance, TPossede<TIntegerParSemaineParPlace>& ATable,
                           uint32_t ASite, const TypeDomaine& ADomaine);
  // The weeks of ADomaine whose nearest cousin lies at least ADistance away.
  static TypeDomaine SemainesAuDelaDe(int32_t ADistance, const TypeIntegerParSemaine& AValeurs,
                                      const TypeDomaine& ADomaine);

 private:
  void DiagnostiquerSitePause(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible,
                              const TIntegerParSemaineParPlace& ATable, bool ACousinsApres);
  TypeSiteParSemaine FSiteParSemaine{};
  TPossede<TIntegerParSemaineParPlace> FDistancesCousinHaut;
  TPossede<TIntegerParSemaineParPlace> FDistancesCousinBas;
  std::vector<TypeHoraire> FPauses;
};

// At most the genre's maximum of site changes a day.
class TContrainteSiteNbChangements : public TContrainteSite {
 public:
  using TContrainteSite::TContrainteSite;
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  // The entry of slot ASlot of the day of start place ACoord; -1 outside
  // the evaluation rectangle.
  int32_t IndiceOccupation(const TypeCoordGrille& ACoord, TypeHoraire ASlot) const;
  // Per week of ADomaine: 0 becomes ASite, another site -1.
  void MarquerSite(int32_t AIndice, uint32_t ASite, const TypeDomaine& ADomaine);

 private:
  std::vector<TypeIntegerParSemaine> FOccupation;
  TypeDomaine FDomaineAvecSite;
  int32_t FSeuil = 0;
};

TypeListeContraintes GenererContraintesSiteTrajet(TContexteEval* AContexte);
// Only when some travel between sites is counted in days or weeks.
TypeListeContraintes GenererContraintesSiteTrajetLong(TContexteEval* AContexte);
// Only when sites are managed on breaks.
TypeListeContraintes GenererContraintesSitePauses(TContexteEval* AContexte);
// The genres whose maximum is below the slots per day.
TypeListeContraintes GenererContraintesSiteNbChangements(TContexteEval* AContexte);
