// Shift bookkeeping: traffic spacing, the one-second tick (fuel, the low-fuel fine and
// complaint, the delay cost, mood drift), mood, the character multipliers, the rank ladder
// and the awards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/levels/LevelFixture.h"
#include "general/InfoBar.h"
#include "popups/Popup.h"
#include "support/Ranks.h"
#include "tools/AdjustSavedData.h"

using namespace level_test;

namespace {

// The level fixture with every popup request recorded (queued ones too).
class Bookkeeping : public LevelFixture {
 protected:
  // Every popup request of the level is appended to the fixture's list, which outlives the level.
  // A test that starts several levels therefore clears popups itself before each one if it counts
  // them. args.at(0) is the text and args.at(1) the face; a request with fewer arguments would
  // throw here.
  std::shared_ptr<ProbeLevel> start() {
    auto l = startLevel();
    l->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      if (call == "openPopup") popups.push_back({args.at(0), args.at(1)});
    };
    return l;
  }
  // Counts requests whose whole text matches, leading line breaks and spaces included, so a text
  // given without its "\n" counts as 0.
  int popupsWith(const std::string& text) const {
    return static_cast<int>(
        std::count_if(popups.begin(), popups.end(), [&](const auto& p) { return p.first == text; }));
  }
  // Reads the first record of the profile array, which is separate from main->currentProfile:
  // tests compare the two to see that a change was also stored. With an empty array .at(0) throws.
  UserProfile stored() { return UserProfile::of(main->profileArray->items.at(0).asRecord()); }
  std::vector<std::pair<std::string, std::string>> popups;  // text, face
};

}  // namespace

// ---------------------------------------------------------------- spacing

TEST_F(Bookkeeping, SpacingFollowsTheIntensityTable) {
  // The index is the intensity, 0 to 10, and 5 is the neutral entry. A base of 22500 thus gives
  // 33750 at intensity 0, 22500 at 5 and 13500 at 10.
  const double factors[] = {1.5, 1.4, 1.3, 1.2, 1.1, 1, 0.92, 0.84, 0.76, 0.68, 0.6};
  auto l = start();
  for (int i = 0; i <= 10; ++i) {
    main->trafficIntensity = i;
    l->aircraftSpacing(22500);
    EXPECT_EQ(l->primaryAircraftSpacing, 22500 * factors[i]) << "intensity " << i;
  }
  // Stepping back from 10 to 7 must give 22500 * 0.84 = 18900. If the factor were applied to the
  // spacing left by the previous call, the result would be far smaller.
  main->trafficIntensity = 7;
  l->aircraftSpacing(22500);
  EXPECT_EQ(l->primaryAircraftSpacing, 22500 * 0.84);
}

TEST_F(Bookkeeping, AnIntensityOutsideTheTableLeavesTheSpacingAlone) {
  auto l = start();
  EXPECT_EQ(l->primaryAircraftSpacing, 20000);  // until first set
  // 4.5 lies inside the range but between two entries: there is neither rounding nor
  // interpolation. The base of 30000 differs from the initial setting, and no factor of the table
  // turns it into 20000, so an applied factor would show.
  for (double intensity : {-1.0, 11.0, 4.5}) {
    main->trafficIntensity = intensity;
    l->aircraftSpacing(30000);
    EXPECT_EQ(l->primaryAircraftSpacing, 20000) << intensity;
  }
}

// ---------------------------------------------------------------- delay cost and salary

TEST_F(Bookkeeping, ThirtyStandingTicksLeaveADepartureWorth990) {
  auto l = start();
  auto a = fly(*l, 0, 300, 200, 0, 0, "request_taxi");
  a->cashBonus = Aircraft::bonus;  // renewed by its route at the taxi request
  // Thirty one-second ticks at speed 0 cost 17 each: 1500 - 510 = 990.
  hp.advance(30 * 1000);
  EXPECT_EQ(a->cashBonus, 1500 - 30 * 17);
  // Three more ticks pass with the aircraft moving. Had they been charged too, the bonus would be
  // 939 instead of 990.
  a->speed = 40;  // rolls and never stands again before it lifts off
  hp.advance(3000);
  // The caller passes the remaining bonus as the amount. One booking then has to reach the salary,
  // the departure count, the info bar and the profile's figures for airport 1.
  l->book.adjustCount("departure", a->cashBonus);
  EXPECT_EQ(l->book.salary, 990);
  EXPECT_EQ(l->book.departures, 1);
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "990");
  EXPECT_EQ(main->currentProfile.number(UserProfile::kEarnings, 1), 990);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMovements, 1), 1);
}

