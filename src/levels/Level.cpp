/*
 * Runs one shift from the moment the level is added to the display until it is closed. onAdded
 * calls init, which readies the pictures and the bar, fills the aircraft pool and connects the
 * frame and key handlers, and then the subclass's levelStart. From there each frame moves the
 * aircraft and tests their separation, while a one-second timer updates radar, fuel, complaints
 * and mood; both do nothing while paused is set. One command panel at most is held, and opening,
 * refreshing and closing it work on the same panel pointer. close ends all of this, and leaveLevel
 * hands over to the next screen.
 */
#include "levels/Level.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "flightPlans/Airports.h"
#include "flightPlans/FlightPlan.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/AircraftInfo.h"
#include "general/ControlInterface.h"
#include "general/ControllerCharacter.h"
#include "general/InfoBar.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "general/Tutorial.h"
#include "general/Vocabulary.h"
#include "panels/PanelSuper.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/tween/Tween.h"
#include "popups/Popup.h"
#include "radar/Radar.h"
#include "sounds/Sounds.h"
#include "tools/AdjustSavedData.h"
#include "tools/Tools.h"
#include "tools/UserProfile.h"

namespace {

// Pictures in the folders of play that a shift never shows: the challenges menu's own.
constexpr const char* kMenuPictures[] = {"ChallengesMenu", "ChallengesBackButton", "ChallengeCheckmark"};

// The picture files a shift at `airport` can show: those of play (bar, radar, panels,
// popups, aircraft, challenges' extras) and the airport's own (its background, props,
// animations and weather); not the radar maps of the other airports, nor the challenges
// menu's pictures.
std::vector<std::string> shiftPictures(const platform::Catalog& catalog, int airport) {
  const std::string n = std::to_string(airport);
  std::vector<std::string> paths = catalog.imagePathsUnder(
      {"images/level/", "images/aircraft/", "images/panels/", "images/common/", "images/loading/",
       "images/challenges/", "images/birds/", "images/airport" + n + "/", "images/airports/level" + n + "_"});
  std::set<std::string> unshown;
  auto leaveOut = [&](const char* name) {
    if (const platform::AssetInfo* asset = catalog.find(name))
      for (size_t i = 0; i < asset->images.size(); ++i)
        unshown.insert(catalog.imagePath(*asset, static_cast<int>(i)));
  };
  // Walks the airport numbers from 1 until has() says no. In a shift at airport 3 the radar maps
  // of 3 are kept and those of the other airports are left out.
  for (int other = 1; airports::has(other); ++other) {
    const airports::AirportRecord& record = airports::record(other);
    if (&record == &airports::record(airport)) continue;  // the shift's own (a number out of range: 1's)
    leaveOut(record.radarMap.smallClip);
    leaveOut(record.radarMap.largeClip);
  }
  for (const char* name : kMenuPictures) leaveOut(name);
  paths.erase(
      std::remove_if(paths.begin(), paths.end(), [&](const std::string& p) { return unshown.count(p) > 0; }),
      paths.end());
  return paths;
}

}  // namespace

Level::Level(Main& main, int airport)
    : book(main, airport), main_(&main), platform_(&main.platform()), airport_(airport) {
  observer = main.levelObserver;
  book.outlet.popup = [this](const std::string& text, const std::string& face) {
    dialogs.openPopup(text, face);
  };
  book.outlet.counters = [this] { bar.updateInfoBar(); };
  book.outlet.moodNeedle = [this](int frame) {
    if (bar.infoBar && bar.infoBar->needle) bar.infoBar->needle->gotoAndStop(frame);
  };
  book.outlet.observe = [this](const std::string& call, const std::vector<std::string>& args) {
    observe(call, args);
  };
  book.outlet.touchdown = [this] { planeCounter(); };
  book.outlet.liftOff = [this] { departureCounter(); };
  added.connect(scope_, [this] { onAdded(); });
}

Level::~Level() {
  // The body runs before the members are destroyed, so a level dropped without close() still ends
  // its timers and handlers while what they use exists.
  scope_.end();
}

std::shared_ptr<platform::Timer> Level::startTimer(double ms, int repeat, std::function<void()> fn) {
  return field.startTimer(ms, repeat, std::move(fn));
}

const airports::AirportRecord& Level::airportRecord() const {
  return airports::record(airport_);
}

void Level::onAdded() {
  // Being added again, or added after close(), starts nothing. The flag is set before init so that
  // a nested added event cannot start the shift twice.
  if (initDone_ || closed_) return;
  initDone_ = true;
  init();
  levelStart();
}

