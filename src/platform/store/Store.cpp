#include "platform/store/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Deeper nesting than this is no store we wrote; reading it would only risk the stack.
constexpr int kMaxDepth = 200;

void logLine(Log* log, const std::string& line) {
  if (log)
    log->write(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string errnoText(int e = errno) {
  return std::strerror(e);
}

// The store's data as JSON. Numbers that are not finite become null and texts that are not
// valid UTF-8 get replacement characters; each kind is counted for one log line.
struct Writer {
  int nonFinite = 0;
  int repairedTexts = 0;

  std::string text(std::string s) {
    if (repairUtf8(s)) ++repairedTexts;
    return s;
  }

  json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isString()) return text(v.asString());
    if (v.isNumber()) {
      const double x = v.asNumber();
      if (!std::isfinite(x)) {
        ++nonFinite;
        return nullptr;
      }
      // Whole numbers within the exact range of a double are written as integers.
      if (x == std::floor(x) && std::fabs(x) <= 9007199254740992.0) return static_cast<int64_t>(x);
      return x;
    }
    if (v.isRecord()) {
      json obj = json::object();
      for (const auto& [key, value] : v.asRecord()->fields) obj[text(key)] = toJson(value);
      return obj;
    }
    if (v.isList()) {
      json arr = json::array();
      for (const auto& value : v.asList()->items) arr.push_back(toJson(value));
      return arr;
    }
    return nullptr;
  }
};

// False when the document nests deeper than kMaxDepth.
bool fromJson(const json& j, Value& out, int depth) {
  if (depth > kMaxDepth) return false;
  switch (j.type()) {
    case json::value_t::boolean:
      out = Value(j.get<bool>());
      return true;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      out = Value(j.get<double>());
      return true;
    case json::value_t::string:
      out = Value(j.get<std::string>());
      return true;
    case json::value_t::object: {
      auto rec = Record::make();
      for (auto it = j.begin(); it != j.end(); ++it) {
        Value v;
        if (!fromJson(it.value(), v, depth + 1)) return false;
        rec->fields.emplace(it.key(), std::move(v));
      }
      out = Value(rec);
      return true;
    }
    case json::value_t::array: {
      auto list = List::make();
      list->items.reserve(j.size());
      for (const auto& item : j) {
        Value v;
        if (!fromJson(item, v, depth + 1)) return false;
        list->items.push_back(std::move(v));
      }
      out = Value(list);
      return true;
    }
    default:
      out = Value();
      return true;
  }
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

// What reading one store file gave.
struct ReadOutcome {
  enum Kind { Missing, Good, Bad } kind = Missing;
  RecordPtr data;
  std::string why;  // for Bad
};

ReadOutcome badFile(std::string why) {
  return {ReadOutcome::Bad, nullptr, std::move(why)};
}

// Reads a store file: only a regular file within the size limit, and only a whole record.
// Nothing is opened that is not a regular file, so a FIFO or a device cannot stall the start.
ReadOutcome readStoreFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return badFile("cannot be examined (" + errnoText() + ")");
  }
  if (!S_ISREG(st.st_mode)) return badFile("is not a regular file");
  if (st.st_size > Store::kMaxFileBytes)
    return badFile("is larger than " + std::to_string(Store::kMaxFileBytes) + " bytes");

  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return badFile("cannot be opened (" + errnoText() + ")");
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return badFile("is not a regular file");
  }
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = "cannot be read (" + errnoText() + ")";
      ::close(fd);
      return badFile(why);
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (static_cast<int64_t>(text.size()) > Store::kMaxFileBytes) {
      ::close(fd);
      return badFile("is larger than " + std::to_string(Store::kMaxFileBytes) + " bytes");
    }
  }
  ::close(fd);

  const json doc = json::parse(text, nullptr, false);
  Value root;
  if (doc.is_discarded() || !doc.is_object()) return badFile("is not a store");
  if (!fromJson(doc, root, 0) || !root.isRecord()) return badFile("nests too deeply");
  return {ReadOutcome::Good, root.asRecord(), {}};
}

