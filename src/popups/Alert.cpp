/*
 * Shows a box of text with an OK button and a skip button. The constructor lays out the parts;
 * being added to the display wires the buttons, sets the text and starts the growth. A press goes
 * to the dialog queue with the box and the tutorialExists flag, which is read from the queue at
 * the start.
 */
#include "popups/Alert.h"

#include "levels/DialogQueue.h"
#include "platform/Platform.h"

Alert::Alert(DialogQueue& dialogs, bool tut, const std::string& t, double px, double py)
    : p(&dialogs), alertText(t), tutorial(tut) {
  auto& catalog = dialogs.platform().catalog;
  art = std::make_shared<platform::Clip>(catalog, "Alert");
  art->gotoAndStop(tutorial ? 2 : 1);
  addChild(art);
  text = std::make_shared<platform::TextField>();
  text->format.font = "Verdana";
  text->format.size = 12;
  text->format.color = 0xFFFFFF;  // light on the dark box
  text->format.align = platform::TextFormat::Align::Center;
  text->multiline = true;
  text->wordWrap = true;
  text->width = 220;
  text->height = 80;
  // Half the width to the left, so the text is centred on the box's origin.
  text->x = -110;
  text->y = -55;
  addChild(text);
  okayButton = std::make_shared<platform::Clip>(catalog, "OkayButton");
  okayButton->y = 45;
  addChild(okayButton);
  skipTutorialButton = std::make_shared<platform::Clip>(catalog, "SkipTutorialArea");
  // Over the "skip tutorial" label in the lower right corner of the tutorial look; the
  // plain look has the same press area in the same corner (it skips and then closes).
  skipTutorialButton->x = 80;
  skipTutorialButton->y = 66;
  addChild(skipTutorialButton);
  x = px;
  y = py;
  added.connect(dialogs.scope(), [this] { start(); });
}

void Alert::start() {
  if (started_) return;
  started_ = true;
  okConnection_ = okayButton->click.connect(p->scope(), [this](platform::PointerEvent&) { okay(); });
  skipConnection_ =
      skipTutorialButton->click.connect(p->scope(), [this](platform::PointerEvent&) { skipTutorial(); });
  text->mouseEnabled = false;
  // Text under 86 bytes gets an empty first line, which moves it down: 85 bytes shift, 86 do not.
  text->text = alertText.size() < 86 ? "\n" + alertText : alertText;
  growIn(*p, *this, grow_);
  if (p->tutorialFollows()) tutorialExists = true;
}

void Alert::growIn(DialogQueue& dialogs, platform::DisplayObject& box,
                   std::shared_ptr<platform::Tween> (&grow)[2]) {
  auto& sched = dialogs.platform().scheduler;
  auto self = box.self<platform::DisplayObject>();
  // Equal curves on both axes keep the proportions. Halfway, at 350 ms, BounceOut gives about
  // 0.766, so the scale is 0.2 + 1.8 * 0.766, about 1.58.
  grow[0] = platform::Tween::property(sched, dialogs.scope(), self, &platform::DisplayObject::scaleX, 0.2, 2,
                                      700, platform::Easing::BounceOut);
  grow[1] = platform::Tween::property(sched, dialogs.scope(), self, &platform::DisplayObject::scaleY, 0.2, 2,
                                      700, platform::Easing::BounceOut);
}

void Alert::okay() {
  if (answered_) return;
  answered_ = true;
  okConnection_.disconnect();
  // Keeps the box alive until this method returns, even if the queue lets go of it during the
  // call.
  auto keep = self<Alert>();
  p->answer(*this, tutorialExists);
}

void Alert::skipTutorial() {
  if (answered_) return;
  skipConnection_.disconnect();
  p->skipTutorial(*this, tutorialExists);
}
