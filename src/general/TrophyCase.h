#pragma once
// The trophy case (plain form): the awards of the profile in play; back to the summary.
#include <memory>

#include "general/MenuScreen.h"
#include "platform/display/TextField.h"

class TrophyCase : public MenuScreen {
 public:
  explicit TrophyCase(Main& main);
  std::shared_ptr<platform::TextField> summary;

 protected:
  void build() override;
};
