#pragma once
// The profile summary: the profile in play (name, rank, last play, totals over the six
// airports, best salaries in both play styles, which airports are completed), the eight
// controller characters on a scrolled strip with the current one's picture, and the ways on
// to the level chooser, the trophy case, the challenges menu or back to the profile chooser.
// After a shift it starts the menu music again.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "general/MenuScreen.h"
#include "platform/display/Clip.h"
#include "platform/display/DragBounds.h"
#include "platform/display/TextField.h"
#include "popups/MouseOverPopupOwner.h"

class ShowProfile : public MenuScreen, public MouseOverPopupOwner {
 public:
  explicit ShowProfile(Main& main);

  // The eight controller characters, tile 1 to 8.
  static const std::vector<std::string>& characters();

  std::shared_ptr<platform::TextField> Name, Rank, LastPlayed;
  std::shared_ptr<platform::TextField> movements, mishaps, earnings;
  std::array<std::shared_ptr<platform::TextField>, 6> a;          // a1..a6: endurance best salaries
  std::array<std::shared_ptr<platform::TextField>, 6> c;          // c1..c6: sudden-death best salaries
  std::array<std::shared_ptr<platform::Clip>, 6> levelCompleted;  // level1completed..
  std::shared_ptr<platform::Clip> avatar;
  std::shared_ptr<platform::Sprite> tileContainer;
  std::array<std::shared_ptr<platform::Sprite>, 8> tiles;  // tile1..tile8
  std::shared_ptr<platform::Sprite> handle;
  std::shared_ptr<TextButton> playButton, trophyCaseButton, challenges, backButton;

  double totalMovements = 0;
  double totalMishaps = 0;
  // Where the handle may be dragged: a vertical track at x 964 from y 373 to y 579.
  static constexpr platform::Rect bounds{964, 373, 0, 206};

  // Sets the character of the profile in play and of every stored record with its
  // LastPlayed (no flush); nothing changes when no stored record has it.
  void changeProfile(const std::string& newProfile);
  void backFunction();
  // The strip's position for a handle at y.
  static double stripY(double handleY) { return 365.35 - 2.65 * (handleY - 371); }

  static constexpr int kCompletedAt = 250;  // movements that complete an airport

  // The screen's controls, in the order they are built.
  static const MenuLayout::Table& layout();

 protected:
  void build() override;

 private:
  void showCharacter();
  void startDrag(platform::PointerEvent& e);
  platform::DragBounds drag_;
};
