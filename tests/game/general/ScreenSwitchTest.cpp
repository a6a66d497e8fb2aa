// The screen switch: every key creates its screen, unknown keys create nothing, the
// screen left is removed and nothing of it runs again.
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "general/Challenges.h"
#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "general/ShowProfile.h"
#include "general/TrophyCase.h"
#include "levels/Challenge1.h"
#include "levels/Challenge11.h"
#include "levels/Challenge12.h"
#include "levels/Challenge5.h"
#include "levels/Challenge9.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level4.h"
#include "levels/Level5.h"
#include "levels/Level6.h"
#include "popups/Alert_quit.h"
#include "support/GameHarness.h"

namespace {

// One row of the key table. The key goes to startScreen, isExpected judges the screen that
// results, and level is compared with Main.level after the switch. Challenge keys set a level as
// well: challenge5 expects 3 and challenge11 expects 1.
struct KeyCase {
  const char* key;
  std::function<bool(platform::DisplayObject*)> isExpected;
  int level;  // Main.level afterwards (0: unchanged from the start)
};

// Wraps a dynamic_cast so that a type can stand in the table as a value. It accepts T and classes
// derived from it, and answers false for a null object as well as for a screen of another type.
template <class T>
std::function<bool(platform::DisplayObject*)> is() {
  return [](platform::DisplayObject* o) { return dynamic_cast<T*>(o) != nullptr; };
}

}  // namespace

class ScreenKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ScreenKeys, CreatesTheScreenOfTheKeyOnTop) {
  const KeyCase& c = GetParam();
  GameHarness h;
  h.start();
  h.startScreen(c.key);
  Main& m = h.main();
  ASSERT_TRUE(m.gameState) << c.key;
  EXPECT_TRUE(c.isExpected(m.gameState.get())) << c.key;
  EXPECT_EQ(h.top(), m.gameState);
  EXPECT_EQ(m.intro->parent(), nullptr) << "the title was left";
  EXPECT_EQ(m.level, c.level);
  h.frames(3);  // the screen builds and runs
}

// The last argument turns the key into the test's name, so each key may appear once in the table
// and may hold only characters that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(
    AllKeys, ScreenKeys,
    testing::Values(KeyCase{"chooseProfile", is<ChooseProfile>(), 0},
                    KeyCase{"showProfile", is<ShowProfile>(), 0}, KeyCase{"trophyCase", is<TrophyCase>(), 0},
                    KeyCase{"chooseLevel", is<ChooseLevel>(), 0}, KeyCase{"challenges", is<Challenges>(), 0},
                    KeyCase{"level1", is<Level1>(), 1}, KeyCase{"level2", is<Level2>(), 2},
                    KeyCase{"level3", is<Level3>(), 3}, KeyCase{"level4", is<Level4>(), 4},
                    KeyCase{"level5", is<Level5>(), 5}, KeyCase{"level6", is<Level6>(), 6},
                    KeyCase{"challenge1", is<Challenge1>(), 3}, KeyCase{"challenge5", is<Challenge5>(), 3},
                    KeyCase{"challenge9", is<Challenge9>(), 3}, KeyCase{"challenge11", is<Challenge11>(), 1},
                    KeyCase{"challenge12", is<Challenge12>(), 1}),
    [](const testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.key); });

// Asks createScreen directly instead of switching, so a key is judged by whether it yields an
// object. The comparison n != 10 expects null for challenge10 and a screen for the other numbers
// from 1 to 12.
TEST(ScreenSwitch, EveryChallengeKeyButTenHasAScreen) {
  GameHarness h;
  h.start();
  for (int n = 1; n <= 12; ++n) {
    auto screen = h.main().createScreen("challenge" + std::to_string(n));
    EXPECT_EQ(screen != nullptr, n != 10) << n;
  }
}

// Both the double speed and Main.level must be set while the screen is being made, since the level
// has not started when they are read here.
TEST(ScreenSwitch, ChallengeElevenIsAtDoubleSpeedBeforeItIsAdded) {
  GameHarness h;
  h.start();
  auto screen = h.main().createScreen("challenge11");
  auto level = std::dynamic_pointer_cast<Level>(screen);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->ffwd, 2);
  EXPECT_FALSE(level->isStarted()) << "made, not yet added";
  EXPECT_EQ(h.main().level, 1);
}

