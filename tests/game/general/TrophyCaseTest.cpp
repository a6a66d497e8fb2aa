// The trophy case: every award lit by its own field and dark otherwise, the tips, back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "general/ShowProfile.h"
#include "general/TrophyCase.h"
#include "support/GameHarness.h"

namespace {

// The trophies' clip names. A star's name is its trophy's plus "_star" and the airport's number,
// as in "pt_tin_star2". In the cases below a trophy itself lights only with its star for airport
// 1.
const char* const kRows[] = {"pt_tin", "pt_bronze", "pt_silver", "pt_gold",
                             "un_tin", "un_bronze", "un_silver", "un_gold"};
const char* const kSingles[] = {"move500planes",    "move1000planes",  "move5000planes",
                                "move500noMishaps", "landTheConcorde", "landTheShuttle"};

// Every award clip's name: the eight trophies, their 48 stars and the six single awards.
std::vector<std::string> allAwards() {
  // Eight rows of one trophy and six stars give 56 names, and the six single awards bring them to
  // 62.
  std::vector<std::string> names;
  for (const char* row : kRows) {
    names.push_back(row);
    for (int n = 1; n <= 6; ++n) names.push_back(std::string(row) + "_star" + std::to_string(n));
  }
  for (const char* s : kSingles) names.push_back(s);
  return names;
}

// The trophy case of a fresh profile changed by `fill`: the names of its lit awards.
struct Case {
  // The harness is declared before the screen pointer, so it is destroyed after it and the screen
  // is let go while the game still exists.
  GameHarness h;
  std::shared_ptr<TrophyCase> screen;
  // The order matters: the profile needs the date service of a started harness, and it must be the
  // current one before the screen opens, because the awards are set from it when the screen is
  // shown.
  explicit Case(const std::function<void(UserProfile&)>& fill) {
    h.start();
    UserProfile p(h.services().date);
    fill(p);
    h.main().currentProfile = p;
    h.startScreen("trophyCase");
    screen = h.screen<TrophyCase>();
  }
  std::set<std::string> lit() const {
    std::set<std::string> on;
    // Walks all the names, not just the expected ones, so an award lit by mistake is found as
    // well. Frame 2 is the lit look. A missing clip is reported by name and then skipped, so the
    // remaining awards are still checked.
    for (const std::string& name : allAwards()) {
      auto clip = screen->award(name);
      EXPECT_TRUE(clip) << name;
      if (clip && clip->currentFrame() == 2) on.insert(name);
    }
    return on;
  }
};

// One profile change and the complete set of awards it should light; what is printed when the two
// differ.
struct AwardCase {
  const char* what;
  std::function<void(UserProfile&)> fill;
  std::set<std::string> lit;
};

class TrophyCaseAwards : public testing::TestWithParam<AwardCase> {};

}  // namespace

// Compares whole sets, so the test fails for an extra award as well as for a missing one. The
// screen is asserted first because reading the awards goes through it.
TEST_P(TrophyCaseAwards, LightExactlyTheAwardsWhoseFieldEarnsThem) {
  const AwardCase& c = GetParam();
  Case tc(c.fill);
  ASSERT_TRUE(tc.screen);
  EXPECT_EQ(tc.lit(), c.lit) << c.what;
}

