#pragma once
// The settings of the eleven challenges, one row each: the airport, its speed, the traffic spacing, the
// frozen start, the strip (caption, countdown, first value), the opening popups, the crash
// rule with its failure text, the success text and the pause variant. The challenge frame
// (ChallengeShift) reads its row; each challenge class adds only its goal.
#include <string>
#include <vector>

namespace challenges {

struct Popup {
  const char* text;
  const char* face;
};

struct Row {
  int number = 0;  // the screen key's number; also the completion flag's (1: challenge1a)
  int airport = 3;
  double speed = 1;        // the shift's speed factor (2: double speed), set before its pool is made
  double baseSpacing = 0;  // the primary interval before the traffic intensity, ms
  double frozenMs = 0;     // the frozen start
  const char* caption = "";
  bool countdown = false;    // the strip makes a countdown when its start delay ends
  int countdownSeconds = 0;  // the length the strip is given (also without a countdown)
  const char* startValue = "0";
  std::vector<Popup> popups;  // queued in this order after the strip is shown
  bool crashRule = true;      // the first crash seen by a tick fails it 4000 ms later
  const char* crashText = "";
  const char* successText = "";
};

// The row of challenge n (1 to 9, 11, 12); nullptr for any other number.
const Row* row(int number);
// The eleven rows in menu order.
const std::vector<Row>& rows();

// The failure of every challenge: an arrival on an assigned heading left the airspace.
inline constexpr const char* airspaceText =
    "\nYou allowed an aircraft to leave your airspace. Try this again?";
// The crash rule's result timer, ms.
inline constexpr double resultDelayMs = 4000;

}  // namespace challenges
