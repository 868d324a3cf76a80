/*
 * Checks the rules that link a parent course to its child courses, and those that decide whether a
 * course or a room is protected for a user. A test first builds its courses, relations and grants
 * in the fixture's own base, then puts a table on one record, because the rules about the current
 * course or resource read that cursor. Several tests compare the cursor again after the calls,
 * since a rule may look at other records but has to leave the caller's position as it was. The
 * protection tests build on the family fixture because a grant on a parent course also opens its
 * children.
 */
#include "rules/SupParenteCours.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using TestRegles::NouvelArticle;

struct Familles : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  // These three borrow from e, and members are initialised in declaration order, so e has to stay
  // declared first.
  TBaseXiZV* b = &e.B;
  TXiCours& cours = *e.B.XiCours();
  TXiRelationParenteCours& relations = *e.B.XiRelationParenteCours();

  // Answers the number of the new course. ASemaines and ANombreSemaines are stored separately and
  // need not agree, which lets a test tell which of the two fields a rule has read.
  uint32_t CoursDe(TypeParenteCours AParente, TypeEtatCours AEtat = APoser, const TypeDomaine& ASemaines = {},
                   uint32_t ANombreSemaines = 0) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.Etat = AEtat;
      c.DomaineCours = ASemaines;
      c.NombreSemaines = ANombreSemaines;
    });
  }
};

// For a simple course the access rule answers false while the number rule falls back to the course
// itself, so a non-zero number does not prove that there is a parent.
TEST_F(Familles, UnCoursSimpleNAPasDePere) {
  const uint32_t simple = CoursDe(CoursSimple);
  ASSERT_TRUE(cours.AccederParNumero(simple));
  EXPECT_FALSE(AccederCoursPereDuCoursCourant(b));
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(b), simple);
  EXPECT_EQ(NombreSemainesDuPere(b), 0u);
  EXPECT_TRUE(DomaineCoursDuPere(b).EstVide());
  EXPECT_TRUE(DomainePlaceDuCoursCourant(b).EstVide());
  EXPECT_EQ(cours.NumeroArticleCourant(), simple);
}

TEST_F(Familles, UnPereEstSonPropreAccesSansBouger) {
  // Two weeks in the domain but a count of 7: the 7 expected below can only come from
  // NombreSemaines, not from counting the domain.
  const uint32_t pere = CoursDe(CoursPere, APoser, {1, 2}, 7);
  ASSERT_TRUE(cours.AccederParNumero(pere));
  EXPECT_TRUE(AccederCoursPereDuCoursCourant(b));
  EXPECT_EQ(cours.NumeroArticleCourant(), pere);
  EXPECT_EQ(NombreSemainesDuPere(b), 7u);
  EXPECT_EQ(DomaineCoursDuPere(b), (TypeDomaine{1, 2}));
}

// A child whose relation is gone answers 0, unlike a simple course, which answers its own number.
TEST_F(Familles, UnFilsSansRelationDonne0EtLaTableDesRelationsRevient) {
  const uint32_t pere = CoursDe(CoursPere), autre = CoursDe(CoursPere);
  const uint32_t fils = CoursDe(CoursFils), filsAutre = CoursDe(CoursFils);
  const uint32_t relation = e.Parente(pere, fils);
  const uint32_t relationAutre = e.Parente(autre, filsAutre);
  ASSERT_TRUE(cours.AccederParNumero(fils));
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(b), pere);
  relations.DetruireCS(relation);
  // The relation table is put on another family's relation. A rule that trusted the current
  // relation after a failed search would answer autre instead of 0, and one that moved the table
  // without restoring it would fail the cursor check.
  ASSERT_TRUE(relations.AccederParNumero(relationAutre));
  EXPECT_EQ(NumeroCoursPereDuCoursCourant(b), 0u);
  EXPECT_FALSE(AccederCoursPereDuCoursCourant(b));
  EXPECT_EQ(relations.NumeroArticleCourant(), relationAutre);
  EXPECT_EQ(cours.NumeroArticleCourant(), fils);
  EXPECT_EQ(NombreSemainesDuPere(b), 0u);
}

