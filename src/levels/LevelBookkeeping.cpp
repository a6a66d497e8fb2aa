/*
 * Keeps a shift's score as events and time act on it. adjustCount books single events, while
 * oneSecondEvent applies what time costs; both move the mood through passengerMoodMeterUpdate, and
 * the mood in turn decides whether adjustCount scales the pay. A departure or arrival runs on into
 * showAndSaveAchievements, which compares the profile's totals and the accident-free streak with
 * the award marks. Results go to the counters, to the popups and, when adjustSavedData is set, to
 * the saved data.
 */
#include "general/Vocabulary.h"
#include "levels/Level.h"

#include <algorithm>
#include <iterator>

#include "flightPlans/AirportRecord.h"
#include "general/Aircraft.h"
#include "general/ControllerCharacter.h"
#include "general/InfoBar.h"
#include "general/Main.h"
#include "general/RankLadder.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "radar/Radar.h"
#include "tools/AdjustSavedData.h"
#include "tools/Tools.h"
#include "tools/UserProfile.h"

// The shift's bookkeeping: traffic spacing, the one-second tick (radar, restacking, fuel,
// the low-fuel fine, the delay cost, mood drift), passenger mood, booking with the
// character factors, the rank ladder and the awards.

void Level::aircraftSpacing(double value) {
  // Indexed by traffic intensity 0 to 10, with 5 as the neutral entry: a value of 10 gives a
  // spacing of 15 at intensity 0, 10 at 5 and 6 at 10. An intensity that is not one of these whole
  // numbers matches nothing and leaves primaryAircraftSpacing as it was.
  static const double factors[] = {1.5, 1.4, 1.3, 1.2, 1.1, 1, 0.92, 0.84, 0.76, 0.68, 0.6};
  double intensity = p ? p->trafficIntensity : main_->trafficIntensity;
  for (int i = 0; i <= 10; ++i)
    if (intensity == i) {
      primaryAircraftSpacing = value * factors[i];
      return;
    }
}

void Level::passengerMoodMeterUpdate(double step) {
  passengerMood = std::clamp(passengerMood + step, 0.0, 17.0);
  int r = static_cast<int>(platform::roundHalfUp(passengerMood));
  // The needle's frame is the rounded mood but at least 1, so a mood of 0.3, which rounds to 0,
  // still shows frame 1.
  if (infoBar && infoBar->needle) infoBar->needle->gotoAndStop(std::max(r, 1));
  // Rounding means a mood of 16.5 already counts as full. The flag keeps the popup and the unlock
  // from repeating while the mood hovers there.
  if (r == 17 && !passengerMood100) {
    passengerMood100 = true;
    dialogs.openPopup("\n100% Passenger Mood Rating!", Face::stewardess_happy);
    if (adjustSavedData) adjustSavedData->unlock(airport(), 4);
    updateInfoBar();
  }
}

void Level::adjustCount(const std::string& property, double salaryAdj) {
  // Reported ahead of the closed_ test, so the watcher also hears of bookings that are then
  // ignored, and it gets the amount before any salary factor.
  observe("adjustCount", {property, platform::formatNumber(salaryAdj)});
  if (closed_) return;
  const ControllerCharacter& character = ControllerCharacter::of(p ? p->currentProfile : UserProfile());
  double a = salaryAdj;
  // Uses the mood as it stands before this booking changes it. The factor scales negative amounts
  // too: with a factor of 1.5, -200 becomes -300.
  if (passengerMood >= character.salaryMood) a = a * character.salaryFactor;
  if (property == Booking::departure || property == Booking::arrival) {
    (property == Booking::departure ? departures : arrivals) += 1;
    salary += a;
    if (adjustSavedData) {
      adjustSavedData->movements(airport());
      adjustSavedData->earnings(a);
    }
    noAccidentCounter += 1;
    showAndSaveAchievements();
  } else if (property == Booking::crash) {
    // A crash books no money, whatever salaryAdj holds; its price is the lost streak and two
    // points of mood.
    crashes += 1;
    if (adjustSavedData) adjustSavedData->mishaps(airport());
    noAccidentCounter = 0;
    passengerMoodMeterUpdate(-2);
  } else if (property == Booking::adjustment) {
    salary += a;
    if (adjustSavedData) adjustSavedData->earnings(a);
  }
  updateInfoBar();
  if (adjustSavedData) adjustSavedData->checkAirportSafety(*this, airport());
}

void Level::showAndSaveAchievements() {
  if (!p || !p->currentProfile) return;
  UserProfile& profile = p->currentProfile;
  double total = 0;
  for (int n = 1; n <= 6; ++n) total += profile.number(UserProfile::kMovements, n);
  totalMovements = total;

  if (const char* next = RankLadder::promotion(profile.Rank(), total)) {
    if (adjustSavedData) adjustSavedData->Rank(next);
    dialogs.openPopup("Congratulations!  You've just achieved a higher rank.", Face::supervisor_happy);
    updateInfoBar();
  }

  double best = profile.number(UserProfile::kNoMishapCount, airport());
  static const int marks[] = {100, 250, 300, 400, 500};
  // The streak must land exactly on a mark and beat the stored best for this airport: with a best
  // of 250, reaching 250 again gives nothing and 300 gives the next award.
  if (noAccidentCounter > best &&
      std::find(std::begin(marks), std::end(marks), noAccidentCounter) != std::end(marks)) {
    if (adjustSavedData) adjustSavedData->no_accidents(noAccidentCounter);
    dialogs.openPopup("Achievement Award:\n" + platform::formatNumber(noAccidentCounter) +
                          " consecutive planes without an accident.",
                      Face::supervisor_happy);
  }
}

void Level::safeAirportPopup() {
  dialogs.openPopup("You have earned the Safe Airport Award for this level.", Face::supervisor_happy);
}

void Level::oneSecondEvent() {
  if (paused || closed_) return;
  for (auto& a : pool.aircraft) {
    if (!a) continue;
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

  restackOverlays();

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
    // Fuel stops falling once it is below 10: with a fuelBurn of 4, 11 becomes 7 and stays there.
    // An aircraft that runs low while moving triggers the complaint only once its speed is 0.
    if (a->fuel >= 10) a->fuel -= a->fuelBurn;
    if (a->fuel <= 10 && a->speed == 0 && !a->complaintMade) {
      a->complaintMade = true;
      a->outOfFuel();
      const airports::AirportRecord& record = airportRecord();
      int n = record.complaintFirst - 1 + Tools::draw(platform().random, record.complaintCount);
      dialogs.openPopup(complaints[n - 1].text, complaints[n - 1].face);
    }
    // Standing still costs per aircraft and per tick, except while loading: 60 ticks take 1020 off
    // cashBonus and 0.3 off the mood.
    if (a->speed == 0 && a->flightPhase != Phase::loading) {
      a->cashBonus -= 17;
      passengerMoodMeterUpdate(-0.005);
    }
  }
  // The character's drift is applied once per tick, however many aircraft are in play.
  passengerMoodMeterUpdate(ControllerCharacter::of(p ? p->currentProfile : UserProfile()).moodDrift);
}
