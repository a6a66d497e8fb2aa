#pragma once
// The shift's bar and what sits beside it along the bottom of the field: the bar itself
// (counters, salary, rank, mood needle, new-best mark and its buttons), a challenge's strip,
// the small radar, the large radar with its frame (opened and closed by a click on either),
// and the info box of the aircraft whose command panel is open, which takes the small
// radar's corner while it shows. Where each sits is one layout table (places).
#include <memory>

#include "platform/core/Signal.h"

class Level;
class Aircraft;
class InfoBar;
class SmallRadar;
class LargeRadar;
class AircraftInfo;
namespace platform {
class Clip;
class DisplayObject;
}  // namespace platform

class ShiftBar {
 public:
  // The places of the overlays, in play-field pixels.
  struct Place {
    double x, y;
  };
  struct Places {
    Place bar;
    Place smallRadar;
    Place smallRadarUnderInfo;  // pushed below the edge while the info box shows
    Place infoAtStart;          // hidden until a panel opens
    Place infoShown;
    Place infoHidden;
    Place largeRadarClosed;  // the large radar and its frame
    Place largeRadarOpen;
  };
  static const Places places;

  explicit ShiftBar(Level& level);
  ShiftBar(const ShiftBar&) = delete;
  ShiftBar& operator=(const ShiftBar&) = delete;

  std::shared_ptr<InfoBar> infoBar;                         // made when the shift starts
  std::shared_ptr<platform::DisplayObject> infoBarOverlay;  // a challenge's strip
  std::shared_ptr<SmallRadar> smallRadar;
  std::shared_ptr<LargeRadar> largeRadar;
  std::shared_ptr<platform::Clip> largeRadarPanel;
  std::shared_ptr<AircraftInfo> aircraftInfo;
  bool aircraftInfoOpen = false;
  bool largeRadarOpen = false;

  // The bar, made at the start of the shift (before its opening traffic).
  void makeBar();
  // Lays out the bar, the radars and the info box on the level in that order (after the
  // opening traffic), their clicks belonging to the shift.
  void show();
  void toggleLargeRadar();
  void toggleAircraftInfo(Aircraft& aircraft);
  // The bar shows the book's counters, the salary's new-best mark and the profile's rank.
  void updateInfoBar();
  // Moves the bar, the strip, the small radar, the info box, the command panel shown, the
  // large radar and its frame to the top, in this order (once per tick).
  void restackOverlays();
  // The shift's end: every overlay leaves the level.
  void remove();

 private:
  Level& level_;
  platform::Connection smallRadarClick_;
};
