// A menu screen reached by its screen key, with a guest profile in play
// (--key chooseProfile | showProfile | trophyCase | chooseLevel | challenges). --point X,Y
// rests the pointer on a design point (a hover tip, a cluster); --tap X,Y taps one first;
// --profiles N stores N profiles first (the chooser's grid); --fixture 1 gives the profile in
// play a career: totals, best salaries, completed airports, a character and trophies.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Main.h"
#include "tools/UserProfile.h"

namespace {
// A profile some way into its career.
void fillCareer(UserProfile& p) {
  p.setName("Robin");
  p.setRank("Power Controller");
  p.setProfile("ROOKIE SAVANT");
  const double moved[] = {312, 250, 120, 0, 48, 1207};
  const double crashed[] = {2, 5, 1, 0, 3, 4};
  const double earned[] = {412350.5, 298000, 90250, 0, 31000, 2150000};
  for (int n = 1; n <= 6; ++n) {
    p.setNumber(UserProfile::kMovements, n, moved[n - 1]);
    p.setNumber(UserProfile::kMishaps, n, crashed[n - 1]);
    p.setNumber(UserProfile::kEarnings, n, earned[n - 1]);
    p.setHighScore(n, 1, earned[n - 1] / 2);
    p.setHighScore(n, 3, earned[n - 1] / 5);
  }
  p.setFlag(UserProfile::kSafeAirport, 1, true);
  p.setFlag(UserProfile::kSafeAirport, 6, true);
  p.setNumber(UserProfile::kUnlocks, 1, 4);
  p.setNumber(UserProfile::kUnlocks, 6, 4);
  p.setNumber(UserProfile::kNoMishapCount, 1, 140);
  p.setNumber(UserProfile::kNoMishapCount, 6, 510);
  p.setNumber(UserProfile::kMaxEarned, 1, 500000);
  p.setNumber(UserProfile::kMaxEarned, 2, 250000);
  p.setNumber(UserProfile::kMaxEarned, 6, 2000000);
  p.setAchievement("concorde", true);
}

bool point(const std::string& text, double& x, double& y) {
  return !text.empty() && std::sscanf(text.c_str(), "%lf,%lf", &x, &y) == 2;
}
}  // namespace

SNAPSHOT_SCREEN(menu,
                "a menu screen (--key chooseProfile|showProfile|trophyCase|chooseLevel|challenges, "
                "--tap X,Y, --point X,Y, --profiles N, --fixture 1)") {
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
  if (ctx.intOption("fixture", 0)) fillCareer(main.currentProfile);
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