// ---------------------------------------------------------------- start

void Level::init() {
  // Decoded ahead from here and made ready before the shift's first frame, so that no
  // frame of the shift waits for a picture.
  pictures_ = platform().images.keep(shiftPictures(platform().catalog, airport()));
  // The popups' font likewise, at the size a popup shows it.
  const double onStage = localToGlobal({0, 1}).y - localToGlobal({0, 0}).y;
  // onStage is the stage length of one unit of the level, so a level shown at 1.5 times gets its
  // text readied at 1.5 times Popup::shownScale.
  platform().stage.keepTextReady(Popup::textFormat(), Popup::shownScale * onStage);
  // The bar is made first because createAllObjects calls show() on it. The frame and key handlers
  // are connected after that, once the pool's slots are filled.
  bar.makeBar();
  if (!dynamic_cast<Main*>(parent()))
    platform().log.write("Level: not displayed inside Main; using the Main it was made with");
  book.startWriting();
  createAllObjects();
  frameConnection_ = platform().scheduler.onFrame(scope_, [this] { activity(); });
  keyConnection_ = platform().stage.keyDownEvent.connect(scope_, [this](int code) { keyDownHandler(code); });
  main_->introSongPlaying = false;
  if (main_->sounds) {
    main_->sounds->stopAll();
    main_->sounds->startMusic(airport());
  }
  book.adjustSavedData->LastPlayed();
  book.noAccidentCounter = 0;
  controlInterface = std::make_shared<ControlInterface>(*this);
}

void Level::createAllObjects() {
  pool.aircraft.clear();
  pool.aircraft.reserve(AircraftPool::capacity);
  for (int i = 0; i < AircraftPool::capacity; ++i) {
    auto a = std::make_shared<Aircraft>(platform());
    pool.aircraft.push_back(a);
    addChild(a);
    a->init(this, scope_);
    // The aircraft's place in the pool is also its index in the radars' blip arrays and the value
    // aPanelIsOpen takes, so it must match the slot.
    a->arrayPos = i;
    a->recycle();
  }

  establishInitialActivity();

  bar.show();

  oneSecondTimer = startTimer(1000, 0, [this] { oneSecondEvent(); });

  createAllObjectsComplete = true;
}

// ---------------------------------------------------------------- frame loop

void Level::activity() {
  if (paused || closed_) return;
  pool.move();
  separation.run();
}

void Level::collide(Aircraft& A, Aircraft& B) {
  // Both stay alive through the crash: it closes panels and tells the pointer input.
  auto keepA = A.self<Aircraft>();
  auto keepB = B.self<Aircraft>();
  A.crashed = true;
  B.crashed = true;
  // An aircraft already exploding is not crashed a second time. When B runs into such an A, only B
  // crashes, and threeWay is called if A has threeWayElibible set; the crash is still booked once
  // for the pair.
  if (!A.exploding) {
    A.crash();
    if (B.threeWayElibible) threeWay();
  }
  if (!B.exploding) {
    B.crash();
    if (A.threeWayElibible) threeWay();
  }
  book.adjustCount(Booking::crash);
  if (main_->sounds) main_->sounds->crashSound();
  crashCounter();
}

// ---------------------------------------------------------------- input

void Level::keyDownHandler(int keyCode) {
  if (closed_) return;
  auto open = panel;  // the panel may close itself
  if (open) open->keyDownHandler(keyCode);
}

// ---------------------------------------------------------------- command panels

