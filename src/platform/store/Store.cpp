#include "platform/store/Store.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/FileMedium.h"
#include "platform/store/StoreJson.h"
#include "platform/store/ThreadWriter.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

void logLine(Log* log, const std::string& line) {
  if (log)
    log->write(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

// What the loop and the writer share: the newest snapshot not yet written, and the
// outcomes of writes the loop has not taken yet.
struct Store::Channel {
  struct Outcome {
    StoreMedium::Write write;
    int nonFinite = 0;
    int repairedTexts = 0;
    std::string encodeFailure;
  };
  std::mutex mutex;
  std::string next;  // the snapshot the writer takes next
  bool hasNext = false;
  bool scheduled = false;   // a drain of this channel is handed to the writer
  bool mainIsGood = false;  // the main copy was read or written whole: it may become the backup
  std::vector<Outcome> done;

  // On the writer: writes snapshots until none is left.
  void drain(StoreMedium& medium, int64_t maxBytes, Scheduler* loop, const std::weak_ptr<Store>& store) {
    for (;;) {
      std::string snapshot;
      bool keepBackup = false;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (!hasNext) {
          scheduled = false;
          return;
        }
        snapshot.swap(next);
        hasNext = false;
        keepBackup = mainIsGood;
      }
      Outcome o;
      StoreJson::Encoded e = StoreJson::encodeSnapshot(snapshot);
      snapshot = std::string();
      o.nonFinite = e.nonFinite;
      o.repairedTexts = e.repairedTexts;
      e.text.push_back('\n');
      if (static_cast<int64_t>(e.text.size()) > maxBytes)
        o.encodeFailure = "the data has grown past " + std::to_string(maxBytes) + " bytes";
      else
        o.write = medium.replace(e.text, keepBackup);
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (o.write.ok) mainIsGood = true;
        done.push_back(std::move(o));
      }
      if (loop)
        loop->post([store] {
          if (auto s = store.lock()) s->collect();
        });
    }
  }
};

Store::Store(std::string path, std::shared_ptr<StoreMedium> medium, std::shared_ptr<StoreWriter> writer,
             Scheduler* loop, Log* log)
    : path_(std::move(path)),
      medium_(std::move(medium)),
      writer_(std::move(writer)),
      channel_(std::make_shared<Channel>()),
      loop_(loop),
      log_(log) {}

Store::~Store() {
  writer_->waitIdle();  // the write in flight reaches the medium
}

void Store::log(const std::string& line) const {
  logLine(log_, "store " + path_ + ": " + line);
}

std::string Store::backupPath() const {
  return medium_->name(StoreMedium::Copy::Backup);
}

bool Store::takeLock(bool atStart) {
  std::string why;
  const StoreMedium::Lock was = lock_;
  lock_ = medium_->lock(why);
  if (lock_ == StoreMedium::Lock::Held) {
    medium_->removeTemporaries();
    return true;
  }
  if (atStart || lock_ != was) {
    if (lock_ == StoreMedium::Lock::Elsewhere)
      log("in use by another running copy of the game; opened read-only, nothing is written");
    else
      log(why + "; opened read-only, nothing is written");
  }
  return false;
}

