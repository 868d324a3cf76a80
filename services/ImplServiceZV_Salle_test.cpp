/*
 * Tests the room service against a test base: room counts, sites, group membership, labels, e-mail
 * and reservation access, then its number declarations and its row in the local list. Most tests
 * build rooms and groups with the fixture's helpers, call the service, then read the base again to
 * see what was really written. A plain success is a null result. A refusal is compared by its text
 * through Message, or by its type when a right is missing. Array calls told to continue after
 * errors return a partial result that tells failures from successes.
 */
#include "services/ImplServiceZV_Salle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/SupRelationRessources.h"
#include "rules/SupRessource.h"
#include "services/ProxiesServicesLocauxZV.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::TServicesCoursEssai;
using G = TypeGenreRessource;

struct ServiceSalle : ::testing::Test {
  // The resource services' stand-ins for the cascades; the room service,
  // made after them, replaces theirs in the list.
  EssaiServicesZV::TServicesRessourceEssai E;
  // Must stay declared below E: members are built in declaration order, and this one is made from
  // E's service list.
  TServiceSalle* S = E.S.Service<TServiceSalle>();

  // Creates the room through the service, but writes a count other than 1 straight into the table,
  // so that setting up a group does not depend on ModifierNombreSalles, which is itself under
  // test.
  uint32_t Salle(const Chaine& ANom, uint32_t ANombreSalles = 1) {
    uint32_t n = 0;
    S->Creer(ANom, ANom, 20, n);
    if (ANombreSalles != 1) {
      TypeRessource r = E.Lire(n);
      r.NombreSalles = ANombreSalles;
      E.Base()->XiRessource()->ModifierCS(n, r);
    }
    return n;
  }
  // The link is made by the resource service, group first and room second; its number is of no use
  // to the tests and is dropped.
  void Attacher(uint32_t AGroupe, uint32_t ASalle) {
    uint32_t n = 0;
    E.Ressources->CreerRelationRessources(AGroupe, ASalle, n, false);
  }
  // Sorted by number, so an expected list must be in ascending order. The tests write rooms in the
  // order they were created, which relies on numbers growing with each creation.
  TCardinalDynArray SallesDe(uint32_t AGroupe) {
    TCardinalDynArray r;
    ListeSallesDuGroupe(AGroupe, r, E.Base());
    std::sort(r.begin(), r.end());
    return r;
  }
  // Adds the row directly to the site table, without the trips that TServiceSite::Creer would
  // make.
  uint32_t Site(const Chaine& ANom) {
    return TestZV::NouvelArticle(*E.Base()->XiSite(), E.S.P.Ident, [&](TypeSite& s) { s.Nom = ANom; });
  }
  static Chaine Message(const std::function<void()>& AAppel) { return TServicesCoursEssai::Message(AAppel); }
};

// --- Room count ---

