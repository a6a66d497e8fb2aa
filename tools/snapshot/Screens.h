#pragma once
// The screens the snapshot tool knows. Each screen is one builder function, registered
// under a name from its own source file in tools/snapshot/screens/:
//
//   #include "Screens.h"
//   SNAPSHOT_SCREEN(title, "the title screen") {
//     ctx.stage().addChild(std::make_shared<DidevavozER>(ctx.platform()));
//     ctx.frames = std::max(ctx.frames, 10);   // optional: how long to run before the shot
//   }
//
// The builder runs on a fresh headless platform (virtual clock, seeded random source,
// silent sound, scripted web answers); it puts its root on the stage and may drive the
// platform itself (run frames, tap, answer web requests). The tool then runs ctx.frames
// display frames and renders the stage.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace snapshot {

struct ScreenContext {
  platform::HeadlessPlatform& host;
  int frames = 1;                              // display frames to run after the builder
  std::map<std::string, std::string> options;  // every other "--key value" of the command line

  platform::Platform& platform() { return host.platform(); }
  platform::Stage& stage() { return host.stage(); }
  std::string option(const std::string& key, const std::string& fallback = "") const;
  int intOption(const std::string& key, int fallback) const;
};

using ScreenBuilder = std::function<void(ScreenContext&)>;

struct ScreenEntry {
  std::string name;
  std::string description;
  ScreenBuilder build;
};

// Adds a screen; a second screen of the same name replaces the first. Returns true (for
// static registration).
bool registerScreen(const std::string& name, const std::string& description, ScreenBuilder build);
// Every screen, by name.
std::vector<ScreenEntry> screens();
const ScreenEntry* findScreen(const std::string& name);

// The command line: snapshot --screen NAME [--frames N] [--out FILE] [--seed N]
// [--size WxH] [--KEY VALUE ...] | --list. Returns the exit code.
int snapshotMain(int argc, char** argv);

}  // namespace snapshot

#define SNAPSHOT_SCREEN(id, description)                                 \
  static void snapshotScreen_##id(::snapshot::ScreenContext& ctx);       \
  [[maybe_unused]] static const bool snapshotRegistered_##id =           \
      ::snapshot::registerScreen(#id, description, snapshotScreen_##id); \
  static void snapshotScreen_##id([[maybe_unused]] ::snapshot::ScreenContext& ctx)
