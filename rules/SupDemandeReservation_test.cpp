/*
 * Checks the booking rules on a global test base, since they reach their tables through BaseXiZV()
 * and most take no base. TEssai holds that base for the length of one test and creates the rooms,
 * protections and requests in it. The tests cover the recipients of a request, the filters over
 * lists of requests, the invalid slot and the walk over part of an index key, which is compared
 * with the direct search for the same key.
 */
#include "rules/SupDemandeReservation.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using GA = TypeGenreAdministre;
using TestRegles::NouvelArticle;

// The working copy reached as BaseXiZV().
struct TEssai {
  TestRegles::TBaseReglesGlobaleEssai E;

  uint32_t CopieGroupe() {
    return NouvelArticle(*E.B.XiCopieGroupeUtilisateur(), E.E.Ident, [](TypeCopieGroupeUtilisateur&) {});
  }
  uint32_t Salle(TypeProtectionAcces AProtection, uint32_t AProprietaire = 0) {
    return E.Ressource(G::Salle, [&](TypeRessource& r) {
      r.Protection = AProtection;
      r.Proprietaire = AProprietaire;
    });
  }
  void Protection(uint32_t ASalle, const TypeAdministre& AAdministre) {
    // The genre must be set as well as the number: both belong to the key by which a room's
    // protections are found.
    NouvelArticle(*E.B.XiProtectionRessource(), E.E.Ident, [&](TypeProtectionRessource& p) {
      p.NumeroRessource = ASalle;
      p.GenreRessource = G::Salle;
      p.Administre = AAdministre;
    });
  }
  uint32_t Demande(const std::function<void(TypeDemandeReservation&)>& AChanger = {}) {
    return NouvelArticle(*E.B.XiDemandeReservation(), E.E.Ident, [&](TypeDemandeReservation& d) {
      d.GenreDemandeur = ddrUtilisateur;
      d.NumeroDemandeur = E.E.Copie;
      d.EtatDemande = tdrDemandeAttente;
      // Runs after the defaults so that it can override them. The test is needed because calling
      // an empty std::function throws.
      if (AChanger) AChanger(d);
    });
  }
};

TEST(TDemandeReservation, LesDestinatairesPourDesSalles) {
  TEssai e;
  ASSERT_EQ(BaseXiZV(), &e.E.B);
  TCardinalDynArray groupes{77}, users;
  // The base has no user group yet, so the leftover 77 is replaced by an empty list and nobody is
  // left to receive the request.
  EXPECT_FALSE(TDemandeReservation::DetermineListeDestinatairePourLesSalles({}, groupes, users));
  EXPECT_TRUE(groupes.empty());
  const uint32_t g1 = e.CopieGroupe(), g2 = e.CopieGroupe();
  groupes = {77};
  EXPECT_TRUE(TDemandeReservation::DetermineListeDestinatairePourLesSalles({}, groupes, users));
  EXPECT_EQ(groupes, (TCardinalDynArray{g1, g2}));
  EXPECT_TRUE(users.empty());

  const uint32_t proprio = e.E.E.Copie;
  // Protected but without any protection row: the owner alone receives the request.
  const uint32_t nue = e.Salle(AccesProtege, proprio);
  groupes.clear();
  EXPECT_TRUE(TDemandeReservation::DetermineListeDestinatairePourLesSalles({nue}, groupes, users));
  EXPECT_TRUE(groupes.empty());
  EXPECT_EQ(users, (TCardinalDynArray{proprio}));

  const uint32_t protegee = e.Salle(AccesProtege, proprio), libre = e.Salle(AccesLibre);
  e.Protection(protegee, {GA::Grp, g2});
  e.Protection(protegee, {GA::User, proprio});
  // Not emptied, duplicates kept; a free room replaces the group list.
  EXPECT_TRUE(TDemandeReservation::DetermineListeDestinatairePourLesSalles({protegee, nue}, groupes, users));
  EXPECT_EQ(groupes, (TCardinalDynArray{g2}));
  // One entry remains from the call before; the first room adds its user protection and its owner,
  // the second its owner: 1 + 2 + 1 = 4.
  EXPECT_EQ(users, (TCardinalDynArray{proprio, proprio, proprio, proprio}));
  EXPECT_TRUE(TDemandeReservation::DetermineListeDestinatairePourLesSalles({protegee, libre}, groupes, users));
  // The g2 already in the list and the one appended by the protected room both vanish when the
  // free room replaces the list.
  EXPECT_EQ(groupes, (TCardinalDynArray{g1, g2}));
}

