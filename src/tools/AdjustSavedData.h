#pragma once
// The writer of profile progress during a shift. Every operation finds the stored record
// whose LastPlayed text equals the current profile's, changes it and the current profile
// alike and (except highScore, and checkAirportSafety without an award) flushes the store.
// When no record matches nothing changes and nothing is flushed.
#include <functional>
#include <string>
#include <vector>

class Main;
class ShiftBook;
class UserProfile;

class AdjustSavedData {
 public:
  // The writer of a shift at `airport`: earnings and no_accidents write that airport's
  // entries.
  AdjustSavedData(Main& main, int airport) : main(main), airport(airport) {}
  // The writer of the airport that the last screen switch recorded in Main.level.
  explicit AdjustSavedData(Main& main);
  Main& main;
  const int airport;
  // A watcher for tools, unset in play: told of every call of unlock, achievements,
  // challenges and highScore, with its arguments as text.
  std::function<void(const std::string& call, const std::vector<std::string>& args)> observer;

  void LastPlayed();
  void movements(int level);
  void earnings(double value);
  void mishaps(int level);
  // The safe airport award of `level` for each match that has earned it, announced by the
  // shift's book.
  void checkAirportSafety(ShiftBook& book, int level);
  void Rank(const std::string& value);
  void no_accidents(double value);
  void unlock(int level, double value);
  void achievements(const std::string& unlockedAircraft);
  void challenges(int challenge);
  void highScore(int level, int version, double currentScore);

 private:
  void observe(const std::string& call, const std::vector<std::string>& args) const {
    if (observer) observer(call, args);
  }
  // Runs `change` on each stored record matching the current profile (only the first
  // when `firstOnly`); true when at least one matched.
  bool forMatches(bool firstOnly, const std::function<void(UserProfile& stored)>& change);
  // Adds `amount` to the current profile's entry of `table` for the airport and copies the
  // six entries onto the stored record; flushes on a match.
  void addToTable(const char* table, int level, double amount);
  void flush();
};
