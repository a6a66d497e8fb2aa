// The challenges menu: its check marks from the profile in play (mark 10 from the crash
// counts of the six airports) and where a press on each of its buttons leads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/levels/ChallengeFixture.h"
#include "general/Challenges.h"
#include "general/ChooseLevel.h"
#include "levels/Level.h"
#include "support/GameHarness.h"
#include "tools/UserProfile.h"

namespace {

// A stored profile in play, shaped by `shape`, then the menu.
std::shared_ptr<Challenges> openMenu(GameHarness& h, const std::function<void(UserProfile&)>& shape) {
  challenge_test::storedProfileInPlay(h);
  shape(h.main().currentProfile);
  h.startScreen("challenges");
  h.frames(1);
  return h.screen<Challenges>();
}

// The ticked marks as a string of twelve, "x" for ticked and "." for empty.
std::string marks(const Challenges& menu) {
  std::string s;
  for (const auto& m : menu.checkmarks) s += m && m->currentFrame() == 2 ? 'x' : '.';
  return s;
}

void crashes(UserProfile& p, std::initializer_list<double> perAirport) {
  int airport = 1;
  for (double c : perAirport) p.setNumber(UserProfile::kMishaps, airport++, c);
}

TEST(ChallengesMenu, TheMarksShowTheStoredCompletionsAndMarkTenTheCrashCount) {
  struct Case {
    const char* what;
    std::function<void(UserProfile&)> shape;
    const char* expected;
  };
  const Case cases[] = {
      {"a new profile", [](UserProfile&) {}, "............"},
      {"crashes summing to 24",
       [](UserProfile& p) {
         crashes(p, {4, 4, 4, 4, 4, 4});
       },
       "............"},
      {"crashes summing to 25",
       [](UserProfile& p) {
         crashes(p, {20, 0, 5, 0, 0, 0});
       },
       ".........x.."},
      {"only challenge1a", [](UserProfile& p) { p.setChallenge("challenge1a", true); }, "x..........."},
      {"flags of 1b, 1c and 10 tick nothing",
       [](UserProfile& p) {
         for (const char* k : {"challenge1b", "challenge1c", "challenge10"}) p.setChallenge(k, true);
       },
       "............"},
      {"each flag its own mark",
       [](UserProfile& p) {
         for (const char* k : {"challenge2", "challenge5", "challenge9", "challenge11", "challenge12"})
           p.setChallenge(k, true);
       },
       ".x..x...x.xx"},
      {"an older record without challenge flags",
       [](UserProfile& p) {
         p.record()->erase(UserProfile::kChallenges);
         crashes(p, {25});
       },
       ".........x.."},
  };
  for (const Case& c : cases) {
    GameHarness h;
    auto menu = openMenu(h, c.shape);
    ASSERT_TRUE(menu) << c.what;
    EXPECT_EQ(marks(*menu), c.expected) << c.what;
  }
}

TEST(ChallengesMenu, EachButtonActsOnAPressAndLeadsToItsScreen) {
  struct Case {
    const char* button;
    const char* key;  // nullptr: the menu stays
  };
  const Case cases[] = {
      {"challenge1", "challenge1"}, {"challenge2", "challenge2"},   {"challenge3", "challenge3"},
      {"challenge4", "challenge4"}, {"challenge5", "challenge5"},   {"challenge6", "challenge6"},
      {"challenge7", "challenge7"}, {"challenge8", "challenge8"},   {"challenge9", "challenge9"},
      {"challenge10", nullptr},     {"challenge11", "challenge11"}, {"challenge12", "challenge12"},
      {"back", "chooseLevel"},
  };
  for (const Case& c : cases) {
    GameHarness h;
    auto menu = openMenu(h, [](UserProfile&) {});
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->main(), &h.main()) << "found as its display parent";
    auto button = h.find(c.button);
    ASSERT_TRUE(button) << c.button;
    platform::Rect b = button->bounds(&h.main());
    // Near the bottom right corner, so the press falls on the check mark where there is one.
    h.headless().press(h.main(), b.x + b.w - 30, b.y + b.h - 30);
    if (!c.key) {
      EXPECT_EQ(h.screen<Challenges>(), menu) << c.button;
      continue;
    }
    EXPECT_NE(h.screen<Challenges>(), menu) << c.button << ": the press alone leads on";
    if (std::string(c.key) == "chooseLevel") {
      EXPECT_TRUE(h.screen<ChooseLevel>());
    } else {
      auto level = h.screen<Level>();
      ASSERT_TRUE(level) << c.button;
      EXPECT_EQ(h.main().level,
                std::string(c.key) == "challenge11" || std::string(c.key) == "challenge12" ? 1 : 3);
    }
  }
}

}  // namespace