Level::PanelChoice Level::panelFor(const std::string& phase, const std::string& info) {
  struct Row {
    const char* phase;
    const char* panelClass;
    const char* fixedTitle;  // nullptr: the aircraft's panelInfoParameter
  };
  // Some phases share a panel class and differ in title: loading and taxi_in both use
  // Panel_taxi_in, one as LOADING AIRCRAFT, the other as TAXIING TO PARKING. A new phase needs a
  // row here, or it gets Panel_hold.
  static const Row rows[] = {
      {Phase::inbound, "Panel_inbound", nullptr},
      {Phase::final_approach, "Panel_final_approach", nullptr},
      {Phase::vectors, "Panel_vectors", nullptr},
      {Phase::hold, "Panel_hold", nullptr},
      {Phase::go_around, "Panel_go_around", nullptr},
      {Phase::runway_change, "Panel_runwayChange", nullptr},
      {Phase::landing_roll, "Panel_landing_roll", nullptr},
      {Phase::expedite_off, "Panel_expedite_off", "EXPEDITING OFF"},
      {Phase::taxi_in, "Panel_taxi_in", "TAXIING TO PARKING"},
      {Phase::taxi_in_short, "Panel_taxi_short", nullptr},
      {Phase::loading, "Panel_taxi_in", "LOADING AIRCRAFT"},
      {Phase::request_taxi, "Panel_request_taxi", nullptr},
      {Phase::taxi_out, "Panel_taxi_out", nullptr},
      {Phase::past_hold_line, "Panel_past_hold_line", nullptr},
      {Phase::takeoff_roll, "Panel_takeoff", nullptr},
      {Phase::heli_request_departure, "Panel_heli_dep", "DEPARTING"},
      {Phase::heli_climb, "Panel_heli_climb", "DEPARTING"},
      {Phase::float_dep, "Panel_heli_climb", "DEPARTING"},
      {Phase::climbout, "Panel_climbout", "DEPARTING"},
  };
  for (const Row& r : rows)
    if (phase == r.phase) return PanelChoice{r.panelClass, r.fixedTitle ? r.fixedTitle : info};
  return PanelChoice{"Panel_hold", info};
}

std::shared_ptr<PanelSuper> Level::makePanel(const PanelChoice& choice, Aircraft& aircraft) {
  return PanelSuper::create(choice.panelClass, *this, aircraft, choice.title);
}

void Level::openPanel(Aircraft& aircraft, std::optional<double> panelX, std::optional<double> panelY) {
  if (closed_) return;
  auto keep = aircraft.self<Aircraft>();
  // A panel of another aircraft closes first. A panel still open for this same aircraft
  // is closed as well, so that the level never holds two panels at once.
  if (panel) closePanel();
  pool.hideNeedles();

  PanelChoice choice = panelFor(aircraft.flightPhase, aircraft.panelInfoParameter);
  panel = makePanel(choice, aircraft);
  addChild(panel);
  panel->scaleX = panel->scaleY = 2;

  if (!bar.aircraftInfoOpen) bar.toggleAircraftInfo(aircraft);

  // The flag is used up here. A refresh puts the new panel where the old one stood and skips the
  // opening bounce, while a normal opening places it by the aircraft and grows it from 0.2 to 2 in
  // 300 ms.
  if (refreshingPanel) {
    refreshingPanel = false;
    panel->x = panelX.value_or(panel->x);
    panel->y = panelY.value_or(panel->y);
  } else {
    setPanelPosition(aircraft);
    auto& sched = platform().scheduler;
    platform::Tween::property(sched, scope_, panel, &platform::DisplayObject::scaleX, 0.2, 2, 300,
                              platform::Easing::BounceOut);
    platform::Tween::property(sched, scope_, panel, &platform::DisplayObject::scaleY, 0.2, 2, 300,
                              platform::Easing::BounceOut);
  }
  aPanelIsOpen = aircraft.arrayPos;
  showDestination(aircraft);
}

platform::Point Level::panelPosition(double x, double y) {
  // The clamp settles the horizontal place: x + 30 is above 424 for any x over 512, and x - 630 is
  // below 0 otherwise, so the centre's x is 724 or 300. Vertically, y = 400 gives a top of 430 and
  // a centre of 579, while y = 300 gives -28, raised to 0, and a centre of 149.
  double left = x > 512 ? x + 30 : x - 630;
  left = std::clamp(left, 0.0, 424.0);
  double top = y > 384 ? y + 30 : y - 328;
  top = std::clamp(top, 0.0, 470.0);
  return platform::Point{left + 300, top + 149};
}

void Level::setPanelPosition(Aircraft& aircraft) {
  if (!panel) return;
  platform::Point c = panelPosition(aircraft.pictureX(), aircraft.pictureY());
  panel->x = c.x;
  panel->y = c.y;
}

void Level::refreshPanel(Aircraft& aircraft) {
  if (closed_ || !panel) return;
  auto keep = aircraft.self<Aircraft>();
  refreshingPanel = true;
  // The position is read before the old panel closes, since by the time openPanel runs there is no
  // panel left to take it from.
  double px = panel->x;
  double py = panel->y;
  auto old = panel;
  old->closePanel();  // ends in closePanel()
  openPanel(aircraft, px, py);
}

