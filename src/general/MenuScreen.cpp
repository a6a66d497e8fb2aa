/*
 * Builds a menu screen once, on the first stage change that finds both a stage and a Main, then
 * hands over to the subclass's build(). Controls come either from a layout table or from the
 * single add methods, and both feed the list that button() searches. Handlers tied to the screen's
 * scope stop when closeScreen() ends it.
 */
#include "general/MenuScreen.h"

#include "general/Main.h"
#include "platform/Platform.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

MenuScreen::MenuScreen(Main* main, std::string title, std::string backgroundArt)
    : main_(main), title_(std::move(title)), art_(std::move(backgroundArt)) {}

void MenuScreen::onStageChanged(platform::Stage* stage) {
  // A null stage means the screen is off the display. Adding it again later must not build a
  // second set of controls.
  if (!stage || built_) return;
  if (!main_) main_ = dynamic_cast<Main*>(parent());
  if (!main_) return;  // not on Main yet: build once it is
  // Set before the first child is added, so a further stage change during building returns at the
  // guard above.
  built_ = true;

  if (!art_.empty()) {
    background = std::make_shared<platform::Clip>(main_->platform().catalog, art_);
    background->name = "background";
    addChild(background);
    build();
    // A screen with drawn art leaves here, so its `heading` stays null.
    return;
  }
  auto backdrop = std::make_shared<platform::Shape>();
  backdrop->fillRect(platform::Rect{0, 0, 1024, 768}, 0x14243A);
  backdrop->fillRect(platform::Rect{0, 0, 1024, 90}, 0x1E3A5C);
  addChild(backdrop);

  heading = makeText(title_, 40, 0xF3D9A4, 1024, 56);
  heading->format.bold = true;
  heading->format.align = platform::TextFormat::Align::Center;
  heading->y = 18;
  addChild(heading);

  build();
}

std::shared_ptr<TextButton> MenuScreen::button(const std::string& name) const {
  // The first button of that name wins, so names should be unique within a screen; callers must
  // expect null for an unknown one.
  for (const auto& b : buttons_)
    if (b->name == name) return b;
  return nullptr;
}

std::shared_ptr<TextButton> MenuScreen::addButton(const std::string& name, const std::string& label, double x,
                                                  double y, std::function<void()> onClick, double width) {
  TextButton::Style style;
  style.width = width;
  auto b = std::make_shared<TextButton>(main_->platform().catalog, label, style);
  b->name = name;
  b->x = x;
  b->y = y;
  // `onClick` must not be empty, since calling an empty std::function throws. The connection ends
  // with the screen's scope.
  b->click.connect(scope_, [fn = std::move(onClick)](platform::PointerEvent&) { fn(); });
  addChild(b);
  buttons_.push_back(b);
  return b;
}

std::shared_ptr<TextButton> MenuScreen::addArtButton(const std::string& name, const std::string& label,
                                                     const std::string& art, double x, double y, double w,
                                                     double h, double textSize) {
  auto b = MenuLayout::artButton(main_->platform().catalog, name, label, art, w, h, textSize);
  b->x = x;
  b->y = y;
  addChild(b);
  buttons_.push_back(b);
  return b;
}

// May be called for several tables: the result holds everything laid so far, not just this table's
// objects. The records point at the table's rows, so the table has to live as long as they are
// used.
const std::vector<MenuLayout::Placed>& MenuScreen::lay(const MenuLayout::Table& table) {
  for (MenuLayout::Placed& p : MenuLayout::build(*this, table, main_->platform().catalog, scope_)) {
    // Done before the record is moved away on the next line, which empties `p.object`.
    if (auto b = std::dynamic_pointer_cast<TextButton>(p.object)) buttons_.push_back(b);
    laid_.push_back(std::move(p));
  }
  return laid_;
}

// The area is not entered in the button list, so button() does not find it; the caller keeps the
// returned pointer.
std::shared_ptr<platform::InvisibleButton> MenuScreen::addHitArea(const std::string& name, double x, double y,
                                                                  double w, double h) {
  auto area = std::make_shared<platform::InvisibleButton>(w, h);
  area->name = name;
  area->x = x;
  area->y = y;
  addChild(area);
  return area;
}

std::shared_ptr<platform::TextField> MenuScreen::addText(const std::string& name, const std::string& text,
                                                         double x, double y, double width, double height,
                                                         double size, bool multiline, uint32_t color) {
  auto t = makeText(text, size, color, width, height, multiline);
  t->name = name;
  t->x = x;
  t->y = y;
  addChild(t);
  return t;
}
