/*
 * Reads and writes a player's record through a shared handle, building the full set of starting
 * fields for a new one. The getters fall back to an empty text, 0 or false when the handle, table
 * or entry is absent, and create nothing. The setters go through ensureTable, which adds a missing
 * table on the first write. Airport numbers become keys in levelKey, whose empty result makes the
 * per-airport setters do nothing.
 */
#include "tools/UserProfile.h"

#include <set>

#include "general/RankLadder.h"

using platform::List;
using platform::ListPtr;
using platform::Record;
using platform::RecordPtr;
using platform::Value;

namespace {

// A table keyed level1..level6 with `first` for airport 1 and `rest` for the others.
RecordPtr levelTable(Value first, Value rest) {
  auto t = Record::make();
  t->set("level1", first);
  for (int n = 2; n <= 6; ++n) t->set("level" + std::to_string(n), rest);
  return t;
}

}  // namespace

// Built once and returned by reference. The order matters: copyOf decides by position which flags
// it takes over.
const std::vector<std::string>& UserProfile::challengeKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"challenge1a", "challenge1b", "challenge1c"};
    for (int n = 2; n <= 20; ++n) k.push_back("challenge" + std::to_string(n));
    return k;
  }();
  return keys;
}

UserProfile::UserProfile(const platform::DateSource& date) : record_(Record::make()) {
  auto& r = *record_;
  r.set(kName, "Guest");
  r.set(kRank, RankLadder::firstRank);
  r.set(kLastPlayed, date.text());
  r.set(kProfile, kDefaultCharacter);
  // Each levelTable call makes a separate record, so a write to one table does not show up in
  // another.
  r.set(kMishaps, levelTable(0, 0));
  r.set(kMovements, levelTable(0, 0));
  r.set(kNoMishapCount, levelTable(0, 0));
  r.set(kSafeAirport, levelTable(false, false));
  r.set(kEarnings, levelTable(0, 0));
  // Airport 1 starts at 0 and airports 2 to 6 at -1.
  r.set(kUnlocks, levelTable(0, -1));
  r.set(kMaxPlanesMoved, levelTable(0, -1));
  r.set(kMaxEarned, levelTable(0, 0));
  auto achievements = Record::make();
  achievements->set("shuttle", false);
  achievements->set("concorde", false);
  r.set(kAchievements, achievements);
  auto challenges = Record::make();
  for (const auto& k : challengeKeys()) challenges->set(k, false);
  r.set(kChallenges, challenges);
  // These records sit at the top level of the profile under the same key texts that the tables use
  // inside themselves.
  for (int n = 1; n <= 6; ++n) {
    auto best = Record::make();
    best->set("type1", 0);
    best->set("type2", 0);
    best->set("type3", 0);
    r.set(levelKey(n), best);
  }
}

// The delegated constructor has already set the current date text; it is replaced here by one that
// is free in the stored list.
UserProfile::UserProfile(const platform::DateSource& date, const ListPtr& stored) : UserProfile(date) {
  setLastPlayed(freshStamp(date, stored));
}

// If the texts for t and t + 1 are both taken, the result is the text for t + 2. A null list
// leaves the current second's text.
std::string UserProfile::freshStamp(const platform::DateSource& date, const ListPtr& stored) {
  std::set<std::string> taken;
  if (stored)
    for (const Value& item : stored->items)
      if (auto r = item.asRecord()) taken.insert(r->get(kLastPlayed).asString());
  std::time_t t = date.secondsNow();
  std::string stamp = platform::DateSource::format(t);
  // At most one step per stored record.
  while (taken.count(stamp)) stamp = platform::DateSource::format(++t);
  return stamp;
}

UserProfile UserProfile::of(RecordPtr record) {
  return UserProfile(std::move(record));
}

std::string UserProfile::levelKey(int airport) {
  if (airport < 1 || airport > 6) return "";
  return "level" + std::to_string(airport);
}

std::string UserProfile::text(const std::string& field) const {
  return record_ ? record_->get(field).asString() : std::string();
}

void UserProfile::setText(const std::string& field, const std::string& v) {
  if (record_) record_->set(field, v);
}

