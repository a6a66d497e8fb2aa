#pragma once
// The shared frame of the menu screens: built when the screen is first added to the
// display, ended when Main switches away. A screen of drawn art lies on its background
// picture; the plain frame (a dark backdrop, a heading and rows of labelled buttons) serves
// a screen whose art is not drawn yet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "general/MenuLayout.h"
#include "general/TextButton.h"
#include "platform/core/Scope.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/InvisibleButton.h"
#include "platform/display/TextField.h"

class Main;

class MenuScreen : public platform::Sprite {
 public:
  // `main` may be null for a screen that finds Main as its display parent once added. A
  // screen with `backgroundArt` shows that picture; without, the plain frame with `title`.
  MenuScreen(Main* main, std::string title, std::string backgroundArt = "");

  Main* main() const { return main_; }
  std::shared_ptr<platform::TextField> heading;  // the plain frame's heading
  std::shared_ptr<platform::Clip> background;    // the drawn art
  // Every button by its name (the screen key it leads to, or its role).
  std::shared_ptr<TextButton> button(const std::string& name) const;
  // Ends everything the screen started; Main calls it when it switches away.
  void closeScreen() { scope_.end(); }
  // Every object built from the screen's layout table, in table order.
  const std::vector<MenuLayout::Placed>& laidOut() const { return laid_; }

 protected:
  void onStageChanged(platform::Stage* stage) override;
  // Builds the screen's own controls (called once, on the first add, with main() set).
  virtual void build() = 0;
  // A plain button placed at (x, y) in the design space that runs `onClick`.
  std::shared_ptr<TextButton> addButton(const std::string& name, const std::string& label, double x, double y,
                                        std::function<void()> onClick, double width = 220);
  // A button of the art at (x, y): a picture of w x h (origin at its centre) under a label.
  // Its action is wired by the caller.
  std::shared_ptr<TextButton> addArtButton(const std::string& name, const std::string& label,
                                           const std::string& art, double x, double y, double w, double h,
                                           double textSize = 20);
  // A transparent hit area of w x h at (x, y), over a label that the art draws.
  std::shared_ptr<platform::InvisibleButton> addHitArea(const std::string& name, double x, double y, double w,
                                                        double h);
  // A text box placed at (x, y), added to the screen.
  std::shared_ptr<platform::TextField> addText(const std::string& name, const std::string& text, double x,
                                               double y, double width, double height, double size = 20,
                                               bool multiline = false, uint32_t color = 0xFFFFFF);
  // Builds a layout table onto the screen (its buttons are found by button()).
  const std::vector<MenuLayout::Placed>& lay(const MenuLayout::Table& table);
  // The control of the layout named `name`.
  template <class T>
  std::shared_ptr<T> laid(const std::string& name) const {
    return MenuLayout::find<T>(laid_, name);
  }
  const platform::Scope& scope() const { return scope_; }

 private:
  Main* main_;
  std::string title_;
  std::string art_;
  platform::Scope scope_;
  bool built_ = false;
  std::vector<std::shared_ptr<TextButton>> buttons_;
  std::vector<MenuLayout::Placed> laid_;
};
