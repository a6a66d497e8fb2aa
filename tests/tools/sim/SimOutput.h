#pragma once
// Running the scenarios of tools/sim/scenarios and reading the runner's output in tests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace sim_test {

// The output of the scenario `name` (tools/sim/scenarios/NAME.json); a failure when it
// cannot run.
inline std::string runScenarioFile(const std::string& name) {
  std::ifstream file(std::string(ATC_SOURCE_DIR) + "/tools/sim/scenarios/" + name + ".json");
  EXPECT_TRUE(file) << name;
  std::stringstream text;
  text << file.rdbuf();
  std::ostringstream out, err;
  EXPECT_EQ(sim::runScenarioText(text.str(), out, err), 0) << name << ": " << err.str();
  return out.str();
}

// The comma-separated fields of one state line.
inline std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) out.push_back(field);
  return out;
}

}  // namespace sim_test
