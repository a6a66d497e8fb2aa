#pragma once
// Where one store's bytes are kept: its file and backup, its lock, the files set aside and
// the temporaries of cut-off writes. The store itself (what the bytes mean, when to write,
// what to do when a copy is damaged) is the same on every medium; a medium only moves bytes.
//
// Everything but replace() runs on the event loop; replace() runs on the store's writer,
// one call at a time, and never at the same time as erase() or removeTemporaries().
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class StoreMedium {
 public:
  // The two copies of a store: the newest, and the one it replaced.
  enum class Copy { Main, Backup };

  enum class Lock {
    Held,       // this copy of the game owns the store and may write it
    Elsewhere,  // another running copy owns it
    None,       // no lock can be taken at all: nobody may be sure of owning it
  };

  struct Read {
    enum Kind { Missing, Bytes, Bad } kind = Missing;
    std::string bytes;  // for Bytes
    std::string why;    // for Bad: "is not a regular file", "cannot be read (...)"
  };

  // A copy being read piece by piece, so that a large store is never whole in memory as
  // text while it is being made into values.
  class Reader {
   public:
    virtual ~Reader() = default;
    // The copy's size when it was opened.
    virtual int64_t size() const = 0;
    // Up to `n` more bytes into `to`: how many were read, 0 at the end of the copy, or -1
    // when reading fails (`why` says why: "cannot be read (...)", "is larger than N bytes").
    virtual int64_t next(char* to, size_t n, std::string& why) = 0;
  };

  struct Opened {
    Read::Kind kind = Read::Missing;
    std::unique_ptr<Reader> reader;  // for Bytes
    std::string why;                 // for Bad
  };

  struct Write {
    bool ok = false;
    std::string failure;             // what failed: "rename (No space left on device)"
    int error = 0;                   // the errno of the failure
    std::vector<std::string> notes;  // lesser troubles of a write that went through
  };

  virtual ~StoreMedium() = default;

  // Takes the lock, or reports who has it; may be asked again until it is Held. A failure
  // worth logging is put in `why`.
  virtual Lock lock(std::string& why) = 0;
  // Opens one copy for reading, within `maxBytes`: the bytes come through the reader.
  virtual Opened open(Copy copy, int64_t maxBytes) = 0;
  // Reads one copy whole, within `maxBytes`.
  Read read(Copy copy, int64_t maxBytes);
  // Moves a copy aside under a name not in use. Returns that name, or empty with `why`.
  virtual std::string setAside(Copy copy, std::string& why) = 0;
  // Removes what cut-off writes left. Only while the lock is held.
  virtual void removeTemporaries() = 0;
  // Erases both copies; the failures, one line each.
  virtual std::vector<std::string> erase() = 0;
  // The copy's name for log lines and tests.
  virtual std::string name(Copy copy) const = 0;

  // Makes `bytes` the main copy atomically: a reader finds the old copy or the new one,
  // never a part. With `keepBackup` the copy it replaces becomes the backup.
  virtual Write replace(const std::string& bytes, bool keepBackup) = 0;
};

}  // namespace platform
