/*
 * Draws aircraft on two radar scopes, a small one with plain blips and a large one with altitude,
 * speed and a trail of four dots. Each scope builds its map image and one hidden blip per place in
 * the aircraft pool when it is first added to the display. Updates then name a blip by its array
 * position, turn world coordinates into scope coordinates and show or hide it by altitude.
 */
#include "radar/Radar.h"

#include <string>

#include "flightPlans/AirportRecord.h"
#include "general/Vocabulary.h"
#include "levels/AircraftPool.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"

namespace {

// The nearest multiple of 10, halves up.
std::string tens(double v) {
  // 2345 gives 234.5, then 235, then "2350"; 2344 gives "2340".
  return platform::formatNumber(platform::roundHalfUp(v / 10) * 10);
}

}  // namespace

// ---------------------------------------------------------------- small scope

SmallRadar::SmallRadar(PlayField& f, const airports::RadarMap& m) : field(&f), map(&m) {
  added.connect(f.scope(), [this] { init(); });
}

void SmallRadar::init() {
  if (initDone_) return;
  initDone_ = true;
  auto& catalog = field->platform().catalog;
  addChild(std::make_shared<platform::Clip>(catalog, "SmallRadar"));
  const airports::RadarMap& m = *map;
  image = std::make_shared<platform::Clip>(catalog, m.smallClip);
  image->x = m.smallX;
  image->y = m.smallY;
  addChild(image);
  maximizeButton = std::make_shared<platform::Clip>(catalog, "MaximizeButton");
  addChild(maximizeButton);
  // One blip for each pool place, made in order, so arrayPos can index the array directly.
  for (int i = 0; i < AircraftPool::capacity; ++i) {
    auto b = std::make_shared<platform::Clip>(catalog, "Blip");
    b->visible = false;
    b->mouseEnabled = false;
    blipArray.push_back(b);
    addChild(b);
  }
}

platform::Point SmallRadar::scale(double posX, double posY) {
  // The world's left edge lands at x = 28; a point 1000 units right of it gives 60.7 + 28 = 88.7,
  // rounded to 89.
  return platform::Point{platform::roundHalfUp((posX - World::left) * 0.0607 + 28),
                         platform::roundHalfUp((posY - World::top) * 0.0607 + 37)};
}

void SmallRadar::updateBlip(double posX, double posY, double altitude, double speed, int arrayPos) {
  // Also covers calls made before init, when the array is still empty.
  if (arrayPos < 0 || arrayPos >= static_cast<int>(blipArray.size())) return;
  auto& b = blipArray[arrayPos];
  platform::Point pt = scale(posX, posY);
  b->x = pt.x;
  b->y = pt.y;
  // Zero altitude means nothing to show, so the blip is hidden though its position is still
  // updated.
  b->visible = altitude != 0;
}

// ---------------------------------------------------------------- large scope

SuperBlip::SuperBlip(LargeRadar& r) : radar(&r) {
  auto& catalog = r.field->platform().catalog;
  blip = std::make_shared<platform::Clip>(catalog, "SuperBlip");
  addChild(blip);
  altitude = std::make_shared<platform::TextField>();
  altitude->x = 4;
  altitude->y = -14;
  altitude->width = 50;
  altitude->height = 12;
  altitude->format.size = 9;
  altitude->format.color = 0x66FF66;
  speed = std::make_shared<platform::TextField>();
  speed->x = 4;
  speed->y = -3;
  speed->width = 50;
  speed->height = 12;
  // Copied after the size and colour are set, so both labels look the same.
  speed->format = altitude->format;
  altitude->mouseEnabled = speed->mouseEnabled = false;
  addChild(altitude);
  addChild(speed);
  for (auto* d : {&dot1, &dot2, &dot3, &dot4}) *d = std::make_shared<platform::Clip>(catalog, "Blip");
  added.connect(r.field->scope(), [this] { init(); });
}

void SuperBlip::init() {
  if (initDone_) return;
  initDone_ = true;
  for (auto* d : {&dot1, &dot2, &dot3, &dot4}) {
    (*d)->x = x;
    (*d)->y = y;
    (*d)->visible = true;
    (*d)->mouseEnabled = false;
    // The dots are children of the radar, not of the blip: they must stay behind when the blip
    // moves.
    radar->addChild(*d);
  }
}

LargeRadar::LargeRadar(PlayField& f, const airports::RadarMap& m) : field(&f), map(&m) {
  added.connect(f.scope(), [this] { init(); });
}

void LargeRadar::init() {
  if (initDone_) return;
  initDone_ = true;
  auto& catalog = field->platform().catalog;
  addChild(std::make_shared<platform::Clip>(catalog, "LargeRadar"));
  const airports::RadarMap& m = *map;
  image = std::make_shared<platform::Clip>(catalog, m.largeClip);
  image->x = m.largeX;
  image->y = m.largeY;
  addChild(image);
  for (int i = 0; i < AircraftPool::capacity; ++i) {
    auto b = std::make_shared<SuperBlip>(*this);
    b->visible = false;
    b->mouseEnabled = false;
    // Keeps the blip's labels and clip from taking the pointer too.
    b->mouseChildren = false;
    blipArray.push_back(b);
    addChild(b);
  }
}

platform::Point LargeRadar::scale(double posX, double posY) {
  // Same mapping as the small scope at a larger scale: 1000 units from the left edge gives 165.75
  // + 73 = 238.75, rounded to 239.
  return platform::Point{platform::roundHalfUp((posX - World::left) * 0.16575 + 73),
                         platform::roundHalfUp((posY - World::top) * 0.16575 + 96)};
}

// Expects a valid arrayPos; updateBlip checks it first.
void LargeRadar::updateDots(int arrayPos) {
  auto& b = blipArray[arrayPos];
  // Oldest dot first, so no position is overwritten before it is passed on. With the blip at 50
  // and dots 1 to 4 at 40, 30, 20 and 10, the dots become 50, 40, 30 and 20.
  b->dot4->x = b->dot3->x;
  b->dot4->y = b->dot3->y;
  b->dot3->x = b->dot2->x;
  b->dot3->y = b->dot2->y;
  b->dot2->x = b->dot1->x;
  b->dot2->y = b->dot1->y;
  b->dot1->x = b->x;
  b->dot1->y = b->y;
}

void LargeRadar::updateBlip(double posX, double posY, double alt, double spd, int arrayPos) {
  if (arrayPos < 0 || arrayPos >= static_cast<int>(blipArray.size())) return;
  // Must come before the blip moves, because dot1 takes the position the blip is about to leave.
  updateDots(arrayPos);
  auto& b = blipArray[arrayPos];
  platform::Point pt = scale(posX, posY);
  b->x = pt.x;
  b->y = pt.y;
  bool shown = alt != 0;
  b->altitude->text = shown ? "A " + tens(alt) : "";
  b->speed->text = shown ? "S " + tens(spd) : "";
  b->visible = shown;
  // Hiding the blip does not hide its dots, as they are not its children.
  for (auto* d : {&b->dot1, &b->dot2, &b->dot3, &b->dot4}) (*d)->visible = shown;
}

// Gathers the four dots at the blip's present position, so the old trail disappears. Their
// visibility is left as it was.
void LargeRadar::removeDots(int arrayPos) {
  if (arrayPos < 0 || arrayPos >= static_cast<int>(blipArray.size())) return;
  auto& b = blipArray[arrayPos];
  for (auto* d : {&b->dot1, &b->dot2, &b->dot3, &b->dot4}) {
    (*d)->x = b->x;
    (*d)->y = b->y;
  }
}
