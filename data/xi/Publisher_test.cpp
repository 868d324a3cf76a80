/*
 * Exercises the publisher through subscribers that record each rest of path they hear. The first
 * tests cover delivery, deactivation and changes made while a notification runs, checking the tree
 * through the root's children; the last ones cover the standard publisher's nested silencing, its
 * path builders and its parsers.
 */
#include "data/xi/Publisher.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Chemin = TypeCheminEvenement;

// A subscriber that records the remaining paths it hears.
struct TAbonne {
  std::vector<Chemin> Recus;
  std::function<void()> Action;
  void Recevoir(TPublisher*, TypeResteChemin reste, void*) {
    // Copied segment by segment, because the span only views the path given to Notifier.
    Recus.emplace_back(reste.begin(), reste.end());
    // Runs inside the notification, which lets a test change subscriptions in the middle of a
    // walk.
    if (Action) Action();
  }
  // Holds the address of this object, so two calls on the same subscriber compare equal and
  // Desabonner can find what Abonner stored.
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<&TAbonne::Recevoir>(this); }
};

class TPublisherEssai : public TPublisherStd {
 public:
  // Read at each notification, so a test can switch it between two calls.
  bool Suspendu = false;
  bool NotificationsSuspendues() override { return Suspendu; }
};

TEST(Publisher, PrefixeEtResteDuChemin) {
  TPublisher p;
  TAbonne table, tout, article, autre;
  EXPECT_TRUE(p.Abonner({u"XICS", u"TXiCours"}, table.Callback()));
  EXPECT_FALSE(p.Abonner({u"XICS", u"TXiCours"}, table.Callback()));
  p.AbonnerATout(tout.Callback());
  p.Abonner({u"XICS", u"TXiCours", u"ApresModification", u"12"}, article.Callback());
  p.Abonner({u"XICS", u"TXiSalle"}, autre.Callback());
  Chemin e{u"XICS", u"TXiCours", u"ApresModification", u"12"};
  p.Notifier(e);
  EXPECT_EQ(table.Recus, (std::vector<Chemin>{{u"ApresModification", u"12"}}));
  EXPECT_EQ(tout.Recus, (std::vector<Chemin>{e}));
  // The subscriber on the full path hears one event with an empty rest, which differs from hearing
  // nothing.
  EXPECT_EQ(article.Recus, (std::vector<Chemin>{{}}));
  EXPECT_TRUE(autre.Recus.empty());
}

TEST(Publisher, DesactivationDUnSousArbre) {
  TPublisher p;
  TAbonne tout;
  p.AbonnerATout(tout.Callback());
  // No node exists for XICS yet: the call creates it to hold the count. The subscriber on the root
  // is silenced too, as the descent gives up before any callback runs.
  p.ActivationEvenement({u"XICS"}, false);
  p.Notifier({u"XICS", u"TXiCours"});
  EXPECT_TRUE(tout.Recus.empty());
  p.Notifier({u"BASE"});
  EXPECT_EQ(tout.Recus.size(), 1u);
  p.ActivationEvenement({u"XICS"}, true);
  p.Notifier({u"XICS", u"TXiCours"});
  EXPECT_EQ(tout.Recus.size(), 2u);
  EXPECT_TRUE(p.Racine()->FSuffixes.empty());  // the node went with its last deactivation
}

TEST(Publisher, DesabonnementDepuisLePrefixeLePlusProfond) {
  TPublisher p;
  TAbonne a;
  p.Abonner({u"XICS"}, a.Callback());
  // Only the XICS node exists, so the descent stops there and finds the callback, although the
  // path given is longer.
  EXPECT_TRUE(p.Desabonner({u"XICS", u"TXiCours", u"1"}, a.Callback()));
  EXPECT_FALSE(p.Desabonner({u"XICS"}, a.Callback()));
  EXPECT_TRUE(p.Racine()->FSuffixes.empty());
}

TEST(Publisher, DesabonnementPendantUneNotification) {
  TPublisher p;
  TAbonne profond, parent;
  // The deep subscriber leaves while its node is being notified: the node
  // (and its now empty parent chain) must stay until the walk ends.
  profond.Action = [&] { p.Desabonner({u"XICS", u"TXiCours", u"ApresCreation"}, profond.Callback()); };
  p.Abonner({u"XICS", u"TXiCours", u"ApresCreation"}, profond.Callback());
  p.Abonner({u"XICS"}, parent.Callback());
  p.Notifier({u"XICS", u"TXiCours", u"ApresCreation", u"3"});
  EXPECT_EQ(profond.Recus.size(), 1u);
  // The climb goes on through TXiCours, already without callbacks, and reaches XICS with the three
  // segments below it.
  EXPECT_EQ(parent.Recus, (std::vector<Chemin>{{u"TXiCours", u"ApresCreation", u"3"}}));
  // XICS stays because the parent subscriber is still on it.
  ASSERT_EQ(p.Racine()->FSuffixes.size(), 1u);
  EXPECT_TRUE(p.Racine()->FSuffixes[0]->FSuffixes.empty());  // cleaned once the walk ended
  // The deepest existing node is now XICS, so only the parent hears this one.
  p.Notifier({u"XICS", u"TXiCours", u"ApresCreation", u"4"});
  EXPECT_EQ(profond.Recus.size(), 1u);
}

