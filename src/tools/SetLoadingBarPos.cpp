#include "tools/SetLoadingBarPos.h"

#include <initializer_list>

#include "general/Aircraft.h"

namespace {

struct GatePos {
  int gate;
  double x;
  double y;
};

bool place(Aircraft& aircraft, std::initializer_list<GatePos> table) {
  for (const GatePos& g : table) {
    if (g.gate != aircraft.gate) continue;
    aircraft.loadingBarPosX = g.x;
    aircraft.loadingBarPosY = g.y;
    return true;
  }
  return false;
}

}  // namespace

bool SetLoadingBarPos::setParams(Aircraft& aircraft, int level) {
  switch (level) {
    case 1:
      return level1(aircraft);
    case 2:
      return level2(aircraft);
    case 3:
      return level3(aircraft);
    case 4:
      return level4(aircraft);
    case 5:
      return level5(aircraft);
    case 6:
      return level6(aircraft);
    default:
      return false;
  }
}

// Gate 11 is the helipad of airports 1, 2 and 5; gates 8 and 9 of airport 3 are its
// helipad and float base.
bool SetLoadingBarPos::level1(Aircraft& aircraft) {
  return place(aircraft, {{0, 487, 193},
                          {1, 288, 193},
                          {2, 349, 177},
                          {3, 388, 218},
                          {4, 424, 177},
                          {5, 665, 455},
                          {6, 665, 483},
                          {7, 665, 511},
                          {8, 665, 539},
                          {9, 338, 414},
                          {10, 321, 440},
                          {11, 716, 421}});
}

bool SetLoadingBarPos::level2(Aircraft& aircraft) {
  return place(aircraft, {{1, 526, 286},
                          {2, 526, 257},
                          {3, 526, 228},
                          {4, 542, 199},
                          {5, 675, 199},
                          {6, 693, 228},
                          {7, 693, 257},
                          {8, 693, 286},
                          {11, 666, 36}});
}

bool SetLoadingBarPos::level3(Aircraft& aircraft) {
  return place(aircraft, {{1, 563, 179},
                          {2, 578, 205},
                          {3, 592, 233},
                          {4, 324, 424},
                          {5, 373, 367},
                          {6, 439, 367},
                          {7, 483, 424},
                          {8, 307, 185},
                          {9, 247, 124}});
}

bool SetLoadingBarPos::level4(Aircraft& aircraft) {
  return place(aircraft, {{1, 456, 329}, {2, 462, 357}, {3, 468, 386}, {4, 474, 415}});
}

bool SetLoadingBarPos::level5(Aircraft& aircraft) {
  return place(aircraft, {{1, 258, 40}, {2, 371, 64}, {3, 234, 359}, {11, 516, 709}});
}

bool SetLoadingBarPos::level6(Aircraft& aircraft) {
  return place(aircraft, {{1, 349, 292}, {2, 366, 268}, {3, 384, 245}, {4, 401, 220}});
}
