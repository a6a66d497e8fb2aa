#pragma once
// A job done once: by a helper thread that takes it in time, or else by whoever
// needs it done, who then never waits for a helper that has not started on it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace platform {

class Chore {
 public:
  explicit Chore(std::function<void()> work) : work_(std::move(work)) {}
  Chore(const Chore&) = delete;
  Chore& operator=(const Chore&) = delete;

  // A helper's call: does the work unless someone has taken it already.
  void take();
  // Returns once the work is done: here and now unless a helper has taken it, else when
  // that helper is through.
  void finish();

 private:
  bool claim() { return !taken_.exchange(true, std::memory_order_acq_rel); }
  void done();

  std::function<void()> work_;
  std::atomic<bool> taken_{false};
  std::mutex mutex_;
  std::condition_variable doneSignal_;
  bool done_ = false;
};

}  // namespace platform
