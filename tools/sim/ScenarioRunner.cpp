#include "ScenarioRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Intro.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"
#include "popups/Alert.h"
#include "tools/UserProfile.h"

namespace sim {

using nlohmann::json;

namespace {

constexpr size_t kMaxFixed4 = 320;  // the longest double with 4 decimals takes 315 characters

// Writes a number at `p` as "%.4f" writes it (correctly rounded, exact ties to even), but
// never "-0.0000"; returns the end. Most numbers are scaled to a whole count of ten
// thousandths: the product lies within half a unit in the last place of the exact value,
// so away from a tie by more than that it rounds as the exact value does. Ties, huge
// numbers, infinities and NaN go to the exact conversion.
char* writeFixed4(char* p, double v) {
  if (std::fabs(v) < 0.00005) v = 0;
  const double a = std::fabs(v);
  if (a < 1e11) {
    const double scaled = a * 10000;
    const double whole = std::floor(scaled);
    const double part = scaled - whole;  // exact
    if (std::fabs(part - 0.5) > scaled * 0x1p-52) {
      const uint64_t n = static_cast<uint64_t>(whole) + (part > 0.5 ? 1 : 0);
      if (v < 0) *p++ = '-';
      p = std::to_chars(p, p + 20, n / 10000).ptr;
      *p++ = '.';
      const auto decimals = static_cast<unsigned>(n % 10000);
      p[0] = static_cast<char>('0' + decimals / 1000);
      p[1] = static_cast<char>('0' + decimals / 100 % 10);
      p[2] = static_cast<char>('0' + decimals / 10 % 10);
      p[3] = static_cast<char>('0' + decimals % 10);
      return p + 4;
    }
  }
  return std::to_chars(p, p + kMaxFixed4, v, std::chars_format::fixed, 4).ptr;
}

char* writeText(char* p, const std::string& s) {
  std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

// The output of a run, gathered in one buffer and written once a frame (and when the run
// ends, also by a failure, so that the output holds everything up to it).
class Trace {
 public:
  explicit Trace(std::ostream& out) : out_(out), text_(1 << 16, '\0') {}
  ~Trace() { flush(); }
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Room for `n` more characters; end() then keeps what was written up to `end`.
  char* room(size_t n) {
    if (text_.size() - used_ < n) text_.resize(std::max(2 * text_.size(), used_ + n));
    return text_.data() + used_;
  }
  void end(const char* end) { used_ = static_cast<size_t>(end - text_.data()); }
  void append(const std::string& s) { end(writeText(room(s.size()), s)); }

  void flush() {
    if (used_ == 0) return;
    out_.write(text_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  std::ostream& out_;
  std::string text_;  // written up to used_
  size_t used_ = 0;
};

}  // namespace

std::string fixed4(double v) {
  char buf[kMaxFixed4];
  return std::string(buf, writeFixed4(buf, v));
}

// An argument as one word: quoted (with \n, \" and \\ escaped) when it is empty or holds
// a space, a quote, a backslash or a line break.
std::string quoteArg(const std::string& a) {
  if (!a.empty() && a.find_first_of(" \"\\\n\t") == std::string::npos) return a;
  std::string q = "\"";
  for (char c : a) {
    if (c == '\n')
      q += "\\n";
    else if (c == '"' || c == '\\')
      q += std::string("\\") + c;
    else
      q += c;
  }
  return q + "\"";
}

namespace {

using Command = std::function<void(Aircraft&, const json&)>;

// The aircraft methods a scenario may call, by name.
const std::map<std::string, Command>& commands() {
  static const std::map<std::string, Command> table = [] {
    std::map<std::string, Command> t;
    auto plain = [&t](const char* name, void (Aircraft::*fn)()) {
      t[name] = [fn](Aircraft& a, const json&) { (a.*fn)(); };
    };
    plain("goAround", &Aircraft::goAround);
    plain("hold", &Aircraft::hold);
    plain("slower", &Aircraft::slower);
    plain("faster", &Aircraft::faster);
    plain("expediteOffRunway", &Aircraft::expediteOffRunway);
    plain("continueTaxiing", &Aircraft::continueTaxiing);
    plain("hold_short", &Aircraft::hold_short);
    plain("line_up", &Aircraft::line_up);
    plain("cleared_for_takeoff", &Aircraft::cleared_for_takeoff);
    plain("cleared_immediate_takeoff", &Aircraft::cleared_immediate_takeoff);
    plain("abort_takeoff", &Aircraft::abort_takeoff);
    plain("hold_short_of_a_runway", &Aircraft::hold_short_of_a_runway);
    plain("cross_a_runway", &Aircraft::cross_a_runway);
    plain("pushBack", &Aircraft::pushBack);
    plain("recycle", &Aircraft::recycle);
    plain("crash", &Aircraft::crash);
    plain("possibleEmergency", &Aircraft::possibleEmergency);
    plain("outOfFuel", &Aircraft::outOfFuel);
    t["requestTaxi"] = [](Aircraft& a, const json& c) { a.requestTaxi(c.value("runway", std::string())); };
    // A drag released at (x, y): a runway, helipad or float-base drop, else a heading.
    t["drop"] = [](Aircraft& a, const json& c) {
      a.vector_mouseUp({c.at("x").get<double>(), c.at("y").get<double>()});
    };
    return t;
  }();
  return table;
}

std::optional<double> number(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<double>();
}

std::optional<std::string> text(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

using LevelCommand = std::function<void(Level&, const json&)>;

// The level calls a scenario may make, by name; they take no slot.
const std::map<std::string, LevelCommand>& levelCommands() {
  static const std::map<std::string, LevelCommand> table = [] {
    std::map<std::string, LevelCommand> t;
    // The shift's counters as given, without booking (no salary, profile or awards).
    t["setCounters"] = [](Level& l, const json& c) {
      if (auto a = c.find("arrivals"); a != c.end()) l.book.arrivals = a->get<int>();
      if (auto d = c.find("departures"); d != c.end()) l.book.departures = d->get<int>();
      l.bar.updateInfoBar();
    };
    t["pause"] = [](Level& l, const json&) { l.pause(); };
    t["unPause"] = [](Level& l, const json&) { l.unPause(); };
    // The OK of the alert on show, as the player presses it.
    t["alertOkay"] = [](Level& l, const json&) {
      if (l.dialogs.alert) l.dialogs.alert->okay();
    };
    return t;
  }();
  return table;
}

struct PendingCommand {
  int frame;
  int slot;  // -1: a level command
  std::string call;
  json args;
};

// The shift's settings, as the level chooser and the profile give them, before the level
// is built. A profile is made only when the scenario names one of its fields.
bool applySettings(const json& sc, Main& main, platform::Platform& platform, std::ostream& err) {
  const double intensity = sc.value("trafficIntensity", 5.0);
  if (!(intensity >= 0 && intensity <= 10) || intensity != std::floor(intensity)) {
    err << "sim: trafficIntensity must be a whole number 0 to 10\n";
    return false;
  }
  main.trafficIntensity = intensity;
  main.weather = sc.value("weather", false);
  main.emergencies = sc.value("emergencies", false);
  if (sc.contains("levelStyle")) {
    const int style = sc.at("levelStyle").get<int>();
    if (style != 0 && style != 1 && style != 3) {
      err << "sim: levelStyle must be 0, 1 (endurance) or 3 (sudden death)\n";
      return false;
    }
    main.levelStyle = style;
  }
  const bool ownKeys = sc.contains("character") || sc.contains("rank") || sc.contains("unlocks");
  if (!sc.contains("profile") && !ownKeys) return true;

  // The profile in play, also the one stored profile (the awards are written to it).
  UserProfile profile(platform.date, main.profileArray);
  main.profileArray->items.push_back(profile.record());
  main.storeData()->set("savedProfileArray", main.profileArray);
  main.currentProfile = profile;
  auto apply = [&](const json& fields) {
    if (auto c = text(fields, "character")) profile.setProfile(*c);
    if (auto r = text(fields, "rank")) profile.setRank(*r);
    const json unlocks = fields.value("unlocks", json::object());
    for (const auto& [key, value] : unlocks.items()) {
      int n = 0;
      if (key.size() == 1 && key[0] >= '1' && key[0] <= '6') n = key[0] - '0';
      if (n == 0 || !value.is_number()) {
        err << "sim: unlocks takes airport numbers \"1\" to \"6\" with a number each\n";
        return false;
      }
      profile.setNumber(UserProfile::kUnlocks, n, value.get<double>());
    }
    return true;
  };
  // "profile": a new profile's values, then its fields.
  if (sc.contains("profile")) return apply(sc.at("profile")) && (!ownKeys || apply(sc));
  // The top-level keys: the level chooser has opened every airport in state 0.
  for (int n = 1; n <= 6; ++n) profile.setNumber(UserProfile::kUnlocks, n, 0);
  return apply(sc);
}

}  // namespace

int runScenario(const json& sc, std::ostream& out, std::ostream& err) {
  try {
    Trace trace(out);  // first in, last out: it also takes what the level says as it closes
    // A failure after the output began: what was gathered is written first.
    auto fail = [&trace, &err](const std::string& message) {
      trace.flush();
      err << message;
      return 2;
    };
    const std::string screen = sc.value("screen", std::string("level1"));
    const int frames = sc.value("frames", 0);
    const bool spawnTimers = sc.value("spawnTimers", true);
    // The shift's first aircraft stay in play (default: only while the spawn timers run).
    const bool firstAircraft = sc.value("firstAircraft", spawnTimers);

    platform::HeadlessOptions options;
    options.seed = sc.value("seed", 1ull);
    platform::HeadlessPlatform hp(options);

    auto main = std::make_shared<Main>(hp.platform());
    hp.stage().addChild(main);
    if (!applySettings(sc, *main, hp.platform(), err)) return 2;

    int frame = 0;
    auto line = [&frame](const std::string& call, const std::vector<std::string>& args) {
      std::string l = "# frame " + std::to_string(frame) + ": " + call;
      for (const auto& a : args) l += ' ' + quoteArg(a);
      return l + '\n';
    };
    // Events of the level's own start count to frame 0; when the shift's first aircraft
    // leave play at once (spawnTimers false), their spawn lines are left out.
    std::vector<std::pair<std::string, std::string>> startEvents;
    main->levelObserver = [&](const std::string& call, const std::vector<std::string>& args) {
      startEvents.emplace_back(call, line(call, args));
    };
    main->nextEvent(main->intro.get(), screen);
    main->levelObserver = nullptr;
    auto level = std::dynamic_pointer_cast<Level>(main->gameState);
    if (!level) {
      err << "sim: no level screen \"" << screen << "\"\n";
      return 2;
    }
    for (const auto& [call, eventLine] : startEvents)
      if (firstAircraft || call != "spawn") trace.append(eventLine);
    level->observer = [&](const std::string& call, const std::vector<std::string>& args) {
      trace.append(line(call, args));
    };
    if (sc.contains("ffwd")) level->ffwd = sc.at("ffwd").get<double>();

    // With spawnTimers false the spawn timers stay stopped for the whole run, also those that a
    // spacing change rebuilds.
    auto stopSpawnTimers = [&level] {
      for (auto* t :
           {&level->primaryAircraft_timer, &level->specialActivity1_timer, &level->specialActivity2_timer})
        if (*t && (*t)->running()) (*t)->stop();
    };
    if (!spawnTimers) stopSpawnTimers();
    if (!firstAircraft) {
      // Only the scenario's aircraft fly: the shift's first aircraft return to the pool.
      for (auto& a : level->pool.aircraft)
        if (a && a->active) a->recycle();
    }

    // Place each aircraft as a spawner does: active, its plan, one setter call, the livery.
    for (const auto& ac : sc.value("aircraft", json::array())) {
      int slot = ac.at("slot").get<int>();
      if (slot < 0 || slot >= static_cast<int>(level->pool.aircraft.size()))
        return fail("sim: no slot " + std::to_string(slot) + "\n");
      auto& a = level->pool.aircraft[slot];
      std::string planName = ac.value("plan", std::string("Vectors"));
      a->active = true;
      if (auto gate = number(ac, "gate")) a->gate = static_cast<int>(*gate);
      auto plan = createRoute(planName, *a);
      if (!plan) return fail("sim: no plan \"" + planName + "\" at " + screen + "\n");
      a->manipulateAircraft({.flightPlan = plan,
                             .flightPhase = text(ac, "flightPhase"),
                             .posX = number(ac, "posX"),
                             .posY = number(ac, "posY"),
                             .speed = number(ac, "speed"),
                             .speedAssigned = number(ac, "speedAssigned"),
                             .heading = number(ac, "heading"),
                             .headingAssigned = number(ac, "headingAssigned"),
                             .altitude = number(ac, "altitude"),
                             .altitudeAssigned = number(ac, "altitudeAssigned")});
      if (auto type = text(ac, "type")) {
        const Livery* livery = Livery::find(*type);
        if (!livery) {
          err << "sim: no type \"" << *type << "\"\n";
          return 2;
        }
        a->setAircraftType(*livery);
      }
    }

    std::vector<PendingCommand> pending;
    for (const auto& c : sc.value("commands", json::array())) {
      PendingCommand p{c.at("frame").get<int>(), -1, c.at("call").get<std::string>(), c};
      if (levelCommands().count(p.call)) {
        pending.push_back(std::move(p));
        continue;
      }
      if (!commands().count(p.call)) return fail("sim: no command \"" + p.call + "\"\n");
      p.slot = c.at("slot").get<int>();
      if (p.slot < 0 || p.slot >= static_cast<int>(level->pool.aircraft.size()))
        return fail("sim: no slot " + std::to_string(p.slot) + "\n");
      pending.push_back(std::move(p));
    }

    for (frame = 0; frame < frames; ++frame) {
      hp.runFrames(1);
      if (!spawnTimers) stopSpawnTimers();
      for (const auto& a : level->pool.aircraft) {
        if (!a || !a->active) continue;
        const std::string route = a->flightPlan ? a->flightPlan->routeName() : std::string();
        char* p = trace.room(2 * 21 + 6 * kMaxFixed4 + a->flightPhase.size() + a->instruction.size() +
                             route.size() + 11);
        p = std::to_chars(p, p + 21, frame).ptr;
        *p++ = ',';
        p = std::to_chars(p, p + 21, a->arrayPos).ptr;
        for (double v : {a->posX, a->posY, a->heading, a->headingAssigned, a->speed, a->altitude}) {
          *p++ = ',';
          p = writeFixed4(p, v);
        }
        *p++ = ',';
        p = writeText(p, a->flightPhase);
        *p++ = ',';
        p = writeText(p, a->instruction);
        *p++ = ',';
        p = writeText(p, route);
        *p++ = '\n';
        trace.end(p);
      }
      for (const auto& p : pending) {
        if (p.frame != frame) continue;
        if (p.slot < 0) {
          levelCommands().at(p.call)(*level, p.args);
        } else if (p.slot < static_cast<int>(level->pool.aircraft.size()) && level->pool.aircraft[p.slot]) {
          commands().at(p.call)(*level->pool.aircraft[p.slot], p.args);  // none once the level closed
        }
      }
      trace.flush();
    }
    level->observer = nullptr;
    return 0;
  } catch (const std::exception& e) {
    err << "sim: bad scenario: " << e.what() << "\n";
    return 2;
  }
}

int runScenarioText(const std::string& textIn, std::ostream& out, std::ostream& err) {
  json sc;
  try {
    sc = json::parse(textIn);
  } catch (const std::exception& e) {
    err << "sim: scenario is not JSON: " << e.what() << "\n";
    return 2;
  }
  return runScenario(sc, out, err);
}

}  // namespace sim
