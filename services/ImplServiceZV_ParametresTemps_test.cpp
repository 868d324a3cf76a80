/*
 * Checks the time settings service on a test working copy: the change of first date with a real
 * holiday service and a noting request service, then the locking of elapsed weeks, then the plain
 * setters. Each test builds its own articles through the fixture's helpers and registers only the
 * services it needs. The recorder on the time block shows which block methods were sent, and the
 * journal shows what reached the request service. The locking tests compute their dates from
 * today's, since the service reads the current date itself.
 */
#include "services/ImplServiceZV_ParametresTemps.h"

#include <gtest/gtest.h>

#include "model/services/ServiceZV_DemandeReservation.h"
#include "platform/text/Format.h"
#include "services/ImplServiceZV_JourFerie.h"
#include "services/testing/EnregistreurBlocEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using J = std::vector<Chaine>;

// Turns a number into the journal's string type, for both the noted text and the expected one.
Chaine Texte(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }

// The request service's stand-in: its deletions noted, then made.
class TDemandes : public EssaiServicesZV::TNoteurService<IServiceDemandeReservation> {
 public:
  TDemandes(TListeProxiesServicesInvocables* AListe, J& AJournal, TBaseXiZV* ABase)
      : TNoteurService(AListe, AJournal), FBase(ABase) {}
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ADemandes, bool AOnForce,
                                   TypeOptionOperationTableau AOption) override {
    Chaine t;
    for (uint32_t n : ADemandes) t += (t.empty() ? u"" : u",") + Texte(n);
    // The text records the numbers, the force flag and the numeric value of the option, so one
    // string comparison covers all three arguments.
    Noter(u"DemandeReservation.SupprimerTableau " + t + (AOnForce ? u" force " : u" ") +
          Texte(static_cast<uint32_t>(AOption)));
    // The requests are really removed, which lets the test check afterwards that the table is
    // empty.
    for (uint32_t n : ADemandes) FBase->XiDemandeReservation()->DetruireCS(n);
    return nullptr;
  }

 private:
  TBaseXiZV* FBase;
};

// S comes first because the service, the block and the recorder are all obtained from it.
struct ServiceParametresTemps : ::testing::Test {
  EssaiServicesZV::TServicesEssai S;
  TServiceParametresTemps* Service = S.Service<TServiceParametresTemps>();
  TParametresTemps* Temps = S.Base()->ParametresTemps();
  EssaiServicesZV::TEnregistreurBloc Bloc{Temps};
  J Journal;

  // Returns the number of a new request made by the user S.P.Copie; only its state and its weeks
  // vary between calls.
  uint32_t Demande(TypeEtatDemandeReservation AEtat, const TypeDomaine& ADomaine) {
    return TestZV::NouvelArticle(*S.Base()->XiDemandeReservation(), S.P.Ident, [&](TypeDemandeReservation& d) {
      d.GenreDemandeur = ddrUtilisateur;
      d.NumeroDemandeur = S.P.Copie;
      d.EtatDemande = AEtat;
      d.DomaineDemande = ADomaine;
    });
  }
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    return TestZV::NouvelArticle(*S.Base()->XiJourFerie(), S.P.Ident, [&](TypeJourFerie& j) {
      j.DateDebut = ADebut;
      j.DateFin = AFin;
    });
  }
  // The first date that puts today on the first day of week ASemaine.
  static TDateTime PremiereDateAvecAujourdhuiEnSemaine(int ASemaine) {
    // For week 10 the first date is 7 * 9 = 63 days ago, so nine full weeks have passed.
    return plat::Date() - 7.0 * (ASemaine - 1);
  }
};

