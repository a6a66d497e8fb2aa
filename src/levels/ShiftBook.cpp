/*
 * Holds the counters, salary, mood and streak of one shift at one airport, and turns bookings into
 * awards. adjustCount is the main entry: it changes the numbers, lets showAndSaveAchievements look
 * for awards after a movement, then refreshes the display and has the airport's safety checked.
 * What the player sees goes out through outlet, popup and showCounters. Before startWriting sets
 * adjustSavedData, bookings still count here but are not passed on to it.
 */
#include "levels/ShiftBook.h"

#include <algorithm>
#include <iterator>

#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "general/RankLadder.h"
#include "general/Vocabulary.h"
#include "platform/core/Numbers.h"
#include "platform/store/Store.h"
#include "tools/AdjustSavedData.h"
#include "tools/UserProfile.h"

ShiftBook::ShiftBook(Main& main, int airport) : main_(main), airport_(airport) {}

void ShiftBook::startWriting() {
  adjustSavedData = std::make_shared<AdjustSavedData>(main_, airport_);
  // The observer captures this book by pointer, so the book must still exist whenever
  // adjustSavedData reports a call.
  adjustSavedData->observer = [this](const std::string& call, const std::vector<std::string>& args) {
    observe(call, args);
  };
}

// ---------------------------------------------------------------- the character

const ControllerCharacter& ShiftBook::character() const {
  return ControllerCharacter::of(main_.currentProfile);
}

int ShiftBook::crashLimit() const {
  // Sudden death overrides the character's own limit: the first crash reaches it.
  if (main_.levelStyle == PlayStyle::suddenDeath) return 1;
  return character().crashLimit;
}

bool ShiftBook::firstTime(bool FirstTimeHints::*hint) {
  FirstTimeHints& seen = main_.tutorialSeen;
  // The member pointer picks which hint is asked about. A hint is marked as seen only when this
  // returns true, so asking at a higher rank or with skip set leaves its mark untouched.
  if (main_.currentProfile.Rank() != RankLadder::firstRank || seen.*hint || seen.skip) return false;
  seen.*hint = true;
  return true;
}

// ---------------------------------------------------------------- bookings

void ShiftBook::passengerMoodMeterUpdate(double step) {
  // The mood stays within 0 to 17, so a step that would pass an end is cut off: 1 with a step of
  // -2 gives 0, not -1.
  passengerMood = std::clamp(passengerMood + step, 0.0, 17.0);
  int r = static_cast<int>(platform::roundHalfUp(passengerMood));
  if (outlet.moodNeedle) outlet.moodNeedle(std::max(r, 1));
  // Reached from 16.5 up because of the rounding, and announced once, as the flag then stays set.
  if (r == 17 && !passengerMood100) {
    passengerMood100 = true;
    popup("\n100% Passenger Mood Rating!", Face::stewardess_happy);
    if (adjustSavedData) adjustSavedData->unlock(airport_, 4);
    showCounters();
  }
}

void ShiftBook::adjustCount(const std::string& property, double salaryAdj) {
  observe("adjustCount", {property, platform::formatNumber(salaryAdj)});
  // A closed book changes nothing more, though the call has already been reported to the observer.
  if (closed_) return;
  const ControllerCharacter& row = character();
  double a = salaryAdj;
  // The bonus threshold is tested before the booking alters the mood, so a movement is paid at the
  // mood in force when it arrives.
  if (passengerMood >= row.salaryMood) a = a * row.salaryFactor;
  if (property == Booking::departure || property == Booking::arrival) {
    (property == Booking::departure ? departures : arrivals) += 1;
    salary += a;
    if (adjustSavedData) {
      adjustSavedData->movements(airport_);
      adjustSavedData->earnings(a);
    }
    noAccidentCounter += 1;
    showAndSaveAchievements();
  } else if (property == Booking::crash) {
    crashes += 1;
    if (adjustSavedData) adjustSavedData->mishaps(airport_);
    // The streak goes back to 0 here, while the stored best is left alone.
    noAccidentCounter = 0;
    passengerMoodMeterUpdate(-2);
  } else if (property == Booking::adjustment) {
    salary += a;
    if (adjustSavedData) adjustSavedData->earnings(a);
  }
  showCounters();
  // Comes last so that the check sees the counters with this booking included.
  if (adjustSavedData) adjustSavedData->checkAirportSafety(*this, airport_);
}

