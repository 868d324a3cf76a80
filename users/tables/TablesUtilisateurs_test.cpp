/*
 * Checks the user tables against small databases built by the fixture: protected articles, default
 * values, rights per profile, logins, port proposals, local host matching, merging, emptying and
 * rollback. Each test fills its own fixture, asks the tables questions and compares article
 * numbers or rights, with 0 standing for no article. Article numbers belong to one table in one
 * base, while idents are what two bases share, so the merge test passes from one to the other.
 * Numbers such as 999 serve as articles that do not exist.
 */
#include "users/tables/TablesUtilisateurs.h"

#include <gtest/gtest.h>

#include "users/netbase/NetEnregistrementsUtilisateurs.h"
#include "users/testing/BaseUtilisateursTest.h"

using TestUtilisateurs::TBaseUtilisateursTest;

TEST(TablesUtilisateurs, LesArticlesPreExistantsSontProteges) {
  TBaseUtilisateursTest b;
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  const uint32_t profs = b.AjouterGroupe(u"Professeurs", GA_Modif);
  struct Cas {
    // Held through the common base, so one list mixes users and groups and each call must reach
    // the override that consults the pre-existing articles.
    TXiClientServeur_* Table;
    uint32_t Numero;
    bool Protege;
  } cas[] = {{b.Utilisateurs, b.Utilisateurs->NumeroSuperviseur, true},
             {b.Utilisateurs, b.Utilisateurs->NumeroInvite, true},
             {b.Groupes, b.Groupes->NumeroGroupeAdministration, true},
             {b.Utilisateurs, dupont, false},
             {b.Groupes, profs, false}};
  for (const Cas& c : cas) {
    EXPECT_EQ(c.Table->EstModifiable(c.Numero), !c.Protege) << c.Numero;
    EXPECT_EQ(c.Table->EstSupprimable(c.Numero), !c.Protege) << c.Numero;
  }
}

// These sizes belong to the net records, which are the stored forms. Changing a field there so
// that its packed size moves fails here, even if the in-memory record still compiles unchanged.
TEST(TablesUtilisateurs, TaillesStockees) {
  EXPECT_EQ(TaillePackeeForme<TypeNetProfilServeur>(), 120);
  EXPECT_EQ(TaillePackeeForme<TypeNetUtilisateur>(), 115);
  EXPECT_EQ(TaillePackeeForme<TypeNetGroupeUtilisateurs>(), 18);
  EXPECT_EQ(TaillePackeeForme<TypeNetAffectationUtilisateur>(), 16);
  EXPECT_TRUE(TypeInfo<TypeNetAffectationUtilisateur>()->DispositionFixe);
}

TEST(TablesUtilisateurs, ValeursInitiales) {
  TBaseUtilisateursTest b(false);
  TypeUtilisateur u;
  b.Utilisateurs->InitialiserArticle(u);
  EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
  // Synchronise starts true because Synchroniser deletes whatever is marked false: a new record
  // must survive unless Desynchroniser has marked it since.
  EXPECT_TRUE(u.AdminPotentiel && u.Synchronise);
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(u.LoginUtilisateur), u"");
  TypeGroupeUtilisateurs g;
  b.Groupes->InitialiserArticle(g);
  EXPECT_EQ(g.Autorisations, GA_Modif);
  // In seconds, so 15 minutes.
  EXPECT_EQ(g.DelaiDeconnexion, 900u);
  EXPECT_TRUE(g.Droits.empty() && g.Synchronise);
  TypeProfilServeur p;
  b.Profils->InitialiserArticle(p);
  EXPECT_TRUE(p.Synchronise);
  EXPECT_FALSE(p.Iconifier || p.DemarrerEnService);
}