// Moves a file aside under a name not in use yet: <stem>.corrupt-<date>[-n].json. Returns
// the new name, or empty (errno set) when it could not be moved.
std::string setAside(const std::string& path) {
  const fs::path p(path);
  const std::string base = (p.parent_path() / p.stem()).string() + ".corrupt-" + stampNow();
  std::string aside = base + ".json";
  std::error_code ec;
  for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found && n < 1000; ++n)
    aside = base + "-" + std::to_string(n) + ".json";
  if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) {
    errno = EEXIST;
    return {};
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
  return aside;
}

}  // namespace

Store::Store(std::string path, Log* log) : path_(std::move(path)), log_(log) {}

Store::~Store() {
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

void Store::log(const std::string& line) const {
  logLine(log_, "store " + path_ + ": " + line);
}

std::string Store::backupPath() const {
  const fs::path p(path_);
  return (p.parent_path() / p.stem()).string() + ".backup.json";
}

void Store::lock() {
  const fs::path p(path_);
  const std::string lockPath = (p.parent_path() / p.stem()).string() + ".lock";
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    log("cannot open its lock file (" + errnoText() + "); opened without a lock");
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      readOnly_ = true;
      log("in use by another running copy of the game; opened read-only, nothing is written");
    } else {
      log("cannot be locked (" + errnoText(e) + "); opened without a lock");
    }
    return;
  }
  lockFd_ = fd;
}

void Store::removeLeftoverTemporaries() {
  // Temporary files of a flush that was cut off. Only the copy that holds the lock may
  // remove them: no other copy writes while it holds it.
  const fs::path p(path_);
  const std::string mainTemp = p.filename().string() + ".tmp";
  const std::string backupTemp = fs::path(backupPath()).filename().string() + ".tmp";
  std::error_code ec;
  for (fs::directory_iterator it(p.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& prefix : {mainTemp, backupTemp}) {
      if (name.compare(0, prefix.size(), prefix) == 0 &&
          (name.size() == prefix.size() || name[prefix.size()] == '-')) {
        ::unlink(it->path().c_str());
      }
    }
  }
}

void Store::load() {
  lock();
  if (!readOnly_) removeLeftoverTemporaries();

  const ReadOutcome main = readStoreFile(path_);
  if (main.kind == ReadOutcome::Good) {
    data_ = main.data;
    mainIsGood_ = true;
    return;
  }
  if (main.kind == ReadOutcome::Bad) {
    if (readOnly_) {
      log("unreadable: it " + main.why + "; left for the copy that owns it");
    } else if (const std::string aside = setAside(path_); !aside.empty()) {
      log("unreadable: it " + main.why + "; kept as " + aside);
    } else {
      // Nothing may replace a file that is still there: stay in memory for the session.
      keepOff_ = true;
      log("unreadable: it " + main.why + ", and it cannot be moved aside (" + errnoText() +
          "); the store stays in memory and is not written this session");
    }
  }

  const std::string backup = backupPath();
  const ReadOutcome fallback = readStoreFile(backup);
  if (fallback.kind == ReadOutcome::Good) {
    data_ = fallback.data;
    log(std::string(main.kind == ReadOutcome::Bad ? "" : "missing; ") + "opened from its backup " + backup);
    return;
  }
  if (fallback.kind == ReadOutcome::Bad) {
    const std::string aside = readOnly_ ? std::string() : setAside(backup);
    log("backup " + backup + " unreadable too: it " + fallback.why +
        (aside.empty() ? std::string() : "; kept as " + aside));
  }
  if (main.kind == ReadOutcome::Bad) log("opened empty");
}

