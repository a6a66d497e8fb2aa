/*
 * Keeps a registry of named screen builders and turns one command line into one PNG. Registrations
 * fill the table before main runs; snapshotMain then parses the options, looks the name up, builds
 * the screen on a fresh headless platform, runs its frames and hands the stage to renderSnapshot.
 * The exit code is 0 on success, 1 when rendering fails and 2 for a bad command line.
 */
#include "Screens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Snapshot.h"

namespace snapshot {

namespace {

// A function-local static is constructed on first use, so registrations from other source files
// work whatever order their statics initialise in.
std::map<std::string, ScreenEntry>& table() {
  static std::map<std::string, ScreenEntry> t;  // built during static initialisation
  return t;
}

int usage(FILE* to) {
  std::fprintf(to,
               "usage: snapshot --screen NAME [--frames N] [--out FILE.png] [--seed N] [--size WxH]\n"
               "                [--KEY VALUE ...]   (options for the screen, e.g. --page 2)\n"
               "       snapshot --list\n");
  return to == stderr ? 2 : 0;
}

// Accepts whole decimal numbers from 0 to 1000000 and otherwise leaves out untouched: "12x" stops
// at the x, and an overflowing value comes back as LONG_MAX and fails the range check.
bool parseInt(const char* s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!s[0] || *end || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::string ScreenContext::option(const std::string& key, const std::string& fallback) const {
  auto it = options.find(key);
  return it == options.end() ? fallback : it->second;
}

int ScreenContext::intOption(const std::string& key, int fallback) const {
  int v = fallback;
  auto it = options.find(key);
  if (it != options.end() && !parseInt(it->second.c_str(), v)) v = fallback;
  return v;
}

bool registerScreen(const std::string& name, const std::string& description, ScreenBuilder build) {
  table()[name] = ScreenEntry{name, description, std::move(build)};
  return true;
}

std::vector<ScreenEntry> screens() {
  std::vector<ScreenEntry> out;
  for (auto& [name, e] : table()) out.push_back(e);
  return out;
}

// The pointer stays valid while other screens are added, since map nodes do not move.
const ScreenEntry* findScreen(const std::string& name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

int snapshotMain(int argc, char** argv) {
  std::string screen, out;
  int frames = 1, seed = 1, width = 1024, height = 768;
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return usage(stdout);
    if (arg == "--list") {
      for (auto& e : screens()) std::printf("%-20s %s\n", e.name.c_str(), e.description.c_str());
      return 0;
    }
    // From here on each option needs a value, so a trailing --seed gets the usage text and 2; a
    // bare -- is refused too.
    if (arg.rfind("--", 0) != 0 || arg.size() < 3 || i + 1 >= argc) return usage(stderr);
    std::string key = arg.substr(2), value = argv[++i];
    bool ok = true;
    if (key == "screen") {
      screen = value;
    } else if (key == "out") {
      out = value;
    } else if (key == "frames") {
      ok = parseInt(value.c_str(), frames);
    } else if (key == "seed") {
      ok = parseInt(value.c_str(), seed);
    } else if (key == "size") {
      ok = std::sscanf(value.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0 &&
           width <= 8192 && height <= 8192;
    } else {
      // Unknown keys are kept for the builder, not rejected: --page 2 becomes options["page"] =
      // "2".
      options[key] = value;
    }
    if (!ok) {
      std::fprintf(stderr, "snapshot: bad value for --%s: %s\n", key.c_str(), value.c_str());
      return 2;
    }
  }
  if (screen.empty()) return usage(stderr);
  const ScreenEntry* entry = findScreen(screen);
  if (!entry) {
    std::fprintf(stderr, "snapshot: no screen named \"%s\"; known screens:\n", screen.c_str());
    for (auto& e : screens()) std::fprintf(stderr, "  %s\n", e.name.c_str());
    return 2;
  }
  if (out.empty()) out = screen + ".png";

  platform::HeadlessOptions ho;
  ho.seed = static_cast<uint64_t>(seed);
  ho.screenWidth = width;
  ho.screenHeight = height;
  ho.quietLog = false;
  platform::HeadlessPlatform host(ho);
  ScreenContext ctx{host, frames, options};
  entry->build(ctx);
  // Reads ctx.frames, not the local, because the builder may have changed it.
  host.runFrames(std::max(0, ctx.frames));
  if (!renderSnapshot(host.platform(), host.stage(), out)) {
    std::fprintf(stderr, "snapshot: could not write %s\n", out.c_str());
    return 1;
  }
  std::printf("snapshot: %s (%dx%d) after %lld frames -> %s\n", screen.c_str(), width, height,
              static_cast<long long>(host.scheduler().framesRun()), out.c_str());
  return 0;
}

}  // namespace snapshot