// A new year: no week stays locked, the holidays outside it go, and every
// request, whatever its state, is deleted (forced, going on past a failure).
TEST_F(ServiceParametresTemps, ANewFirstDateUnlocksTheWeeksCutsTheHolidaysAndDeletesEveryRequest) {
  ::Creer<TServiceJourFerie>(S.Liste.get(), S.Base(), S.Net.get());
  ::Creer<TDemandes>(S.Liste.get(), Journal, S.Base());
  // Weeks are locked beforehand so that emptying the lock is a real change, which the recorder
  // then sees.
  Temps->SetDomaineVerrouillage(TypeDomaine::Intervalle(1, 20));
  // The three holidays lie before the new year, inside it and across its end: the year starting on
  // 31 August 2026 ends on 30 August 2027.
  const uint32_t aout = Ferie(plat::EncodeDate(2026, 8, 10), plat::EncodeDate(2026, 8, 20));
  const uint32_t noel = Ferie(plat::EncodeDate(2026, 12, 21), plat::EncodeDate(2027, 1, 1));
  const uint32_t ete = Ferie(plat::EncodeDate(2027, 8, 25), plat::EncodeDate(2027, 9, 5));
  const TCardinalDynArray demandes = {Demande(tdrDemandeAttente, TypeDomaine{3}),
                                      Demande(tdrDemandeAnnulee, TypeDomaine{52}),
                                      Demande(tdrDemandeValidee, TypeDomaine::Intervalle(1, 52)),
                                      Demande(tdrDemandeRefusee, TypeDomaine{10, 11})};
  // Drops what the preparation sent, such as the lock set above, so that only the operation's own
  // calls are compared.
  Bloc.Oublier();
  const TDateTime premiere = plat::EncodeDate(2026, 8, 31);
  Service->ModifierPremiereDate(premiere);
  EXPECT_EQ(Temps->PremiereDate(), premiere);
  EXPECT_TRUE(Temps->DomaineVerrouillage().EstVide());
  // Method 0 is sent for the first date, then method 1 for the lock, in the order the service sets
  // them.
  EXPECT_EQ(Bloc.Methodes(), (std::vector<int32_t>{0, 1}));
  EXPECT_FALSE(S.Base()->XiJourFerie()->Existe(aout));
  EXPECT_TRUE(S.Base()->XiJourFerie()->Existe(noel));
  ASSERT_TRUE(S.Base()->XiJourFerie()->Existe(ete));
  TypeJourFerie j{};
  S.Base()->XiJourFerie()->Get(ete, j);
  EXPECT_EQ(j.DateDebut, plat::EncodeDate(2027, 8, 25));
  // The year has 365 days counting the first, so its last day is the first date plus 364; the
  // start of the holiday stays.
  EXPECT_EQ(j.DateFin, premiere + 364);
  Chaine numeros;
  // The expected list is in creation order, so the check also depends on the table listing the
  // requests in that order.
  for (uint32_t n : demandes) numeros += (numeros.empty() ? u"" : u",") + Texte(n);
  // The final 1 is the numeric value of OOT_ContinuerSiErreur, the option the service passes.
  EXPECT_EQ(Journal, (J{u"DemandeReservation.SupprimerTableau " + numeros + u" force 1"}));
  EXPECT_EQ(S.Base()->XiDemandeReservation()->NombreArticles(), 0u);
}

// Without a request there is nothing to delete: the request service is not
// called (the list may not hold it).
TEST_F(ServiceParametresTemps, ANewFirstDateWithoutRequestCallsNoRequestService) {
  ::Creer<TServiceJourFerie>(S.Liste.get(), S.Base(), S.Net.get());
  Service->ModifierPremiereDate(plat::EncodeDate(2026, 8, 31));
  EXPECT_EQ(Temps->PremiereDate(), plat::EncodeDate(2026, 8, 31));
}

// Closing the elapsed weeks locks the weeks before today's, at most 1 to
// 52, and unlocks none.
TEST_F(ServiceParametresTemps, ClosingTheElapsedWeeksLocksTheWeeksBeforeTodaysAndKeepsTheLockedOnes) {
  // Avant is the lock before the call and Apres the one expected after it.
  struct Cas {
    TDateTime PremiereDate;
    TypeDomaine Avant, Apres;
  };
  const TypeDomaine tardives{30, 40};
  // Week 1 and the two first dates still to come leave the lock alone. Week 10 adds 1 to 9 to the
  // later locked weeks, and leaves a lock on 1 to 12 whole, including the weeks from 10 on. Week
  // 60 is capped and gives the complete domain.
  for (const Cas& c : {Cas{PremiereDateAvecAujourdhuiEnSemaine(1), tardives, tardives},
                       Cas{plat::Date() + 7, tardives, tardives},
                       Cas{plat::Date() + 1, TypeDomaine{}, TypeDomaine{}},
                       Cas{PremiereDateAvecAujourdhuiEnSemaine(10), tardives, TypeDomaine::Intervalle(1, 9) + tardives},
                       Cas{PremiereDateAvecAujourdhuiEnSemaine(10), TypeDomaine::Intervalle(1, 12),
                           TypeDomaine::Intervalle(1, 12)},
                       Cas{PremiereDateAvecAujourdhuiEnSemaine(60), TypeDomaine{}, DomaineComplet}}) {
    // The cases share one block, so both the first date and the lock are set again for each.
    Temps->SetPremiereDate(c.PremiereDate);
    Temps->SetDomaineVerrouillage(c.Avant);
    Service->CloturerLesSemainesEcoulees();
    // Printing the raw first date tells which case failed.
    EXPECT_EQ(Temps->DomaineVerrouillage(), c.Apres) << c.PremiereDate.Value;
  }
}

TEST_F(ServiceParametresTemps, TheLockedWeeksAndTheAutomaticClosingReachTheBlock) {
  Service->ModifierDomaineVerrouillage(TypeDomaine{4, 5});
  // Repeats the same domain on purpose: the block sends nothing the second time, so the list below
  // has a single 1 before the 2.
  Service->ModifierDomaineVerrouillage(TypeDomaine{4, 5});
  Service->ModifierClotureAutomatique(true);
  EXPECT_EQ(Temps->DomaineVerrouillage(), (TypeDomaine{4, 5}));
  EXPECT_TRUE(Temps->ClotureAutomatique());
  EXPECT_EQ(Bloc.Methodes(), (std::vector<int32_t>{1, 2}));
}

}  // namespace