TEST_F(Bookkeeping, LoadingAircraftAndMovingAircraftPayNoDelayCost) {
  auto l = start();
  // This aircraft has speed 0, like the ones that do pay, so it is the loading state alone that
  // exempts it.
  auto loading = fly(*l, 0, 300, 200, 0, 0, "loading");
  auto moving = fly(*l, 1, 300, 300, 0, 20, "taxi_out");
  auto giving = fly(*l, 2, 300, 400, 0, 20, "taxi_out");
  giving->givingWay = true;  // keeps its speed while it waits
  hp.advance(10 * 1000);
  EXPECT_EQ(loading->cashBonus, 1500);
  EXPECT_EQ(moving->cashBonus, 1500);
  EXPECT_EQ(giving->cashBonus, 1500);
}

TEST_F(Bookkeeping, TheBonusMayBecomeNegative) {
  auto l = start();
  auto a = fly(*l, 0, 300, 200, 0, 0, "hold_short");
  // With this much fuel, a hundred ticks do not reach the low-fuel state. Otherwise the 10000 fine
  // would be mixed into the salary checked below.
  a->fuel = 100;
  hp.advance(100 * 1000);
  EXPECT_EQ(a->cashBonus, 1500 - 100 * 17);
  // A negative bonus is booked as it stands and lowers the salary: 1500 - 1700 = -200. It is not
  // cut off at 0.
  l->book.adjustCount("arrival", a->cashBonus);
  EXPECT_EQ(l->book.salary, -200);
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "-200");
}

// ---------------------------------------------------------------- character multipliers

TEST_F(Bookkeeping, CharacterMultipliersApplyFromTheirMoodThresholds) {
  // The thresholds are inclusive: 13.0 already multiplies by 1.5 for the first character, while
  // 12.99 does not, and 9 against 8.99 does the same for the factor 1.25. Negative adjustments are
  // multiplied as well, so a fine of 10000 grows to 15000. The last two rows show characters
  // without a multiplier even at the top mood.
  struct Case {
    const char* character;
    double mood;
    const char* property;
    double amount;
    double booked;
  } cases[] = {
      {"BOSS'S FAVORITE", 13.0, "arrival", 1000, 1500},
      {"BOSS'S FAVORITE", 13.0, "adjustment", -10000, -15000},
      {"BOSS'S FAVORITE", 12.99, "arrival", 1000, 1000},
      {"BOSS'S FAVORITE", 12.99, "adjustment", -10000, -10000},
      {"BOSS'S FAVORITE", 17, "departure", 990, 1485},
      {"HIGH STRUNG LIFER", 9, "arrival", 1000, 1250},
      {"HIGH STRUNG LIFER", 9, "departure", 990, 990 * 1.25},
      {"HIGH STRUNG LIFER", 8.99, "arrival", 1000, 1000},
      {"HIGH STRUNG LIFER", 13, "adjustment", -2000, -2500},
      {"COCKY NEW HIRE", 17, "arrival", 1000, 1000},
      {"ROOKIE SAVANT", 17, "arrival", 1000, 1000},
  };
  for (const Case& c : cases) {
    main->currentProfile.setProfile(c.character);
    auto l = start();
    // The mood is set straight on the book, after the level has started and before the booking,
    // because the multiplier depends on the mood at the time of booking.
    l->book.passengerMood = c.mood;
    l->book.adjustCount(c.property, c.amount);
    EXPECT_EQ(l->book.salary, c.booked) << c.character << " at " << c.mood << " " << c.property;
    EXPECT_EQ(main->currentProfile.number(UserProfile::kEarnings, 1), 0 + c.booked)
        << c.character << " at " << c.mood;
    // The profile outlives the level. Without this reset the next case would find its amount added
    // to this one's earnings.
    main->currentProfile.setNumber(UserProfile::kEarnings, 1, 0);
    l->close("showProfile");
  }
}

