#pragma once
// Runs the stores' writes off the frame: encoding, writing and making durable. Work runs
// in the order it was handed over, one piece at a time; each store posts its own
// completion to the loop. A backend without threads supplies a writer that runs the work
// later on the loop itself (and completes asynchronously); the desktop has a thread.
#include <functional>

namespace platform {

class StoreWriter {
 public:
  virtual ~StoreWriter() = default;
  // Hands over work; returns at once.
  virtual void submit(std::function<void()> work) = 0;
  // Returns once every piece of work handed over so far has run (quitting, going to the
  // background, closing a level).
  virtual void waitIdle() = 0;
  // Whether the calling thread is the one running the work (for checks and tests).
  virtual bool onWriterThread() const = 0;
};

}  // namespace platform
