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

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
  void disconnect() {
    if (connected_) *connected_ = false;
  }
  bool connected() const { return connected_ && *connected_; }

 private:
  std::shared_ptr<bool> connected_;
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
      if (!*s->connected) continue;
      if (s->scoped && !tokenAlive(s->scope)) {
        *s->connected = false;
        continue;
      }
      s->fn(args...);
    }
    prune();
  }

  bool empty() const {
    for (auto& s : *slots_)
      if (*s->connected && (!s->scoped || tokenAlive(s->scope))) return false;
    return true;
  }
  void clear() {
    for (auto& s : *slots_) *s->connected = false;
    slots_ = std::make_shared<List>();
  }

 private:
  struct Slot {
    Handler fn;
    std::shared_ptr<bool> connected;
    Scope::Token scope;
    bool scoped = false;
  };
  using List = std::vector<std::shared_ptr<Slot>>;

  Connection add(Handler fn, Scope::Token scope) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    slot->connected = std::make_shared<bool>(true);
    slot->scoped = scope != nullptr;
    slot->scope = std::move(scope);
    auto next = std::make_shared<List>(*slots_);  // copy-on-write keeps snapshots valid
    next->push_back(slot);
    slots_ = std::move(next);
    return Connection(slot->connected);
  }
  void prune() {
    bool dead = false;
    for (auto& s : *slots_)
      if (!*s->connected) dead = true;
    if (!dead) return;
    auto next = std::make_shared<List>();
    for (auto& s : *slots_)
      if (*s->connected) next->push_back(s);
    slots_ = std::move(next);
  }

  std::shared_ptr<List> slots_ = std::make_shared<List>();
};

}  // namespace platform