void Level::closePanel() {
  if (!panel) return;
  // The local pointer keeps the panel alive after it leaves the display and the field is cleared,
  // since this can be called from the panel's own closePanel.
  auto old = panel;
  std::shared_ptr<Aircraft> owner = old->aircraft ? old->aircraft->self<Aircraft>() : nullptr;
  if (owner) owner->hideNeedle();
  aPanelIsOpen = -1;
  removeChild(old.get());
  panel = nullptr;
  if (bar.aircraftInfoOpen && owner) bar.toggleAircraftInfo(*owner);
  hideDestination();
}

void Level::setAircraftIndex(Aircraft& ac, const std::string& position) {
  if (getChildIndex(&ac) < 0) return;
  if (position == Stack::bottom) {
    setChildIndex(&ac, static_cast<size_t>(airportRecord().restackBottomIndex));
  } else if (position == Stack::top) {
    // With 60 children the aircraft goes to index 53, which leaves six above it; with fewer than
    // seven children the index is held at 0.
    int index = static_cast<int>(numChildren()) - 7;
    setChildIndex(&ac, static_cast<size_t>(std::max(index, 0)));
  }
}

// ---------------------------------------------------------------- pause

void Level::pause() {
  // paused is a flag, not a count. A second pause changes nothing, so the loading bars are held
  // once, and the first unPause resumes play however many dialogs asked for the pause, unless a
  // result alert has been shown.
  if (paused) return;
  paused = true;
  pool.holdLoadingBars();
  pauseSpecialFeatures();
}

void Level::unPause() {
  if (!paused || dialogs.shiftResultShown) return;
  paused = false;
  pool.resumeLoadingBars();
  unPauseSpecialFeatures();
}

// ---------------------------------------------------------------- traffic and the tick

void Level::aircraftSpacing(double value) {
  static const double factors[] = {1.5, 1.4, 1.3, 1.2, 1.1, 1, 0.92, 0.84, 0.76, 0.68, 0.6};
  double intensity = main_->trafficIntensity;
  // The intensity picks the factor by its index: a value of 20000 at intensity 8 is multiplied by
  // 0.76 and gives 15200. An intensity that is not a whole number from 0 to 10 matches nothing and
  // leaves the spacing as it was.
  for (int i = 0; i <= 10; ++i)
    if (intensity == i) {
      primaryAircraftSpacing = value * factors[i];
      return;
    }
}

void Level::oneSecondEvent() {
  if (paused || closed_) return;
  for (auto& a : pool.aircraft) {
    if (!a) continue;
    const auto& smallRadar = bar.smallRadar;
    const auto& largeRadar = bar.largeRadar;
    auto sBlip = smallRadar && a->arrayPos < static_cast<int>(smallRadar->blipArray.size())
                     ? smallRadar->blipArray[a->arrayPos]
                     : nullptr;
    auto lBlip = largeRadar && a->arrayPos < static_cast<int>(largeRadar->blipArray.size())
                     ? largeRadar->blipArray[a->arrayPos]
                     : nullptr;
    if (a->active) {
      if (sBlip) sBlip->visible = true;
      if (lBlip) lBlip->visible = true;
      if (smallRadar) smallRadar->updateBlip(a->posX, a->posY, a->altitude, a->speed, a->arrayPos);
      if (largeRadar) largeRadar->updateBlip(a->posX, a->posY, a->altitude, a->speed, a->arrayPos);
    } else {
      if (sBlip) sBlip->visible = false;
      if (lBlip) lBlip->visible = false;
    }
  }

  bar.restackOverlays();

  static const struct {
    const char* text;
    const char* face;
  } complaints[] = {
      {"\nOur passengers are tired of waiting!", Face::stewardess_angry},
      {"\nThe airlines are complaining about delays.", Face::supervisor_neutral},
      {"\n\nHey, why the delay?", Face::pilot},
      {"\nKeep us moving!  Time is money!", Face::pilot},
      {"\nKeep those planes moving!", Face::supervisor_angry},
  };
  for (int i = 0; i < static_cast<int>(pool.aircraft.size()); ++i) {
    auto a = pool.aircraft[i];
    if (!a || !a->active) continue;
    // Burning stops once fuel is under 10: 12 with a burn of 5 drops to 7 and stays there. The
    // complaint below then waits until the aircraft stands still, and complaintMade keeps it from
    // being repeated.
    if (a->fuel >= 10) a->fuel -= a->fuelBurn;
    if (a->fuel <= 10 && a->speed == 0 && !a->complaintMade) {
      a->complaintMade = true;
      a->outOfFuel();
      const airports::AirportRecord& record = airportRecord();
      // n counts the table's rows from 1. With complaintFirst 2, a draw of 1 gives n = 2, which is
      // index 1, the airlines' complaint. The record's range must stay within the five rows.
      int n = record.complaintFirst - 1 + Tools::draw(platform().random, record.complaintCount);
      dialogs.openPopup(complaints[n - 1].text, complaints[n - 1].face);
    }
    if (a->speed == 0 && a->flightPhase != Phase::loading) {
      // Charged on each tick for each aircraft: three that stand still and are not loading lose 17
      // each from their cash bonus and send -0.005 to the mood meter three times.
      a->cashBonus -= 17;
      book.passengerMoodMeterUpdate(-0.005);
    }
  }
  book.passengerMoodMeterUpdate(book.character().moodDrift);
}

