#include "platform/store/LoopWriter.h"

#include "platform/core/Scheduler.h"

namespace platform {

LoopWriter::LoopWriter(Scheduler& loop) : loop_(loop), self_(std::make_shared<LoopWriter*>(this)) {}

LoopWriter::~LoopWriter() {
  runAll();
  *self_ = nullptr;  // a pass posted before is a no-op now
}

void LoopWriter::submit(std::function<void()> work) {
  queue_.push_back(std::move(work));
  if (posted_) return;
  posted_ = true;
  loop_.post([self = self_] {
    if (LoopWriter* writer = *self) writer->runAll();
  });
}

void LoopWriter::waitIdle() {
  runAll();
}

void LoopWriter::runAll() {
  posted_ = false;
  if (running_) return;  // the work itself waits: what it handed over runs after it, here
  running_ = true;
  while (!queue_.empty()) {
    auto work = std::move(queue_.front());
    queue_.pop_front();
    work();
  }
  running_ = false;
}

}  // namespace platform
