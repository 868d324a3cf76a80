/*
 * Runs the reservation request service against a test base and checks what its calls leave in the
 * tables: the request, its resource lines, its recipients, its course and the course's
 * protections. Many tests start from DemandeUtilisateur, which makes a waiting request, then write
 * the connected user in as a recipient, because the service expects whoever refuses, validates or
 * passes on a request to be one. Array operations return null on success or a tree of results,
 * which EchecDe reduces to one message. The last two tests call through a peer's interface, to
 * show what changes when the caller is remote.
 */
#include "services/ImplServiceZV_DemandeReservation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ImplServiceZV_Cours.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::TServicesCoursEssai;
using G = TypeGenreRessource;
using GA = TypeGenreAdministre;

// Expected when the request's state, its weeks or the caller's standing forbids the operation.
// KContexte below is for arguments that are wrong in themselves, such as an unknown course or a
// place off the grid.
constexpr const char16_t* KAnnule = u"Erreur sur traitement comptabilisée dans les Echecs";
constexpr const char16_t* KContexte = u"Contexte d'appel incorrect";

// Members are initialised in the order they are declared, and this order matters: E first, then
// grille and defauts, whose initialisers run for their effect on the base, then the services,
// tables and resources that need them.
class DemandesReservation : public ::testing::Test {
 protected:
  TServicesCoursEssai E;
  // The time grid of a new base (20 places a day), against which a
  // course's test checks its duration.
  const bool grille = (E.Base()->ParametresTemps()->Initialiser(), true);
  // The defaults a new model or course refers to.
  const bool defauts = E.DefautsDeBaseChargee();
  TServiceCours* C = E.S.Service<TServiceCours>();
  TServiceDemandeReservation* S = E.S.Service<TServiceDemandeReservation>();
  TXiDemandeReservation* demandes = E.Base()->XiDemandeReservation();
  TXiDemandeReservationDestinataire* destinataires = E.Base()->XiDemandeReservationDestinataire();
  TXiCours* cours = E.Base()->XiCours();
  const uint32_t moi = E.S.P.Copie;
  const uint32_t autre = E.AutreCopieUtilisateur();
  const uint32_t groupe = E.CopieGroupe();
  const uint32_t matiere = E.S.P.Matiere(u"Maths");
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  const uint32_t salle = E.Ressource(G::Salle, u"B12");
  const TypeDomaine semaines = TypeDomaine::Intervalle(3, 6);

  // A request of the connected user for the room on those weeks; its course
  // in ACours.
  uint32_t DemandeUtilisateur(uint32_t& ACours, const TypeDomaine& ASemaines) {
    // The result of Creer is dropped. As n starts at 0, a call that fails without setting it
    // returns 0, which the callers that depend on it can assert against.
    uint32_t n = 0;
    ACours = 0;
    S->Creer(ddrUtilisateur, moi, 2, ASemaines, matiere, 0, 0, TypeGenreCalendrier::P1, 0, 0, 4, eld_Libre, {salle}, {}, {}, u"", ACours, n);
    return n;
  }
  uint32_t DemandeUtilisateur(uint32_t& ACours) { return DemandeUtilisateur(ACours, semaines); }
  // Returns a copy, so a value read before a service call does not follow the change and has to be
  // read again. The request must exist.
  TypeDemandeReservation Lue(uint32_t ANumero) const { return demandes->GetArticleEx(ANumero)->FContenu; }
  std::vector<TypeAdministre> Destinataires(uint32_t ADemande) const {
    return destinataires->ListeDestinataire(ADemande, {GA::Grp, GA::User});
  }
  // Writes the link straight into the table, past the service's rule that the caller must already
  // be a recipient, and returns the link's own number, not the recipient's.
  uint32_t Destinataire(uint32_t ADemande, GA AGenre, uint32_t ANumero) {
    return destinataires->CreerCS({0, ADemande, {AGenre, ANumero}});
  }
  // The message of the first item that failed in an array's result; "" when
  // none did.
  static Chaine EchecDe(const TRef<IResultat>& AResultat) {
    // A null result is how the service reports full success.
    if (!AResultat) return u"";
    // Nested array results are skipped because they only wrap the failures of their items; the
    // message wanted is the item's own.
    for (const TRef<IResultat>& f : AResultat->Descendants())
      if (f->GetEstUneErreur() && !dynamic_cast<TResultatOperationTableau*>(f.get())) return f->GetMessage();
    // With no failed item found, an error carried by the array result itself is still reported, so
    // a failure is not mistaken for success.
    return AResultat->GetEstUneErreur() ? AResultat->GetMessage() : u"";
  }
  TRef<IResultat> Etat(uint32_t ADemande, TypeEtatDemandeReservation AEtat, bool AAvecSuppression = false) {
    // The count of course problems is dropped here; tests that check it call the service directly.
    // Continuing on error is the option used wherever a test reads an item's failure through
    // EchecDe.
    int32_t problemes = -1;
    return S->ModifierEtatDemandeTableau({ADemande}, AEtat, 0, AAvecSuppression, problemes, OOT_ContinuerSiErreur);
  }
};