// Pose and Impose both count as placed, APoser does not. The placed domain is the union over
// placed children, {1, 2} and {5}, so the parent's own weeks 3 and 4 do not appear in it.
TEST_F(Familles, UnPereDeTroisFilsDontDeuxPlaces) {
  const uint32_t pere = CoursDe(CoursPere, Pose, {1, 2, 3, 4, 5}, 3);
  const uint32_t f1 = CoursDe(CoursFils, Pose, {1, 2}, 2), f2 = CoursDe(CoursFils, APoser, {3}, 1),
                 f3 = CoursDe(CoursFils, Impose, {5}, 4);
  for (uint32_t f : {f1, f2, f3}) e.Parente(pere, f);
  ASSERT_TRUE(cours.AccederParNumero(pere));
  EXPECT_EQ(NombreFilsDuCoursCourant(b), 3u);
  EXPECT_EQ(NombreFilsPlacesDuCoursCourant(b), 2u);
  EXPECT_EQ(NombreFilsNonPlacesDuCoursCourant(b), 1u);
  EXPECT_EQ(DomainePlaceDuCoursCourant(b), (TypeDomaine{1, 2, 5}));
  EXPECT_EQ(DomainePlaceDuCours(pere, b), (TypeDomaine{1, 2, 5}));
  ASSERT_TRUE(cours.AccederParNumero(f2));
  // The siblings of f2 are f1 and f3, so 2 + 4 = 6 weeks; its own single week is left out.
  EXPECT_EQ(NombreSemainesDesCoursFreres(b), 6u);
  EXPECT_EQ(DomainePlaceDesCoursFreres(b), (TypeDomaine{1, 2, 5}));
  // The siblings of f1 are f2 and f3, but f2 is not placed, so its week 3 is missing and only {5}
  // remains.
  EXPECT_EQ(DomainePlaceDesCoursFreresDuCours(f1, b), (TypeDomaine{5}));
  EXPECT_EQ(cours.NumeroArticleCourant(), f2);
  // The list holds the relations in which the course stands on either side: one for a child, three
  // for this parent.
  EXPECT_EQ(TRelationParenteCours::Liste(f2, b).size(), 1u);
  EXPECT_EQ(TRelationParenteCours::Liste(pere, b).size(), 3u);

  // The walks: children in order, then back on the parent or the child.
  ASSERT_TRUE(cours.AccederParNumero(pere));
  std::vector<uint32_t> vus;
  // The true argument puts the parent itself at the head of the walk. The routine answers true on
  // its third visit, which ends the walk before f3 and becomes the walk's own answer.
  EXPECT_TRUE(ParcourirCoursFilsDuCoursCourant(
      [&] {
        vus.push_back(cours.NumeroArticleCourant());
        return vus.size() == 3;  // the parent, then the second child
      },
      true, b));
  EXPECT_EQ(vus, (std::vector<uint32_t>{pere, f1, f2}));
  EXPECT_EQ(cours.NumeroArticleCourant(), pere);
  // Unlike the walks, this access leaves the table on the child it found, and the sibling walk
  // below starts from there.
  ASSERT_TRUE(AccederPremierCoursFilsDuCoursCourant(b));
  EXPECT_EQ(cours.NumeroArticleCourant(), f1);
  vus.clear();
  // The comma expression records the course and answers false, so the walk runs to its end and
  // answers false too. The false argument leaves f1, the starting course, out.
  EXPECT_FALSE(ParcourirCoursFreresDuCoursCourant([&] { return vus.push_back(cours.NumeroArticleCourant()), false; },
                                                  false, b));
  EXPECT_EQ(vus, (std::vector<uint32_t>{f2, f3}));
  EXPECT_EQ(cours.NumeroArticleCourant(), f1);
}

struct Protections : Familles {
  // An owner of 0 means that the protected course belongs to nobody.
  uint32_t Protege(TypeParenteCours AParente, uint32_t AProprietaire = 0) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.Protection = AccesProtege;
      c.Proprietaire = AProprietaire;
    });
  }
  // Grants the course to a user copy or a group copy. AAdministre pairs the kind with the copy's
  // number, since the two kinds are numbered in separate tables.
  uint32_t Droit(uint32_t ACours, TypeAdministre AAdministre) {
    return NouvelArticle(*e.B.XiProtectionCours(), e.E.Ident, [&](TypeProtectionCours& p) {
      p.NumeroCours = ACours;
      p.Administre = AAdministre;
    });
  }
};

TEST_F(Protections, UnCoursLibreNEstJamaisProtege) {
  const uint32_t libre = CoursDe(CoursSimple);
  // With no protection on the course the user does not matter, not even copy 0 or a number this
  // test never creates.
  for (uint32_t copie : {0u, e.E.Copie, 999u}) EXPECT_FALSE(CoursProtegePourUtilisateur(libre, copie, b)) << copie;
  EXPECT_FALSE(CoursProtegePourUtilisateurConnecte(libre, b));
}

