#pragma once
// The first-time hints of a run (not stored): which a new hire has seen, and whether the
// tutorial was skipped, after which none shows.
struct FirstTimeHints {
  bool vector = false;
  bool runwayChange = false;
  bool taxiIn = false;
  bool taxiOut = false;
  bool holding = false;
  bool missedApproach = false;
  bool skip = false;
};
