#pragma once
// The persistent local key-value store, opened by name. Its data is one root record.
//
// Files in the service's folder:
//   <name>.json         the store
//   <name>.backup.json  the file as it was before the last flush (one copy)
//   <name>.lock         held with an advisory lock by the one running copy that owns the store
//
// Loading: only a regular file of at most kMaxFileBytes is read. A file that cannot be
// opened, read or parsed is moved aside to <name>.corrupt-<date>.json (logged, never
// overwritten) and the store falls back to its backup; when even the move fails, the file
// is left alone and the store never writes over it this session. A second running copy
// finds the lock taken and opens the store read-only (logged).
//
// flush() writes atomically (a temporary file of a unique name, fsync, rename) and
// reports the outcome as it is; a failed flush leaves the store pending, so the next flush
// writes it all again. Texts that are not valid UTF-8 are written with replacement
// characters (logged). clear() empties the data and erases the files at once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/store/Value.h"

namespace platform {

class Log;

class Store {
 public:
  // Larger than any real list of profiles; a larger file is set aside unread.
  static constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  RecordPtr data() const { return data_; }
  // Writes the data to disk. `minimumBytes` is the space a device would reserve;
  // a desktop has no use for it. Returns false (and logs) when nothing was written.
  bool flush(int minimumBytes = 0);
  void clear();
  const std::string& path() const { return path_; }
  std::string backupPath() const;
  // Another running copy owns the store: it is read and kept in memory, never written.
  bool readOnly() const { return readOnly_; }
  // The last flush failed (or the store may not be written): memory is ahead of the disk.
  bool pending() const { return pending_; }

 private:
  friend class StoreService;
  Store(std::string path, Log* log);
  void load();
  void lock();
  void removeLeftoverTemporaries();
  bool writeFile(const std::string& text);
  void log(const std::string& line) const;

  std::string path_;
  Log* log_;
  RecordPtr data_ = Record::make();
  int lockFd_ = -1;
  bool readOnly_ = false;
  bool keepOff_ = false;  // an unreadable file stays in place: never write over it
  bool pending_ = false;
  bool mainIsGood_ = false;  // the file at path_ is one that was read or written whole
  int failedFlushes_ = 0;
  unsigned temporaryCount_ = 0;
};

class StoreService {
 public:
  explicit StoreService(std::string folder, Log* log = nullptr);
  // Opens (loading it from disk on first open) the store of that name; the same name
  // gives the same store object for the service's lifetime.
  std::shared_ptr<Store> open(const std::string& name);
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  Log* log_;
  std::map<std::string, std::shared_ptr<Store>> open_;
};

}  // namespace platform
