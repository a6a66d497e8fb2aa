#pragma once
// The headless game harness: starts the game's root on the headless backend with a
// temporary store, a seeded random source and scripted web answers, and drives it.
//
//   GameHarness h({.seed = 1});
//   h.answerFeed(GameHarness::feedXml("1", "Hello", "https://example.org/"));
//   h.start();                  // start-up runs; the title is shown
//   h.frames(10);               // the feed answer arrives, the window opens
//   h.tap(*h.main().intro->playButton);
//   auto chooser = h.screen<ChooseProfile>();
//
// Points are in the 1024 x 768 design space (Main's space), whatever the screen size.
#include <memory>
#include <string>
#include <vector>

#include "DidevavozER.h"
#include "general/Main.h"
#include "platform/headless/HeadlessPlatform.h"

struct HarnessOptions {
  uint64_t seed = 1;
  int screenWidth = 1024;
  int screenHeight = 768;
  std::string storeFolder;  // empty: a fresh temporary folder, removed at the end
  bool device = false;      // the life cycle's device road (activation, back key)
  bool quietLog = true;
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // ---- before start: the answers of the notification feed (unscripted requests fail)
  static std::string feedPrefix();  // the address every feed request starts with
  // A feed document with one message; an empty number leaves the attribute out.
  static std::string feedXml(const std::string& messageNumber, const std::string& message,
                             const std::string& url);
  void answerFeed(const std::string& body, double delayMs = 10);
  void answerFeedStatus(int status, const std::string& body = "", double delayMs = 10);
  void failFeed(const std::string& error = "no route", double delayMs = 10);

  // Puts the root on the stage: start-up runs to the title.
  void start();

  // ---- driving
  void frames(int n = 1) { headless_.runFrames(n); }
  void advance(double ms) { headless_.advance(ms); }
  void tap(double x, double y) { headless_.tap(main(), x, y); }
  // Taps the centre of an object's bounds.
  void tap(const platform::DisplayObject& object);
  void drag(platform::Point from, platform::Point to, int steps = 5) {
    headless_.drag(main(), from, to, steps);
  }
  void key(int keyCode) { headless_.key(keyCode); }
  void type(const std::string& text) { headless_.type(text); }
  // Switches straight to the screen of `key`, leaving the one on display (as a screen's
  // own button would).
  void startScreen(const std::string& key);

  // ---- reading
  DidevavozER& root() { return *root_; }
  Main& main() { return *root_->main; }
  platform::HeadlessPlatform& headless() { return headless_; }
  platform::Platform& services() { return headless_.platform(); }
  platform::RecordPtr store() { return main().storeData(); }
  // The screen of the last switch as T, or null.
  template <class T>
  std::shared_ptr<T> screen() {
    return std::dynamic_pointer_cast<T>(main().gameState);
  }
  // The topmost child of Main (the screen or window on display).
  platform::DisplayObject::Ptr top();
  // The first object below the root (depth first) with that name, and of type T.
  template <class T = platform::DisplayObject>
  std::shared_ptr<T> find(const std::string& name) {
    return std::dynamic_pointer_cast<T>(findNamed(*root_, name));
  }
  // Every object below the root of type T.
  template <class T>
  std::vector<std::shared_ptr<T>> findAll() {
    std::vector<std::shared_ptr<T>> out;
    collect<T>(*root_, out);
    return out;
  }
  // The store file as written to disk, read back fresh (null when absent or unreadable).
  platform::RecordPtr storeOnDisk();

 private:
  static platform::DisplayObject::Ptr findNamed(const platform::DisplayObject& in, const std::string& name);
  template <class T>
  static void collect(const platform::DisplayObject& in, std::vector<std::shared_ptr<T>>& out) {
    for (const auto& c : in.children()) {
      if (auto t = std::dynamic_pointer_cast<T>(c)) out.push_back(t);
      collect<T>(*c, out);
    }
  }

  platform::HeadlessPlatform headless_;
  std::shared_ptr<DidevavozER> root_;
};
