#pragma once
// The store writer of a backend without threads (the browser build): work handed over runs
// on the event loop itself, in order, at the start of the loop's next pass, so that a flush
// returns at once as it does with a thread; waitIdle() runs what is still waiting there and
// then. Work left when the writer goes runs before it goes.
#include <deque>
#include <functional>
#include <memory>

#include "platform/store/StoreWriter.h"

namespace platform {

class Scheduler;

class LoopWriter : public StoreWriter {
 public:
  explicit LoopWriter(Scheduler& loop);
  ~LoopWriter() override;
  LoopWriter(const LoopWriter&) = delete;
  LoopWriter& operator=(const LoopWriter&) = delete;

  void submit(std::function<void()> work) override;
  void waitIdle() override;
  bool onWriterThread() const override { return running_; }

 private:
  void runAll();

  Scheduler& loop_;
  std::deque<std::function<void()>> queue_;
  bool posted_ = false;                // a pass of the loop will run the queue
  bool running_ = false;               // work is running now
  std::shared_ptr<LoopWriter*> self_;  // what the posted pass reaches the writer through
};

}  // namespace platform
