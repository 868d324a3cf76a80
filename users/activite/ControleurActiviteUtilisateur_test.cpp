/*
 * Drives the controller through a subclass with a settable clock and an action counter, so no test
 * waits for real time. A restart is detected by a change in InstantInactivite, which is why the
 * clock is moved before each input; the timer's tick is played by calling SurMinuterie directly.
 */
#include "users/activite/ControleurActiviteUtilisateur.h"

#include <gtest/gtest.h>

namespace {
// A controller whose clock the test moves and which counts its actions.
class TControleurEssai : public TControleurActiviteUtilisateur {
 public:
  explicit TControleurEssai(uint32_t ADelai) : TControleurActiviteUtilisateur(ADelai, false) {}
  int Actions = 0;
  // In days, like TDateTime, so adding 1 moves the clock by a whole day.
  double Horloge = 1000.0;

 protected:
  void ActionInactivite() override { ++Actions; }
  TDateTime Maintenant() const override { return TDateTime(Horloge); }
};

constexpr uint32_t WM_KEYDOWN = 256, WM_LBUTTONDOWN = 513, WM_PAINT = 15;
// Packs x low and y high, as the hook expects: Position(10, 20) is 10 + 20 * 65536 = 1310730.
uint32_t Position(uint16_t x, uint16_t y) { return x | (uint32_t{y} << 16); }
}  // namespace

TEST(ControleurActiviteUtilisateur, UnDelaiNulDevient180Secondes) {
  TControleurEssai c(0);
  EXPECT_EQ(c.DelaiInactivite(), 180u);
  c.SetDelaiInactivite(30);
  c.DelaiInactiviteParDefaut();
  EXPECT_EQ(c.DelaiInactivite(), 180u);
  EXPECT_FALSE(c.EstActif());
}

TEST(ControleurActiviteUtilisateur, ActiverEtDesactiver) {
  // Declared before the controller, which looks up the current loop in its constructor and cancels
  // its timer there in its destructor.
  plat::EventLoop boucle;
  TControleurEssai c(60);
  c.Activer();
  EXPECT_TRUE(c.EstActif());
  EXPECT_DOUBLE_EQ(c.InstantInactivite().Value, 1000.0 + 60 / 86400.0);
  c.SetDelaiInactivite(0);
  // Activating with a delay of 0 stops the running controller instead of restoring the default of
  // 180.
  c.Activer();
  EXPECT_FALSE(c.EstActif());
}

TEST(ControleurActiviteUtilisateur, LesEntreesRelancentLeDelai) {
  TControleurEssai c(60);
  c.Activer();
  // The rows share one controller, so their order counts: the second move is refused because the
  // first stored its position, and the last is accepted because the inactive one before it stored
  // nothing.
  struct Cas {
    uint32_t Message;
    uint32_t LParam;
    bool Active;
    int32_t Code;
    bool Relance;
  } cas[] = {{WM_KEYDOWN, 0, true, 0, true},
             {WM_LBUTTONDOWN, 0, false, 0, true},
             {WM_PAINT, 0, true, 0, false},
             {WM_KEYDOWN, 0, true, 1, false},  // not HC_ACTION
             {TControleurActiviteUtilisateur::WM_MOUSEMOVE, Position(10, 20), true, 0, true},
             {TControleurActiviteUtilisateur::WM_MOUSEMOVE, Position(10, 20), true, 0, false},  // same place
             {TControleurActiviteUtilisateur::WM_MOUSEMOVE, Position(11, 20), false, 0, false},  // inactive
             {TControleurActiviteUtilisateur::WM_MOUSEMOVE, Position(11, 20), true, 0, true}};
  for (const Cas& k : cas) {
    c.Horloge += 1;
    const double avant = c.InstantInactivite().Value;
    TControleurActiviteUtilisateur::TraiterMessage(k.Code, k.Message, k.LParam, k.Active);
    EXPECT_EQ(c.InstantInactivite().Value != avant, k.Relance) << k.Message;
  }
  c.Horloge += 1;
  SignalerActiviteUtilisateur();  // a served request
  EXPECT_DOUBLE_EQ(c.InstantInactivite().Value, c.Horloge + 60 / 86400.0);
}

TEST(ControleurActiviteUtilisateur, ApresLActionPlusRienNeRelance) {
  TControleurEssai c(60);
  c.Activer();
  c.SurMinuterie();
  EXPECT_EQ(c.Actions, 1);
  EXPECT_FALSE(c.EstActif());
  // Without this step a wrongful restart would compute the same instant and go unnoticed.
  c.Horloge += 1;
  const double avant = c.InstantInactivite().Value;
  TControleurActiviteUtilisateur::TraiterMessage(0, WM_KEYDOWN, 0, true);
  SignalerActiviteUtilisateur();
  EXPECT_EQ(c.InstantInactivite().Value, avant);
  EXPECT_FALSE(c.EstActif());
  // The stop is not final: an explicit activation starts the delay again.
  c.Activer();
  EXPECT_TRUE(c.EstActif());
}
