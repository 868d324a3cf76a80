/*
 * Checks how requests made of days and places become intervals stored on a course, and how
 * refusals are reported. The fixture builds a base with 10 places a day, creates courses in it,
 * calls the service and reads the stored intervals back as short strings. Single requests, arrays
 * and families of courses go through the checked methods, and the test of refusals pins the order
 * in which the checks are made. The last two tests set these methods against the ones that take
 * intervals directly, which check nothing and open no user operation.
 */
#include "services/ImplServiceZV_Cours.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "services/testing/NoteurService.h"
#include "services/testing/OperationsVuesEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::MessageDuRefus;
using EssaiServicesZV::TOperationsVues;
using EssaiServicesZV::TServicesCoursEssai;
using VS = std::vector<std::string>;

const TypeDomaine S1a10 = TypeDomaine::Intervalle(1, 10);

// Copied to a vector so that the failures can be compared with a plain list, order included.
std::vector<uint32_t> Echecs(const TResultatOperationTableau& ATableau) {
  const auto e = ATableau.Echecs().Elements();
  return {e.begin(), e.end()};
}

class DisponibilitesCours : public ::testing::Test {
 protected:
  // The expected values rest on this: place p of day d is d * 10 + p, with days counted from 0, so
  // place 2 of day 1 is 12.
  DisponibilitesCours() { E.Base()->ParametresTemps()->SetPlacesParJour(10); }
  // Must stay declared before the members below, whose initialisers read it; members are
  // initialised in the order of their declaration.
  TServicesCoursEssai E;
  IServiceCours* s = E.S.Service<TServiceCours>();
  TXiDisponibiliteCours* dispos = E.Base()->XiDisponibiliteCours();
  // The connected user's copy was made before the net base counted idents.
  const uint32_t autre = [this] {
    E.Base()->XiCopieUtilisateur()->SetCompteurIdent(100);
    return E.Base()->XiCopieUtilisateur()->CreerCS({0, 6, u"Autre", 0});
  }();

  // A simple course on weeks 1 to 10; AProtegeParAutrui: protected, owned
  // by another user.
  uint32_t Cours(bool AProtegeParAutrui = false) {
    return E.Cours(S1a10, [&](TypeCours& c) {
      if (!AProtegeParAutrui) return;
      c.Protection = AccesProtege;
      c.Proprietaire = autre;
    });
  }
  // The course's intervals, "first..last" with "v" for a wish, in key order.
  VS Lus(uint32_t ACours) const {
    VS r;
    // The key order puts wishes before availabilities whatever their places, which is why the
    // tests expect "40..41v" ahead of "2..3".
    for (uint32_t n : dispos->NumerosArticlesDArticleNumero(ACours)) {
      const TypeDisponibiliteCours& d = dispos->GetArticleEx(n)->FContenu;
      r.push_back(std::to_string(d.PlaceDebut) + ".." + std::to_string(d.PlaceFin) + (d.Genre == GRVoeu ? "v" : ""));
    }
    return r;
  }
  // Fixes the genre and the weeks, so that the tests vary the days, the places and the course.
  TRef<IResultat> Ajouter(uint32_t ACours, uint32_t APremierJour, uint32_t ADernierJour, uint32_t ADebut,
                          uint32_t AFin, TypeResultatModificationDisponibilite& AResultat) {
    return s->AjouterUneDisponibilite(ACours, GRDisponibilite, S1a10, APremierJour, ADernierJour, ADebut, AFin,
                                      AResultat);
  }
};

TEST_F(DisponibilitesCours, DaysAndPlacesGiveOneIntervalADayOrOneForWholeDays) {
  struct Cas {
    uint32_t PremierJour, DernierJour, Debut, Fin;
    VS Attendu;
  };
  // The first row gives one interval for each of three days; the second covers the days entirely
  // and gives one run of 30 places, 10 to 39.
  const Cas cas[] = {
      {1, 3, 2, 4, {"12..14", "22..24", "32..34"}},
      {1, 3, 0, 9, {"10..39"}},
      {2, 2, 5, 7, {"25..27"}},
      {3, 1, 2, 4, {}},
      {3, 1, 0, 9, {}},  // whole days backwards add nothing either
  };
  for (const Cas& c : cas) {
    // A new course for each row, so that the intervals of one row cannot join or hide those of
    // another.
    const uint32_t n = Cours();
    TypeResultatModificationDisponibilite res = RMI_Erreur;
    EXPECT_EQ(Ajouter(n, c.PremierJour, c.DernierJour, c.Debut, c.Fin, res), nullptr);
    EXPECT_EQ(res, RMI_OK);
    EXPECT_EQ(Lus(n), c.Attendu) << c.PremierJour << "-" << c.DernierJour << " " << c.Debut << "-" << c.Fin;
    // Set back to a failure, otherwise the RMI_OK left by the addition would satisfy the check
    // made after the removal.
    res = RMI_Erreur;
    EXPECT_EQ(s->EnleverUneDisponibilite(n, GRDisponibilite, S1a10, c.PremierJour, c.DernierJour, c.Debut, c.Fin, res),
              nullptr);
    EXPECT_EQ(res, RMI_OK);
    EXPECT_EQ(Lus(n), VS{});
  }
}

