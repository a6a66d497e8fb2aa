#include "flightPlans/airport5/Carriers.h"

#include "flightPlans/RouteRegistry.h"
#include "flightPlans/airport5/Elevator1_1.h"
#include "flightPlans/airport5/Elevator1_2.h"
#include "flightPlans/airport5/Elevator2_1.h"
#include "flightPlans/airport5/Elevator2_2.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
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

std::shared_ptr<platform::Clip> picture(Level& level, const char* asset) {
  auto c = std::make_shared<platform::Clip>(level.platform().catalog, asset);
  c->name = asset;
  return c;
}

// The cable's catch ends lying slack (frame reset - 1) until the lights turn green; its reset
// plays to the clip's end, which rests on frame 1 again. A splash ends on frame 1.
void restAt(platform::Clip& clip, int frame) {
  platform::Clip* raw = &clip;
  clip.addFrameAction(frame, [raw] { raw->stop(); });
}
void backToRest(platform::Clip& clip) {
  platform::Clip* raw = &clip;
  clip.addFrameAction(clip.totalFrames(), [raw] { raw->gotoAndStop(1); });
}

}  // namespace

Carriers::Carriers(Level& level, GiveType carrierType)
    : level_(&level), carrierType_(std::move(carrierType)) {}

void Carriers::addProps() {
  Level& l = *level_;
  elevator1_1 = prop(std::make_shared<Elevator1_1>(l), 300, 59);
  elevator1_2 = prop(std::make_shared<Elevator1_2>(l), 447, 105);
  elevator2_1 = prop(std::make_shared<Elevator2_1>(l), 549, 418, true);
  elevator2_2 = prop(std::make_shared<Elevator2_2>(l), 404, 474, true);
  largeCarrier = prop(picture(l, "LargeCarrier"), 43, 33);
  smallCarrier = prop(picture(l, "SmallCarrier"), 155, 349);
  arrestor_large = prop(picture(l, "Arrestor_large"), 430, 147);
  arrestor_small = prop(picture(l, "Arrestor_small"), 363, 537, true);
  smallShipLights = prop(std::make_shared<SmallShipLights>(l.platform().catalog), 252, 592, true);
  largeShipLights = prop(picture(l, "LargeShipLights"), 593, 186);
  splash1 = prop(picture(l, "Splash"), 89, 123);
  splash2 = prop(picture(l, "Splash"), 570, 431);
  restAt(*arrestor_large, largeCableReset - 1);
  backToRest(*arrestor_large);
  restAt(*arrestor_small, smallCableReset - 1);
  backToRest(*arrestor_small);
  backToRest(*splash1);
  backToRest(*splash2);

  const std::shared_ptr<platform::DisplayObject> props[] = {
      elevator1_1,    elevator1_2,    elevator2_1,     elevator2_2,     largeCarrier, smallCarrier,
      arrestor_large, arrestor_small, smallShipLights, largeShipLights, splash1,      splash2};
  size_t at = l.field.bg ? static_cast<size_t>(l.getChildIndex(l.field.bg.get()) + 1) : 0;
  for (const auto& p : props) l.addChildAt(p, at++);
}

void Carriers::toggle(bool& green, platform::Clip& lights, std::shared_ptr<platform::Timer>& timer,
                      platform::Clip& cable, int reset, void (Carriers::*again)()) {
  if (green) {
    lights.gotoAndStop(2);
    green = false;
    timer = level_->startTimer(lightsMs, 1, [this, again] { (this->*again)(); });
    return;
  }
  lights.gotoAndStop(1);
  green = true;
  if (timer) timer->stop();
  timer = nullptr;
  cable.gotoAndPlay(reset);
}

void Carriers::toggleLargeShipLights() {
  if (!largeShipLights || !arrestor_large) return;
  toggle(level_->largeShipLightsGreen, *largeShipLights, largeShipLightsTimer, *arrestor_large,
         largeCableReset, &Carriers::toggleLargeShipLights);
}

void Carriers::toggleSmallShipLights() {
  if (!smallShipLights || !arrestor_small) return;
  toggle(level_->smallShipLightsGreen, *smallShipLights, smallShipLightsTimer, *arrestor_small,
         smallCableReset, &Carriers::toggleSmallShipLights);
}

void Carriers::animation_arrestorCable(int ship) {
  auto& cable = ship == 1 ? arrestor_large : arrestor_small;
  if (cable) cable->gotoAndPlay(2);
}

void Carriers::splashAnimation(int ship) {
  auto& splash = ship == 1 ? splash1 : splash2;
  if (splash) splash->gotoAndPlay(2);
}

void Carriers::animation_arrivalElevator(int ship) {
  if (ship == 1) {
    if (elevator1_2) elevator1_2->beginAnimation(level_->array_aircraftCarrier1_arrivalElevator);
  } else if (elevator2_2) {
    elevator2_2->beginAnimation(level_->array_aircraftCarrier2_arrivalElevator);
  }
}

void Carriers::animation_departureElevator(int ship) {
  if (ship == 1) {
    if (elevator1_1) elevator1_1->beginAnimation(level_->array_aircraftCarrier1_departureElevator);
  } else if (elevator2_1) {
    elevator2_1->beginAnimation(level_->array_aircraftCarrier2_departureElevator);
  }
}

void Carriers::createCarrierDepartures(int ship) {
  if (level_->isClosed()) return;
  if (ship == 1) {
    if (!createDeparture(6, "Apron1_departureORIG", 315, 109, 195)) *level_->ground.gateTaken(6) = false;
    if (!createDeparture(7, "Apron1_departure", 342, 117, 195)) *level_->ground.gateTaken(7) = false;
  } else if (!createDeparture(8, "Apron2_departure", 507, 436, 148)) {
    *level_->ground.gateTaken(8) = false;
  }
}

bool Carriers::createDeparture(int gate, const char* route, double x, double y, double heading) {
  Level& l = *level_;
  auto a = l.pool.firstFree();
  if (!a) return false;
  a->active = true;
  a->gate = gate;
  auto plan = createRoute(route, *a, 5);
  if (!plan) {
    a->active = false;
    return false;
  }
  a->manipulateAircraft(plan, Phase::loading, x, y, 0, 0, heading, heading, 0, 0);
  if (carrierType_) carrierType_(*a);
  a->visible = true;
  if (a->body) a->body->visible = true;
  if (a->shadow) a->shadow->visible = true;
  const bool ship1 = gate != 8;
  const Level::LiftList& list =
      ship1 ? l.array_aircraftCarrier1_departureElevator : l.array_aircraftCarrier2_departureElevator;
  if (list) list->push_back({a, a->flightNumber()});
  if (auto deck = ship1 ? largeCarrier : smallCarrier)
    l.setChildIndex(a.get(), static_cast<size_t>(l.getChildIndex(deck.get())));
  return true;
}

}  // namespace airport5
