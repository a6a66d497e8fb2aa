#include "general/ChooseLevel.h"

#include "general/Main.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"

namespace {
constexpr double kWindowW = ButtonCluster::kWidth;
constexpr double kWindowH = ButtonCluster::kHeight;
}  // namespace

ChooseLevel::ChooseLevel(Main& main) : MenuScreen(&main, "", "ChooseLevelBackground") {}

platform::Point ChooseLevel::windowCorner(int airport) {
  const int i = airport - 1;
  return platform::Point{24 + (i % 3) * (kWindowW + 14), 76 + (i / 3) * (kWindowH + 12)};
}

double ChooseLevel::intensityAt(double handleX) {
  return platform::roundHalfUp((handleX - kTrackLeft) / kStep);
}

void ChooseLevel::build() {
  Main& m = *main();
  const auto& catalog = m.platform().catalog;

  // 1. The controls.
  backButton = addArtButton("backButton", "BACK", "MenuBackButton", 12, 3, 160, 56);
  highlightOnHover(*backButton, scope());
  backButton->click.connect(scope(),
                            [this](platform::PointerEvent&) { main()->nextEvent(this, "showProfile"); });

  moreButton = addArtButton("moreButton", "MORE WAYS TO PLAY", "MenuBlueButton", 24, 702, 236, 56, 17);
  challenges = addArtButton("challenges", "CHALLENGES", "MenuOrangeButton", 764, 698, 236, 64, 22);
  for (TextButton* b : {moreButton.get(), challenges.get()}) {
    highlightOnHover(*b, scope());
    // These two act on the press itself, not on a click.
    b->press.connect(scope(), [this](platform::PointerEvent&) { main()->nextEvent(this, "challenges"); });
  }

  selectWeather = addArtButton("selectWeather", "", "SelectWeather", 652, 5, 176, 52);
  selectEmergencies = addArtButton("selectEmergencies", "", "SelectEmergencies", 836, 5, 176, 52);
  selectWeather->click.connect(scope(), [this](platform::PointerEvent&) {
    main()->weather = !main()->weather;
    showSwitches();
  });
  selectEmergencies->click.connect(scope(), [this](platform::PointerEvent&) {
    main()->emergencies = !main()->emergencies;
    showSwitches();
  });

  intensity = addText("intensity", "", 604, 12, 40, 36, 26, false, 0xFFD27A);
  intensity->format.bold = true;
  intensity->format.align = platform::TextFormat::Align::Center;

  handle = std::make_shared<platform::Sprite>();
  handle->name = "handle";
  handle->addChild(std::make_shared<platform::Clip>(catalog, "TrafficHandle"));
  handle->mouseChildren = false;
  addChild(handle);
  handle->press.connect(scope(), [this](platform::PointerEvent& e) { startDrag(e); });
  handle->move.connect(scope(), [this](platform::PointerEvent&) {
    if (!drag_.dragging()) return;
    main()->trafficIntensity = intensityAt(handle->x);
    intensity->text = platform::formatNumber(main()->trafficIntensity);
  });
  handle->release.connect(scope(), [this](platform::PointerEvent&) { stopDrag(); });
  handle->out.connect(scope(), [this](platform::PointerEvent&) { stopDrag(); });

  // 2. Every airport open; the windows.
  checkUnlocks();
  // 3. The slider shows the run's intensity.
  handle->x = kTrackLeft + kStep * m.trafficIntensity;
  handle->y = kTrackY;
  intensity->text = platform::formatNumber(m.trafficIntensity);
  // 4. The switches show their settings.
  showSwitches();
}

void ChooseLevel::checkUnlocks() {
  Main& m = *main();
  if (m.currentProfile)
    for (int n = 1; n <= 6; ++n) m.currentProfile.setNumber(UserProfile::kUnlocks, n, 0);
  const auto& catalog = m.platform().catalog;
  for (int n = 1; n <= 6; ++n) {
    auto window = std::make_shared<platform::Sprite>();
    window->name = "Level" + std::to_string(n) + "_OpenWindow";
    const platform::Point at = windowCorner(n);
    window->x = at.x;
    window->y = at.y;
    window->addChild(std::make_shared<platform::Clip>(catalog, "LevelWindowFrame"));
    auto picture = std::make_shared<platform::Clip>(catalog, window->name);
    picture->x = 10;
    picture->y = 10;
    window->addChild(picture);
    auto caption = makeText("AIRPORT " + std::to_string(n), 22, 0xF3D9A4, kWindowW, 32);
    caption->format.bold = true;
    caption->format.align = platform::TextFormat::Align::Center;
    caption->y = 251;
    window->addChild(caption);
    window->mouseChildren = false;
    window->over.connect(scope(), [this, n](platform::PointerEvent&) { showCluster(n); });
    // The pointer may leave before it has moved over the cluster that just appeared.
    window->out.connect(scope(), [this, n](platform::PointerEvent& e) { closeIfLeft(n, e); });
    addChildAt(window, getChildIndex(handle.get()));
    openWindows[static_cast<size_t>(n - 1)] = window;
  }
}

std::shared_ptr<ButtonCluster> ChooseLevel::shownCluster() const {
  for (size_t i = 0; i < 6; ++i)
    if (buttonClusterOpen[i]) return buttonClusters[i];
  return nullptr;
}

void ChooseLevel::showCluster(int airport) {
  for (int n = 1; n <= 6; ++n) closeCluster(n);
  levelChoice = "level" + std::to_string(airport);
  const size_t i = static_cast<size_t>(airport - 1);
  const bool rightColumn = airport == 3 || airport == 6;
  auto cluster = std::make_shared<ButtonCluster>(main()->platform(), rightColumn ? "left" : "right");
  const platform::Point at = windowCorner(airport);
  cluster->x = at.x;
  cluster->y = at.y;
  addChild(cluster);  // on top of the screen
  buttonClusters[i] = cluster;
  buttonClusterOpen[i] = true;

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
  if (!cluster || cluster->area().contains(e.stageX, e.stageY)) return;
  closeCluster(airport);
}

void ChooseLevel::closeCluster(int airport) {
  const size_t i = static_cast<size_t>(airport - 1);
  if (!buttonClusterOpen[i]) return;
  buttonClusterOpen[i] = false;
  if (buttonClusters[i]) buttonClusters[i]->removeFromParent();
}

void ChooseLevel::startDrag(platform::PointerEvent& e) {
  drag_.start(*handle, platform::Point{e.stageX, e.stageY},
              platform::Rect{kTrackLeft, kTrackY, kTrackRight - kTrackLeft, 0});
}

void ChooseLevel::stopDrag() {
  drag_.stop();
}

void ChooseLevel::showSwitches() {
  const Main& m = *main();
  if (selectEmergencies->art) selectEmergencies->art->gotoAndStop(m.emergencies ? 1 : 2);
  if (selectWeather->art) selectWeather->art->gotoAndStop(m.weather ? 1 : 2);
}
