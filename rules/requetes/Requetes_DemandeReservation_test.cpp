/*
 * Checks the booking-request queries by filling the base with a few requests, recipient lines and
 * resource lines, then comparing whole result lists, order included. A fixture builds the records
 * with defaults that a test overrides where its case needs it, and returns record numbers that the
 * expectations reuse. Tests that judge whether a recipient still exists also register users and
 * groups, since a copy only points to an original. The test on who may modify a request sets the
 * current server profile outside the query object and puts it back to 0 at its end.
 */
#include "rules/requetes/Requetes_DemandeReservation.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using G = TypeGenreRessource;
using GA = TypeGenreAdministre;
using TestRegles::NouvelArticle;

// The helpers share the counter E.Ident for record identifiers: Copie advances it by hand because
// it builds its record in braces, the others hand it to NouvelArticle.
struct TDemandesEssai : TestRegles::TBaseReglesEssai {
  // AChanger runs after the defaults, so it wins over them. A test that sets only EtatDemande
  // still gets the requester E.Copie, week 1, place 0 and a request not extracted.
  uint32_t Demande(const std::function<void(TypeDemandeReservation&)>& AChanger = {}) {
    return NouvelArticle(*B.XiDemandeReservation(), E.Ident, [&](TypeDemandeReservation& d) {
      d.GenreDemandeur = ddrUtilisateur;
      d.NumeroDemandeur = E.Copie;
      d.EtatDemande = tdrDemandeAttente;
      d.DomaineDemande = TypeDomaine{1};
      d.Place = 0;
      d.EstExtrait = false;
      if (AChanger) AChanger(d);
    });
  }
  void Destinataire(uint32_t ADemande, const TypeAdministre& AAdministre) {
    NouvelArticle(*B.XiDemandeReservationDestinataire(), E.Ident, [&](TypeDemandeReservationDestinataire& d) {
      d.NumeroDemandeReservation = ADemande;
      d.Destinataire = AAdministre;
    });
  }
  // The line's weeks are {2} while the default request has {1}, so the two domains stay distinct.
  uint32_t Ligne(uint32_t ADemande, uint32_t ARessource, TypeEtatRessourceDemande AEtat) {
    return NouvelArticle(*B.XiDemandeReservationRessource(), E.Ident, [&](TypeDemandeReservationRessource& l) {
      l.NumeroDemandeReservation = ADemande;
      l.NumeroRessource = ARessource;
      l.EtatRessourceDemande = AEtat;
      l.DomaineRessource = TypeDomaine{2};
    });
  }
  // AOriginal is the link to the user base. The tests pass 999, which they never register, to get
  // a copy whose user is gone; AGroupe is the number of a group copy, 0 for none.
  uint32_t Copie(uint32_t AOriginal, const Chaine& ANom, uint32_t AGroupe = 0) {
    return B.XiCopieUtilisateur()->CreerCS({++E.Ident, AOriginal, ANom, AGroupe});
  }
  uint32_t CopieGroupe(uint32_t AOriginal, const Chaine& ANom) {
    return NouvelArticle(*B.XiCopieGroupeUtilisateur(), E.Ident, [&](TypeCopieGroupeUtilisateur& g) {
      g.NoOriginal = AOriginal;
      g.Nom = ANom;
    });
  }
};

TEST(RequetesDemandeReservation, LesDemandesQuUnePersonneVoit) {
  TestUtilisateurs::TUtilisateursEnregistres u;
  TDemandesEssai e;
  const uint32_t existant = u.AjouterUtilisateur(u"Durand");
  const uint32_t copieExistante = e.Copie(existant, u"Durand"), copieSupprimee = e.Copie(999, u"Parti");
  // Same original as copieExistante but another copy: recipients are matched on the copy's number,
  // so this one must not see the request addressed to copieExistante.
  const uint32_t autre = e.Copie(existant, u"Autre");
  // Examined first: a request whose recipient still exists.
  const uint32_t aExistant = e.Demande();
  e.Destinataire(aExistant, {GA::User, copieExistante});
  const uint32_t sansDestinataire = e.Demande();
  const uint32_t aSupprime = e.Demande();
  e.Destinataire(aSupprime, {GA::User, copieSupprimee});
  TRequetesDemandeReservation& q = e.RequetesDemandeReservation();
  // aExistant is absent because its recipient is still there and is somebody else. The other two
  // are open to anyone, one for want of a recipient, the other because its only recipient is gone.
  EXPECT_EQ(q.ListeDemandeReservation({GA::User, autre}), (TCardinalDynArray{sansDestinataire, aSupprime}));
  EXPECT_EQ(q.ListeDemandeReservation({GA::User, copieExistante}),
            (TCardinalDynArray{aExistant, sansDestinataire, aSupprime}));
}

