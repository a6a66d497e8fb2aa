/*
 * Checks the date text against fixed times, a hand-driven clock and the real one, and the log's
 * limit on kept lines. The fixed texts hold in one time zone only, so that test switches the
 * process to UTC while it runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "platform/core/DateSource.h"
#include "platform/core/Log.h"

using platform::DateSource;
using platform::Log;

namespace {

// Runs the body with the process time zone set to `zone`, restoring it afterwards.
template <class F>
void inZone(const char* zone, F body) {
  const char* old = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  std::string saved = old ? old : "";
  setenv("TZ", zone, 1);
  tzset();
  body();
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // The C library must reread TZ after the restore, or later tests would keep the temporary zone.
  tzset();
}

}  // namespace

TEST(DateSource, FormatsLocalTimeToTheSecond) {
  inZone("UTC", [] {
    EXPECT_EQ(DateSource::format(1798277000), "Sat Dec 26 09:23:20 2026");
    EXPECT_EQ(DateSource::format(0), "Thu Jan 1 00:00:00 1970");
    EXPECT_NE(DateSource::format(1798277000), DateSource::format(1798277001));
  });
}

TEST(DateSource, FollowsTheGivenClock) {
  std::time_t t = 1000;
  DateSource d([&] { return t; });
  const std::string a = d.text();
  t += 1;
  EXPECT_NE(d.text(), a);
  EXPECT_EQ(d.secondsNow(), 1001);
}

TEST(DateSource, RealClockHasTheTextShape) {
  DateSource d;
  EXPECT_TRUE(
      std::regex_match(d.text(), std::regex(R"([A-Z][a-z]{2} [A-Z][a-z]{2} \d{1,2} \d\d:\d\d:\d\d \d{4})")))
      << d.text();
}

TEST(Log, KeepsTheRecentLines) {
  Log log;
  log.setQuiet(true);
  for (int i = 0; i < 1500; ++i) log.write("line " + std::to_string(i));
  // Of 1500 lines the last 1000 stay, 500 to 1499.
  EXPECT_EQ(log.lines().size(), 1000u);
  EXPECT_EQ(log.lines().front(), "line 500");
  EXPECT_TRUE(log.contains("line 1499"));
  EXPECT_FALSE(log.contains("line 499\n"));
  log.clear();
  EXPECT_TRUE(log.lines().empty());
}