// The cases sit on both sides of the limits: 99 and 100 in a row, 249999 and 250000 earned, 499
// and 500 movements. Higher tiers include the lower ones, so 250 in a row lights silver and gold
// together. The last lambda names the cases by index, since the descriptions contain spaces and
// colons, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Fields, TrophyCaseAwards,
    testing::Values(
        AwardCase{"a fresh profile", [](UserProfile&) {}, {}},
        AwardCase{"Safe Airport at airport 2 alone: its star, not the trophy",
                  [](UserProfile& p) { p.setFlag(UserProfile::kSafeAirport, 2, true); },
                  {"pt_tin_star2"}},
        AwardCase{"Safe Airport at airport 1: the star and the trophy",
                  [](UserProfile& p) { p.setFlag(UserProfile::kSafeAirport, 1, true); },
                  {"pt_tin", "pt_tin_star1"}},
        AwardCase{"progress state 4: the mood star",
                  [](UserProfile& p) { p.setNumber(UserProfile::kUnlocks, 5, 4); },
                  {"pt_bronze_star5"}},
        AwardCase{"progress state 3 is not 4",
                  [](UserProfile& p) {
                    // Set at all six airports, so none of the stars may take 3 for 4, and neither
                    // may the trophy that goes with airport 1.
                    for (int n = 1; n <= 6; ++n) p.setNumber(UserProfile::kUnlocks, n, 3);
                  },
                  {}},
        AwardCase{"progress state 4 at airport 1",
                  [](UserProfile& p) { p.setNumber(UserProfile::kUnlocks, 1, 4); },
                  {"pt_bronze", "pt_bronze_star1"}},
        AwardCase{"99 in a row", [](UserProfile& p) { p.setNumber(UserProfile::kNoMishapCount, 4, 99); }, {}},
        AwardCase{"100 in a row",
                  [](UserProfile& p) { p.setNumber(UserProfile::kNoMishapCount, 4, 100); },
                  {"pt_silver_star4"}},
        AwardCase{"250 in a row at airport 1",
                  [](UserProfile& p) { p.setNumber(UserProfile::kNoMishapCount, 1, 250); },
                  {"pt_silver", "pt_silver_star1", "pt_gold", "pt_gold_star1"}},
        AwardCase{"500 in a row at airport 3",
                  [](UserProfile& p) { p.setNumber(UserProfile::kNoMishapCount, 3, 500); },
                  {"pt_silver_star3", "pt_gold_star3", "move500noMishaps"}},
        AwardCase{"a salary tier just short",
                  [](UserProfile& p) { p.setNumber(UserProfile::kMaxEarned, 6, 249999); },
                  {}},
        AwardCase{"a salary of exactly 250000",
                  [](UserProfile& p) { p.setNumber(UserProfile::kMaxEarned, 6, 250000); },
                  {"un_tin_star6"}},
        AwardCase{"the top salary tier at airport 2",
                  [](UserProfile& p) { p.setNumber(UserProfile::kMaxEarned, 2, 2000000); },
                  {"un_tin_star2", "un_bronze_star2", "un_silver_star2", "un_gold_star2"}},
        AwardCase{"1000000 at airport 1",
                  [](UserProfile& p) { p.setNumber(UserProfile::kMaxEarned, 1, 1000000); },
                  {"un_tin", "un_tin_star1", "un_bronze", "un_bronze_star1", "un_silver", "un_silver_star1"}},
        AwardCase{"499 movements in all",
                  [](UserProfile& p) {
                    // Movements are summed over the airports: 250 and 249 make 499, one short of
                    // the first award.
                    p.setNumber(UserProfile::kMovements, 1, 250);
                    p.setNumber(UserProfile::kMovements, 4, 249);
                  },
                  {}},
        AwardCase{"500 movements in all",
                  [](UserProfile& p) {
                    // 300 and 200 make exactly 500, and the limit itself counts, though neither
                    // airport reaches it alone.
                    p.setNumber(UserProfile::kMovements, 2, 300);
                    p.setNumber(UserProfile::kMovements, 6, 200);
                  },
                  {"move500planes"}},
        AwardCase{"1000 movements in all",
                  [](UserProfile& p) { p.setNumber(UserProfile::kMovements, 3, 1000); },
                  {"move500planes", "move1000planes"}},
        AwardCase{"5000 movements in all",
                  [](UserProfile& p) {
                    // Five airports with 1000 each make 5000, which earns the two smaller movement
                    // awards as well.
                    for (int n = 1; n <= 5; ++n) p.setNumber(UserProfile::kMovements, n, 1000);
                  },
                  {"move500planes", "move1000planes", "move5000planes"}},
        AwardCase{
            "the Concorde", [](UserProfile& p) { p.setAchievement("concorde", true); }, {"landTheConcorde"}},
        AwardCase{
            "the shuttle", [](UserProfile& p) { p.setAchievement("shuttle", true); }, {"landTheShuttle"}}),
    [](const testing::TestParamInfo<AwardCase>& i) { return "case" + std::to_string(i.index); });

