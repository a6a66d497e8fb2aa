/*
 * Hands out decoded pictures by path from a map of entries that hold them weakly, so a picture's
 * memory goes with its last holder unless load() pinned it. Work to be done ahead (decoding,
 * resizing, a chore) waits in one queue, and the worker threads take from its front. A caller who
 * needs a picture now takes its queued job back, waits for the running one or decodes it itself.
 * One mutex guards the entries, the queue and the kept sets, and it is released while pixels are
 * read or made.
 */
#include "platform/image/PictureFiles.h"

#include <algorithm>

#include "platform/core/Chore.h"
#include "platform/core/Log.h"
#include "platform/image/PngFile.h"
#include "platform/image/Resample.h"

namespace platform {

namespace {

// A result already there, for a prefetch handle to hold.
std::shared_future<std::shared_ptr<const Image>> ready(std::shared_ptr<const Image> picture) {
  std::promise<std::shared_ptr<const Image>> p;
  p.set_value(std::move(picture));
  return p.get_future().share();
}

}  // namespace

PictureFiles::PictureFiles(Log* log, int workers) : log_(log) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  workers = 0;  // no threads in this build
#endif
  if (workers < 0) {
    const unsigned cores = std::thread::hardware_concurrency();
    // An unknown count is reported as 0 and gives no workers, as a single core does; 2 cores give
    // 1 worker, 4 or more give 3.
    workers = cores > 1 ? static_cast<int>(std::min(3u, cores - 1)) : 0;
  }
  // Started in the body, when every member the threads read, stopping_ included, has been
  // initialised.
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

PictureFiles::~PictureFiles() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
  // The threads are joined, so no lock is needed. A promise destroyed without a value would make
  // get() throw instead.
  for (auto& job : queue_) job->done.set_value(nullptr);  // abandoned: whoever holds it gets nothing
}

// Call it without mutex_ held: finish() locks it, and it is not recursive.
std::shared_ptr<const Image> PictureFiles::decode(const std::string& path) {
  std::string why;
  Image picture = PngFile::read(path, &why);
  std::shared_ptr<const Image> out;
  if (picture.width > 0) out = std::make_shared<const Image>(std::move(picture));
  finish(path, out, why);
  return out;
}

void PictureFiles::finish(const std::string& path, std::shared_ptr<const Image> picture,
                          const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  Entry& e = entries_[path];
  // The future's shared state owns the picture once it is set; kept here, it would hold the pixels
  // after every user had let go.
  e.pending = Result{};
  e.queued = false;
  if (picture) {
    e.picture = picture;
  } else {
    e.failed = true;
    e.why = why;
  }
}

std::unique_ptr<PictureFiles::Job> PictureFiles::takeQueued(const std::string& path) {
  // Jobs with a `make` have no path and are passed over. The entry's `queued` flag is left to the
  // caller, who may put the job back.
  auto job =
      std::find_if(queue_.begin(), queue_.end(), [&](const auto& j) { return !j->make && j->path == path; });
  if (job == queue_.end()) return nullptr;
  std::unique_ptr<Job> mine = std::move(*job);
  queue_.erase(job);
  return mine;
}

std::shared_ptr<const Image> PictureFiles::share(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  Entry* e = &entries_[path];
  if (auto p = e->picture.lock()) return p;
  std::shared_ptr<const Image> picture;
  if (!e->failed) {
    if (e->pending.valid() && e->queued) {
      // Not started yet: decoded here and now, and handed to whoever prefetched it.
      std::unique_ptr<Job> mine = takeQueued(path);
      // Cleared before unlocking: another thread asking now must wait on `pending`, as
      // takeQueued() would find no job for it.
      e->queued = false;
      lock.unlock();
      picture = decode(path);
      mine->done.set_value(picture);
    } else if (e->pending.valid()) {
      // A copy, because finish() resets the entry's future. The wait is outside the lock, which
      // the worker needs in order to finish.
      Result result = e->pending;  // a worker has it: wait for the worker
      lock.unlock();
      picture = result.get();
    } else {
      lock.unlock();
      picture = decode(path);
    }
    lock.lock();
    e = &entries_[path];
  }
  if (!picture && !e->why.empty()) {
    // Logged once, on the thread that asked.
    if (log_) log_->write("image: cannot read " + e->why);
    // `failed` stays set, so later calls return nullptr without trying the file again or logging.
    e->why.clear();
  }
  return picture;
}

