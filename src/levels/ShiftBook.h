#pragma once
// The shift's book: the counters (departures, arrivals, crashes, movements without an
// accident), the salary with the character's factor, the passenger mood, the rank ladder and
// the awards, each written to the profile in play as it happens (the profile writer), the
// character in play with its crash limit, and the show-once rule of a new hire's
// first-time hints.
//
// The book shows and says nothing itself: it tells its outlet (the bar, the dialogs, the
// watcher), which is unset when the book runs alone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "general/FirstTimeHints.h"

class Main;
class AdjustSavedData;
struct ControllerCharacter;

class ShiftBook {
 public:
  // What the book shows and says.
  struct Outlet {
    std::function<void(const std::string& text, const std::string& face)> popup;
    std::function<void()> counters;             // the counters, salary and rank changed
    std::function<void(int frame)> moodNeedle;  // the mood needle's frame, 1 to 17
    std::function<void(const std::string& call, const std::vector<std::string>& args)> observe;
    // The events a challenge's goal counts: a touchdown and a lift-off.
    std::function<void()> touchdown;
    std::function<void()> liftOff;
  };
  // The texts of the 100 and 250 movement awards.
  struct MovementAwards {
    const char* hundred;
    const char* twoFifty;
  };

  // The book of a shift at `airport` for the profile in play of `main`.
  ShiftBook(Main& main, int airport);
  ShiftBook(const ShiftBook&) = delete;
  ShiftBook& operator=(const ShiftBook&) = delete;

  Outlet outlet;

  // ---- counters
  int departures = 0;
  int arrivals = 0;
  int crashes = 0;
  int noAccidentCounter = 0;
  double totalMovements = 0;  // the profile's movements at all six airports, at the last booking
  double salary = 0;
  double savedSalary = 0;  // the best salary stored for this airport and play style
  double passengerMood = 9;
  bool passengerMood100 = false;

  // The profile writer; null until the shift starts writing (startWriting).
  std::shared_ptr<AdjustSavedData> adjustSavedData;
  // The 100 and 250 movement awards and the salary tier, recorded in the stored record and
  // the profile in play; none when unset (a level without an airport's frame).
  std::optional<MovementAwards> movementAwards;

  // The shift starts writing to the profile in play; the writer's calls are watched too.
  void startWriting();
  // From now on nothing is booked (the shift has ended).
  void close() { closed_ = true; }

  // ---- bookings: "departure", "arrival" (a movement), "crash", "adjustment" (money only)
  void adjustCount(const std::string& property, double salaryAdj = 0);
  // The mood moves by `step`, within 0 to 17; reaching 17 the first time is an award.
  void passengerMoodMeterUpdate(double step);
  // The rank ladder, the no-accident awards and the movement awards after a movement.
  void showAndSaveAchievements();
  // The safe airport award's popup (the profile writer found it earned).
  void safeAirportPopup();
  // An aircraft touched down or lifted off (a route tells): told to the outlet.
  void touchdown() const {
    if (outlet.touchdown) outlet.touchdown();
  }
  void liftOff() const {
    if (outlet.liftOff) outlet.liftOff();
  }
  // Reads the stored best salary of this airport for the play style into savedSalary.
  void loadSavedSalary();
  // At the shift's end: the best salary is stored and the store is written at once.
  void writeBest();

  // ---- the character in play (no profile: the plain rules) and the crashes that end a
  // career shift (sudden death: the first)
  const ControllerCharacter& character() const;
  int crashLimit() const;

  // A new hire's first-time hint: true, and the hint marked seen, when the profile in play
  // is at the first rank, has not seen `hint` and has not skipped the tutorial.
  bool firstTime(bool FirstTimeHints::*hint);

 private:
  void observe(const std::string& call, const std::vector<std::string>& args) const {
    if (outlet.observe) outlet.observe(call, args);
  }
  void popup(const std::string& text, const std::string& face) const {
    if (outlet.popup) outlet.popup(text, face);
  }
  void showCounters() const {
    if (outlet.counters) outlet.counters();
  }
  void recordMovementAwards();

  Main& main_;
  int airport_;
  bool closed_ = false;
};
