#pragma once
// The player-profile record. A UserProfile is a handle on one shared store record: copying
// the handle shares the record, so the profile in play and its entry in the stored list can
// be one object. Tables are records keyed "level1" to "level6".
#include <string>
#include <vector>

#include "platform/core/DateSource.h"
#include "platform/store/Value.h"

class UserProfile {
 public:
  // No profile (the handle is empty).
  UserProfile() = default;
  // A new record with the starting values; LastPlayed is the date's current text.
  explicit UserProfile(const platform::DateSource& date);
  // The same, with a LastPlayed that no record of `stored` carries (freshStamp), so that
  // the new record can never be mistaken for another one.
  UserProfile(const platform::DateSource& date, const platform::ListPtr& stored);
  // The date's current text, or when a record of `stored` already carries it, the text of
  // the first later second that none carries. Records are found by this text, so two
  // records must never share it; the text keeps the form the screens show.
  static std::string freshStamp(const platform::DateSource& date, const platform::ListPtr& stored);
  // A handle on an existing record (shared, not copied). A null record gives no profile.
  static UserProfile of(platform::RecordPtr record);

  explicit operator bool() const { return record_ != nullptr; }
  const platform::RecordPtr& record() const { return record_; }
  bool sameRecord(const UserProfile& other) const { return record_ == other.record_; }

  // The key of an airport's entry in a table: "level1" .. "level6" ("" outside 1..6).
  static std::string levelKey(int airport);

  // ---- fields (names as stored)
  static constexpr const char* kName = "Name";
  static constexpr const char* kRank = "Rank";
  static constexpr const char* kLastPlayed = "LastPlayed";
  static constexpr const char* kProfile = "profile";
  static constexpr const char* kMishaps = "mishaps";
  static constexpr const char* kMovements = "movements";
  static constexpr const char* kNoMishapCount = "noMishapCount";
  static constexpr const char* kSafeAirport = "safeAirport";
  static constexpr const char* kEarnings = "earnings";
  static constexpr const char* kUnlocks = "unlocks";
  static constexpr const char* kMaxPlanesMoved = "maxPlanesMoved";
  static constexpr const char* kMaxEarned = "maxEarned";
  static constexpr const char* kAchievements = "achievements";
  static constexpr const char* kChallenges = "challenges";
  // The character of a new record.
  static constexpr const char* kDefaultCharacter = "COCKY NEW HIRE";
  // The 22 challenge keys in stored order: challenge1a, 1b, 1c, challenge2 .. challenge20.
  static const std::vector<std::string>& challengeKeys();
  // A profile chosen from the list takes over the first 15 of them.
  static constexpr size_t kCopiedChallenges = 15;

  // ---- text fields
  std::string Name() const { return text(kName); }
  void setName(const std::string& v) { setText(kName, v); }
  std::string Rank() const { return text(kRank); }
  void setRank(const std::string& v) { setText(kRank, v); }
  std::string LastPlayed() const { return text(kLastPlayed); }
  void setLastPlayed(const std::string& v) { setText(kLastPlayed, v); }
  std::string profile() const { return text(kProfile); }
  void setProfile(const std::string& v) { setText(kProfile, v); }

  std::string text(const std::string& field) const;
  void setText(const std::string& field, const std::string& v);

  // ---- tables keyed by airport (mishaps, movements, noMishapCount, earnings, unlocks,
  // maxPlanesMoved, maxEarned: numbers; safeAirport: booleans). A missing entry reads 0/false.
  double number(const std::string& table, int airport) const;
  void setNumber(const std::string& table, int airport, double v);
  bool flag(const std::string& table, int airport) const;
  void setFlag(const std::string& table, int airport, bool v);
  // The nested record of a field (a table, achievements, challenges, a best-salary record
  // "level1".."level6"); null when absent.
  platform::RecordPtr table(const std::string& field) const;

  // ---- awards and challenges
  bool achievement(const std::string& key) const;  // "shuttle", "concorde"
  void setAchievement(const std::string& key, bool v);
  bool challenge(const std::string& key) const;  // "challenge1a", "challenge2", ...
  void setChallenge(const std::string& key, bool v);
  bool hasChallenges() const { return table(kChallenges) != nullptr; }

  // ---- best salaries: record "levelN" with type1, type2, type3
  double highScore(int airport, int type) const;
  void setHighScore(int airport, int type, double v);

  // A new record filled from `stored`: every field copied by value, except the six
  // best-salary records level1..level6, which stay the stored record's own, and the challenge
  // flags, of which the first 15 are copied and the others start false. A stored record
  // without a challenges record gets every challenge flag false. (The profile chooser.)
  static UserProfile copyOf(const UserProfile& stored);

 private:
  explicit UserProfile(platform::RecordPtr r) : record_(std::move(r)) {}
  // The nested record of `field`, made (empty) when absent; null without a record.
  platform::RecordPtr ensureTable(const std::string& field);
  platform::RecordPtr record_;
};
