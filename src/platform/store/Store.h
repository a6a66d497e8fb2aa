#pragma once
// The persistent local key-value store, opened by name. Its data is one root record.
//
// The bytes live on a medium (on the desktop, files in the service's folder: see
// FileMedium). Loading reads the main copy, else its backup; a copy that cannot be read
// or parsed is moved aside (logged, never overwritten). When neither copy reads whole,
// every member and list item of the damaged copy that reads whole is kept. When even the
// move fails, the file is left alone and the store never writes over it this session.
//
// One running copy of the game owns a store through its lock; another copy opens it
// read-only, and tries the lock again at each flush: once it owns the store it reads the
// medium again, merges what it made into what it finds (by the merge rule, see
// setMergeRule) and writes the result.
//
// flush() takes a snapshot of the data at once and hands it to the writer, which encodes
// it and replaces the main copy atomically off the frame; a flush asked while one is
// being written is coalesced into the next. A failed write leaves the store pending and
// the next flush writes it all again. Texts that are not valid UTF-8 are written with
// replacement characters (logged). clear() empties the data and erases the copies.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/store/StoreMedium.h"
#include "platform/store/StoreWriter.h"
#include "platform/store/Value.h"

namespace platform {

class Log;
class Scheduler;

class Store : public std::enable_shared_from_this<Store> {
 public:
  // Far beyond any real list of profiles (a profile takes about 1.4 kB); a larger copy is
  // set aside unread, and data that would not fit is not written.
  static constexpr int64_t kMaxFileBytes = 256 * 1024 * 1024;

  // Why what is in memory may not reach the medium, most pressing first.
  enum class Trouble {
    None,
    HeldElsewhere,  // another running copy owns the store
    NoLock,         // no lock can be taken: nobody may write
    KeptOff,        // an unreadable copy could not be moved aside: nothing is written
    DiskFull,       // the last write failed for want of space
    ReadOnly,       // the last write was refused (a read-only folder or disk)
    WriteFailed,    // the last write failed otherwise
    SetAside,       // writing works, but a damaged copy was set aside this session
  };

  // When this copy takes the store over from another one: given this copy's data, the data
  // found on the medium then, and the data this copy read when it opened, makes `mine`
  // what is to be written (in place: it stays the object the game holds). Without a rule,
  // mergeFields.
  using MergeRule = std::function<void(Record& mine, const Record& found, const Record& base)>;
  // Field by field: one that this copy left as it was in `base` takes the found value (or
  // goes, when it is gone there); one this copy changed or made keeps this copy's value.
  static void mergeFields(Record& mine, const Record& found, const Record& base);

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  RecordPtr data() const { return data_; }
  // Begins a write of the data as it is now. `minimumBytes` is the space a device would
  // reserve; a desktop has no use for it. False (logged) when this copy may not write.
  bool flush(int minimumBytes = 0);
  // Waits for the writes begun so far; true when the medium holds everything flushed.
  bool finishWrites();
  // flush() then finishWrites().
  bool flushNow();
  void clear();
  const std::string& path() const { return path_; }
  std::string backupPath() const;
  // Another running copy owns the store (or none can): it is read and kept in memory.
  bool readOnly() const { return lock_ != StoreMedium::Lock::Held; }
  // The last write failed (or the store may not be written): memory is ahead of the medium.
  bool pending() const { return pending_; }
  Trouble trouble() const { return trouble_; }
  // Emitted on the loop when trouble() changes.
  Signal<> troubleChanged;
  void setMergeRule(MergeRule rule) { mergeRule_ = std::move(rule); }

 private:
  friend class StoreService;
  struct Channel;
  Store(std::string path, std::shared_ptr<StoreMedium> medium, std::shared_ptr<StoreWriter> writer,
        Scheduler* loop, Log* log);
  void load();
  RecordPtr readCopies();
  bool takeLock(bool atStart);
  void takeOver();
  void collect();
  void updateTrouble();
  void log(const std::string& line) const;

  std::string path_;
  std::shared_ptr<StoreMedium> medium_;
  std::shared_ptr<StoreWriter> writer_;
  std::shared_ptr<Channel> channel_;
  Scheduler* loop_;
  Log* log_;
  RecordPtr data_ = Record::make();
  // What a copy that does not own the store read when it opened, as a snapshot.
  std::string base_;
  bool hasBase_ = false;
  MergeRule mergeRule_;
  StoreMedium::Lock lock_ = StoreMedium::Lock::None;
  bool keepOff_ = false;  // an unreadable copy stays in place: never write over it
  bool pending_ = false;
  bool setAside_ = false;  // a copy was moved aside this session
  int lastError_ = 0;      // of the last failed write
  int failedFlushes_ = 0;
  int64_t maxFileBytes_ = kMaxFileBytes;
  size_t snapshotBytes_ = 0;  // room for the next snapshot
  Trouble trouble_ = Trouble::None;
};

class StoreService {
 public:
  // Stores in files of `folder`, written by a thread of the service's own; completions
  // are posted to `loop` (without one they are taken at the next flush or wait).
  explicit StoreService(std::string folder, Log* log = nullptr, Scheduler* loop = nullptr);
  // Stores on another medium: `media` makes the medium of a store name.
  StoreService(std::string folder, std::function<std::shared_ptr<StoreMedium>(const std::string& name)> media,
               std::shared_ptr<StoreWriter> writer, Log* log, Scheduler* loop);
  ~StoreService();
  StoreService(StoreService&&) = default;
  StoreService& operator=(StoreService&&) = default;

  // Opens (loading it on first open) the store of that name; the same name gives the same
  // store object for the service's lifetime.
  std::shared_ptr<Store> open(const std::string& name);
  const std::string& folder() const { return folder_; }
  // Waits for every write begun so far, of every store.
  void finishWrites();
  StoreWriter& writer() { return *writer_; }
  // A smaller size limit for the stores opened from now on (tests).
  void setMaxFileBytes(int64_t bytes) { maxFileBytes_ = bytes; }

 private:
  std::string folder_;
  std::function<std::shared_ptr<StoreMedium>(const std::string& name)> media_;
  std::shared_ptr<StoreWriter> writer_;
  Log* log_;
  Scheduler* loop_;
  int64_t maxFileBytes_ = Store::kMaxFileBytes;
  std::map<std::string, std::shared_ptr<Store>> open_;
};

}  // namespace platform
