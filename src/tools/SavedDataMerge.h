#pragma once
// How a second running copy of the game adds what it made to the store once the first
// copy has let it go: the stored profile list by identity (a profile's LastPlayed), every
// other key by the store's own field rule.
//   - a profile the other copy wrote stays; a profile made or played here (a LastPlayed
//     the file lacks, changed since this copy opened the store) is added after them;
//   - a profile on both sides keeps the file's version unless only this copy changed it;
//   - a profile this copy left untouched and the file no longer has stays gone.
// The list and the records this copy holds stay the same objects.
#include "platform/store/Value.h"

class SavedDataMerge {
 public:
  static void merge(platform::Record& mine, const platform::Record& found, const platform::Record& base);
};