TEST_F(DemandesReservation, AUserRequestGetsItsRoomItsRecipientsAndAProtectedCourse) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  ASSERT_NE(d, 0u);
  ASSERT_TRUE(cours->Existe(c));
  const TypeDemandeReservation x = Lue(d);
  EXPECT_EQ(x.NumeroCours, c);
  EXPECT_EQ(x.EtatDemande, tdrDemandeAttente);
  EXPECT_EQ(x.DomaineDemande, semaines);
  // A room of free access goes to every user group.
  EXPECT_EQ(Destinataires(d), (std::vector<TypeAdministre>{{GA::Grp, groupe}}));
  const TypeCours k = E.LireCours(c);
  // The course is protected from the start, and the single protection row read below names the
  // same group as the single recipient: protections mirror recipients.
  EXPECT_EQ(k.Protection, AccesProtege);
  EXPECT_EQ(k.NumeroMatiere, matiere);
  EXPECT_EQ(k.DomaineCours, semaines);
  // Relations gives each resource as number:[first..last]. In a user's request the room is on the
  // course at once, unlike in a teacher's request.
  EXPECT_EQ(E.Relations(c), std::vector<std::string>{std::to_string(salle) + ":[3..6]"});
  const TCardinalDynArray p = E.Base()->XiProtectionCours()->NumerosArticlesDeCoursNumero(c);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(E.Base()->XiProtectionCours()->GetArticleEx(p[0])->FContenu.Administre, (TypeAdministre{GA::Grp, groupe}));
  const TCardinalDynArray r = E.Base()->XiDemandeReservationRessource()->NumerosArticlesDeDemandeReservationNumero(d);
  ASSERT_EQ(r.size(), 1u);
  // The room was not in the list of troubled resources passed to Creer, so its line starts as
  // free.
  EXPECT_EQ(E.Base()->XiDemandeReservationRessource()->GetArticleEx(r[0])->FContenu.EtatRessourceDemande,
            erd_InitialLibre);
}

