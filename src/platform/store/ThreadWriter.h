#pragma once
// The desktop's store writer: one thread, started with the first piece of work and joined
// when the writer goes (after the work handed over has run).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/store/StoreWriter.h"

namespace platform {

class ThreadWriter : public StoreWriter {
 public:
  ThreadWriter() = default;
  ~ThreadWriter() override;
  ThreadWriter(const ThreadWriter&) = delete;
  ThreadWriter& operator=(const ThreadWriter&) = delete;

  void submit(std::function<void()> work) override;
  void waitIdle() override;
  bool onWriterThread() const override;

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // work arrived, or the writer is going
  std::condition_variable idle_;  // the queue ran dry
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
