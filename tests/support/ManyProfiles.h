#pragma once
// A store holding many profiles, each some way into its career (names, ranks, totals and
// best salaries at every airport), as years of play on a shared tablet would leave it.
#include <string>

#include "general/Vocabulary.h"
#include "platform/core/DateSource.h"
#include "platform/store/Value.h"
#include "tools/UserProfile.h"

inline platform::RecordPtr storeWithProfiles(int count) {
  const platform::DateSource date([] { return std::time_t{1798277400}; });
  auto list = platform::List::make();
  for (int i = 0; i < count; ++i) {
    UserProfile p(date);
    p.setName("Controller " + std::to_string(i));
    p.setLastPlayed(platform::DateSource::format(1798277400 + i));
    p.setRank(i % 3 ? "Safe Controller" : "Nervous New Hire");
    for (int n = 1; n <= 6; ++n) {
      p.setNumber(UserProfile::kMovements, n, (i * 7 + n * 31) % 1300);
      p.setNumber(UserProfile::kMishaps, n, (i + n) % 9);
      p.setNumber(UserProfile::kEarnings, n, (i % 1000) * 1234.5 + n);
      p.setHighScore(n, 1, (i % 500) * 210.25);
    }
    list->items.push_back(platform::Value(p.record()));
  }
  auto data = platform::Record::make();
  data->set(StoreKey::initialized, true);
  data->set(StoreKey::receivedMessageNumber, 3);
  data->set(StoreKey::savedProfileArray, list);
  return data;
}
