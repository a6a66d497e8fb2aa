#include "panels/PanelSuper.h"

#include "general/Aircraft.h"
#include "levels/Level.h"
#include "platform/display/Stage.h"

PanelSuper::PanelSuper(Level& level, Aircraft& ac, const std::string& info)
    : aircraft(&ac), p(&level), infoParameter(info) {
  format.font = "Verdana";
  format.size = 14;
  format.color = 0xFFFFFF;
  format.align = platform::TextFormat::Align::Center;

  auto& catalog = level.platform().catalog;
  auto background = std::make_shared<platform::Clip>(catalog, "PanelBackground");
  addChild(background);
  panelCloseButton = std::make_shared<platform::Clip>(catalog, "ClosePanelButton");
  panelCloseButton->x = w / 2 - 14;
  panelCloseButton->y = -h / 2 + 14;
  addChild(panelCloseButton);

  infoText = std::make_shared<platform::TextField>();
  infoText->format = format;
  infoText->width = w - 40;
  infoText->height = 20;
  infoText->x = -infoText->width / 2;
  infoText->y = -65;
  infoText->mouseEnabled = false;
  infoText->text = info;
  addChild(infoText);

  added.connect(hooks_, [this] { init(); });
}

PanelSuper::~PanelSuper() = default;

void PanelSuper::init() {
  if (initDone_) return;
  initDone_ = true;
  panelCloseButton->click.connect(hooks_, [this](platform::PointerEvent&) { panelCloseButton_clicked(); });
  press.connect(hooks_, [this](platform::PointerEvent& e) { clickToDrag(e); });
  release.connect(hooks_, [this](platform::PointerEvent&) { releaseToDrop(); });
}

void PanelSuper::panelCloseButton_clicked() { closePanel(); }

void PanelSuper::configButton(platform::DisplayObject& button, platform::Point point,
                              platform::TextField& buttonText, platform::Point position,
                              platform::Point textPosition, const std::string& text) {
  button.x = point.x - w / 2;
  button.y = point.y - h / 2;
  buttonText.format = format;
  buttonText.mouseEnabled = false;
  buttonText.x = position.x + textPosition.x - w / 2 - buttonText.width / 2;
  buttonText.y = position.y + textPosition.y - h / 2;
  buttonText.text = text;
}

void PanelSuper::clickToDrag(const platform::PointerEvent& event) {
  if (!parent()) return;
  dragging_ = true;
  grab_ = platform::Point{event.stageX, event.stageY};
  platform::Point start{x, y};
  dragMove_.disconnect();
  if (auto* s = stage()) {
    dragMove_ = s->move.connect(hooks_, [this, start](platform::PointerEvent& e) {
      if (!dragging_ || !parent()) return;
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
  hooks_.end();
  dragging_ = false;
  remove();
}

void PanelSuper::remove() {
  if (p) p->closePanel();
}
