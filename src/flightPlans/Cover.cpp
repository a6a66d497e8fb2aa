#include "flightPlans/Cover.h"

#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

namespace {

constexpr Cover::Placement kPlacements[] = {
    {CoverKind::Construction, 1, "Construction", 299, 370},  // runway 05
    {CoverKind::HelipadCover, 1, "HelipadCover_1", 683, 427},
    {CoverKind::HelipadCover, 2, "HelipadCover_2", 615, 0},
    {CoverKind::FloatDockCover, 3, "FloatDockCover", 111, 93},
    {CoverKind::HelipadCover, 3, "HelipadCover_3", 323, 205},
    {CoverKind::HelipadCover, 5, "HelipadCover_5", 464, 372},  // no level places it: open from the start
};

std::string assetOf(CoverKind kind, int airport) {
  const Cover::Placement* at = Cover::placementOf(kind, airport);
  return at ? at->asset : std::string(nameOf(kind)) + "_" + std::to_string(airport);
}

}  // namespace

const Cover::Placement* Cover::placementOf(CoverKind kind, int airport) {
  for (const Placement& p : kPlacements)
    if (kind == p.kind && airport == p.airport) return &p;
  return nullptr;
}

Cover::Cover(PlayField& field, CoverKind kind, int airport)
    : platform::Clip(field.platform().catalog, assetOf(kind, airport)), field_(field), kind_(kind) {
  name = asset().name;
  fieldProp::letPointerThrough(*this);
  if (const Placement* at = placementOf(kind, airport)) {
    x = at->x;
    y = at->y;
  } else {
    field.platform().log.write(std::string("Cover: no ") + nameOf(kind) + " at airport " +
                               std::to_string(airport));
  }
}

void Cover::remove() {
  if (fade_) return;
  field_.observe("prop", {"remove", name});
  fade_ = field_.fadeOutAndRemove(self<platform::DisplayObject>(), fadeMs);
}
