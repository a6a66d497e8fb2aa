/*
 * One atomic claim decides which caller runs the work; a finish() that loses it waits for done_.
 */
#include "platform/core/Chore.h"

namespace platform {

void Chore::take() {
  if (!claim()) return;
  work_();
  done();
}

void Chore::finish() {
  if (claim()) {
    work_();
    done();
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  doneSignal_.wait(lock, [this] { return done_; });
}

void Chore::done() {
  {
    // Set under the mutex, or a waiter could miss the notify and sleep for ever.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  doneSignal_.notify_all();
}

}  // namespace platform