// A failed switch must leave gameState pointing at the screen that was showing and must put that
// screen back on top, otherwise the player would face an empty stage. The log line names the
// refused key.
TEST(ScreenSwitch, UnknownKeyCreatesNothingAndPutsTheLastScreenOnTopAgain) {
  GameHarness h;
  h.start();
  h.startScreen("trophyCase");
  auto trophies = h.main().gameState;
  h.main().nextEvent(nullptr, "challenge10");
  EXPECT_EQ(h.main().gameState, trophies);
  EXPECT_EQ(h.top(), trophies);
  EXPECT_TRUE(h.headless().log().contains("no screen for key 'challenge10'"));
  h.main().nextEvent(nullptr, "");
  EXPECT_EQ(h.main().gameState, trophies);
}

// With no earlier screen to fall back on, gameState stays null and the title remains the top
// child.
TEST(ScreenSwitch, UnknownKeyAtTheTitleLeavesNoScreen) {
  GameHarness h;
  h.start();
  h.main().nextEvent(nullptr, "nowhere");
  EXPECT_EQ(h.main().gameState, nullptr);
  EXPECT_EQ(h.top(), h.main().intro);
}

// The menu switch at the end leaves level at the 3 that challenge4 wrote, which is why the menu
// rows of the key table expect the starting 0. The style set by hand has to survive both switches.
TEST(ScreenSwitch, LevelKeepsLevelAndStyleAfterAChallenge) {
  GameHarness h;
  h.start();
  h.main().levelStyle = 3;
  h.startScreen("challenge4");
  EXPECT_EQ(h.main().level, 3);
  h.startScreen("chooseProfile");
  EXPECT_EQ(h.main().level, 3) << "only the screen switch writes it";
  EXPECT_EQ(h.main().levelStyle, 3);
}

TEST(ScreenSwitch, PlayButtonLeadsFromTheTitleToTheProfileChooser) {
  GameHarness h;
  h.start();
  auto title = h.main().intro;
  h.tap(*title->playButton);
  EXPECT_TRUE(h.screen<ChooseProfile>());
  EXPECT_EQ(title->parent(), nullptr);
  EXPECT_EQ(h.top(), h.main().gameState);
}

// gameState owns the last screen but does not tell what is showing: after the way back it still
// holds the chooser, which has no parent any more. Ask for the top child to learn what is on
// stage.
TEST(ScreenSwitch, TheGameStateKeepsTheScreenAfterItIsRemoved) {
  GameHarness h;
  h.start();
  h.startScreen("chooseProfile");
  auto chooser = h.screen<ChooseProfile>();
  chooser->backFunction();  // back to the title
  EXPECT_EQ(h.main().gameState, chooser);
  EXPECT_EQ(chooser->parent(), nullptr);
  EXPECT_EQ(h.top(), h.main().intro);
}

// A screen whose button leaves it from inside its own click handler and then goes on
// touching itself; a timer of its scope must never fire afterwards.
class LeavingScreen : public MenuScreen {
 public:
  explicit LeavingScreen(Main& m) : MenuScreen(&m, "LEAVING") {}
  int ticks = 0;
  bool afterSwitch = false;
  // Points to a flag owned by the test, which must outlive the screen; null means the destructor
  // reports nothing.
  bool* destroyed = nullptr;
  ~LeavingScreen() override {
    if (destroyed) *destroyed = true;
  }

 protected:
  void build() override {
    // Timer and handler are both tied to the screen's scope, so they have to end with it. At 100
    // ms per tick, 250 ms on stage give two ticks.
    auto t = main()->platform().scheduler.createTimer(scope(), 100, 0);
    t->timer.connect(scope(), [this] { ++ticks; });
    t->start();
    addButton("leave", "LEAVE", 100, 100, [this] {
      main()->nextEvent(this, "chooseLevel");
      afterSwitch = true;  // still alive: the switch holds it until the handler returns
    });
  }
};

