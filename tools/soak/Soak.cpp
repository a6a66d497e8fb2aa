/*
 * Plays the whole game on the headless platform with random but seeded input, and checks its state
 * as it goes. The free function run hands the options to a Player, which starts the game again and
 * again on one store folder until the virtual or wall time is used up. Each run plays several
 * shifts, tears the game down and then reopens the store to compare the profile names with those
 * entered. Broken rules are collected in the report and do not stop the run. The names expected in
 * the store carry over from run to run, while the platform and game pointers are valid only within
 * one.
 */
#include "Soak.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <set>

#include "DidevavozER.h"
#include "flightPlans/FlightPlan.h"
#include "general/Aircraft.h"
#include "general/ChooseProfile.h"
#include "general/InfoBar.h"
#include "general/Intro.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/Store.h"
#include "popups/Alert_quit.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// Every screen a shift is played on.
const std::vector<std::string> kShiftKeys = {
    "level1",     "level2",     "level3",     "level4",      "level5",     "level6",
    "challenge1", "challenge2", "challenge3", "challenge4",  "challenge5", "challenge6",
    "challenge7", "challenge8", "challenge9", "challenge11", "challenge12"};

// Names a player might type, some with bytes that are not UTF-8.
const std::vector<std::string> kNames = {"Ana",    "Bo",        "Zo\xc3\xab", "\xe6\x9d\xb1",    "Guest",
                                         "An\xff", "x\xc0\xaf", "Pilot 7",    "\xf0\x9f\x9b\xab"};

// What a closed level shows; nothing of it may change once it has closed.
struct LevelPrint {
  // The defaulted comparison is exact, also for the doubles: a closed level should not move at
  // all, so no tolerance is needed.
  int arrivals = 0, departures = 0, crashes = 0;
  double salary = 0, mood = 0;
  std::vector<double> positions;
  bool operator==(const LevelPrint&) const = default;
};

LevelPrint printOf(const Level& level) {
  LevelPrint p{level.book.arrivals, level.book.departures,    level.book.crashes,
               level.book.salary,   level.book.passengerMood, {}};
  // Empty slots add nothing, so a slot that is emptied or filled later changes the length of the
  // list and shows as a difference too.
  for (const auto& a : level.pool.aircraft) {
    if (!a) continue;
    p.positions.push_back(a->x);
    p.positions.push_back(a->y);
  }
  return p;
}

// Stored profile names, as the writer puts them on disk.
std::multiset<std::string> storedNames(const platform::RecordPtr& data) {
  // A multiset, so that a profile stored twice or lost from a pair of equal names is noticed.
  // Missing data or a missing list gives an empty set.
  std::multiset<std::string> names;
  if (!data) return names;
  if (auto list = data->get("savedProfileArray").asList())
    for (const auto& v : list->items)
      if (auto r = v.asRecord()) names.insert(r->get("Name").asString());
  return names;
}

// Keeps references to the options, the report and the stream, so all three must outlive it.
class Player {
 public:
  Player(const Options& o, Report& r, std::ostream& out) : o_(o), r_(r), out_(out), random_(o.seed) {}

  void run() {
    const auto began = std::chrono::steady_clock::now();
    std::string folder = o_.storeFolder;
    if (folder.empty()) {
      std::string pattern = (fs::temp_directory_path() / "atc-soak-XXXXXX").string();
      // mkdtemp writes the unique name into the string's own buffer. Only a folder made here is
      // marked as owned and deleted at the end; one named in the options is left in place.
      if (::mkdtemp(pattern.data())) folder = pattern, ownsFolder_ = true;
    }
    folder_ = folder;
    began_ = began;
    while (!done()) oneRun();
    r_.wallSeconds = seconds(began);
    r_.rssEndKb = residentKb();
    if (ownsFolder_) {
      std::error_code ec;
      fs::remove_all(folder_, ec);
    }
  }

