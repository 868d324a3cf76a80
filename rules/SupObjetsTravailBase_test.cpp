/*
 * Checks the life of the working objects with a fake placement engine whose diagnostics carry a
 * number taken from the base they were made for. That number, 100 or 50, tells whose diagnostics a
 * base holds. The engine is registered through a scoped object, so the second test runs without
 * one.
 */
#include "rules/SupObjetsTravailBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/object/DictionnaireExtensions.h"
#include "rules/MoteurPlacementZV.h"
#include "rules/ReglesZV.h"
#include "rules/SupCumulFamille.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

// What the fake engine makes: the places of the week of the base it was
// made for.
struct IDiagnosticsEssai : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0C6F7E2A-8B4D-4F1E-9A35-7D2E61B0C4A9}");
  virtual uint32_t NombrePlaces() const = 0;
};

class TDiagnosticsEssai : public TObjetInterfacable, public virtual IDiagnosticsEssai {
  ZV_INTERFACES(TObjetInterfacable, IDiagnosticsEssai)
 public:
  explicit TDiagnosticsEssai(uint32_t APlaces) : TObjetInterfacable(true), FPlaces(APlaces) {}
  uint32_t NombrePlaces() const override { return FPlaces; }

 private:
  uint32_t FPlaces;
};

// Only CreerDiagnosticsPartages matters here; it records the bases in call order so that the test
// can compare them. The two placement methods return fixed answers.
class TMoteurDiagnostics : public TObjetInterfacable, public virtual IMoteurPlacementZV {
  ZV_INTERFACES(TObjetInterfacable, IMoteurPlacementZV)
 public:
  TMoteurDiagnostics() : TObjetInterfacable(true) {}
  bool ChercherMeilleurePlaceCours(TBaseXiZV&, uint32_t, const TypeDomaine&, TypeEvaluationPlacesCours&) override {
    return true;
  }
  bool PlacerCours(TBaseXiZV&, uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&,
                   TypeResultatPlacementCours&) override {
    return false;
  }
  TRef<IInterface> CreerDiagnosticsPartages(TBaseXiZV& ABase) override {
    Bases.push_back(&ABase);
    return TRef<IInterface>(::Creer<TDiagnosticsEssai>(ABase.ParametresTemps()->PlacesParSemaine())->AsIInterface());
  }
  std::vector<TBaseXiZV*> Bases;
};

// The engine is created by the member initializer, before the constructor body registers it. The
// destructor removes the registration, so that it does not leak into the next test.
struct TMoteurEnregistre {
  TRef<TMoteurDiagnostics> Moteur{Creer<TMoteurDiagnostics>()};
  TMoteurEnregistre() { EnregistrerExtension<IMoteurPlacementZV>(Moteur.get()); }
  ~TMoteurEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurPlacementZV::IID); }
};

// Gives 0 for an empty reference or for diagnostics of another kind, so a missing object shows up
// as a wrong number instead of a crash.
uint32_t PlacesDes(const TRef<IInterface>& ADiagnostics) {
  TRef<IDiagnosticsEssai> d = Supports<IDiagnosticsEssai>(ADiagnostics);
  return d ? d->NombrePlaces() : 0;
}

TEST(ObjetsDeTravailBase, EachBaseHoldsItsOwnSharedDiagnostics) {
  TestRegles::TBaseReglesEssai lycee, college;
  lycee.Grille20PlacesLundiAVendredi();
  college.B.ParametresTemps()->SetPlacesParJour(10);
  // Five bits are set, so five open days of 10 places make the 50 places expected below.
  college.B.ParametresTemps()->JoursOuvres().SetValeur(0b111110);
  TMoteurEnregistre moteur;
  CreerObjetsDeTravailBase(&lycee.B);
  CreerObjetsDeTravailBase(&college.B);
  EXPECT_EQ(moteur.Moteur->Bases, (std::vector<TBaseXiZV*>{&lycee.B, &college.B}));
  // Holding this reference keeps the first object alive; otherwise its address could be reused and
  // the inequality check after the second creation would prove nothing.
  const TRef<IInterface> duLycee = DiagnosticsPartages(&lycee.B);
  EXPECT_EQ(PlacesDes(duLycee), 100u);
  EXPECT_EQ(PlacesDes(DiagnosticsPartages(&college.B)), 50u);
  ASSERT_NE(CumulsFamilles(), nullptr);
  // Made again, a base's diagnostics are new ones; the other's stay.
  CreerObjetsDeTravailBase(&lycee.B);
  EXPECT_NE(DiagnosticsPartages(&lycee.B).get(), duLycee.get());
  // Closing one base, through the network tables' hook, frees only its own.
  TReglesReseauZV().LibererObjetsDeTravailBase(&college.B);
  EXPECT_FALSE(DiagnosticsPartages(&college.B));
  EXPECT_EQ(PlacesDes(DiagnosticsPartages(&lycee.B)), 100u);
  // The family totals are shared by both bases, so they are gone although the first base still has
  // its diagnostics.
  EXPECT_EQ(CumulsFamilles(), nullptr);
  LibererObjetsDeTravailBase(&lycee.B);
  EXPECT_FALSE(DiagnosticsPartages(&lycee.B));
}

TEST(ObjetsDeTravailBase, WithoutAnEngineThereAreNoDiagnostics) {
  TestRegles::TBaseReglesEssai e;
  e.Grille20PlacesLundiAVendredi();
  CreerObjetsDeTravailBase(&e.B);
  EXPECT_FALSE(DiagnosticsPartages(&e.B));
  EXPECT_NE(CumulsFamilles(), nullptr);
  LibererObjetsDeTravailBase(&e.B);
  EXPECT_EQ(CumulsFamilles(), nullptr);
}

}  // namespace
