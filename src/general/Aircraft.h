#pragma once
// One pooled aircraft: its state, its per-frame motion, its flight phases and the one
// setter through which routes, commands and levels change it.
//
// A slot is made once per shift by the level (createAllObjects), placed in the level, set
// up by init(), then parked by recycle(). Every flight of the slot has its own scope, a
// child of the level's scope: timers and handlers that belong to a flight (route timers,
// the emergency, the spray, the explosion) are registered under flightScope() and end when
// the slot is recycled, so nothing of an old flight acts on the next one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "general/Explosion.h"
#include "general/Vocabulary.h"
#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/sound/Sound.h"

namespace platform {
struct Platform;
class Timer;
}  // namespace platform

class Level;
class Main;
class FlightPlan;
struct Waypoint;
class Emergency;
class AirportHook;
class GroundRegistry;
class ShiftBook;
class DialogQueue;
namespace airports {
struct AirportRecord;
}
struct ControllerCharacter;
struct FirstTimeHints;
struct AircraftType;
struct Livery;

class Aircraft : public platform::Sprite {
 public:
  using Ptr = std::shared_ptr<Aircraft>;

  // The values the setter may change; an absent member leaves its value unchanged
  // (0 is a value). Lets callers name what they set:
  //   a->manipulateAircraft({.flightPhase = "hold", .altitudeAssigned = 500});
  struct Change {
    std::shared_ptr<FlightPlan> flightPlan;
    std::optional<std::string> flightPhase;
    std::optional<double> posX;
    std::optional<double> posY;
    std::optional<double> speed;
    std::optional<double> speedAssigned;
    std::optional<double> heading;
    std::optional<double> headingAssigned;
    std::optional<double> altitude;
    std::optional<double> altitudeAssigned;
  };

  // An empty slot; `platform` gives the catalog, clock, random source and log.
  explicit Aircraft(platform::Platform& platform);
  ~Aircraft() override;

  // ---- set-up (the level calls init right after adding the slot to itself, then sets
  // arrayPos and calls recycle). `levelScope` is the level's scope; every flight's scope
  // is a child of it. `holder` may be null (tests of the motion alone).
  void init(Level* holder, const platform::Scope& levelScope);

  platform::Platform& platform() const { return *platform_; }
  // The scope of the current flight: ends at recycle (a new one starts at once).
  const platform::Scope& flightScope() const { return flightScope_; }
  // The scope of the slot: lives as long as the level (engine-sound listeners).
  const platform::Scope& slotScope() const { return slotScope_; }
  // Counts the flights of this slot: 0 for the first, one more after each recycle.
  uint64_t flightNumber() const { return flightNumber_; }
  // The level's double-speed factor (1 when the slot has no level).
  double ffwd() const;
  // The airport number of the level the slot belongs to, 0 without a level.
  int airportNumber() const;
  // The record of that airport; nullptr without a level or outside airports 1 to 6.
  const airports::AirportRecord* airportRecord() const;
  // The parts of the level's shift; nullptr without a level.
  GroundRegistry* ground() const;
  ShiftBook* book() const;
  DialogQueue* dialogs() const;
  // The code only the shift's airport has; nullptr without a level or an airport's frame.
  AirportHook* airportHook() const;
  // Whether the level shows a challenge's strip.
  bool inChallenge() const;
  // The level's display order for the aircraft: "top" or "bottom".
  void restack(const std::string& position);

  // ---- identity and pool
  int arrayPos = 0;
  bool active = false;
  Level* level = nullptr;
  int voice = 1;  // pilot voice 1 to 3, drawn once per slot

  // ---- motion
  double posX = 0;
  double posY = 0;
  double heading = 0;
  double headingAssigned = 360;
  double speed = 0;
  double speedAssigned = 0;
  double altitude = 999;
  double altitudeAssigned = 0;
  std::shared_ptr<Waypoint> threshold;  // glide-path reference, set by arrival routes
  std::shared_ptr<FlightPlan> flightPlan;
  std::string flightPhase;
  std::string instruction = Instruction::hold_short;
  std::string panelInfoParameter = "RUNWAY 99";
  std::string arrivalOrDeparture = Movement::arrival;
  std::string speedAdjusted = SpeedStep::normal;
  int gate = 0;
  bool rotated = false;
  bool firstCall = true;

