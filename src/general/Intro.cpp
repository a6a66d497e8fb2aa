/*
 * Lays out the title screen in the constructor and connects its buttons later, when it reaches a
 * stage with Main as its parent. The handlers all hang on scope_, so ending that scope silences
 * the screen at one stroke.
 */
#include "general/Intro.h"

#include "general/Main.h"
#include "platform/Platform.h"

namespace {

std::shared_ptr<TextButton> titleButton(const platform::Catalog& catalog, const std::string& label,
                                        const std::string& art, double w, double h, double textSize) {
  TextButton::Style style;
  style.width = w;
  style.height = h;
  style.textSize = textSize;
  style.art = art;
  return std::make_shared<TextButton>(catalog, label, style);
}

}  // namespace

Intro::Intro(platform::Platform& platform) {
  name = "intro";
  background = std::make_shared<platform::Clip>(platform.catalog, "IntroBackground");
  background->name = "background";
  addChild(background);

  playButton = titleButton(platform.catalog, "PLAY", "IntroPlayButton", 300, 96, 40);
  playButton->name = "playButton";
  // The layout is balanced about x = 512: here 362 + 300 / 2, and the link buttons below span 40
  // to 280 and 744 to 984.
  playButton->x = 362;
  playButton->y = 540;
  addChild(playButton);

  websiteButton = titleButton(platform.catalog, "OUR WEB SITE", "IntroLinkButton", 240, 60, 20);
  websiteButton->name = "websiteButton";
  websiteButton->x = 40;
  websiteButton->y = 680;
  addChild(websiteButton);

  instructionsButton = titleButton(platform.catalog, "HOW TO PLAY", "IntroLinkButton", 240, 60, 20);
  instructionsButton->name = "instructionsButton";
  instructionsButton->x = 744;
  instructionsButton->y = 680;
  addChild(instructionsButton);

  saveNotice = std::make_shared<SaveNotice>(760, 40, 18);
  saveNotice->x = 132;
  saveNotice->y = 226;
  addChild(saveNotice);
}

void Intro::onStageChanged(platform::Stage* stage) {
  // A null stage means the title is being taken off. With a parent other than Main, wired_ stays
  // false and a later stage change tries again.
  if (!stage || wired_) return;
  if (auto* main = dynamic_cast<Main*>(parent())) wire(*main);
}

void Intro::wire(Main& main) {
  wired_ = true;
  saveNotice->follow(main.sharedObject, scope_);
  // The handlers keep this plain pointer, so Main must outlive their connections in scope_.
  Main* m = &main;
  playButton->click.connect(scope_,
                            [this, m](platform::PointerEvent&) { m->nextEvent(this, "chooseProfile"); });
  websiteButton->click.connect(scope_, [m](platform::PointerEvent&) { m->openLink(Main::siteBase()); });
  instructionsButton->click.connect(scope_,
                                    [m](platform::PointerEvent&) { m->openLink(Main::instructionsUrl()); });
}
