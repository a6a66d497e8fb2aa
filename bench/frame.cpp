// One frame of a full pool: 40 active aircraft move (turn, speed, altitude, plan test) and
// the pair test of give-way and collision runs over them, as the level's frame handler does.
#include <benchmark/benchmark.h>

#include <memory>

#include "flightPlans/FlightPlan.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Keeps its aircraft turning on a circle, so that the pool never leaves the field.
class CirclePlan : public FlightPlan {
 public:
  explicit CirclePlan(Aircraft& a) : FlightPlan(a) {}
  void checkWaypoints() override {
    a->headingAssigned = a->heading + 90 > 360 ? a->heading - 270 : a->heading + 90;
  }
  std::string routeName() const override { return "CirclePlan"; }
};

struct Shift {
  Shift() {
    hp = std::make_unique<platform::HeadlessPlatform>();
    main = std::make_shared<Main>(hp->platform());
    hp->stage().addChild(main);
    hp->runFrames(1);
    main->nextEvent(main->gameState.get(), "level1");
    level = std::dynamic_pointer_cast<Level>(main->gameState);
    if (!level) return;
    if (level->primaryAircraft_timer) level->primaryAircraft_timer->stop();
    if (level->specialActivity1_timer) level->specialActivity1_timer->stop();
    if (level->specialActivity2_timer) level->specialActivity2_timer->stop();
    // A grid of 8 x 5 circles 120 x 140 px apart, at three altitudes: busy but clear.
    for (int i = 0; i < AircraftPool::capacity; ++i) {
      auto& a = level->pool.aircraft[i];
      a->recycle();
      a->active = true;
      double x = 90 + 120.0 * (i % 8);
      double y = 80 + 140.0 * (i / 8);
      a->manipulateAircraft({.flightPlan = std::make_shared<CirclePlan>(*a),
                             .flightPhase = "vectors",
                             .posX = x,
                             .posY = y,
                             .speed = 140,
                             .speedAssigned = 140,
                             .heading = 90,
                             .headingAssigned = 180,
                             .altitude = 400.0 + 100 * (i % 3),
                             .altitudeAssigned = 400.0 + 100 * (i % 3)});
      a->setAircraftType(Livery::B737_red);
    }
  }
  std::unique_ptr<platform::HeadlessPlatform> hp;
  std::shared_ptr<Main> main;
  std::shared_ptr<Level> level;
};

void BM_FrameOfFullPool(benchmark::State& state) {
  Shift shift;
  if (!shift.level) {
    state.SkipWithError("no level1 screen");
    return;
  }
  Level& level = *shift.level;
  for (auto _ : state) {
    level.pool.move();
    level.separation.run();
  }
  int active = 0;
  for (auto& a : level.pool.aircraft) active += a->active && !a->exploding ? 1 : 0;
  state.counters["active"] = active;  // all 40 still flying: the pool stayed clear
}
BENCHMARK(BM_FrameOfFullPool)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MovePlanesOnly(benchmark::State& state) {
  Shift shift;
  if (!shift.level) {
    state.SkipWithError("no level1 screen");
    return;
  }
  Level& level = *shift.level;
  for (auto _ : state) level.pool.move();
}
BENCHMARK(BM_MovePlanesOnly);

}  // namespace

BENCHMARK_MAIN();
