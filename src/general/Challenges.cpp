/*
 * Lays twelve invisible buttons and their check marks over the menu art and sends a press on to
 * Main as a screen key. The ticks are read from the current profile once, while the menu is being
 * built, so a later change in the profile shows only when the menu is built again.
 */
#include "general/Challenges.h"

#include "general/Main.h"
#include "platform/Platform.h"
#include "tools/UserProfile.h"

namespace {

// The entries' grid as the menu art draws it (assets/challenges/make_challenges.py).
constexpr double kCardW = 312, kCardH = 150;
constexpr double kColumns[] = {24, 356, 688};
constexpr double kRows[] = {104, 270, 436, 602};
constexpr double kMarkX = 250, kMarkY = 90;
constexpr int kCrashesForMark10 = 25;

}  // namespace

Challenges::Challenges() : MenuScreen(nullptr, "", "ChallengesMenu") {}

platform::Point Challenges::entryCorner(int n) {
  // Entries run left to right, then down: n 5 gives i 4, column 1 and row 1, so (356, 270). There
  // is no range check, so n must be 1 to 12.
  int i = n - 1;
  return platform::Point{kColumns[i % 3], kRows[i / 3]};
}

std::string Challenges::keyOf(int n) {
  // An empty key tells build() to connect no press.
  if (n < 1 || n > 12 || n == 10) return "";
  return "challenge" + std::to_string(n);
}

bool Challenges::ticked(const UserProfile& profile, int n) {
  if (!profile) return false;
  if (n == 10) {
    double crashes = 0;
    // Mishaps are summed over airports 1 to 6, so 10 at one and 15 at another are enough; 24 in
    // all are not.
    for (int airport = 1; airport <= 6; ++airport) crashes += profile.number(UserProfile::kMishaps, airport);
    return crashes >= kCrashesForMark10;
  }
  if (n < 1 || n > 12) return false;
  // The first challenge's completion flag has a different name from its screen key: keyOf(1) gives
  // "challenge1", the flag is "challenge1a".
  return profile.challenge(n == 1 ? "challenge1a" : "challenge" + std::to_string(n));
}

void Challenges::build() {
  auto& catalog = main()->platform().catalog;
  background->mouseEnabled = false;
  const UserProfile& profile = main()->currentProfile;
  for (int n = 1; n <= 12; ++n) {
    platform::Point corner = entryCorner(n);
    auto button = std::make_shared<platform::InvisibleButton>(kCardW, kCardH);
    button->name = "challenge" + std::to_string(n);
    button->x = corner.x;
    button->y = corner.y;
    const std::string key = keyOf(n);
    // The key is captured by value, since the local is gone by the time of a press.
    if (!key.empty()) button->press.connect(scope(), [this, key](platform::PointerEvent&) { pressed(key); });
    addChild(button);
    challengeButtons[n - 1] = button;

    auto mark = std::make_shared<platform::Clip>(catalog, "ChallengeCheckmark");
    mark->name = "checkmark" + std::to_string(n);
    mark->x = corner.x + kMarkX;
    mark->y = corner.y + kMarkY;
    mark->mouseEnabled = false;  // a press on the mark is a press on its entry
    mark->gotoAndStop(ticked(profile, n) ? 2 : 1);
    addChild(mark);
    checkmarks[n - 1] = mark;
  }

  back = std::make_shared<platform::Clip>(catalog, "ChallengesBackButton");
  back->name = "back";
  back->x = 24;
  back->y = 22;
  back->press.connect(scope(), [this](platform::PointerEvent&) { pressed("chooseLevel"); });
  addChild(back);
}

void Challenges::pressed(const std::string& key) {
  main()->nextEvent(this, key);
}
