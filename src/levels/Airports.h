#pragma once
// The data of the six airports that the career shifts and the challenges share: the
// background, the runway drop rectangles, the opening traffic and the spawn streams.
#include <string>
#include <vector>

#include "levels/Level.h"

namespace airports {

struct Arrival {
  const char* route;
  double x, y;
  double heading;
  double speed;
};

struct Opening {
  int slot;
  const char* route;
  double x, y;
  double heading;
  double altitude;
};

// A departure standing on the deck at the start of a shift (airport 5).
struct OpeningDeparture {
  int slot;
  int gate;
  const char* route;
  double x, y;
  double heading;
};

struct Drop {
  platform::Rect Level::*field;
  platform::Rect rect;
};

// A spawn stream of a special timer: its interval, and its arrivals (none: the timer
// runs and creates nothing).
struct Stream {
  double intervalMs = 0;  // 0: the airport has no such timer
  std::vector<Arrival> arrivals;
  const char* livery = "";  // "" with arrivals: the float-plane draw
};

struct Airport {
  int number;
  const char* background;
  std::vector<Drop> drops;
  double baseSpacing;
  std::vector<Arrival> primary;
  Stream special1;
  Stream special2;
  std::vector<Opening> opening;
  std::vector<OpeningDeparture> openingDepartures;
};

// Airport 1 to 6 (any other number gives airport 1).
const Airport& airport(int number);

// Sets the airport's drop rectangles on the level.
void applyDrops(Level& level, int number);

// The float-plane livery of a draw 1 to 10.
std::string floatPlaneLivery(int draw);

// Airport 5's carrier type of a draw 1 to 10: 1, 4, 7, 10 "Hawkeye"; 2, 5, 8 "Tomcat";
// 3, 6, 9 "Viking".
std::string carrierLivery(int draw);

// The livery of the primary arrivals until the type tables of the airports exist.
constexpr const char* primaryLivery = "B737_red";
constexpr const char* helicopterLivery = "Apache";

}  // namespace airports