// Reads the main copy, else the backup, else what can be salvaged; a copy that cannot be
// read is moved aside when this copy owns the store.
RecordPtr Store::readCopies() {
  using Copy = StoreMedium::Copy;
  const bool owner = lock_ == StoreMedium::Lock::Held;
  std::string damaged;  // the text of a copy that did not parse, for salvage
  struct Outcome {
    enum Kind { Missing, Good, Bad } kind = Missing;
    RecordPtr data;
    std::string why;
  };
  const auto readCopy = [&](Copy copy) {
    // Read piece by piece: a large store is never whole in memory as text.
    StoreMedium::Opened opened = medium_->open(copy, maxFileBytes_);
    if (opened.kind == StoreMedium::Read::Missing) return Outcome{};
    if (opened.kind == StoreMedium::Read::Bad) return Outcome{Outcome::Bad, nullptr, opened.why};
    const int64_t size = opened.reader->size();
    StoreJson::Decoded d = StoreJson::decode(*opened.reader);
    opened.reader.reset();
    if (d.data) {
      // A snapshot of what was read takes less room than its text: room for the first one.
      snapshotBytes_ = static_cast<size_t>(size);
      return Outcome{Outcome::Good, d.data, {}};
    }
    if (d.readFailed) return Outcome{Outcome::Bad, nullptr, d.why};
    // A copy that does not parse is read again whole, for salvage.
    if (damaged.empty())
      if (StoreMedium::Read r = medium_->read(copy, maxFileBytes_); r.kind == StoreMedium::Read::Bytes)
        damaged = std::move(r.bytes);
    return Outcome{Outcome::Bad, nullptr, d.why};
  };

  {
    std::lock_guard<std::mutex> lock(channel_->mutex);
    channel_->mainIsGood = false;
  }
  const Outcome main = readCopy(Copy::Main);
  if (main.kind == Outcome::Good) {
    std::lock_guard<std::mutex> lock(channel_->mutex);
    channel_->mainIsGood = true;
    return main.data;
  }
  if (main.kind == Outcome::Bad) {
    std::string why;
    if (!owner) {
      log("unreadable: it " + main.why + "; left for the copy that owns it");
    } else if (const std::string aside = medium_->setAside(Copy::Main, why); !aside.empty()) {
      setAside_ = true;
      log("unreadable: it " + main.why + "; kept as " + aside);
    } else {
      // Nothing may replace a file that is still there: stay in memory for the session.
      keepOff_ = true;
      log("unreadable: it " + main.why + ", and it cannot be moved aside (" + why +
          "); the store stays in memory and is not written this session");
    }
  }

  const std::string backup = backupPath();
  const Outcome fallback = readCopy(Copy::Backup);
  if (fallback.kind == Outcome::Good) {
    log(std::string(main.kind == Outcome::Bad ? "" : "missing; ") + "opened from its backup " + backup);
    return fallback.data;
  }
  if (fallback.kind == Outcome::Bad) {
    std::string why;
    const std::string aside = owner ? medium_->setAside(Copy::Backup, why) : std::string();
    if (!aside.empty()) setAside_ = true;
    log("backup " + backup + " unreadable too: it " + fallback.why +
        (aside.empty() ? std::string() : "; kept as " + aside));
  }
  if (!damaged.empty()) {
    StoreJson::Salvaged s = StoreJson::salvage(damaged);
    if (s.data) {
      log("salvaged what reads whole: " + std::to_string(s.kept) + " member(s) and item(s) kept, " +
          std::to_string(s.lost) + " lost");
      return s.data;
    }
  }
  if (main.kind == Outcome::Bad || fallback.kind == Outcome::Bad) log("opened empty");
  return Record::make();
}

void Store::load() {
  takeLock(true);
  data_ = readCopies();
  if (readOnly()) {
    // Kept flat (about a third of the values' room) until it is needed, if ever.
    base_ = StoreJson::snapshot(*data_, snapshotBytes_);
    hasBase_ = true;
  }
  updateTrouble();
}

void Store::mergeFields(Record& mine, const Record& found, const Record& base) {
  for (const auto& [key, value] : found.fields) {
    auto m = mine.fields.find(key);
    if (m == mine.fields.end()) {
      if (!base.has(key)) mine.fields.emplace(key, value);  // new there; else erased here
    } else if (base.has(key) && deepEqual(m->second, base.get(key))) {
      m->second = value;  // changed there only
    }
  }
  for (auto m = mine.fields.begin(); m != mine.fields.end();) {
    const bool goneThere =
        !found.has(m->first) && base.has(m->first) && deepEqual(m->second, base.get(m->first));
    m = goneThere ? mine.fields.erase(m) : std::next(m);
  }
}

// This copy has just taken the lock from another one: what that copy wrote is read again
// and what this copy made is merged into it.
void Store::takeOver() {
  log("the lock is free again; read again, merged and written from now on");
  const bool wasKeptOff = keepOff_;
  keepOff_ = false;
  RecordPtr found = readCopies();
  keepOff_ = keepOff_ || wasKeptOff;
  RecordPtr base = Record::make();
  if (hasBase_)
    if (StoreJson::Decoded d = StoreJson::decode(StoreJson::encodeSnapshot(base_).text); d.data)
      base = d.data;
  base_ = std::string();
  hasBase_ = false;
  if (mergeRule_)
    mergeRule_(*data_, *found, *base);
  else
    mergeFields(*data_, *found, *base);
}

bool Store::flush(int /*minimumBytes*/) {
  collect();
  if (readOnly() && takeLock(false)) takeOver();
  if (readOnly() || keepOff_) {
    if (!pending_) log(readOnly() ? "read-only: not written" : "not written over the unreadable file");
    pending_ = true;
    updateTrouble();
    return false;
  }
  std::string snapshot = StoreJson::snapshot(*data_, snapshotBytes_);
  snapshotBytes_ = snapshot.size() + snapshot.size() / 16;
  bool submit = false;
  {
    std::lock_guard<std::mutex> lock(channel_->mutex);
    channel_->next.swap(snapshot);  // replaces one not yet taken: the newest counts
    channel_->hasNext = true;
    if (!channel_->scheduled) submit = channel_->scheduled = true;
  }
  if (submit) {
    std::weak_ptr<Store> self = weak_from_this();
    writer_->submit([channel = channel_, medium = medium_, max = maxFileBytes_, loop = loop_, self] {
      channel->drain(*medium, max, loop, self);
    });
  }
  return true;
}

