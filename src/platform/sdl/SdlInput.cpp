/*
 * Turns SDL events into pointer, key and text calls on the stage and into life-cycle signals.
 * handle() gives each event to route(), whose answer tells the caller whether the stage was given
 * input, and refreshes the cursor after such an event. Positions reach the stage in output pixels,
 * using the sizes last given to setOutput(), so that must be called again whenever the window
 * changes size. The mouse and one finger share a single pointer: while either is down, a press of
 * the other is refused.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/core/Lifecycle.h"
#include "platform/display/Stage.h"

namespace platform::sdl {

// Keypad digits become the character codes of the digits: SDLK_KP_3 gives '1' + 2 = '3'. SDL
// numbers keypad 0 after 9, so it needs its own case.
int keyCodeFor(SDL_Keycode key) {
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0:
      return '0';
    case SDLK_BACKSPACE:
      return keys::Backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return keys::Enter;
    case SDLK_AC_BACK:
      return keys::Back;
    default:
      return static_cast<int>(key);
  }
}

InputRouter::~InputRouter() {
  if (hand_) SDL_FreeCursor(hand_);
}

void InputRouter::updateCursor() {
  const bool want = stage_.handCursor();
  // The hand cursor is made at its first use and kept, and SDL is called only when the wanted
  // shape changes.
  if (want == handShown_) return;
  handShown_ = want;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (want && !hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_Cursor* cursor = want ? hand_ : SDL_GetDefaultCursor();
  if (cursor) SDL_SetCursor(cursor);
}

void InputRouter::setOutput(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  outW_ = pixelWidth;
  outH_ = pixelHeight;
  // A 1024-point window with 2048 pixels gives 2, so a click at x = 100 reaches the stage at 200.
  // A window side of 0 gives 1 instead of a division by zero.
  pxPerPointX_ = windowWidth > 0 ? static_cast<double>(pixelWidth) / windowWidth : 1;
  pxPerPointY_ = windowHeight > 0 ? static_cast<double>(pixelHeight) / windowHeight : 1;
}

void InputRouter::setActive(bool on) {
  // Losing focus and going to the background can both report the same change; listeners hear it
  // once.
  if (on == active_) return;
  active_ = on;
  if (on)
    life_.activated.emit();
  else
    life_.deactivated.emit();
}

bool InputRouter::handle(const SDL_Event& e) {
  const bool handled = route(e);
  if (handled) updateCursor();
  return handled;
}

bool InputRouter::route(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_)
        return false;
      mouseDown_ = true;
      stage_.pointerDown(e.button.x * pxPerPointX_, e.button.y * pxPerPointY_);
      return true;
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was accepted, so the stage gets no release for a press
      // refused during a touch.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        return false;
      mouseDown_ = false;
      stage_.pointerUp(e.button.x * pxPerPointX_, e.button.y * pxPerPointY_);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
      stage_.pointerMove(e.motion.x * pxPerPointX_, e.motion.y * pxPerPointY_);
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
      double steps = e.wheel.preciseY;
      // A flipped wheel reports its steps with the opposite sign; this undoes it.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps == 0) return false;
      stage_.pointerWheel(e.wheel.mouseX * pxPerPointX_, e.wheel.mouseY * pxPerPointY_, steps);
      return true;
    }
    case SDL_FINGERDOWN:
      // Further fingers are ignored until the followed one lifts.
      if (fingerDown_ || mouseDown_) return false;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window: 0.5 across 1024 pixels is 512.
      stage_.pointerMove(e.tfinger.x * outW_, e.tfinger.y * outH_);  // hover first, as a mouse would
      stage_.pointerDown(e.tfinger.x * outW_, e.tfinger.y * outH_);
      return true;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
      stage_.pointerMove(e.tfinger.x * outW_, e.tfinger.y * outH_);
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
      fingerDown_ = false;
      stage_.pointerUp(e.tfinger.x * outW_, e.tfinger.y * outH_);
      return true;
    case SDL_KEYDOWN: {
      int code = keyCodeFor(e.key.keysym.sym);
      // Held keys repeat only for Backspace: a held digit must not press a button again.
      if (e.key.repeat && code != keys::Backspace) return false;
      // The stage sees the key before any exit or back signal.
      stage_.keyDown(code);
      if (code == keys::Escape && !life_.isDevice) {
        life_.exit();  // as the back key ends the game on a device
      } else if (code == keys::Back || code == keys::Escape) {
        life_.backKey.emit();
      }
      return true;
    }
    case SDL_TEXTINPUT:
      stage_.textInput(e.text.text);
      return true;
    case SDL_WINDOWEVENT:
#ifdef __EMSCRIPTEN__
      // The page hidden (another tab, the phone's home screen) or shown again; its focus
      // moves to the page's text field while a name is typed, and means nothing here.
      if (e.window.event == SDL_WINDOWEVENT_HIDDEN) setActive(false);
      if (e.window.event == SDL_WINDOWEVENT_SHOWN) setActive(true);
#else
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
#endif
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      return false;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      return false;
    default:
      return false;
  }
}

}  // namespace platform::sdl
