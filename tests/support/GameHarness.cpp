/*
 * Runs the game's root on the headless platform so that tests can script web answers, send input
 * and read back state. The constructor sets up the platform and life cycle before making the root;
 * feed answers are registered next, and start() then puts the root on the stage. Lookups walk the
 * live display tree, while storeOnDisk() reads the saved file through a separate store service.
 */
#include "support/GameHarness.h"

#include <filesystem>

#include "general/Intro.h"
#include "platform/store/Store.h"

namespace {

// The device option is not carried here; the constructor applies it to the life cycle.
platform::HeadlessOptions headlessOptions(const HarnessOptions& o) {
  platform::HeadlessOptions h;
  h.seed = o.seed;
  h.screenWidth = o.screenWidth;
  h.screenHeight = o.screenHeight;
  h.storeFolder = o.storeFolder;
  h.quietLog = o.quietLog;
  return h;
}

// Escapes the five XML specials of an attribute value.
std::string attr(const std::string& v) {
  std::string out;
  // Each input character is looked at once, so the ampersand of an added entity is not escaped
  // again: a<b&c becomes a&lt;b&amp;c.
  for (char c : v) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

GameHarness::GameHarness(HarnessOptions options) : headless_(headlessOptions(options)) {
  // Set before the root is made, so its constructor already sees the device settings.
  headless_.lifecycle().isDevice = options.device;
  if (options.device) headless_.lifecycle().architecture = "ARM";
  root_ = std::make_shared<DidevavozER>(headless_.platform());
}

GameHarness::~GameHarness() {
  // Once started, the stage holds the root too, so dropping root_ alone would not release it.
  if (root_) root_->removeFromParent();
  root_.reset();
}

std::string GameHarness::feedPrefix() {
  // Stops right after "nocache=" so that it matches whatever value a request appends.
  return Main::siteBase() + "/notification.xml?nocache=";
}

std::string GameHarness::feedXml(const std::string& messageNumber, const std::string& message,
                                 const std::string& url) {
  std::string x = "<?xml version=\"1.0\"?>\n<notifications>\n  <duzevevododorez";
  if (!messageNumber.empty()) x += " messageNumber=\"" + attr(messageNumber) + "\"";
  x += " message=\"" + attr(message) + "\" url=\"" + attr(url) + "\"/>\n</notifications>\n";
  return x;
}

void GameHarness::answerFeed(const std::string& body, double delayMs) {
  headless_.http().answerXml(feedPrefix(), body, delayMs);
}

void GameHarness::answerFeedStatus(int status, const std::string& body, double delayMs) {
  platform::HttpResponse r;
  r.status = status;
  r.ok = status >= 200 && status < 300;
  r.body = body;
  // A 404 leaves ok false with the error "status 404", and a 204 is ok with no error; the body is
  // passed on in both cases.
  if (!r.ok) r.error = "status " + std::to_string(status);
  headless_.http().answer(feedPrefix(), r, delayMs);
}

void GameHarness::failFeed(const std::string& error, double delayMs) {
  headless_.http().fail(feedPrefix(), error, delayMs);
}

void GameHarness::start() {
  headless_.stage().addChild(root_);
}

void GameHarness::tap(const platform::DisplayObject& object) {
  // Bounds are taken in Main's space because tap(x, y) expects it: x 100 and width 40 give a tap
  // at 120.
  platform::Rect b = object.bounds(&main());
  tap(b.x + b.w / 2, b.y + b.h / 2);
}

void GameHarness::startScreen(const std::string& key) {
  Main& m = main();
  platform::DisplayObject* current = nullptr;
  // A screen counts as current only while it is a direct child of Main; one that is still
  // referenced but detached is passed over. If neither matches, nextEvent gets null.
  if (m.gameState && m.gameState->parent() == &m)
    current = m.gameState.get();
  else if (m.intro && m.intro->parent() == &m)
    current = m.intro.get();
  m.nextEvent(current, key);
}

platform::DisplayObject::Ptr GameHarness::top() {
  Main& m = main();
  // The last child is drawn on top; the check avoids index -1 when Main is empty.
  return m.numChildren() ? m.getChildAt(m.numChildren() - 1) : nullptr;
}

platform::DisplayObject::Ptr GameHarness::findNamed(const platform::DisplayObject& in,
                                                    const std::string& name) {
  for (const auto& c : in.children()) {
    // A child is tested before its own subtree, and the starting object itself is not compared.
    if (c->name == name) return c;
    if (auto found = findNamed(*c, name)) return found;
  }
  return nullptr;
}

platform::RecordPtr GameHarness::storeOnDisk() {
  namespace fs = std::filesystem;
  auto& shared = main().sharedObject;
  if (!shared) return nullptr;
  // Must come before the existence check, as a pending write may not have created the file yet.
  shared->finishWrites();  // what was flushed has reached the disk
  if (!fs::exists(shared->path())) return nullptr;
  // A second service over the same folder reads the file as a later run would.
  platform::StoreService fresh(fs::path(shared->path()).parent_path().string());
  return fresh.open(Main::kStoreName)->data();
}
