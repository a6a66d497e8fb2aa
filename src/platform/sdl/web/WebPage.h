#pragma once
// The browser page around the game, for the web build: what the SDL backend does not reach
// of the page itself (web/page.js and web/library.js hold the page's side). The page
// mounts the browser's persistent storage as the store folder before the game starts,
// keeps the screen awake, gives a phone's keyboard a field to type in, and turns the
// browser's back step into the device back key.
#include <string>

namespace platform {
class Stage;
}

namespace platform::sdl {

class WebPage {
 public:
  // The store folder: the browser's persistent storage, written through after each write.
  static std::string storeFolder() { return "/store"; }
  // Asks the browser to keep the screen on (its wake lock) while the page is shown.
  static void keepAwake(bool on);
  // Shows the page's text field over the game's focused input field (canvas pixels) and
  // focuses it, so that a phone opens its keyboard; what is typed reaches the game as
  // text and keys. Hidden again with `on` false.
  static void textEntry(bool on, double x, double y, double width, double height);
  // Whether the page is shown (not in a background tab, not behind the home screen).
  static bool shown();
  // The first picture is on the screen: the page is ready for input.
  static void firstFrame();
  // How long a pass of the loop took, and whether it drew a frame (the page's frame
  // statistics).
  static void passTimed(double ms, bool drew);
  // The game has ended (the back key): the page leaves it, once the store is written.
  static void leave();
  // The stage the page's queries read, and its canvas pixels per stage pixel.
  static void showing(const Stage* stage, double scaleX, double scaleY);
  // The visible objects named `name`, or of the class `name`, (every named one for an
  // empty name) with their class, bounds in canvas pixels and text (a text field's), and
  // those of their visible children, as a JSON list: what the browser tests find and touch.
  static std::string query(const std::string& name);
};

}  // namespace platform::sdl
