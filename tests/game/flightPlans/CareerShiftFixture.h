#pragma once
// A career shift of one airport in a given progress state on the headless platform, with
// every call the level reports recorded with its time, and helpers that force the movement
// count before the next one-second tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/LevelFixture.h"
#include "levels/AirportShift.h"

namespace career_test {

class CareerShiftFixture : public level_test::LevelFixture {
 protected:
  // The shift of `airport` (its class L), every other airport open as the level chooser
  // leaves them.
  template <class L>
  std::shared_ptr<L> shift(int airport, int state = 0) {
    for (int n = 1; n <= 6; ++n)
      main->currentProfile.setNumber(UserProfile::kUnlocks, n, n == airport ? state : 0);
    main->level = airport;
    main->levelObserver = [this](const std::string& call, const std::vector<std::string>& args) {
      std::string line = call;
      for (const auto& a : args) line += "|" + a;
      events.push_back({hp.platform().scheduler.now(), line});
    };
    auto l = std::make_shared<L>(*main);
    startMs = hp.platform().scheduler.now();
    main->addChild(l);
    return l;
  }
  template <class H>
  static H& hookOf(AirportShift& l) {
    return static_cast<H&>(l.hook());
  }
  // Sets the counters to `n` movements and runs to just after the next one-second tick.
  void tickAt(Level& l, int n) {
    l.book.arrivals = n;
    l.book.departures = 0;
    const double now = hp.platform().scheduler.now();
    const double next = (static_cast<long long>(now - startMs) / 1000 + 1) * 1000.0 + startMs;
    hp.advance(next - now + 1);
  }
  std::vector<double> timesOf(const std::string& prefix) const {
    std::vector<double> t;
    for (const auto& e : events)
      if (e.line.rfind(prefix, 0) == 0) t.push_back(e.ms);
    return t;
  }
  bool saw(const std::string& prefix) const { return !timesOf(prefix).empty(); }
  // The lines that start with one of the prefixes, in order.
  std::vector<std::string> linesOf(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      for (const auto& p : prefixes)
        if (e.line.rfind(p, 0) == 0) {
          out.push_back(e.line);
          break;
        }
    return out;
  }

  // The shifts in which weather acts, and two in which it does not: weather off, and a
  // character spared it.
  struct WeatherCase {
    bool weather;
    const char* character;
    bool acts;
    std::string name() const {
      return std::string(character) + (weather ? " with weather" : " without weather");
    }
  };
  static std::vector<WeatherCase> weatherCases() {
    return {
        {true, "COCKY NEW HIRE", true}, {false, "COCKY NEW HIRE", false}, {true, "SEASONED VETERAN", false}};
  }
  // A fresh record of events, and the case's switch and character for the next shift.
  void prepare(const WeatherCase& c) {
    events.clear();
    main->weather = c.weather;
    main->currentProfile.setProfile(c.character);
  }

  struct Event {
    double ms;
    std::string line;
  };
  std::vector<Event> events;
  double startMs = 0;  // the shift was added at this time: its ticks fall each second after
};

}  // namespace career_test
