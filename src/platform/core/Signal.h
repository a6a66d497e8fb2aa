#pragma once
// A small synchronous signal. Handlers connected while the signal is being emitted run
// from the next emit on; handlers disconnected (or whose scope ended) during an emit do
// not run afterwards. A handler may destroy the object that owns the signal: the emit
// then ends after that handler, which is kept alive until it returns.
// Single-threaded, like everything on the event loop.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Scope.h"

namespace platform {

template <class... Args>
class Signal;

// A handle on one connection. It does not keep the handler alive: once the signal is
// gone, connected() is false.
class Connection {
 public:
  Connection() = default;
  // A connection on a flag of the caller's own.
  explicit Connection(std::shared_ptr<bool> connected) : owned_(connected), flag_(connected) {}
  void disconnect() {
    if (auto f = flag_.lock()) *f = false;
  }
  bool connected() const {
    auto f = flag_.lock();
    return f && *f;
  }

 private:
  template <class... Args>
  friend class Signal;
  explicit Connection(std::weak_ptr<bool> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<bool> owned_;
  std::weak_ptr<bool> flag_;
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  // A copy shares the handlers connected so far; later connections are its own.
  Signal(const Signal& other) : slots_(other.slots_) {}
  Signal& operator=(const Signal& other) {
    if (this != &other) {
      for (Emit* e = emitting_; e; e = e->outer) e->stop = true;  // the old handlers are done
      retire();
      slots_ = other.slots_;
    }
    return *this;
  }
  ~Signal() {
    // A handler is destroying the signal mid-emit: the running emits stop after their
    // current handler, which stays alive until it returns.
    for (Emit* e = emitting_; e; e = e->outer) e->destroyed = true;
    retire();
  }

  Connection connect(Handler fn) { return add(std::move(fn), nullptr); }
  Connection connect(const Scope& scope, Handler fn) { return add(std::move(fn), scope.token()); }

  void emit(Args... args) {
    Emit frame;
    frame.outer = emitting_;
    emitting_ = &frame;
    // Only the handlers connected before this emit run; the list only grows meanwhile.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count && i < slots_.size(); ++i) {
      Slot* s = slots_[i].get();
      if (!s->connected) continue;
      if (s->scoped && !tokenAlive(s->scope)) {
        s->connected = false;
        continue;
      }
      s->fn(args...);
      if (frame.destroyed) return;  // `this` is gone
      if (frame.stop) break;
    }
    emitting_ = frame.outer;
    if (!emitting_) prune();
  }

  bool empty() const {
    for (auto& s : slots_)
      if (s->connected && (!s->scoped || tokenAlive(s->scope))) return false;
    return true;
  }
  void clear() {
    for (auto& s : slots_) s->connected = false;
    if (!emitting_) slots_.clear();
  }

  // Asks the processor to start loading the first handler, ahead of an emit soon after.
  void prefetch() const {
    if (slots_.empty()) return;
    const char* p = reinterpret_cast<const char*>(slots_.front().get());
    __builtin_prefetch(p);
    __builtin_prefetch(p + 63);  // a slot may straddle two lines
  }
  // The same one step earlier: the handler list itself.
  void prefetchList() const { __builtin_prefetch(slots_.data()); }

 private:
  struct Slot {
    Handler fn;
    bool connected = true;  // what the slot's Connection reads, through a weak pointer
    bool scoped = false;
    Scope::Token scope;
  };
  using List = std::vector<std::shared_ptr<Slot>>;
  // One running emit, on its caller's stack; emits nest when a handler emits again.
  struct Emit {
    Emit* outer = nullptr;
    bool destroyed = false;
    bool stop = false;
    List graveyard;  // handlers let go of during the emit; the outermost one keeps them
  };

  Connection add(Handler fn, Scope::Token scope) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    slot->scoped = scope != nullptr;
    slot->scope = std::move(scope);
    slots_.push_back(slot);
    return Connection(std::weak_ptr<bool>(std::shared_ptr<bool>(slot, &slot->connected)));
  }
  // Lets go of the handler list; during an emit the running one is kept until it returns.
  void retire() {
    if (emitting_) {
      Emit* outermost = emitting_;
      while (outermost->outer) outermost = outermost->outer;
      for (auto& s : slots_) outermost->graveyard.push_back(std::move(s));
    }
    slots_.clear();
  }
  void prune() {
    size_t kept = 0;
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i]->connected) {
        if (kept != i) slots_[kept] = std::move(slots_[i]);
        ++kept;
      }
    slots_.resize(kept);
  }

  List slots_;
  Emit* emitting_ = nullptr;
};

}  // namespace platform
