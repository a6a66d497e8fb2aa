/*
 * Runs the two ships' moving parts for the routes and lifts. An arriving aircraft finds the
 * carriers through of(), turns green lights red and starts the cable; a timer later turns them
 * green and resets it. New departures are made here in free pool slots and listed for their lift.
 * Both ships share the code but have their own props, flags and lists. addProps must run first,
 * because the actions skip props that do not exist yet.
 */
#include "flightPlans/airport5/Carriers.h"

#include "flightPlans/RouteRegistry.h"
#include "flightPlans/airport5/Airport5Hook.h"
#include "flightPlans/airport5/Elevator1_1.h"
#include "flightPlans/airport5/Elevator1_2.h"
#include "flightPlans/airport5/Elevator2_1.h"
#include "flightPlans/airport5/Elevator2_2.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/AircraftPool.h"
#include "levels/GroundRegistry.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

namespace airport5 {

namespace {

// A prop that takes no presses, at its place.
template <class T>
std::shared_ptr<T> prop(std::shared_ptr<T> clip, double x, double y, bool mirrored = false) {
  clip->x = x;
  clip->y = y;
  if (mirrored) clip->scaleX = -1;
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  return clip;
}

std::shared_ptr<platform::Clip> picture(PlayField& field, const char* asset) {
  auto c = std::make_shared<platform::Clip>(field.platform().catalog, asset);
  c->name = asset;
  return c;
}

// The cable's catch ends lying slack (frame reset - 1) until the lights turn green; its reset
// plays to the clip's end, which rests on frame 1 again. A splash ends on frame 1.
void restAt(platform::Clip& clip, int frame) {
  // The clip holds this action itself, so a shared pointer in it would keep the clip alive; a raw
  // one does not.
  platform::Clip* raw = &clip;
  clip.addFrameAction(frame, [raw] { raw->stop(); });
}
void backToRest(platform::Clip& clip) {
  platform::Clip* raw = &clip;
  clip.addFrameAction(clip.totalFrames(), [raw] { raw->gotoAndStop(1); });
}

}  // namespace

Carriers::Carriers(PlayField& field, AircraftPool& pool, GroundRegistry& ground, GiveType carrierType)
    : field_(field), pool_(pool), ground_(ground), carrierType_(std::move(carrierType)) {}

Carriers* Carriers::of(const Aircraft& aircraft) {
  // The cast gives null both without a hook and with another airport's hook, so callers must test
  // the result.
  auto* hook = dynamic_cast<Airport5Hook*>(aircraft.airportHook());
  return hook ? hook->carriers.get() : nullptr;
}

void Carriers::addProps() {
  PlayField& l = field_;
  elevator1_1 = prop(std::make_shared<Elevator1_1>(*this), 300, 59);
  elevator1_2 = prop(std::make_shared<Elevator1_2>(*this), 447, 105);
  elevator2_1 = prop(std::make_shared<Elevator2_1>(*this), 549, 418, true);
  elevator2_2 = prop(std::make_shared<Elevator2_2>(*this), 404, 474, true);
  largeCarrier = prop(picture(l, "LargeCarrier"), 43, 33);
  smallCarrier = prop(picture(l, "SmallCarrier"), 155, 349);
  arrestor_large = prop(picture(l, "Arrestor_large"), 430, 147);
  arrestor_small = prop(picture(l, "Arrestor_small"), 363, 537, true);
  smallShipLights = prop(std::make_shared<SmallShipLights>(l.platform().catalog), 252, 592, true);
  largeShipLights = prop(picture(l, "LargeShipLights"), 593, 186);
  splash1 = prop(picture(l, "Splash"), 89, 123);
  splash2 = prop(picture(l, "Splash"), 570, 431);
  // The large cable's catch starts on frame 2 and stops on 62; the reset starts on 63, runs to the
  // last frame and returns to 1. The small cable does the same with 60 and 61.
  restAt(*arrestor_large, largeCableReset - 1);
  backToRest(*arrestor_large);
  restAt(*arrestor_small, smallCableReset - 1);
  backToRest(*arrestor_small);
  backToRest(*splash1);
  backToRest(*splash2);

  // The lifts come first so that the decks are drawn over them; the splashes come last, on top.
  const std::shared_ptr<platform::DisplayObject> props[] = {
      elevator1_1,    elevator1_2,    elevator2_1,     elevator2_2,     largeCarrier, smallCarrier,
      arrestor_large, arrestor_small, smallShipLights, largeShipLights, splash1,      splash2};
  // In this order right above the background.
  int place = 1;
  for (const auto& p : props) l.addAboveBackground(p, place++);
}

// Flips one ship's lights, changing the flag alongside the picture (frame 1 green, frame 2 red).
// Turning red starts a 15-second timer that calls `again`, the same ship's function, so that call
// finds the flag false and takes the other branch.
void Carriers::toggle(bool& green, platform::Clip& lights, std::shared_ptr<platform::Timer>& timer,
                      platform::Clip& cable, int reset, void (Carriers::*again)()) {
  if (green) {
    lights.gotoAndStop(2);
    green = false;
    timer = field_.startTimer(lightsMs, 1, [this, again] { (this->*again)(); });
    return;
  }
  lights.gotoAndStop(1);
  green = true;
  // Dropping the timer here means that a toggle back before its end leaves no later call that
  // would turn the lights red again.
  if (timer) timer->stop();
  timer = nullptr;
  cable.gotoAndPlay(reset);
}

void Carriers::toggleLargeShipLights() {
  watch("toggleLargeShipLights");
  largeLights();
}

void Carriers::toggleSmallShipLights() {
  watch("toggleSmallShipLights");
  smallLights();
}

void Carriers::largeLights() {
  // Without the props nothing changes, the flag included.
  if (!largeShipLights || !arrestor_large) return;
  toggle(largeShipLightsGreen, *largeShipLights, largeShipLightsTimer, *arrestor_large, largeCableReset,
         &Carriers::largeLights);
}

void Carriers::smallLights() {
  if (!smallShipLights || !arrestor_small) return;
  toggle(smallShipLightsGreen, *smallShipLights, smallShipLightsTimer, *arrestor_small, smallCableReset,
         &Carriers::smallLights);
}

void Carriers::animation_arrestorCable(int ship) {
  watch("arrestorCable " + std::to_string(ship));
  auto& cable = ship == 1 ? arrestor_large : arrestor_small;
  if (cable) cable->gotoAndPlay(2);
}

void Carriers::splashAnimation(int ship) {
  watch("splash " + std::to_string(ship));
  auto& splash = ship == 1 ? splash1 : splash2;
  if (splash) splash->gotoAndPlay(2);
}

void Carriers::animation_arrivalElevator(int ship) {
  watch("arrivalElevator " + std::to_string(ship));
  if (ship == 1) {
    if (elevator1_2) elevator1_2->beginAnimation(array_aircraftCarrier1_arrivalElevator);
  } else if (elevator2_2) {
    elevator2_2->beginAnimation(array_aircraftCarrier2_arrivalElevator);
  }
}

void Carriers::animation_departureElevator(int ship) {
  watch("departureElevator " + std::to_string(ship));
  if (ship == 1) {
    // The list is passed before the new departures exist; createDeparture adds them to this same
    // shared list at the lift's create frame.
    if (elevator1_1) elevator1_1->beginAnimation(array_aircraftCarrier1_departureElevator);
  } else if (elevator2_1) {
    elevator2_1->beginAnimation(array_aircraftCarrier2_departureElevator);
  }
}

void Carriers::createCarrierDepartures(int ship) {
  watch("createCarrierDepartures " + std::to_string(ship));
  if (field_.closed()) return;
  if (ship == 1) {
    // Each spot is tried by itself: with one free slot left, gate 6 gets it and gate 7 is freed.
    if (!createDeparture(6, "Apron1_departureORIG", 315, 109, 195)) *ground_.gateTaken(6) = false;
    if (!createDeparture(7, "Apron1_departure", 342, 117, 195)) *ground_.gateTaken(7) = false;
  } else if (!createDeparture(8, "Apron2_departure", 507, 436, 148)) {
    *ground_.gateTaken(8) = false;
  }
}

bool Carriers::createDeparture(int gate, const char* route, double x, double y, double heading) {
  auto a = pool_.firstFree();
  if (!a) return false;
  // The slot is claimed before the route is built on it, and given back if no route results.
  a->active = true;
  a->gate = gate;
  auto plan = createRoute(route, *a, 5);
  if (!plan) {
    a->active = false;
    return false;
  }
  // The route's constructor may already have asked for taxi, so the phase is set after it: in
  // `loading`, pushBack is refused while the aircraft is still on the lift.
  a->manipulateAircraft(plan, Phase::loading, x, y, 0, 0, heading, heading, 0, 0);
  if (carrierType_) carrierType_(*a);
  a->visible = true;
  if (a->body) a->body->visible = true;
  if (a->shadow) a->shadow->visible = true;
  const bool ship1 = gate != 8;
  const LiftList& list =
      ship1 ? array_aircraftCarrier1_departureElevator : array_aircraftCarrier2_departureElevator;
  if (list) list->push_back({a, a->flightNumber()});
  platform::Sprite& surface = field_.surface();
  // An aircraft drawn above the deck takes the deck's index, say 5, and moves the deck to 6, so it
  // rises from beneath the deck.
  if (auto deck = ship1 ? largeCarrier : smallCarrier)
    surface.setChildIndex(a.get(), static_cast<size_t>(surface.getChildIndex(deck.get())));
  return true;
}

}  // namespace airport5
