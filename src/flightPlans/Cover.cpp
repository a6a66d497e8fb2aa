/*
 * Places a cover picture on an airport's field and fades it out when the facility opens. Picture
 * and position both come from placementOf(), which searches the airport's record.
 */
#include "flightPlans/Cover.h"

#include "flightPlans/Airports.h"
#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

namespace {

std::string assetOf(CoverKind kind, int airport) {
  const airports::CoverPlace* at = Cover::placementOf(kind, airport);
  // Without a placement the name is made up from kind and number, such as "HelipadCover_3".
  return at ? at->asset : std::string(nameOf(kind)) + "_" + std::to_string(airport);
}

}  // namespace

const airports::CoverPlace* Cover::placementOf(CoverKind kind, int airport) {
  // Needed because record() would answer an unknown number with airport 1's covers.
  if (!airports::has(airport)) return nullptr;
  for (const airports::CoverPlace& p : airports::record(airport).coverPlaces)
    if (kind == p.kind) return &p;
  return nullptr;
}

Cover::Cover(PlayField& field, CoverKind kind, int airport)
    : platform::Clip(field.platform().catalog, assetOf(kind, airport)), field_(field), kind_(kind) {
  name = asset().name;
  fieldProp::letPointerThrough(*this);
  if (const airports::CoverPlace* at = placementOf(kind, airport)) {
    x = at->x;
    y = at->y;
  } else {
    field.platform().log.write(std::string("Cover: no ") + nameOf(kind) + " at airport " +
                               std::to_string(airport));
  }
}

void Cover::remove() {
  // fade_ is never reset, so it marks the cover as leaving from the first call on and keeps a
  // second fade from starting.
  if (fade_) return;
  field_.observe("prop", {"remove", name});
  fade_ = field_.fadeOutAndRemove(self<platform::DisplayObject>(), fadeMs);
}
