#pragma once
// Where the loading bar of an aircraft at a stand, pad or dock is drawn, by airport and
// gate. A gate the airport does not list leaves the aircraft's previous position.
class Aircraft;

class SetLoadingBarPos {
 public:
  // Writes aircraft.loadingBarPosX and loadingBarPosY for airport `level` (1 to 6) and
  // aircraft.gate; returns false (position unchanged) when the pair is not listed.
  static bool setParams(Aircraft& aircraft, int level);

  static bool level1(Aircraft& aircraft);
  static bool level2(Aircraft& aircraft);
  static bool level3(Aircraft& aircraft);
  static bool level4(Aircraft& aircraft);
  static bool level5(Aircraft& aircraft);
  static bool level6(Aircraft& aircraft);
};
