/*
 * Checks the exact text of rendered stacks, the skipping of inner calls at capture, and which
 * handler receives an exception as the hook goes on and off. The stack tests share a fixture
 * because some of them replace the process-wide debug source, which must be restored for the tests
 * that follow. The hook tests each build their own application object.
 */
#include "app/runtime/PileDAppel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SansSource : ::testing::Test {
  // Runs when the fixture is built, before the test body installs its own source, so it holds the
  // source found on entry.
  std::shared_ptr<ISourceInfosDebug> ancienne = SourceInfosDebug();
  void TearDown() override { InstallerSourceInfosDebug(ancienne); }
};

TEST_F(SansSource, WithoutDebugInformationEachCallIsItsAddress) {
  InstallerSourceInfosDebug(nullptr);
  TPileDAppel pile(std::vector<uintptr_t>{0x401000, 0x402abc, 0x10});
  EXPECT_EQ(pile.StrPileDAppel(),
            u"\r\n"
            u" 1 : @00401000 (pas d'info de debug)\r\n"
            u" 2 : @00402ABC (pas d'info de debug)\r\n"
            u" 3 : @00000010 (pas d'info de debug)\r\n");
}

class TSourceFixe : public ISourceInfosDebug {
 public:
  bool Decrire(uintptr_t a, TInfosDebugAdresse& i) override {
    if (a < 0x1000) return false;  // below the code
    if (a == 0x2000) i = {u"Unite", u"12", u"Routine1"};
    if (a == 0x3000) i = {u"Ab", u"345", u""};
    return true;
  }
};

TEST_F(SansSource, ColumnsArePaddedToTheLongestUnitAndLine) {
  InstallerSourceInfosDebug(std::make_shared<TSourceFixe>());
  // The widths come out as 5 ("Unite") and 3 ("345"). 0x10 is refused and prints bare; 0x4000 is
  // accepted with empty fields, so 8 + 5 and then 2 + 3 + 1 blanks precede its closing text.
  TPileDAppel pile(std::vector<uintptr_t>{0x2000, 0x3000, 0x10, 0x4000});
  EXPECT_EQ(pile.StrPileDAppel(),
            u"\r\n"
            u" 1 : @00002000 Module Unite ( 12) Routine Routine1\r\n"
            u" 2 : @00003000 Module Ab    (345) (pas d'info de debug)\r\n"
            u" 3 : @00000010\r\n"
            u" 4 : @00004000                    (pas d'info de debug)\r\n");
}

// Inlining would remove a helper's frame and change which calls the skip count covers.
__attribute__((noinline)) TPileDAppel Capturer(int ignorer) { return TPileDAppel(ignorer); }
__attribute__((noinline)) TPileDAppel Intermediaire(int ignorer) { return Capturer(ignorer); }

TEST_F(SansSource, SkippedCallsAreTheInnermost) {
  TPileDAppel tout = Intermediaire(0);
  TPileDAppel moins2 = Intermediaire(2);
  // Three calls at least leave one after two are skipped, so the last index used below is valid.
  ASSERT_GE(tout.CompteurAppels(), 3);
  EXPECT_EQ(moins2.CompteurAppels(), tout.CompteurAppels() - 2);
  // The outer frames are the same calls (the same return addresses apart
  // from the two innermost ones).
  EXPECT_EQ(moins2.Appel(moins2.CompteurAppels() - 1).Adresse(), tout.Appel(tout.CompteurAppels() - 1).Adresse());
}

// Which handler receives an unhandled exception, as the hook is switched on
// and off over a handler already in place.
TEST(ErreurDExecution, TakesOverAndGivesBackTheHandler) {
  plat::Application app;
  std::vector<std::string> recus;
  app.SetOnException([&](std::exception_ptr, const void*) { recus.push_back("ancien"); });
  const std::exception_ptr e = std::make_exception_ptr(std::runtime_error("x"));
  {
    TErreurDExecution hook;
    hook.SetActif(true);
    app.HandleException(e, nullptr);  // no procedure: the former handler
    hook.SetSurErreurDExecution([&](const void*, std::exception_ptr) { recus.push_back("procedure"); });
    app.HandleException(e, nullptr);
    hook.SetActif(false);
    app.HandleException(e, nullptr);
    // Switched on again so that the destructor, not an explicit call, has to restore the former
    // handler.
    hook.SetActif(true);
  }  // destroyed: switched off
  app.HandleException(e, nullptr);
  EXPECT_EQ(recus, (std::vector<std::string>{"ancien", "procedure", "ancien", "ancien"}));
}

TEST(ErreurDExecution, WithoutProcedureNorFormerHandlerTheDefaultHandlingRuns) {
  plat::Application app;
  TErreurDExecution hook;
  hook.SetActif(true);
  // Capture starts before the call because the default handling writes the message to the standard
  // error stream.
  testing::internal::CaptureStderr();
  app.HandleException(std::make_exception_ptr(std::runtime_error("message")), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "message\n");
  EXPECT_TRUE(app.OnException());  // the hook is still in place
  hook.SetActif(false);
  EXPECT_FALSE(app.OnException());
}

}  // namespace
