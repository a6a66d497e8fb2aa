#pragma once
// The application object: owns the sound service, the local store and the profile list,
// keeps the settings of the next shift, shows the title with the notification feed, and
// switches screens by key. There is one Main per run; it is the root's only child.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "general/FirstTimeHints.h"
#include "platform/core/Scope.h"
#include "platform/display/DisplayObject.h"
#include "platform/net/Http.h"
#include "platform/store/Store.h"
#include "platform/store/Value.h"
#include "tools/UserProfile.h"

namespace platform {
struct Platform;
class Stage;
}  // namespace platform

class Sounds;
class Intro;
class NotificationWindow;

class Main : public platform::Sprite {
 public:
  explicit Main(platform::Platform& platform);
  ~Main() override;

  platform::Platform& platform() const { return *platform_; }
  // Lives for the run: the feed request and other handlers of Main itself.
  const platform::Scope& scope() const { return scope_; }

  // ---- what outlives a screen (none of it is stored)
  std::shared_ptr<Sounds> sounds;
  std::shared_ptr<platform::Store> sharedObject;            // "SavedData31"
  platform::ListPtr profileArray = platform::List::make();  // the stored list itself
  UserProfile currentProfile;                               // empty until a profile screen sets it
  platform::DisplayObject::Ptr gameState;                   // the screen of the last nextEvent
  std::shared_ptr<Intro> intro;                             // the title last shown
  std::shared_ptr<NotificationWindow> notificationWindow;   // the last feed window opened
  int level = 0;                                            // airport of the running or last shift, 1..6
  int levelStyle = 0;                                       // 1 endurance, 3 sudden death
  double trafficIntensity = 5;                              // 0..10
  bool emergencies = true;
  bool weather = false;
  bool isChallenge = false;
  bool introSongPlaying = false;
  FirstTimeHints tutorialSeen;  // a new hire's first-time hints shown in this run
  // A watcher for tools (the scenario runner), unset in play: every level built takes it
  // as its observer, so that the level's start is watched too.
  std::function<void(const std::string& call, const std::vector<std::string>& args)> levelObserver;

  static constexpr const char* kStoreName = "SavedData31";
  static constexpr int kStoreMinimumBytes = 4000;

  // Runs once, when Main is first added to the display: sound, store, title, profiles, music.
  void init();
  // Removes `previousEvent` (when given) and shows a new title, which fetches the feed.
  void loadIntro(platform::DisplayObject* previousEvent);
  // The screen switch: removes `previousEvent` (when given), creates the screen of the key
  // into gameState, then adds gameState on top. An unknown key creates nothing and adds the
  // screen last created on top again. The screen left stays alive until the running event
  // handler has returned, and nothing it started runs again.
  void nextEvent(platform::DisplayObject* previousEvent, const std::string& assignedEvent);
  void removeGameState(platform::DisplayObject* screen);
  void checkForNotification();
  void onNotificationXMLLoadComplete(const platform::HttpResponse& response);

  // The screen for a key, made but not added; nullptr for a key outside the table.
  platform::DisplayObject::Ptr createScreen(const std::string& key);

  // ---- the maker's web site (a build setting)
  static std::string siteBase();
  static std::string instructionsUrl();
  // Opens a link in the browser when it is an http or https link; otherwise logs it.
  bool openLink(const std::string& url);

  // The store's root record (null before init).
  platform::RecordPtr storeData() const;

 protected:
  void onStageChanged(platform::Stage* stage) override;

 private:
  // Keeps a screen that was switched away alive until the running handler has returned.
  void retire(platform::DisplayObject::Ptr screen);
  void endScreen(platform::DisplayObject* screen);

  platform::Platform* platform_;
  platform::Scope scope_;
  bool initDone_ = false;
  std::vector<platform::DisplayObject::Ptr> retired_;
};
