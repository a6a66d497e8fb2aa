#pragma once
// Picture files read with SDL_image into the display tree's pixel format (for canvases).
#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"

struct SDL_Surface;

namespace platform {
class Log;
}

namespace platform::sdl {

// The pixels of a surface as straight 0xAARRGGBB; an empty image when the surface is null.
Image imageFromSurface(SDL_Surface* surface);

class SdlImageLibrary : public ImageLibrary {
 public:
  explicit SdlImageLibrary(Log* log = nullptr) : log_(log) {}
  // Cached per path; an unreadable file is logged once and answered with nullptr.
  const Image* load(const std::string& path) override;

 private:
  Log* log_;
  std::map<std::string, std::unique_ptr<Image>> cache_;
};

}  // namespace platform::sdl