TEST_F(DisponibilitesCours, AChildsAvailabilitiesGoToItsParent) {
  TCardinalDynArray f;
  const uint32_t pere = E.Famille({{1, 2}, {3, 4}}, f), fils = f[0], frere = f[1];
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  // Days 0 and 1 with places 2 to 3 give 2..3 and 12..13, found on the parent while the child
  // itself holds nothing.
  EXPECT_EQ(Ajouter(fils, 0, 1, 2, 3, res), nullptr);
  EXPECT_EQ(Lus(pere), (VS{"2..3", "12..13"}));
  EXPECT_EQ(Lus(fils), VS{});
  // The other child removes the whole of day 1, places 10 to 19: 12..13 goes although it was added
  // through its brother, and 2..3 of day 0 stays.
  EXPECT_EQ(s->EnleverUneDisponibilite(frere, GRDisponibilite, S1a10, 1, 1, 0, 9, res), nullptr);
  EXPECT_EQ(Lus(pere), VS{"2..3"});
  uint32_t ok = 9, partiels = 9, proteges = 9;
  // The array goes to the parent in the same way: day 4 with places 0 to 1 gives the wish 40..41.
  // The counters start at 9 to show that they are reset.
  EXPECT_EQ(s->AjouterUneDisponibiliteDuTableau({fils}, GRVoeu, S1a10, 4, 4, 0, 1, ok, partiels, proteges,
                                                OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_EQ(Lus(pere), (VS{"40..41v", "2..3"}));
  EXPECT_EQ(ok, 1u);
}

TEST_F(DisponibilitesCours, TheArrayTreatsEveryCourseAndCountsEachByItsOutcome) {
  // The protected course comes first in the array, so the free one gets its interval only if the
  // walk goes on after a failure.
  const uint32_t protege = Cours(true), libre = Cours();
  uint32_t ok = 9, partiels = 9, proteges = 9;
  TRef<IResultat> r = s->AjouterUneDisponibiliteDuTableau({protege, libre}, GRDisponibilite, S1a10, 0, 0, 0, 3, ok,
                                                          partiels, proteges, OOT_AnnulerSiErreur);
  EXPECT_EQ(std::tuple(ok, partiels, proteges), std::tuple(1u, 0u, 1u));
  EXPECT_EQ(Lus(protege), VS{});
  EXPECT_EQ(Lus(libre), VS{"0..3"});
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(Echecs(*tableau), (std::vector<uint32_t>{protege}));
  EXPECT_EQ(tableau->NombreSucces(), 1);
  // Without the right no course counts, and the walk still goes to the end.
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  // The counters still hold 1, 0 and 1 from the addition, so three zeros show both the reset and
  // that a refusal for missing rights enters none of them.
  r = s->EnleverUneDisponibiliteDuTableau({libre, protege}, GRDisponibilite, S1a10, 0, 0, 0, 3, ok, partiels,
                                          proteges, OOT_ContinuerSiErreur);
  EXPECT_EQ(std::tuple(ok, partiels, proteges), std::tuple(0u, 0u, 0u));
  tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(Echecs(*tableau), (std::vector<uint32_t>{libre, protege}));
  EXPECT_EQ(Lus(libre), VS{"0..3"});
  // An empty array changes nothing and answers no result.
  EXPECT_EQ(s->AjouterUneDisponibiliteDuTableau({}, GRDisponibilite, S1a10, 0, 0, 0, 3, ok, partiels, proteges,
                                                OOT_AnnulerSiErreur),
            nullptr);
}

TEST_F(DisponibilitesCours, RefusalsSayWhichCaseItWas) {
  // Both courses lie on weeks 1 to 10, inside the locked weeks 1 to 12; the course made next on
  // weeks 1 to 13 keeps week 13 free.
  const uint32_t protege = Cours(true), verrouille = Cours();
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine::Intervalle(1, 12));
  const uint32_t libre = E.Cours(TypeDomaine::Intervalle(1, 13));
  struct Cas {
    uint32_t Cours;
    bool Ajout;
    std::string Refus;
    TypeResultatModificationDisponibilite Resultat;
  };
  // The protected course is on locked weeks too, yet its rows expect the refusal for protection,
  // which fixes the order of these two checks.
  const Cas cas[] = {
      {protege, true, "Erreur sur traitement comptabilisée dans les Echecs", RMI_Protege},
      {protege, false, "Erreur sur traitement comptabilisée dans les Echecs", RMI_Protege},
      {verrouille, true, "La modification demandée est inefficace sur le domaine", RMI_Erreur},
      {verrouille, false, "La modification demandée est inefficace sur le domaine", RMI_Protege},
      {libre, true, "", RMI_OK},
  };
  for (const Cas& c : cas) {
    // Starts as a success, so a refusal has to write its own outcome to pass.
    TypeResultatModificationDisponibilite res = RMI_OK;
    EXPECT_EQ(MessageDuRefus([&] {
                return c.Ajout ? Ajouter(c.Cours, 0, 0, 0, 3, res)
                               : s->EnleverUneDisponibilite(c.Cours, GRDisponibilite, S1a10, 0, 0, 0, 3, res);
              }),
              c.Refus)
        << c.Cours << " " << c.Ajout;
    EXPECT_EQ(res, c.Resultat) << c.Cours << " " << c.Ajout;
  }
  EXPECT_EQ(Lus(protege), VS{});
  EXPECT_EQ(Lus(verrouille), VS{});
  TypeResultatModificationDisponibilite res = RMI_OK;
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  // The course is protected as well, so this message and RMI_Erreur show that the right is tested
  // before the protection.
  EXPECT_EQ(MessageDuRefus([&] { return Ajouter(protege, 0, 0, 0, 3, res); }), "Droits insuffisants");
  EXPECT_EQ(res, RMI_Erreur);
}

TEST_F(DisponibilitesCours, IntervalsGivenDirectlyAreNotChecked) {
  const uint32_t protege = Cours(true);
  // The course is protected, the whole year is locked and the right is missing: three conditions
  // that refuse a request made of days and places, and none of them stops the calls below.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(DomaineComplet);
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  EXPECT_EQ(s->AjouterDisponibilite(protege, 2, 5, S1a10, GRDisponibilite), nullptr);
  EXPECT_EQ(s->AjouterDisponibilite(protege, 10, 11, S1a10, GRVoeu), nullptr);
  EXPECT_EQ(Lus(protege), (VS{"10..11v", "2..5"}));
  // Taking places 3 to 4 out of 2..5 leaves two intervals of one place, and the wish is untouched.
  EXPECT_EQ(s->EnleverDisponibilite(protege, 3, 4, S1a10, GRDisponibilite), nullptr);
  EXPECT_EQ(Lus(protege), (VS{"10..11v", "2..2", "5..5"}));
  EXPECT_EQ(s->SupprimerDisponibilitesDuGenre(protege, GRDisponibilite), nullptr);
  EXPECT_EQ(Lus(protege), VS{"10..11v"});
}

TEST_F(DisponibilitesCours, DaysAndPlacesHoldTheUserOperationIntervalsGivenDirectlyNone) {
  const uint32_t a = Cours(), b = Cours();
  std::vector<TypeOperationUtilisateur> vues;
  dispos->AjouterHook(Creer<TOperationsVues>(E.Base()->XiCours(), vues));
  TypeResultatModificationDisponibilite res = RMI_Erreur;
  uint32_t ok = 0, partiels = 0, proteges = 0;
  EXPECT_EQ(Ajouter(a, 0, 0, 0, 3, res), nullptr);
  EXPECT_EQ(s->AjouterUneDisponibiliteDuTableau({b}, GRDisponibilite, S1a10, 1, 1, 0, 3, ok, partiels, proteges,
                                                OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_EQ(s->EnleverUneDisponibilite(a, GRDisponibilite, S1a10, 0, 0, 0, 3, res), nullptr);
  // Three calls, one for a single addition, one for an array and one for a removal, give exactly
  // three entries with the same operation.
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>(3, TO_CoursIndispoSaisie));
  vues.clear();
  EXPECT_EQ(s->AjouterDisponibilite(a, 0, 3, S1a10, GRDisponibilite), nullptr);
  EXPECT_EQ(s->EnleverDisponibilite(a, 0, 3, S1a10, GRDisponibilite), nullptr);
  // Course b still holds 10..13 from the array call, so this deletion has something to remove and
  // gives the third entry.
  EXPECT_EQ(s->SupprimerDisponibilitesDuGenre(b, GRDisponibilite), nullptr);
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>(3, TO_OperationNulle));
}

}  // namespace
