/*
 * Exercises the queries on a small rules base, with and without a user database beside it. Most
 * tests build their own articles and then compare the answers with expected values, often through
 * a table of named cases whose name is printed on failure. The current server profile outlives a
 * test because it is process-wide, so the test that changes it puts it back to 0.
 */
#include "rules/requetes/Requetes_AdministreUtilisateur.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using GA = TypeGenreAdministre;
using TestRegles::NouvelArticle;

// A nil error becomes "(aucune)", so successes and failures can share one column of expected
// texts.
Chaine Texte(const TRef<IErreur>& AErreur) { return AErreur ? AErreur->GetMessage() : Chaine(u"(aucune)"); }

TEST(RequetesAdministreUtilisateur, FormeReseauDesAdministres) {
  TestRegles::TBaseReglesEssai e;
  TRequetesAdministreUtilisateur& q = e.RequetesAdministreUtilisateur();
  // The expected ident is read from the table rather than written as a constant, since the base
  // assigns it.
  const uint32_t identCopie = e.B.XiCopieUtilisateur()->NumeroEnIdent(e.E.Copie);
  struct Vers {
    const char* Nom;
    TypeAdministre Administre;
    uint32_t Ident;
    Chaine Erreur;
  } vers[] = {
      {"une copie d'utilisateur", {GA::User, e.E.Copie}, identCopie, u"(aucune)"},
      {"une copie de groupe absente", {GA::Grp, 999}, 0, u"Numero d'administré invalide !"},
      {"un genre hors bornes", {static_cast<GA>(2), e.E.Copie}, 0, u"Valeur hors bornes TypeGenreAdministre (2)"},
  };
  for (const Vers& c : vers) {
    // The result starts with a non-zero ident, so the failing cases also prove that the conversion
    // clears it instead of leaving 77.
    TypeNetAdministre net{GA::User, 77};
    EXPECT_EQ(Texte(q.AdministreEnNetAdministre(c.Administre, net)), c.Erreur) << c.Nom;
    const uint32_t ident = net.IdentAdministre;  // a packed field: read, not bound
    EXPECT_EQ(ident, c.Ident) << c.Nom;
  }
  struct Depuis {
    const char* Nom;
    TypeNetAdministre Net;
    uint32_t Numero;
    Chaine Erreur;
  } depuis[] = {
      {"l'ident d'une copie", {GA::User, identCopie}, e.E.Copie, u"(aucune)"},
      {"un ident sans copie", {GA::User, 4242}, 0, u"(aucune)"},
      {"un octet de genre 2", {static_cast<GA>(2), identCopie}, 0, u"Valeur hors bornes TypeGenreAdministre (2)"},
  };
  for (const Depuis& c : depuis) {
    // Again a value no case expects: an ident without a copy must bring the number to 0 and not
    // leave 77.
    TypeAdministre administre{GA::User, 77};
    EXPECT_EQ(Texte(q.NetAdministreEnAdministre(c.Net, administre)), c.Erreur) << c.Nom;
    EXPECT_EQ(administre.NumeroAdministre, c.Numero) << c.Nom;
  }
  EXPECT_EQ(q.NomAdministre({GA::User, e.E.Copie}), u"Connecté");
  // Reading a name goes through the raising accessor, unlike the conversions, which answer with an
  // error for the same missing group.
  EXPECT_THROW(q.NomAdministre({GA::Grp, 999}), EExceptionArticleInexistant);
  // Without the user database.
  EXPECT_FALSE(q.CopieUtilisateurExisteDansTableUtilisateur(e.E.Copie));
  // The number 5 does not matter: without user tables the method returns before looking at it.
  EXPECT_EQ(q.GetGroupeUtilisateurDUtilisateur(5), 0u);
}