TEST(Publisher, CopieDeLaListeAvantLesAppels) {
  TPublisher p;
  TAbonne a, b;
  // Acts on the first event; on the second, b is already gone and the call changes nothing.
  a.Action = [&] { p.Desabonner({u"BASE"}, b.Callback()); };
  p.Abonner({u"BASE"}, a.Callback());
  p.Abonner({u"BASE"}, b.Callback());
  p.Notifier({u"BASE"});
  EXPECT_EQ(b.Recus.size(), 1u);  // called: the list was copied first
  p.Notifier({u"BASE"});
  EXPECT_EQ(b.Recus.size(), 1u);
  p.ViderAbonnes();
  p.Notifier({u"BASE"});
  // Two from the earlier notifications; the third finds the BASE node but no callback on it.
  EXPECT_EQ(a.Recus.size(), 2u);
}

TEST(PublisherStd, InhibitionImbriquee) {
  TPublisherEssai p;
  TAbonne api;
  p.Abonner({u"API"}, api.Callback());
  p.InhiberAffichage();
  p.InhiberAffichage();
  // Two calls and one release leave the counter at 1, so API is still silent.
  p.DesinhiberAffichage();
  p.NotifierApi(u"Cours", cNotifApresModification, nullptr, 3);
  EXPECT_TRUE(api.Recus.empty());
  p.DesinhiberAffichage();
  p.DesinhiberAffichage();  // already 0: nothing
  p.NotifierApi(u"Cours", cNotifApresModification, nullptr, 3);
  EXPECT_EQ(api.Recus, (std::vector<Chemin>{{u"Cours", u"ApresModification", u"3"}}));
  p.Suspendu = true;
  // Suspension stops the event before it reaches the tree, so the size stays at 1 although API is
  // active again.
  p.NotifierApi(u"Cours", cNotifGenerique, nullptr, 0);
  EXPECT_EQ(api.Recus.size(), 1u);
}

TEST(PublisherStd, CheminsEtAnalyseurs) {
  EXPECT_EQ(TPublisherStd::EvenementApi(u"R", cNotifGenerique, 0), (Chemin{u"API", u"R"}));
  EXPECT_EQ(TPublisherStd::EvenementApi(u"R", cNotifGenerique, 5), (Chemin{u"API", u"R", u"NotifGenerique", u"5"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(cNotifAnnulationCours, 0), (Chemin{u"HEBDO", u"NotifAnnulation"}));
  // The first number is 0 and is still written.
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(cNotifApresSupprSubstitut, 0, 2),
            (Chemin{u"HEBDO", u"NotifApSupprSubst", u"0", u"2"}));
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"ApresSuppression"), cNotifApresSuppression);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"Autre"), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"abc"), 0u);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"12"), 12u);
  Chemin c{u"TXiCours", u"AvantCreation", u"7"};
  uint32_t a = 0;
  Chaine nom;
  // The article is the third segment here, after the name and the operation.
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(c, a, nom), cNotifAvantCreation);
  EXPECT_EQ(a, 7u);
  EXPECT_EQ(nom, u"TXiCours");
  Chemin d{u"ApresModification", u"Duree"};
  EXPECT_EQ(TPublisherStd::OpEtParametre(d, nom), cNotifApresModification);
  EXPECT_EQ(nom, u"Duree");
  // The view is cut to the operation alone, so the article is reset to 0 from the 7 left by the
  // earlier call.
  EXPECT_EQ(TPublisherStd::OpEtArticle(TypeResteChemin(d).subspan(0, 1), a), cNotifApresModification);
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(TPublisherStd::Article({}), 0u);
  TPublisherEssai p;
  p.BloquerApi();
  EXPECT_TRUE(p.BlocageApi());
  p.DebloquerApi();
  // The second release finds 0 and leaves it there.
  p.DebloquerApi();
  EXPECT_FALSE(p.BlocageApi());
}

}  // namespace
