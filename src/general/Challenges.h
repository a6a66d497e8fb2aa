#pragma once
// The challenges menu (plain form). Made without Main: it finds Main as its display parent
// once added, then offers challenges 1 to 9, 11 and 12, and back to the level chooser.
#include "general/MenuScreen.h"

class Challenges : public MenuScreen {
 public:
  Challenges();

 protected:
  void build() override;
};
