/*
 * Applies progress to the profile in play and to its saved copy. Each operation passes a small
 * change to forMatches, which walks the saved profiles and runs it on those carrying the current
 * profile's LastPlayed stamp. The change writes both sides, and the result of the walk decides in
 * most operations whether the store is flushed. Operations differ in whether they stop at the
 * first match, which matters most where a value is added rather than set.
 */
#include "tools/AdjustSavedData.h"

#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/ShiftBook.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "tools/UserProfile.h"

// main.level is read once, here. The airport is const, so a later screen switch does not redirect
// this writer's earnings or no_accidents.
AdjustSavedData::AdjustSavedData(Main& main) : AdjustSavedData(main, main.level) {}

namespace {

// Copies all six entries of a table of the profile in play onto the stored record.
void copyTable(const UserProfile& from, UserProfile& to, const char* table) {
  // When both handles refer to one record, the copy would only write values onto themselves.
  if (from.sameRecord(to)) return;
  for (int n = 1; n <= 6; ++n) to.setNumber(table, n, from.number(table, n));
}

}  // namespace

bool AdjustSavedData::forMatches(bool firstOnly, const std::function<void(UserProfile& stored)>& change) {
  UserProfile current = main.currentProfile;
  auto data = main.storeData();
  if (!current || !data) return false;
  auto list = data->get(StoreKey::savedProfileArray).asList();
  if (!list) return false;
  // Held as a copy, because LastPlayed changes the stamp during the walk and later records must
  // still be compared with the old one.
  const std::string id = current.LastPlayed();
  bool matched = false;
  // Index walk: a change never adds or removes records, but keeps the walk safe if it did.
  for (size_t i = 0; i < list->items.size(); ++i) {
    auto record = list->items[i].asRecord();
    // Entries that are not records are skipped, so one odd entry does not end the walk.
    if (!record || record->get(UserProfile::kLastPlayed).asString() != id) continue;
    UserProfile stored = UserProfile::of(record);
    change(stored);
    matched = true;
    if (firstOnly) break;
  }
  return matched;
}

void AdjustSavedData::flush() {
  if (main.sharedObject) main.sharedObject->flush();
}

void AdjustSavedData::LastPlayed() {
  // A stamp no stored record carries, so that this profile never shares it with another.
  // forMatches compares with the old stamp, taken before the walk changes it.
  auto data = main.storeData();
  const std::string stamp = UserProfile::freshStamp(
      main.platform().date, data ? data->get(StoreKey::savedProfileArray).asList() : nullptr);
  // Every record with the old stamp receives the same new one, so they all still match the current
  // profile in later calls.
  if (forMatches(false, [&](UserProfile& stored) {
        main.currentProfile.setLastPlayed(stamp);
        stored.setLastPlayed(stamp);
      }))
    flush();
}

void AdjustSavedData::addToTable(const char* table, int level, double amount) {
  // Stops at the first match because the change itself adds: a second match would count the same
  // amount twice.
  if (forMatches(true, [&](UserProfile& stored) {
        UserProfile& cur = main.currentProfile;
        cur.setNumber(table, level, cur.number(table, level) + amount);
        // The current profile is the source. If it holds 10 and the stored record 8, adding 1
        // leaves 11 in both, and the other five entries are brought level too.
        copyTable(cur, stored, table);
      }))
    flush();
}

void AdjustSavedData::movements(int level) {
  addToTable(UserProfile::kMovements, level, 1);
}

void AdjustSavedData::mishaps(int level) {
  addToTable(UserProfile::kMishaps, level, 1);
}

void AdjustSavedData::earnings(double value) {
  addToTable(UserProfile::kEarnings, airport, value);
}

