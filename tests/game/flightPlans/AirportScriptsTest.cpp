// Every airport's shift script, as its folder fills it: shares that add up to 100, one-shot
// flags within 1 to 41 and each used once, a type table for every type key of its streams,
// an action of its hook for every name its checks give, every switch a member of its hook,
// every state case's covers placed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "flightPlans/AirportHook.h"
#include "flightPlans/Airports.h"
#include "flightPlans/Cover.h"
#include "game/levels/LevelFixture.h"
#include "general/Livery.h"
#include "levels/AirportShift.h"

using namespace level_test;

namespace {

// Checks the tables of all six airports for mistakes that compile without complaint, such as a
// missing type table, a flag used twice or an action name that the hook doesn't know. The first
// test reads the records alone; the others build an AirportShift for each airport and hold its
// record against the live hook and the covers placed. A new airport or table entry is covered
// without a change here as long as the number stays within the loops' 1 to 6.
TEST(ShiftScripts, SharesFlagsAndTypeKeysHoldTogether) {
  for (int n = 1; n <= 6; ++n) {
    const airports::AirportRecord& r = airports::record(n);
    int shares = 0;
    for (const airports::Arrival& a : r.primary) shares += a.share;
    // An airport whose primary arrivals carry no shares at all sums to 0 and is let through; any
    // other sum must be exactly 100.
    if (shares) EXPECT_EQ(shares, 100) << "airport " << n;
    std::set<int> flags;
    for (const shift::Check& c : r.checks) {
      EXPECT_TRUE(c.flag >= 1 && c.flag <= 41) << "airport " << n << " flag " << c.flag;
      // insert() reports false for a number already in the set, which means that two checks would
      // share one flag.
      EXPECT_TRUE(flags.insert(c.flag).second) << "airport " << n << " flag " << c.flag << " twice";
    }
    std::vector<const char*> keys;
    for (const airports::Arrival& a : r.primary) keys.push_back(a.typeKey);
    for (const airports::Opening& o : r.opening) keys.push_back(o.typeKey);
    for (const airports::Stream* s : {&r.special1, &r.special2})
      for (const airports::Arrival& a : s->arrivals) keys.push_back(a.typeKey);
    // Keys come from the primary, opening and both special lists. A null key stands for an arrival
    // without a type table and is skipped.
    for (const char* key : keys)
      if (key) EXPECT_TRUE(shift::tableFor(r.types, key)) << "airport " << n << " type key " << key;
    for (const shift::TypeTable& t : r.types)
      for (const shift::TypeRow& row : t.rows) {
        ASSERT_TRUE(row.livery) << "airport " << n;
        // A row that depends on a switch needs a second livery for the time when the switch is
        // off.
        if (row.whileOn) EXPECT_TRUE(row.otherwise) << "airport " << n << " " << row.livery->key;
      }
  }
}

TEST_F(LevelFixture, EveryHookActionAShiftScriptNamesIsOneItsAirportKnows) {
  for (int n = 1; n <= 6; ++n) {
    auto shift = std::make_shared<AirportShift>(*main, n);
    // The actions are really carried out, one after another on the same shift, so each must cope
    // with what the earlier ones left.
    for (const shift::Check& c : airports::record(n).checks)
      for (const shift::Action& a : c.actions)
        if (a.act == shift::Act::Hook) EXPECT_TRUE(shift->callHook(a.calls, static_cast<int>(a.value))) << n;
  }
}

TEST_F(LevelFixture, EverySwitchAShiftScriptNamesIsAMemberOfItsAirportsHook) {
  for (int n = 1; n <= 6; ++n) {
    const airports::AirportRecord& r = airports::record(n);
    std::vector<shift::Switch> named;
    for (const shift::StateCase& c : r.states)
      named.insert(named.end(), c.switches.begin(), c.switches.end());
    for (const shift::Check& c : r.checks) {
      // Unset switches are collected as well and skipped in the loop at the end.
      named.push_back(c.whileOff);
      for (const shift::Action& a : c.actions)
        if (a.act == shift::Act::SetSwitch) named.push_back(a.turns);
    }
    for (const shift::TypeTable& t : r.types)
      for (const shift::TypeRow& row : t.rows) named.push_back(row.whileOn);
    auto shift = std::make_shared<AirportShift>(*main, n);
    const AirportHook& hook = shift->hook();
    // typeid on the reference gives the hook's actual class, not AirportHook, so a switch taken
    // from another airport's hook is found out.
    for (const shift::Switch& s : named)
      if (s) EXPECT_EQ(*s.hook, typeid(hook)) << "airport " << n << " names a switch of " << s.hook->name();
  }
}

TEST_F(LevelFixture, EveryProgressStatePlacesTheCoversItsCaseNames) {
  for (int n = 1; n <= 6; ++n)
    for (const shift::StateCase& c : airports::record(n).states)
      for (int state : c.states) {
        // The state has to be in the profile before the shift is made, and each state gets a new
        // shift, so covers of the previous one can't be counted.
        main->currentProfile.setNumber(UserProfile::kUnlocks, n, state);
        auto shift = std::make_shared<AirportShift>(*main, n);
        size_t covers = 0;
        for (const auto& cover : {shift->construction, shift->helipadCover, shift->floatDockCover})
          if (cover) {
            ++covers;
            EXPECT_FALSE(cover->asset().placeholder) << n << " " << cover->name;
          }
        EXPECT_EQ(covers, c.covers.size()) << "airport " << n << " state " << state;
        EXPECT_EQ(shift->ground.facilityOpen(1), c.facility1) << "airport " << n << " state " << state;
        EXPECT_EQ(shift->ground.facilityOpen(2), c.facility2) << "airport " << n << " state " << state;
      }
}

}  // namespace