 private:
  static double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
  }
  // The virtual limit always applies, the wall limit only when it is above zero. The frames that
  // close a shift or a run don't ask, so the totals can go a little past either limit.
  bool done() const {
    return r_.virtualSeconds >= o_.minutes * 60 || (o_.wallSeconds > 0 && seconds(began_) >= o_.wallSeconds);
  }
  double pick() { return random_.next(); }
  // The cast cuts off the fraction: with n at 11, a draw of 0.95 gives 10.45 and so 10. The list
  // or range picked from must not be empty.
  int pick(int n) { return static_cast<int>(random_.next() * n); }
  // Capped at 100, so that a rule broken on every frame cannot fill the memory that the run is
  // measuring.
  void violation(const std::string& what) {
    if (r_.violations.size() < 100)
      r_.violations.push_back("frame " + std::to_string(r_.frames) + ": " + what);
  }

  // One run of the whole game, from start-up to the root leaving the stage.
  void oneRun() {
    ++r_.runs;
    playRun();
    checkStoreAfterRun();  // the game and its platform are gone: the store is free
  }

  void playRun() {
    platform::HeadlessOptions ho;
    // Each run gets its own seed, and the same options give the same seeds again: seed 3 in run 2
    // gives 3002.
    ho.seed = o_.seed * 1000 + r_.runs;
    ho.storeFolder = folder_;
    // The date moves on by the time already played plus an hour for each run, so that the game's
    // clock doesn't go back behind profiles stored by an earlier run.
    ho.startDate += static_cast<std::time_t>(r_.virtualSeconds) + r_.runs * 3600;
    platform::HeadlessPlatform hp(ho);
    hp_ = &hp;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<platform::sdl::Renderer> renderer;
    // If SDL cannot create the surface or its renderer, the pointer stays null and the run goes on
    // without drawing.
    if (o_.render) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
      sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
      if (sdlRenderer)
        renderer = std::make_unique<platform::sdl::Renderer>(sdlRenderer, hp.catalog(),
                                                             hp.catalog().folder() + "/fonts", &hp.log(),
                                                             surface, &hp.platform().images);
    }
    // Refers to locals of playRun, so it may be called only while that method is running.
    draw_ = [&] {
      if (renderer) renderer->draw(hp.stage());
    };

    auto root = std::make_shared<DidevavozER>(hp.platform());
    hp.stage().addChild(root);
    main_ = root->main.get();
    // One virtual second for the start-up, at 24 frames a second.
    frames(24);

    for (int shift = 0; shift < o_.shiftsPerRun && !done(); ++shift) {
      playShift();
      // Taken once, after the first shift, so that what the game loads by then does not count as
      // growth. Zero means not measured yet.
      if (r_.rssStartKb == 0) r_.rssStartKb = residentKb();
      checkStoreWhileRunning();
    }

    root->removeFromParent();  // the end of the run flushes the store
    frames(2);
    // The last closed level and the root are let go while the platform still exists. The drawing
    // objects follow in the order of their dependence: our renderer, then the SDL renderer it
    // uses, then the surface under that.
    closedLevel_.reset();
    main_ = nullptr;
    root.reset();
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (surface) SDL_FreeSurface(surface);
    // Read after the teardown, so that messages of the final flush are included, and before the
    // platform and its log go away.
    for (const auto& line : hp.log().lines())
      if (line.find("flush failed") != std::string::npos || line.find("unreadable") != std::string::npos)
        violation("store: " + line);
    hp_ = nullptr;
  }

  void frames(int n) {
    // Runs the frames one by one, so that each is counted, drawn and checked before the next.
    for (int i = 0; i < n; ++i) {
      hp_->runFrames(1);
      ++r_.frames;
      r_.virtualSeconds += 1.0 / 24;
      draw_();
      checkFrame();
      // The next report time starts at zero, so the first line comes with the first frame. An
      // interval of 5 then gives one each 300 virtual seconds.
      if (o_.reportEveryMinutes > 0 && r_.virtualSeconds >= nextReport_) {
        nextReport_ += o_.reportEveryMinutes * 60;
        out_ << "soak: minute " << static_cast<long>(r_.virtualSeconds / 60) << ", shifts " << shiftCount()
             << ", resident " << residentKb() << " KiB" << std::endl;
      }
    }
  }

  int shiftCount() const {
    int n = 0;
    for (const auto& [key, count] : r_.shifts) n += count;
    return n;
  }

  // Null on any screen that is not a level, and also between runs, when there is no game.
  std::shared_ptr<Level> level() const {
    return main_ ? std::dynamic_pointer_cast<Level>(main_->gameState) : nullptr;
  }

  // Passes the screen that is being left. The parent is tested because a screen may still be
  // referenced when it is no longer shown; if neither candidate is on display, null is passed.
  void switchTo(const std::string& key) {
    platform::DisplayObject* current = nullptr;
    if (main_->gameState && main_->gameState->parent() == main_)
      current = main_->gameState.get();
    else if (main_->intro && main_->intro->parent() == main_)
      current = main_->intro.get();
    main_->nextEvent(current, key);
  }

  // A profile in play: a new one by name, or one of the stored ones.
  void chooseAProfile() {
    switchTo("chooseProfile");
    auto chooser = std::dynamic_pointer_cast<ChooseProfile>(main_->gameState);
    if (!chooser) return violation("no profile chooser");
    auto list = main_->profileArray;
    // With no stored profile a new one is the only choice, and no random number is drawn for it.
    if (!list || list->items.empty() || pick() < o_.newProfileShare) {
      const std::string name = kNames[pick(static_cast<int>(kNames.size()))];
      chooser->applyName(name);
      // A taken name, or one that is not plain text, is refused and stores nothing.
      if (main_->gameState != chooser) expectedNames_.insert(name);
      ++r_.inputs["new profile"];
    } else {
      // Stored profiles are chosen by their LastPlayed text, not by name, since names may repeat.
      auto record = list->items[pick(static_cast<int>(list->items.size()))].asRecord();
      if (record) chooser->gridItemClick(record->get("LastPlayed").asString());
      ++r_.inputs["chosen profile"];
    }
    frames(2);
  }

  void playShift() {
    chooseAProfile();
    main_->levelStyle = pick() < 0.5 ? 1 : 3;
    main_->trafficIntensity = pick(11);
    main_->weather = pick() < 0.5;
    main_->emergencies = pick() < 0.5;
    const std::string key = kShiftKeys[pick(static_cast<int>(kShiftKeys.size()))];
    switchTo(key);
    auto lvl = level();
    if (!lvl) return violation("no level for " + key);
    ++r_.shifts[key];
    // The drawn part is 0 to 479 seconds, so a shift lasts 720 to 12216 frames unless something
    // ends it sooner.
    const int length = 24 * (30 + pick(8 * 60));  // half a minute to eight and a half
    for (int f = 0; f < length && level() == lvl && !lvl->isClosed() && !done(); ++f) {
      act(*lvl);
      frames(1);
      // Once the result is up, each frame has a chance of 1 in 50 to leave, so it stays for about
      // two seconds on average while input goes on.
      if (lvl->dialogs.shiftResultShown && pick() < 0.02) break;
    }
    endShift(lvl);
  }

  // The player's move of this frame, if any.
  void act(Level& lvl) {
    // One draw decides both whether to act and how, through rising limits: 0.07 is a drag, 0.11
    // the pause button. About 12 frames in 100 get past the first test, or nearly three a second.
    const double roll = pick();
    if (roll > 0.12) return;
    if (roll < 0.03) {  // a tap anywhere
      hp_->tap(*main_, pick() * 1024, pick() * 768);
      ++r_.inputs["tap"];
    } else if (roll < 0.06) {  // a tap on an aircraft, which opens its panel
      if (auto a = anActiveAircraft(lvl)) {
        const platform::Point p = inMain(*a);
        hp_->tap(*main_, p.x, p.y);
        ++r_.inputs["aircraft tap"];
      }
    } else if (roll < 0.08) {  // a drag from an aircraft: a heading, or a drop on a runway
      if (auto a = anActiveAircraft(lvl)) {
        const platform::Point p = inMain(*a);
        const int steps = 2 + pick(8);  // frames the backend runs for the drag
        hp_->drag(*main_, p, {pick() * 1024, pick() * 700}, steps);
        // The drag runs its own frames, outside the frames method, so they are added to the totals
        // by hand. They are neither drawn nor checked one by one.
        r_.frames += steps;
        r_.virtualSeconds += steps / 24.0;
        ++r_.inputs["drag"];
      }
    } else if (roll < 0.105) {  // a key: the panel's buttons mostly
      // 49 and 50 are listed twice, so each comes up in 2 of 11 presses.
      static const int keys[] = {49, 50, 51, 52, 53, 49, 50, 13, 32, 27, 80};
      hp_->key(keys[pick(11)]);
      ++r_.inputs["key"];
    } else if (roll < 0.112) {  // the bar's pause button, pressed again later
      if (lvl.bar.infoBar && lvl.bar.infoBar->pauseButton) {
        tapObject(*lvl.bar.infoBar->pauseButton);
        ++r_.inputs["pause"];
      }
    } else if (roll < 0.115) {  // a switch of the bar
      if (lvl.bar.infoBar) {
        auto& bar = *lvl.bar.infoBar;
        const std::shared_ptr<platform::Clip> buttons[] = {bar.musicButton, bar.soundButton, bar.voiceButton};
        if (auto b = buttons[pick(3)]) tapObject(*b);
        ++r_.inputs["switch"];
      }
    }
  }

  void tapObject(const platform::DisplayObject& o) {
    // The bounds are taken in the coordinates of the main object, the same ones the tap is given
    // in.
    const platform::Rect b = o.bounds(main_);
    hp_->tap(*main_, b.x + b.w / 2, b.y + b.h / 2);
  }

  platform::Point inMain(const platform::DisplayObject& o) const {
    // Goes from the object's origin to stage coordinates and from there into those of the main
    // object.
    return main_->globalToLocal(o.localToGlobal({0, 0}));
  }

  // Returns null when nothing is flying; the callers then do nothing and count no input.
  std::shared_ptr<Aircraft> anActiveAircraft(const Level& lvl) {
    std::vector<std::shared_ptr<Aircraft>> active;
    for (const auto& a : lvl.pool.aircraft)
      if (a && a->active) active.push_back(a);
    if (active.empty()) return nullptr;
    return active[pick(static_cast<int>(active.size()))];
  }

  // Leaves the shift: by the bar's menu button and the quit dialog, or by a screen switch.
  void endShift(const std::shared_ptr<Level>& lvl) {
    // The random draw comes last, so it is used up only when the menu button could be pressed at
    // all.
    if (level() == lvl && !lvl->isClosed() && lvl->bar.infoBar && lvl->bar.infoBar->menuButton &&
        pick() < 0.7) {
      lvl->bar.infoBar->menuButton_pressed();
      lvl->bar.infoBar->menuButton_released();
      // Half a second for the quit dialog to come up before its button is looked for.
      frames(12);
      if (lvl->dialogs.alert_quit && lvl->dialogs.alert_quit->quitButton &&
          lvl->dialogs.alert_quit->parent()) {
        tapObject(*lvl->dialogs.alert_quit->quitButton);
        ++r_.inputs["quit"];
      }
      frames(2);
    }
    // Catches the cases where the menu was not used, the dialog did not appear or the tap did not
    // end the shift.
    if (level() == lvl) switchTo("chooseLevel");
    frames(2);
    if (!lvl->isClosed()) violation("a level left the screen without closing");
    // From now on nothing of it may run.
    closedLevel_ = lvl;
    // Taken after the closing frames, so that it holds the final state; every later frame is
    // compared with it.
    closedPrint_ = printOf(*lvl);
    // The observer captures this player, so the level must not outlive it. The next shift to end
    // takes over the closed-level slot, and from then on only that one is compared.
    lvl->observer = [this](const std::string& call, const std::vector<std::string>&) {
      violation("a callback of a closed level ran: " + call);
    };
  }

  void checkFrame() {
    if (auto lvl = level()) {
      for (const auto& a : lvl->pool.aircraft) {
        if (!a || !a->active) continue;
        // Each active aircraft counts as one check. Its plan must exist and point back to the same
        // aircraft, or the plan would steer another one.
        ++r_.checks;
        if (!a->flightPlan)
          violation("an active slot without a plan");
        else if (a->flightPlan->a != a.get())
          violation("an active slot's plan belongs to another aircraft");
      }
    }
    if (closedLevel_) {
      ++r_.checks;
      if (!(printOf(*closedLevel_) == closedPrint_)) {
        violation("a closed level changed");
        // The changed state becomes the new reference, so that one change is reported once and not
        // on every frame after it.
        closedPrint_ = printOf(*closedLevel_);
      }
    }
  }

  // The store as another copy of the game opens it (its log lines in `log`).
  std::shared_ptr<platform::Store> reopen(platform::Log& log,
                                          std::unique_ptr<platform::StoreService>& service) {
    // The service is given a pointer to the log, so callers declare the log first and it is
    // destroyed last.
    log.setQuiet(true);
    service = std::make_unique<platform::StoreService>(folder_, &log);
    ++r_.storeReopens;
    ++r_.checks;
    return service->open(Main::kStoreName);
  }

  // A second copy of the game opens the store read-only and finds every profile there.
  void checkStoreWhileRunning() {
    platform::Log log;
    std::unique_ptr<platform::StoreService> service;
    auto store = reopen(log, service);
    // The running game holds the store, so a second service must be refused write access.
    if (!store->readOnly()) violation("a second copy of the store was not read-only");
    checkNames(storedNames(store->data()), "while running");
  }

  void checkStoreAfterRun() {
    platform::Log log;
    std::unique_ptr<platform::StoreService> service;
    auto store = reopen(log, service);
    // By now the game and its platform are destroyed, so the same open must get write access.
    if (store->readOnly()) violation("the store stayed locked after the game ended");
    if (!log.lines().empty()) violation("store reopened with: " + log.lines().front());
    const auto names = storedNames(store->data());
    checkNames(names, "after the run");
    r_.profiles = static_cast<int>(names.size());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos)
        violation("a store file was set aside: " + e.path().filename().string());
  }

  void checkNames(const std::multiset<std::string>& names, const std::string& when) {
    // Compares the names themselves, not just how many there are. The message gives only the
    // counts, so equal numbers in it mean that the names differ.
    if (names != expectedNames_)
      violation("the store " + when + " holds " + std::to_string(names.size()) + " profiles, not " +
                std::to_string(expectedNames_.size()));
  }

  const Options& o_;
  Report& r_;
  std::ostream& out_;
  platform::Random random_;
  std::string folder_;
  bool ownsFolder_ = false;
  platform::HeadlessPlatform* hp_ = nullptr;
  Main* main_ = nullptr;
  std::function<void()> draw_;
  std::multiset<std::string> expectedNames_;
  // Shared ownership keeps the closed level alive on purpose, so that late changes to it can still
  // be seen.
  std::shared_ptr<Level> closedLevel_;
  LevelPrint closedPrint_;
  double nextReport_ = 0;
  std::chrono::steady_clock::time_point began_;
};

}  // namespace

