#include "general/ChooseLevel.h"

#include <algorithm>
#include <cmath>

#include "general/Main.h"
#include "general/Vocabulary.h"
#include "platform/core/Numbers.h"

ChooseLevel::ChooseLevel(Main& main) : MenuScreen(&main, "CHOOSE AN AIRPORT") {}

void ChooseLevel::build() {
  Main& m = *main();
  // Every airport is open whenever the chooser is shown.
  if (m.currentProfile)
    for (int n = 1; n <= 6; ++n) m.currentProfile.setNumber(UserProfile::kUnlocks, n, 0);

  settingsText = addText("settings", "", 60, 110, 900, 30);

  addButton(
      "intensityDown", "TRAFFIC -", 60, 150, [this] { setTrafficIntensity(main()->trafficIntensity - 1); },
      180);
  addButton(
      "intensityUp", "TRAFFIC +", 260, 150, [this] { setTrafficIntensity(main()->trafficIntensity + 1); },
      180);
  addButton(
      "weather", "WEATHER", 460, 150, [this] { toggleWeather(); }, 180);
  addButton(
      "emergencies", "EMERGENCIES", 660, 150, [this] { toggleEmergencies(); }, 200);

  for (int n = 1; n <= 6; ++n) {
    const std::string key = "level" + std::to_string(n);
    const double y = 230 + (n - 1) * 70.0;
    addButton(
        key + "_endurance", "AIRPORT " + std::to_string(n) + " - ENDURANCE", 60, y,
        [this, key] {
          setLevelStyle(PlayStyle::endurance);
          main()->nextEvent(this, key);
        },
        400);
    addButton(
        key + "_suddenDeath", "AIRPORT " + std::to_string(n) + " - SUDDEN DEATH", 500, y,
        [this, key] {
          setLevelStyle(PlayStyle::suddenDeath);
          main()->nextEvent(this, key);
        },
        400);
  }
  addLink("challenges", "CHALLENGES", 744, 690);
  addLink("showProfile", "BACK", 60, 690, 160);
  refresh();
}

void ChooseLevel::setLevelStyle(int style) {
  main()->levelStyle = style;
  refresh();
}

void ChooseLevel::setTrafficIntensity(double value) {
  main()->trafficIntensity = std::clamp(std::round(value), 0.0, 10.0);
  refresh();
}

void ChooseLevel::toggleWeather() {
  main()->weather = !main()->weather;
  refresh();
}

void ChooseLevel::toggleEmergencies() {
  main()->emergencies = !main()->emergencies;
  refresh();
}

void ChooseLevel::refresh() {
  if (!settingsText) return;
  const Main& m = *main();
  settingsText->text = "Traffic " + platform::formatNumber(m.trafficIntensity) + "    Weather " +
                       (m.weather ? "ON" : "OFF") + "    Emergencies " + (m.emergencies ? "ON" : "OFF");
}