TEST_F(ServiceSalle, EachRefusingAnswerOfTheRoomCountCheckGivesItsRoomResult) {
  // Each refusing code has its own text, so two codes swapped in RefuserNombreSalles would show up
  // here.
  const struct {
    uint32_t Code;
    const char16_t* Message;
  } cas[] = {
      {KNombreSallesDansUnGroupe, u"La ressource est déjà dans un groupe"},
      {KNombreSallesRessourceErronee, u"La ressource est érronée"},
      {KNombreSallesTropFaible, u"Le nombre de salles est trop faible"},
      {KNombreSallesPlusDUneUtilisee, u"Plus d'une salle est utilisée"},
      {KNombreSallesPlusDUneSimultanee, u"Plus d'une salle simultanée"},
      {KNombreSallesGroupeNonVide, u"Le groupe de salles est non vide"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Message([&] { TServiceSalle::RefuserNombreSalles(c.Code); }), c.Message) << c.Code;
  // These codes are not in the table above and must raise nothing, which Message reports as an
  // empty text.
  for (uint32_t code : {0u, 1u, 2u, 3u, 4u, 11u})
    EXPECT_EQ(Message([&] { TServiceSalle::RefuserNombreSalles(code); }), u"") << code;
}

TEST_F(ServiceSalle, TheRoomCountIsWrittenWhenTheCheckAcceptsAndRefusedOtherwise) {
  const uint32_t groupe = Salle(u"Labos", 3), a = Salle(u"A"), b = Salle(u"B"), libre = Salle(u"C");
  Attacher(groupe, a);
  Attacher(groupe, b);
  // Zero is turned down with a general refusal, not with the text for a count that is too low.
  EXPECT_EQ(Message([&] { S->ModifierNombreSalles(libre, 0); }), u"Modification impossible");
  // Room a already belongs to the group, so it cannot become a group itself.
  EXPECT_EQ(Message([&] { S->ModifierNombreSalles(a, 2); }), u"La ressource est déjà dans un groupe");
  // A count of 1 would turn the group back into a plain room while a and b are still attached to
  // it.
  EXPECT_EQ(Message([&] { S->ModifierNombreSalles(groupe, 1); }), u"Le groupe de salles est non vide");
  EXPECT_EQ(Message([&] { S->ModifierNombreSalles(E.Creer(G::Professeur, u"Durand"), 2); }),
            u"Contexte d'appel incorrect");
  // None of the refusals above may have written anything: the count is still the 3 given at
  // creation.
  EXPECT_EQ(E.Lire(groupe).NombreSalles, 3u);
  EXPECT_EQ(S->ModifierNombreSalles(groupe, 2), nullptr);  // still its two rooms
  EXPECT_EQ(E.Lire(groupe).NombreSalles, 2u);
  EXPECT_EQ(S->ModifierNombreSalles(libre, 4), nullptr);  // a plain room becomes a group
  EXPECT_EQ(E.Lire(libre).NombreSalles, 4u);

  // Room a fails because it is still in the group, yet libre, which comes after it, must go from 4
  // to 5.
  TRef<IResultat> r = S->ModifierNBSalleDuTableau({a, libre}, 5, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{a}));
  EXPECT_EQ(E.Lire(libre).NombreSalles, 5u);

  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->ModifierNombreSalles(libre, 2); }));
  // Still the 5 written by the array call, not the 2 just asked for.
  EXPECT_EQ(E.Lire(libre).NombreSalles, 5u);
}

// --- Site ---

