/*
 * Queues work under one mutex and runs it in order on one thread, which submit() starts on first
 * use. The mutex is free while a piece runs, so busy_ tells waitIdle() that an empty queue is not
 * yet idle.
 */
#include "platform/store/ThreadWriter.h"

namespace platform {

ThreadWriter::~ThreadWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ThreadWriter::submit(std::function<void()> work) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(work));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void ThreadWriter::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool ThreadWriter::onWriterThread() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return thread_.joinable() && std::this_thread::get_id() == thread_.get_id();
}

void ThreadWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The work handed over before the writer went is still done.
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // An empty queue here means stopping_ is set, so the backlog has run before the join returns.
    if (queue_.empty()) return;
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    work();
    // Destroys the captures unlocked, and before waitIdle() can return.
    work = nullptr;
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace platform