TEST_F(DemandesReservation, ARequestThatCannotBeMadeIsRefusedBeforeAnyChange) {
  // Weeks 1 to 10 are locked, which covers 3 to 4 in the first case. The teacher cases use weeks
  // 20 to 21, outside the lock, so that their refusal can only come from the requester or the
  // resources.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine::Intervalle(1, 10));
  struct Cas {
    TypeDemandeurDemandeReservation Genre;
    uint32_t Demandeur;
    TypeDomaine Semaines;
    TCardinalDynArray Ressources;
    Chaine Message;
  };
  const std::vector<Cas> cas{
      {ddrUtilisateur, moi, TypeDomaine::Intervalle(3, 4), {salle}, KAnnule},   // every week locked
      {ddrUtilisateur, moi, DomaineVide, {salle}, KAnnule},                     // no week
      {ddrProfesseur, prof, TypeDomaine::Intervalle(20, 21), {}, KContexte},    // a teacher without resource
      {ddrProfesseur, salle, TypeDomaine::Intervalle(20, 21), {salle}, KContexte},  // not a teacher
  };
  for (const Cas& k : cas) {
    uint32_t c = 9, n = 9;
    EXPECT_EQ(E.Message([&] {
      S->Creer(k.Genre, k.Demandeur, 2, k.Semaines, matiere, 0, 0, TypeGenreCalendrier::P1, 0, 0, 4, eld_Libre, k.Ressources, {}, {}, u"", c, n);
    }), k.Message) << plat::ToUtf8(k.Message);
  }
  EXPECT_EQ(demandes->NombreArticles(), 0u);
  // Weeks partly free are enough; once they are all locked, the request is
  // not answered.
  uint32_t c = 0;
  // Of weeks 9 to 12, the lock on 1 to 10 leaves 11 and 12 free, so the request is made. Widening
  // the lock to 1 to 12 covers them all, and even a cancellation is then refused.
  const uint32_t d = DemandeUtilisateur(c, TypeDomaine::Intervalle(9, 12));
  ASSERT_NE(d, 0u);
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine::Intervalle(1, 12));
  EXPECT_EQ(EchecDe(Etat(d, tdrDemandeAnnulee)), KAnnule);
  EXPECT_EQ(Lue(d).EtatDemande, tdrDemandeAttente);
}

TEST_F(DemandesReservation, AUserRequestNeedsTheRightToRequest) {
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  uint32_t c = 0, n = 0;
  // The arguments are those of DemandeUtilisateur, so the missing right is the one thing that can
  // cause the refusal.
  EXPECT_EQ(E.Message([&] {
    S->Creer(ddrUtilisateur, moi, 2, semaines, matiere, 0, 0, TypeGenreCalendrier::P1, 0, 0, 4, eld_Libre, {salle}, {}, {}, u"", c, n);
  }), u"Droits insuffisants");
  EXPECT_EQ(demandes->NombreArticles(), 0u);
}

TEST_F(DemandesReservation, ATeacherRequestKeepsItsResourcesAndFlagsTheTroubledOnes) {
  uint32_t c = 0, n = 0;
  // The teacher asks for himself and the room, and the second list marks the room as troubled. The
  // lines are expected in the order of the first list: the teacher free, the room with problems.
  EXPECT_EQ(S->Creer(ddrProfesseur, prof, 2, semaines, matiere, 0, 0, TypeGenreCalendrier::P1, 0, 12, 4, eld_Problemes, {prof, salle}, {salle}, {},
                     u"TP", c, n),
            nullptr);
  ASSERT_TRUE(cours->Existe(c));
  std::vector<TypeEtatRessourceDemande> etats;
  for (uint32_t r : E.Base()->XiDemandeReservationRessource()->NumerosArticlesDeDemandeReservationNumero(n))
    etats.push_back(E.Base()->XiDemandeReservationRessource()->GetArticleEx(r)->FContenu.EtatRessourceDemande);
  EXPECT_EQ(etats, (std::vector<TypeEtatRessourceDemande>{erd_InitialLibre, erd_InitialProblemes}));
  // The teacher alone goes to the course; the room is the recipients' to give.
  EXPECT_EQ(E.Relations(c), std::vector<std::string>{std::to_string(prof) + ":[3..6]"});
  EXPECT_EQ(E.LireCours(c).EffectifCours, 12u);
}

