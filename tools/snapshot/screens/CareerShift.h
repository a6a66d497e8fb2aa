#pragma once
// The start the career screens share: the game's root on the stage and a fresh profile in
// play, every airport at progress state 0 but `airport` at --state S, ranked Trainee so that
// no coaching popup covers the picture, playing endurance with --weather as asked. The
// caller may change more of Main before it opens the shift.
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Aircraft.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "tools/UserProfile.h"

namespace snapshot {

inline Main& prepareCareerShift(ScreenContext& ctx, int airport) {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  for (int n = 1; n <= 6; ++n) main.currentProfile.setNumber(UserProfile::kUnlocks, n, 0);
  main.currentProfile.setNumber(UserProfile::kUnlocks, airport, ctx.intOption("state", 0));
  main.currentProfile.setRank("Trainee");
  main.levelStyle = PlayStyle::endurance;
  main.weather = ctx.intOption("weather", 0) != 0;
  return main;
}

// The simple controller of a played shift: sends a waiting aircraft on (taxi for departure,
// cross the runway, cleared for takeoff, helicopters cleared) and leaves the sky to the routes.
inline void sendOn(Aircraft& a) {
  const std::string& phase = a.flightPhase;
  const std::string& instruction = a.instruction;
  const bool cleared = instruction == Instruction::cleared_for_takeoff ||
                       instruction == Instruction::cleared_immediate_takeoff;
  if (phase == Phase::request_taxi)
    a.pushBack();
  else if (phase == Phase::taxi_in_short && instruction == Instruction::hold_short_of_a_runway)
    a.cross_a_runway();
  else if ((phase == Phase::taxi_out || phase == Phase::past_hold_line) && !cleared)
    a.cleared_for_takeoff();
  else if (phase == Phase::heli_request_departure)
    a.cleared_for_takeoff();
}

// The shift of `airport`, or nullptr when none was made.
inline Level* openCareerShift(Main& main, int airport) {
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  return dynamic_cast<Level*>(main.gameState.get());
}

}  // namespace snapshot
