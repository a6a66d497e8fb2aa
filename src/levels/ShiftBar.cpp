/*
 * Builds the overlays along the bottom of the field and switches them between the positions in the
 * places table. makeBar has to run before show, which uses infoBar unchecked; the toggles and
 * updateInfoBar instead return early while their overlays are missing. Two flags, aircraftInfoOpen
 * and largeRadarOpen, hold what is open, and each toggle flips its own. The figures shown are read
 * from the level's book and the current profile at each update, not stored here.
 */
#include "levels/ShiftBar.h"

#include "flightPlans/AirportRecord.h"
#include "general/AircraftInfo.h"
#include "general/InfoBar.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "panels/PanelSuper.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "radar/Radar.h"

// The field is 768 pixels high, so a y of 768 or 769 puts an overlay's origin at or past the
// bottom edge.
const ShiftBar::Places ShiftBar::places = {
    .bar = {0, 768},
    .smallRadar = {874, 618},
    .smallRadarUnderInfo = {874, 769},
    .infoAtStart = {888, 635},
    .infoShown = {888, 639},
    .infoHidden = {888, 768},
    .largeRadarClosed = {636, 768},
    .largeRadarOpen = {636, 380},
};

ShiftBar::ShiftBar(Level& level) : level_(level) {}

void ShiftBar::makeBar() {
  infoBar = std::make_shared<InfoBar>(level_);
}

void ShiftBar::show() {
  Level& l = level_;
  infoBar->x = places.bar.x;
  infoBar->y = places.bar.y;
  infoBar->mouseEnabled = false;  // its buttons take presses, the bar itself does not
  l.addChild(infoBar);
  updateInfoBar();
  if (infoBar->pauseButton) infoBar->pauseButton->gotoAndStop(1);

  smallRadar = std::make_shared<SmallRadar>(l.field, l.airportRecord().radarMap);
  smallRadar->x = places.smallRadar.x;
  smallRadar->y = places.smallRadar.y;
  l.addChild(smallRadar);
  smallRadarClick_ =
      smallRadar->click.connect(l.scope(), [this](platform::PointerEvent&) { toggleLargeRadar(); });

  aircraftInfo = std::make_shared<AircraftInfo>(l.platform());
  aircraftInfo->x = places.infoAtStart.x;
  aircraftInfo->y = places.infoAtStart.y;
  aircraftInfo->visible = false;
  // The info box and its children ignore the mouse, so presses are not caught by it.
  aircraftInfo->mouseEnabled = false;
  aircraftInfo->mouseChildren = false;
  l.addChild(aircraftInfo);

  largeRadar = std::make_shared<LargeRadar>(l.field, l.airportRecord().radarMap);
  largeRadar->x = places.largeRadarClosed.x;
  largeRadar->y = places.largeRadarClosed.y;
  largeRadar->visible = false;
  l.addChild(largeRadar);
  largeRadarPanel = std::make_shared<platform::Clip>(l.platform().catalog, "LargeRadarPanel");
  largeRadarPanel->x = places.largeRadarClosed.x;
  largeRadarPanel->y = places.largeRadarClosed.y;
  largeRadarPanel->visible = false;
  l.addChild(largeRadarPanel);
  largeRadarPanel->click.connect(l.scope(), [this](platform::PointerEvent&) { toggleLargeRadar(); });
}

void ShiftBar::toggleLargeRadar() {
  if (!largeRadar || !largeRadarPanel) return;
  // Position and visibility are both worked out from the old flag, so it may only be flipped at
  // the end. Opening moves radar and frame together from y 768 to 380.
  const Place& to = largeRadarOpen ? places.largeRadarClosed : places.largeRadarOpen;
  largeRadar->visible = largeRadarPanel->visible = !largeRadarOpen;
  largeRadar->x = largeRadarPanel->x = to.x;
  largeRadar->y = largeRadarPanel->y = to.y;
  largeRadarOpen = !largeRadarOpen;
}

void ShiftBar::toggleAircraftInfo(Aircraft& aircraft) {
  if (!aircraftInfo) return;
  // The aircraft matters only when opening: a call while the box is open closes it, whichever
  // aircraft is passed.
  if (aircraftInfoOpen) {
    aircraftInfo->visible = false;
    aircraftInfo->y = places.infoHidden.y;
    if (smallRadar) smallRadar->y = places.smallRadar.y;
  } else {
    aircraftInfo->visible = true;
    aircraftInfo->y = places.infoShown.y;
    aircraftInfo->loadFreshInfo(aircraft);
    if (smallRadar) smallRadar->y = places.smallRadarUnderInfo.y;
  }
  aircraftInfoOpen = !aircraftInfoOpen;
}

void ShiftBar::updateInfoBar() {
  if (!infoBar) return;
  const ShiftBook& book = level_.book;
  const UserProfile& profile = level_.main().currentProfile;
  if (infoBar->rank) {
    std::string rank = profile ? profile.Rank() : "";
    // The rank doubles as a frame label, so a rank without a matching label leaves the clip on its
    // present frame.
    if (!rank.empty() && infoBar->rank->asset().frameOfLabel(rank) > 0) infoBar->rank->gotoAndStop(rank);
  }
  if (infoBar->departuresText) infoBar->departuresText->text = platform::formatNumber(book.departures);
  if (infoBar->arrivalsText) infoBar->arrivalsText->text = platform::formatNumber(book.arrivals);
  if (infoBar->crashesText) infoBar->crashesText->text = platform::formatNumber(book.crashes);
  if (infoBar->salaryText) infoBar->salaryText->text = platform::formatNumber(book.salary);
  // A saved salary of 0 means there is no best to beat and gives no mark. With 5000 saved, the
  // mark appears from the first update above 5000.
  if (book.salary > book.savedSalary && book.savedSalary != 0 && infoBar->newHighScore)
    infoBar->newHighScore->gotoAndStop(2);
}

void ShiftBar::restackOverlays() {
  Level& l = level_;
  const std::shared_ptr<platform::DisplayObject> order[] = {
      infoBar, infoBarOverlay, smallRadar, aircraftInfo, l.panel, largeRadar, largeRadarPanel};
  for (const auto& o : order) {
    // Skips overlays that are not set or not lying directly on the level, since only the level's
    // own children can be reordered here. Each one goes to the last index, so the last in the list
    // ends on top.
    if (!o || o->parent() != &l) continue;
    l.setChildIndex(o.get(), l.numChildren() - 1);
  }
}

void ShiftBar::remove() {
  Level& l = level_;
  if (infoBar) l.removeChild(infoBar.get());
  // Takes the overlays off the display but leaves the shared pointers set, so code that tests them
  // still finds objects after the shift.
  smallRadarClick_.disconnect();
  if (smallRadar) l.removeChild(smallRadar.get());
  if (largeRadar) l.removeChild(largeRadar.get());
  if (largeRadarPanel) l.removeChild(largeRadarPanel.get());
  if (aircraftInfo) l.removeChild(aircraftInfo.get());
}
