#pragma once
// The base of the command panels: a title, up to five button slots and a close button.
// The panel can be dragged while pressed. Each panel class fills its slots in its
// constructor and overrides the slot handlers and keyDownHandler.
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextField.h"

class Level;
class Aircraft;

class PanelSuper : public platform::Sprite {
 public:
  // `infoParameter` is the text the level passes in (the runway text or a fixed title).
  PanelSuper(Level& p, Aircraft& aircraft, const std::string& infoParameter);
  ~PanelSuper() override;

  std::shared_ptr<platform::Clip> panelCloseButton;
  Aircraft* aircraft;
  Level* p;
  std::shared_ptr<platform::Clip> button_1, button_2, button_3, button_4, button_5;
  platform::Point button_1_position, button_2_position, button_3_position, button_4_position,
      button_5_position;
  std::shared_ptr<platform::TextField> infoText;
  std::shared_ptr<platform::TextField> button1text, button2text, button3text, button4text,
      button5text;
  platform::TextFormat format;
  static constexpr double w = 287;
  static constexpr double h = 140;
  static constexpr platform::Point bigButton_textPosition{110, 4};
  static constexpr platform::Point leftButton_textPosition{48, 4};
  static constexpr platform::Point rightButton_textPosition{41, 4};
  std::string infoParameter;

  void init();
  virtual void button_1_clicked() {}
  virtual void button_2_clicked() {}
  virtual void button_3_clicked() {}
  virtual void button_4_clicked() {}
  virtual void button_5_clicked() {}
  void panelCloseButton_clicked();
  void configButton(platform::DisplayObject& button, platform::Point point,
                    platform::TextField& buttonText, platform::Point position,
                    platform::Point textPosition, const std::string& text);
  void clickToDrag(const platform::PointerEvent& event);
  void releaseToDrop();
  // Removes the panel's own pointer hooks, then remove().
  void closePanel();
  // Asks the level to close its open panel.
  void remove();
  virtual void keyDownHandler(int keyCode) {}

  bool dragging() const { return dragging_; }

 private:
  platform::Scope hooks_;  // the panel's own pointer hooks
  bool initDone_ = false;
  bool dragging_ = false;
  platform::Point grab_;
  platform::Connection dragMove_;
};