TEST_F(DemandesReservation, AnsweringWithTheCurrentStateIsSuccessAndAnotherAnswerIsRefused) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  // The requester cancels without being a recipient. Repeating the same answer below returns null
  // as well, so a second identical call does no harm.
  EXPECT_EQ(Etat(d, tdrDemandeAnnulee), nullptr);
  EXPECT_EQ(Lue(d).EtatDemande, tdrDemandeAnnulee);
  EXPECT_EQ(Lue(d).NumeroCours, 0u);
  EXPECT_EQ(Etat(d, tdrDemandeAnnulee), nullptr);
  // Made a recipient so that the refusal below comes from the request being answered already, not
  // from the user's standing.
  Destinataire(d, GA::User, moi);
  EXPECT_EQ(EchecDe(Etat(d, tdrDemandeRefusee)), KAnnule);
  EXPECT_EQ(Lue(d).EtatDemande, tdrDemandeAnnulee);
  // Waiting is not an answer that can be given, so the argument itself is refused, with the other
  // message.
  EXPECT_EQ(EchecDe(Etat(d, tdrDemandeAttente)), KContexte);
}

TEST_F(DemandesReservation, RefusingDeletesTheCourseAndCancellingOnlyWhenAsked) {
  struct Cas {
    TypeEtatDemandeReservation Etat;
    bool AvecSuppression;
    bool CoursGarde;
  };
  // A refusal deletes the course even though the flag is false; a cancellation follows the flag.
  // In all three cases the request loses its course number.
  for (const Cas& k : {Cas{tdrDemandeRefusee, false, false}, Cas{tdrDemandeAnnulee, false, true},
                       Cas{tdrDemandeAnnulee, true, false}}) {
    uint32_t c = 0;
    const uint32_t d = DemandeUtilisateur(c);
    Destinataire(d, GA::User, moi);
    int32_t problemes = -1;
    EXPECT_EQ(S->ModifierEtatDemandeTableau({d}, k.Etat, 0, k.AvecSuppression, problemes, OOT_AnnulerSiErreur), nullptr);
    // The counter started at -1, so 0 shows that the service resets it, even where no deletion was
    // asked for.
    EXPECT_EQ(problemes, 0);
    EXPECT_EQ(cours->Existe(c), k.CoursGarde) << k.Etat << k.AvecSuppression;
    const TypeDemandeReservation x = Lue(d);
    EXPECT_EQ(x.EtatDemande, k.Etat);
    EXPECT_EQ(x.NumeroCours, 0u);
    // The user who dealt with the request is recorded for a refusal, while a cancellation by the
    // requester leaves 0.
    EXPECT_EQ(x.TraiteePar, k.Etat == tdrDemandeRefusee ? moi : 0u);
  }
}

// A course the base will not delete is counted, and the request is refused
// all the same.
TEST_F(DemandesReservation, ACourseThatIsNotDeletedIsCounted) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  Destinataire(d, GA::User, moi);
  // The second callback throws when the course is to be deleted, so that step fails while the
  // request's own changes can go on.
  EssaiServicesZV::TEspionPersistance refus(
      cours, [](uint32_t) {}, [](uint32_t) { throw Exception(u"Suppression refusée"); });
  int32_t problemes = -1;
  // The failed deletion does not make the call fail, even with the option that cancels on error:
  // the counter is the sole sign of it, so a caller must read it.
  EXPECT_EQ(S->ModifierEtatDemandeTableau({d}, tdrDemandeRefusee, 0, false, problemes, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(problemes, 1);
  EXPECT_TRUE(cours->Existe(c));
  EXPECT_EQ(Lue(d).EtatDemande, tdrDemandeRefusee);
}

TEST_F(DemandesReservation, ValidatingNeedsARoomPlacedOnTheRequestedWeeks) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  Destinataire(d, GA::User, moi);
  // Counted before the failed validation, to show that it adds no resource line.
  const size_t lignes = E.Base()->XiDemandeReservationRessource()->NombreArticles();
  EXPECT_EQ(EchecDe(Etat(d, tdrDemandeValidee)), KAnnule);  // the course is not placed
  EXPECT_EQ(Lue(d).EtatDemande, tdrDemandeAttente);
  EXPECT_EQ(Lue(d).NumeroCours, c);
  EXPECT_EQ(E.Base()->XiDemandeReservationRessource()->NombreArticles(), lignes);

  // Places the course directly in the table at place 4, the place requested; its weeks are already
  // the requested 3 to 6. Only then can the request be validated.
  TypeCours k = E.LireCours(c);
  k.Etat = Pose;
  k.Place = 4;
  cours->ModifierCS(c, k);
  EXPECT_EQ(Etat(d, tdrDemandeValidee), nullptr);
  const TypeDemandeReservation x = Lue(d);
  EXPECT_EQ(x.EtatDemande, tdrDemandeValidee);
  EXPECT_EQ(x.NumeroCours, 0u);
  EXPECT_EQ(x.TraiteePar, moi);
  EXPECT_TRUE(cours->Existe(c));
  std::vector<TypeEtatRessourceDemande> etats;
  for (uint32_t r : E.Base()->XiDemandeReservationRessource()->NumerosArticlesDeDemandeReservationNumero(d))
    etats.push_back(E.Base()->XiDemandeReservationRessource()->GetArticleEx(r)->FContenu.EtatRessourceDemande);
  // Validation keeps the line of the initial request and adds a second one for the room given.
  EXPECT_EQ(etats, (std::vector<TypeEtatRessourceDemande>{erd_InitialLibre, erd_Affectes}));
}

