// The screen object of the toolkit: its table of cursors by number, and
// the forms of the process (every form is listed from its creation to its
// destruction, in creation order).
//
// A cursor is a picture with its hot spot; a handle is shared by whoever
// shows it. An empty handle registered under a number stands for "no
// picture": a control whose `Cursor` is that number shows the default
// cursor, as it does for a number never registered.
//
// Thread contract: main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/image/Image.h"
#include "ui/base/Controls.h"

using HCURSOR = std::shared_ptr<const plat::IconEntry>;

class TCustomForm;

class TScreen {
 public:
  // The forms that exist now (not owned).
  const std::vector<TCustomForm*>& Forms() const { return FForms; }
  void AjouterForm(TCustomForm* AForm) { FForms.push_back(AForm); }
  void RetirerForm(TCustomForm* AForm) { std::erase(FForms, AForm); }
  // The handle under each number (registered ones only).
  std::map<TCursor, HCURSOR> Cursors;
  // The cursor a control shows: its number's, else the default one.
  HCURSOR CurseurDuControle(const TControl& AControl) const;
  // The default cursor (an arrow of our own).
  static HCURSOR CurseurParDefaut();

 private:
  std::vector<TCustomForm*> FForms;
};

TScreen& Screen();
