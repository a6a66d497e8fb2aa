#pragma once
// A level of a chosen airport (with that airport's drop rectangles) on the headless
// platform, recording the pilots' read-backs and the alerts it opens. Tutorial alerts are
// skipped unless a test asks for them (they pause the level).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flightPlans/Airports.h"
#include "game/levels/LevelFixture.h"

namespace command_test {

struct ReadBack {
  int slot;
  std::string key;
  std::string runway;
};

class CommandFixture : public level_test::LevelFixture {
 protected:
  CommandFixture() { main->tutorialSeen.skip = true; }

  std::shared_ptr<level_test::ProbeLevel> start(int airport = 1) {
    main->level = airport;
    auto l = startLevel();
    l->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      if (call == "readBack" && args.size() == 3) readBacks.push_back({std::stoi(args[0]), args[1], args[2]});
      if (call == "openAlert" && args.size() == 2) alerts.push_back(args[1]);
    };
    return l;
  }

  // The keys of the read-backs so far, in order.
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& r : readBacks) out.push_back(r.key);
    return out;
  }
  std::string lastKey() const { return readBacks.empty() ? "" : readBacks.back().key; }

  std::vector<ReadBack> readBacks;
  std::vector<std::string> alerts;
};

}  // namespace command_test
