// The title screen, with and without a feed message over it.
#include <algorithm>
#include <memory>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Intro.h"
#include "general/Main.h"

namespace {

// Raises the frame count to at least 10 but keeps a larger one that was asked for.
void startGame(snapshot::ScreenContext& ctx) {
  ctx.stage().addChild(std::make_shared<DidevavozER>(ctx.platform()));
  ctx.frames = std::max(ctx.frames, 10);
}

// Goes character by character, so the ampersand of an entity just written is not escaped again.
// Other characters pass unchanged; a greater-than sign or an apostrophe is legal inside a
// double-quoted attribute.
std::string xmlAttr(const std::string& v) {
  std::string out;
  for (char c : v) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

}  // namespace

SNAPSHOT_SCREEN(title, "the title screen") {
  startGame(ctx);
}

SNAPSHOT_SCREEN(title_message, "the title with a notification window over it (--message TEXT)") {
  const std::string message = ctx.option(
      "message", "Two new airports are open for your shift. Tap DETAILS to read about them on our site.");
  // The answer is set before the game is created, so that a request made during start-up already
  // finds it.
  ctx.host.http().answerXml(Main::siteBase() + "/notification.xml",
                            "<feed><duzevevododorez messageNumber=\"1\" message=\"" + xmlAttr(message) +
                                "\" url=\"https://example.invalid/news\"/></feed>");
  startGame(ctx);
}

SNAPSHOT_SCREEN(save_notice,
                "the title (or --key chooseProfile) while another copy of the game holds the store, "
                "so the notice that progress is not saved shows") {
  // Another running copy: a second service on the same folder takes the lock first and
  // keeps it for the rest of the run.
  static std::unique_ptr<platform::StoreService> otherCopy;
  // The static pointer keeps the service alive after this function returns; a local one would be
  // destroyed with it.
  otherCopy = std::make_unique<platform::StoreService>(ctx.host.storeFolder(), &ctx.host.log());
  otherCopy->open(Main::kStoreName);
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  const std::string key = ctx.option("key", "");
  // Without a key the game stays on its title.
  if (!key.empty()) root->main->nextEvent(root->main->intro.get(), key);
  ctx.frames = std::max(ctx.frames, 10);
}
