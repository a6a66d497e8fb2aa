/*
 * Lays out an aircraft's command panel and turns a click or a digit key into one command on that
 * aircraft. Construction draws the frame, title and close button, then fills the slots whose table
 * rows pass their tests; the close and drag hooks follow when the panel signals that it was added.
 * Clicks and keys meet in clickSlot, which goes through the virtual handlers to buttonClicked,
 * where the row's command runs before the panel closes. Closing ends the hooks first and then
 * leaves the removal to the level.
 */
#include "panels/PanelSuper.h"

#include "general/Aircraft.h"
#include "levels/Level.h"
#include "panels/PanelTables.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"

namespace {

// Button heights by row, measured from the panel's top edge; rows count from 1, so the entry at
// index 0 is a filler that addButton never reads.
constexpr double rowY[] = {0, 32, 65, 98};
constexpr double buttonHeight = 28;
// The button widths put each caption's centre on its button's centre.
constexpr double bigWidth = 220, leftWidth = 96, rightWidth = 82;

}  // namespace

PanelSuper::PanelSuper(Level& level, Aircraft& ac, const std::string& info)
    : aircraft(&ac), p(&level), infoParameter(info) {
  build(info, -65);
}

// The table is kept by pointer and read again at a click, so it must outlive the panel.
PanelSuper::PanelSuper(Level& level, Aircraft& ac, const std::string& info, const PanelTable& table)
    : aircraft(&ac), p(&level), infoParameter(info), panelClass(table.panelClass), table_(&table) {
  name = table.panelClass;
  build(table.title ? table.title(ac, info) : info, table.titleY);
  for (size_t i = 0; i < table.buttons.size(); ++i) {
    const PanelButtonRow& row = table.buttons[i];
    // The first row whose test passes takes the slot and later rows for it are skipped, so a table
    // can put an unconditional row last as the fallback.
    if (row.slot < 1 || row.slot > 5 || rowOfSlot_[row.slot] != 0) continue;
    // Tests run once, here; an open panel does not change its buttons when the aircraft's state
    // changes.
    if (row.shown && !row.shown(ac)) continue;
    rowOfSlot_[row.slot] = static_cast<int>(i) + 1;
    addButton(row.slot, row.row, static_cast<int>(row.kind), row.caption ? row.caption(ac, info) : "");
  }
}

PanelSuper::~PanelSuper() = default;

std::shared_ptr<PanelSuper> PanelSuper::create(const std::string& panelClass, Level& level, Aircraft& ac,
                                               const std::string& info) {
  if (const PanelTable* table = panelTable(panelClass))
    return std::make_shared<PanelSuper>(level, ac, info, *table);
  level.platform().log.write("PanelSuper: no panel class " + panelClass + "; a bare panel opens");
  auto bare = std::make_shared<PanelSuper>(level, ac, info);
  // Only the name is set: table_ stays null, so buttonClicked ignores each slot of a bare panel.
  bare->panelClass = panelClass;
  return bare;
}

void PanelSuper::build(const std::string& title, double titleY) {
  format.font = "Verdana";
  format.size = 14;
  format.color = 0xFFFFFF;
  format.align = platform::TextFormat::Align::Center;

  auto& catalog = p->platform().catalog;
  addChild(std::make_shared<platform::Clip>(catalog, backgroundAsset));
  panelCloseButton = std::make_shared<platform::Clip>(catalog, closeButtonAsset);
  panelCloseButton->name = closeButtonAsset;
  // Positions are relative to the panel's centre, with w and h as its full size: the button sits
  // at 143.5 - 13 = 130.5 across and -70 + 13 = -57 down.
  panelCloseButton->x = w / 2 - 13;
  panelCloseButton->y = -h / 2 + 13;
  addChild(panelCloseButton);

  // The title is centred in the band left of the close button, wide enough for the
  // longest title ("IMMEDIATE TAKEOFF RUNWAY 27L").
  infoText = std::make_shared<platform::TextField>();
  infoText->name = "infoText";
  infoText->format = format;
  infoText->width = 258;
  infoText->height = 20;
  infoText->x = -140;
  infoText->y = titleY;
  infoText->mouseEnabled = false;
  infoText->text = title;
  addChild(infoText);

  added.connect(hooks_, [this] { init(); });
}