  // ---- type performance
  double arrivalSpeed = 0;
  double departureSpeed = 0;
  double rotationSpeed = 0;
  double acceleration = 0.2;
  double deceleration = 0.25;
  double taxiSpeed = 40;
  double climbRate = 1000;
  double climbRateConversion = 0.001;
  double airborneTurnRate = 1.2;
  double groundTurnRate = 2.4;
  double speedScale = 0.007;
  double bodyOffset = -0.05;
  double shadowOffset = 0.15;
  static constexpr double mathPiDiv180 = Angles::mathPiDiv180;
  // Catalog names of the pictures the aircraft makes itself.
  static constexpr const char* explosionAsset = Explosion::asset;
  static constexpr int explosionEndFrame = Explosion::endFrame;  // the wreck returns to the pool here
  static constexpr const char* loadingBarAsset = "LoadingBar";
  static constexpr const char* needleAsset = "VectorNeedle";
  static constexpr const char* runwayArrowAsset = "RunwaySelectionIndicator";

  // ---- fuel and money
  double fuel = 100;
  double fuelBurn = 0.48;
  static constexpr double bonus = 1500;
  double cashBonus = bonus;
  bool complaintMade = false;

  // ---- flight information (Tools::setFlightInfo)
  std::string callsign;
  const AircraftType* type = nullptr;  // the row of the livery (set at construction)
  std::string airport;
  double passengers = 0;

  // ---- separation and crash
  int stopForTraffic = -1;
  bool givingWay = false;
  double headingAssignedBeforeGivingWay = 0;
  double conflictDistance = 12.5;
  bool crashed = false;
  bool exploding = false;
  bool threeWayElibible = false;

  // ---- display
  std::shared_ptr<platform::Clip> body;    // the livery picture (or the explosion)
  std::shared_ptr<platform::Clip> shadow;  // the shadow of the type
  platform::TextFormat format;             // the label's format
  std::shared_ptr<platform::TextField> textfield;
  bool textfieldAdded = false;
  std::shared_ptr<platform::Clip> loadingBar;
  double loadingBarPosX = 0;
  double loadingBarPosY = 0;
  bool loadingAnimationOn = false;
  std::shared_ptr<platform::DisplayObject> vectorNeedle;
  bool needlePresent = false;
  std::shared_ptr<platform::DisplayObject> runwaySelectionIndicator;
  bool runwaySelectorShowing = false;

  // ---- sound, emergency, spray
  bool soundOn = false;
  std::shared_ptr<platform::SoundChannel> soundChannel;
  std::shared_ptr<Emergency> emergency;
  std::shared_ptr<platform::Timer> oceanSprayTimer;
  bool oceanSprayOn = false;

  // Emitted when the flight ends for the player: at a crash and at recycle. The control
  // interface ends a gesture on this aircraft and hides its needle.
  platform::Signal<Aircraft&> flightEnded;

  // ---- frame step and its parts
  void moveAircraft();
  void headingChange();
  void speedChange();
  void altitudeChange();

  // ---- the setter: absent arguments leave their value; always one extra turn step
  void manipulateAircraft(const Change& change);
  void manipulateAircraft() { manipulateAircraft(Change{}); }  // only the turn step
  void manipulateAircraft(
      std::shared_ptr<FlightPlan> flightPlan, std::optional<std::string> flightPhase = std::nullopt,
      std::optional<double> posX = std::nullopt, std::optional<double> posY = std::nullopt,
      std::optional<double> speed = std::nullopt, std::optional<double> speedAssigned = std::nullopt,
      std::optional<double> heading = std::nullopt, std::optional<double> headingAssigned = std::nullopt,
      std::optional<double> altitude = std::nullopt, std::optional<double> altitudeAssigned = std::nullopt);