// Each request judged on its own recipient lines, whatever the requests
// and lines around it: lines of several requests mixed in creation order,
// copies shared by several requests, a deleted request.
TEST(RequetesDemandeReservation, LesDemandesQuUnePersonneVoitParmiDAutres) {
  TestUtilisateurs::TUtilisateursEnregistres u;
  TDemandesEssai e;
  const uint32_t present = u.AjouterUtilisateur(u"Durand");
  const uint32_t groupePresent = u.AjouterGroupe(u"Profs", GA_Modif);
  const uint32_t moi = e.Copie(present, u"Moi"), parti = e.Copie(999, u"Parti"), reste = e.Copie(present, u"Reste");
  const uint32_t groupe = e.CopieGroupe(groupePresent, u"Profs"), groupeParti = e.CopieGroupe(999, u"Ancien");
  // Created without recipient, so it would show in each list below if it were not destroyed before
  // the queries run.
  const uint32_t supprimee = e.Demande();
  const uint32_t aMoiEtParti = e.Demande(), partiPuisReste = e.Demande(), auGroupe = e.Demande(),
                 tousPartis = e.Demande(), sansDestinataire = e.Demande();
  // The gone recipient comes first and the present one only four lines later, so a request cannot
  // be judged on its first line: partiPuisReste must stay hidden from moi.
  e.Destinataire(partiPuisReste, {GA::User, parti});
  // Its two recipients are a group and a user, both gone, so the search for a survivor has to
  // cover both genres before the request is opened to everyone.
  e.Destinataire(tousPartis, {GA::Grp, groupeParti});
  e.Destinataire(aMoiEtParti, {GA::User, parti});
  e.Destinataire(auGroupe, {GA::Grp, groupe});
  e.Destinataire(partiPuisReste, {GA::User, reste});
  e.Destinataire(tousPartis, {GA::User, parti});
  e.Destinataire(aMoiEtParti, {GA::User, moi});
  e.B.XiDemandeReservation()->DetruireCS(supprimee);
  TRequetesDemandeReservation& q = e.RequetesDemandeReservation();
  EXPECT_EQ(q.ListeDemandeReservation({GA::User, moi}), (TCardinalDynArray{aMoiEtParti, tousPartis, sansDestinataire}));
  EXPECT_EQ(q.ListeDemandeReservation({GA::User, reste}),
            (TCardinalDynArray{partiPuisReste, tousPartis, sansDestinataire}));
  EXPECT_EQ(q.ListeDemandeReservation({GA::Grp, groupe}), (TCardinalDynArray{auGroupe, tousPartis, sansDestinataire}));
  // tousPartis qualifies twice here, as addressed to this very group and as having no recipient
  // left, yet it is listed once.
  EXPECT_EQ(q.ListeDemandeReservation({GA::Grp, groupeParti}), (TCardinalDynArray{tousPartis, sansDestinataire}));
}