// A slot outside 1 to 4 yields the fifth button, so the range must be checked before the call, as
// the constructor and caption do.
std::shared_ptr<platform::Clip>& PanelSuper::buttonAt(int slot) {
  switch (slot) {
    case 1:
      return button_1;
    case 2:
      return button_2;
    case 3:
      return button_3;
    case 4:
      return button_4;
    default:
      return button_5;
  }
}

std::shared_ptr<platform::TextField>& PanelSuper::textAt(int slot) {
  switch (slot) {
    case 1:
      return button1text;
    case 2:
      return button2text;
    case 3:
      return button3text;
    case 4:
      return button4text;
    default:
      return button5text;
  }
}

platform::Point& PanelSuper::positionAt(int slot) {
  switch (slot) {
    case 1:
      return button_1_position;
    case 2:
      return button_2_position;
    case 3:
      return button_3_position;
    case 4:
      return button_4_position;
    default:
      return button_5_position;
  }
}

void PanelSuper::addButton(int slot, int row, int kindNumber, const std::string& text) {
  const auto kind = static_cast<PanelButtonKind>(kindNumber);
  const double left = kind == PanelButtonKind::Right ? 162 : 30;
  platform::Point& position = positionAt(slot);
  // Measured from the top left corner; a row outside 1 to 3 falls back to row 1. A right-hand
  // button in row 2 gets (162, 65), which configButton turns into (18.5, -5).
  position = platform::Point{left, rowY[row < 1 || row > 3 ? 1 : row]};

  const char* asset = kind == PanelButtonKind::Big    ? bigButtonAsset
                      : kind == PanelButtonKind::Left ? leftButtonAsset
                                                      : rightButtonAsset;
  auto& button = buttonAt(slot);
  button = std::make_shared<platform::Clip>(p->platform().catalog, asset);
  button->name = "button_" + std::to_string(slot);
  addChild(button);
  // Kept per slot so that buttonClicked can cut this one hook and later tell that the button was
  // used.
  buttonHooks_[static_cast<size_t>(slot)] =
      button->click.connect(hooks_, [this, slot](platform::PointerEvent&) { clickSlot(slot); });

  auto& caption = textAt(slot);
  caption = std::make_shared<platform::TextField>();
  caption->name = "button" + std::to_string(slot) + "text";
  caption->width = kind == PanelButtonKind::Big    ? bigWidth
                   : kind == PanelButtonKind::Left ? leftWidth
                                                   : rightWidth;
  caption->height = buttonHeight - 6;
  const platform::Point textPosition = kind == PanelButtonKind::Big    ? bigButton_textPosition
                                       : kind == PanelButtonKind::Left ? leftButton_textPosition
                                                                       : rightButton_textPosition;
  configButton(*button, position, *caption, position, textPosition, text);
  addChild(caption);
}

void PanelSuper::init() {
  // Being added a second time must not connect the handlers twice.
  if (initDone_) return;
  initDone_ = true;
  panelCloseButton->click.connect(hooks_, [this](platform::PointerEvent&) { panelCloseButton_clicked(); });
  press.connect(hooks_, [this](platform::PointerEvent& e) { clickToDrag(e); });
  release.connect(hooks_, [this](platform::PointerEvent&) { releaseToDrop(); });
}

void PanelSuper::panelCloseButton_clicked() {
  closePanel();
}

