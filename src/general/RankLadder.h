#pragma once
// The ranks a profile climbs, lowest first: a booking made while the profile's movements at
// all six airports exceed its rank's mark promotes it to the next rank. The last rank is
// the top: nothing follows it.
#include <string>
#include <vector>

struct RankLadder {
  struct Rung {
    const char* rank;
    double mark;  // the movements past which the next rank follows
  };

  // The rank of a new profile, and the one a new hire's first-time hints are meant for.
  static constexpr const char* firstRank = "Nervous New Hire";

  static const std::vector<Rung>& rungs();
  // The rank that follows `rank` at `totalMovements`; nullptr when none does (below the
  // mark, at the top, or a rank not on the ladder).
  static const char* promotion(const std::string& rank, double totalMovements);
};
