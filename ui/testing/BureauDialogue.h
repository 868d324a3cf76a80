// A headless desktop that is the toolkit's for a dialog test, with the
// synthetic input the tests of the dialogs share.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ui/base/Forms.h"
#include "ui/base/Monitors.h"
#include "ui/testing/BureauDeTest.h"

struct TBureauDialogue : TBureauDeTest {
  TBureauDialogue() { ChoisirBureauToolkit(&Bureau); }
  // Runs `AAction` once the modal loop that `AAfficher` enters is turning;
  // a dialog still open 30 seconds later (a hung test) is closed, and the
  // test fails.
  template <class F>
  void Pendant(TCustomForm& AForme, std::function<void()> AAction, F&& AAfficher) {
    Boucle.Post(std::move(AAction));
    bool garde = false;
    const auto id = Boucle.AddTimer(std::chrono::seconds(30), [&] {
      garde = true;
      AForme.Close();
    }, false);
    AAfficher();
    Boucle.CancelTimer(id);
    EXPECT_FALSE(garde) << "the dialog did not close";
  }
  void Cliquer(TControl& AControle) { Bureau.Click(AControle.ClientToScreen({AControle.Width / 2, AControle.Height / 2})); }
  void Touche(uint32_t ACode) {
    Bureau.Key(ACode, true);
    Bureau.Key(ACode, false);
  }
  // Runs what is waiting on the loop (posted releases, a next message).
  void Vider() {
    while (Boucle.HasPending()) Boucle.HandleMessage();
  }
};
