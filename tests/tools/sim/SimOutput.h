#pragma once
// Reading the scenario runner's output in tests.
#include <sstream>
#include <string>
#include <vector>

namespace sim_test {

// The comma-separated fields of one state line.
inline std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) out.push_back(field);
  return out;
}

}  // namespace sim_test
