#pragma once
// The command panel of an aircraft: a title, up to three rows of buttons in five slots and
// a close button. Each panel class is this one base built from its table (PanelTables.h):
// a button, or the digit key its caption begins with, gives the aircraft one command and
// closes the panel. The panel can be dragged while pressed.
#include <array>
#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextField.h"

class Level;
class Aircraft;
struct PanelTable;

class PanelSuper : public platform::Sprite {
 public:
  // A bare panel: the close button and `infoParameter` as its title, no buttons.
  PanelSuper(Level& p, Aircraft& aircraft, const std::string& infoParameter);
  // The panel of a table; `infoParameter` is the text the level passes in (the runway
  // text or a fixed title).
  PanelSuper(Level& p, Aircraft& aircraft, const std::string& infoParameter, const PanelTable& table);
  ~PanelSuper() override;

  // The panel of a class ("Panel_inbound", ...); an unknown class gives a bare panel (logged).
  static std::shared_ptr<PanelSuper> create(const std::string& panelClass, Level& p, Aircraft& aircraft,
                                            const std::string& infoParameter);

  std::shared_ptr<platform::Clip> panelCloseButton;
  Aircraft* aircraft;
  Level* p;
  std::shared_ptr<platform::Clip> button_1, button_2, button_3, button_4, button_5;
  platform::Point button_1_position, button_2_position, button_3_position, button_4_position,
      button_5_position;
  std::shared_ptr<platform::TextField> infoText;
  std::shared_ptr<platform::TextField> button1text, button2text, button3text, button4text, button5text;
  platform::TextFormat format;
  static constexpr double w = 287;
  static constexpr double h = 140;
  static constexpr platform::Point bigButton_textPosition{110, 4};
  static constexpr platform::Point leftButton_textPosition{48, 4};
  static constexpr platform::Point rightButton_textPosition{41, 4};
  std::string infoParameter;
  std::string panelClass;  // the class it was built as; empty for a bare panel

  // Catalog names of the panel's art.
  static constexpr const char* backgroundAsset = "PanelFrame";
  static constexpr const char* closeButtonAsset = "ClosePanelButton";
  static constexpr const char* bigButtonAsset = "BigButton";
  static constexpr const char* leftButtonAsset = "LeftButton";
  static constexpr const char* rightButtonAsset = "RightButton";

  void init();
  virtual void button_1_clicked() { buttonClicked(1); }
  virtual void button_2_clicked() { buttonClicked(2); }
  virtual void button_3_clicked() { buttonClicked(3); }
  virtual void button_4_clicked() { buttonClicked(4); }
  virtual void button_5_clicked() { buttonClicked(5); }
  void panelCloseButton_clicked();
  void configButton(platform::DisplayObject& button, platform::Point point, platform::TextField& buttonText,
                    platform::Point position, platform::Point textPosition, const std::string& text);
  void clickToDrag(const platform::PointerEvent& event);
  void releaseToDrop();
  // Removes the panel's own pointer hooks, then remove().
  void closePanel();
  // Asks the level to close its open panel.
  void remove();
  // Keys "1" to "5" (codes 49 to 53) act on the shown button whose caption begins with
  // that digit; any other key, or a digit without a shown button, does nothing.
  virtual void keyDownHandler(int keyCode);

  bool dragging() const { return dragging_; }
  // The caption of a slot (1 to 5), or "" when the slot is empty.
  std::string caption(int slot) const;
  // The slot that a key acts on, or 0.
  int slotForKey(int keyCode) const;
  // The button handler of slot 1 to 5 (another slot: nothing).
  void clickSlot(int slot);

 private:
  void build(const std::string& title, double titleY);
  void addButton(int slot, int row, int kind, const std::string& text);
  // A button's handler: its own hook goes first, then its command runs and the panel closes.
  void buttonClicked(int slot);
  std::shared_ptr<platform::Clip>& buttonAt(int slot);
  std::shared_ptr<platform::TextField>& textAt(int slot);
  platform::Point& positionAt(int slot);

  const PanelTable* table_ = nullptr;
  std::array<int, 6> rowOfSlot_{};  // the table row index + 1 that each slot shows; 0: empty
  std::array<platform::Connection, 6> buttonHooks_;
  platform::Scope hooks_;  // the panel's own pointer hooks
  bool initDone_ = false;
  bool dragging_ = false;
  platform::Point grab_;
  platform::Connection dragMove_;
};