TEST(RequetesDemandeReservation, QuiPeutModifier) {
  TestUtilisateurs::TUtilisateursEnregistres u;
  TDemandesEssai e;
  const uint32_t profil = u.AjouterProfil(u"P", u"49300");
  const uint32_t admins = u.AjouterGroupe(u"Admins", GA_Admin);
  const uint32_t admin = u.AjouterUtilisateur(u"Admin"), simple = u.AjouterUtilisateur(u"Simple");
  u.Affecter(admin, admins, profil);
  // This setting lies outside the fixture and the query object, hence the reset at the end of the
  // test. The checks in between are EXPECT, which carry on after a failure, so the reset is still
  // reached.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(u.Profils->NumeroEnIdent(profil));
  const uint32_t groupe = e.CopieGroupe(0, u"Secrétariat");
  // The simple user is not a recipient himself; he reaches the waiting request only through the
  // group copy given here.
  const uint32_t copieAdmin = e.Copie(admin, u"Admin"), copieSimple = e.Copie(simple, u"Simple", groupe);
  const uint32_t prof = e.Ressource(G::Professeur);
  const uint32_t validee = e.Demande([&](TypeDemandeReservation& d) { d.EtatDemande = tdrDemandeValidee; });
  // Keeps the default waiting state but has a teacher as requester, so it serves both modes: the
  // teacher matches in mode 0, the recipient group in mode 1.
  const uint32_t attente = e.Demande([&](TypeDemandeReservation& d) {
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = prof;
  });
  e.Destinataire(attente, {GA::Grp, groupe});
  const uint32_t duSimple = e.Demande([&](TypeDemandeReservation& d) {
    d.GenreDemandeur = ddrUtilisateur;
    d.NumeroDemandeur = copieSimple;
    d.EtatDemande = tdrDemandeRefusee;
  });
  TRequetesDemandeReservation& q = e.RequetesDemandeReservation();
  // Each row is one call. In {validee, 999, attente} the first request belongs to another
  // requester and 999 does not exist, so the answer true can come only from the third: the search
  // has to go on past both. The row with attente and copieSimple in mode 0 gives false although
  // the same pair gives true in mode 1, since being a recipient does not make one the requester.
  struct Cas {
    const char* Nom;
    int32_t Mode;
    TCardinalDynArray Demandes;
    uint32_t Prof, Copie;
    bool Attendu;
  } cas[] = {{"validée: refusée même à l'administrateur", 1, {validee}, 0, copieAdmin, false},
             {"en attente: l'administrateur", 1, {validee, attente}, 0, copieAdmin, true},
             {"en attente, adressée au groupe de la copie", 1, {attente}, 0, copieSimple, true},
             {"en attente, sans lien", 1, {validee}, 0, copieSimple, false},
             {"demandeur professeur", 0, {validee, 999, attente}, prof, 0, true},
             {"demandeur utilisateur", 0, {duSimple}, 0, copieSimple, true},
             {"pas le demandeur", 0, {attente}, 0, copieSimple, false},
             {"mode 2", 2, {attente}, prof, copieAdmin, false}};
  for (const Cas& c : cas) EXPECT_EQ(q.EstModifiablePar(c.Mode, c.Demandes, c.Prof, c.Copie), c.Attendu) << c.Nom;
  // attente drops out on both counts, its state and its requester.
  EXPECT_EQ(q.FiltreDemandeModifiable({duSimple, attente}, {tdrDemandeRefusee}, copieSimple),
            (TCardinalDynArray{duSimple}));
  EXPECT_FALSE(q.IlYAAuMoinsUnEtatAppartenantA({duSimple}, {}, copieSimple));
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0);
}

TEST(RequetesDemandeReservation, ParDateEtParDestinataire) {
  TDemandesEssai e;
  e.Grille20PlacesLundiAVendredi();
  // 1 January 2024 is a Monday, so day offsets from it read directly as weekdays.
  const TDateTime lundi = plat::EncodeDate(2024, 1, 1);
  e.B.ParametresTemps()->SetPremiereDate(lundi);
  // Place 20: Tuesday; week 2: the second week.
  const uint32_t mardiS2 = e.Demande([](TypeDemandeReservation& d) {
    d.Place = 20;
    d.DomaineDemande = TypeDomaine{1, 2};
  });
  const uint32_t lundiS1 = e.Demande();
  TRequetesDemandeReservation& q = e.RequetesDemandeReservation();
  // The last week counts, not the first: week 2 adds 7 days and Tuesday 1, hence 8. Taking week 1
  // would give 1.
  EXPECT_EQ(q.DateDemande(e.B.XiDemandeReservation()->GetArticleEx(mardiS2)->FContenu), lundi + 8);
  const TypeEnsembleEtatDemandeReservation attente{tdrDemandeAttente};
  // The bound is strict: a request dated exactly on it is left out. Half a day later, at 8.5, it
  // comes in.
  EXPECT_EQ(q.ListeDemandeReservationParDate(lundi + 8, attente, DomaineComplet), (TCardinalDynArray{lundiS1}));
  EXPECT_EQ(q.ListeDemandeReservationParDate(lundi + 8.5, attente, DomaineComplet),
            (TCardinalDynArray{mardiS2, lundiS1}));
  // Both dates lie before this bound, so it is the week filter that removes lundiS1, which has
  // week 1 only.
  EXPECT_EQ(q.ListeDemandeReservationParDate(lundi + 9, attente, TypeDomaine{2}), (TCardinalDynArray{mardiS2}));
  // Neither request has a recipient line; this person is the requester set by default.
  const TypeTableauAdministre personne{{GA::User, e.E.Copie}};
  EXPECT_EQ(q.ListeDemandeReservationParDestinataire(personne, false, {}, DomaineComplet, TDateTime()),
            TCardinalDynArray{});
  // A zero date means no upper bound, so both requests pass whatever their day.
  EXPECT_EQ(q.ListeDemandeReservationParDestinataire(personne, false, attente, DomaineComplet, TDateTime()),
            (TCardinalDynArray{mardiS2, lundiS1}));
  EXPECT_EQ(q.ListeDemandeReservationParDestinataire(personne, false, attente, DomaineComplet, lundi + 1),
            (TCardinalDynArray{lundiS1}));
  EXPECT_EQ(q.ListeDemandeReservationParDestinataire(personne, true, attente, DomaineComplet, TDateTime()),
            TCardinalDynArray{});
}