void AdjustSavedData::checkAirportSafety(ShiftBook& book, int level) {
  if (UserProfile::levelKey(level).empty()) return;
  bool awarded = false;
  bool done = false;  // a match that already holds the award ends the whole operation
  // The counts come from the stored record, so a movement or mishap has to be written before this
  // check can take it into account.
  forMatches(false, [&](UserProfile& stored) {
    if (done) return;
    if (stored.flag(UserProfile::kSafeAirport, level)) {
      done = true;
      return;
    }
    double moves = stored.number(UserProfile::kMovements, level);
    double crashes = stored.number(UserProfile::kMishaps, level);
    // At least 125 movements, and at least 50 for each mishap. With 125 movements 2 mishaps pass
    // (100), but 3 need 150.
    if (moves >= 125 && moves >= 50 * crashes) {
      stored.setFlag(UserProfile::kSafeAirport, level, true);
      main.currentProfile.setFlag(UserProfile::kSafeAirport, level, true);
      book.safeAirportPopup();
      awarded = true;
    }
  });
  if (awarded) flush();
}

void AdjustSavedData::Rank(const std::string& value) {
  if (forMatches(false, [&](UserProfile& stored) {
        main.currentProfile.setRank(value);
        stored.setRank(value);
      }))
    flush();
}

void AdjustSavedData::no_accidents(double value) {
  const int level = airport;
  if (forMatches(true, [&](UserProfile& stored) {
        // Only a strictly higher count replaces the stored one. A match flushes either way.
        if (value > stored.number(UserProfile::kNoMishapCount, level)) {
          stored.setNumber(UserProfile::kNoMishapCount, level, value);
          main.currentProfile.setNumber(UserProfile::kNoMishapCount, level, value);
        }
      }))
    flush();
}

void AdjustSavedData::unlock(int level, double value) {
  // The watcher is told before the search, so it hears of calls that match no record as well.
  observe("unlock", {std::to_string(level), platform::formatNumber(value)});
  if (forMatches(true, [&](UserProfile& stored) {
        // The value is set, not compared, so a lower one replaces a higher one.
        stored.setNumber(UserProfile::kUnlocks, level, value);
        main.currentProfile.setNumber(UserProfile::kUnlocks, level, value);
      }))
    flush();
}

void AdjustSavedData::achievements(const std::string& unlockedAircraft) {
  observe("achievements", {unlockedAircraft});
  if (forMatches(false, [&](UserProfile& stored) {
        // Other names change nothing, although a match still leads to the flush.
        if (unlockedAircraft != "shuttle" && unlockedAircraft != "concorde") return;
        stored.setAchievement(unlockedAircraft, true);
        main.currentProfile.setAchievement(unlockedAircraft, true);
      }))
    flush();
}

void AdjustSavedData::challenges(int challenge) {
  observe("challenges", {std::to_string(challenge)});
  std::string key;
  // Challenge 1 is stored as "challenge1a", the others under their plain number. For 10 and for
  // numbers outside 1 to 12 the key stays empty and no entry is set.
  if (challenge == 1)
    key = "challenge1a";
  else if ((challenge >= 2 && challenge <= 9) || challenge == 11 || challenge == 12)
    key = "challenge" + std::to_string(challenge);
  if (forMatches(true, [&](UserProfile& stored) {
        if (key.empty()) return;
        stored.setChallenge(key, true);
        main.currentProfile.setChallenge(key, true);
      }))
    flush();
}

void AdjustSavedData::highScore(int level, int version, double currentScore) {
  observe("highScore",
          {std::to_string(level), std::to_string(version), platform::formatNumber(currentScore)});
  const int index = level + (version - 1) * 6;
  // The level needs its own check: level 7 of version 1 gives index 7, which is in range but would
  // land on airport 1, type 2.
  if (index < 1 || index > 18 || level < 1 || level > 6) return;
  // Undoes the index: level 3, version 2 gives 3 + 6 = 9, then type 8 / 6 + 1 = 2 and airport 8 %
  // 6 + 1 = 3. This local airport hides the member of that name.
  const int type = (index - 1) / 6 + 1;
  const int airport = (index - 1) % 6 + 1;
  forMatches(true, [&](UserProfile& stored) {
    if (currentScore > stored.highScore(airport, type)) {
      stored.setHighScore(airport, type, currentScore);
      main.currentProfile.setHighScore(airport, type, currentScore);
    }
  });
}
