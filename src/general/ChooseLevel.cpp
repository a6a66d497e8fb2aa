/*
 * Builds the level chooser from a layout table and turns pointer events into settings on Main and
 * screen changes. The switches and the slider write weather, emergencies and traffic intensity
 * straight to Main, so the choices outlast this screen. Hovering over an airport window opens a
 * ButtonCluster on top of it, and choosing a button there sets the play style and sends the
 * level's key to Main. At most one cluster is open at a time, tracked by buttonClusterOpen.
 */
#include "general/ChooseLevel.h"

#include "general/Main.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"

namespace {

using Piece = MenuLayout::Kind;

constexpr double kWindowW = ButtonCluster::kWidth;
constexpr double kWindowH = ButtonCluster::kHeight;
// The airport windows: two rows of three, airports 1-3 above 4-6.
constexpr platform::Point kFirstWindow{24, 76};
// The steps are 316 + 14 = 330 across and 300 + 12 = 312 down, so airport 5 has its corner at
// (354, 388).
constexpr MenuLayout::Copies kWindowGrid{
    .count = 6, .dx = kWindowW + 14, .perLine = 3, .lineDy = kWindowH + 12};

}  // namespace

ChooseLevel::ChooseLevel(Main& main) : MenuScreen(&main, "", "ChooseLevelBackground") {}

// Uses the same grid as the layout table, so a cluster placed here covers its window exactly; a
// change to the grid moves both.
platform::Point ChooseLevel::windowCorner(int airport) {
  const platform::Point step = kWindowGrid.offsetOf(airport);
  return platform::Point{kFirstWindow.x + step.x, kFirstWindow.y + step.y};
}

double ChooseLevel::intensityAt(double handleX) {
  // The inverse of the handle position set in build(): 2.4 steps from the left end give 2, and 2.5
  // give 3.
  return platform::roundHalfUp((handleX - kTrackLeft) / kStep);
}

const MenuLayout::Table& ChooseLevel::layout() {
  // In the repeated group, # stands for the copy's number: build() looks the windows up as
  // "Level1_OpenWindow" to "Level6_OpenWindow". The names here must match the strings used there.
  static const MenuLayout::Table table = {
      {Piece::Button, "backButton", {12, 3, 160, 56}, {.art = "MenuBackButton", .text = "BACK"}},
      {Piece::Button,
       "moreButton",
       {24, 702, 236, 56},
       {.art = "MenuBlueButton", .text = "MORE WAYS TO PLAY", .size = 17}},
      {Piece::Button,
       "challenges",
       {764, 698, 236, 64},
       {.art = "MenuOrangeButton", .text = "CHALLENGES", .size = 22}},
      {Piece::Switch, "selectWeather", {652, 5, 176, 52}, {.art = "SelectWeather"}},
      {Piece::Switch, "selectEmergencies", {836, 5, 176, 52}, {.art = "SelectEmergencies"}},
      {Piece::Text,
       "intensity",
       {604, 12, 40, 36},
       {.size = 26, .color = 0xFFD27A, .bold = true, .centred = true}},
      // Each airport's window: its frame, its picture and its caption.
      {Piece::Group,
       "Level#_OpenWindow",
       {kFirstWindow.x, kFirstWindow.y, kWindowW, kWindowH},
       {.whole = true},
       kWindowGrid,
       {
           {Piece::Picture, "", {0, 0, kWindowW, kWindowH}, {.art = "LevelWindowFrame"}},
           {Piece::Picture, "", {10, 10, 296, 222}, {.art = "Level#_OpenWindow"}},
           {Piece::Text,
            "",
            {0, 251, kWindowW, 32},
            {.text = "AIRPORT #", .size = 22, .color = 0xF3D9A4, .bold = true, .centred = true}},
       }},
      // The traffic slider's handle: build() sets it to the run's intensity.
      {Piece::Group,
       "handle",
       {kTrackLeft, kTrackY, 40, 52},
       {.whole = true},
       {},
       {{Piece::Picture, "", {0, 0, 40, 52}, {.art = "TrafficHandle"}}}},
  };
  return table;
}

void ChooseLevel::build() {
  Main& m = *main();
  // Must come first: the lookups below find by name what this call has built, and the handlers
  // after them use the resulting members.
  lay(layout());
  backButton = laid<TextButton>("backButton");
  moreButton = laid<TextButton>("moreButton");
  challenges = laid<TextButton>("challenges");
  selectWeather = laid<TextButton>("selectWeather");
  selectEmergencies = laid<TextButton>("selectEmergencies");
  intensity = laid<platform::TextField>("intensity");
  for (int n = 1; n <= 6; ++n)
    openWindows[static_cast<size_t>(n - 1)] =
        laid<platform::Sprite>("Level" + std::to_string(n) + "_OpenWindow");
  handle = laid<platform::Sprite>("handle");

  // 1. The controls.
  backButton->click.connect(scope(),
                            [this](platform::PointerEvent&) { main()->nextEvent(this, "showProfile"); });
  // Both buttons lead to the same screen, the challenges menu.
  for (TextButton* b : {moreButton.get(), challenges.get()}) {
    // These two act on the press itself, not on a click.
    b->press.connect(scope(), [this](platform::PointerEvent&) { main()->nextEvent(this, "challenges"); });
  }
  // Main holds the setting and the switch only displays it, so the picture is refreshed after the
  // change.
  selectWeather->click.connect(scope(), [this](platform::PointerEvent&) {
    main()->weather = !main()->weather;
    showSwitches();
  });
  selectEmergencies->click.connect(scope(), [this](platform::PointerEvent&) {
    main()->emergencies = !main()->emergencies;
    showSwitches();
  });
  for (int n = 1; n <= 6; ++n) {
    platform::Sprite& window = *openWindows[static_cast<size_t>(n - 1)];
    window.over.connect(scope(), [this, n](platform::PointerEvent&) { showCluster(n); });
    // The pointer may leave before it has moved over the cluster that just appeared.
    window.out.connect(scope(), [this, n](platform::PointerEvent& e) { closeIfLeft(n, e); });
  }
  handle->press.connect(scope(), [this](platform::PointerEvent& e) { startDrag(e); });
  handle->move.connect(scope(), [this](platform::PointerEvent&) {
    // The pointer also moves over the handle without a drag; without this test such a move would
    // write the intensity again.
    if (!drag_.dragging()) return;
    main()->trafficIntensity = intensityAt(handle->x);
    intensity->text = platform::formatNumber(main()->trafficIntensity);
  });
  handle->release.connect(scope(), [this](platform::PointerEvent&) { stopDrag(); });
  // A pointer that slips off the handle ends the drag as a release does.
  handle->out.connect(scope(), [this](platform::PointerEvent&) { stopDrag(); });

  // 2. Every airport open.
  checkUnlocks();
  // 3. The slider shows the run's intensity.
  handle->x = kTrackLeft + kStep * m.trafficIntensity;
  intensity->text = platform::formatNumber(m.trafficIntensity);
  // 4. The switches show their settings.
  showSwitches();
}