// The second number in statm is the resident size in pages; with pages of 4096 bytes it is
// multiplied by 4. Returns 0 where the file cannot be read.
long residentKb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(in >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

Report run(const Options& options, std::ostream& out) {
  Report report;
  Player(options, report, out).run();
  // The larger of the two samples, not a true peak: memory used and given back between them does
  // not show.
  report.rssMaxKb = std::max(report.rssStartKb, report.rssEndKb);
  return report;
}

void print(const Report& r, std::ostream& out) {
  int shifts = 0;
  for (const auto& [key, n] : r.shifts) shifts += n;
  long inputs = 0;
  for (const auto& [kind, n] : r.inputs) inputs += n;
  out << "soak: " << shifts << " shifts in " << r.runs << " runs of the game, " << r.frames << " frames ("
      << static_cast<long>(r.virtualSeconds / 60) << " virtual minutes) in "
      << static_cast<long>(r.wallSeconds) << " s\n";
  out << "soak: shifts by screen:";
  for (const auto& [key, n] : r.shifts) out << ' ' << key << '=' << n;
  out << "\nsoak: " << inputs << " inputs:";
  for (const auto& [kind, n] : r.inputs) out << ' ' << kind << '=' << n;
  out << "\nsoak: " << r.checks << " invariant checks, " << r.storeReopens << " store reopens, " << r.profiles
      << " profiles stored\n";
  out << "soak: resident memory " << r.rssStartKb << " KiB after the first shift, " << r.rssEndKb
      << " KiB at the end\n";
  // Stops at 100 because of the cap on the list, so that figure means at least 100.
  out << "soak: " << r.violations.size() << " violations\n";
  for (const auto& v : r.violations) out << "soak: violation: " << v << '\n';
}

}  // namespace soak
