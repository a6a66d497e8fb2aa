#pragma once
// The store's file format: one JSON object, written compactly. Reading builds the values
// straight from the text (from a medium, piece by piece), within a nesting depth and a
// memory budget, so no file costs more than a few times its size; a damaged file can be
// salvaged member by member.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/StoreMedium.h"
#include "platform/store/Value.h"

namespace platform {

class StoreJson {
 public:
  // Deeper nesting than this is no store we wrote; it is refused.
  static constexpr int kMaxDepth = 200;
  // The values read from a text may take at most this many times its size in memory
  // (plus kBudgetSlack): a store of profiles takes well under half of it.
  static constexpr int64_t kBudgetPerByte = 12;
  static constexpr int64_t kBudgetSlack = 1 << 20;

  struct Encoded {
    std::string text;
    int nonFinite = 0;      // numbers that are not finite, written as null
    int repairedTexts = 0;  // texts that were not valid UTF-8, written with U+FFFD
  };
  // Whole numbers within the exact range of a double are written as integers.
  static Encoded encode(const Record& root);

  // The data as it is now, flat in one buffer: cheap to take on the loop (no value is
  // allocated), encoded later by the writer. `sizeHint` reserves room (the last size).
  static std::string snapshot(const Record& root, size_t sizeHint = 0);
  static Encoded encodeSnapshot(std::string_view snapshot);

  struct Decoded {
    RecordPtr data;           // null when the text is not a whole store
    std::string why;          // then: "is not a store", "nests too deeply", "takes too much memory",
                              // or the reader's failure
    bool readFailed = false;  // the bytes could not all be read (else they did not parse)
  };
  static Decoded decode(std::string_view text);
  // The same, straight from a copy on a medium: the text is never whole in memory.
  static Decoded decode(StoreMedium::Reader& reader);

  // What can be read of a damaged store: every member of the root object that reads
  // whole, and of a member that is a list, every item that reads whole.
  struct Salvaged {
    RecordPtr data;  // null when nothing could be read
    int kept = 0;    // members and list items kept
    int lost = 0;    // members and list items that could not be read
  };
  static Salvaged salvage(std::string_view text);
};

}  // namespace platform