// The same star is read on two visits with the level chooser in between. The state is 4 on the
// first visit and 0 on the second, so the star must go from frame 2 to frame 1. A result kept from
// the first visit would leave it lit.
TEST(TrophyCase, TheMoodStarReadsTheProgressStateInMemoryAtTheMomentItIsShown) {
  GameHarness h;
  h.start();
  UserProfile p(h.services().date);
  p.setNumber(UserProfile::kUnlocks, 3, 4);
  h.main().currentProfile = p;
  h.startScreen("trophyCase");
  EXPECT_EQ(h.screen<TrophyCase>()->award("pt_bronze_star3")->currentFrame(), 2);
  h.startScreen("chooseLevel");  // each visit sets every progress state to 0
  h.startScreen("trophyCase");
  // The screen is fetched again because startScreen opened a new visit; frame 1 is the dark look.
  EXPECT_EQ(h.screen<TrophyCase>()->award("pt_bronze_star3")->currentFrame(), 1);
}

TEST(TrophyCase, EveryTipControlOpensItsTextAndTheBackButtonLeads) {
  // A fresh profile leaves every award dark, which shows that the single awards open their tips
  // without having been earned.
  Case tc([](UserProfile&) {});
  auto screen = tc.screen;
  // Maps a control's object name to its tip: five popup buttons for the rows and the six single
  // awards, which are their own controls. The texts are compared letter for letter, so a change of
  // wording in the game needs the same change here.
  const std::map<std::string, std::string> texts = {
      {"move100planesPopupOverlayButton",
       "Achieve a 98% success rate (no more than 1 crash per 50 planes, and at least 125 total)"},
      {"move250planesPopupOverlayButton",
       "Achieve a 100% passenger mood rating by minimizing delays and collisions."},
      {"move100planesConsecutivelyPopupOverlayButton",
       "Move at least 100 planes concecutively in a level without a mishap to earn these stars."},
      {"move250planesConsecutivelyPopupOverlayButton",
       "Move at least 250 planes concecutively in a level without a mishap to earn these stars."},
      {"unlimitedPopupOverlayButton",
       "Earn as much money as you can during any session to earn these stars."},
      {"move500planes", "Move a cumulative total of 500 planes to earn this award."},
      {"move1000planes", "Move a cumulative total of 1000 planes to earn this award."},
      {"move5000planes", "Move a cumulative total of 5000 planes to earn this award."},
      {"landTheConcorde", "Land the Concorde (hidden somewhere within the six levels)."},
      {"move500noMishaps", "Move at least 500 planes concecutively without a mishap."},
      {"landTheShuttle", "Land the Space Shuttle (hidden somewhere within the six levels)."},
  };
  for (const auto& [name, text] : texts) {
    auto control = tc.h.find(name);
    ASSERT_TRUE(control) << name;
    // The bounds are asked for in the main object's coordinates, the same ones the pointer is
    // moved in.
    const platform::Rect b = control->bounds(&tc.h.main());
    EXPECT_GE(b.h, 44) << name << " is big enough for a finger";
    // Points at the control's middle: one at x 100 with a width of 60 is entered at 130. The
    // pointer goes straight from one control to the next, so each tip also has to replace the one
    // before it.
    tc.h.headless().moveTo(tc.h.main(), b.x + b.w / 2, b.y + b.h / 2);
    // Asserted, not just expected, because the next lines read the popup.
    ASSERT_TRUE(screen->mouseOverPopupActive) << name;
    EXPECT_EQ(screen->mouseOverPopup->textField->text, text);
    // The tip must fit the 1024 by 768 screen at the left, right and bottom, which matters most
    // for controls near an edge.
    const platform::Rect tip = screen->mouseOverPopup->bounds(&tc.h.main());
    EXPECT_GE(tip.x, 0) << name;
    EXPECT_LE(tip.x + tip.w, 1024) << name << ": the tip stays on the screen";
    EXPECT_LE(tip.y + tip.h, 768) << name;
  }
  // A point away from the tip controls: leaving the last one must close its tip.
  tc.h.headless().moveTo(tc.h.main(), 512, 730);
  EXPECT_FALSE(screen->mouseOverPopupActive);

  const platform::Point back = screen->backButton->centre();
  tc.h.headless().moveTo(tc.h.main(), back.x, back.y);
  // Resting the pointer on the button shows its second frame; the tap is a separate step, after
  // which the profile summary is the current screen.
  EXPECT_EQ(screen->backButton->art->currentFrame(), 2);
  tc.h.tap(back.x, back.y);
  EXPECT_TRUE(tc.h.screen<ShowProfile>());
}