TEST(TablesUtilisateurs, GroupesEtAutorisationsParProfil) {
  TBaseUtilisateursTest b;
  const uint32_t p1 = b.AjouterProfil(u"Lycée", u"8080");
  const uint32_t p2 = b.AjouterProfil(u"Collège", u"8081");
  const uint32_t modif = b.AjouterGroupe(u"Modification", GA_Modif);
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT");
  const uint32_t martin = b.AjouterUtilisateur(u"MARTIN");
  // Each user gets one assignment on one profile, so the same user can be asked about a profile
  // where they have a group and one where they have none.
  b.Affecter(dupont, modif, p1);
  b.Affecter(martin, b.Groupes->NumeroGroupeAdministration, p2);
  auto* a = b.Affectations;
  const uint32_t diz = b.Utilisateurs->NumeroSuperviseur, inv = b.Utilisateurs->NumeroInvite;

  // The supervisor has the administration group on both profiles although this test never assigns
  // it.
  EXPECT_EQ(a->NumeroGroupeDeLUtilisateurPourLeProfil(diz, p1), b.Groupes->NumeroGroupeAdministration);
  EXPECT_EQ(a->AutorisationsDeLUtilisateurPourLeProfil(diz, p2), GA_Admin);
  EXPECT_EQ(a->AutorisationsDeLUtilisateurPourLeProfil(dupont, p1), GA_Modif);
  // Without an assignment the answer falls back to GA_Consult, the least powerful value, and a
  // missing user gets the same. That value alone therefore does not prove that the user is known
  // on the profile.
  EXPECT_EQ(a->AutorisationsDeLUtilisateurPourLeProfil(dupont, p2), GA_Consult);
  EXPECT_EQ(a->AutorisationsDeLUtilisateurPourLeProfil(999, p1), GA_Consult);
  EXPECT_FALSE(a->LUtilisateurEstAdministrateurDuProfilServeur(inv, p1));
  // The guest is known on an existing profile without any assignment of its own, as the
  // LUtilisateurEstAffecte check below confirms; the profile itself must still exist.
  EXPECT_TRUE(a->LUtilisateurEstConnuDuProfilServeur(inv, p1));
  EXPECT_FALSE(a->LUtilisateurEstConnuDuProfilServeur(inv, 999));
  EXPECT_TRUE(a->LUtilisateurEstAdministrateurDuProfilServeur(martin, p2));
  EXPECT_FALSE(a->LUtilisateurEstAdministrateurDuProfilServeur(dupont, p1));
  EXPECT_TRUE(a->LUtilisateurEstModifiantDuProfilServeur(dupont, p1));
  EXPECT_FALSE(a->LUtilisateurEstConnuDuProfilServeur(dupont, p2));
  EXPECT_TRUE(a->UtilisateurEstAdministrateurDAuMoinsUnServeur(martin));
  EXPECT_FALSE(a->UtilisateurEstAdministrateurDAuMoinsUnServeur(dupont));
  EXPECT_TRUE(a->LUtilisateurEstAffecte(diz));
  EXPECT_FALSE(a->LUtilisateurEstAffecte(inv));
  EXPECT_EQ(a->NumerosUtilisateursDeGroupeEtDeProfilNumero(modif, p1), std::vector<uint32_t>{dupont});
  EXPECT_FALSE(a->GroupeUtilisateurEstLibre(modif));
  // The assignment made above still refers to this group, and a referenced article refuses
  // deletion.
  EXPECT_THROW(b.Groupes->DetruireCS(modif), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(b.Groupes->EstSuperGroupe(b.Groupes->NumeroGroupeAdministration));
  // Unlike the rights questions, which answer with a default, this one raises for a missing group.
  EXPECT_THROW(b.Groupes->EstSuperGroupe(999), EExceptionArticleInexistant);
}

TEST(TablesUtilisateurs, LoginsEtMotsDePasse) {
  TBaseUtilisateursTest b;
  EXPECT_FALSE(b.Utilisateurs->AuMoinsUnUtilisateurHorsSPRAUnMotDePasse());
  EXPECT_FALSE(b.Utilisateurs->LeMotDePasseDuDIZEstNonVide());
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  EXPECT_TRUE(b.Utilisateurs->AuMoinsUnUtilisateurHorsSPRAUnMotDePasse());
  // Case and surrounding spaces must not matter. The index compares whole scrambled logins, so the
  // clear text has to be normalised before the search.
  EXPECT_EQ(b.Utilisateurs->NumeroDeLoginEnClair(u" dupont "), dupont);
  EXPECT_EQ(b.Utilisateurs->NumeroDeLoginEnClair(u"DURAND"), 0u);
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(b.Utilisateurs->LoginUtilisateurDeNumero(999)), u"");
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(b.Utilisateurs->LoginUtilisateurDIdent(b.Utilisateurs->NumeroEnIdent(dupont))),
            u"DUPONT");
  EXPECT_EQ(b.Utilisateurs->PremierDuGenre(GU_Invite), b.Utilisateurs->NumeroInvite);
}

