// The screen object of the toolkit: its table of cursors by number.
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

#include "platform/image/Image.h"
#include "ui/base/Controls.h"

using HCURSOR = std::shared_ptr<const plat::IconEntry>;

class TScreen {
 public:
  // The handle under each number (registered ones only).
  std::map<TCursor, HCURSOR> Cursors;
  // The cursor a control shows: its number's, else the default one.
  HCURSOR CurseurDuControle(const TControl& AControl) const;
  // The default cursor (an arrow of our own).
  static HCURSOR CurseurParDefaut();
};

TScreen& Screen();
