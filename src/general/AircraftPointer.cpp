// The aircraft's side of a drag: the heading needle, the runway arrow and the drop
// decision at the release (a runway change or a heading). The control interface picks
// the aircraft and calls these; the tables below give each airport's drop targets.
#include <cmath>
#include <string>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/RouteRegistry.h"
#include "flightPlans/Vectors.h"
#include "general/Aircraft.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "panels/RunwaySelectionIndicator.h"
#include "panels/VectorNeedle.h"
#include "tools/Tools.h"

namespace {

// Which aircraft may drop onto an entry.
enum class Takers { Every, NotHelicopter, NotHelicopterOrFloat, HelicopterOnly, FloatOnly };

bool takes(Takers t, const std::string& type) {
  switch (t) {
    case Takers::Every:
      return true;
    case Takers::NotHelicopter:
      return type != "Apache";
    case Takers::NotHelicopterOrFloat:
      return type != "Apache" && type != "Float";
    case Takers::HelicopterOnly:
      return type == "Apache";
    case Takers::FloatOnly:
      return type == "Float";
  }
  return false;
}

struct Drop {
  int airport;
  platform::Rect Level::*rect;
  Takers takers;
  bool Level::*openWhen;  // nullptr: always open
  const char* route;
  const char* panelText;
  const char* replyKey;
  const char* runway;
};

using L = Level;
constexpr Takers kNoHeli = Takers::NotHelicopter;
constexpr Takers kHeli = Takers::HelicopterOnly;

// Walked in this order; the first entry that holds the pointer wins.
const Drop kDrops[] = {
    {1, &L::selectRunway27R, kNoHeli, nullptr, "RunwayChange_27R", "RUNWAY 27R", Reply::will_land, "27R"},
    {1, &L::selectRunway27L, kNoHeli, nullptr, "RunwayChange_27L", "RUNWAY 27L", Reply::will_land, "27L"},
    {1, &L::selectRunway18, kNoHeli, nullptr, "RunwayChange_18", "RUNWAY 18", Reply::will_land, "18"},
    {1, &L::selectRunway05, kNoHeli, &L::specialActivity1enabled, "RunwayChange_05", "RUNWAY 05",
     Reply::will_land, "05"},
    {1, &L::selectHelipad, kHeli, nullptr, "RunwayChange_helipad", "HELIPAD", Reply::thank_you, ""},
    {2, &L::selectRunway09, kNoHeli, nullptr, "RunwayChange_09", "RUNWAY 09", Reply::will_land, "09"},
    {2, &L::selectRunway33, kNoHeli, nullptr, "RunwayChange_33", "RUNWAY 33", Reply::will_land, "33"},
    {2, &L::selectRunway03, kNoHeli, nullptr, "RunwayChange_03", "RUNWAY 03", Reply::will_land, "03"},
    {2, &L::selectHelipad, kHeli, nullptr, "RunwayChange_helipad_2", "HELIPAD", Reply::thank_you, ""},
    {3, &L::selectRunway27_3, Takers::NotHelicopterOrFloat, nullptr, "RunwayChange_27_3", "RUNWAY 27",
     Reply::will_land, "27"},
    {3, &L::selectRunway33_3, Takers::NotHelicopterOrFloat, nullptr, "RunwayChange_33_3", "RUNWAY 33",
     Reply::will_land, "33"},
    {3, &L::selectRunway03_3, Takers::NotHelicopterOrFloat, nullptr, "RunwayChange_03_3", "RUNWAY 03",
     Reply::will_land, "03"},
    {3, &L::selectHelipad, kHeli, nullptr, "RunwayChange_helipad_3", "HELIPAD", Reply::thank_you, ""},
    {3, &L::selectFloatBase_3, Takers::FloatOnly, nullptr, "RunwayChange_floatBase", "FLOAT BASE",
     Reply::thank_you, ""},
    {4, &L::selectRunway06_4, Takers::Every, nullptr, "RunwayChange_06_4", "RUNWAY 06", Reply::will_land,
     "06"},
    {4, &L::selectRunway10_4, Takers::Every, nullptr, "RunwayChange_10_4", "RUNWAY 10", Reply::will_land,
     "10"},
    {5, &L::selectRunway28_5, kNoHeli, nullptr, "RunwayChange_28_5", "278", Reply::roger, ""},
    {5, &L::selectRunway29_5, kNoHeli, nullptr, "RunwayChange_29_5", "293", Reply::roger, ""},
    {5, &L::selectHelipad, kHeli, nullptr, "RunwayChange_helipad_5", "HELIPAD", Reply::thank_you, ""},
    {6, &L::selectRunway34_6, Takers::Every, nullptr, "RunwayChange_34_6", "RUNWAY 34", Reply::will_land,
     "34"},
    {6, &L::selectRunway27_6, Takers::Every, nullptr, "RunwayChange_27_6", "RUNWAY 27", Reply::will_land,
     "27"},
};

struct Highlight {
  int airport;
  platform::Rect Level::*rect;
  bool Level::*walkedWhen;  // nullptr: always
  double x, y, rotation;
};

const Highlight kHighlights[] = {
    {1, &L::selectRunway27L, nullptr, 738, 353, 270},
    {1, &L::selectRunway27R, nullptr, 738, 308, 270},
    {1, &L::selectRunway18, nullptr, 559, 166, 180},
    {1, &L::selectRunway05, &L::specialActivity1enabled, 372, 597, 50},
    {1, &L::selectHelipad, &L::specialActivity2enabled, 706, 441, 270},
    {2, &L::selectRunway03, nullptr, 651, 496, 30},
    {2, &L::selectRunway33, nullptr, 628, 495, 330},
    {2, &L::selectRunway09, nullptr, 414, 102, 90},
    {2, &L::selectHelipad, &L::specialActivity2enabled, 600, 71, 60},
    {3, &L::selectRunway03_3, nullptr, 290, 426, 30},
    {3, &L::selectRunway33_3, nullptr, 571, 428, 330},
    {3, &L::selectRunway27_3, nullptr, 644, 306, 270},
    {3, &L::selectFloatBase_3, &L::specialActivity1enabled, 117, 290, 15},
    {3, &L::selectHelipad, &L::specialActivity2enabled, 366, 204, 238.9},
    {4, &L::selectRunway06_4, nullptr, 484, 544, 63.1},
    {4, &L::selectRunway10_4, nullptr, 414, 238, 93.3},
    {5, &L::selectRunway28_5, nullptr, 670, 233, 278},
    {5, &L::selectRunway29_5, nullptr, 178, 636, 68},
    {5, &L::selectHelipad, &L::specialActivity2enabled, 573, 612, 217},
    {6, &L::selectRunway34_6, nullptr, 294, 423, 340},
    {6, &L::selectRunway27_6, nullptr, 483, 161, 270},
};

}  // namespace

