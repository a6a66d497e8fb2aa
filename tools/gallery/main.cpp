// The picture gallery in a real window: gallery [--page N] [--frames N] [--time-startup]
//   --page N         start on page N
//   --frames N       close after N display frames
//   --time-startup   print the time from start to the first drawn frame, then close
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Gallery.h"
#include "platform/sdl/SdlApp.h"

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  int page = 1;
  bool timeStartup = false;
  platform::sdl::SdlAppOptions options;
  options.title = "Picture gallery";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--page" && i + 1 < argc) {
      page = std::atoi(argv[++i]);
    } else if (arg == "--frames" && i + 1 < argc) {
      options.maxFrames = std::atoi(argv[++i]);
    } else if (arg == "--time-startup") {
      timeStartup = true;
    } else {
      std::fprintf(stderr, "usage: gallery [--page N] [--frames N] [--time-startup]\n");
      return 2;
    }
  }
  platform::sdl::SdlApp* appPtr = nullptr;
  options.onFirstFrame = [&] {
    if (!timeStartup) return;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("startup: %.1f ms to the first drawn frame\n", ms);
    std::fflush(stdout);
    appPtr->platform().lifecycle.exit();
  };
  platform::sdl::SdlApp app(options);
  appPtr = &app;
  if (!app.ok()) return 1;
  return app.run([page](platform::Platform& p) { return gallery::makeGallery(p, page); });
}