TEST_F(Protections, LeProprietaireEtLesDroitsDirects) {
  const uint32_t autre = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 6, u"Autre", 0});
  const uint32_t aLui = Protege(CoursSimple, e.E.Copie), aLAutre = Protege(CoursSimple, autre);
  const uint32_t sansProprietaire = Protege(CoursSimple);
  ASSERT_TRUE(cours.AccederParNumero(aLAutre));
  EXPECT_FALSE(CoursProtegePourUtilisateurConnecte(aLui, b));
  EXPECT_TRUE(CoursProtegePourUtilisateurConnecte(aLAutre, b));
  EXPECT_FALSE(CoursProtegePourUtilisateur(aLAutre, autre, b));
  // Both the owner and the user are 0 here; two zeros must not pass for an owner and his course.
  EXPECT_TRUE(CoursProtegePourUtilisateur(sansProprietaire, 0, b));
  EXPECT_EQ(cours.NumeroArticleCourant(), aLAutre);
  // A grant to the user's copy; a group copy of the owner's number is no owner.
  Droit(sansProprietaire, {TypeGenreAdministre::User, e.E.Copie});
  EXPECT_FALSE(CoursProtegePourUtilisateurConnecte(sansProprietaire, b));
  ASSERT_TRUE(cours.AccederParNumero(aLui));
  EXPECT_FALSE(AccesCoursAutorise({TypeGenreAdministre::Grp, e.E.Copie}, b));
}

// The right is found through a chain: user copy, user, his group in the current profile, that
// group's copy in the base, the grant on the parent, and at last the child.
TEST_F(Protections, LeGroupeDeLUtilisateurOuvreLeFilsParLeDroitDuPere) {
  TestUtilisateurs::TUtilisateursEnregistres u;
  const uint32_t profil = u.AjouterProfil(u"P", u"49300");
  const uint32_t groupe = u.AjouterGroupe(u"G", GA_Modif);
  const uint32_t utilisateur = u.AjouterUtilisateur(u"U");
  u.Affecter(utilisateur, groupe, profil);
  // The rule needs the profile's ident, hence the conversion from its number. The setting is not
  // part of the fixture's base, so the test has to put it back to 0.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(u.Profils->NumeroEnIdent(profil));
  const uint32_t copie = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, utilisateur, u"U", 0});
  const uint32_t copieGroupe = e.B.XiCopieGroupeUtilisateur()->CreerCS({++e.E.Ident, groupe, u"G"});
  const uint32_t pere = Protege(CoursPere), fils = Protege(CoursFils);
  e.Parente(pere, fils);
  // Checked before the grant exists, so that the later change of answer can only come from the
  // grant.
  EXPECT_TRUE(CoursProtegePourUtilisateur(fils, copie, b));
  const uint32_t droit = Droit(pere, {TypeGenreAdministre::Grp, copieGroupe});
  // Both tables are positioned beforehand, because the search reads grants as well as the parent
  // course, and neither cursor may move.
  ASSERT_TRUE(e.B.XiProtectionCours()->AccederParNumero(droit));
  ASSERT_TRUE(cours.AccederParNumero(fils));
  EXPECT_FALSE(CoursCourantProtegePourUtilisateur(copie, b));
  EXPECT_EQ(cours.NumeroArticleCourant(), fils);
  EXPECT_EQ(e.B.XiProtectionCours()->NumeroArticleCourant(), droit);
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0);
  EXPECT_TRUE(CoursCourantProtegePourUtilisateur(copie, b));  // no current profile, no group
}

// Both users are assigned in the same profile and neither gets a grant, so the kind of their
// group, GA_Admin against GA_Modif, is what separates the answers.
TEST_F(Protections, LAdministrateurDuProfilPasseSansDroit) {
  TestUtilisateurs::TUtilisateursEnregistres u;
  const uint32_t profil = u.AjouterProfil(u"P", u"49300");
  const uint32_t admins = u.AjouterGroupe(u"A", GA_Admin), modifiants = u.AjouterGroupe(u"M", GA_Modif);
  const uint32_t admin = u.AjouterUtilisateur(u"Admin"), simple = u.AjouterUtilisateur(u"Simple");
  u.Affecter(admin, admins, profil);
  u.Affecter(simple, modifiants, profil);
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(u.Profils->NumeroEnIdent(profil));
  const uint32_t copieAdmin = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, admin, u"Admin", 0});
  const uint32_t copieSimple = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, simple, u"Simple", 0});
  const uint32_t protege = Protege(CoursSimple), autre = Protege(CoursSimple);
  ASSERT_TRUE(cours.AccederParNumero(autre));
  EXPECT_FALSE(CoursProtegePourUtilisateur(protege, copieAdmin, b));
  EXPECT_TRUE(CoursProtegePourUtilisateur(protege, copieSimple, b));
  EXPECT_EQ(cours.NumeroArticleCourant(), autre);
  // Back to no current profile, so that later tests do not inherit this one.
  Requetes_AdministreUtilisateur::SetIdentProfilServeurCourant(0);
}

