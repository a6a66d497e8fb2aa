#pragma once
// The debug log: diagnostic lines for developers, never shown to the player.
// Lines go to stderr (unless quiet) and are kept for tests to read.
#include <deque>
#include <string>

namespace platform {

class Log {
 public:
  void write(const std::string& line);
  void setQuiet(bool quiet) { quiet_ = quiet; }
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  bool quiet_ = false;
  std::deque<std::string> lines_;  // the most recent lines (bounded)
};

}  // namespace platform
