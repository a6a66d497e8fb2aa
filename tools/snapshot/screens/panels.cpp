// Each command panel open over a shift of airport 1 (panel_<phase>, and a few conditions),
// and a heading drag with its needle and runway arrow (drag_heading, drag_runway).
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "tools/UserProfile.h"

namespace {

// One row is the state forced onto the aircraft before its panel opens. The row's screen string is
// also the name the shot is registered under, so it has to differ from row to row.
struct PanelShot {
  const char* screen;
  const char* phase;
  const char* speedAdjusted;
  const char* instruction;
  bool givingWay;
  // Copied as it stands into the aircraft's panelInfoParameter; helicopter rows put HELIPAD here
  // instead of a runway.
  const char* runway;
  // Also decides the shadow and how far the ground position lies below the picture; 0 means on the
  // ground.
  double altitude;
};

// Stays at namespace scope and above the registration below, which walks it during static
// initialisation and keeps references to its rows for later.
const PanelShot kShots[] = {
    {"panel_inbound", Phase::inbound, SpeedStep::normal, Instruction::hold_short, false, "RUNWAY 27L", 600},
    {"panel_inbound_slow", Phase::inbound, SpeedStep::slow, Instruction::hold_short, false, "RUNWAY 27L",
     600},
    {"panel_final_approach", Phase::final_approach, SpeedStep::fast, Instruction::hold_short, false,
     "RUNWAY 18", 300},
    {"panel_runway_change", Phase::runway_change, SpeedStep::normal, Instruction::hold_short, false,
     "RUNWAY 27R", 400},
    {"panel_vectors", Phase::vectors, SpeedStep::normal, Instruction::hold_short, false, "RUNWAY 27L", 400},
    {"panel_go_around", Phase::go_around, SpeedStep::normal, Instruction::hold_short, false, "RUNWAY 27L",
     400},
    {"panel_hold", Phase::hold, SpeedStep::normal, Instruction::hold_short, false, "RUNWAY 27L", 500},
    {"panel_climbout", Phase::climbout, SpeedStep::normal, Instruction::cleared_for_takeoff, false,
     "RUNWAY 27L", 300},
    {"panel_landing_roll", Phase::landing_roll, SpeedStep::normal, Instruction::hold_short, false,
     "RUNWAY 27L", 0},
    {"panel_expedite_off", Phase::expedite_off, SpeedStep::normal, Instruction::hold_short, false,
     "RUNWAY 27L", 0},
    {"panel_taxi_in", Phase::taxi_in, SpeedStep::normal, Instruction::hold_short, true, "RUNWAY 27L", 0},
    {"panel_loading", Phase::loading, SpeedStep::normal, Instruction::hold_short, false, "RUNWAY 27L", 0},
    {"panel_taxi_short", Phase::taxi_in_short, SpeedStep::normal, Instruction::hold_short_of_a_runway, false,
     "RUNWAY 27R", 0},
    {"panel_request_taxi", Phase::request_taxi, SpeedStep::normal, Instruction::hold_short, false,
     "RUNWAY 27L", 0},
    {"panel_taxi_out", Phase::taxi_out, SpeedStep::normal, Instruction::hold_short, false, "RUNWAY 27L", 0},
    {"panel_taxi_out_immediate", Phase::taxi_out, SpeedStep::normal, Instruction::cleared_immediate_takeoff,
     false, "RUNWAY 27L", 0},
    {"panel_past_hold_line", Phase::past_hold_line, SpeedStep::normal, Instruction::line_up, false,
     "RUNWAY 27L", 0},
    {"panel_takeoff", Phase::takeoff_roll, SpeedStep::normal, Instruction::cleared_for_takeoff, false,
     "RUNWAY 27L", 0},
    {"panel_heli_dep", Phase::heli_request_departure, SpeedStep::normal, Instruction::hold_short, false,
     "HELIPAD", 0},
    {"panel_heli_climb", Phase::heli_climb, SpeedStep::normal, Instruction::hold_short, true, "HELIPAD", 20},
};

// A shift of airport 1 a few seconds in, with its first aircraft at (x, y) on the screen.
Level* startShift(snapshot::ScreenContext& ctx, std::shared_ptr<Aircraft>& plane, double x, double y,
                  double altitude) {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.levelStyle = 1;
  main.tutorialSeen.skip = true;
  main.nextEvent(nullptr, "level1");
  auto* level = dynamic_cast<Level*>(main.gameState.get());
  // On this path plane is still null, so callers test the returned level before they touch the
  // aircraft.
  if (!level) return nullptr;
  ctx.host.advance(2000);
  // Slot 5 is taken over whatever it was doing, so the pool must hold at least six aircraft.
  plane = level->pool.aircraft[5];
  plane->active = true;
  plane->visible = true;
  plane->setAircraftType(Livery::B737_red);
  // x and y say where the picture goes; the ground position lies 0.05 of the altitude lower. With
  // y 420 and altitude 600, posY is 450; at altitude 0 the two coincide. Each assigned value
  // equals its current one, so the aircraft has no change of speed, heading or altitude to carry
  // out.
  plane->manipulateAircraft({.posX = x,
                             .posY = y + 0.05 * altitude,
                             .speed = 0,
                             .speedAssigned = 0,
                             .heading = 250,
                             .headingAssigned = 250,
                             .altitude = altitude,
                             .altitudeAssigned = altitude});
  plane->setPicturePos(x, y);
  if (plane->body) plane->body->visible = true;  // a route shows the picture; none runs here
  if (plane->shadow) plane->shadow->visible = altitude > 0;
  return level;
}

// Builds a fresh shift for each shot, then writes the row's state straight into the aircraft
// rather than flying it there.
void shootPanel(snapshot::ScreenContext& ctx, const PanelShot& s) {
  std::shared_ptr<Aircraft> a;
  Level* level = startShift(ctx, a, 360, 420, s.altitude);
  if (!level) return;
  a->flightPhase = s.phase;
  a->speedAdjusted = s.speedAdjusted;
  a->instruction = s.instruction;
  a->panelInfoParameter = s.runway;
  if (s.givingWay) {
    a->stopForTraffic = 6;
    a->givingWay = true;
  }
  // Opened only after the fields above are set, so the panel starts from the row's state and not
  // from what startShift left.
  level->openPanel(*a);
  ctx.host.advance(500);
  // Raises a smaller frame count to 2 and leaves a larger request alone.
  ctx.frames = std::max(ctx.frames, 2);
}

// Presses on the aircraft and moves without ever releasing, so the drag is still under way when
// the picture is taken.
void shootDrag(snapshot::ScreenContext& ctx, double toX, double toY) {
  std::shared_ptr<Aircraft> a;
  Level* level = startShift(ctx, a, 420, 470, 300);
  if (!level) return;
  Main& main = level->main();
  // The same point startShift was given for the picture; change both together or the press misses
  // the aircraft.
  ctx.host.press(main, 420, 470);
  // Six equal steps, the last exactly on the target. Towards (660, 305) each adds 40 to x and
  // takes 27.5 from y, so the first move goes to (460, 442.5).
  for (int i = 1; i <= 6; ++i) ctx.host.moveTo(main, 420 + (toX - 420) * i / 6, 470 + (toY - 470) * i / 6);
  ctx.frames = std::max(ctx.frames, 2);
}

// The lambda is called on the spot, so the screens register as a side effect of initialising this
// constant; its value is never read.
[[maybe_unused]] const bool registered = [] {
  // Capturing s by reference binds to the row in kShots, not to the loop variable, so it stays
  // valid after the loop ends.
  for (const PanelShot& s : kShots)
    snapshot::registerScreen(s.screen, std::string("the command panel of phase ") + s.phase,
                             [&s](snapshot::ScreenContext& ctx) { shootPanel(ctx, s); });
  snapshot::registerScreen("drag_heading", "a heading drag: the needle under the aircraft",
                           [](snapshot::ScreenContext& ctx) { shootDrag(ctx, 250, 600); });
  snapshot::registerScreen("drag_runway", "a drag over runway 27R: the needle and the runway arrow",
                           [](snapshot::ScreenContext& ctx) { shootDrag(ctx, 660, 305); });
  return true;
}();

}  // namespace