TEST(TDemandeReservation, EtatsDemandeursEtSelection) {
  TEssai e;
  const uint32_t prof = e.E.Ressource(G::Professeur);
  TCardinalDynArray demandes;
  // 25 requests take the list of requesters through several growths.
  for (int i = 0; i < 25; ++i) demandes.push_back(e.Demande([&](TypeDemandeReservation& d) {
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = prof;
  }));
  const uint32_t utilisateur = e.Demande([](TypeDemandeReservation& d) {
    d.EtatDemande = tdrDemandeValidee;
    d.NumeroCours = 0;
  });
  demandes.push_back(utilisateur);
  const auto profs = TDemandeReservation::GetlisteDemandeurDeListeDemandesReservation(demandes, {ddrProfesseur});
  ASSERT_EQ(profs.size(), 25u);
  EXPECT_EQ(profs.front(), (TypeNumeroEtGenreDemandeur{prof, ddrProfesseur}));
  // The same request given twice yields its requester twice.
  EXPECT_EQ(TDemandeReservation::GetlisteDemandeurDeListeDemandesReservation({utilisateur, utilisateur},
                                                                            {ddrProfesseur, ddrUtilisateur}),
            (TypeNumeroEtGenreDemandeurs{{e.E.E.Copie, ddrUtilisateur}, {e.E.E.Copie, ddrUtilisateur}}));
  // An empty set of states matches no request, whatever the list holds.
  EXPECT_FALSE(TDemandeReservation::IlYAAuMoinsUnEtat(demandes, {}));
  EXPECT_TRUE(TDemandeReservation::IlYAAuMoinsUnEtat(demandes, {tdrDemandeValidee}));
  EXPECT_FALSE(TDemandeReservation::IlYAAuMoinsUnEtat({utilisateur}, {tdrDemandeAttente}));

  // Only this request gets the user as a recipient. The user is also the requester of the
  // validated one, yet the filter leaves that out: asking for a room does not make one its
  // recipient.
  NouvelArticle(*e.E.B.XiDemandeReservationDestinataire(), e.E.E.Ident, [&](TypeDemandeReservationDestinataire& r) {
    r.NumeroDemandeReservation = demandes[3];
    r.Destinataire = {GA::User, e.E.E.Copie};
  });
  EXPECT_EQ(TDemandeReservation::FiltreEstModifiablePar({demandes[3], utilisateur, demandes[3], demandes[1]},
                                                        e.E.E.Copie),
            (TCardinalDynArray{demandes[3]}));
  TDemandeReservation::ExtraireListeNumero({utilisateur, demandes[0]}, true);
  EXPECT_TRUE(e.E.B.XiDemandeReservation()->GetArticleEx(utilisateur)->FContenu.EstExtrait);
  TDemandeReservation::ExtraireNumero(utilisateur, false);
  EXPECT_FALSE(e.E.B.XiDemandeReservation()->GetArticleEx(utilisateur)->FContenu.EstExtrait);
  EXPECT_EQ(TDemandeReservation::GetNumeroCours(utilisateur), 0u);
  // An unknown number raises instead of returning 0, which is also the answer for a request
  // without a course.
  EXPECT_THROW(TDemandeReservation::GetNumeroCours(999), EExceptionArticleInexistant);
}

TEST(TDemandeReservation, LeCreneauInvalide) {
  TypeDemandeReservation d{};
  d.Place = 4294967295u;
  EXPECT_EQ(TDemandeReservation::GetValeurCreneauInvalide(), 0xFFFFFFFFu);
  EXPECT_FALSE(TDemandeReservation::EstUnCreneauValide(d));
  // Slot 0 is a real place; only the highest 32-bit value marks an invalid one.
  d.Place = 0;
  EXPECT_TRUE(TDemandeReservation::EstUnCreneauValide(d));
}

// The search over a key, on the protections of rooms by room and person.
TEST(TDemandeReservation, LaRechercheSurUneCle) {
  TEssai e;
  const uint32_t g1 = e.CopieGroupe(), g2 = e.CopieGroupe();
  const uint32_t sansProtection = e.Salle(AccesProtege), salle = e.Salle(AccesProtege);
  // Inserted as g2 then g1, yet the walk gives g1 first: the order is that of the index, not of
  // creation.
  e.Protection(salle, {GA::Grp, g2});
  e.Protection(salle, {GA::Grp, g1});
  const uint32_t derniere = e.Salle(AccesProtege);
  e.Protection(derniere, {GA::Grp, g1});
  TXiProtectionRessource& protections = *e.E.B.XiProtectionRessource();
  // Walks one key to its end and returns the persons met. With level 2 only the genre and the room
  // count and AAdministre is ignored; with 0 the whole key must match.
  auto parcourir = [&](uint32_t ASalle, int32_t ANiveau, const TypeAdministre& AAdministre = {}) {
    TypeProtectionRessource cle{};
    cle.GenreRessource = G::Salle;
    cle.NumeroRessource = ASalle;
    cle.Administre = AAdministre;
    TypeIterateurArticle<TypeProtectionRessource> it;
    InitialiserIterateurArticle(it, protections.FIndexParObjetEtAdministre, cle, ANiveau);
    EXPECT_EQ(it.FArticle, nullptr);
    TCardinalDynArray administres;
    while (AvancerIterateurArticle(it)) {
      EXPECT_EQ(it.FArticle->FContenu.NumeroRessource, ASalle);
      administres.push_back(it.FArticle->FContenu.Administre.NumeroAdministre);
    }
    EXPECT_EQ(it.FArticle, nullptr);
    // Stepping again after the end stays false: equal keys lie side by side in the index, so
    // nothing further on can match.
    EXPECT_FALSE(AvancerIterateurArticle(it));
    EXPECT_EQ(NumerosArticlesDeCle(protections.FIndexParObjetEtAdministre, cle, ANiveau).size(), administres.size());
    return administres;
  };
  EXPECT_EQ(parcourir(salle, 2), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(parcourir(salle, 0, {GA::Grp, g2}), (TCardinalDynArray{g2}));
  // The search starts on the next room's protections, which do not match.
  EXPECT_TRUE(parcourir(sansProtection, 2).empty());
  // No protection lies beyond this key, so here the walk ends because the index runs out, not
  // because the key differs.
  EXPECT_TRUE(parcourir(derniere + 1, 2).empty());
  EXPECT_EQ(parcourir(derniere, 2), (TCardinalDynArray{g1}));
}

}  // namespace