bool Store::flush(int /*minimumBytes*/) {
  if (readOnly_ || keepOff_) {
    if (!pending_) log(readOnly_ ? "read-only: not written" : "not written over the unreadable file");
    pending_ = true;
    return false;
  }

  std::string text;
  std::string failure;
  try {
    Writer writer;
    text = writer.toJson(Value(data_)).dump(1) + "\n";
    if (writer.nonFinite > 0)
      log(std::to_string(writer.nonFinite) + " number(s) that are not finite written as null");
    if (writer.repairedTexts > 0)
      log(std::to_string(writer.repairedTexts) +
          " text(s) that are not valid UTF-8 written with replacement characters");
    if (static_cast<int64_t>(text.size()) > kMaxFileBytes)
      failure = "the data has grown past " + std::to_string(kMaxFileBytes) + " bytes";
  } catch (const std::exception& e) {
    failure = std::string("cannot be encoded (") + e.what() + ")";
  }
  const bool ok = failure.empty() && writeFile(text);
  if (!ok) {
    ++failedFlushes_;
    if (!failure.empty()) log("flush failed: " + failure);
    pending_ = true;
    return false;
  }
  if (failedFlushes_ > 0) log("flushed again after " + std::to_string(failedFlushes_) + " failed flush(es)");
  failedFlushes_ = 0;
  pending_ = false;
  mainIsGood_ = true;
  return true;
}

bool Store::writeFile(const std::string& text) {
  // Log the first failure of a run of failures and then every power of two.
  const bool say = (failedFlushes_ & (failedFlushes_ + 1)) == 0;
  const auto fail = [&](const std::string& what, const std::string& temp) {
    const std::string why = errnoText();
    if (say) log("flush failed: " + what + " (" + why + ")");
    if (!temp.empty()) ::unlink(temp.c_str());
    return false;
  };

  // A name no other flush uses: this process, a count, and O_EXCL against anything left.
  const std::string stem = path_ + ".tmp-" + std::to_string(::getpid()) + "-";
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = stem + std::to_string(++temporaryCount_);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail("cannot create a temporary file", "");

  // Write a whole new file and make it durable before it takes the store's place: a
  // reader sees the old file or the new one, never a part.
  if (!writeAll(fd, text)) {
    ::close(fd);
    return fail("write", temp);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("fsync", temp);
  }
  if (::close(fd) != 0) return fail("close", temp);

  // The file being replaced becomes the backup. A hard link keeps a whole store under
  // both names at every moment; where links are not supported the file is renamed, and a
  // loader that finds no store then falls back to the backup.
  if (mainIsGood_) {
    const std::string backup = backupPath();
    const std::string backupTemp = backup + ".tmp-" + std::to_string(::getpid());
    ::unlink(backupTemp.c_str());
    if (::link(path_.c_str(), backupTemp.c_str()) == 0) {
      if (std::rename(backupTemp.c_str(), backup.c_str()) != 0) {
        if (say) log("backup not kept (" + errnoText() + ")");
        ::unlink(backupTemp.c_str());
      }
    } else if (std::rename(path_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
      if (say) log("backup not kept (" + errnoText() + ")");
    }
  }
  if (std::rename(temp.c_str(), path_.c_str()) != 0) return fail("rename", temp);

  // Make the renames themselves durable.
  const std::string folder = fs::path(path_).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void Store::clear() {
  data_->fields.clear();
  if (readOnly_ || keepOff_) {
    log("cleared in memory only: its files are not this copy's to erase");
    pending_ = true;
    return;
  }
  for (const std::string& file : {path_, backupPath()})
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
      log("clear could not erase " + file + " (" + errnoText() + ")");
  mainIsGood_ = false;
  pending_ = false;
}

StoreService::StoreService(std::string folder, Log* log) : folder_(std::move(folder)), log_(log) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) logLine(log_, "store folder " + folder_ + " cannot be created: " + ec.message());
}

std::shared_ptr<Store> StoreService::open(const std::string& name) {
  auto it = open_.find(name);
  if (it != open_.end()) return it->second;
  auto store = std::shared_ptr<Store>(new Store((fs::path(folder_) / (name + ".json")).string(), log_));
  store->load();
  open_.emplace(name, store);
  return store;
}

}  // namespace platform