  // Returns the slot to the pool and starts a new flight scope.
  void recycle();

  // ---- type and livery: a new picture and shadow, speeds, flight information
  void setAircraftType(const Livery& livery);

  // ---- engine sound ("arrival" or "departure")
  void startAircraftSound(const std::string& kind);
  void cancelAircraftSound();
  void stopAircraftSound();

  // ---- label, emergency, crash, loading bar, spray
  void showTextField(bool show, const std::string& message = "", bool cancelEmergency = false);
  void possibleEmergency();
  void aircraftHasCrashed();
  void outOfFuel();
  void crash();
  void explosionComplete();
  void addLoadingAnimation();
  void removeLoadingAnimation();
  void toggleSpray(const std::string& onOff);
  void makeSmoke();

  // ---- commands
  void goAround();
  void hold();
  void slower();
  void faster();
  void expediteOffRunway();
  void continueTaxiing();
  void hold_short();
  void line_up();
  void cleared_for_takeoff();
  void cleared_immediate_takeoff();
  void abort_takeoff();
  void hold_short_of_a_runway();
  void cross_a_runway();
  void pushBack();
  void requestTaxi(const std::string& runway);

  // ---- pointer feedback (the control interface drives these; AircraftPointer.cpp).
  // Points are play-field points (the level's space, which the aircraft shares).
  void showPanel();
  void showNeedle();
  void moveNeedle(platform::Point pointer);
  void hideNeedle();
  // One step of needle and arrow upkeep while the aircraft is dragged.
  void vector_mouseMove(platform::Point pointer);
  // Shows the runway arrow for `rect` when the pointer is strictly inside it.
  void highlightRunway(const platform::Rect& rect, double rotationAngle, double indicatorX, double indicatorY,
                       platform::Point pointer);
  void runwaySelectionIndicator_mouseOut();
  // The drop decision at the end of a drag: a runway change, or a heading.
  void vector_mouseUp(platform::Point pointer);
  // Installs the named runway-change route (phase "runway_change") when the pointer is
  // in `rect` and the aircraft is above altitude 50. False otherwise, and when the route
  // is missing from the registry (logged): the drop then gives a heading instead.
  bool chooseRunwayChange(const platform::Rect& rect, const std::string& routeName, platform::Point pointer);
  // Strictly between the edges: a point on an edge is outside.
  static bool insideStrictly(const platform::Rect& rect, platform::Point point);
  // The read-back of a new heading: "right_turn" or "left_turn" from the current
  // heading H to the assigned heading A.
  static std::string turnReadBack(double H, double A);

  // The drawn position of the picture (normally posX, posY - 0.05 x altitude); the
  // pointer, the conflict test, the panel and Tools::directPoint use it.
  double pictureX() const { return pictureX_; }
  double pictureY() const { return pictureY_; }
  // Moves the picture (and a shown needle) without touching the ground position; a
  // waypoint snap and the setter use it. The next frame step draws from the fields again.
  void setPicturePos(double x, double y);

 private:
  void drawAt();  // places picture, shadow and label from the fields
  Main* mainObject() const;
  void readBack(const std::string& key, const std::string& runway = "");
  void moodStep(double step);
  // The row of the character in play (the plain rules without a level or profile).
  const ControllerCharacter& controllerCharacter() const;
  // Multiplies the speed and its target by f (f 1 leaves both exactly as they are).
  void scaleSpeeds(double f) {
    speed *= f;
    speedAssigned *= f;
  }
  void tutorialOnce(bool FirstTimeHints::*hint, const std::string& text);
  void clearance(const std::string& name, bool takeoff);
  std::string crossedRunway() const;
  void newFlightScope();
  bool onGround() const { return altitude <= 0; }

  platform::Platform* platform_;
  platform::Scope slotScope_;
  platform::Scope flightScope_;
  uint64_t flightNumber_ = 0;
  double pictureX_ = 0;
  double pictureY_ = 0;
  platform::Connection soundListener_;
};
