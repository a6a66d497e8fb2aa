// An airport's aprons with the ground paths its aircraft really take: every landing runway
// fills every gate of its apron (taxi-in tracks in cyan), each aircraft loads, pushes back
// and taxis out to its hold line and runway (tracks in orange), and the points where they
// come to rest are marked: stands in white with the gate number, hold-line stops in red.
// The shift runs headless on its own motion, so the picture shows where the background's
// stands, lanes and hold lines must lie. Options: --airport N (1, 2, 3, 4 or 6); --loading 1
// stops once the first runway has filled its apron, the loading bars half full.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/Airports.h"
#include "flightPlans/ApronArrival.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "tools/UserProfile.h"

namespace {

struct Track {
  std::vector<platform::Point> points;
  bool out = false;  // after the stand
};

void label(Level& level, const std::string& text, double x, double y, uint32_t colour) {
  auto t = std::make_shared<platform::TextField>();
  t->text = text;
  t->format.size = 10;
  t->format.bold = true;
  t->format.color = colour;
  t->x = x;
  t->y = y;
  t->width = 30;
  t->height = 13;
  t->mouseEnabled = false;
  level.addChild(t);
}

}  // namespace

SNAPSHOT_SCREEN(ground_paths,
                "an airport's aprons with the taxi paths flown to every gate and out (--airport N)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.levelStyle = 1;
  main.tutorialSeen.skip = true;
  int airport = std::clamp(ctx.intOption("airport", 1), 1, 6);
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  auto level = std::dynamic_pointer_cast<Level>(main.gameState);
  if (!level) return;
  for (auto* t :
       {&level->primaryAircraft_timer, &level->specialActivity1_timer, &level->specialActivity2_timer})
    if (*t) (*t)->stop();
  for (auto& a : level->pool.aircraft)
    if (a->active) a->recycle();

  const bool loadingView = ctx.intOption("loading", 0) != 0;
  std::vector<airports::Arrival> runways;
  const airports::AirportRecord& info = airports::record(airport);
  for (const auto* list : {&info.primary, &info.special1.arrivals})
    for (const auto& arr : *list)
      if (std::string(arr.route).rfind("Runway_", 0) == 0) runways.push_back(arr);

  std::vector<Track> tracks;
  std::vector<std::pair<platform::Point, int>> rests;
  std::vector<platform::Point> holds;
  auto run = [&](Aircraft& a, Track& track, auto done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      ctx.host.runFrames(1);
      for (auto& other : level->pool.aircraft)
        if (other->active && other->instruction == Instruction::hold_short_of_a_runway && other->speed == 0)
          other->cross_a_runway();
      if (a.active && a.altitude <= 0 && a.posX > -20 && a.posX < 1044 && a.posY > -20 && a.posY < 788)
        track.points.push_back({a.posX, a.posY});
    }
  };

  for (const auto& rw : runways) {
    for (int g = 0; g <= 10; ++g) *level->ground.gateTaken(g) = false;
    std::vector<std::shared_ptr<Aircraft>> parked;
    // Land and taxi in until the runway's apron is full.
    for (int n = 0; n < 6; ++n) {
      std::shared_ptr<Aircraft> a;
      for (auto& s : level->pool.aircraft)
        if (!s->active) {
          a = s;
          break;
        }
      if (!a) break;
      a->active = true;
      a->manipulateAircraft(createRoute(rw.route, *a), Phase::inbound, rw.x, rw.y, 140, 140, rw.heading,
                            rw.heading, 800, 0);
      a->setAircraftType(Livery::B737_red);
      Track in;
      std::vector<int> gates;
      run(
          *a, in,
          [&] {
            if (auto* ar = dynamic_cast<ApronArrival*>(a->flightPlan.get())) gates = ar->apron().gates;
            return a->flightPhase == Phase::loading || !a->active;
          },
          4000);
      tracks.push_back(in);
      if (a->flightPhase != Phase::loading) {
        a->recycle();
        break;
      }
      rests.push_back({{a->posX, a->posY}, a->gate});
      parked.push_back(a);
      bool full = !gates.empty() && std::all_of(gates.begin(), gates.end(),
                                                [&](int gate) { return *level->ground.gateTaken(gate); });
      if (full) break;
    }
    if (loadingView) {
      // The apron as it loads: the bars half full, the aircraft at their stands.
      ctx.host.advance(7500);
      level->paused = true;
      return;
    }
    // Then each departs in turn: pushback, taxi, hold short, take-off.
    for (auto& a : parked) {
      Track out;
      out.out = true;
      run(
          *a, out, [&] { return a->flightPhase == Phase::request_taxi; }, 800);
      a->pushBack();
      bool rolling = false;  // on the lane after the turn off the stand
      run(
          *a, out,
          [&] {
            if (a->body && a->body->scaleX > 0 && a->speed > 0) rolling = true;
            return (rolling && a->speed == 0 && !a->givingWay) || a->flightPhase == Phase::past_hold_line ||
                   !a->active;
          },
          3000);
      // Instruction "hold_short": the hold line stops it.
      if (a->flightPhase == Phase::taxi_out) holds.push_back({a->posX, a->posY});
      a->cleared_for_takeoff();
      run(
          *a, out, [&] { return !a->active || a->altitude > 0; }, 3000);
      tracks.push_back(out);
      a->recycle();
    }
  }

  level->paused = true;
  for (auto& a : level->pool.aircraft) a->visible = false;
  auto overlay = std::make_shared<platform::Shape>();
  overlay->mouseEnabled = false;
  level->addChild(overlay);
  for (const auto& t : tracks)
    for (size_t i = 1; i < t.points.size(); ++i)
      overlay->line(t.points[i - 1], t.points[i], 1.5, t.out ? 0xFF9500 : 0x5AC8FA, 0.9);
  for (const auto& [p, gate] : rests) {
    overlay->fillCircle(p, 3.5, 0xFFFFFF, 1);
    label(*level, std::to_string(gate), p.x + 4, p.y - 14, 0xFFFFFF);
  }
  for (const auto& p : holds) overlay->fillCircle(p, 3.5, 0xFF3B30, 1);
  auto title = std::make_shared<platform::TextField>();
  title->text = "Airport " + std::to_string(airport) +
                ": taxi in (cyan), out (orange), stands (white), hold lines (red)";
  title->format.size = 12;
  title->format.bold = true;
  title->format.color = 0xFFFFFF;
  title->background = true;
  title->backgroundColor = 0x202020;
  title->x = 8;
  title->y = 8;
  title->width = 560;
  title->height = 17;
  level->addChild(title);
}
