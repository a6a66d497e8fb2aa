// A menu screen reached by its screen key, with a guest profile in play
// (--key chooseProfile | showProfile | trophyCase | chooseLevel | challenges). --point X,Y
// rests the pointer on a design point (a hover tip, a cluster); --tap X,Y taps one first;
// --profiles N stores N profiles first (the chooser's grid).
#include <algorithm>
#include <cstdio>
#include <memory>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Main.h"
#include "tools/UserProfile.h"

namespace {
bool point(const std::string& text, double& x, double& y) {
  return !text.empty() && std::sscanf(text.c_str(), "%lf,%lf", &x, &y) == 2;
}
}  // namespace

SNAPSHOT_SCREEN(menu,
                "a menu screen (--key chooseProfile|showProfile|trophyCase|chooseLevel|challenges, "
                "--tap X,Y, --point X,Y, --profiles N)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  const int stored = ctx.intOption("profiles", 0);
  static const char* const kRanks[] = {"Nervous New Hire", "Trainee",    "Safe Controller",
                                       "Tin Pusher",       "Supervisor", "Guru"};
  static const char* const kNames[] = {"Robin", "Sam", "Alex", "Kim",  "Jo",   "Guest",
                                       "Pat",   "Lee", "Mika", "Noor", "Ines", "Tomás"};
  for (int i = 0; i < stored; ++i) {
    UserProfile p(ctx.platform().date, main.profileArray);
    p.setName(kNames[i % 12]);
    p.setRank(kRanks[i % 6]);
    main.profileArray->items.push_back(p.record());
  }
  main.currentProfile = UserProfile(ctx.platform().date, main.profileArray);
  main.nextEvent(main.gameState.get(), ctx.option("key", "chooseLevel"));
  ctx.host.runFrames(2);
  double x, y;
  if (point(ctx.option("tap"), x, y)) {
    ctx.host.tap(main, x, y);
    ctx.host.runFrames(2);
  }
  if (point(ctx.option("point"), x, y)) {
    // Twice, as a resting mouse does: what the first move opened is then under the pointer.
    ctx.host.moveTo(main, x - 1, y);
    ctx.host.runFrames(1);
    ctx.host.moveTo(main, x, y);
  }
  ctx.frames = std::max(ctx.frames, 10);
}
