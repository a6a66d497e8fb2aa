/*
 * Plays a running shift through the pointer and the keyboard and checks what the chosen aircraft
 * is told to do. The fixture starts the game and the level anew for each test, and airborne()
 * picks an aircraft whose picture the pointer can reach. A tap opens a panel whose key then sets
 * the flight phase, while a drag assigns heading and altitude and leaves no panel open.
 */
#include <gtest/gtest.h>

#include "general/Aircraft.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "panels/PanelSuper.h"
#include "support/GameHarness.h"
#include "tools/Tools.h"
#include "tools/UserProfile.h"

namespace {

// The whole game on the headless backend, in a shift of airport 1 a few seconds in.
class ShiftPointer : public testing::Test {
 protected:
  ShiftPointer() {
    h.start();
    h.main().currentProfile = UserProfile(h.services().date);
    h.main().tutorialSeen.skip = true;
    h.startScreen("level1");
    h.advance(8000);
    level = h.screen<Level>();
  }

  // The first aircraft in the air whose picture is on the open field.
  std::shared_ptr<Aircraft> airborne() const {
    for (auto& a : level->pool.aircraft)
      if (a->active && a->altitude > 50 && a->pictureX() > 20 && a->pictureX() < 900 && a->pictureY() > 20 &&
          a->pictureY() < 560)
        return a;
    return nullptr;
  }

  GameHarness h;
  std::shared_ptr<Level> level;
};

}  // namespace

TEST_F(ShiftPointer, TappingAnArrivingAircraftOpensItsPanelAndAKeyCommandsIt) {
  ASSERT_TRUE(level);
  auto a = airborne();
  ASSERT_TRUE(a) << "no aircraft of the shift's opening is in the air on the field";
  h.tap(a->pictureX(), a->pictureY());
  ASSERT_TRUE(level->panel);
  EXPECT_EQ(level->panel->aircraft, a.get());
  // The expected class is worked out from the aircraft's own phase, so the check holds for
  // whichever aircraft airborne() returns.
  EXPECT_EQ(level->panel->panelClass, Level::panelFor(a->flightPhase, a->panelInfoParameter).panelClass);
  h.advance(400);
  h.key(platform::keys::Digit1);  // "1 - HOLDING PATTERN"
  EXPECT_FALSE(level->panel);
  EXPECT_EQ(a->flightPhase, "hold");
}

TEST_F(ShiftPointer, DraggingAnArrivingAircraftGivesItAHeading) {
  ASSERT_TRUE(level);
  auto a = airborne();
  ASSERT_TRUE(a);
  std::vector<std::string> readBacks;
  level->observer = [&](const std::string& call, const std::vector<std::string>& args) {
    if (call == "readBack") readBacks.push_back(args.at(1));
  };
  const platform::Point from{a->pictureX(), a->pictureY()};
  // Drag towards the middle so that the end stays on the field: x = 600 goes to 400, x = 300 to
  // 500.
  const platform::Point to{from.x < 512 ? from.x + 200 : from.x - 200,
                           from.y < 384 ? from.y + 150 : from.y - 150};
  h.drag(from, to, 6);
  EXPECT_EQ(a->flightPhase, "vectors");
  EXPECT_EQ(a->altitudeAssigned, 400);
  EXPECT_NEAR(a->headingAssigned, Tools::directPoint(*a, to.x, to.y), 3);  // the aircraft flew on meanwhile
  ASSERT_EQ(readBacks.size(), 1u);
  // Either turn will do, since the test does not fix the heading the aircraft had before the drag.
  EXPECT_TRUE(readBacks[0] == "right_turn" || readBacks[0] == "left_turn") << readBacks[0];
  EXPECT_FALSE(a->needlePresent);
  EXPECT_FALSE(level->panel);
}
