/*
 * Checks the notification lists through subscribers that write what they hear into a shared
 * journal. Each test subscribes, notifies, then compares the journal with the exact lines
 * expected, which verifies both the content and the order of the calls. The lists outlive a test,
 * so each one removes its subscribers before it ends.
 */
#include "users/ordres/NotificationsBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A subscriber that writes down what it is told, prefixed by its name.
struct TAbonne {
  std::string Nom;
  // Shared by the subscribers of a test, so that the order of calls between them shows.
  std::vector<std::string>* Journal;
  void SurUtilisateur(TypeGenreModif ACommande, uint32_t AIdent, TXiUtilisateur* ATable) {
    // The kind prints as its number: GM_Suppression with ident 9 and no table gives "a:2:9:nil".
    Journal->push_back(Nom + ":" + std::to_string(ACommande) + ":" + std::to_string(AIdent) +
                       (ATable ? ":table" : ":nil"));
  }
  void SurGroupe(TypeGenreModif ACommande, uint32_t AIdent, TXiGroupeUtilisateurs*) {
    Journal->push_back(Nom + ":groupe:" + std::to_string(ACommande) + ":" + std::to_string(AIdent));
  }
  // Builds a new value at each call, yet it equals the earlier ones: same object, same
  // instantiated function. That is why unsubscribing needs no stored handler.
  TypeNotifierChangementUtilisateurs Utilisateur() {
    return NotifierChangementDe<TAbonne, TXiUtilisateur, &TAbonne::SurUtilisateur>(this);
  }
  TypeNotifierChangementGroupesUtilisateurs Groupe() {
    return NotifierChangementDe<TAbonne, TXiGroupeUtilisateurs, &TAbonne::SurGroupe>(this);
  }
};

TEST(NotificationsBaseUtilisateurs, EnleverLeDeuxiemeDeTroisGardeLePremierEtLeTroisiemeDansLOrdre) {
  std::vector<std::string> journal;
  TAbonne a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
  AjouterNotifierChangementUtilisateurs(a.Utilisateur());
  AjouterNotifierChangementUtilisateurs(b.Utilisateur());
  AjouterNotifierChangementUtilisateurs(c.Utilisateur());
  NotifierChangementUtilisateurs(GM_Creation, 7, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:0:7:nil", "b:0:7:nil", "c:0:7:nil"}));

  journal.clear();
  EnleverNotifierChangementUtilisateurs(b.Utilisateur());
  NotifierChangementUtilisateurs(GM_Suppression, 9, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2:9:nil", "c:2:9:nil"}));

  // A handler never added, or of another object, leaves the list as it was.
  journal.clear();
  // Same method as the others but another object, so the comparison must fail on Objet.
  TAbonne d{"d", &journal};
  EnleverNotifierChangementUtilisateurs(d.Utilisateur());
  // Already removed above; a second removal must change nothing.
  EnleverNotifierChangementUtilisateurs(b.Utilisateur());
  EXPECT_EQ(NombreNotifierChangement(static_cast<TXiUtilisateur*>(nullptr)), 2);
  NotifierChangementUtilisateurs(GM_Modification, 1, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1:1:nil", "c:1:1:nil"}));

  // The second test expects no user subscriber at all, so the list must be left empty here.
  EnleverNotifierChangementUtilisateurs(a.Utilisateur());
  EnleverNotifierChangementUtilisateurs(c.Utilisateur());
  EXPECT_EQ(NombreNotifierChangement(static_cast<TXiUtilisateur*>(nullptr)), 0);
}

TEST(NotificationsBaseUtilisateurs, ChaqueTableASaListeEtUnDoublonNEstEnleveQuUneFois) {
  std::vector<std::string> journal;
  TAbonne a{"a", &journal};
  AjouterNotifierChangementGroupesUtilisateurs(a.Groupe());
  // The same handler a second time: the list now holds two equal entries.
  AjouterNotifierChangementGroupesUtilisateurs(a.Groupe());
  NotifierChangementUtilisateurs(GM_Creation, 3, nullptr);  // another list: nobody
  EXPECT_TRUE(journal.empty());
  EnleverNotifierChangementGroupesUtilisateurs(a.Groupe());
  NotifierChangementGroupesUtilisateurs(GM_Modification, 4, nullptr);
  // One line, not two: one of the duplicates is gone and the other still answers.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:groupe:1:4"}));
  EnleverNotifierChangementGroupesUtilisateurs(a.Groupe());
  EXPECT_EQ(NombreNotifierChangement(static_cast<TXiGroupeUtilisateurs*>(nullptr)), 0);
  EXPECT_EQ(NombreNotifierChangement(static_cast<TXiProfilServeur*>(nullptr)), 0);
  EXPECT_EQ(NombreNotifierChangement(static_cast<TXiAffectationUtilisateur*>(nullptr)), 0);
}

}  // namespace
