/*
 * Merges the stored profile list by LastPlayed text and hands the other keys to the store's field
 * merge. The file's entries come first in their own order, then the profiles that this copy alone
 * holds and has changed since the base.
 */
#include "tools/SavedDataMerge.h"

#include <map>
#include <set>
#include <string>

#include "general/Vocabulary.h"
#include "platform/store/Store.h"
#include "tools/UserProfile.h"

using platform::ListPtr;
using platform::RecordPtr;
using platform::Value;

namespace {

std::string identity(const RecordPtr& r) {
  return r->get(UserProfile::kLastPlayed).asString();
}

// The first record of an identity wins, as emplace ignores a later duplicate; a null list gives an
// empty map.
std::map<std::string, RecordPtr> byIdentity(const ListPtr& list) {
  std::map<std::string, RecordPtr> out;
  if (list)
    for (const Value& item : list->items)
      if (auto r = item.asRecord()) out.emplace(identity(r), r);
  return out;
}

}  // namespace

void SavedDataMerge::merge(platform::Record& mine, const platform::Record& found,
                           const platform::Record& base) {
  const char* key = StoreKey::savedProfileArray;
  // The three lists are fetched before mergeFields writes to mine, so myList is still this copy's
  // own list afterwards.
  const ListPtr myList = mine.get(key).asList();
  const ListPtr foundList = found.get(key).asList();
  const ListPtr baseList = base.get(key).asList();
  platform::Store::mergeFields(mine, found, base);
  if (!myList) return;  // nothing made here: the file's list stands
  if (!foundList) {
    mine.set(key, myList);
    return;
  }
  const auto mineById = byIdentity(myList);
  const auto baseById = byIdentity(baseList);
  // A record without a counterpart in the base counts as changed.
  const auto unchanged = [&](const RecordPtr& r) {
    auto b = baseById.find(identity(r));
    return b != baseById.end() && platform::deepEqual(Value(r), Value(b->second));
  };

  std::vector<Value> merged;
  std::set<std::string> inFile;
  for (const Value& item : foundList->items) {
    const RecordPtr theirs = item.asRecord();
    if (!theirs) {
      merged.push_back(item);
      continue;
    }
    inFile.insert(identity(theirs));
    auto m = mineById.find(identity(theirs));
    if (m == mineById.end()) {
      merged.push_back(item);
      continue;
    }
    // Changed on both sides, the file wins. The fields are assigned into the existing record, so
    // handles on it see the result.
    if (unchanged(m->second) || !unchanged(theirs)) m->second->fields = theirs->fields;
    merged.push_back(Value(m->second));
  }
  for (const Value& item : myList->items) {
    const RecordPtr r = item.asRecord();
    if (!r || inFile.count(identity(r)) || unchanged(r)) continue;
    merged.push_back(item);
  }
  myList->items = std::move(merged);
  mine.set(key, myList);
}
