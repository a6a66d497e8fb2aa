// The aircraft's side of a drag: the heading needle, the runway arrow and the drop
// decision at the release (a runway change or a heading). The control interface picks
// the aircraft and calls these; the runways of the airport's record are the drop targets.
#include <algorithm>
#include <cmath>
#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/FlightPlan.h"
#include "flightPlans/RouteRegistry.h"
#include "flightPlans/Vectors.h"
#include "general/Aircraft.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "panels/RunwaySelectionIndicator.h"
#include "panels/VectorNeedle.h"
#include "platform/Platform.h"
#include "tools/Tools.h"

namespace {

// The airport's runways in the order their arrows are tried: by arrow rank, then in the
// record's order.
std::vector<const airports::Runway*> arrowOrder(const airports::AirportRecord& record) {
  std::vector<const airports::Runway*> order;
  for (const airports::Runway& r : record.runways) order.push_back(&r);
  // The sort must be stable: runways of equal rank keep the record's order. Where rectangles
  // overlap, the first one tried gets the arrow, so this order decides which runway is shown.
  std::stable_sort(order.begin(), order.end(), [](const airports::Runway* x, const airports::Runway* y) {
    return x->arrowRank < y->arrowRank;
  });
  return order;
}

}  // namespace

// Points on the border are outside: with x 10 and w 5, an x of 10 or 15 fails and 12 passes.
bool Aircraft::insideStrictly(const platform::Rect& r, platform::Point p) {
  return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h;
}

std::string Aircraft::turnReadBack(double H, double A) {
  // Right means up to half a circle clockwise, with the wrap past 360 handled for headings above
  // 180. From 350 to 20 is right, since 20 < 170; from 90 to 80 is left. An exact half turn is
  // right from a heading up to 180 and left from a higher one, and an unchanged heading reads back
  // as left.
  bool right = H <= 180 ? (A > H && A <= H + 180) : (A > H || A < H - 180);
  return right ? Reply::right_turn : Reply::left_turn;
}

// ---------------------------------------------------------------- opening the panel

void Aircraft::showPanel() {
  if (!level || level->paused) return;
  if (level->aPanelIsOpen != arrayPos) level->openPanel(*this);
}

// ---------------------------------------------------------------- the needle

void Aircraft::showNeedle() {
  // Called on each move far from the aircraft, so the flag keeps one drag from stacking up several
  // needles.
  if (needlePresent) return;
  vectorNeedle = std::make_shared<VectorNeedle>(platform_->catalog);
  vectorNeedle->x = pictureX_;
  vectorNeedle->y = pictureY_;
  addChildAt(vectorNeedle, 0);  // beneath the shadow, the picture and the label
  needlePresent = true;
}

void Aircraft::moveNeedle(platform::Point pointer) {
  if (!needlePresent || !vectorNeedle) return;
  vectorNeedle->rotation = Tools::directPoint(*this, pointer.x, pointer.y);
}

// Also takes the runway arrow away, so a single call clears everything the drag has drawn. It may
// be called when no needle is showing.
void Aircraft::hideNeedle() {
  if (needlePresent && vectorNeedle) vectorNeedle->removeFromParent();
  needlePresent = false;
  runwaySelectionIndicator_mouseOut();
}

void Aircraft::runwaySelectionIndicator_mouseOut() {
  if (runwaySelectorShowing && runwaySelectionIndicator) runwaySelectionIndicator->removeFromParent();
  runwaySelectorShowing = false;
}

void Aircraft::vector_mouseMove(platform::Point pointer) {
  const double dx = std::abs(pointer.x - pictureX_);
  const double dy = std::abs(pointer.y - pictureY_);
  // Showing needs more than 30 on one axis, hiding needs less than 25 on both. Between the two the
  // needle stays as it was: at dx 27, dy 0 a shown needle remains and a hidden one stays hidden.
  // This keeps it from flickering at the edge.
  if (dx > 30 || dy > 30) {
    showNeedle();
    moveNeedle(pointer);
  }
  if (dx < 25 && dy < 25) hideNeedle();
  // The arrow is removed before the runways are tried again. That clears it when the pointer has
  // left a runway, and resets the flag that would make highlightRunway() return at once.
  runwaySelectionIndicator_mouseOut();
  if (!level) return;
  if (!airportRecord()) return;
  for (const airports::Runway* r : arrowOrder(*airportRecord())) {
    // A runway tied to a facility gets an arrow only while that facility is open; a null arrowWith
    // means no such condition.
    if (r->arrowWith && !level->ground.facilityOpen(r->arrowWith)) continue;
    highlightRunway(r->rect, r->arrowRotation, r->arrowX, r->arrowY, pointer);
  }
}

