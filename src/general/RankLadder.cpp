/*
 * Holds the ladder as one static table and looks up the next rank by exact name.
 */
#include "general/RankLadder.h"

#include <limits>

const std::vector<RankLadder::Rung>& RankLadder::rungs() {
  static const std::vector<Rung> ladder = {
      {firstRank, 50},
      {"Trainee", 110},
      {"Licensed But Dangerous", 175},
      {"Safe Controller", 300},
      {"Experienced Controller", 500},
      {"Tin Pusher", 750},
      {"Power Controller", 1000},
      {"Controlling Machine", 1500},
      {"Supervisor", 2000},
      {"Instructor", 3000},
      {"Expert", 4000},
      {"Master", 5000},
      {"Guru", std::numeric_limits<double>::infinity()},
  };
  return ladder;
}

const char* RankLadder::promotion(const std::string& rank, double totalMovements) {
  const std::vector<Rung>& ladder = rungs();
  // Stops short of the last rung, so i + 1 stays valid. The mark itself is not enough: a Trainee
  // stays at 110 and moves up at 111, one rung per call.
  for (size_t i = 0; i + 1 < ladder.size(); ++i)
    if (rank == ladder[i].rank) return totalMovements > ladder[i].mark ? ladder[i + 1].rank : nullptr;
  return nullptr;
}