TEST_F(Bookkeeping, AFractionalSalaryIsShownUnrounded) {
  main->currentProfile.setProfile("HIGH STRUNG LIFER");
  auto l = start();
  // No mood is set here because the starting mood of 9 already meets this character's threshold:
  // 990 * 1.25 = 1237.5.
  l->book.adjustCount("departure", 990);
  EXPECT_EQ(l->book.salary, 1237.5);
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "1237.5");
  // Writing the salary directly does not go through a booking, so the bar has to be refreshed by
  // hand.
  l->book.salary = 2000000;
  l->bar.updateInfoBar();
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "2000000");
  // Without the multiplier the sum is 2000000 - 2002000 = -2000. At mood 9 or more the adjustment
  // would count as -2502500.
  l->book.passengerMood = 8;  // below the character's mark
  l->book.adjustCount("adjustment", -2002000);
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "-2000");
}

TEST_F(Bookkeeping, AnUnknownPropertyBooksNothingButStillRefreshesTheBar) {
  auto l = start();
  // Set without a refresh, so the "12" expected in the bar at the end can only come from the
  // adjustCount call.
  l->book.salary = 12;
  l->book.adjustCount("refuel", 500);
  EXPECT_EQ(l->book.salary, 12);
  EXPECT_EQ(l->book.arrivals + l->book.departures + l->book.crashes, 0);
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "12");
}

// ---------------------------------------------------------------- fuel

TEST_F(Bookkeeping, FuelBurnsTo976AndStaysThere) {
  auto l = start();
  auto a = fly(*l, 0, 500, 300, 500, 1, "inbound");  // a slow mover never stands still
  // After 187 ticks the fuel is still above 10; the 188th takes it to 9.76. From there burning
  // stops, so the next hundred ticks change nothing. The tolerance allows for the error of many
  // small subtractions.
  hp.advance(187 * 1000);
  EXPECT_GT(a->fuel, 10);
  hp.advance(1000);
  EXPECT_NEAR(a->fuel, 9.76, 1e-9);
  hp.advance(100 * 1000);
  EXPECT_NEAR(a->fuel, 9.76, 1e-9);
  EXPECT_FALSE(a->complaintMade);  // it never stood still
  EXPECT_EQ(l->book.salary, 0);
}

TEST_F(Bookkeeping, AStandingLowFuelAircraftIsFinedAndComplainsOncePerFlight) {
  auto l = start();
  auto a = fly(*l, 0, 300, 200, 0, 0, "taxi_in");
  auto b = fly(*l, 1, 400, 200, 0, 0, "taxi_in");
  // Only the first aircraft is put at the level where burning ends. The second stands beside it
  // with its normal fuel and shows that standing alone brings no fine.
  a->fuel = 9.76;
  hp.advance(1000);
  EXPECT_TRUE(a->complaintMade);
  EXPECT_FALSE(b->complaintMade);
  EXPECT_EQ(l->book.salary, -10000);
  ASSERT_TRUE(a->textfield);
  EXPECT_EQ(a->textfield->text, "LOW FUEL");
  ASSERT_EQ(popups.size(), 1u);

  hp.advance(20 * 1000);
  EXPECT_EQ(l->book.salary, -10000);  // once for this flight
  EXPECT_EQ(popups.size(), 1u);

  b->fuel = 9.76;  // a second aircraft in the same state complains on its own
  hp.advance(1000);
  EXPECT_EQ(l->book.salary, -20000);
  EXPECT_EQ(popups.size(), 2u);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kEarnings, 1), -20000);

  // Recycling has to clear complaintMade. If the mark stayed with the slot, later flights in it
  // would never be fined.
  a->recycle();  // a new flight in the slot may complain again
  EXPECT_FALSE(a->complaintMade);
}

