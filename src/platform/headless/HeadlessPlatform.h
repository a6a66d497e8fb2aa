#pragma once
// Every platform service on a virtual clock and without a window: the backend of tests,
// the scenario runner and the snapshot tool's game logic. Time moves only when told.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/ScriptedHttp.h"

namespace platform {

struct HeadlessOptions {
  uint64_t seed = 1;
  int screenWidth = 1024;
  int screenHeight = 768;
  std::string storeFolder;             // empty: a fresh temporary folder, removed at the end
  std::string assetFolder;             // empty: the build's asset folder if it exists
  std::time_t startDate = 1798277400;  // the virtual date at time 0 (2026-12-26 09:30 UTC)
  bool quietLog = true;
  // Picture files decoded ahead on worker threads, as the real backend does (benchmarks of
  // what a player sees); off, they are decoded when asked for.
  bool decodeAhead = false;
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});
  ~HeadlessPlatform();

  Platform& platform() { return *platform_; }
  Scheduler& scheduler() { return scheduler_; }
  Stage& stage() { return *stage_; }
  HeadlessSound& sound() { return *sound_; }
  ScriptedHttp& http() { return *http_; }
  RecordingLinkOpener& links() { return links_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  Log& log() { return log_; }
  Catalog& catalog() { return catalog_; }
  StoreService& stores() { return *stores_; }
  const std::string& storeFolder() const { return storeFolder_; }

  // ---- driving
  void advance(double ms) { scheduler_.advance(ms); }
  void runFrames(int n = 1) { scheduler_.runFrames(n); }
  // Pointer input at points of a given object's space (usually the game root, whose
  // space is the 1024 x 768 design space); mapped to screen pixels through its transform.
  void tap(const DisplayObject& space, double x, double y);
  void press(const DisplayObject& space, double x, double y);
  void moveTo(const DisplayObject& space, double x, double y);
  void releaseAt(const DisplayObject& space, double x, double y);
  // The mouse wheel turned `steps` at a point (positive: away from the user, scroll up).
  void wheel(const DisplayObject& space, double x, double y, double steps);
  // Press at `from`, move in `steps` frames to `to`, release there.
  void drag(const DisplayObject& space, Point from, Point to, int steps = 5);
  void key(int keyCode) { stage_->keyDown(keyCode); }
  void type(const std::string& text);  // typed text, then nothing else

 private:
  HeadlessOptions options_;
  Log log_;
  Scheduler scheduler_;
  Random random_;
  DateSource date_;
  Lifecycle lifecycle_;
  Catalog catalog_;
  std::unique_ptr<ImageLibrary> images_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<HeadlessSound> sound_;
  std::unique_ptr<ScriptedHttp> http_;
  RecordingLinkOpener links_;
  std::string storeFolder_;
  bool ownsStoreFolder_ = false;
  std::unique_ptr<StoreService> stores_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace platform
