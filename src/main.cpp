// The game on the real backend: a window (full screen on a device), sound and input.
#include <memory>

#include "DidevavozER.h"
#include "platform/sdl/SdlApp.h"

int main(int argc, char** argv) {
  platform::sdl::SdlApp app;
  if (!app.ok()) return 1;
  return app.run([](platform::Platform& p) -> std::shared_ptr<platform::DisplayObject> {
    return std::make_shared<DidevavozER>(p);
  });
}