TEST_F(DemandesReservation, TheLastRecipientStaysUnlessRemovedByItsNumber) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  ASSERT_EQ(Destinataires(d).size(), 1u);  // the group
  // The connected user, as a member of no recipient group, is made one to
  // pass the request on.
  const uint32_t lien = Destinataire(d, GA::User, moi);
  // Two recipients remain before this call, so the group can go. The user who removes it is
  // recorded as the one who passed the request on.
  EXPECT_EQ(S->SupprimerDemandeReservationDestinatairesTableau({d}, {}, {groupe}, moi, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Destinataires(d), (std::vector<TypeAdministre>{{GA::User, moi}}));
  EXPECT_EQ(Lue(d).TransfererPar, moi);
  // The user is now the last recipient, and removing him by his copy number is refused so that
  // someone can still answer.
  EXPECT_EQ(EchecDe(S->SupprimerDemandeReservationDestinatairesTableau({d}, {moi}, {}, moi, OOT_ContinuerSiErreur)),
            KAnnule);
  EXPECT_EQ(Destinataires(d).size(), 1u);
  // Removal by link number does not apply that rule and leaves the request without a recipient.
  EXPECT_EQ(S->SupprimerDemandeReservationDestinataire(lien), nullptr);
  EXPECT_EQ(Destinataires(d).size(), 0u);
}

TEST_F(DemandesReservation, PassingARequestOnAddsRecipientsAndTheirProtections) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  // Only a recipient passes it on.
  EXPECT_EQ(EchecDe(S->AjouterDemandeReservationDestinatairesTableau({d}, {autre}, {}, moi, OOT_ContinuerSiErreur)),
            KAnnule);
  Destinataire(d, GA::User, moi);
  // No user has the number 999: it is passed over without an error, and the call still succeeds.
  // The course ends with three protections, for the group, the connected user and the other user.
  EXPECT_EQ(S->AjouterDemandeReservationDestinatairesTableau({d}, {autre, 999}, {}, moi, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Destinataires(d), (std::vector<TypeAdministre>{{GA::Grp, groupe}, {GA::User, moi}, {GA::User, autre}}));
  EXPECT_EQ(E.Base()->XiProtectionCours()->NumerosArticlesDeCoursNumero(c).size(), 3u);
  EXPECT_EQ(Lue(d).TransfererPar, moi);
}

