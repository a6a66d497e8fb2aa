#pragma once
// The shift's play field: the level's display, which everything of the shift lies on, with
// the background at the bottom, and what a prop laid on the field needs of the shift (the
// platform, the shift's scope and watcher, whether it has closed, its sounds). Weather,
// covers, an airport's own pictures and the like take the field, not the level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Level;
class Sounds;
namespace platform {
struct Platform;
class Scope;
class Sprite;
class DisplayObject;
class Clip;
class Timer;
class Tween;
}  // namespace platform

class PlayField {
 public:
  explicit PlayField(Level& level);
  PlayField(const PlayField&) = delete;
  PlayField& operator=(const PlayField&) = delete;

  platform::Platform& platform() const;
  // The shift's scope: what a prop starts ends with the shift.
  const platform::Scope& scope() const;
  bool closed() const;
  // Tells the shift's watcher (the scenario runner), if any.
  void observe(const std::string& call, const std::vector<std::string>& args) const;
  // The game's sounds (null while Main has none).
  Sounds* sounds() const;
  // The display the props lie on.
  platform::Sprite& surface() const;
  // A repeating (repeat 0) or counted timer of the shift's scope, started at once.
  std::shared_ptr<platform::Timer> startTimer(double ms, int repeat, std::function<void()> fn);

  // ---- the background: a full-field press target holding the airport's picture, child 0
  std::shared_ptr<platform::DisplayObject> bg;
  std::shared_ptr<platform::Clip> bg_image;
  void makeBackground(const std::string& clipName);

  // ---- props
  // On top of everything on the field.
  void addOnTop(const std::shared_ptr<platform::DisplayObject>& prop);
  // At `place` places above the background (1: directly after it), so that it lies over the
  // ground and under what the shift adds later.
  void addAboveBackground(const std::shared_ptr<platform::DisplayObject>& prop, int place);
  // Whether the prop lies on the field now.
  bool holds(const platform::DisplayObject& prop) const;
  // Fades `prop` from alpha 1 to 0 over `ms` (back-in easing) and then takes it off whatever
  // holds it; the fade belongs to the shift's scope.
  std::shared_ptr<platform::Tween> fadeOutAndRemove(const std::shared_ptr<platform::DisplayObject>& prop,
                                                    double ms);

 private:
  Level& level_;
};
