/*
 * Checks ownership and free notification between controls by what a witness control writes to a
 * shared journal from its destructor and from `Notification`. Each test clears the journal first,
 * so the expected lists hold that test's events alone and fix their order.
 */
#include "ui/base/Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> GJournal;

class TTemoin : public TCustomControl {
 public:
  explicit TTemoin(std::string ANom) : FNom(std::move(ANom)) {}
  ~TTemoin() override { GJournal.push_back("libere " + FNom); }
  TControl* Entendu = nullptr;

 protected:
  void Notification(TControl* AComposant, TOperation AOperation) override {
    if (AOperation == TOperation::opRemove) {
      GJournal.push_back(FNom + " apprend une liberation");
      Entendu = AComposant;
    }
  }

 private:
  std::string FNom;
};

TEST(Composants, LeProprietaireLibereCeQuIlPossedeLeDernierDAbord) {
  GJournal.clear();
  TPossede<TTemoin> proprietaire = CreerPossede<TTemoin>("proprietaire");
  TTemoin* a = nullptr;
  for (const char* nom : {"a", "b"}) {
    TPossede<TTemoin> c = CreerPossede<TTemoin>(nom);
    // Still valid after the move below: ownership changes hands, the object stays.
    if (!a) a = c.get();
    proprietaire->InsertComponent(TPossede<TControl>(std::move(c)));
  }
  EXPECT_EQ(proprietaire->ComponentCount(), 2);
  EXPECT_EQ(a->Owner(), proprietaire.get());
  // Freed by someone else first: it leaves its owner's list.
  TPossede<TControl> repris = proprietaire->RemoveComponent(a);
  EXPECT_EQ(repris.get(), a);
  EXPECT_EQ(a->Owner(), nullptr);
  proprietaire->InsertComponent(std::move(repris));
  // Put back, `a` now follows `b`, so index 1 is `a`. Freeing it directly makes
  // `BeforeDestruction` take it out of the owner's list.
  Liberer(proprietaire->Components(1));
  EXPECT_EQ(proprietaire->ComponentCount(), 1);
  proprietaire.Remplacer();
  // `b` comes before its owner because components are freed in `BeforeDestruction`, ahead of the
  // owner's destructor.
  EXPECT_EQ(GJournal, (std::vector<std::string>{"libere a", "libere b", "libere proprietaire"}));
}

TEST(Composants, FreeNotificationPrevientDansLesDeuxSens) {
  GJournal.clear();
  TPossede<TTemoin> ecoute = CreerPossede<TTemoin>("ecoute");
  TPossede<TTemoin> cible = CreerPossede<TTemoin>("cible");
  TTemoin* c = cible.get();
  cible->FreeNotification(ecoute.get());
  cible.Remplacer();
  EXPECT_EQ(ecoute->Entendu, c);
  // The listener hears of it before the target's destructor writes its line.
  EXPECT_EQ(GJournal, (std::vector<std::string>{"ecoute apprend une liberation", "libere cible"}));
  // Removed: nothing more is told.
  TPossede<TTemoin> autre = CreerPossede<TTemoin>("autre");
  autre->FreeNotification(ecoute.get());
  autre->RemoveFreeNotification(ecoute.get());
  ecoute->Entendu = nullptr;
  autre.Remplacer();
  EXPECT_EQ(ecoute->Entendu, nullptr);
}

}  // namespace