TEST(RequetesAdministreUtilisateur, LaBaseDesUtilisateursEtLeProfilCourant) {
  // With these user tables in place, the lookups that answered false or 0 in the previous test can
  // succeed.
  TestUtilisateurs::TUtilisateursEnregistres u;
  TestRegles::TBaseReglesEssai e;
  const uint32_t profil = u.AjouterProfil(u"P", u"49300");
  const uint32_t groupe = u.AjouterGroupe(u"G", GA_Modif);
  const uint32_t utilisateur = u.AjouterUtilisateur(u"U");
  u.Affecter(utilisateur, groupe, profil);
  // The supervisor gets an assignment too, so the 0 expected for him further down comes from the
  // supervisor rule and not from a missing assignment.
  u.Affecter(u.Utilisateurs->NumeroSuperviseur, groupe, profil);
  TRequetesAdministreUtilisateur& q = e.RequetesAdministreUtilisateur();
  EXPECT_EQ(q.GetGroupeUtilisateurDUtilisateur(utilisateur), 0u);  // no current profile
  // The setter takes the persistent ident, while the expected answer of the next line is the
  // article number.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(u.Profils->NumeroEnIdent(profil));
  EXPECT_EQ(Requetes_AdministreUtilisateur::NumeroProfilServeurCourant(), profil);
  EXPECT_EQ(q.GetGroupeUtilisateurDUtilisateur(utilisateur), groupe);
  EXPECT_EQ(q.GetGroupeUtilisateurDUtilisateur(u.Utilisateurs->NumeroSuperviseur), 0u);
  // An ident no profile carries is stored unchanged; only its translation into a number gives 0.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(4242);
  EXPECT_EQ(Requetes_AdministreUtilisateur::GetIdentProfilServeurCourant(), 4242u);
  EXPECT_EQ(Requetes_AdministreUtilisateur::NumeroProfilServeurCourant(), 0u);
  // The ident is process-wide: left at 4242, it would carry over into the tests run afterwards in
  // the same process.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0);

  // Makes a copy of the given original, in no group copy (0). The ident counter is advanced first,
  // so each copy gets its own ident.
  auto copie = [&](uint32_t AOriginal) {
    return e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, AOriginal, u"Copie", 0});
  };
  // Covers three situations: the supervisor's copy, an ordinary user's copy, and a copy whose
  // original 999 is not in the user table.
  const uint32_t deDiz = copie(u.Utilisateurs->NumeroSuperviseur), deU = copie(utilisateur), perdue = copie(999);
  EXPECT_TRUE(q.CopieUtilisateurExisteDansTableUtilisateur(deU));
  EXPECT_FALSE(q.CopieUtilisateurExisteDansTableUtilisateur(perdue));
  EXPECT_TRUE(q.EstCopieUtilisateurDeDIZ(deDiz));
  EXPECT_FALSE(q.EstCopieUtilisateurDeDIZ(deU));
  EXPECT_TRUE(q.AdministreExisteDansTableUtilisateur({GA::User, deU}));
  // Here 999 is the number of the copy itself. A missing copy raises, whereas a missing original,
  // as for `perdue`, just answers false.
  EXPECT_THROW(q.CopieUtilisateurExisteDansTableUtilisateur(999), EExceptionArticleInexistant);
}

TEST(RequetesAdministre, UneCopieQuiATraiteUneDemandeNEstPasSupprimable) {
  TestRegles::TBaseReglesEssai e;
  // The originals 7 and 8 need not exist: the deletion checks look at references to the copy and
  // do not consult the user database.
  const uint32_t traitant = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 7, u"Traitant", 0});
  const uint32_t libre = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 8, u"Libre", 0});
  NouvelArticle(*e.B.XiDemandeReservation(), e.E.Ident, [&](TypeDemandeReservation& d) {
    d.GenreDemandeur = ddrUtilisateur;
    // The requester is another copy, so `traitant` is tied to the request by `TraiteePar` alone.
    d.NumeroDemandeur = e.E.Copie;
    d.TraiteePar = traitant;
  });
  TRequetesAdministre& q = e.RequetesAdministre();
  // Shows that the refusal on the next line comes from the processed request and not from
  // ownership.
  EXPECT_FALSE(q.CopieUtilisateurEstProprietaire(traitant));
  EXPECT_FALSE(q.CopieUtilisateurEstSupprimable(traitant));
  EXPECT_TRUE(q.CopieUtilisateurEstSupprimable(libre));
  EXPECT_TRUE(q.AdministreEstSupprimable({GA::User, libre}));
  // Both copies made here are in group 0, so they do not hold group copy 1.
  EXPECT_TRUE(q.CopieGroupeUtilisateurEstSupprimable(1));
}

