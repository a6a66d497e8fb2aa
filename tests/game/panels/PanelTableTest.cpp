/*
 * Checks the command panels against a table of aircraft states. A test puts the aircraft of slot 5
 * into the state of one table row, lets the level open the panel for it, and compares the title,
 * captions and the read-backs that keys cause. Two tests walk the whole table, while the later
 * ones pick single rows by index for layout, clicks, dragging, pausing and rebuilding. The
 * read-backs collect in a list shared by the whole test, so the key test clears it before each
 * press.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/general/CommandFixture.h"
#include "general/AircraftType.h"
#include "panels/PanelSuper.h"
#include "panels/PanelTables.h"
#include "platform/display/Stage.h"

using namespace command_test;

namespace {

// One panel under one set of conditions: its title, the caption of each slot ("" for an
// empty slot) and what each digit key "1" to "5" does (the read-back it causes; "" for a
// key that does nothing and leaves the panel open).
struct Case {
  const char* phase;
  // "slow" takes the SLOW button away and "fast" the FAST button, on the panels that have them;
  // "normal" leaves both.
  const char* speedAdjusted;
  // Decides titles and captions on the ground panels before takeoff and at a runway crossing. With
  // "line_up", for example, row 1 of the taxi-out panel offers HOLD SHORT instead of LINE UP.
  const char* instruction;
  // Adds the CONTINUE TAXIING button to panels that are otherwise without buttons, such as the one
  // for "taxi_in".
  bool givingWay;
  // The expected panel class. It does not follow from the phase name alone: "hold" and
  // "aboutToCrash" share Panel_hold, and "loading" uses Panel_taxi_in.
  const char* panel;
  const char* title;
  // Index 0 is slot 1. The digit in a caption is the key, not the slot: on the inbound panel slot
  // 3 reads "4 - SLOW", and on the landing roll slot 2 reads "1 - EXPEDITE OFF RUNWAY".
  std::array<const char*, 5> captions;
  // Index 0 is key "1", so these entries do not line up with the captions above. Inbound at normal
  // speed has "slow_down" at index 3, the key "4", though its button is in slot 3.
  std::array<const char*, 5> keyReadBacks;
};

// Later tests use rows 0, 11, 12 and 20 by index, so a new row belongs at the end; one put in
// earlier would shift those tests to other panels. Together the rows name 17 different panel
// classes, the same number as the panel table holds.
const Case kCases[] = {
    {"inbound",
     "normal",
     "hold_short",
     false,
     "Panel_inbound",
     "LANDING RUNWAY 27L",
     {"1 - HOLDING PATTERN", "2 - GO AROUND", "4 - SLOW", "5 - FAST", ""},
     {"hold_overhead", "going_around", "", "slow_down", "speed_up"}},
    {"inbound",
     "slow",
     "hold_short",
     false,
     "Panel_inbound",
     "LANDING RUNWAY 27L",
     {"1 - HOLDING PATTERN", "2 - GO AROUND", "", "5 - FAST", ""},
     {"hold_overhead", "going_around", "", "", "speed_up"}},
    {"inbound",
     "fast",
     "hold_short",
     false,
     "Panel_inbound",
     "LANDING RUNWAY 27L",
     {"1 - HOLDING PATTERN", "2 - GO AROUND", "4 - SLOW", "", ""},
     {"hold_overhead", "going_around", "", "slow_down", ""}},
    {"final_approach",
     "normal",
     "hold_short",
     false,
     "Panel_final_approach",
     "LANDING RUNWAY 27L",
     {"1 - HOLDING PATTERN", "2 - GO AROUND", "4 - SLOW", "5 - FAST", ""},
     {"hold_overhead", "going_around", "", "slow_down", "speed_up"}},
    {"runway_change",
     "normal",
     "hold_short",
     false,
     "Panel_runwayChange",
     "CHANGING TO RUNWAY 27L",
     {"1 - HOLDING PATTERN", "2 - GO AROUND", "4 - SLOW", "5 - FAST", ""},
     {"hold_overhead", "going_around", "", "slow_down", "speed_up"}},
    {"vectors",
     "normal",
     "hold_short",
     false,
     "Panel_vectors",
     "ON VECTORS",
     {"1 - HOLDING PATTERN", "", "4 - SLOW", "5 - FAST", ""},
     {"hold_overhead", "", "", "slow_down", "speed_up"}},
    {"go_around",
     "slow",
     "hold_short",
     false,
     "Panel_go_around",
     "GOING AROUND",
     {"1 - HOLDING PATTERN", "", "", "5 - FAST", ""},
     {"hold_overhead", "", "", "", "speed_up"}},
    {"climbout",
     "fast",
     "cleared_for_takeoff",
     false,
     "Panel_climbout",
     "DEPARTING",
     {"1 - HOLDING PATTERN", "", "4 - SLOW", "", ""},
     {"hold_overhead", "", "", "slow_down", ""}},
    {"hold",
     "normal",
     "hold_short",
     false,
     "Panel_hold",
     "HOLDING PATTERN",
     {"", "", "4 - SLOW", "5 - FAST", ""},
     {"", "", "", "slow_down", "speed_up"}},
    {"aboutToCrash",
     "normal",
     "hold_short",
     false,
     "Panel_hold",
     "HOLDING PATTERN",
     {"", "", "4 - SLOW", "5 - FAST", ""},
     {"", "", "", "slow_down", "speed_up"}},
    {"landing_roll",
     "normal",
     "hold_short",
     false,
     "Panel_landing_roll",
     "LANDING RUNWAY 27L",
     {"", "1 - EXPEDITE OFF RUNWAY", "", "", ""},
     {"expedite_off", "", "", "", ""}},
    {"expedite_off",
     "normal",
     "hold_short",
     false,
     "Panel_expedite_off",
     "EXPEDITING OFF",
     {"", "", "", "", ""},
     {"", "", "", "", ""}},
    {"taxi_in",
     "normal",
     "hold_short",
     false,
     "Panel_taxi_in",
     "TAXIING TO PARKING",
     {"", "", "", "", ""},
     {"", "", "", "", ""}},
    {"taxi_in",
     "normal",
     "hold_short",
     true,
     "Panel_taxi_in",
     "TAXIING TO PARKING",
     {"", "1 - CONTINUE TAXIING", "", "", ""},
     {"roger", "", "", "", ""}},
    {"loading",
     "normal",
     "hold_short",
     true,
     "Panel_taxi_in",
     "LOADING AIRCRAFT",
     {"", "1 - CONTINUE TAXIING", "", "", ""},
     {"roger", "", "", "", ""}},
    {"heli_climb",
     "normal",
     "hold_short",
     true,
     "Panel_heli_climb",
     "DEPARTING",
     {"", "1 - CONTINUE TAXIING", "", "", ""},
     {"roger", "", "", "", ""}},
    {"float_dep",
     "normal",
     "hold_short",
     false,
     "Panel_heli_climb",
     "DEPARTING",
     {"", "", "", "", ""},
     {"", "", "", "", ""}},
    {"taxi_in_short",
     "normal",
     "hold_short_of_a_runway",
     false,
     "Panel_taxi_short",
     "HOLDING SHORT RUNWAY 27L",
     {"", "", "1 - CROSS RUNWAY 27L", "", ""},
     {"cross", "", "", "", ""}},
    {"taxi_in_short",
     "normal",
     "cross_a_runway",
     false,
     "Panel_taxi_short",
     "CROSSING RUNWAY 27L",
     {"", "", "1 - HOLD SHORT RUNWAY 27L", "", ""},
     {"hold_short", "", "", "", ""}},
    {"request_taxi",
     "normal",
     "hold_short",
     false,
     "Panel_request_taxi",
     "REQUESTING TAXI",
     {"", "1 - TAXI FOR DEPARTURE", "", "", ""},
     {"on_the_pushback", "", "", "", ""}},
    {"taxi_out",
     "normal",
     "hold_short",
     false,
     "Panel_taxi_out",
     "WILL HOLD SHORT RUNWAY 27L",
     {"1 - LINE UP", "2 - CLEARED FOR TAKEOFF", "3 - IMMEDIATE TAKEOFF", "", ""},
     {"line_up", "cleared_for_takeoff", "cleared_immediate_takeoff", "", ""}},
    {"taxi_out",
     "slow",
     "line_up",
     false,
     "Panel_taxi_out",
     "WILL LINE UP RUNWAY 27L",
     {"1 - HOLD SHORT", "2 - CLEARED FOR TAKEOFF", "3 - IMMEDIATE TAKEOFF", "", ""},
     {"hold_short", "cleared_for_takeoff", "cleared_immediate_takeoff", "", ""}},
    {"taxi_out",
     "normal",
     "cleared_for_takeoff",
     false,
     "Panel_taxi_out",
     "CLEARED TAKEOFF RUNWAY 27L",
     {"1 - HOLD SHORT", "2 - LINE UP ONLY", "3 - IMMEDIATE TAKEOFF", "", ""},
     {"hold_short", "line_up", "cleared_immediate_takeoff", "", ""}},
    {"taxi_out",
     "normal",
     "cleared_immediate_takeoff",
     false,
     "Panel_taxi_out",
     "IMMEDIATE TAKEOFF RUNWAY 27L",
     {"1 - HOLD SHORT", "2 - LINE UP ONLY", "", "", ""},
     {"hold_short", "line_up", "", "", ""}},
    {"past_hold_line",
     "normal",
     "hold_short",
     false,
     "Panel_past_hold_line",
     "WILL LINE UP RUNWAY 27L",
     {"", "1 - CLEARED FOR TAKEOFF", "2 - IMMEDIATE TAKEOFF", "", ""},
     {"cleared_for_takeoff", "cleared_immediate_takeoff", "", "", ""}},
    {"past_hold_line",
     "normal",
     "line_up",
     false,
     "Panel_past_hold_line",
     "WILL LINE UP RUNWAY 27L",
     {"", "1 - CLEARED FOR TAKEOFF", "2 - IMMEDIATE TAKEOFF", "", ""},
     {"cleared_for_takeoff", "cleared_immediate_takeoff", "", "", ""}},
    {"past_hold_line",
     "normal",
     "cleared_for_takeoff",
     false,
     "Panel_past_hold_line",
     "CLEARED TAKEOFF RUNWAY 27L",
     {"", "1 - LINE UP ONLY", "2 - IMMEDIATE TAKEOFF", "", ""},
     {"line_up", "cleared_immediate_takeoff", "", "", ""}},
    {"past_hold_line",
     "normal",
     "cleared_immediate_takeoff",
     false,
     "Panel_past_hold_line",
     "IMMEDIATE TAKEOFF RUNWAY 27L",
     {"", "1 - LINE UP ONLY", "", "", ""},
     {"line_up", "", "", "", ""}},
    {"takeoff_roll",
     "normal",
     "cleared_for_takeoff",
     false,
     "Panel_takeoff",
     "ON TAKEOFF ROLL",
     {"1 - ABORT TAKEOFF", "", "", "", ""},
     {"abort_takeoff", "", "", "", ""}},
    {"heli_request_departure",
     "normal",
     "hold_short",
     false,
     "Panel_heli_dep",
     "READY ON HELIPAD",
     {"", "1 - CLEARED FOR TAKEOFF", "", "", ""},
     {"cleared_for_takeoff", "", "", "", ""}},
};

// Names the row in a failure message, for example "taxi_in/normal/hold_short/giving way". The
// first part is made a std::string because two plain character pointers cannot be added.
std::string describe(const Case& c) {
  return std::string(c.phase) + "/" + c.speedAdjusted + "/" + c.instruction +
         (c.givingWay ? "/giving way" : "");
}

}  // namespace

class CommandPanel : public CommandFixture {
 protected:
  // The aircraft of slot 5 in the case's state; slot 30 stands in its way when it gives way.
  std::shared_ptr<Aircraft> prepare(Level& l, const Case& c) {
    // The phases that are flown at altitude 300; a phase not named here is put at 0. The phase is
    // turned into a std::string because comparing the bare pointers would compare addresses, not
    // text.
    const bool airborne = std::string(c.phase) == "vectors" || std::string(c.phase) == "go_around" ||
                          std::string(c.phase) == "climbout" || std::string(c.phase) == "hold" ||
                          std::string(c.phase) == "inbound" || std::string(c.phase) == "final_approach" ||
                          std::string(c.phase) == "runway_change" || std::string(c.phase) == "aboutToCrash";
    auto a = fly(l, 5, 300, 400, airborne ? 300 : 0, 140, c.phase);
    // The aircraft of slot 5 is prepared again for every row and key, so the plan and the fields
    // below are set afresh each time. Otherwise the state left by the previous command would leak
    // into the next case.
    a->flightPlan = std::make_shared<level_test::CountingPlan>(*a);
    // The titles that name a runway end in this text: "LANDING " and "RUNWAY 27L" for the inbound
    // row.
    a->panelInfoParameter = "RUNWAY 27L";
    a->speedAdjusted = c.speedAdjusted;
    a->instruction = c.instruction;
    a->type = &AircraftType::B737;
    // Ends a wait left by an earlier row. Slot 30 may still be standing where that row put it, but
    // slot 5 no longer refers to it.
    a->stopForTraffic = -1;
    a->givingWay = false;
    if (c.givingWay) {
      // The other aircraft stands 20 to the right of slot 5, at the same y. The wait itself is set
      // by hand below, so the case does not depend on a separation pass finding it.
      fly(l, 30, 320, 400);
      a->stopForTraffic = 30;
      a->givingWay = true;
    }
    return a;
  }
};

TEST_F(CommandPanel, EachPanelShowsItsTitleAndTheButtonsOfItsConditions) {
  auto l = start();
  for (const Case& c : kCases) {
    SCOPED_TRACE(describe(c));
    auto a = prepare(*l, c);
    l->openPanel(*a);
    // Stops the test here on a missing panel, since the next lines dereference it.
    ASSERT_TRUE(l->panel);
    EXPECT_EQ(l->panel->panelClass, c.panel);
    EXPECT_EQ(l->panel->infoText->text, c.title);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(l->panel->caption(slot), c.captions[slot - 1]) << slot;
    // All rows share one level, so the panel is closed before the next row opens its own.
    l->closePanel();
  }
}

TEST_F(CommandPanel, EachDigitKeyActsOnTheButtonItsCaptionNamesOrDoesNothing) {
  auto l = start();
  for (const Case& c : kCases) {
    for (int digit = 1; digit <= 5; ++digit) {
      SCOPED_TRACE(describe(c) + " key " + std::to_string(digit));
      // Prepared again for each digit, because a command can change the aircraft: GO AROUND moves
      // it to another phase, and the next key would then meet a different panel.
      auto a = prepare(*l, c);
      l->openPanel(*a);
      auto opened = l->panel;
      ASSERT_TRUE(opened);
      readBacks.clear();
      // The digit keys have consecutive codes, so digit 4 is Digit1 + 3.
      hp.key(platform::keys::Digit1 + digit - 1);
      const std::string expected = c.keyReadBacks[digit - 1];
      if (expected.empty()) {
        EXPECT_TRUE(readBacks.empty());
        // Compares the panel object itself, so a panel closed and opened again with the same
        // content would fail too.
        EXPECT_EQ(l->panel, opened);  // the panel stays open
      } else {
        ASSERT_EQ(readBacks.size(), 1u);
        EXPECT_EQ(readBacks[0].key, expected);
        EXPECT_FALSE(l->panel);  // every button closes the panel, a rebuilt one too
        // -1 stands for no open panel.
        EXPECT_EQ(l->aPanelIsOpen, -1);
      }
      // Needed after a key without effect, which leaves the panel open. After a command it runs
      // with the panel already closed.
      l->closePanel();
      // The level can still be paused at this point; resuming makes the next press start from a
      // running level.
      if (l->paused) l->unPause();
    }
  }
}

// "0" and "6" lie directly on either side of the accepted digits, so a range check that is off by
// one shows up here. One panel is used for all the codes and must outlast each of them.
TEST_F(CommandPanel, OtherKeysDoNothing) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);
  l->openPanel(*a);
  auto opened = l->panel;
  // "0", "6", the numeric keypad's "1" and "5", a letter, Enter.
  for (int code : {48, 54, 0x40000059, 0x4000005D, 65, platform::keys::Enter}) {
    hp.key(code);
    EXPECT_EQ(l->panel, opened) << code;
  }
  EXPECT_TRUE(readBacks.empty());
}

// Positions are relative to the panel's centre, with half the frame, 143.5 by 70, taken off. Rows
// start at 32, 65 and 98, that is 33 apart, which gives y = -38, -5 and 28. The right half of row
// 3 starts at 162, so its x is 18.5, against -113.5 for the left edge.
TEST_F(CommandPanel, ButtonsSitOnTheirRowsAndHalves) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);  // inbound: rows 1 and 2 wide, row 3 halves
  l->openPanel(*a);
  auto& p = *l->panel;
  EXPECT_EQ(p.button_1->x, 30 - 143.5);
  EXPECT_EQ(p.button_1->y, 32 - 70);
  EXPECT_EQ(p.button_2->y, 65 - 70);
  EXPECT_EQ(p.button_3->x, 30 - 143.5);
  EXPECT_EQ(p.button_3->y, 98 - 70);
  EXPECT_EQ(p.button_4->x, 162 - 143.5);
  EXPECT_EQ(p.button_4->y, 98 - 70);
  // An empty slot has no button object at all, so code that walks the slots must check before
  // using one.
  EXPECT_FALSE(p.button_5);
  EXPECT_EQ(p.button_1->asset().name, "BigButton");
  EXPECT_EQ(p.button_3->asset().name, "LeftButton");
  EXPECT_EQ(p.button_4->asset().name, "RightButton");
  // Captions are centred about their point: slot position + caption offset - half the frame.
  EXPECT_DOUBLE_EQ(p.button1text->x + p.button1text->width / 2, 30 + 110 - 143.5);
  EXPECT_DOUBLE_EQ(p.button3text->x + p.button3text->width / 2, 30 + 48 - 143.5);
  EXPECT_DOUBLE_EQ(p.button4text->x + p.button4text->width / 2, 162 + 41 - 143.5);
  EXPECT_EQ(p.button1text->y, 32 + 4 - 70);
  // The caption lies over its button and must not take the pointer in its place.
  EXPECT_FALSE(p.button1text->mouseEnabled);
  EXPECT_EQ(p.button1text->format.size, 14);
}

TEST_F(CommandPanel, TitlesSitLowerOnThePanelsWithoutRows) {
  struct Row {
    const char* panel;
    double y;
  } rows[] = {
      {"Panel_expedite_off", -20}, {"Panel_heli_climb", -15}, {"Panel_taxi_in", 0}, {"Panel_inbound", -65}};
  // Reads the titles from the table without opening a panel. A greater y is lower: -65 is close to
  // the top edge at -70, and 0 is the middle of the panel.
  for (const Row& r : rows) {
    ASSERT_TRUE(panelTable(r.panel)) << r.panel;
    EXPECT_EQ(panelTable(r.panel)->titleY, r.y) << r.panel;
  }
  EXPECT_EQ(panelTables().size(), 17u);
  // An unknown name gives an empty result, which callers have to test before reading the table.
  EXPECT_FALSE(panelTable("Panel_nothing"));
}

TEST_F(CommandPanel, AClickOnAButtonGivesItsCommandAndClosesThePanel) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);
  l->openPanel(*a);
  // The panel grows after it opens, so the button's bounds are measured when it has its full size.
  // Measured earlier, they would give a rectangle that the button then outgrows.
  hp.advance(400);  // grown to full size
  auto panel = l->panel;
  // Bounds are asked for in main's coordinates because the tap below is given in them too.
  const platform::Rect b = panel->button_2->bounds(main.get());
  hp.tap(*main, b.x + b.w / 2, b.y + b.h / 2);
  EXPECT_EQ(keys(), std::vector<std::string>{"going_around"});
  EXPECT_EQ(a->flightPhase, "go_around");
  EXPECT_FALSE(l->panel);  // the rebuilt panel of the new phase is closed too
}

TEST_F(CommandPanel, TheCloseButtonClosesThePanelWithoutACommand) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);
  l->openPanel(*a);
  hp.advance(400);
  // The tap goes to the centre of the button as drawn, so this covers the pointer path and not
  // just the handler.
  const platform::Rect b = l->panel->panelCloseButton->bounds(main.get());
  hp.tap(*main, b.x + b.w / 2, b.y + b.h / 2);
  EXPECT_FALSE(l->panel);
  EXPECT_TRUE(readBacks.empty());
}

TEST_F(CommandPanel, APanelFollowsAPressedPointerAndStaysWhereReleased) {
  auto l = start();
  auto a = prepare(*l, kCases[11]);  // expedite off: a panel without buttons
  l->openPanel(*a);
  hp.advance(400);
  auto panel = l->panel;
  const double x0 = panel->x, y0 = panel->y;
  // The press lands 100 left of and 40 below the panel's own position, inside the frame. The
  // pointer then moves by (-60, -50) and the panel by the same amount: it keeps the offset of the
  // grab and does not jump to the pointer.
  hp.press(*main, x0 - 100, y0 + 40);
  hp.moveTo(*main, x0 - 160, y0 - 10);
  EXPECT_EQ(panel->x, x0 - 60);
  EXPECT_EQ(panel->y, y0 - 50);
  hp.releaseAt(*main, x0 - 160, y0 - 10);
  // After the release the pointer goes on moving, and the panel must stay where it was dropped.
  hp.moveTo(*main, x0, y0);
  EXPECT_EQ(panel->x, x0 - 60);
  EXPECT_EQ(l->panel, panel);
}

TEST_F(CommandPanel, AButtonActsOnceEvenWhenItsPanelIsKeptOpen) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);
  l->openPanel(*a);
  // Keeps a handle of its own, so the second click can reach the same panel whatever the level has
  // done with it after the first.
  auto panel = l->panel;
  // The number is the slot, not the key: slot 3 carries "4 - SLOW".
  panel->button_3_clicked();
  panel->button_3_clicked();  // the same button again: its hook is gone
  EXPECT_EQ(keys(), std::vector<std::string>{"slow_down"});
}

TEST_F(CommandPanel, AConditionChangeAloneDoesNotRebuildTheOpenPanel) {
  auto l = start();
  auto a = prepare(*l, kCases[12]);  // taxiing in, not giving way
  l->openPanel(*a);
  auto panel = l->panel;
  fly(*l, 30, 320, 400);
  // Just stopForTraffic is set by hand; prepare() left givingWay false. The rebuilt panel below
  // offers CONTINUE TAXIING all the same.
  a->stopForTraffic = 30;
  EXPECT_EQ(l->panel, panel);
  // The captions were chosen when the panel was built, so the open one still shows slot 2 empty.
  EXPECT_EQ(panel->caption(2), "");
  a->manipulateAircraft({.flightPhase = "loading"});  // a phase change rebuilds it
  ASSERT_TRUE(l->panel);
  EXPECT_NE(l->panel, panel);
  EXPECT_EQ(l->panel->caption(2), "1 - CONTINUE TAXIING");
  EXPECT_EQ(l->panel->infoText->text, "LOADING AIRCRAFT");
}

// Key "4" is pressed while the level stands still; the command is carried out and the panel closes
// without waiting for play to resume.
TEST_F(CommandPanel, KeysAndButtonsActWhilePaused) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);
  l->openPanel(*a);
  l->pause();
  hp.key(platform::keys::Digit1 + 3);
  EXPECT_EQ(keys(), std::vector<std::string>{"slow_down"});
  EXPECT_FALSE(l->panel);
}

TEST_F(CommandPanel, ATakeoffClearanceChosenAtTheMomentOfTheClick) {
  auto l = start();
  auto a = prepare(*l, kCases[20]);  // taxi out, hold short: row 1 reads "1 - LINE UP"
  l->openPanel(*a);
  auto panel = l->panel;
  a->instruction = "line_up";  // changed meanwhile; the panel is not rebuilt
  // The caption still reads "1 - LINE UP", but the key looks at the instruction as it is now. With
  // "line_up" already given, row 1 means HOLD SHORT, as in the next row of the table.
  panel->keyDownHandler(platform::keys::Digit1);
  EXPECT_EQ(keys(), std::vector<std::string>{"hold_short"});
}

TEST_F(CommandPanel, AnUnknownPanelClassGivesABarePanelAndALogLine) {
  auto l = start();
  auto a = prepare(*l, kCases[0]);
  // Built directly, not through openPanel, because the level picks the class itself. The title is
  // passed in ready-made.
  auto bare = PanelSuper::create("Panel_missing", *l, *a, "TITLE");
  EXPECT_EQ(bare->panelClass, "Panel_missing");
  EXPECT_EQ(bare->infoText->text, "TITLE");
  // Asking for a slot without a button gives an empty caption, and the key press below finds
  // nothing to act on.
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(bare->caption(slot), "");
  bare->keyDownHandler(platform::keys::Digit1);
  EXPECT_TRUE(readBacks.empty());
}
