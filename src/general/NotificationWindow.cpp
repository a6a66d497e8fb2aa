/*
 * Builds a small message window around its own centre and wires its two buttons to handlers that
 * both end in close(). The closed flag makes closing a one-time step, however many presses arrive.
 */
#include "general/NotificationWindow.h"

#include "general/Main.h"
#include "platform/Platform.h"

NotificationWindow::NotificationWindow(Main& main, std::string message, std::string url)
    : main(main), message(std::move(message)), url(std::move(url)) {
  name = "notificationWindow";
  const auto& catalog = main.platform().catalog;
  frame = std::make_shared<platform::Clip>(catalog, "NotificationWindow");
  frame->name = "frame";
  addChild(frame);

  auto heading = makeText("NEWS FROM THE TOWER", 13, 0xF3D9A4, kWidth - 40, 18);
  heading->format.bold = true;
  heading->format.align = platform::TextFormat::Align::Center;
  // The origin is the centre, so the left edge is at -150. The heading starts at -130 and is 260
  // wide, leaving 20 on both sides.
  heading->x = -kWidth / 2 + 20;
  heading->y = -kHeight / 2 + 10;
  addChild(heading);

  // Reads the member through `this`, because the parameter of the same name was moved from in the
  // initialiser list.
  messageText = makeText(this->message, 11, 0x10202F, kWidth - 48, 86, true);
  messageText->name = "messageText";
  messageText->x = -kWidth / 2 + 24;
  messageText->y = -kHeight / 2 + 38;
  addChild(messageText);

  TextButton::Style style;
  style.width = 110;
  style.height = 30;
  style.textSize = 12;
  style.art = "NotificationButton";
  messageButton = std::make_shared<TextButton>(catalog, "DETAILS", style);
  messageButton->name = "messageButton";
  messageButton->x = -kWidth / 2 + 30;
  messageButton->y = kHeight / 2 - 44;
  addChild(messageButton);

  skipButton = std::make_shared<TextButton>(catalog, "CLOSE", style);
  skipButton->name = "skipButton";
  // 150 - 30 - 110 = 10, so this button spans 10 to 120 and mirrors the other one at -120 to -10.
  skipButton->x = kWidth / 2 - 30 - style.width;
  skipButton->y = kHeight / 2 - 44;
  addChild(skipButton);

  messageConnection_ = messageButton->click.connect([this](platform::PointerEvent&) { onMessageButton(); });
  skipConnection_ = skipButton->click.connect([this](platform::PointerEvent&) { onSkipButton(); });
}

void NotificationWindow::onMessageButton() {
  // Checked before the link is opened, so a press after closing does not open it again.
  if (closed_) return;
  main.openLink(url);
  close();
}

void NotificationWindow::onSkipButton() {
  close();
}

void NotificationWindow::close() {
  if (closed_) return;
  closed_ = true;
  messageConnection_.disconnect();
  skipConnection_.disconnect();
  // The window may already have been taken off Main, or never added, and then there is nothing to
  // remove.
  if (parent() == &main) main.removeChild(this);
}
