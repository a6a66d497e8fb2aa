// The crash ladder of a career shift by play style and character: its popups, in order, and
// the game-over alert 4000 ms after the rung that starts the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/LevelFixture.h"
#include "general/Vocabulary.h"
#include "levels/Level1.h"
#include "popups/Alert.h"

using namespace level_test;

namespace {

const std::string ouch = "\nOUCH!  Please be careful!";
const std::string two = "\nTwo crashes.  One more, and your shift is OVER!";
const std::string ringerTwo = "\nI'm glad I wasn't onboard either of those flights!";
const std::string ringerThree =
    "You have had three crashes.  You have one extra 'crash' left, then game over.";
const std::string threeOver = "\nYou've had three crashes, game over.  Try again?";
const std::string fourOver = "\nYou've had four crashes, game over.  Try again?";
const std::string singleOver = "\nYou've had a single crash, which ends this round.  Try again?";

class CrashLadderTest : public LevelFixture {
 protected:
  struct Run {
    std::vector<std::string> popups;
    std::string alert;
    double alertAt = -1;  // ms into the shift
  };
  // A shift of airport 1 in which a crash is booked at each of `seconds` (0.5 s into that
  // second), then 10 s more.
  Run play(int style, const std::string& character, const std::vector<int>& seconds) {
    main->levelStyle = style;
    main->currentProfile.setProfile(character);
    Run run;
    const double t0 = hp.platform().scheduler.now();
    auto l = startLevel<Level1>();
    Level& level = *l;
    l->observer = [&](const std::string& call, const std::vector<std::string>& args) {
      const std::string& text = args.at(call == "openAlert" ? 1 : 0);
      // Each request once: a queued popup is reported again when it comes on show.
      const bool replay = !level.dialogs.popupActive && !level.dialogs.popupQueue.empty() &&
                          level.dialogs.popupQueue.front() == text;
      if (call == "openPopup" && args.at(1) == Face::supervisor_angry && !replay) run.popups.push_back(text);
      if (call == "openAlert") {
        run.alert = text;
        run.alertAt = hp.platform().scheduler.now() - t0;
      }
    };
    for (int s : seconds) {
      hp.advance(t0 + s * 1000 + 500 - hp.platform().scheduler.now());
      l->book.crashes += 1;  // as the pair test books it
    }
    hp.advance(10000);
    l->close("showProfile");
    return run;
  }
};

TEST_F(CrashLadderTest, EachPlayStyleAndCharacterClimbsItsOwnLadder) {
  const struct {
    const char* name;
    int style;
    const char* character;
    std::vector<int> crashes;  // the seconds they come in
    std::vector<std::string> popups;
    std::string alert;
    double alertAt;  // the tick that starts the pause, plus 4000 ms
  } cases[] = {
      {"endurance", PlayStyle::endurance, "COCKY NEW HIRE", {3, 6, 9}, {ouch, two}, threeOver, 10000 + 4000},
      {"endurance, a fourth crash",
       PlayStyle::endurance,
       "COCKY NEW HIRE",
       {3, 6, 9, 11},
       {ouch, two},
       threeOver,
       14000},
      {"two crashes in one second", PlayStyle::endurance, "COCKY NEW HIRE", {3, 3}, {ouch, two}, "", -1},
      {"natural ringer",
       PlayStyle::endurance,
       "NATURAL RINGER",
       {2, 4, 6, 8, 12},
       {ouch, ringerTwo, ringerThree},
       fourOver,
       9000 + 4000},
      {"sudden death", PlayStyle::suddenDeath, "COCKY NEW HIRE", {2}, {}, singleOver, 3000 + 4000},
      {"sudden death, a second crash in the pause",
       PlayStyle::suddenDeath,
       "COCKY NEW HIRE",
       {2, 4},
       {two},
       singleOver,
       7000},
      {"sudden death, natural ringer",
       PlayStyle::suddenDeath,
       "NATURAL RINGER",
       {2, 4},
       {ringerTwo},
       singleOver,
       7000},
  };
  for (const auto& c : cases) {
    Run run = play(c.style, c.character, c.crashes);
    EXPECT_EQ(run.popups, c.popups) << c.name;
    EXPECT_EQ(run.alert, c.alert) << c.name;
    EXPECT_EQ(run.alertAt, c.alertAt) << c.name;
  }
}

}  // namespace
