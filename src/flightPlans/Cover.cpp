#include "flightPlans/Cover.h"

#include "flightPlans/FieldProp.h"
#include "levels/Level.h"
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

Cover::Cover(Level& level, CoverKind kind, int airport)
    : platform::Clip(level.platform().catalog, assetOf(kind, airport)), level_(level), kind_(kind) {
  name = asset().name;
  fieldProp::letPointerThrough(*this);
  if (const Placement* at = placementOf(kind, airport)) {
    x = at->x;
    y = at->y;
  } else {
    level.platform().log.write(std::string("Cover: no ") + nameOf(kind) + " at airport " +
                               std::to_string(airport));
  }
}

void Cover::remove() {
  if (fade_) return;
  level_.observe("prop", {"remove", name});
  fade_ = fieldProp::fadeOutAndRemove(level_, self<platform::DisplayObject>(), fadeMs);
}
