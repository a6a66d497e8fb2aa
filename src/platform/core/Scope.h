#pragma once
// A scope groups everything a screen (or an aircraft's flight) starts: timers, delayed
// calls, frame handlers, tweens, signal connections and sound callbacks. Ending the scope
// ends all of them; nothing registered under an ended scope runs again.
//
// Scopes nest: a child scope is dead as soon as any of its ancestors is.
#include <memory>

namespace platform {

class Scope {
 public:
  struct State {
    bool alive = true;
    std::shared_ptr<State> parent;
    bool isAlive() const {
      for (const State* s = this; s; s = s->parent.get())
        if (!s->alive) return false;
      return true;
    }
  };
  using Token = std::shared_ptr<State>;

  Scope() : state_(std::make_shared<State>()) {}
  explicit Scope(const Scope& parent) = delete;
  // A child of `parent`: it ends when `parent` ends, or when itself is ended.
  static Scope childOf(const Scope& parent) {
    Scope s;
    s.state_->parent = parent.state_;
    return s;
  }
  Scope(Scope&&) = default;
  Scope& operator=(Scope&& other) {
    if (this != &other) {
      end();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Scope() { end(); }

  void end() {
    if (state_) state_->alive = false;
  }
  bool alive() const { return state_ && state_->isAlive(); }
  // What registrations keep to test liveness later.
  Token token() const { return state_; }

 private:
  Token state_;
};

inline bool tokenAlive(const Scope::Token& t) {
  return t && t->isAlive();
}

}  // namespace platform