TEST_F(Bookkeeping, ComplaintsComeFromTheTableAndAtAirport5FromItsLastThreeRows) {
  const std::set<std::pair<std::string, std::string>> table = {
      {"\nOur passengers are tired of waiting!", "stewardess_angry"},
      {"\nThe airlines are complaining about delays.", "supervisor_neutral"},
      {"\n\nHey, why the delay?", "pilot"},
      {"\nKeep us moving!  Time is money!", "pilot"},
      {"\nKeep those planes moving!", "supervisor_angry"},
  };
  // Five rounds of twenty slots give 100 flights per airport, each standing with fuel 5 for one
  // tick. That makes 100 fines, or -1000000 in salary, and enough complaints for each permitted
  // row to turn up.
  for (int airport : {1, 5}) {
    popups.clear();
    // The airport is set before start(), so that the level is built for it.
    main->level = airport;
    auto l = start();
    for (int round = 0; round < 5; ++round) {
      for (int slot = 0; slot < 20; ++slot) {
        auto a = l->pool.aircraft[slot];
        // Clears the complaint mark of the previous round's flight; without it only the first
        // round would be fined.
        a->recycle();
        fly(*l, slot, 100 + 30 * slot, 200, 0, 0, "taxi_in")->fuel = 5;
      }
      hp.advance(1000);
    }
    EXPECT_EQ(l->book.salary, -10000 * 100) << airport;  // one fine per flight
    // (a queued popup is requested again when its turn comes, so there are a few more)
    ASSERT_GE(popups.size(), 100u) << airport;
    // The set drops repeats, so its size is the number of different rows seen. The check against
    // the table also fails on a popup of any other kind requested during the run.
    std::set<std::pair<std::string, std::string>> seen(popups.begin(), popups.end());
    for (const auto& p : seen) EXPECT_TRUE(table.count(p)) << p.first;
    // The last three rows are the two pilot texts and the angry supervisor, so the faces of the
    // first two rows must be absent.
    if (airport == 5) {
      EXPECT_EQ(seen.size(), 3u);
      for (const auto& p : seen) {
        EXPECT_NE(p.second, "stewardess_angry");
        EXPECT_NE(p.second, "supervisor_neutral");
      }
    } else {
      EXPECT_EQ(seen.size(), 5u);  // every row comes up
    }
    l->close("showProfile");
  }
}

// ---------------------------------------------------------------- mood

TEST_F(Bookkeeping, MoodDriftsUpAndTheRookieDriftsFaster) {
  auto l = start();
  hp.advance(1000);
  EXPECT_DOUBLE_EQ(l->book.passengerMood, 9 + 0.012);
  l->close("showProfile");
  main->currentProfile.setProfile("ROOKIE SAVANT");
  // A new shift begins at mood 9 again, so the drift of the first shift is not part of the
  // expected 9.015.
  auto r = start();
  hp.advance(1000);
  EXPECT_DOUBLE_EQ(r->book.passengerMood, 9 + 0.015);
}

TEST_F(Bookkeeping, MoodIsHeldBetween0And17AndTheNeedleShowsItRounded) {
  auto l = start();
  EXPECT_EQ(l->bar.infoBar->needle->currentFrame(), 9);
  // The steps add up, starting from 9. The frame is the mood rounded with halves going up (1.5
  // shows 2, 8.5 shows 9, 8.375 shows 8), but never below 1: mood 0 still shows frame 1. The step
  // of -2 from 1.25 stops at 0, and the next one leaves it there.
  struct Step {
    double step;
    double mood;
    int frame;
  } steps[] = {
      {-7.5, 1.5, 2}, {-0.25, 1.25, 1}, {-2, 0, 1},         {-5, 0, 1},
      {0.5, 0.5, 1},  {8.0, 8.5, 9},    {-0.125, 8.375, 8},
  };
  for (const Step& s : steps) {
    l->book.passengerMoodMeterUpdate(s.step);
    EXPECT_NEAR(l->book.passengerMood, s.mood, 1e-12) << s.step;
    EXPECT_EQ(l->bar.infoBar->needle->currentFrame(), s.frame) << s.mood;
  }
  l->book.passengerMoodMeterUpdate(100);
  EXPECT_EQ(l->book.passengerMood, 17);
  EXPECT_EQ(l->bar.infoBar->needle->currentFrame(), 17);
}

