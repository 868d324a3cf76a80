// The toolkit's actions, at their least: a command with its caption,
// hint, state and image number, executed by the controls linked to it.
//
// `Execute` runs `OnExecute` and answers whether it was set. The image
// number (`ImageIndex`, -1 for none) names a picture of the action list's
// images; the actions keep the number only: no image list is held here.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Controls.h"

class TBasicAction : public TObject {
 public:
  TNotifyEvent OnExecute;
  virtual bool Execute() {
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
  }
};

class TCustomAction : public TBasicAction {
 public:
  Chaine Caption, Hint;
  bool Enabled = true, Checked = false, Visible = true;
  int32_t ImageIndex = -1;
};

class TAction : public TCustomAction {};
