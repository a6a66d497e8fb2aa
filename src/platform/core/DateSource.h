#pragma once
// The current local date and time. The real source reads the system clock; tests use a
// fixed start that follows the virtual clock.
#include <ctime>
#include <functional>
#include <string>

namespace platform {

class DateSource {
 public:
  // Real date: the system clock.
  DateSource();
  // A date given by a function (tests: a fixed start plus the virtual clock).
  explicit DateSource(std::function<std::time_t()> secondsNow) : now_(std::move(secondsNow)) {}

  std::time_t secondsNow() const { return now_(); }
  // Local date and time to the second, e.g. "Sat Dec 26 09:43:00 2026".
  std::string text() const { return format(now_()); }
  static std::string format(std::time_t t);

 private:
  std::function<std::time_t()> now_;
};

}  // namespace platform
