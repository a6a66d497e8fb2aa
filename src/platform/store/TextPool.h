#pragma once
// Shared copies of the keys and short texts read from one file: a store of profiles holds
// the same few dozen keys, ranks and characters in every profile, and keeps each once.
// A pool belongs to one reading and is dropped with it; the copies it made live on in the
// values that hold them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/Value.h"

namespace platform {

class TextPool {
 public:
  // At most `maxEntries` texts of at most kMaxPooledBytes each are pooled; beyond that a
  // text gets a copy of its own, so that a file of distinct texts costs no more than it
  // did.
  explicit TextPool(size_t maxEntries = 4096) : maxEntries_(maxEntries) {}

  static constexpr size_t kMaxPooledBytes = 40;

  // The shared copy of `s` (taken from `s` when new). `cost` grows by what memory that took.
  TextPtr get(std::string&& s, int64_t& cost);

  // What a text of `size` bytes takes in memory with a copy of its own.
  static int64_t costOf(size_t size);

 private:
  size_t maxEntries_;
  std::unordered_map<std::string_view, TextPtr> texts_;  // the views are of the texts held
};

}  // namespace platform
