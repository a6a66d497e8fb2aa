#pragma once
// The root of the display tree, sized in screen pixels. The game stretches its own root
// object onto it; pointer points arrive in screen pixels and each object's handlers get
// them mapped into its own space, so the stretch is undone per axis.
//
// Each display frame the stage advances its playing clips (before the game's frame
// handlers, since it connects to the scheduler first), in the order of the tree (a parent
// before its children, earlier children first). The clips keep the stage's list of those
// that play on it themselves, so a frame costs nothing for the many clips that rest; the
// list is put in tree order again only when clips joined it or children were reordered.
// Pointer events go to the topmost
// object under the point that takes presses, then bubble to its parents and the stage;
// a point over nothing goes to the stage alone.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

namespace platform {

class Clip;
class TextField;

namespace keys {
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Digit1 = 49;        // "1" to "5" are 49 to 53
constexpr int Back = 0x4000010E;  // the device back key (SDL's AC Back)
}  // namespace keys

class Stage : public DisplayObject {
 public:
  Stage(Scheduler& scheduler, int screenWidth, int screenHeight);
  ~Stage() override;

  Scheduler& scheduler() const { return sched_; }
  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void resize(int width, int height);  // emits resized
  Signal<> resized;

  // ---- input from the backend, in screen pixels
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  // A mouse wheel turned at a point: `steps` positive away from the user (scroll up).
  void pointerWheel(double x, double y, double steps);
  void keyDown(int keyCode);                // Backspace and Enter also edit the focused field
  void textInput(const std::string& utf8);  // typed text for the focused field
  Signal<int> keyDownEvent;                 // every key, with its code
  // Each pointer move, in screen pixels, before it is delivered: a dragged object follows
  // the pointer here, so the move then finds it under the pointer.
  Signal<Point> pointerMoving;

  // The focused input field, held weakly: none once it is destroyed or off this stage.
  TextField* focus() const;
  void setFocus(TextField* field);  // nullptr clears; a newly focused field's caret goes to its end
  Point pointer() const { return pointer_; }
  // Whether the object under the pointer (or one of its parents) asks for the pointing hand;
  // false once that object has left the stage.
  bool handCursor() const;

  // Advances playing clips by one frame (also run by the scheduler each frame).
  void stepClips();
  // How many clips play on the stage.
  size_t playingClips() const { return playing_.size(); }

  struct Path;  // the objects one pointer event visits (defined where it is dispatched)

  // ---- for whoever draws
  // A style of text the game is about to show (a level's popups), at `scale` on the stage:
  // whoever draws opens its font at the size it will be drawn at and renders its characters
  // once, ahead and a few a frame, so that the frame first showing such a text does not
  // make them. Each style is listed once.
  struct TextStyle {
    std::string font;
    bool bold = false;
    double size = 12;
    double scale = 1;
  };
  void keepTextReady(const TextFormat& format, double scale);
  const std::vector<TextStyle>& textKeptReady() const { return textReady_; }

 private:
  friend class Clip;
  friend class DisplayObject;
  Path arrive(double x, double y);
  void listClip(Clip& clip);    // the clip plays on this stage now
  void unlistClip(Clip& clip);  // it stopped or left
  void childrenReordered() { playingSorted_ = false; }
  void sortPlaying();

  Scheduler& sched_;
  Scope scope_;
  int width_;
  int height_;
  std::weak_ptr<DisplayObject> focus_;
  Point pointer_;
  // Objects are remembered weakly; the stage itself may not be owned by a shared
  // pointer, so it is remembered by a flag.
  std::weak_ptr<DisplayObject> pressed_;
  bool pressedStage_ = false;
  std::weak_ptr<DisplayObject> hovered_;
  bool hoveredStage_ = false;
  std::vector<Clip*> playing_;  // the clips playing on this stage
  bool playingSorted_ = true;   // playing_ is in tree order
  std::vector<TextStyle> textReady_;
};

}  // namespace platform