void PanelSuper::configButton(platform::DisplayObject& button, platform::Point point,
                              platform::TextField& buttonText, platform::Point position,
                              platform::Point textPosition, const std::string& text) {
  button.x = point.x - w / 2;
  button.y = point.y - h / 2;
  // The caption is centred about its point: its box is laid out around it.
  buttonText.format = format;
  // The caption is added after its button and lies over it, so it must not catch the pointer in
  // the button's place.
  buttonText.mouseEnabled = false;
  // Each text position's x is half its caption width, so the box starts at the button's own x: for
  // a big button 30 + 110 - 143.5 - 110 = -113.5. Change a width and its text position together.
  buttonText.x = position.x + textPosition.x - w / 2 - buttonText.width / 2;
  buttonText.y = position.y + textPosition.y - h / 2;
  buttonText.text = text;
}

std::string PanelSuper::caption(int slot) const {
  if (slot < 1 || slot > 5) return "";
  auto* self = const_cast<PanelSuper*>(this);
  const auto& text = self->textAt(slot);
  return self->buttonAt(slot) && text ? text->text : "";
}

// Keys follow the caption's digit, not the slot number: key code 52 gives '4', and with "4 - SLOW"
// in slot 3 the answer is 3.
int PanelSuper::slotForKey(int keyCode) const {
  if (keyCode < platform::keys::Digit1 || keyCode > platform::keys::Digit1 + 4) return 0;
  const char digit = static_cast<char>('1' + (keyCode - platform::keys::Digit1));
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string c = caption(slot);
    if (!c.empty() && c[0] == digit) return slot;
  }
  return 0;
}

void PanelSuper::keyDownHandler(int keyCode) {
  // An unmatched key gives slot 0, which clickSlot ignores.
  clickSlot(slotForKey(keyCode));
}

void PanelSuper::clickSlot(int slot) {
  switch (slot) {
    case 1:
      button_1_clicked();
      break;
    case 2:
      button_2_clicked();
      break;
    case 3:
      button_3_clicked();
      break;
    case 4:
      button_4_clicked();
      break;
    case 5:
      button_5_clicked();
      break;
    default:
      break;
  }
}

void PanelSuper::buttonClicked(int slot) {
  if (slot < 1 || slot > 5 || !table_ || rowOfSlot_[static_cast<size_t>(slot)] == 0) return;
  auto& hook = buttonHooks_[static_cast<size_t>(slot)];
  // Keys reach this point without using the hook, so its state doubles as the used mark for both
  // inputs and the command runs at most once.
  if (!hook.connected()) return;  // this button has acted already
  hook.disconnect();
  // The command may rebuild the panel for a new phase, which takes this one off the level.
  auto keep = self<PanelSuper>();
  // The stored number is the row index plus one, hence the subtraction.
  const PanelButtonRow& row = table_->buttons[static_cast<size_t>(rowOfSlot_[static_cast<size_t>(slot)] - 1)];
  if (row.command && aircraft) row.command(*aircraft);
  closePanel();
}

void PanelSuper::clickToDrag(const platform::PointerEvent& event) {
  if (!parent()) return;
  dragging_ = true;
  grab_ = platform::Point{event.stageX, event.stageY};
  platform::Point start{x, y};
  // A new press replaces the move hook of an earlier one, so two never move the panel at once.
  dragMove_.disconnect();
  if (auto* s = stage()) {
    dragMove_ = s->move.connect(hooks_, [this, start](platform::PointerEvent& e) {
      if (!dragging_ || !parent()) return;
      // Both points are converted to the parent's coordinates, so a scaled parent still tracks the
      // pointer: at scale 2, a move of 40 on the stage shifts x by 20. Measuring from the fixed
      // start and grab points keeps rounding from adding up.
      platform::Point from = parent()->globalToLocal(grab_);
      platform::Point to = parent()->globalToLocal(platform::Point{e.stageX, e.stageY});
      x = start.x + (to.x - from.x);
      y = start.y + (to.y - from.y);
    });
  }
}

void PanelSuper::releaseToDrop() {
  dragging_ = false;
  dragMove_.disconnect();
}

void PanelSuper::closePanel() {
  // The move hook on the stage belongs to this scope too and captures the panel, so it is ended
  // before the level lets the panel go.
  hooks_.end();
  dragging_ = false;
  remove();
}

void PanelSuper::remove() {
  if (p) p->closePanel();
}
