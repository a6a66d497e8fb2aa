#pragma once
// The persistent local key-value store, opened by name. Its data is one root record.
//
// Files: <folder>/<name>.json. flush() writes atomically (temporary file, fsync, rename);
// a failed flush is logged and returned. A file that cannot be read as a store is moved
// aside to <name>.corrupt-<date>.json, logged, and the store opens empty; nothing is
// overwritten silently. clear() empties the data and erases the file at once.
#include <memory>
#include <string>

#include "platform/store/Value.h"

namespace platform {

class Log;

class Store {
 public:
  RecordPtr data() const { return data_; }
  // Writes the data to disk. `minimumBytes` is the space a device would reserve;
  // a desktop has no use for it. Returns false (and logs) on failure.
  bool flush(int minimumBytes = 0);
  void clear();
  const std::string& path() const { return path_; }

 private:
  friend class StoreService;
  Store(std::string path, Log* log);
  void load();
  std::string path_;
  Log* log_;
  RecordPtr data_ = Record::make();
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
