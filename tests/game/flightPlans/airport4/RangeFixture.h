#pragma once
// A started level with airport 4's test range on it, recording every call the level
// reports (with the virtual time) and counting the range's pictures on the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flightPlans/airport4/TestRange.h"
#include "game/levels/LevelFixture.h"

namespace range_test {

struct Event {
  std::string call;
  std::vector<std::string> args;
  double atMs;
};

class RangeFixture : public level_test::LevelFixture {
 protected:
  RangeFixture() {
    main->level = 4;
    level = startLevel();
    level->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      events.push_back({call, args, hp.scheduler().now()});
    };
    range = std::make_unique<TestRange>(level->field, level->dialogs, level->pool);
  }

  template <class T>
  int onLevel() const {
    int n = 0;
    for (const auto& c : level->children())
      if (std::dynamic_pointer_cast<T>(c)) ++n;
    return n;
  }
  bool isOnLevel(const platform::DisplayObject& o) const { return o.parent() == level.get(); }
  std::vector<Event> calls(const std::string& call) const {
    std::vector<Event> out;
    for (const auto& e : events)
      if (e.call == call) out.push_back(e);
    return out;
  }
  int plays(const std::string& sound) {
    int n = 0;
    for (const auto& p : hp.sound().plays())
      if (p.name == sound) ++n;
    return n;
  }

  std::shared_ptr<level_test::ProbeLevel> level;
  std::unique_ptr<TestRange> range;
  std::vector<Event> events;
};

}  // namespace range_test
