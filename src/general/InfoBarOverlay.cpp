/*
 * Shows a caption and a value on a level and, if wanted, adds a countdown after a delay. The
 * constructor only prepares the texts; init does the rest when the strip is added, because it
 * takes the catalog, scheduler and scope from its parent level. Each change of value then passes
 * through report, which tells the level about texts that really changed.
 */
#include "general/InfoBarOverlay.h"

#include "levels/Level.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "tools/CountdownTimer.h"

namespace {

std::shared_ptr<platform::TextField> stripText(double x, double width, double size,
                                               platform::TextFormat::Align align) {
  auto t = std::make_shared<platform::TextField>();
  t->x = x;
  t->y = -99;
  t->width = width;
  t->height = 32;
  t->format.font = "Verdana";
  t->format.size = size;
  t->format.bold = true;
  t->format.color = 0xFFFFFF;
  t->format.align = align;
  t->mouseEnabled = false;
  return t;
}

}  // namespace

InfoBarOverlay::InfoBarOverlay(bool includeTimer_, int timerLength_, double timerInitialDelay_,
                               std::string labelText_, std::string valueText_)
    : includeTimer(includeTimer_),
      timerLength(timerLength_),
      timerInitialDelay(timerInitialDelay_),
      labelText(std::move(labelText_)),
      valueText(std::move(valueText_)) {
  // The caption ends where the value begins, so blanks before it only push it right.
  label = stripText(122, 558, 18, platform::TextFormat::Align::Right);
  label->name = "label";
  // The caption's box runs from 122 to 122 + 558 = 680 and this one starts at 700, which leaves a
  // gap of 20 between them.
  value = stripText(700, 156, 22, platform::TextFormat::Align::Left);
  value->name = "value";
  value->format.color = 0xFFE08A;
  mouseEnabled = false;
  mouseChildren = false;
  added.connect([this] { init(); });
}

void InfoBarOverlay::init() {
  if (initDone_) return;
  // Under a parent that is no Level, initDone_ stays false, so a later adding to a level can still
  // set the strip up.
  level = dynamic_cast<Level*>(parent());
  if (!level) return;  // a strip only works on a level
  initDone_ = true;
  art = std::make_shared<platform::Clip>(level->platform().catalog, "InfoBarOverlay");
  art->mouseEnabled = false;
  // Index 0 puts the art behind anything the strip already holds.
  addChildAt(art, 0);
  addChild(label);
  addChild(value);
  if (includeTimer) {
    beginTimer = level->platform().scheduler.createTimer(level->scope(), timerInitialDelay, 1);
    beginConnection_ = beginTimer->timer.connect(level->scope(), [this] { beginTimerHandler(); });
    beginTimer->start();
  }
  label->text = labelText;
  value->text = valueText;
  report();
}

void InfoBarOverlay::beginTimerHandler() {
  // Nothing is made on a closed level, and an existing countdown is never replaced.
  if (!level || level->isClosed() || countdownTimer) return;
  beginConnection_.disconnect();
  countdownTimer = std::make_shared<CountdownTimer>(timerLength);
  countdownTimer->name = "countdownTimer";
  countdownTimer->x = 6;
  countdownTimer->y = -70;
  addChild(countdownTimer);
}

void InfoBarOverlay::setValue(const std::string& text) {
  value->text = text;
  report();
}

void InfoBarOverlay::setValue(double count) {
  setValue(platform::formatNumber(count));
}

void InfoBarOverlay::report() {
  // Before init there is no level to tell; the call at the end of init sends the first pair.
  if (!level) return;
  std::string now = label->text + '\n' + value->text;
  // Setting "5" twice in a row reaches the level once, since the joined texts are equal the second
  // time.
  if (reportedOnce_ && now == reported_) return;
  reportedOnce_ = true;
  reported_ = now;
  level->observe("strip", {label->text, value->text});
}