TEST_F(Bookkeeping, ACrashAtMood15LeavesTheMoodAt0) {
  auto l = start();
  // The drop for a crash is larger than 1.5, so the lower bound has to catch it. The crash is
  // booked without an amount and still counts in the shift, the profile and the bar.
  l->book.passengerMood = 1.5;
  l->book.adjustCount("crash");
  EXPECT_EQ(l->book.passengerMood, 0);
  EXPECT_EQ(l->bar.infoBar->needle->currentFrame(), 1);
  EXPECT_EQ(l->book.crashes, 1);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMishaps, 1), 1);
  EXPECT_EQ(l->bar.infoBar->crashesText->text, "1");
}

TEST_F(Bookkeeping, Mood165GivesThe100PercentAwardOncePerShift) {
  auto l = start();
  l->book.passengerMood = 16.5;
  // A step of 0 leaves the mood alone but runs the needle and award checks. 16.5 rounds to 17, the
  // top frame, which is what earns the award.
  l->book.passengerMoodMeterUpdate(0);
  EXPECT_EQ(l->bar.infoBar->needle->currentFrame(), 17);
  EXPECT_TRUE(l->book.passengerMood100);
  EXPECT_EQ(popupsWith("\n100% Passenger Mood Rating!"), 1);
  ASSERT_TRUE(l->dialogs.popup);
  EXPECT_EQ(l->dialogs.popup->character, "stewardess_happy");
  EXPECT_EQ(stored().number(UserProfile::kUnlocks, 1), 4);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 1), 4);

  // 16.5 falls to 11.5, then rises and is held at 17, so the mark is passed a second time while
  // passengerMood100 is already set.
  l->book.passengerMoodMeterUpdate(-5);  // falls and rises again
  l->book.passengerMoodMeterUpdate(10);
  EXPECT_EQ(popupsWith("\n100% Passenger Mood Rating!"), 1);
  // Writing 4 over 4 could not be noticed, so the state is set to 0 first; it must still be 0
  // after the mark has been reached again.
  main->currentProfile.setNumber(UserProfile::kUnlocks, 1, 0);
  l->book.passengerMoodMeterUpdate(-5);
  l->book.passengerMoodMeterUpdate(10);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 1), 0);  // not written again
}

TEST_F(Bookkeeping, MoodJustBelowTheRoundingMarkGivesNoAward) {
  auto l = start();
  l->book.passengerMood = 16.49;
  l->book.passengerMoodMeterUpdate(0);
  EXPECT_EQ(l->bar.infoBar->needle->currentFrame(), 16);
  EXPECT_FALSE(l->book.passengerMood100);
  EXPECT_EQ(popupsWith("\n100% Passenger Mood Rating!"), 0);
}

// ---------------------------------------------------------------- rank

TEST_F(Bookkeeping, FiftyOneMovementsAndOneMorePromoteToTrainee) {
  // The movements belong to airport 3 while the shift runs at airport 1. Rank depends on the total
  // over the airports: 51 + 1 = 52, past the limit of 50.
  main->currentProfile.setNumber(UserProfile::kMovements, 3, 51);
  auto l = start();
  l->book.adjustCount("arrival", 1000);
  EXPECT_EQ(main->currentProfile.Rank(), "Trainee");
  EXPECT_EQ(stored().Rank(), "Trainee");
  EXPECT_EQ(l->book.totalMovements, 52);
  EXPECT_EQ(popupsWith("Congratulations!  You've just achieved a higher rank."), 1);
  EXPECT_EQ(l->bar.infoBar->rank->currentLabel(), "Trainee");
}

TEST_F(Bookkeeping, ExactlyTheLimitDoesNotPromote) {
  main->currentProfile.setNumber(UserProfile::kMovements, 2, 49);
  auto l = start();
  l->book.adjustCount("departure", 1000);  // total 50: the limit must be exceeded
  EXPECT_EQ(main->currentProfile.Rank(), "Nervous New Hire");
  l->book.adjustCount("departure", 1000);
  EXPECT_EQ(main->currentProfile.Rank(), "Trainee");
}

