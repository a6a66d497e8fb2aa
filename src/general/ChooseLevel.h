#pragma once
// The level chooser: the six airport windows, each showing its play-style cluster when the
// pointer comes over it; the traffic-intensity slider; the weather and emergencies switches;
// two ways to the challenges menu and back to the profile summary. Building it sets the six
// progress states of the profile in play to 0 (no flush), so every shift starts from state 0.
#include <array>
#include <memory>
#include <string>

#include "general/ButtonCluster.h"
#include "general/MenuScreen.h"
#include "platform/display/DragBounds.h"
#include "platform/display/TextField.h"

class ChooseLevel : public MenuScreen {
 public:
  explicit ChooseLevel(Main& main);

  std::shared_ptr<TextButton> backButton;
  std::shared_ptr<TextButton> challenges;
  std::shared_ptr<TextButton> moreButton;
  std::shared_ptr<platform::Sprite> handle;
  std::shared_ptr<platform::TextField> intensity;
  std::shared_ptr<TextButton> selectEmergencies;
  std::shared_ptr<TextButton> selectWeather;
  // Level1_OpenWindow .. Level6_OpenWindow, index 0 .. 5.
  std::array<std::shared_ptr<platform::Sprite>, 6> openWindows;

  std::string levelChoice;  // "level1" .. "level6": the airport whose cluster was shown last
  std::array<bool, 6> buttonClusterOpen{};
  std::array<std::shared_ptr<ButtonCluster>, 6> buttonClusters;
  // The cluster on display, or null.
  std::shared_ptr<ButtonCluster> shownCluster() const;

  // Sets the six progress states of the profile in play to 0.
  void checkUnlocks();
  // The pointer came over airport N's window (1..6): its cluster replaces the one shown.
  void showCluster(int airport);
  // The intensity a handle at x gives: (x - 342) / 24 to the nearest whole, halves upward.
  static double intensityAt(double handleX);

  static constexpr double kTrackLeft = 342;
  static constexpr double kTrackRight = 582;
  static constexpr double kTrackY = 29;
  static constexpr double kStep = 24;
  // Windows: two rows of three, airports 1-3 above 4-6.
  static platform::Point windowCorner(int airport);

  // The screen's controls, in the order they are built.
  static const MenuLayout::Table& layout();

 protected:
  void build() override;

 private:
  void closeCluster(int airport);
  // Closes airport N's cluster when the pointer of a pointer-out lies outside it.
  void closeIfLeft(int airport, const platform::PointerEvent& e);
  void startDrag(platform::PointerEvent& e);
  void stopDrag();
  void showSwitches();
  platform::DragBounds drag_;
};