TEST(TablesUtilisateurs, PremierPortLibre) {
  // No profile gives the default, 8000. Ports below the dynamic range, 8080 and 8081, lead to
  // 49153; a highest port of 50000 leads to 50001. Nothing lies above 65535, so the answer is then
  // just under the lowest port (60000 gives 59999), or the first gap, 49154, when the lowest is
  // already 49152.
  struct Cas {
    std::vector<Chaine> Ports;
    uint16_t Attendu;
  } cas[] = {{{}, 8000}, {{u"8080", u"8081"}, 49153}, {{u"50000"}, 50001}, {{u"65535", u"60000"}, 59999},
             {{u"65535", u"49152", u"49153"}, 49154}};
  for (const Cas& c : cas) {
    // A new base for each row, otherwise the ports of earlier rows would count as taken.
    TBaseUtilisateursTest b(false);
    int i = 0;
    for (const Chaine& p : c.Ports) b.AjouterProfil(u"P" + plat::IntToStr(i++), p);
    EXPECT_EQ(b.Profils->GetPremierPortTCPLibre(8000), c.Attendu);
  }
}

TEST(TablesUtilisateurs, ProfilDuPosteLocal) {
  TBaseUtilisateursTest b(false);
  const auto profil = [&](const Chaine& AHote, uint32_t AAdresse) {
    // The article count gives each profile its own name and port.
    const Chaine rang = plat::IntToStr(b.Profils->NombreArticles());
    const uint32_t n = b.AjouterProfil(u"P" + rang, u"500" + rang);
    TypeProfilServeur p;
    b.Profils->TryGet(n, p);
    p.PosteHote = AHote;
    p.AdresseHote.Adresse = AAdresse;
    b.Profils->ModifierArticle(n, p);
    return n;
  };
  // The number holds the address bytes in stored order, read as little-endian: 0x0A00A8C0 is C0 A8
  // 00 0A, and 0x0B00A8C0 differs only in the last byte of the address.
  const uint32_t sansHote = profil(u"", 0), ici = profil(u"poste-1", 0x0A00A8C0), autreAdresse = profil(u"POSTE-1", 0x0B00A8C0),
                 autreHote = profil(u"poste-2", 0x0A00A8C0);
  // The matching address comes second, so the search must go past the first one. The name differs
  // from the profiles' only by case.
  const TXiProfilServeur::TPosteLocal poste{u"Poste-1", {0x0100007F, 0x0A00A8C0}};
  struct Cas {
    uint32_t Profil;
    TXiProfilServeur::TPosteLocal Poste;
    bool Attendu;
  } cas[] = {{sansHote, poste, true},     {ici, poste, true},      {autreAdresse, poste, false},
             {autreHote, poste, false},  {sansHote, {u"Poste-1", {}}, false}, {999, poste, false}};
  for (const Cas& c : cas) EXPECT_EQ(b.Profils->EstAssocieAuPosteLocal(c.Profil, c.Poste), c.Attendu) << c.Profil;
  // This computer lists at least its loopback address.
  EXPECT_FALSE(TXiProfilServeur::PosteLocal().Adresses.empty());
  // The real host name is unknown here, so only the profile that names no host has a predictable
  // answer.
  EXPECT_TRUE(b.Profils->EstAssocieAuPosteLocal(sansHote));
}

