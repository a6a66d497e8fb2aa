#include "platform/store/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"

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

std::string errnoText() { return std::strerror(errno); }

struct Writer {
  Log* log;
  const std::string& path;
  bool reportedNonFinite = false;

  json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isString()) return v.asString();
    if (v.isNumber()) {
      const double x = v.asNumber();
      if (!std::isfinite(x)) {
        if (!reportedNonFinite)
          logLine(log, "store " + path + ": a number that is not finite is written as null");
        reportedNonFinite = true;
        return nullptr;
      }
      // Whole numbers within the exact range of a double are written as integers.
      if (x == std::floor(x) && std::fabs(x) <= 9007199254740992.0) return static_cast<int64_t>(x);
      return x;
    }
    if (v.isRecord()) {
      json obj = json::object();
      for (const auto& [key, value] : v.asRecord()->fields) obj[key] = toJson(value);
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

}  // namespace

Store::Store(std::string path, Log* log) : path_(std::move(path)), log_(log) {}

void Store::load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;  // a new store

  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    logLine(log_, "store " + path_ + ": cannot be read (" + errnoText() + "); opened empty");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();

  const json doc = json::parse(text.str(), nullptr, false);
  Value root;
  if (!doc.is_discarded() && doc.is_object() && fromJson(doc, root, 0) && root.isRecord()) {
    data_ = root.asRecord();
    return;
  }

  // Keep the unreadable file aside under a name that is not in use yet.
  const fs::path p(path_);
  const std::string base = (p.parent_path() / p.stem()).string() + ".corrupt-" + stampNow();
  std::string aside = base + ".json";
  for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = base + "-" + std::to_string(n) + ".json";
  if (fs::exists(aside, ec) || std::rename(path_.c_str(), aside.c_str()) != 0) {
    logLine(log_, "store " + path_ + ": unreadable, and it could not be moved aside (" + errnoText() +
                      "); opened empty");
    return;
  }
  logLine(log_, "store " + path_ + ": unreadable; kept as " + aside + " and opened empty");
}

bool Store::flush(int /*minimumBytes*/) {
  Writer writer{log_, path_};
  const std::string text = writer.toJson(Value(data_)).dump(1) + "\n";
  const std::string temp = path_ + ".tmp";

  auto fail = [&](const std::string& what) {
    logLine(log_, "store " + path_ + ": flush failed: " + what + " (" + errnoText() + ")");
    ::unlink(temp.c_str());
    return false;
  };

  // Write a whole new file, make it durable, then put it in place in one step: a reader
  // sees the old file or the new one, never a part.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    const std::string why = errnoText();
    logLine(log_, "store " + path_ + ": flush failed: cannot create " + temp + " (" + why + ")");
    return false;  // the temp path is not ours to remove
  }
  if (!writeAll(fd, text)) {
    ::close(fd);
    return fail("write");
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("fsync");
  }
  if (::close(fd) != 0) return fail("close");
  if (std::rename(temp.c_str(), path_.c_str()) != 0) return fail("rename");

  // Make the rename itself durable.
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
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
    logLine(log_, "store " + path_ + ": clear could not erase the file (" + errnoText() + ")");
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
