/*
 * Feeds hand-made SDL events to an InputRouter and checks what comes out on the Stage and the
 * Lifecycle, without opening a window. The fixture connects to the stage's pointer and key signals
 * and logs what arrives, so a test sends events through handle() and then compares the log. The
 * return value of handle() matters too: the tests expect false for events the router ignores. The
 * last tests leave input aside and check how FramePacer turns clock readings into time for the
 * Scheduler.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/core/Lifecycle.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlInput.h"

using namespace platform;
using platform::sdl::FramePacer;
using platform::sdl::InputRouter;
using platform::sdl::keyCodeFor;

namespace {

struct Seen {
  char kind;  // 'd'own, 'm'ove, 'u'p
  // Stage pixels, except in the wheel test, which stores the wheel's delta in y.
  double x, y;
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<Stage>(sched, 800, 600);
    stage->press.connect([this](PointerEvent& e) { seen.push_back({'d', e.stageX, e.stageY}); });
    stage->move.connect([this](PointerEvent& e) { seen.push_back({'m', e.stageX, e.stageY}); });
    stage->release.connect([this](PointerEvent& e) { seen.push_back({'u', e.stageX, e.stageY}); });
    stage->keyDownEvent.connect([this](int code) { keysSeen.push_back(code); });
    router = std::make_unique<InputRouter>(*stage, life);
    // The ratio of output to window size scales mouse positions: 800 / 400 = 2, so a mouse at
    // 10,20 is expected on the stage at 20,40.
    router->setOutput(800, 600, 400, 300);  // two pixels per window point
  }
  // Positions are in window points. A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL
  // made up from a touch.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, so they scale by the output
  // size, not by the points-to-pixels ratio.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  Scheduler sched;
  Lifecycle life;
  std::shared_ptr<Stage> stage;
  // Holds references to the stage and the lifecycle, so it is declared after both and destroyed
  // before them.
  std::unique_ptr<InputRouter> router;
  std::vector<Seen> seen;
  std::vector<int> keysSeen;
};

TEST_F(InputTest, MouseIsMappedToWindowPixels) {
  router->handle(mouseMotion(10, 20));
  router->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  router->handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, 'm');
  EXPECT_EQ(seen[1].kind, 'd');
  EXPECT_DOUBLE_EQ(seen[1].x, 20);
  EXPECT_DOUBLE_EQ(seen[1].y, 40);
  EXPECT_EQ(seen[2].kind, 'u');
  EXPECT_DOUBLE_EQ(seen[2].x, 60);
  EXPECT_DOUBLE_EQ(seen[2].y, 80);
}

TEST_F(InputTest, TheCursorIsTheHandOverObjectsThatAskForIt) {
  auto button = std::make_shared<Shape>();
  button->fillRect(Rect{0, 0, 100, 100}, 0x00FF00);
  button->useHandCursor = true;
  stage->addChild(button);
  router->handle(mouseMotion(20, 20));  // window points: 40, 40 in pixels
  EXPECT_TRUE(router->handCursorShown());
  // 200,200 in points is 400,400 in pixels, outside the 100-pixel square, so the hand must go away
  // again.
  router->handle(mouseMotion(200, 200));
  EXPECT_FALSE(router->handCursorShown());
}

TEST_F(InputTest, TheWheelScrollsAtTheMouseWithFlippedWheelsTurnedBack) {
  std::vector<Seen> wheels;
  stage->wheel.connect([&](PointerEvent& e) { wheels.push_back({'w', e.stageX, e.delta}); });
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.mouseX = 30;
  e.wheel.mouseY = 40;
  e.wheel.preciseY = -1;
  EXPECT_TRUE(router->handle(e));
  // The same event is sent again with only the direction changed: -1 must now arrive as +1.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_TRUE(router->handle(e));
  e.wheel.preciseY = 0;  // a sideways turn
  EXPECT_FALSE(router->handle(e));
  ASSERT_EQ(wheels.size(), 2u);
  EXPECT_DOUBLE_EQ(wheels[0].x, 60);
  EXPECT_DOUBLE_EQ(wheels[0].y, -1) << "steps";
  EXPECT_DOUBLE_EQ(wheels[1].y, 1);
}

TEST_F(InputTest, TouchGivesTheSamePointerEventsAndSyntheticMouseIsIgnored) {
  // One finger down gives two stage events, a move and then a press, both at 0.5 x 800, 0.25 x 600
  // = 400,150. Finger 7 then owns the pointer until it lifts.
  EXPECT_TRUE(router->handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)));
  EXPECT_FALSE(router->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 75, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(router->handle(mouseMotion(210, 80, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(router->handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)));  // a second finger
  EXPECT_FALSE(router->handle(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f)));
  EXPECT_TRUE(router->handle(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f)));
  // Lifting the second finger must not end the press that finger 7 still holds; a release here
  // would make five events instead of four.
  EXPECT_FALSE(router->handle(finger(SDL_FINGERUP, 8, 0.8f, 0.8f)));
  EXPECT_TRUE(router->handle(finger(SDL_FINGERUP, 7, 0.75f, 0.5f)));
  EXPECT_FALSE(router->handle(mouseButton(SDL_MOUSEBUTTONUP, 300, 150, SDL_TOUCH_MOUSEID)));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].kind, 'm');  // the point is entered before it is pressed, as with a mouse
  EXPECT_EQ(seen[1].kind, 'd');
  EXPECT_DOUBLE_EQ(seen[1].x, 400);
  EXPECT_DOUBLE_EQ(seen[1].y, 150);
  EXPECT_EQ(seen[2].kind, 'm');
  EXPECT_DOUBLE_EQ(seen[2].x, 600);
  EXPECT_EQ(seen[3].kind, 'u');
  EXPECT_DOUBLE_EQ(seen[3].y, 300);
}

TEST_F(InputTest, OtherMouseButtonsAndUnpairedReleasesAreIgnored) {
  SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(router->handle(right));
  // The right button's press was not taken, so no press is open and this left release has nothing
  // to end.
  EXPECT_FALSE(router->handle(mouseButton(SDL_MOUSEBUTTONUP, 5, 5)));
  EXPECT_TRUE(seen.empty());
}

struct KeyCase {
  SDL_Keycode sym;
  int code;
};

class KeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

// Digits give their ASCII codes, 48 for 0 up to 57 for 9, and the keypad gives the same codes as
// the top row, so a game need not tell them apart.
TEST_P(KeyCodeTest, KeysGetTheGamesCodes) {
  EXPECT_EQ(keyCodeFor(GetParam().sym), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCodeTest,
                         ::testing::Values(KeyCase{SDLK_1, 49}, KeyCase{SDLK_5, 53}, KeyCase{SDLK_0, 48},
                                           KeyCase{SDLK_KP_1, 49}, KeyCase{SDLK_KP_5, 53},
                                           KeyCase{SDLK_KP_0, 48}, KeyCase{SDLK_BACKSPACE, keys::Backspace},
                                           KeyCase{SDLK_RETURN, keys::Enter},
                                           KeyCase{SDLK_KP_ENTER, keys::Enter},
                                           KeyCase{SDLK_ESCAPE, keys::Escape},
                                           KeyCase{SDLK_AC_BACK, keys::Back}, KeyCase{SDLK_a, 'a'}));

TEST_F(InputTest, BackKeyReachesStageAndLifecycleAndHeldDigitsDoNotRepeat) {
  int backs = 0;
  life.backKey.connect([&] { ++backs; });
  router->handle(key(SDLK_AC_BACK));
  router->handle(key(SDLK_2));
  // A repeat of a digit is dropped while a repeat of Backspace passes, so five key events leave
  // four codes: one 50, but two Backspaces.
  router->handle(key(SDLK_2, true));
  router->handle(key(SDLK_BACKSPACE));
  router->handle(key(SDLK_BACKSPACE, true));
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(keysSeen, (std::vector<int>{keys::Back, 50, keys::Backspace, keys::Backspace}));
}

// Escape quits a desktop game the way the back key ends a device's; on a device it is the
// back key itself (the game decides).
TEST_F(InputTest, EscapeQuitsOnADesktopAndIsTheBackKeyOnADevice) {
  int backs = 0;
  life.backKey.connect([&] { ++backs; });
  router->handle(key(SDLK_ESCAPE));
  EXPECT_TRUE(life.exitRequested);
  EXPECT_EQ(backs, 0);

  Lifecycle device;
  device.isDevice = true;
  int deviceBacks = 0;
  device.backKey.connect([&] { ++deviceBacks; });
  // This second router shares the fixture's stage, so keysSeen ends with two Escapes, one from
  // each router. The stage gets the key in both cases; only the lifecycle's reaction differs.
  InputRouter onDevice(*stage, device);
  onDevice.handle(key(SDLK_ESCAPE));
  EXPECT_EQ(deviceBacks, 1);
  EXPECT_FALSE(device.exitRequested);
  EXPECT_EQ(keysSeen, (std::vector<int>{keys::Escape, keys::Escape}));
}

TEST_F(InputTest, TypedTextGoesToTheFocusedField) {
  auto field = std::make_shared<TextField>();
  field->input = true;
  stage->addChild(field);
  stage->setFocus(field.get());
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "Zoë");
  EXPECT_TRUE(router->handle(e));
  // The ë is two bytes in UTF-8. Backspace has to remove both, as taking one byte would leave a
  // broken character behind "Zo".
  router->handle(key(SDLK_BACKSPACE));
  EXPECT_EQ(field->text, "Zo");
}

TEST_F(InputTest, FocusChangesAreActivationAndDeactivationOnce) {
  int on = 0, off = 0;
  life.activated.connect([&] { ++on; });
  life.deactivated.connect([&] { ++off; });
  // Losing focus and going to the background can both report the same departure. Three such events
  // in a row must give one deactivation, and the two returning events below one activation.
  router->handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
  router->handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  router->handle(bg);
  EXPECT_EQ(off, 1);
  EXPECT_FALSE(router->active());
  router->handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  SDL_Event fg{};
  fg.type = SDL_APP_DIDENTERFOREGROUND;
  router->handle(fg);
  EXPECT_EQ(on, 1);
  EXPECT_TRUE(router->active());
}

TEST(FramePacerTest, FollowsTheWallClockAndDropsLongStalls) {
  FramePacer pacer(1000);
  EXPECT_DOUBLE_EQ(pacer.step(1040), 40);
  EXPECT_DOUBLE_EQ(pacer.step(1040), 0);
  // The earlier reading still becomes the new starting point: the next step is 1190 - 1030 = 160,
  // not 150.
  EXPECT_DOUBLE_EQ(pacer.step(1030), 0);    // a clock that steps back advances nothing
  EXPECT_DOUBLE_EQ(pacer.step(1190), 160);  // under four frames of catch-up is still allowed
  // 10000 ms have passed, but a step is capped at four frames, about 166.67 ms, and the other
  // 9833.33 or so are counted as dropped. They are not owed later: the next step is just 11240 -
  // 11190 = 50.
  EXPECT_DOUBLE_EQ(pacer.step(11190), 4 * Scheduler::kFrameMs);
  EXPECT_DOUBLE_EQ(pacer.droppedMs(), 10000 - 4 * Scheduler::kFrameMs);
  EXPECT_DOUBLE_EQ(pacer.step(11240), 50);
}

TEST(FramePacerTest, AStallRunsAtMostFourFrames) {
  Scheduler sched;
  FramePacer pacer(0);
  // The 5000 ms are cut to four frames' worth, so the scheduler stands at about 166.67 ms. The
  // fifth frame is due at about 208.33, and the 41.67 ms left are given as 41 whole milliseconds.
  sched.advance(pacer.step(5000));
  EXPECT_EQ(sched.framesRun(), 4);
  EXPECT_EQ(FramePacer::sleepMs(sched), 41);  // next frame at 5 x 41.67 ms
}

}  // namespace
