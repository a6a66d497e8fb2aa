/*
 * Runs a short message through its life: slide up, wait, fade, then tell the dialog queue to close
 * it. Being added to the display starts the slide and the timer together, the timer starts the
 * fade, and the end of the fade calls the queue.
 */
#include "popups/Popup.h"

#include "levels/DialogQueue.h"
#include "platform/Platform.h"

Popup::Popup(DialogQueue& dialogs, const std::string& t, const std::string& c)
    : popupText(t), character(c), p(&dialogs) {
  auto& catalog = dialogs.platform().catalog;
  face = std::make_shared<platform::Clip>(catalog, "Popup");
  addChild(face);
  text = std::make_shared<platform::TextField>();
  text->format = textFormat();
  text->multiline = true;
  text->wordWrap = true;
  text->width = 205;
  text->height = 80;
  text->x = 85;
  text->y = -130;
  text->mouseEnabled = false;
  addChild(text);
  added.connect(dialogs.scope(), [this] { start(); });
}

platform::TextFormat Popup::textFormat() {
  platform::TextFormat format;
  format.font = "Comic Sans MS";
  format.size = 13;
  return format;
}

void Popup::start() {
  if (started_) return;
  started_ = true;
  // A character with no matching label leaves the face on its current frame.
  if (face->asset().frameOfLabel(character) > 0) face->gotoAndStop(character);
  x = 90;
  y = startY;
  text->text = popupText.size() < 15 ? "\n" + popupText : popupText;

  auto& sched = p->platform().scheduler;
  auto self = this->self<platform::DisplayObject>();
  // Fast at first: after 350 ms StrongOut gives 0.969, so y is already about 776.
  slide_ = platform::Tween::property(sched, p->scope(), self, &platform::DisplayObject::y, startY, shownY,
                                     700, platform::Easing::StrongOut);
  // Counted from the start of the slide, so the message rests for about 3300 ms.
  timer = sched.createTimer(p->scope(), showMs, 1);
  timer->timer.connect(p->scope(), [this] { fadeOut(); });
  timer->start();
}

void Popup::fadeOut() {
  auto& sched = p->platform().scheduler;
  // BackIn first goes below 0, so alpha rises to about 1.1 and drops under 1 only after some 630
  // ms; the visible fade takes the last 370 ms.
  fade_ = platform::Tween::property(sched, p->scope(), self<platform::DisplayObject>(),
                                    &platform::DisplayObject::alpha, 1, 0, fadeMs, platform::Easing::BackIn);
  DialogQueue* dialogs = p;
  fade_->finished.connect(p->scope(), [this, dialogs] {
    // Keeps the popup alive while the queue closes it.
    auto keep = self<Popup>();
    if (timer) timer->stop();
    timer = nullptr;
    dialogs->closePopup();
  });
}