void ChooseLevel::checkUnlocks() {
  Main& m = *main();
  // Writes 0 for all six airports each time the screen is built, replacing what the profile held.
  // Without a current profile nothing is written.
  if (m.currentProfile)
    for (int n = 1; n <= 6; ++n) m.currentProfile.setNumber(UserProfile::kUnlocks, n, 0);
}

std::shared_ptr<ButtonCluster> ChooseLevel::shownCluster() const {
  // The flags decide, not the pointers: a closed cluster's pointer stays in buttonClusters until
  // that airport's next one replaces it.
  for (size_t i = 0; i < 6; ++i)
    if (buttonClusterOpen[i]) return buttonClusters[i];
  return nullptr;
}

void ChooseLevel::showCluster(int airport) {
  // Closes every cluster first, this airport's included, so that one at most is open and hovering
  // again starts with a fresh one.
  for (int n = 1; n <= 6; ++n) closeCluster(n);
  // The button actions read this member when they run, so it must name the airport of the open
  // cluster.
  levelChoice = "level" + std::to_string(airport);
  const size_t i = static_cast<size_t>(airport - 1);
  // The right column starts at 24 + 2 * 330 = 684 and its panel reaches x 1000, so tips there open
  // to the left.
  const bool rightColumn = airport == 3 || airport == 6;
  auto cluster = std::make_shared<ButtonCluster>(main()->platform(), rightColumn ? "left" : "right");
  const platform::Point at = windowCorner(airport);
  cluster->x = at.x;
  cluster->y = at.y;
  addChild(cluster);  // on top of the screen
  buttonClusters[i] = cluster;
  buttonClusterOpen[i] = true;

  // The style is set before the event goes out, so that whatever handles the event finds it
  // already chosen.
  cluster->onChoose(*cluster->enduranceButton, [this] {
    main()->levelStyle = PlayStyle::endurance;
    main()->nextEvent(this, levelChoice);
  });
  cluster->onChoose(*cluster->suddenDeathButton, [this] {
    main()->levelStyle = PlayStyle::suddenDeath;
    main()->nextEvent(this, levelChoice);
  });
  // A pointer-out that reaches the cluster (from it or its buttons) closes it once the
  // pointer has left the cluster's area; moving between its own parts keeps it, so a
  // finger can tap the window and then one of the buttons.
  cluster->out.connect(scope(), [this, airport](platform::PointerEvent& e) { closeIfLeft(airport, e); });
}

void ChooseLevel::closeIfLeft(int airport, const platform::PointerEvent& e) {
  const auto& cluster = buttonClusters[static_cast<size_t>(airport - 1)];
  // The new cluster covers the window, which can make the window report a pointer-out although the
  // pointer has not moved away. Testing the position against the cluster's area keeps that event
  // from closing it at once. The pointer is null if this airport never had a cluster.
  if (!cluster || cluster->area().contains(e.stageX, e.stageY)) return;
  closeCluster(airport);
}

void ChooseLevel::closeCluster(int airport) {
  const size_t i = static_cast<size_t>(airport - 1);
  // Makes closing repeatable: the out events of both the window and the cluster may ask for it,
  // and showCluster() asks for all six.
  if (!buttonClusterOpen[i]) return;
  buttonClusterOpen[i] = false;
  // The cluster is taken off the screen but its pointer is kept, so closing it from its own out
  // event does not destroy it while that event is being handled.
  if (buttonClusters[i]) buttonClusters[i]->removeFromParent();
}

void ChooseLevel::startDrag(platform::PointerEvent& e) {
  // The drag bounds have no height, which holds the handle at kTrackY and lets it slide only
  // between the track's two ends.
  drag_.start(*handle, platform::Point{e.stageX, e.stageY},
              platform::Rect{kTrackLeft, kTrackY, kTrackRight - kTrackLeft, 0});
}

void ChooseLevel::stopDrag() {
  drag_.stop();
}

void ChooseLevel::showSwitches() {
  const Main& m = *main();
  // Frame 1 shows the setting on and frame 2 off; a switch without art is skipped.
  if (selectEmergencies->art) selectEmergencies->art->gotoAndStop(m.emergencies ? 1 : 2);
  if (selectWeather->art) selectWeather->art->gotoAndStop(m.weather ? 1 : 2);
}