TEST(RequetesDemandeReservation, LesRessourcesDUneDemande) {
  TDemandesEssai e;
  const uint32_t s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle), prof = e.Ressource(G::Professeur);
  const uint32_t d = e.Demande();
  // Room s2 is on two lines with different states, and the rooms are entered in the reverse of
  // their numeric order, which tells line order from resource order in the results.
  const uint32_t l1 = e.Ligne(d, s2, erd_Affectes), l2 = e.Ligne(d, s1, erd_InitialLibre),
                 l3 = e.Ligne(d, prof, erd_InitialProblemes), l4 = e.Ligne(d, s2, erd_InitialLibre);
  // Another request asks for s1 too; its line must not leak into the results for d.
  e.Ligne(e.Demande(), s1, erd_Affectes);
  TRequetesDemandeReservation& q = e.RequetesDemandeReservation();
  const TypeListeGenreRessource salles{G::Salle};
  const TypeEnsembleEtatRessourceReservation tous{erd_InitialLibre, erd_InitialProblemes, erd_Affectes};
  EXPECT_EQ(q.ListeRelationRessource(d, salles, tous), (TCardinalDynArray{l1, l2, l4}));
  EXPECT_EQ(q.ListeRelationRessource(d, {G::Salle, G::Professeur}, {erd_InitialProblemes}), (TCardinalDynArray{l3}));
  EXPECT_EQ(q.ListeRessource(d, salles, tous), (TCardinalDynArray{s1, s2}));
  // Filled beforehand to show that the call empties both arrays instead of appending.
  std::vector<TypeRessourceEx> ressources{{ClasseEx, 1}};
  TCardinalDynArray etats{9};
  q.ListeRessourceExAvecEtat(d, salles, tous, ressources, etats);
  // One entry per line, so s2 comes twice and stays aligned with its two states, 2 for
  // erd_Affectes and 0 for erd_InitialLibre.
  EXPECT_EQ(ressources, (std::vector<TypeRessourceEx>{{SalleEx, s2}, {SalleEx, s1}, {SalleEx, s2}}));
  EXPECT_EQ(etats, (TCardinalDynArray{2, 0, 0}));
  EXPECT_EQ(q.ListeRessourceExDomaine(d, salles, {erd_Affectes}).size(), 1u);
  // 999 has no lines and is passed over; the teacher line of d then decides.
  EXPECT_TRUE(q.IlExisteAuMoinsUneRelationRessource({999, d}, {G::Professeur}, tous));
  EXPECT_FALSE(q.IlExisteAuMoinsUneRelationRessource({999}, salles, tous));
}

TEST(RequetesVisuDemandeReservation, LesDestinataires) {
  TestUtilisateurs::TUtilisateursEnregistres u;
  TDemandesEssai e;
  const uint32_t durand = e.Copie(u.AjouterUtilisateur(u"Durand"), u"Durand"), martin = e.Copie(999, u"Martin");
  const uint32_t d = e.Demande();
  e.Destinataire(d, {GA::User, durand});
  e.Destinataire(d, {GA::User, martin});
  TRequetesVisuDemandeReservation& q = e.RequetesVisuDemandeReservation();
  EXPECT_EQ(q.ChaineDestinataire(d), u"Durand, Martin");
  ListeNomEtCouleur liste{{u"vieux", 1}};
  q.ListeChaineDestinataireCouleur(d, liste);
  // Martin keeps his name, which is stored in the copy, and only the colour tells that his user is
  // gone.
  EXPECT_EQ(liste.VersTableau(), (std::vector<TypeNomEtCouleur>{{u"Durand", 0}, {u"Martin", 8421504}}));
  EXPECT_EQ(q.ChaineDestinataire(e.Demande()), u"");
}

}  // namespace
