#pragma once
// The shared frame of the plain menu screens: a dark backdrop, a heading and rows of
// labelled buttons, built when the screen is first added to the display.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "general/TextButton.h"
#include "platform/core/Scope.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class Main;

class MenuScreen : public platform::Sprite {
 public:
  // `main` may be null for a screen that finds Main as its display parent once added.
  MenuScreen(Main* main, std::string title);

  Main* main() const { return main_; }
  std::shared_ptr<platform::TextField> heading;
  // Every button by its name (the screen key it leads to, or its role).
  std::shared_ptr<TextButton> button(const std::string& name) const;
  // Ends everything the screen started; Main calls it when it switches away.
  void closeScreen() { scope_.end(); }

 protected:
  void onStageChanged(platform::Stage* stage) override;
  // Builds the screen's own controls (called once, on the first add, with main() set).
  virtual void build() = 0;
  // A button placed at (x, y) in the design space that runs `onClick`.
  std::shared_ptr<TextButton> addButton(const std::string& name, const std::string& label,
                                        double x, double y, std::function<void()> onClick,
                                        double width = 220);
  // A white text box placed at (x, y), added to the screen.
  std::shared_ptr<platform::TextField> addText(const std::string& name, const std::string& text,
                                               double x, double y, double width, double height,
                                               double size = 20, bool multiline = false);
  // A button that leads on with `key` through Main.nextEvent.
  std::shared_ptr<TextButton> addLink(const std::string& key, const std::string& label,
                                      double x, double y, double width = 220);
  const platform::Scope& scope() const { return scope_; }

 private:
  Main* main_;
  std::string title_;
  platform::Scope scope_;
  bool built_ = false;
  std::vector<std::shared_ptr<TextButton>> buttons_;
};