TEST_F(ServiceSalle, AGroupsSiteReachesItsRoomsAndAnEqualSiteChangesNothing) {
  const uint32_t nord = Site(u"Nord"), sud = Site(u"Sud");
  const uint32_t groupe = Salle(u"Labos", 2), a = Salle(u"A"), b = Salle(u"B");
  Attacher(groupe, a);
  Attacher(groupe, b);
  EXPECT_EQ(S->ModifierSite(groupe, nord), nullptr);
  for (uint32_t n : {groupe, a, b}) EXPECT_EQ(E.Lire(n).NumeroSite, nord) << n;
  // Puts b on another site than its group, so that a needless pass over the rooms in the next call
  // would be seen: b would return to nord.
  EXPECT_EQ(S->ModifierSite(b, sud), nullptr);
  // The group already on that site: its rooms are not gone through.
  EXPECT_EQ(S->ModifierSite(groupe, nord), nullptr);
  EXPECT_EQ(E.Lire(b).NumeroSite, sud);
  // Zero is no site for a room; a keeps the one it received from its group.
  EXPECT_ANY_THROW(S->ModifierSite(a, 0));
  EXPECT_EQ(E.Lire(a).NumeroSite, nord);

  // The teacher is not a room, so of the two elements only a counts as a success.
  TRef<IResultat> r = S->ModifierSiteDuTableau({a, E.Creer(G::Professeur, u"Durand")}, sud, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(E.Lire(a).NumeroSite, sud);
}

// --- Rooms of a group ---

TEST_F(ServiceSalle, GroupZeroDetachesTheRoomsAndAnotherGroupDetachesThenAttaches) {
  const uint32_t labos = Salle(u"Labos", 3), ateliers = Salle(u"Ateliers", 3);
  const uint32_t a = Salle(u"A"), b = Salle(u"B"), c = Salle(u"C");
  Attacher(labos, a);
  Attacher(labos, b);
  // Room a comes from labos and c from no group at all; one call handles both. Labos goes from {a,
  // b} to {b}, and ateliers from empty to {a, c}.
  EXPECT_EQ(S->ModifierGroupeDeSalleDuTableau({a, c}, ateliers, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(SallesDe(labos), (TCardinalDynArray{b}));
  EXPECT_EQ(SallesDe(ateliers), (TCardinalDynArray{a, c}));
  // The two rooms are now in different groups: group 0 takes each out of its own, and c, which was
  // not named, stays in ateliers.
  EXPECT_EQ(S->ModifierGroupeDeSalleDuTableau({a, b}, 0, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(SallesDe(labos), TCardinalDynArray{});
  EXPECT_EQ(SallesDe(ateliers), (TCardinalDynArray{c}));
}

TEST_F(ServiceSalle, MoreRoomsThanTheGroupHasFreePlacesAreRefusedBeforeAnyChange) {
  const uint32_t labos = Salle(u"Labos", 3), ateliers = Salle(u"Ateliers", 2);
  const uint32_t a = Salle(u"A"), b = Salle(u"B"), c = Salle(u"C");
  Attacher(ateliers, a);
  Attacher(labos, b);
  // Two free places in the labs, three rooms asked: a stays in the workshops.
  EXPECT_EQ(Message([&] { S->ModifierGroupeDeSalleDuTableau({a, c, E.Creer(G::Salle, u"D")}, labos, OOT_AnnulerSiErreur); }),
            u"Le nombre de salles est trop faible");
  // Moving a room detaches it before attaching it, so a count checked too late would already have
  // taken a out of its group.
  EXPECT_EQ(SallesDe(ateliers), (TCardinalDynArray{a}));
  EXPECT_EQ(SallesDe(labos), (TCardinalDynArray{b}));
  // A plain room has a count of 1 and cannot take in another room.
  EXPECT_EQ(Message([&] { S->ModifierGroupeDeSalleDuTableau({c}, Salle(u"Seule"), OOT_AnnulerSiErreur); }),
            u"Le nombre de salles est trop faible");
  EXPECT_EQ(Message([&] { S->ModifierGroupeDeSalleDuTableau({c}, E.Creer(G::Professeur, u"Durand"), OOT_AnnulerSiErreur); }),
            u"Contexte d'appel incorrect");
}

TEST_F(ServiceSalle, DissociatingAGroupDetachesEveryRoomAndAPlainRoomCannotBeDissociated) {
  const uint32_t labos = Salle(u"Labos", 2), a = Salle(u"A"), b = Salle(u"B");
  Attacher(labos, a);
  Attacher(labos, b);
  EXPECT_EQ(S->DissocierLesSallesDuGroupe(labos), nullptr);
  EXPECT_EQ(SallesDe(labos), TCardinalDynArray{});
  // Room a was detached just above, so it is a plain room with nothing to dissociate.
  EXPECT_EQ(Message([&] { S->DissocierLesSallesDuGroupe(a); }), u"Modification impossible");
}

// --- Label, e-mail, reservations ---

TEST_F(ServiceSalle, ALabelAddedTwiceIsOneLabelWithOneNumber) {
  const uint32_t salle = Salle(u"A");
  TXiLibelleSalle* t = E.Base()->XiLibelleSalle();
  uint32_t premier = 0, second = 0;
  EXPECT_EQ(S->AjouterLibelleSalle(salle, u"Amphithéâtre A", false, premier), nullptr);
  EXPECT_EQ(S->AjouterLibelleSalle(salle, u"Amphi A", false, second), nullptr);
  EXPECT_EQ(premier, second);
  // The room was created with an empty label, so a single number here also shows that the first
  // call did not leave a second label beside it.
  EXPECT_EQ(t->NumerosArticlesDeSalleNumero(salle), (std::vector<uint32_t>{premier}));
  TypeLibelleSalle l{};
  t->Get(premier, l);
  // The later text replaces the earlier one under the same number.
  EXPECT_EQ(l.NomComplet, u"Amphi A");
  EXPECT_EQ(Message([&] { S->AjouterLibelleSalle(E.Creer(G::Professeur, u"Durand"), u"X", false, second); }),
            u"Contexte d'appel incorrect");
}

TEST_F(ServiceSalle, ARoomsDeletionClearsItsLabelAndGoesThrough) {
  const uint32_t salle = Salle(u"A");  // made with its empty label
  // Without a label at this point, the check after the deletion would pass without proving
  // anything.
  ASSERT_NE(E.Base()->XiLibelleSalle()->NumeroArticleDeSalleNumero(salle), 0u);
  EXPECT_EQ(E.Ressources->Supprimer(salle), nullptr);
  EXPECT_FALSE(E.Base()->XiRessource()->Existe(salle));
  EXPECT_EQ(E.Base()->XiLibelleSalle()->NumerosArticlesDeSalleNumero(salle), std::vector<uint32_t>{});
  const uint32_t sansLibelle = E.Creer(G::Salle, u"B");
  EXPECT_EQ(S->EffacerLibelleSalle(sansLibelle), nullptr);
  EXPECT_EQ(S->EffacerLibelleSalle(sansLibelle), nullptr);  // none left: still a success
}

TEST_F(ServiceSalle, TheEmailAndTheReservationAccessNeedARoomAndTheRight) {
  const uint32_t a = Salle(u"A"), b = Salle(u"B"), prof = E.Creer(G::Professeur, u"Durand");
  EXPECT_EQ(S->ModifierEmailResponsable(a, u"accueil@exemple.fr"), nullptr);
  EXPECT_EQ(E.Lire(a).EmailResponsable, u"accueil@exemple.fr");
  EXPECT_EQ(Message([&] { S->ModifierEmailResponsable(prof, u"x@exemple.fr"); }), u"Contexte d'appel incorrect");
  // The teacher stands between the two rooms to show that b is still handled after a failure.
  TRef<IResultat> r = S->ModifierAccessibleALaReservationTableau({a, prof, b}, true, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{prof}));
  EXPECT_TRUE(E.Lire(a).AccessibleALaReservation);
  EXPECT_TRUE(E.Lire(b).AccessibleALaReservation);
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  // The empty address differs from the stored one, so the next check would notice a write made
  // before the right was tested.
  EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { S->ModifierEmailResponsable(a, u""); }));
  EXPECT_EQ(E.Lire(a).EmailResponsable, u"accueil@exemple.fr");
}

TEST_F(ServiceSalle, ItsNumbersCrossAsResourceSiteOrLabelNumbersAfterThoseOfEveryResourceOperation) {
  const Chaine ressources = EssaiServicesZV::DescriptionNumeros(E.Base()->XiRessource());
  const Chaine sites = EssaiServicesZV::DescriptionNumeros(E.Base()->XiSite());
  const Chaine libelles = EssaiServicesZV::DescriptionNumeros(E.Base()->XiLibelleSalle());
  // The three descriptions must differ, or a parameter declared with the wrong table could pass
  // for a right one.
  ASSERT_NE(sites, ressources);
  ASSERT_NE(libelles, ressources);
  // A path ending in .Elements stands for the numbers inside an array argument. SupprimerTableau
  // is listed too because the room service must also carry the declarations of the resource
  // operations.
  EssaiServicesZV::VerifierDeclarations(
      E.S.Liste.get(), IServiceSalle::IID,
      {
          {u"Creer", u"ANumeroCree", ressources},
          {u"ModifierSite", u"ANumeroSite", sites},
          {u"ModifierSiteDuTableau", u"ANumeroSite", sites},
          {u"ModifierSiteDuTableau", u"ATableauRessources.Elements", ressources},
          {u"AjouterLibelleSalle", u"ANumeroCree", libelles},
          {u"AjouterLibelleSalle", u"ANumeroRessource", ressources},
          {u"ModifierGroupeDeSalleDuTableau", u"ANumeroGroupe", ressources},
          {u"GenererSallesDuGroupe", u"ASallesChoisies.Elements", ressources},
          {u"SupprimerTableau", u"ATableauRessources.Elements", ressources},
      });
}

// The local list of a prepared base holds the room service in its row.
TEST(ServiceSalleLocal, TheLocalListBuildsTheRoomServiceInItsRow) {
  // Pins the service's position: a row inserted or removed before index 39 makes this fail.
  EXPECT_EQ(LignesServicesLocauxZV()[39].Classe, std::u16string_view(u"TServiceSalle"));
  EssaiServicesZV::TServicesEssai s;
  // Declared after s and so destroyed before it, since the list is built on the base and Net
  // object that s provides.
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(dynamic_cast<TServiceSalle*>(AccederServiceSalle(liste.get()).get()), nullptr);
}

}  // namespace