// ---------------------------------------------------------------- teardown

void Level::close(const std::string& key) {
  if (closed_) return;
  // Set before anything else, so that a call of close() reached from the steps below returns at
  // once, and openPanel, spawnArrival and the dialogs' open methods refuse to act on a level being
  // torn down.
  closed_ = true;
  book.close();
  auto keep = self<Level>();  // the caller may be a handler of one of our own dialogs
  observe("close", {key});

  // A panel is bound to its aircraft: it goes before the pool does.
  closePanel();

  if (oneSecondTimer) oneSecondTimer->stop();
  oneSecondTimer = nullptr;

  for (auto& a : pool.aircraft) {
    if (!a) continue;
    a->cancelAircraftSound();
    removeChild(a.get());
    a = nullptr;
  }

  // The bar goes after the panel, because closePanel still toggles the bar's info box.
  bar.remove();

  book.writeBest();

  keyConnection_.disconnect();
  frameConnection_.disconnect();

  // Nothing the shift started acts any more: popups still queued, the tutorial, route and
  // aircraft timers, the subclasses' one-shot timers.
  dialogs.clear();
  ground.clearHoldingSlots();
  scope_.end();
}

void Level::leaveLevel(const std::string& key) {
  // The switch of screens may drop the last outside reference to this level, so it is held until
  // the function returns.
  auto keep = self<Level>();
  for (auto* t :
       {&primaryAircraft_timer, &specialActivity1_timer, &specialActivity2_timer, &gameOverPauseTimer}) {
    if (*t) (*t)->stop();
    *t = nullptr;
  }
  if (field.bg) removeChild(field.bg.get());
  pictures_.reset();
  main_->nextEvent(this, key);
}

// ---------------------------------------------------------------- helpers for subclasses

std::shared_ptr<Aircraft> Level::spawnArrival(const std::string& route, double x, double y, double heading,
                                              double speed, double altitude, const GiveType& giveType,
                                              bool restack) {
  if (paused || closed_) return nullptr;
  auto a = pool.firstFree();
  if (!a) return nullptr;
  // The slot is put in play only once a plan exists, so an unknown route leaves it free for the
  // next spawn.
  auto plan = createRoute(route, *a, airport());
  if (!plan) return nullptr;  // logged by the registry
  AircraftPool::putInPlay(*a, plan, Phase::inbound, x, y, speed, heading, altitude, false);
  // giveType runs as an argument here, so the type is given whether or not an observer is set.
  observeSpawn(*a, giveType(*a));
  if (restack) setAircraftIndex(*a, Stack::top);
  return a;
}

std::shared_ptr<Aircraft> Level::placeArrival(int slot, const std::string& route, double x, double y,
                                              double heading, double altitude, const GiveType& giveType) {
  // Unlike spawnArrival, this takes the slot it is told and does not test paused or closed_. A
  // slot out of range, or one already in play, is refused.
  if (slot < 0 || slot >= static_cast<int>(pool.aircraft.size())) return nullptr;
  auto a = pool.aircraft[slot];
  if (!a || a->active) return nullptr;
  auto plan = createRoute(route, *a, airport());
  if (!plan) return nullptr;
  AircraftPool::putInPlay(*a, plan, Phase::inbound, x, y, 140, heading, altitude, true);
  observeSpawn(*a, giveType(*a));
  return a;
}

void Level::observeSpawn(const Aircraft& aircraft, const Livery* livery) const {
  if (!observer) return;
  observe("spawn", {"slot", std::to_string(aircraft.arrayPos),
                    aircraft.flightPlan ? aircraft.flightPlan->routeName() : std::string(),
                    livery ? livery->key : "-"});
}
