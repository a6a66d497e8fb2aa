#pragma once
// What the routes of a shift reserve and free on the ground: the gates 0 to 10 (taken from
// an arrival's gate check until its departure has pushed back), the aircraft waiting at an
// apron for a gate (one place at each of aprons 1 to 3), the facilities the shift has open
// (1: airport 1's runway 05 or airport 3's float base, 2: the helipad) and the runways
// closed for snow clearing.
#include <array>
#include <bitset>
#include <memory>

class Aircraft;

class GroundRegistry {
 public:
  static constexpr int gates = 11;

  // The flag of gate `gate`; nullptr for a number outside 0 to 10 (pads and placed
  // aircraft carry such numbers: they have no flag).
  bool* gateTaken(int gate);
  // The aircraft waiting at apron `apron` for a gate (null: none); nullptr outside 1 to 3.
  std::shared_ptr<Aircraft>* holdingSlot(int apron);
  // No aircraft waits at any apron any more (the shift ends).
  void clearHoldingSlots();

  bool facilityOpen(int facility) const;
  void setFacilityOpen(int facility, bool open);

  // Runways by number (1 to 36).
  bool runwayClosed(int runway) const;
  void setRunwayClosed(int runway, bool closed);

 private:
  std::array<bool, gates> taken_{};
  std::array<std::shared_ptr<Aircraft>, 3> holding_;
  std::array<bool, 2> facilities_{};
  std::bitset<37> closed_;
};
