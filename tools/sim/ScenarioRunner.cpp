#include "ScenarioRunner.h"

#include <cmath>
#include <cstdio>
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
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/UserProfile.h"

namespace sim {

using nlohmann::json;

std::string fixed4(double v) {
  if (std::fabs(v) < 0.00005) v = 0;  // no "-0.0000"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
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

struct PendingCommand {
  int frame;
  int slot;
  std::string call;
  json args;
};

}  // namespace

int runScenario(const json& sc, std::ostream& out, std::ostream& err) {
  try {
    const std::string screen = sc.value("screen", std::string("level1"));
    const int frames = sc.value("frames", 0);
    const bool spawnTimers = sc.value("spawnTimers", true);

    platform::HeadlessOptions options;
    options.seed = sc.value("seed", 1ull);
    platform::HeadlessPlatform hp(options);

    auto main = std::make_shared<Main>(hp.platform());
    hp.stage().addChild(main);
    if (sc.contains("levelStyle")) main->levelStyle = sc.at("levelStyle").get<int>();
    if (sc.contains("trafficIntensity")) main->trafficIntensity = sc.at("trafficIntensity").get<double>();
    if (sc.contains("profile")) {
      // The profile in play, also the one stored profile (the awards are written to it).
      const json& pr = sc.at("profile");
      UserProfile profile(hp.platform().date);
      if (auto character = text(pr, "character")) profile.setProfile(*character);
      if (auto rank = text(pr, "rank")) profile.setRank(*rank);
      const json unlocks = pr.value("unlocks", json::object());
      for (auto it = unlocks.begin(); it != unlocks.end(); ++it)
        profile.setNumber(UserProfile::kUnlocks, std::stoi(it.key()), it.value().get<double>());
      main->currentProfile = profile;
      main->profileArray->items.push_back(profile.record());
      main->storeData()->set("savedProfileArray", main->profileArray);
    }
    main->nextEvent(main->intro.get(), screen);
    auto level = std::dynamic_pointer_cast<Level>(main->gameState);
    if (!level) {
      err << "sim: no level screen \"" << screen << "\"\n";
      return 2;
    }
    if (sc.contains("ffwd")) level->ffwd = sc.at("ffwd").get<double>();

    int frame = 0;
    level->observer = [&](const std::string& call, const std::vector<std::string>& args) {
      out << "# frame " << frame << ": " << call;
      for (const auto& a : args) out << ' ' << quoteArg(a);
      out << '\n';
    };

    if (!spawnTimers) {
      for (auto* t :
           {&level->primaryAircraft_timer, &level->specialActivity1_timer, &level->specialActivity2_timer})
        if (*t) (*t)->stop();
      // Only the scenario's aircraft fly: the shift's first aircraft return to the pool.
      for (auto& a : level->aircraftArray)
        if (a && a->active) a->recycle();
    }

    // Place each aircraft as a spawner does: active, its plan, one setter call, the livery.
    for (const auto& ac : sc.value("aircraft", json::array())) {
      int slot = ac.at("slot").get<int>();
      if (slot < 0 || slot >= static_cast<int>(level->aircraftArray.size())) {
        err << "sim: no slot " << slot << "\n";
        return 2;
      }
      auto& a = level->aircraftArray[slot];
      std::string planName = ac.value("plan", std::string("Vectors"));
      a->active = true;
      if (auto gate = number(ac, "gate")) a->gate = static_cast<int>(*gate);
      auto plan = createRoute(planName, *a);
      if (!plan) {
        err << "sim: no plan \"" << planName << "\" at " << screen << "\n";
        return 2;
      }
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
      if (auto type = text(ac, "type")) a->setAircraftType(*type);
    }

    std::vector<PendingCommand> pending;
    for (const auto& c : sc.value("commands", json::array())) {
      PendingCommand p{c.at("frame").get<int>(), c.at("slot").get<int>(), c.at("call").get<std::string>(), c};
      if (!commands().count(p.call)) {
        err << "sim: no command \"" << p.call << "\"\n";
        return 2;
      }
      if (p.slot < 0 || p.slot >= static_cast<int>(level->aircraftArray.size())) {
        err << "sim: no slot " << p.slot << "\n";
        return 2;
      }
      pending.push_back(std::move(p));
    }

    for (frame = 0; frame < frames; ++frame) {
      hp.runFrames(1);
      for (const auto& a : level->aircraftArray) {
        if (!a || !a->active) continue;
        out << frame << ',' << a->arrayPos << ',' << fixed4(a->posX) << ',' << fixed4(a->posY) << ','
            << fixed4(a->heading) << ',' << fixed4(a->headingAssigned) << ',' << fixed4(a->speed) << ','
            << fixed4(a->altitude) << ',' << a->flightPhase << ',' << a->instruction << ','
            << (a->flightPlan ? a->flightPlan->routeName() : std::string()) << '\n';
      }
      for (const auto& p : pending)
        if (p.frame == frame) commands().at(p.call)(*level->aircraftArray[p.slot], p.args);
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