bool Store::finishWrites() {
  writer_->waitIdle();
  collect();
  return !pending_ && !readOnly() && !keepOff_;
}

bool Store::flushNow() {
  const bool begun = flush();
  return finishWrites() && begun;
}

void Store::collect() {
  std::vector<Channel::Outcome> done;
  {
    std::lock_guard<std::mutex> lock(channel_->mutex);
    done.swap(channel_->done);
  }
  for (Channel::Outcome& o : done) {
    if (o.nonFinite > 0) log(std::to_string(o.nonFinite) + " number(s) that are not finite written as null");
    if (o.repairedTexts > 0)
      log(std::to_string(o.repairedTexts) +
          " text(s) that are not valid UTF-8 written with replacement characters");
    // The first failure of a run of failures is logged, then every power of two.
    const bool say = (failedFlushes_ & (failedFlushes_ + 1)) == 0;
    if (!o.write.ok) {
      ++failedFlushes_;
      lastError_ = o.encodeFailure.empty() ? o.write.error : EFBIG;
      if (!o.encodeFailure.empty())
        log("flush failed: " + o.encodeFailure);
      else if (say)
        log("flush failed: " + o.write.failure);
      pending_ = true;
      continue;
    }
    if (say)
      for (const std::string& note : o.write.notes) log(note);
    if (failedFlushes_ > 0)
      log("flushed again after " + std::to_string(failedFlushes_) + " failed flush(es)");
    failedFlushes_ = 0;
    lastError_ = 0;
    pending_ = false;
  }
  if (!done.empty()) updateTrouble();
}

void Store::updateTrouble() {
  Trouble t = Trouble::None;
  if (lock_ == StoreMedium::Lock::Elsewhere)
    t = Trouble::HeldElsewhere;
  else if (lock_ == StoreMedium::Lock::None)
    t = Trouble::NoLock;
  else if (keepOff_)
    t = Trouble::KeptOff;
  else if (pending_ && (lastError_ == ENOSPC || lastError_ == EDQUOT || lastError_ == EFBIG))
    t = Trouble::DiskFull;
  else if (pending_ && (lastError_ == EROFS || lastError_ == EACCES || lastError_ == EPERM))
    t = Trouble::ReadOnly;
  else if (pending_)
    t = Trouble::WriteFailed;
  else if (setAside_)
    t = Trouble::SetAside;
  if (t == trouble_) return;
  trouble_ = t;
  troubleChanged.emit();
}

void Store::clear() {
  finishWrites();  // nothing in flight may bring the erased copies back
  data_->fields.clear();
  if (readOnly() || keepOff_) {
    log("cleared in memory only: its files are not this copy's to erase");
    pending_ = true;
    updateTrouble();
    return;
  }
  for (const std::string& failure : medium_->erase()) log("clear could not erase " + failure);
  {
    std::lock_guard<std::mutex> lock(channel_->mutex);
    channel_->mainIsGood = false;
  }
  pending_ = false;
  updateTrouble();
}

StoreService::StoreService(std::string folder, Log* log, Scheduler* loop)
    : StoreService(
          folder,
          [folder](const std::string& name) {
            return std::make_shared<FileMedium>((fs::path(folder) / (name + ".json")).string());
          },
          std::make_shared<ThreadWriter>(), log, loop) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) logLine(log_, "store folder " + folder_ + " cannot be created: " + ec.message());
}

StoreService::StoreService(std::string folder,
                           std::function<std::shared_ptr<StoreMedium>(const std::string& name)> media,
                           std::shared_ptr<StoreWriter> writer, Log* log, Scheduler* loop)
    : folder_(std::move(folder)),
      media_(std::move(media)),
      writer_(std::move(writer)),
      log_(log),
      loop_(loop) {}

StoreService::~StoreService() {
  finishWrites();
}

std::shared_ptr<Store> StoreService::open(const std::string& name) {
  auto it = open_.find(name);
  if (it != open_.end()) return it->second;
  const std::string path = (fs::path(folder_) / (name + ".json")).string();
  auto store = std::shared_ptr<Store>(new Store(path, media_(name), writer_, loop_, log_));
  store->maxFileBytes_ = maxFileBytes_;
  store->load();
  open_.emplace(name, store);
  return store;
}

void StoreService::finishWrites() {
  for (auto& [name, store] : open_) store->finishWrites();
}

}  // namespace platform
