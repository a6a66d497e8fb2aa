#pragma once
// Runs a scenario headless: starts a screen on the virtual clock with a seed, places the
// scenario's aircraft as a spawner does, runs the frames, calls the scenario's commands,
// and writes one CSV line per active aircraft per frame plus a "# frame F: ..." line for
// every booking, popup, alert and crash. The format is described in README.md.
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace sim {

// Runs `scenario` and writes its output to `out`. Returns 0, or 2 with a message on `err`
// when the scenario cannot run (unknown screen, plan, slot or command).
int runScenario(const nlohmann::json& scenario, std::ostream& out, std::ostream& err);

// The same for scenario text (JSON); a parse error is reported on `err` with 2.
int runScenarioText(const std::string& text, std::ostream& out, std::ostream& err);

// A number as the output writes it: 4 decimals, no negative zero.
std::string fixed4(double v);
// An event argument as the output writes it: bare, or quoted with escapes.
std::string quoteArg(const std::string& a);

}  // namespace sim
