#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace platform {

// The objects an event visits: the target, its parents and the stage, each kept alive
// for the whole dispatch so that a handler may remove or replace its own object.
struct Stage::Path {
  std::vector<DisplayObject*> objects;
  std::vector<DisplayObject::Ptr> keep;
  DisplayObject* target() const { return objects.front(); }
};

namespace {

using Path = Stage::Path;

Path pathFrom(DisplayObject* target) {
  Path p;
  for (DisplayObject* o = target; o; o = o->parent()) {
    p.objects.push_back(o);
    if (auto owner = o->weak_from_this().lock()) p.keep.push_back(std::move(owner));
  }
  return p;
}

void dispatch(Signal<PointerEvent&> DisplayObject::*signal, const Path& path, Point at, double delta = 0) {
  if (path.objects.empty()) return;
  PointerEvent e;
  e.delta = delta;
  e.stageX = at.x;
  e.stageY = at.y;
  e.target = path.objects.front();
  for (DisplayObject* o : path.objects) {
    const Point local = o->globalToLocal(at);
    e.localX = local.x;
    e.localY = local.y;
    e.currentTarget = o;
    (o->*signal).emit(e);
    if (e.propagationStopped) break;
  }
}

// Where an object lies in the tree: the index of each of its ancestors (from the top) and
// of itself among its siblings. Compared as words, these give the tree's order.
std::vector<int> treePlace(const DisplayObject& o) {
  std::vector<int> place;
  for (const DisplayObject* c = &o; c->parent(); c = c->parent())
    place.push_back(c->parent()->getChildIndex(c));
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

Stage::Stage(Scheduler& scheduler, int screenWidth, int screenHeight)
    : sched_(scheduler), width_(screenWidth), height_(screenHeight) {
  stage_ = this;
  sched_.onFrame(scope_, [this] { stepClips(); });
}

Stage::~Stage() {
  scope_.end();
  // Objects the game still holds outlive the stage: detach them without announcing
  // anything, since the listeners may already be gone.
  std::vector<DisplayObject*> stack{this};
  while (!stack.empty()) {
    DisplayObject* o = stack.back();
    stack.pop_back();
    o->stage_ = nullptr;
    o->stageSet();
    for (const auto& c : o->children_) stack.push_back(c.get());
  }
  for (auto& c : children_) c->parent_ = nullptr;
  children_.clear();
}

void Stage::resize(int width, int height) {
  width_ = width;
  height_ = height;
  resized.emit();
}

// Where the pointer now is: the topmost object there that takes presses (else the
// stage), with over and out sent when that changed.
Stage::Path Stage::arrive(double x, double y) {
  pointer_ = Point{x, y};
  DisplayObject* hit = hitTest(x, y);
  Path path = pathFrom(hit ? hit : this);
  DisplayObject* now = path.target();
  auto before = hovered_.lock();
  DisplayObject* old = before ? before.get() : (hoveredStage_ ? this : nullptr);
  if (old != now) {
    hovered_ = now->weak_from_this();
    hoveredStage_ = now == this;
    if (old && old->stage() == this) dispatch(&DisplayObject::out, pathFrom(old), pointer_);
    if (now->stage() == this) dispatch(&DisplayObject::over, path, pointer_);
  }
  return path;
}

bool Stage::handCursor() const {
  auto hovered = hovered_.lock();
  if (!hovered || hovered->stage() != this) return false;
  for (const DisplayObject* o = hovered.get(); o; o = o->parent())
    if (o->useHandCursor) return true;
  return false;
}

void Stage::pointerDown(double x, double y) {
  const Path path = arrive(x, y);
  DisplayObject* t = path.target();
  pressed_ = t->weak_from_this();
  pressedStage_ = t == this;
  if (t->kind() == Kind::Text) {
    auto* field = static_cast<TextField*>(t);
    if (field->input) setFocus(field);
  }
  dispatch(&DisplayObject::press, path, pointer_);
}

void Stage::pointerMove(double x, double y) {
  pointerMoving.emit(Point{x, y});
  dispatch(&DisplayObject::move, arrive(x, y), pointer_);
}

void Stage::pointerWheel(double x, double y, double steps) {
  dispatch(&DisplayObject::wheel, arrive(x, y), pointer_, steps);
}

void Stage::pointerUp(double x, double y) {
  const Path path = arrive(x, y);
  DisplayObject* t = path.target();
  auto pressed = pressed_.lock();
  const bool same = pressed ? pressed.get() == t : (pressedStage_ && t == this);
  pressed_.reset();
  pressedStage_ = false;
  dispatch(&DisplayObject::release, path, pointer_);
  // A release handler may have taken the object off the stage; a click then has no path.
  if (same && t->stage() == this) dispatch(&DisplayObject::click, pathFrom(t), pointer_);
}

void Stage::keyDown(int keyCode) {
  keyDownEvent.emit(keyCode);
  TextField* field = focus();
  if (!field) return;
  if (keyCode == keys::Backspace)
    field->backspace();
  else if (keyCode == keys::Enter)
    field->pressEnter();
}

void Stage::textInput(const std::string& utf8) {
  if (TextField* field = focus()) field->insertText(utf8);
}

TextField* Stage::focus() const {
  auto f = focus_.lock();
  if (!f || f->stage() != this) return nullptr;
  return static_cast<TextField*>(f.get());
}

void Stage::setFocus(TextField* field) {
  if (!field) {
    focus_.reset();
    return;
  }
  if (focus() == field) return;
  focus_ = field->weak_from_this();
  field->caret_ = field->text.size();
}

void Stage::listClip(Clip& clip) {
  playing_.push_back(&clip);
  playingSorted_ = playing_.size() < 2;
}

// Leaving keeps the others in order.
void Stage::unlistClip(Clip& clip) {
  auto it = std::find(playing_.begin(), playing_.end(), &clip);
  if (it != playing_.end()) playing_.erase(it);
}

void Stage::sortPlaying() {
  std::vector<std::pair<std::vector<int>, Clip*>> placed;
  placed.reserve(playing_.size());
  for (Clip* c : playing_) placed.emplace_back(treePlace(*c), c);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < placed.size(); ++i) playing_[i] = placed[i].second;
  playingSorted_ = true;
}

void Stage::keepTextReady(const TextFormat& format, double scale) {
  for (const TextStyle& t : textReady_)
    if (t.font == format.font && t.bold == format.bold && t.size == format.size && t.scale == scale) return;
  textReady_.push_back(TextStyle{format.font, format.bold, format.size, scale});
}

void Stage::stepClips() {
  if (playing_.empty()) return;
  if (!playingSorted_) sortPlaying();
  // The clips that play as the frame begins, each kept alive while it steps. A frame action
  // may take other clips off the stage or stop them; those do not step. Clips that a frame
  // action starts step from the next frame.
  std::vector<std::shared_ptr<Clip>> clips;
  clips.reserve(playing_.size());
  for (Clip* c : playing_)
    if (auto owned = std::static_pointer_cast<Clip>(c->weak_from_this().lock()))
      clips.push_back(std::move(owned));
  for (auto& c : clips)
    if (c->stage() == this && c->playing()) c->step();
}

}  // namespace platform
