#pragma once
// A store kept in files (the desktop): beside <name>.json its backup <name>.backup.json,
// its lock <name>.lock, files set aside as <name>.corrupt-<date>[-n].json and the
// temporaries of writes, <name>.json.tmp-<pid>-<n>.
//
// A store file that is a symbolic link is read through it, and written to its target:
// the temporary, the backup and the files set aside lie beside the target, and the link
// stays. The lock stays in the store's folder.
//
// The lock is an advisory lock on <name>.lock, through a read-write descriptor, or a
// read-only one when the file cannot be opened for writing (left by another user, a
// folder in its place); when none can be had, nobody owns the store.
#include <string>

#include "platform/store/StoreMedium.h"

namespace platform {

class FileMedium : public StoreMedium {
 public:
  explicit FileMedium(std::string path);
  ~FileMedium() override;
  FileMedium(const FileMedium&) = delete;
  FileMedium& operator=(const FileMedium&) = delete;

  Lock lock(std::string& why) override;
  Opened open(Copy copy, int64_t maxBytes) override;
  std::string setAside(Copy copy, std::string& why) override;
  void removeTemporaries() override;
  std::vector<std::string> erase() override;
  std::string name(Copy copy) const override;
  Write replace(const std::string& bytes, bool keepBackup) override;

  const std::string& path() const { return path_; }

 private:
  // The file the store's name leads to, through any links.
  std::string target() const;
  std::string backupOf(const std::string& target) const;

  std::string path_;
  int lockFd_ = -1;
  unsigned temporaryCount_ = 0;  // the writer's own
};

}  // namespace platform