TEST(RequetesModelesCours, AccesAuxModeles) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t typologie = NouvelArticle(*e.B.XiTypologieCours(), e.E.Ident, [](TypeTypologieCours& t) { t.Nom = u"T"; });
  const uint32_t ponderation = NouvelArticle(*e.B.XiPonderation(), e.E.Ident, [](TypePonderation&) {});
  // Builds a model that differs from the others in name, protection and profile limit; typology
  // and weighting are shared.
  auto modele = [&](const Chaine& ANom, TypeProtectionAcces AProtection, bool ALimite) {
    return NouvelArticle(*e.B.XiModeleCours(), e.E.Ident, [&](TypeModeleCours& m) {
      m.Nom = ANom;
      m.NumeroTypologie = typologie;
      m.NumeroPonderation = ponderation;
      m.ProtectionCours = AProtection;
      m.AccesLimiteUtilProfil = ALimite;
    });
  };
  // The creation order C, B, A, D differs from the name order, so the list checked at the end
  // shows which of the two is followed.
  const uint32_t libre = modele(u"C libre", AccesLibre, false);
  const uint32_t limite = modele(u"B limité", AccesProtege, true);
  const uint32_t protege = modele(u"A protégé", AccesProtege, false);
  const uint32_t accorde = modele(u"D accordé", AccesProtege, false);
  // The protection names the user copy directly, which exercises the user grant and not the group
  // one.
  NouvelArticle(*e.B.XiProtectionModeleCours(), e.E.Ident, [&](TypeProtectionModeleCours& p) {
    p.NumeroModeleCours = accorde;
    p.Administre = {GA::User, e.E.Copie};
  });
  TRequetesModelesCours& q = e.RequetesModelesCours();
  struct Cas {
    const char* Nom;
    uint32_t Modele, Copie;
    bool Attendu;
  } cas[] = {{"libre", libre, e.E.Copie, true},
             {"limité aux utilisateurs du profil", limite, e.E.Copie, true},
             {"protégé", protege, e.E.Copie, false},
             {"accordé à la copie", accorde, e.E.Copie, true},
             {"copie absente", limite, 999, false},
             {"modèle absent", 999, e.E.Copie, false}};
  for (const Cas& c : cas) EXPECT_EQ(q.LeModeleEstAccessibleA(c.Modele, c.Copie), c.Attendu) << c.Nom;
  // By name the models are A, B, C, D; the protected A is refused, which leaves B, C, D.
  EXPECT_EQ(q.ListeModelesApplicablesParLUtilisateur(e.E.Copie), (TCardinalDynArray{limite, libre, accorde}));
}

TEST(RequetesPays, UnPaysDUnLieuNEstPasSupprimable) {
  TestRegles::TBaseReglesEssai e;
  const uint32_t pays = NouvelArticle(*e.B.XiPays(), e.E.Ident, [](TypePays& p) { p.Nom = u"France"; });
  const uint32_t autre = NouvelArticle(*e.B.XiPays(), e.E.Ident, [](TypePays& p) { p.Nom = u"Italie"; });
  // Refers to the first country alone, so the second one stays deletable.
  const uint32_t lieu = NouvelArticle(*e.B.XiLieu(), e.E.Ident, [&](TypeLieu& l) {
    l.NumeroPays = pays;
    l.Libelle = u"Lyon";
  });
  EXPECT_FALSE(e.RequetesPays().EstSupprimable(pays));
  EXPECT_TRUE(e.RequetesPays().EstSupprimable(autre));
  // The reference runs from the place to its country: the place is itself unused and may go,
  // although it blocks the country.
  EXPECT_TRUE(e.RequetesLieu().EstSupprimable(lieu));
  EXPECT_TRUE(e.RequetesProvince().EstSupprimable(1));
}

}  // namespace