void ShiftBook::safeAirportPopup() {
  popup("You have earned the Safe Airport Award for this level.", Face::supervisor_happy);
}

// ---------------------------------------------------------------- awards

void ShiftBook::showAndSaveAchievements() {
  UserProfile& profile = main_.currentProfile;
  if (profile) {
    double total = 0;
    // Rank depends on movements at all six airports together, whereas the streak below is compared
    // with this airport's best only.
    for (int n = 1; n <= 6; ++n) total += profile.number(UserProfile::kMovements, n);
    totalMovements = total;

    if (const char* next = RankLadder::promotion(profile.Rank(), total)) {
      if (adjustSavedData) adjustSavedData->Rank(next);
      popup("Congratulations!  You've just achieved a higher rank.", Face::supervisor_happy);
      showCounters();
    }

    double best = profile.number(UserProfile::kNoMishapCount, airport_);
    static const int marks[] = {100, 250, 300, 400, 500};
    if (noAccidentCounter > best &&
        std::find(std::begin(marks), std::end(marks), noAccidentCounter) != std::end(marks)) {
      if (adjustSavedData) adjustSavedData->no_accidents(noAccidentCounter);
      popup("Achievement Award:\n" + platform::formatNumber(noAccidentCounter) +
                " consecutive planes without an accident.",
            Face::supervisor_happy);
    }
  }
  // Stands outside the profile test because recordMovementAwards makes its own checks.
  if (movementAwards && !closed_) recordMovementAwards();
}

void ShiftBook::recordMovementAwards() {
  UserProfile& current = main_.currentProfile;
  auto data = main_.storeData();
  if (!current || !data) return;
  auto list = data->get(StoreKey::savedProfileArray).asList();
  if (!list) return;

  const int n = airport_;
  const int moved = arrivals + departures;
  double tier = 0;
  // Runs from the highest tier down and stops at the first one reached: a salary of 1200000 gives
  // 1000000. Below 250000 the tier stays 0 and nothing is recorded for earnings.
  for (double t : {2000000.0, 1000000.0, 500000.0, 250000.0})
    if (salary >= t) {
      tier = t;
      break;
    }

  const std::string id = current.LastPlayed();
  for (size_t i = 0; i < list->items.size(); ++i) {
    auto record = list->items[i].asRecord();
    // The current profile is found in the saved list by comparing its last-played value; records
    // with another value are passed over.
    if (!record || record->get(UserProfile::kLastPlayed).asString() != id) continue;
    UserProfile stored = UserProfile::of(record);
    for (const auto& [mark, text] :
         {std::pair<int, const char*>{100, movementAwards->hundred}, {250, movementAwards->twoFifty}}) {
      // An exact match works as a one-time trigger because each movement adds one to the count.
      // The popup does not depend on the stored number, so a later shift that reaches 100 shows it
      // again, while the record only ever rises.
      if (moved != mark) continue;
      popup(text, Face::supervisor_happy);
      if (stored.number(UserProfile::kMaxPlanesMoved, n) < mark) {
        stored.setNumber(UserProfile::kMaxPlanesMoved, n, mark);
        current.setNumber(UserProfile::kMaxPlanesMoved, n, mark);
      }
    }
    // Only a higher tier replaces the stored one, and it is set on both the list's record and the
    // current profile to keep them in step.
    if (tier > 0 && tier > stored.number(UserProfile::kMaxEarned, n)) {
      stored.setNumber(UserProfile::kMaxEarned, n, tier);
      current.setNumber(UserProfile::kMaxEarned, n, tier);
    }
  }
}

// ---------------------------------------------------------------- best salary

void ShiftBook::loadSavedSalary() {
  // The best is looked up per airport and play style. Without a profile it is 0, which the bar
  // takes as no best to beat.
  savedSalary = main_.currentProfile ? main_.currentProfile.highScore(airport_, main_.levelStyle) : 0;
}

void ShiftBook::writeBest() {
  // The salary is handed over without a comparison with savedSalary here, and before the flush, so
  // that the flush can include it.
  if (adjustSavedData) adjustSavedData->highScore(airport_, main_.levelStyle, salary);
  // The best salary and the last awards reach the device now, not with a later booking.
  if (adjustSavedData && main_.sharedObject) main_.sharedObject->flushNow();
}