TEST(ScreenSwitch, LeavingFromInsideTheScreensOwnHandlerIsSafe) {
  GameHarness h;
  h.start();
  bool destroyed = false;
  auto leaving = std::make_shared<LeavingScreen>(h.main());
  leaving->destroyed = &destroyed;
  // LeavingScreen has no key, so the test does the switch's work by hand: take the title off,
  // store the screen in gameState, then add it.
  h.main().removeChild(h.main().intro.get());
  h.main().gameState = leaving;
  h.main().addChild(leaving);
  h.advance(250);
  EXPECT_EQ(leaving->ticks, 2);

  // Once the test gives up its own reference, only the game keeps the screen alive during the tap.
  // The weak pointer and the flag watch its end without prolonging its life.
  std::weak_ptr<LeavingScreen> watch = leaving;
  LeavingScreen* raw = leaving.get();
  leaving.reset();
  h.tap(*raw->button("leave"));
  // Must come before raw is read: if the screen were already gone, raw would dangle, and the
  // assertion ends the test first.
  ASSERT_FALSE(destroyed) << "alive until the handler has returned";
  EXPECT_TRUE(raw->afterSwitch);
  EXPECT_TRUE(h.screen<ChooseLevel>());
  h.advance(1000);
  EXPECT_TRUE(destroyed) << "released once the event is over";
  EXPECT_TRUE(watch.expired());
}

// The test keeps its reference here, so the screen object survives the switch. A tick count that
// stands still for 1000 ms, long enough for ten ticks, therefore shows that the scope ended the
// timer, not the destructor.
TEST(ScreenSwitch, NothingOfALeftScreenRunsAgain) {
  GameHarness h;
  h.start();
  int ticks = 0;
  auto leaving = std::make_shared<LeavingScreen>(h.main());
  h.main().removeChild(h.main().intro.get());
  h.main().gameState = leaving;
  h.main().addChild(leaving);
  h.advance(150);
  ticks = leaving->ticks;
  h.tap(*leaving->button("leave"));
  h.advance(1000);
  EXPECT_EQ(leaving->ticks, ticks) << "its timer ended with the screen";
}

TEST(ScreenSwitch, ALevelClosedFromItsOwnDialogLeavesNothingRunning) {
  GameHarness h;
  h.start();
  h.startScreen("level1");
  auto level = h.screen<Level>();
  ASSERT_TRUE(level);
  h.frames(48);
  std::weak_ptr<Level> watch = level;
  Level* raw = level.get();
  level.reset();
  // The quit dialog's answer closes the level, which switches to the profile summary.
  raw->close("showProfile");
  EXPECT_TRUE(raw->isClosed());
  EXPECT_FALSE(raw->scope().alive());
  EXPECT_TRUE(h.screen<ShowProfile>());
  // A minute of game time gives any leftover timer or handler the chance to run, and lets the last
  // references to the level go.
  h.advance(60000);
  EXPECT_TRUE(watch.expired());
}

TEST(ScreenSwitch, QuittingALevelThroughItsQuitDialogIsSafe) {
  GameHarness h;
  h.start();
  h.startScreen("level1");
  h.frames(24);
  auto level = h.screen<Level>();
  ASSERT_TRUE(level);
  level->dialogs.openAlert_quit();
  h.frames(48);  // the dialog has grown to its size
  ASSERT_TRUE(level->dialogs.alert_quit);
  auto quit = level->dialogs.alert_quit->quitButton;
  std::weak_ptr<Level> watch = level;
  Level* raw = level.get();
  level.reset();
  h.tap(*quit);  // the handler closes the level, which switches screens
  // The level may or may not have been released by the time the tap returns, so raw is read only
  // while the weak pointer says the object exists.
  if (!watch.expired()) {
    EXPECT_TRUE(raw->isClosed());
  }
  ASSERT_FALSE(h.screen<Level>()) << "a menu follows the shift";
  EXPECT_EQ(h.top(), h.main().gameState);
  h.advance(60000);
  EXPECT_TRUE(watch.expired()) << "the closed level is discarded";
}

// No close call comes before this switch, so removing the level has to close it. The reference
// held here keeps the object readable afterwards.
TEST(ScreenSwitch, ALevelSwitchedAwayWithoutItsTeardownIsClosedOnce) {
  GameHarness h;
  h.start();
  h.startScreen("level2");
  h.frames(24);
  auto level = h.screen<Level>();
  ASSERT_TRUE(level);
  h.startScreen("trophyCase");  // straight to another screen, as a tool or test would
  EXPECT_TRUE(level->isClosed());
  EXPECT_FALSE(level->scope().alive()) << "nothing of it runs again";
  EXPECT_TRUE(h.screen<TrophyCase>()) << "the base teardown does not switch screens again";
  // A second switch out of the teardown would show as another screen on the stage; a single child
  // rules that out.
  EXPECT_EQ(h.main().numChildren(), 1u);
  h.advance(30000);
}
