#include "general/Main.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "general/Aircraft.h"
#include "general/Challenges.h"
#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/InfoBar.h"
#include "general/Intro.h"
#include "general/NotificationWindow.h"
#include "general/ShowProfile.h"
#include "general/TrophyCase.h"
#include "general/Vocabulary.h"
#include "levels/Challenge1.h"
#include "levels/Challenge11.h"
#include "levels/Challenge12.h"
#include "levels/Challenge2.h"
#include "levels/Challenge3.h"
#include "levels/Challenge4.h"
#include "levels/Challenge5.h"
#include "levels/Challenge6.h"
#include "levels/Challenge7.h"
#include "levels/Challenge8.h"
#include "levels/Challenge9.h"
#include "levels/ChallengeRows.h"
#include "levels/Level.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level4.h"
#include "levels/Level5.h"
#include "levels/Level6.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/net/Xml.h"
#include "sounds/Sounds.h"
#include "tools/SavedDataMerge.h"

#ifndef ATC_FEED_BASE
#define ATC_FEED_BASE "https://example.invalid/atc"
#endif

namespace {

// A feed number: a plain whole decimal within the 32-bit range, with an optional sign,
// surrounding blanks allowed; anything else (fractions, exponents, huge values) is no number.
std::optional<double> parseFeedNumber(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::nullopt;
  size_t e = text.find_last_not_of(" \t\r\n") + 1;
  int32_t value = 0;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  // from_chars reads a minus sign but not a plus sign.
  if (*first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

}  // namespace

Main::Main(platform::Platform& platform) : platform_(&platform) {
  name = "main";
}

Main::~Main() {
  scope_.end();
  if (sharedObject) sharedObject->setMergeRule(nullptr);
}

void Main::onStageChanged(platform::Stage* stage) {
  if (stage && !initDone_) init();
}

platform::RecordPtr Main::storeData() const {
  return sharedObject ? sharedObject->data() : nullptr;
}

void Main::init() {
  if (initDone_) return;
  initDone_ = true;
  auto& p = platform();

  sounds = std::make_shared<Sounds>(*this);
  sounds->musicOn = true;
  sounds->soundsOn = true;

  sharedObject = p.stores.open(kStoreName);
  // A copy that opened the store while another copy of the game owned it adds what it
  // made once it takes the store over; the profile list stays the stored list itself.
  sharedObject->setMergeRule(
      [this](platform::Record& mine, const platform::Record& found, const platform::Record& base) {
        SavedDataMerge::merge(mine, found, base);
        if (auto list = mine.get(StoreKey::savedProfileArray).asList()) profileArray = list;
      });
  sharedObject->flush(kStoreMinimumBytes);

  auto data = sharedObject->data();
  if (!data->has(StoreKey::initialized)) {  // first run: the marker is missing
    data->set(StoreKey::initialized, true);
    data->set(StoreKey::receivedMessageNumber, 0);
    sharedObject->flush();
  }

  loadIntro(nullptr);

  auto saved = data->get(StoreKey::savedProfileArray);
  if (saved.isList()) {
    profileArray = saved.asList();
  } else if (!saved.isNull()) {
    p.log.write("Main: savedProfileArray is not a list; starting with no profiles");
  }

  sounds->startMusic(7);
  introSongPlaying = true;
}

// ---------------------------------------------------------------- screens

void Main::retire(platform::DisplayObject::Ptr screen) {
  if (!screen) return;
  retired_.push_back(std::move(screen));
  // Released once the running handler (a button, a dialog, a timer) has returned.
  platform().scheduler.callLater(scope_, 0, [this] { retired_.clear(); });
}

void Main::endScreen(platform::DisplayObject* screen) {
  if (auto* menu = dynamic_cast<MenuScreen*>(screen)) menu->closeScreen();
  if (auto* title = dynamic_cast<Intro*>(screen)) title->closeScreen();
  // A level ends its own scope in its teardown (close). A level switched away without
  // one gets the base teardown here (not the subclass's, which would switch screens
  // again), so nothing of it runs again.
  if (auto* lvl = dynamic_cast<Level*>(screen)) {
    if (!lvl->isClosed()) lvl->Level::close("");
  }
}

void Main::loadIntro(platform::DisplayObject* previousEvent) {
  if (previousEvent) {
    if (previousEvent->parent() == this) retire(removeChild(previousEvent));
    endScreen(previousEvent);
  }
  intro = std::make_shared<Intro>(platform());
  addChild(intro);
  checkForNotification();
}

void Main::removeGameState(platform::DisplayObject* screen) {
  if (!screen || screen->parent() != this) return;
  retire(removeChild(screen));
}

namespace {

using Factory = std::function<platform::DisplayObject::Ptr(Main&)>;

template <class Screen>
Factory screen() {
  return [](Main& m) { return std::make_shared<Screen>(m); };
}

// A shift of an airport: the switch records its airport in Main.level before making it.
template <class Shift>
Factory shiftAt(int airport) {
  return [airport](Main& m) {
    m.level = airport;
    return std::make_shared<Shift>(m);
  };
}

// A challenge, on the airport of its row.
template <class Challenge>
Factory challenge(int number) {
  return shiftAt<Challenge>(challenges::row(number)->airport);
}

}  // namespace

platform::DisplayObject::Ptr Main::createScreen(const std::string& key) {
  static const std::map<std::string, Factory> table = {
      {"chooseProfile", screen<ChooseProfile>()},
      {"showProfile", screen<ShowProfile>()},
      {"trophyCase", screen<TrophyCase>()},
      {"chooseLevel", screen<ChooseLevel>()},
      {"challenges", [](Main&) { return std::make_shared<Challenges>(); }},
      {"level1", shiftAt<Level1>(1)},
      {"level2", shiftAt<Level2>(2)},
      {"level3", shiftAt<Level3>(3)},
      {"level4", shiftAt<Level4>(4)},
      {"level5", shiftAt<Level5>(5)},
      {"level6", shiftAt<Level6>(6)},
      {"challenge1", challenge<Challenge1>(1)},
      {"challenge2", challenge<Challenge2>(2)},
      {"challenge3", challenge<Challenge3>(3)},
      {"challenge4", challenge<Challenge4>(4)},
      {"challenge5", challenge<Challenge5>(5)},
      {"challenge6", challenge<Challenge6>(6)},
      {"challenge7", challenge<Challenge7>(7)},
      {"challenge8", challenge<Challenge8>(8)},
      {"challenge9", challenge<Challenge9>(9)},
      {"challenge11", challenge<Challenge11>(11)},
      {"challenge12", challenge<Challenge12>(12)},
  };
  auto it = table.find(key);
  if (it == table.end()) return nullptr;
  return it->second(*this);
}

void Main::nextEvent(platform::DisplayObject* previousEvent, const std::string& assignedEvent) {
  // The screen left may be the one running this call: hold it until the handler returns.
  platform::DisplayObject::Ptr left;
  if (previousEvent) {
    left = previousEvent->shared_from_this();
    removeGameState(previousEvent);
  }
  auto screen = createScreen(assignedEvent);
  if (screen) {
    if (left) endScreen(left.get());
    gameState = screen;
  } else {
    platform().log.write("Main: no screen for key '" + assignedEvent + "'");
  }
  if (gameState) addChild(gameState);
}

// ---------------------------------------------------------------- feed and links

std::string Main::siteBase() {
  std::string base = ATC_FEED_BASE;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string Main::instructionsUrl() {
  return siteBase() + "/qvr/instructions.html";
}

bool Main::openLink(const std::string& url) {
  if (!platform::LinkOpener::isWebLink(url)) {
    platform().log.write("Main: not opening '" + url + "': not an http or https link");
    return false;
  }
  return platform().links.open(url);
}

void Main::checkForNotification() {
  auto& p = platform();
  const std::string url = siteBase() + "/notification.xml?nocache=" + platform::formatNumber(p.random.next());
  p.http.get(scope_, url, [this](const platform::HttpResponse& r) { onNotificationXMLLoadComplete(r); });
}

void Main::onNotificationXMLLoadComplete(const platform::HttpResponse& response) {
  auto& log = platform().log;
  if (!response.ok) {
    log.write("Main: feed request failed (status " + std::to_string(response.status) + ": " + response.error +
              ")");
    return;
  }
  platform::XmlDocument doc;
  std::string error;
  if (!doc.parse(response.body, &error)) {
    log.write("Main: feed answer is not XML: " + error);
    return;
  }
  const platform::XmlElement entry = doc.root().child("duzevevododorez");
  if (!entry) {
    log.write("Main: feed answer holds no message");
    return;
  }
  auto data = storeData();
  if (!data) return;
  const std::string numberText = entry.attribute("messageNumber");
  const std::optional<double> number = parseFeedNumber(numberText);
  const platform::Value stored = data->get(StoreKey::receivedMessageNumber);
  if (!number)
    log.write("Main: feed message number '" + numberText.substr(0, 40) +
              "' is not a whole number within the 32-bit range; ignored");
  // A stored number past the 32-bit range was left by a build that took any number from the
  // feed; it would mute every later message, so it counts as no message seen.
  const bool leftover = stored.isNumber() && stored.asNumber() > std::numeric_limits<int32_t>::max();
  if (leftover) log.write("Main: stored message number is past the 32-bit range; any message counts as new");
  if (number && stored.isNumber() && (leftover || stored.asNumber() < *number)) {
    data->set(StoreKey::receivedMessageNumber, *number);
    notificationWindow =
        std::make_shared<NotificationWindow>(*this, entry.attribute("message"), entry.attribute("url"));
    notificationWindow->x = 512;
    notificationWindow->y = 384;
    notificationWindow->scaleX = 2;
    notificationWindow->scaleY = 2;
    addChild(notificationWindow);
  }
  sharedObject->flush();
}