RecordPtr UserProfile::table(const std::string& field) const {
  return record_ ? record_->get(field).asRecord() : nullptr;
}

double UserProfile::number(const std::string& tableName, int airport) const {
  auto t = table(tableName);
  std::string key = levelKey(airport);
  return t && !key.empty() ? t->get(key).asNumber() : 0;
}

// Attaches the new table to the record before returning it, so the caller's write lands in the
// profile.
RecordPtr UserProfile::ensureTable(const std::string& field) {
  if (!record_) return nullptr;
  auto t = table(field);
  if (!t) {
    t = Record::make();
    record_->set(field, t);
  }
  return t;
}

void UserProfile::setNumber(const std::string& tableName, int airport, double v) {
  std::string key = levelKey(airport);
  // Checked before ensureTable, so an airport outside 1 to 6 does not leave an empty table behind.
  if (key.empty()) return;
  if (auto t = ensureTable(tableName)) t->set(key, v);
}

bool UserProfile::flag(const std::string& tableName, int airport) const {
  auto t = table(tableName);
  std::string key = levelKey(airport);
  return t && !key.empty() ? t->get(key).asBool() : false;
}

void UserProfile::setFlag(const std::string& tableName, int airport, bool v) {
  std::string key = levelKey(airport);
  if (key.empty()) return;
  if (auto t = ensureTable(tableName)) t->set(key, v);
}

bool UserProfile::achievement(const std::string& key) const {
  auto t = table(kAchievements);
  return t ? t->get(key).asBool() : false;
}

void UserProfile::setAchievement(const std::string& key, bool v) {
  if (auto t = ensureTable(kAchievements)) t->set(key, v);
}

bool UserProfile::challenge(const std::string& key) const {
  auto t = table(kChallenges);
  return t ? t->get(key).asBool() : false;
}

void UserProfile::setChallenge(const std::string& key, bool v) {
  if (auto t = ensureTable(kChallenges)) t->set(key, v);
}

// Here the airport key names the record itself and the type names the entry: airport 3, type 2
// reads "type2" in the field "level3".
double UserProfile::highScore(int airport, int type) const {
  auto t = table(levelKey(airport));
  return t ? t->get("type" + std::to_string(type)).asNumber() : 0;
}

void UserProfile::setHighScore(int airport, int type, double v) {
  std::string key = levelKey(airport);
  if (key.empty()) return;
  if (auto t = ensureTable(key)) t->set("type" + std::to_string(type), v);
}

// An empty handle gives an empty handle. Otherwise the fields are copied one by one, with the
// airport records recognised by key before the general record case can deep-copy them.
UserProfile UserProfile::copyOf(const UserProfile& stored) {
  if (!stored) return UserProfile();
  auto copy = Record::make();
  for (const auto& [key, value] : stored.record_->fields) {
    bool bestSalary = false;
    for (int n = 1; n <= 6 && !bestSalary; ++n) bestSalary = key == levelKey(n);
    if (bestSalary) {
      copy->set(key, value);  // shared with the stored record
    } else if (value.isRecord()) {
      // A deep copy keeps later edits to the copy's nested tables out of the stored record.
      copy->set(key, platform::deepCopy(value.asRecord()));
    } else if (value.isList()) {
      copy->set(key, platform::deepCopy(value.asList()));
    } else {
      copy->set(key, value);
    }
  }
  // The challenge flags: the first fifteen keys (challenge1a to challenge13) by value; the
  // keys after them keep their starting false, as does every key of a record without flags.
  const RecordPtr storedFlags = stored.table(kChallenges);
  auto challenges = Record::make();
  const auto& keys = challengeKeys();
  // Index 3 is challenge2 and index 14 is challenge13, the last one copied.
  for (size_t i = 0; i < keys.size(); ++i)
    challenges->set(keys[i], storedFlags && i < kCopiedChallenges && storedFlags->get(keys[i]).asBool());
  // Set after the field loop, so it replaces the full copy of the flags made there.
  copy->set(kChallenges, challenges);
  return UserProfile(copy);
}
