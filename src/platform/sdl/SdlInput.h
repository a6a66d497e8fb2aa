#pragma once
// Turns SDL events into stage input and life-cycle signals. Mouse and touch give the same
// pointer events in window pixels; the mouse events SDL makes up from touches are
// ignored, and only the first finger down is followed until it lifts. The mouse wheel
// scrolls what lies under the mouse. Escape is the device back key on a device, and quits
// on a desktop. A desktop window's focus is the activation; in the browser build, the
// page's visibility is. After each pointer event the mouse cursor becomes the
// pointing hand over objects that ask for it, and the arrow elsewhere.
#include <cstdint>

#include <SDL_events.h>
#include <SDL_mouse.h>

namespace platform {
class Lifecycle;
class Stage;
}  // namespace platform

namespace platform::sdl {

// The key code the stage gets for an SDL key: digits (also keypad digits) as their ASCII
// codes, Backspace 8, Enter (also keypad Enter) 13, the device back key as keys::Back,
// other keys as SDL's key code.
int keyCodeFor(SDL_Keycode key);

class InputRouter {
 public:
  InputRouter(Stage& stage, Lifecycle& lifecycle) : stage_(stage), life_(lifecycle) {}
  ~InputRouter();
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // The stage's size in pixels for the window's size in points: pointer positions reach
  // the stage in its pixels (the render output's, unless the stage is stretched over it).
  void setOutput(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

  // True when the event was input for the game (the caller redraws).
  bool handle(const SDL_Event& e);

  bool active() const { return active_; }
  bool handCursorShown() const { return handShown_; }

 private:
  void setActive(bool on);
  bool route(const SDL_Event& e);
  void updateCursor();
  Stage& stage_;
  Lifecycle& life_;
  double pxPerPointX_ = 1, pxPerPointY_ = 1;
  int outW_ = 1024, outH_ = 768;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  bool active_ = true;
  bool handShown_ = false;
  SDL_Cursor* hand_ = nullptr;  // made on first need; SDL's cursor outside a window stays as it is
};

}  // namespace platform::sdl
