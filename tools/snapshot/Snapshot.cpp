/*
 * Draws a stage into an in-memory SDL surface with a software renderer and writes the result as a
 * PNG, logging and returning false when a setup step fails.
 */
#include "Snapshot.h"

#include <SDL.h>

#include <memory>

#include "platform/sdl/SdlRenderer.h"

namespace snapshot {

bool renderSnapshot(platform::Platform& platform, platform::Stage& stage, const std::string& png,
                    const std::string& fontFolder) {
  int w = stage.stageWidth(), h = stage.stageHeight();
  if (w <= 0 || h <= 0) {
    platform.log.write("snapshot: the stage has no size");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    platform.log.write(std::string("snapshot: no surface: ") + SDL_GetError());
    return false;
  }
  // This renderer draws straight into the surface, so the surface has to be freed after it.
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    platform.log.write(std::string("snapshot: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return false;
  }
  std::string fonts = fontFolder;
  if (fonts.empty())
    fonts = (platform.catalog.folder().empty() ? std::string(".") : platform.catalog.folder()) + "/fonts";
  bool ok;
  {
    // The inner block destroys this wrapper before the SDL renderer and surface it was given are
    // released.
    platform::sdl::Renderer renderer(r, platform.catalog, fonts, &platform.log, surface, &platform.images);
    ok = renderer.renderToPng(stage, png);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace snapshot
