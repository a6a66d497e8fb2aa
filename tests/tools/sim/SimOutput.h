#pragma once
// Running the scenarios of tools/sim/scenarios and reading the runner's output in tests.
#include <gtest/gtest.h>

#include <algorithm>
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

// The event lines ("# frame F: ...") of the scenario `name`, whole and in order.
inline std::vector<std::string> eventsOf(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(runScenarioFile(name));
  for (std::string l; std::getline(in, l);)
    if (l.rfind("# ", 0) == 0) lines.push_back(l);
  return lines;
}

inline bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines holding `part`, in order.
inline std::vector<std::string> with(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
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