TEST_F(DemandesReservation, TheReasonKeepsThePreviousOneWhereItsPlaceholderStands) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  TypeDemandeReservation x = Lue(d);
  x.MotifTransfert = u"ancien";
  demandes->ModifierCS(d, x);
  EXPECT_EQ(S->ModifierMotifTransfertTableau({d}, u"Vu <<CHAINEAREMPLACER>> ok", OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lue(d).MotifTransfert.EnChaine(), u"Vu ancien ok");
  // Both placeholders take the reason stored by the call before, "Vu ancien ok", not the first
  // one, "ancien". Without a placeholder, as in the next call, the old reason is lost.
  EXPECT_EQ(S->ModifierMotifTransfertTableau({d}, u"<<CHAINEAREMPLACER>>, <<CHAINEAREMPLACER>>", OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_EQ(Lue(d).MotifTransfert.EnChaine(), u"Vu ancien ok, Vu ancien ok");
  EXPECT_EQ(S->ModifierMotifTransfertTableau({d}, u"nouveau", OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lue(d).MotifTransfert.EnChaine(), u"nouveau");
}

TEST_F(DemandesReservation, ACourseIsMadeOnlyForAWaitingRequestWithoutOne) {
  uint32_t c = 0;
  const uint32_t avec = DemandeUtilisateur(c);
  const uint32_t sans = DemandeUtilisateur(c, TypeDomaine::Intervalle(20, 22));
  // The second creation has overwritten c, so this unlinks the course of sans and leaves avec with
  // its own.
  ASSERT_EQ(S->SupprimerLienDuCours(c), nullptr);
  EXPECT_EQ(Lue(sans).NumeroCours, 0u);
  const size_t avant = cours->NombreArticles();
  // The 77 shows that the output array is emptied first: one number comes back from the mixed
  // call, and none when the sole request fails.
  TCardinalDynArray crees{77};
  TRef<IResultat> r = S->CreerCoursTableau({avec, sans}, crees, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{avec});
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(Lue(sans).NumeroCours, crees[0]);
  EXPECT_EQ(cours->NombreArticles(), avant + 1);
  crees = {77};
  EXPECT_EQ(EchecDe(S->CreerCoursTableau({avec}, crees, OOT_ContinuerSiErreur)), KAnnule);
  EXPECT_EQ(crees, TCardinalDynArray{});
  EXPECT_EQ(cours->NombreArticles(), avant + 1);
  // An unknown course is refused by an exception, not by a returned result.
  EXPECT_EQ(E.Message([&] { S->SupprimerLienDuCours(999); }), KContexte);
}

TEST_F(DemandesReservation, PlaceDurationAndWeeksStayWithinTheGrid) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  const TParametresTemps* temps = E.Base()->ParametresTemps();
  // NONPLACE is the first value past the grid, so one less is the last accepted place. A duration
  // may fill a whole day: with 20 places, 20 passes and 21 is refused.
  EXPECT_EQ(E.Message([&] { S->ModifierPlace(d, temps->NONPLACE()); }), KContexte);
  EXPECT_EQ(E.Message([&] { S->ModifierDuree(d, temps->PlacesParJour() + 1); }), KContexte);
  EXPECT_EQ(Lue(d).Place, 4u);
  EXPECT_EQ(S->ModifierPlace(d, temps->NONPLACE() - 1), nullptr);
  EXPECT_EQ(S->ModifierDuree(d, temps->PlacesParJour()), nullptr);
  EXPECT_EQ(S->ModifierDomaine(d, TypeDomaine::Intervalle(7, 8)), nullptr);
  const TypeDemandeReservation x = Lue(d);
  EXPECT_EQ(x.Place, temps->NONPLACE() - 1);
  EXPECT_EQ(x.DureeDemande, temps->PlacesParJour());
  EXPECT_EQ(x.DomaineDemande, TypeDomaine::Intervalle(7, 8));
  // The new weeks must reach the resource lines too, as each line holds its own copy of them.
  for (uint32_t r : E.Base()->XiDemandeReservationRessource()->NumerosArticlesDeDemandeReservationNumero(d))
    EXPECT_EQ(E.Base()->XiDemandeReservationRessource()->GetArticleEx(r)->FContenu.DomaineRessource,
              TypeDomaine::Intervalle(7, 8));
}

TEST_F(DemandesReservation, OnlyAnAnsweredRequestIsDeletedUnlessForced) {
  uint32_t c = 0;
  const uint32_t attente = DemandeUtilisateur(c);
  const uint32_t annulee = DemandeUtilisateur(c, TypeDomaine::Intervalle(20, 22));
  ASSERT_EQ(Etat(annulee, tdrDemandeAnnulee), nullptr);
  // The waiting request fails and the answered one is still deleted in the same call, because the
  // option goes on after an error.
  TRef<IResultat> r = S->SupprimerTableau({attente, annulee}, false, OOT_ContinuerSiErreur);
  EXPECT_EQ(EchecDe(r), KAnnule);
  EXPECT_NE(demandes->GetArticle(attente), nullptr);
  EXPECT_EQ(demandes->GetArticle(annulee), nullptr);
  // Forcing deletes the waiting request together with its recipients and resource lines; they
  // would otherwise refer to a request that is gone.
  EXPECT_EQ(S->SupprimerTableau({attente}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(demandes->NombreArticles(), 0u);
  EXPECT_EQ(destinataires->NombreArticles(), 0u);
  EXPECT_EQ(E.Base()->XiDemandeReservationRessource()->NombreArticles(), 0u);
  EXPECT_TRUE(cours->Existe(c));  // the course is not the deletion's
}

// A peer neither names the user on whose behalf a request is passed on nor
// forces the deletion of a waiting request.
TEST_F(DemandesReservation, APeerActsAsItsSessionsUserAndNeverForces) {
  uint32_t c = 0;
  const uint32_t d = DemandeUtilisateur(c);
  Destinataire(d, GA::User, moi);
  TRef<IServiceDemandeReservation> pair =
      EssaiServicesZV::ServiceDuPair<IServiceDemandeReservation>(E.S.Liste.get(), E.S.Net.get());
  // The other user is named but is no recipient, so the call would fail if that number were used,
  // as the direct call below does. It succeeds because the session's own copy replaces it.
  EXPECT_EQ(pair->AjouterDemandeReservationDestinatairesTableau({d}, {}, {}, autre, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lue(d).TransfererPar, moi);
  EXPECT_EQ(EchecDe(pair->SupprimerTableau({d}, true, OOT_ContinuerSiErreur)), KAnnule);
  EXPECT_NE(demandes->GetArticle(d), nullptr);
  // Within the service list, the callers keep theirs.
  EXPECT_EQ(EchecDe(S->AjouterDemandeReservationDestinatairesTableau({d}, {}, {}, autre, OOT_ContinuerSiErreur)),
            KAnnule);  // the other user is no recipient
  EXPECT_EQ(S->SupprimerTableau({d}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(demandes->GetArticle(d), nullptr);
}

// A peer's request crosses with its numbers as idents, the requester's by
// its genre's table, and gets back its course and its own number.
TEST_F(DemandesReservation, APeerMakesARequest) {
  TRef<IServiceDemandeReservation> pair =
      EssaiServicesZV::ServiceDuPair<IServiceDemandeReservation>(E.S.Liste.get(), E.S.Net.get());
  // Both genres are tried because the requester's number refers to a different table in each, and
  // the wrong one would give another requester.
  for (TypeDemandeurDemandeReservation genre : {ddrUtilisateur, ddrProfesseur}) {
    uint32_t c = 0, n = 0;
    EXPECT_EQ(pair->Creer(genre, genre == ddrProfesseur ? prof : moi, 2, semaines, matiere, 0, 0, TypeGenreCalendrier::P1,
                          0, 0, 4, eld_Libre, {prof, salle}, {salle}, {}, u"", c, n),
              nullptr);
    ASSERT_NE(demandes->GetArticle(n), nullptr);
    EXPECT_EQ(Lue(n).NumeroDemandeur, genre == ddrProfesseur ? prof : moi);
    EXPECT_EQ(Lue(n).NumeroCours, c);
    EXPECT_TRUE(cours->Existe(c));
    EXPECT_EQ(E.Base()->XiDemandeReservationRessource()->NumerosArticlesDeDemandeReservationNumero(n).size(), 2u);
  }
}

}  // namespace
