#pragma once
// The services the game gets from its platform. A backend (the SDL one, or the headless
// one for tests and tools) owns them all and hands this bundle to the game's root.
#include "platform/core/DateSource.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Catalog.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/net/LinkOpener.h"
#include "platform/sound/Sound.h"
#include "platform/store/Store.h"

namespace platform {

struct Platform {
  Scheduler& scheduler;
  Random& random;
  DateSource& date;
  Log& log;
  Stage& stage;
  Catalog& catalog;
  ImageLibrary& images;
  SoundService& sound;
  HttpClient& http;
  LinkOpener& links;
  StoreService& stores;
  Lifecycle& lifecycle;
};

}  // namespace platform