void Aircraft::highlightRunway(const platform::Rect& rect, double rotationAngle, double indicatorX,
                               double indicatorY, platform::Point pointer) {
  // The flag makes the first matching runway win: later calls in the same move return here. At an
  // altitude of 50 or less no arrow appears, the same limit as for the drop.
  if (runwaySelectorShowing || altitude <= 50 || !insideStrictly(rect, pointer)) return;
  if (!runwaySelectionIndicator)
    runwaySelectionIndicator = std::make_shared<RunwaySelectionIndicator>(platform_->catalog);
  runwaySelectionIndicator->mouseEnabled = false;
  runwaySelectionIndicator->scaleX = runwaySelectionIndicator->scaleY = 3;
  runwaySelectionIndicator->rotation = rotationAngle;
  runwaySelectionIndicator->x = indicatorX;
  runwaySelectionIndicator->y = indicatorY;
  addChild(runwaySelectionIndicator);  // the aircraft's topmost child
  runwaySelectorShowing = true;
}

// ---------------------------------------------------------------- the drop

bool Aircraft::chooseRunwayChange(const platform::Rect& rect, const std::string& routeName,
                                  platform::Point pointer) {
  // Repeats the altitude and rectangle tests of vector_mouseUp(), so when called from there a
  // false result means that no route was created. The aircraft is changed only once the plan
  // exists.
  if (altitude <= 50 || !insideStrictly(rect, pointer)) return false;
  auto plan = createRoute(routeName, *this);
  if (!plan) return false;  // logged by the registry
  manipulateAircraft({.flightPlan = plan, .flightPhase = Phase::runway_change});
  return true;
}

void Aircraft::vector_mouseUp(platform::Point pointer) {
  // Holds a reference until the method returns, so the aircraft outlives the calls below even if
  // one of them drops the last other reference. Using lock() gives null instead of throwing if no
  // shared pointer owns the aircraft.
  auto keepSelf = weak_from_this().lock();
  if (!level || level->aPanelIsOpen == arrayPos) return;
  const int airport = airportNumber();
  const airports::AirportRecord* record = airportRecord();
  // Entries are tried in the record's order, not by arrow rank, and the first that accepts the
  // type, is open and contains the release point decides the drop. An airport without a record has
  // no entries, so the release can only give a heading.
  for (const airports::Runway& d : record ? record->runways : std::vector<airports::Runway>{}) {
    if (!airports::takes(d.takers, *type)) continue;
    if (d.dropOpenWith && !level->ground.facilityOpen(d.dropOpenWith)) continue;
    const platform::Rect& rect = d.rect;
    if (altitude <= 50 || !insideStrictly(rect, pointer)) continue;
    // This entry wins. Without its route (not in the registry) the aircraft is given a
    // heading toward the release point below instead, so it stays on vectors.
    if (!chooseRunwayChange(rect, d.changeRoute, pointer)) {
      platform_->log.write(std::string("runway drop: no route ") + d.changeRoute + " at airport " +
                           std::to_string(airport) + "; the aircraft keeps flying vectors");
      // Leaves the loop instead of trying further runways, so the release falls through to the
      // heading below.
      break;
    }
    showTextField(false);
    tutorialOnce(&FirstTimeHints::runwayChange, "\nYou have assigned a new landing runway to this aircraft.");
    hideNeedle();
    panelInfoParameter = d.panelText;
    readBack(d.replyKey, d.readBackRunway);
    return;
  }
  // An airborne aircraft at 50 or lower can still get a heading, though no runway. At altitude 0
  // the release changes nothing and only clears the needle and the arrow.
  if (altitude > 0) {
    const double assigned = Tools::directPoint(*this, pointer.x, pointer.y);
    manipulateAircraft({.flightPlan = std::make_shared<Vectors>(*this),
                        .flightPhase = Phase::vectors,
                        .headingAssigned = assigned,
                        .altitudeAssigned = 400});
    showTextField(true, "HOLD HEADING");
    tutorialOnce(&FirstTimeHints::vector,
                 "You have assigned a heading to the aircraft by click-and-drag.  You can drag it to a "
                 "landing runway if you wish.");
    readBack(turnReadBack(heading, assigned));
  }
  hideNeedle();
}
