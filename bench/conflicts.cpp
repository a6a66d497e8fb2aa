// The level's separation pass over a full pool: 40 active, moving aircraft, so every one
// of the 780 pairs takes its square root. Goal: under 10 microseconds median.
#include <benchmark/benchmark.h>

#include <memory>

#include "general/Aircraft.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// A bare level with its pool; every slot is put in play by the benchmark itself.
struct Pool {
  Pool() {
    hp = std::make_unique<platform::HeadlessPlatform>();
    main = std::make_shared<Main>(hp->platform());
    hp->stage().addChild(main);
    level = std::make_shared<Level>(*main, 1);
    main->addChild(level);
  }

  // Slot i at the drawn point (x, y), in play and moving.
  void place(int i, double x, double y, double altitude, double speed, double heading) {
    Aircraft& a = *level->pool.aircraft[i];
    a.active = true;
    a.posX = x;
    a.posY = y + 0.05 * altitude;
    a.altitude = a.altitudeAssigned = altitude;
    a.speed = a.speedAssigned = speed;
    a.heading = a.headingAssigned = heading;
    a.setPicturePos(x, y);
  }

  int waiting() const {
    int n = 0;
    for (const auto& a : level->pool.aircraft) n += a->givingWay ? 1 : 0;
    return n;
  }
  int crashed() const {
    int n = 0;
    for (const auto& a : level->pool.aircraft) n += a->crashed ? 1 : 0;
    return n;
  }

  std::unique_ptr<platform::HeadlessPlatform> hp;
  std::shared_ptr<Main> main;
  std::shared_ptr<Level> level;
};

// Airborne traffic on an 8 x 5 grid, 120 x 140 px apart: no pair touches, so the pass
// runs to its last pair every time.
void BM_ConflictPassFullPoolClear(benchmark::State& state) {
  Pool pool;
  for (int i = 0; i < AircraftPool::capacity; ++i)
    pool.place(i, 90 + 120.0 * (i % 8), 80 + 140.0 * (i / 8), 400.0 + 100 * (i % 3), 140,
               90.0 * (i % 4) + 45);
  for (auto _ : state) pool.level->separation.run();
  state.counters["crashed"] = pool.crashed();
}
BENCHMARK(BM_ConflictPassFullPoolClear)->Repetitions(5)->ReportAggregatesOnly(true);

// Ground traffic: 20 slow pairs, each touching, so every pass also takes both bearings
// of each touching pair and keeps the waits standing.
void BM_ConflictPassTaxiQueues(benchmark::State& state) {
  Pool pool;
  for (int i = 0; i < AircraftPool::capacity; i += 2) {
    double x = 100 + 90.0 * ((i / 2) % 10);
    double y = 150 + 300.0 * (i / 20);
    pool.place(i, x, y, 0, 40, 90);
    pool.place(i + 1, x + 20, y, 0, 40, 180);
  }
  for (auto _ : state) pool.level->separation.run();
  state.counters["waiting"] = pool.waiting();
}
BENCHMARK(BM_ConflictPassTaxiQueues)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
