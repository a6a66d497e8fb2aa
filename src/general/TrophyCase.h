#pragma once
// The trophy case: every award of the profile in play, lit when earned: eight rows of a
// trophy and a star per airport, and six single awards, with a tip for each row and award.
// It only reads the profile.
#include <map>
#include <memory>
#include <string>

#include "general/MenuScreen.h"
#include "platform/display/Clip.h"
#include "platform/display/InvisibleButton.h"
#include "popups/MouseOverPopupOwner.h"

class TrophyCase : public MenuScreen, public MouseOverPopupOwner {
 public:
  explicit TrophyCase(Main& main);

  std::shared_ptr<TextButton> backButton;
  // Every award clip by its name (pt_tin, pt_tin_star1 .. un_gold_star6, move500planes ...).
  std::map<std::string, std::shared_ptr<platform::Clip>> awards;
  std::map<std::string, std::shared_ptr<platform::InvisibleButton>> tipAreas;
  std::shared_ptr<platform::Clip> award(const std::string& name) const;

  // Shows frame 2 of every award whose rule holds for the profile in play.
  void configTrophies();
  void backFunction();

  // The screen's controls, in the order they are built.
  static const MenuLayout::Table& layout();

 protected:
  void build() override;
};
