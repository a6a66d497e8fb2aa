/*
 * Asks a question with two buttons and passes the one answer to the dialog queue. The constructor
 * places the parts around the origin, and being added to the display wires the buttons and starts
 * the same growth as the alerts have. Both buttons share answered_, so whichever is pressed first
 * shuts out the other.
 */
#include "popups/Alert_quit.h"

#include "levels/DialogQueue.h"
#include "platform/Platform.h"
#include "popups/Alert.h"

Alert_quit::Alert_quit(DialogQueue& dialogs, const std::string& t) : p(&dialogs), myText(t) {
  auto& catalog = dialogs.platform().catalog;
  art = std::make_shared<platform::Clip>(catalog, "Alert_quit");
  addChild(art);
  text = std::make_shared<platform::TextField>();
  text->format.font = "Verdana";
  text->format.size = 12;
  text->format.color = 0xFFFFFF;  // light on the dark box
  text->format.align = platform::TextFormat::Align::Center;
  text->width = 220;
  text->height = 40;
  text->x = -110;
  text->y = -40;
  text->mouseEnabled = false;
  addChild(text);
  quitButton = std::make_shared<platform::Clip>(catalog, "QuitButton");
  quitButton->x = -50;
  quitButton->y = 30;
  addChild(quitButton);
  playButton = std::make_shared<platform::Clip>(catalog, "PlayButton");
  playButton->x = 50;
  playButton->y = 30;
  addChild(playButton);
  x = 512;
  y = 284;
  added.connect(dialogs.scope(), [this] { start(); });
}

void Alert_quit::start() {
  // A second add to the display must not connect the buttons twice or restart the growth.
  if (started_) return;
  started_ = true;
  quitConnection_ = quitButton->click.connect(p->scope(), [this](platform::PointerEvent&) { quit(); });
  playConnection_ = playButton->click.connect(p->scope(), [this](platform::PointerEvent&) { play(); });
  Alert::growIn(*p, *this, grow_);
  text->text = myText;
}

void Alert_quit::quit() {
  if (answered_) return;
  // Set before the queue is called, so a press arriving during that call is ignored.
  answered_ = true;
  quitConnection_.disconnect();
  playConnection_.disconnect();
  auto keep = self<Alert_quit>();
  p->quit();
}

void Alert_quit::play() {
  if (answered_) return;
  answered_ = true;
  quitConnection_.disconnect();
  playConnection_.disconnect();
  // Holds the dialog while the queue closes it, as that may drop its last other owner.
  auto keep = self<Alert_quit>();
  p->closeAlert_quit();
}