TEST_F(Bookkeeping, AProfileFarBehindClimbsOneRankPerMovement) {
  // The total starts at 600, enough for several ranks at once, yet each booking moves up only one.
  // The sixth leaves the rank as it is, hence five congratulations. No time passes in this test,
  // so queued popups are not requested again and the count is exact.
  main->currentProfile.setNumber(UserProfile::kMovements, 1, 300);
  main->currentProfile.setNumber(UserProfile::kMovements, 4, 300);
  auto l = start();
  const char* climb[] = {"Trainee",         "Licensed But Dangerous",
                         "Safe Controller", "Experienced Controller",
                         "Tin Pusher",      "Tin Pusher"};
  for (const char* rank : climb) {
    l->book.adjustCount("arrival", 1000);
    EXPECT_EQ(main->currentProfile.Rank(), rank);
    EXPECT_EQ(l->bar.infoBar->rank->currentLabel(), rank);
  }
  EXPECT_EQ(popupsWith("Congratulations!  You've just achieved a higher rank."), 5);
}

TEST_F(Bookkeeping, TheLadderRunsToGuruAndNoFurther) {
  const auto& ranks = test_data::kRanks;
  main->currentProfile.setNumber(UserProfile::kMovements, 6, 6000);
  auto l = start();
  // Twelve bookings lead from the first rank to ranks[12]. Badge frames start at 1, so the rank at
  // index i shows frame i + 1.
  for (int i = 1; i < 13; ++i) {
    l->book.adjustCount("arrival", 0);
    EXPECT_EQ(main->currentProfile.Rank(), ranks[i]);
    EXPECT_EQ(l->bar.infoBar->rank->currentFrame(), i + 1);
  }
  // With the last rank reached, another movement must not step past the end of the ladder.
  l->book.adjustCount("arrival", 0);
  EXPECT_EQ(main->currentProfile.Rank(), "Guru");
}

TEST_F(Bookkeeping, ARankOutsideTheLadderIsNeverChanged) {
  main->currentProfile.setRank("Air Marshal");
  // More movements than the 6000 that suffice for the top rank, so it is the unknown name, not the
  // count, that prevents a promotion.
  main->currentProfile.setNumber(UserProfile::kMovements, 1, 9000);
  auto l = start();
  l->book.adjustCount("arrival", 0);
  EXPECT_EQ(main->currentProfile.Rank(), "Air Marshal");
  EXPECT_EQ(l->bar.infoBar->rank->currentFrame(), 1);  // the badge keeps its frame
}

// ---------------------------------------------------------------- awards

TEST_F(Bookkeeping, NoAccidentAwardAtTheMarksAboveTheStoredBest) {
  // An award needs both a run exactly on a mark and a stored best below it: 250 beats 100 but not
  // 250, and 150 and 600 are not marks. The stored best changes only with an award, so a run of
  // 150 leaves a best of 0 at 0.
  struct Case {
    double storedBest;
    int run;
    bool award;
  } cases[] = {
      {100, 100, false}, {0, 100, true}, {0, 150, false}, {100, 250, true}, {250, 250, false},
      {0, 300, true},    {0, 400, true}, {0, 500, true},  {0, 600, false},
  };
  for (const Case& c : cases) {
    popups.clear();
    main->currentProfile.setNumber(UserProfile::kNoMishapCount, 1, c.storedBest);
    auto l = start();
    // The booking itself adds one to the run, so it is set one short of the length under test.
    l->book.noAccidentCounter = c.run - 1;
    l->book.adjustCount("arrival", 0);
    const std::string text =
        "Achievement Award:\n" + std::to_string(c.run) + " consecutive planes without an accident.";
    EXPECT_EQ(popupsWith(text), c.award ? 1 : 0) << c.storedBest << " " << c.run;
    EXPECT_EQ(stored().number(UserProfile::kNoMishapCount, 1), c.award ? c.run : c.storedBest)
        << c.storedBest << " " << c.run;
    l->close("showProfile");
  }
}

