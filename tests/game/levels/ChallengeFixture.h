#pragma once
// A stored profile in play (its six progress states as the level chooser leaves them, airport
// 3's as given), then the challenge of a screen key, on the headless harness.
#include <memory>
#include <string>
#include <vector>

#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "levels/ChallengeShift.h"
#include "popups/Alert.h"
#include "support/GameHarness.h"
#include "tools/UserProfile.h"

namespace challenge_test {

inline void storedProfileInPlay(GameHarness& h, double unlocks3 = 0) {
  h.failFeed();
  h.start();
  h.advance(200);
  Main& m = h.main();
  m.currentProfile = UserProfile(h.services().date);
  for (int airport = 1; airport <= 6; ++airport)
    m.currentProfile.setNumber(UserProfile::kUnlocks, airport, 0);
  m.currentProfile.setNumber(UserProfile::kUnlocks, 3, unlocks3);
  m.profileArray->items.push_back(m.currentProfile.record());
  m.storeData()->set("savedProfileArray", m.profileArray);
}

template <class C = ChallengeShift>
std::shared_ptr<C> startChallenge(GameHarness& h, const std::string& key, double unlocks3 = 0) {
  storedProfileInPlay(h, unlocks3);
  h.startScreen(key);
  return h.screen<C>();
}

// The texts of the alerts on show, bottom first.
inline std::vector<std::string> alertTexts(GameHarness& h) {
  std::vector<std::string> out;
  for (const auto& a : h.findAll<Alert>()) out.push_back(a->alertText);
  return out;
}

// Slot `slot` put in play on a plan of the level's airport ("Vectors", "Hold") at (x, y).
inline std::shared_ptr<Aircraft> fly(Level& level, int slot, const char* plan, double x, double y,
                                     double heading, double altitude) {
  auto a = level.pool.aircraft[slot];
  auto route = createRoute(plan, *a);
  if (!route) return nullptr;
  a->active = true;
  a->manipulateAircraft(route, plan == std::string("Hold") ? "hold" : "vectors", x, y, 200, 200, heading,
                        heading, altitude, altitude);
  a->setAircraftType(Livery::B737_red);
  return a;
}

}  // namespace challenge_test
