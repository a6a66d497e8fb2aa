/*
 * Computes bearings, picture frames, distances and random draws from the arguments alone; bearings
 * start at the drawn picture, distances at the ground position.
 */
#include "tools/Tools.h"

#include <cmath>

#include "flightPlans/Waypoint.h"
#include "general/Aircraft.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

double Tools::FixDegrees(double h) {
  if (h > 360) return h - 360;
  if (h < 1) return h + 360;
  return h;
}

double Tools::directPoint(const Aircraft& aircraft, double x, double y) {
  // Adding 90 turns atan2's zero from +x to -y. Rounding comes before the wrap, so 0.4 becomes 0
  // and then 360.
  double b = std::atan2(y - aircraft.pictureY(), x - aircraft.pictureX()) * oneEightyDivMathPi + 90;
  return FixDegrees(platform::roundHalfUp(b));
}

int Tools::setRotation(double heading, const char* /*bank*/) {
  // Five degrees per frame: 90 gives 19, while 360 gives 73 and wraps to 1.
  int frame = static_cast<int>(platform::roundHalfUp(heading * 0.2 + 1));
  if (frame > 72) frame -= 72;
  return frame;
}

double Tools::getDistance(const Aircraft& aircraft, const Waypoint& waypoint) {
  return getDistance(aircraft, waypoint.x, waypoint.y);
}

double Tools::getDistance(const Aircraft& aircraft, double x, double y) {
  double dx = x - aircraft.posX;
  double dy = y - aircraft.posY;
  return std::sqrt(dx * dx + dy * dy);
}

int Tools::draw(platform::Random& random, int n) {
  return drawFrom(random.next(), n);
}

// With n = 3, r = 0.5 gives 1.5, rounded up to 2.
int Tools::drawFrom(double r, int n) {
  int v = static_cast<int>(std::ceil(r * n));
  if (v < 1) return 1;
  if (v > n) return n;
  return v;
}