TEST_F(Bookkeeping, ACrashResetsTheRunWithoutAccident) {
  auto l = start();
  l->book.noAccidentCounter = 99;
  l->book.adjustCount("crash");
  EXPECT_EQ(l->book.noAccidentCounter, 0);
  l->book.adjustCount("arrival", 100);  // the 100th movement of the shift, the first since the crash
  EXPECT_EQ(popupsWith("Achievement Award:\n100 consecutive planes without an accident."), 0);
  // One arrival has been booked since the crash, and these 99 bring the run to exactly 100.
  for (int i = 0; i < 99; ++i) l->book.adjustCount("arrival", 100);
  EXPECT_EQ(l->book.noAccidentCounter, 100);
  EXPECT_EQ(popupsWith("Achievement Award:\n100 consecutive planes without an accident."), 1);
  EXPECT_EQ(stored().number(UserProfile::kNoMishapCount, 1), 100);
}

TEST_F(Bookkeeping, SafeAirportAwardAt125MovementsDependsOnTheMishaps) {
  // The arrival below adds one movement: 124 becomes 125 and qualifies, 123 becomes 124 and does
  // not. Two mishaps are still allowed, three are not.
  struct Case {
    double movementsBefore;
    double mishaps;
    bool award;
  } cases[] = {{124, 2, true}, {124, 3, false}, {123, 0, false}, {124, 0, true}};
  const std::string text = "You have earned the Safe Airport Award for this level.";
  for (const Case& c : cases) {
    popups.clear();
    main->currentProfile.setNumber(UserProfile::kMovements, 2, c.movementsBefore);
    main->currentProfile.setNumber(UserProfile::kMishaps, 2, c.mishaps);
    // The flag stays in the profile after a win, and a set flag blocks the award, so each case has
    // to clear it.
    main->currentProfile.setFlag(UserProfile::kSafeAirport, 2, false);
    main->level = 2;
    auto l = start();
    l->book.adjustCount("arrival", 0);
    EXPECT_EQ(stored().flag(UserProfile::kSafeAirport, 2), c.award)
        << c.movementsBefore + 1 << " with " << c.mishaps;
    EXPECT_EQ(popupsWith(text), c.award ? 1 : 0);
    if (c.award) {
      // The same booking may also request a promotion popup, as 125 movements are past the first
      // limit of 50. The award's popup must be the last one requested.
      EXPECT_EQ(popups.back().second, "supervisor_happy");
      l->book.adjustCount("arrival", 0);  // won once: never tested again at this airport
      EXPECT_EQ(popupsWith(text), 1);
    }
    l->close("showProfile");
  }
}

TEST_F(Bookkeeping, AChallengeCountsForItsAirport) {
  main->level = 3;  // a challenge on airport 3
  main->isChallenge = true;
  auto l = start();
  l->book.adjustCount("arrival", 500);
  l->book.adjustCount("crash");
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMovements, 3), 1);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMishaps, 3), 1);
  // The crash was booked without an amount and takes nothing from the 500 earned by the arrival.
  EXPECT_EQ(main->currentProfile.number(UserProfile::kEarnings, 3), 500);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMovements, 1), 0);
}

TEST_F(Bookkeeping, WithoutAStoredRecordTheShiftCountsButTheProfileStays) {
  // With no record to write to, the booking leaves the profile's figures alone too. They are read
  // from currentProfile because stored() would throw on the empty array.
  main->profileArray->items.clear();
  auto l = start();
  l->book.adjustCount("arrival", 700);
  EXPECT_EQ(l->book.arrivals, 1);
  EXPECT_EQ(l->book.salary, 700);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMovements, 1), 0);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kEarnings, 1), 0);
}

TEST_F(Bookkeeping, NothingIsBookedAfterTheShiftHasClosed) {
  auto l = start();
  auto a = fly(*l, 0, 300, 200, 0, 0, "taxi_in");
  l->close("showProfile");
  // The test still holds the level, so its book can be called after closing; the booking must be
  // ignored.
  l->book.adjustCount("arrival", 1000);
  // Five standing ticks would have cost 85 and left 1415. The untouched 1500 shows that the tick
  // ended with the shift.
  hp.advance(5000);
  EXPECT_EQ(l->book.arrivals, 0);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMovements, 1), 0);
  EXPECT_EQ(a->cashBonus, 1500);
}