const Image* PictureFiles::load(const std::string& path) {
  std::shared_ptr<const Image> picture = share(path);
  if (!picture) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  // This strong reference keeps the returned raw pointer valid once the local one is gone.
  entries_[path].kept = picture;
  return picture.get();
}

std::shared_ptr<const void> PictureFiles::prefetch(const std::vector<std::string>& paths) {
  auto held = std::make_shared<std::vector<Result>>();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& path : paths) {
      Entry& e = entries_[path];
      if (e.failed) continue;
      if (auto p = e.picture.lock()) {
        held->push_back(ready(std::move(p)));  // decoded already: held as it is
      } else if (threads_.empty()) {
        continue;  // no one to decode it ahead
      } else if (e.pending.valid()) {
        held->push_back(e.pending);
        if (e.queued) {
          // Wanted again (a frame's pictures after a level's): decoded before the others.
          if (std::unique_ptr<Job> job = takeQueued(path)) queue_.push_front(std::move(job));
        }
      } else {
        auto job = std::make_unique<Job>();
        job->path = path;
        e.pending = job->done.get_future().share();
        e.queued = true;
        held->push_back(e.pending);
        queue_.push_back(std::move(job));
      }
    }
  }
  wake_.notify_all();
  return held;
}

std::shared_ptr<const KeptPictures> PictureFiles::keep(std::vector<std::string> paths) {
  auto set = ImageLibrary::keep(std::move(paths));
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.push_back(set);
  return set;
}

std::vector<std::shared_ptr<const KeptPictures>> PictureFiles::kept() const {
  std::vector<std::shared_ptr<const KeptPictures>> out;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (auto set = it->lock()) {
      out.push_back(std::move(set));
      ++it;
    } else {
      it = kept_.erase(it);
    }
  }
  return out;
}

std::shared_ptr<const Image> PictureFiles::decodedNow(const std::string& path, bool& failed) {
  std::lock_guard<std::mutex> lock(mutex_);
  // find() rather than [], so that asking about an unknown path adds no entry.
  auto it = entries_.find(path);
  failed = it != entries_.end() && it->second.failed;
  return it == entries_.end() ? nullptr : it->second.picture.lock();
}

void PictureFiles::work() {
  for (;;) {
    std::unique_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      // Changed under the same lock as the pop, so `queued` is true only while the job is in the
      // queue.
      if (!job->make) entries_[job->path].queued = false;
    }
    // decode() updates the entry before the promise is set, so a waiter in share() wakes to find
    // the reason for a failure already there.
    job->done.set_value(job->make ? job->make() : decode(job->path));
  }
}

size_t PictureFiles::heldBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t bytes = 0;
  for (const auto& [path, e] : entries_)
    if (auto p = e.picture.lock()) bytes += p->pixels.size() * sizeof(uint32_t);
  return bytes;
}

std::shared_future<std::shared_ptr<const Image>> PictureFiles::resizeAhead(
    std::shared_ptr<const Image> picture, int x, int y, int w, int h, int toW, int toH) {
  // The empty future is not valid(); callers must check that before get().
  if (!picture || threads_.empty()) return {};
  auto job = std::make_unique<Job>();
  // The job shares ownership of the source, so its pixels last until the resize has run.
  job->make = [picture = std::move(picture), x, y, w, h, toW, toH] {
    return Resample::window(*picture, x, y, w, h, toW, toH);
  };
  auto result = job->done.get_future().share();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return result;
}

void PictureFiles::offer(std::shared_ptr<Chore> chore) {
  if (!chore || threads_.empty()) return;
  auto job = std::make_unique<Job>();
  job->make = [chore = std::move(chore)] {
    chore->take();
    return std::shared_ptr<const Image>();
  };
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_front(std::move(job));
  }
  wake_.notify_one();
}

}  // namespace platform