TEST_F(Protections, UneSalleProtegeeEstAccessibleASonProprietaire) {
  const uint32_t autre = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 6, u"Autre", 0});
  auto salle = [&](TypeGenreRessource AGenre, uint32_t AProprietaire) {
    return e.Ressource(AGenre, [&](TypeRessource& r) {
      r.Protection = AccesProtege;
      r.Proprietaire = AProprietaire;
    });
  };
  const uint32_t aLui = salle(TypeGenreRessource::Salle, e.E.Copie);
  const uint32_t aLAutre = salle(TypeGenreRessource::Salle, autre);
  const uint32_t professeur = salle(TypeGenreRessource::Professeur, autre);
  EXPECT_FALSE(RessourceProtegeePourUtilisateurConnecte(aLui, b));
  EXPECT_TRUE(RessourceProtegeePourUtilisateurConnecte(aLAutre, b));
  EXPECT_FALSE(RessourceProtegeePourUtilisateurConnecte(professeur, b));  // only rooms are protected
  NouvelArticle(*e.B.XiProtectionRessource(), e.E.Ident, [&](TypeProtectionRessource& p) {
    p.GenreRessource = TypeGenreRessource::Salle;
    p.NumeroRessource = aLAutre;
    p.Administre = {TypeGenreAdministre::User, e.E.Copie};
  });
  // The last rule takes no room number and reads the current resource, so the table has to be on
  // the room just granted.
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(aLAutre));
  EXPECT_FALSE(RessourceCouranteProtegeePourUtilisateurConnecte(b));
}

TEST_F(Protections, LesCopiesQueNommentLesProtectionsDUneSalle) {
  using GA = TypeGenreAdministre;
  auto copieGroupe = [&] {
    return NouvelArticle(*e.B.XiCopieGroupeUtilisateur(), e.E.Ident, [](TypeCopieGroupeUtilisateur&) {});
  };
  const uint32_t g1 = copieGroupe(), g2 = copieGroupe();
  const uint32_t c1 = e.E.Copie, c3 = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 6, u"Autre", 0});
  const uint32_t salle = e.Ressource(TypeGenreRessource::Salle), voisine = e.Ressource(TypeGenreRessource::Salle);
  auto proteger = [&](uint32_t ASalle, const TypeAdministre& AAdministre) {
    NouvelArticle(*e.B.XiProtectionRessource(), e.E.Ident, [&](TypeProtectionRessource& p) {
      p.GenreRessource = TypeGenreRessource::Salle;
      p.NumeroRessource = ASalle;
      p.Administre = AAdministre;
    });
  };
  // Created out of order, and beside the protections of another room.
  proteger(voisine, {GA::User, c1});
  proteger(salle, {GA::User, c3});
  proteger(salle, {GA::Grp, g2});
  proteger(salle, {GA::User, c1});
  proteger(voisine, {GA::Grp, g1});
  proteger(salle, {GA::Grp, g1});
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(voisine));
  // The numbers come back sorted, not in the order of the grants: g2 was granted before g1, and c3
  // before c1.
  EXPECT_EQ(NumerosProtectionsDeRessource(salle, GA::Grp, b), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(NumerosProtectionsDeRessource(salle, GA::User, b), (TCardinalDynArray{c1, c3}));
  EXPECT_EQ(NumerosProtectionsDeRessource(voisine, GA::Grp, b), (TCardinalDynArray{g1}));
  // A room without protections and an unknown room number both give an empty list, not an error.
  EXPECT_TRUE(NumerosProtectionsDeRessource(e.Ressource(TypeGenreRessource::Salle), GA::User, b).empty());
  EXPECT_TRUE(NumerosProtectionsDeRessource(999, GA::User, b).empty());
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), voisine);
}

}  // namespace