bool Aircraft::insideStrictly(const platform::Rect& r, platform::Point p) {
  return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h;
}

std::string Aircraft::turnReadBack(double H, double A) {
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
  if (dx > 30 || dy > 30) {
    showNeedle();
    moveNeedle(pointer);
  }
  if (dx < 25 && dy < 25) hideNeedle();
  runwaySelectionIndicator_mouseOut();
  if (!level) return;
  const int airport = airportNumber();
  for (const Highlight& h : kHighlights) {
    if (h.airport != airport) continue;
    if (h.walkedWhen && !(level->*h.walkedWhen)) continue;
    highlightRunway(level->*h.rect, h.rotation, h.x, h.y, pointer);
  }
}

void Aircraft::highlightRunway(const platform::Rect& rect, double rotationAngle, double indicatorX,
                               double indicatorY, platform::Point pointer) {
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
  if (altitude <= 50 || !insideStrictly(rect, pointer)) return false;
  auto plan = createRoute(routeName, *this);
  if (!plan) return false;  // logged by the registry
  manipulateAircraft({.flightPlan = plan, .flightPhase = Phase::runway_change});
  return true;
}

void Aircraft::vector_mouseUp(platform::Point pointer) {
  auto keepSelf = weak_from_this().lock();
  if (!level || level->aPanelIsOpen == arrayPos) return;
  const int airport = airportNumber();
  for (const Drop& d : kDrops) {
    if (d.airport != airport || !takes(d.takers, type)) continue;
    if (d.openWhen && !(level->*d.openWhen)) continue;
    const platform::Rect& rect = level->*d.rect;
    if (altitude <= 50 || !insideStrictly(rect, pointer)) continue;
    // This entry wins. Without its route (not in the registry) the aircraft is given a
    // heading toward the release point below instead, so it stays on vectors.
    if (!chooseRunwayChange(rect, d.route, pointer)) {
      platform_->log.write(std::string("runway drop: no route ") + d.route + " at airport " +
                           std::to_string(airport) + "; the aircraft keeps flying vectors");
      break;
    }
    showTextField(false);
    tutorialOnce(&Main::tutorial_runwayChange, "\nYou have assigned a new landing runway to this aircraft.");
    hideNeedle();
    panelInfoParameter = d.panelText;
    readBack(d.replyKey, d.runway);
    return;
  }
  if (altitude > 0) {
    const double assigned = Tools::directPoint(*this, pointer.x, pointer.y);
    manipulateAircraft({.flightPlan = std::make_shared<Vectors>(*this),
                        .flightPhase = Phase::vectors,
                        .headingAssigned = assigned,
                        .altitudeAssigned = 400});
    showTextField(true, "HOLD HEADING");
    tutorialOnce(&Main::tutorial_vector,
                 "You have assigned a heading to the aircraft by click-and-drag.  You can drag it to a "
                 "landing runway if you wish.");
    readBack(turnReadBack(heading, assigned));
  }
  hideNeedle();
}
