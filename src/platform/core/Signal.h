#pragma once
// A small synchronous signal. Handlers connected while the signal is being emitted run
// from the next emit on; handlers disconnected (or whose scope ended) during an emit do
// not run afterwards. A handler may destroy the object that owns the signal: emit keeps
// its own copy of the handler list alive for the duration of the call.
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

  Connection connect(Handler fn) { return add(std::move(fn), nullptr); }
  Connection connect(const Scope& scope, Handler fn) { return add(std::move(fn), scope.token()); }

  void emit(Args... args) {
    auto slots = slots_;  // snapshot: the list may change during the calls
    for (auto& s : *slots) {
      if (!s->connected) continue;
      if (s->scoped && !tokenAlive(s->scope)) {
        s->connected = false;
        continue;
      }
      s->fn(args...);
    }
    prune();
  }

  bool empty() const {
    for (auto& s : *slots_)
      if (s->connected && (!s->scoped || tokenAlive(s->scope))) return false;
    return true;
  }
  void clear() {
    for (auto& s : *slots_) s->connected = false;
    slots_ = std::make_shared<List>();
  }

 private:
  struct Slot {
    Handler fn;
    bool connected = true;  // what the slot's Connection reads, through a weak pointer
    bool scoped = false;
    Scope::Token scope;
  };
  using List = std::vector<std::shared_ptr<Slot>>;

  Connection add(Handler fn, Scope::Token scope) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    slot->scoped = scope != nullptr;
    slot->scope = std::move(scope);
    auto next = std::make_shared<List>(*slots_);  // copy-on-write keeps snapshots valid
    next->push_back(slot);
    slots_ = std::move(next);
    return Connection(std::weak_ptr<bool>(std::shared_ptr<bool>(slot, &slot->connected)));
  }
  void prune() {
    bool dead = false;
    for (auto& s : *slots_)
      if (!s->connected) dead = true;
    if (!dead) return;
    auto next = std::make_shared<List>();
    for (auto& s : *slots_)
      if (s->connected) next->push_back(s);
    slots_ = std::move(next);
  }

  std::shared_ptr<List> slots_ = std::make_shared<List>();
};

}  // namespace platform
