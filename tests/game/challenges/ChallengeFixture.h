#pragma once
// A stored profile in play (its six progress states as the level chooser leaves them, airport
// 3's as given), then the challenge of a screen key, on the headless harness.
#include <memory>
#include <string>

#include "levels/ChallengeShift.h"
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

}  // namespace challenge_test
