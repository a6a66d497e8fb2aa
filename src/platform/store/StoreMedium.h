#pragma once
// Where one store's bytes are kept: its file and backup, its lock, the files set aside and
// the temporaries of cut-off writes. The store itself (what the bytes mean, when to write,
// what to do when a copy is damaged) is the same on every medium; a medium only moves bytes.
//
// Everything but replace() runs on the event loop; replace() runs on the store's writer,
// one call at a time, and never at the same time as erase() or removeTemporaries().
#include <cstdint>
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
  // Reads one copy whole, within `maxBytes`.
  virtual Read read(Copy copy, int64_t maxBytes) = 0;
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
