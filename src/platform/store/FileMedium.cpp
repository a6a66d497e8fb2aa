#include "platform/store/FileMedium.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int e = errno) {
  return std::strerror(e);
}

std::string stampNow() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// <folder>/<stem><suffix> for a file <folder>/<stem>.json.
std::string sibling(const std::string& path, const std::string& suffix) {
  const fs::path p(path);
  return (p.parent_path() / p.stem()).string() + suffix;
}

std::string folderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

}  // namespace

FileMedium::FileMedium(std::string path) : path_(std::move(path)) {}

FileMedium::~FileMedium() {
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

std::string FileMedium::target() const {
  std::string p = path_;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<size_t>(n) >= link.size()) return p;
    link.resize(static_cast<size_t>(n));
    const fs::path next(link);
    p = next.is_absolute() ? next.string() : (fs::path(p).parent_path() / next).string();
  }
  return p;  // a loop of links: the opens below fail on it
}

std::string FileMedium::backupOf(const std::string& target) const {
  return sibling(target, ".backup.json");
}

std::string FileMedium::name(Copy copy) const {
  return copy == Copy::Main ? path_ : backupOf(target());
}

StoreMedium::Lock FileMedium::lock(std::string& why) {
  if (lockFd_ >= 0) return Lock::Held;
  const std::string lockPath = sibling(path_, ".lock");
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    // A lock file this user may not write (left by a run as another user), a folder or a
    // link at its place: an advisory lock holds through a read-only descriptor too.
    const int e = errno;
    fd = ::open(lockPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      why = "cannot open its lock file (" + errnoText(e) + ", and read-only: " + errnoText() + ")";
      return Lock::None;
    }
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) return Lock::Elsewhere;
    why = "cannot be locked (" + errnoText(e) + ")";
    return Lock::None;
  }
  lockFd_ = fd;
  return Lock::Held;
}

namespace {

// A regular file read piece by piece, within a size limit.
class FileReader : public StoreMedium::Reader {
 public:
  FileReader(int fd, int64_t size, int64_t maxBytes) : fd_(fd), size_(size), maxBytes_(maxBytes) {}
  ~FileReader() override { ::close(fd_); }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  int64_t size() const override { return size_; }
  int64_t next(char* to, size_t n, std::string& why) override {
    for (;;) {
      const ssize_t got = ::read(fd_, to, n);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        why = "cannot be read (" + errnoText() + ")";
        return -1;
      }
      read_ += got;
      if (read_ > maxBytes_) {
        why = tooLarge(maxBytes_);
        return -1;
      }
      return got;
    }
  }

  static std::string tooLarge(int64_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
  }

 private:
  int fd_;
  int64_t size_;
  int64_t maxBytes_;
  int64_t read_ = 0;
};

}  // namespace

StoreMedium::Opened FileMedium::open(Copy copy, int64_t maxBytes) {
  const std::string path = copy == Copy::Main ? path_ : backupOf(target());
  const auto bad = [](std::string why) { return Opened{Read::Bad, nullptr, std::move(why)}; };
  // Only a regular file is opened, so a FIFO or a device cannot stall the start.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return bad("cannot be examined (" + errnoText() + ")");
  }
  if (!S_ISREG(st.st_mode)) return bad("is not a regular file");
  if (st.st_size > maxBytes) return bad(FileReader::tooLarge(maxBytes));

  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return bad("cannot be opened (" + errnoText() + ")");
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return bad("is not a regular file");
  }
  return Opened{
      Read::Bytes, std::make_unique<FileReader>(fd, static_cast<int64_t>(st.st_size), maxBytes), {}};
}

std::string FileMedium::setAside(Copy copy, std::string& why) {
  // The file itself is moved, not a link to it.
  const std::string path = copy == Copy::Main ? target() : backupOf(target());
  const std::string base = sibling(path, ".corrupt-" + stampNow());
  std::string aside = base + ".json";
  std::error_code ec;
  for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found && n < 1000; ++n)
    aside = base + "-" + std::to_string(n) + ".json";
  if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) {
    why = errnoText(EEXIST);
    return {};
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    why = errnoText();
    return {};
  }
  return aside;
}

void FileMedium::removeTemporaries() {
  if (lockFd_ < 0) return;  // another copy may be writing them
  const std::string file = target();
  const fs::path p(file);
  const std::string mainTemp = p.filename().string() + ".tmp";
  const std::string backupTemp = fs::path(backupOf(file)).filename().string() + ".tmp";
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& prefix : {mainTemp, backupTemp}) {
      if (name.compare(0, prefix.size(), prefix) == 0 &&
          (name.size() == prefix.size() || name[prefix.size()] == '-')) {
        ::unlink(it->path().c_str());
      }
    }
  }
}

std::vector<std::string> FileMedium::erase() {
  std::vector<std::string> failures;
  const std::string file = target();
  for (const std::string& f : {file, backupOf(file)})
    if (::unlink(f.c_str()) != 0 && errno != ENOENT) failures.push_back(f + " (" + errnoText() + ")");
  return failures;
}

StoreMedium::Write FileMedium::replace(const std::string& bytes, bool keepBackup) {
  Write out;
  const auto fail = [&](const std::string& what, const std::string& temp) {
    out.error = errno;
    out.failure = what + " (" + errnoText(out.error) + ")";
    if (!temp.empty()) ::unlink(temp.c_str());
    return out;
  };
  const std::string file = target();

  // A name no other write uses: this process, a count, and O_EXCL against anything left.
  const std::string stem = file + ".tmp-" + std::to_string(::getpid()) + "-";
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = stem + std::to_string(++temporaryCount_);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail("cannot create a temporary file", "");

  // A whole new file, made durable before it takes the store's place.
  if (!writeAll(fd, bytes)) {
    const int e = errno;
    ::close(fd);
    errno = e;
    return fail("write", temp);
  }
  if (::fsync(fd) != 0) {
    const int e = errno;
    ::close(fd);
    errno = e;
    return fail("fsync", temp);
  }
  if (::close(fd) != 0) return fail("close", temp);

  // The file being replaced becomes the backup. A hard link keeps a whole store under
  // both names at every moment; where links are not supported the file is renamed, and a
  // loader that finds no store then falls back to the backup.
  if (keepBackup) {
    const std::string backup = backupOf(file);
    const std::string backupTemp = backup + ".tmp-" + std::to_string(::getpid());
    ::unlink(backupTemp.c_str());
    if (::link(file.c_str(), backupTemp.c_str()) == 0) {
      if (std::rename(backupTemp.c_str(), backup.c_str()) != 0) {
        out.notes.push_back("backup not kept (" + errnoText() + ")");
        ::unlink(backupTemp.c_str());
      }
    } else if (std::rename(file.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
      out.notes.push_back("backup not kept (" + errnoText() + ")");
    }
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) return fail("rename", temp);

  // Make the renames themselves durable.
  const int dir = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  out.ok = true;
  return out;
}

}  // namespace platform
