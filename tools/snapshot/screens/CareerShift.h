#pragma once
// The start the career screens share: the game's root on the stage and a fresh profile in
// play, every airport at progress state 0 but `airport` at --state S, ranked Trainee so that
// no coaching popup covers the picture, playing endurance with --weather as asked. The
// caller may change more of Main before it opens the shift.
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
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

// The shift of `airport`, or nullptr when none was made.
inline Level* openCareerShift(Main& main, int airport) {
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  return dynamic_cast<Level*>(main.gameState.get());
}

}  // namespace snapshot