TEST(TablesUtilisateurs, FusionGardeLesIdentsEtRetireLesAbsents) {
  TBaseUtilisateursTest ici, copie;
  const uint32_t p = copie.AjouterProfil(u"Lycée", u"8080");
  const uint32_t g = copie.AjouterGroupe(u"Modification", GA_Modif);
  const uint32_t u = copie.AjouterUtilisateur(u"DUPONT");
  copie.Affecter(u, g, p);
  ici.AjouterUtilisateur(u"ABSENT");  // same ident as DUPONT: replaced
  ici.AjouterUtilisateur(u"PARTI");
  // The order matters. Marking everything false first lets the merge bring back true marks from
  // the copy, and the last step deletes what stayed false, here PARTI. Deleting before merging
  // would remove every marked article.
  ici.Base->Desynchroniser();
  ici.Base->FusionnerAvec(*copie.Base);
  ici.Base->Synchroniser();
  EXPECT_EQ(ici.Utilisateurs->ListeArticlesParIdent(), copie.Utilisateurs->ListeArticlesParIdent());
  EXPECT_EQ(ici.Utilisateurs->NumeroDeLoginEnClair(u"PARTI"), 0u);
  EXPECT_NE(ici.Utilisateurs->NumeroDeLoginEnClair(u"DUPONT"), 0u);
  const uint32_t uIci = ici.Utilisateurs->NumeroDeLoginEnClair(u"DUPONT");
  // The number p is valid only in the copy, so it goes through the ident to find the profile here.
  const uint32_t pIci = ici.Profils->IdentEnNumero(copie.Profils->NumeroEnIdent(p));
  // GA_Modif proves that the merged assignment had its user, group and profile numbers translated;
  // an assignment not found would give GA_Consult.
  EXPECT_EQ(ici.Affectations->AutorisationsDeLUtilisateurPourLeProfil(uIci, pIci), GA_Modif);
  EXPECT_EQ(ici.Utilisateurs->NumeroSuperviseur, ici.Utilisateurs->PremierDuGenre(GU_SuperUtilisateur));
}

// Protection goes by article number alone, so a number kept after emptying would protect whichever
// article took it next.
TEST(TablesUtilisateurs, ViderOublieLesNumerosPropres) {
  TBaseUtilisateursTest b;
  b.Utilisateurs->Vider();
  b.Groupes->Vider();
  EXPECT_EQ(b.Utilisateurs->NumeroSuperviseur, 0u);
  EXPECT_EQ(b.Utilisateurs->NumeroInvite, 0u);
  EXPECT_TRUE(b.Utilisateurs->ArticlesPreExistants().empty());
  EXPECT_EQ(b.Groupes->NumeroGroupeAdministration, 0u);
}

TEST(TablesUtilisateurs, UnRollbackRestaureLesNumerosPropres) {
  TBaseUtilisateursTest b;
  const uint32_t superviseur = b.Utilisateurs->NumeroSuperviseur;
  b.Utilisateurs->InitTransaction();
  const uint32_t autre = b.AjouterUtilisateur(u"DUPONT");
  // These two changes touch no record, so undoing the articles alone would leave the table
  // pointing at a user that is gone.
  b.Utilisateurs->NumeroSuperviseur = autre;
  b.Utilisateurs->AjouterPreExistant(autre);
  b.Utilisateurs->Rollback();
  EXPECT_EQ(b.Utilisateurs->NumeroSuperviseur, superviseur);
  // Comparing the whole set catches both a leftover new number and a lost original one.
  EXPECT_EQ(b.Utilisateurs->ArticlesPreExistants(), (std::set<uint32_t>{superviseur, b.Utilisateurs->NumeroInvite}));
  EXPECT_EQ(b.Utilisateurs->NumeroDeLoginEnClair(u"DUPONT"), 0u);
}
