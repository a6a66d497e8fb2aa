#pragma once
// Picture files decoded into the display tree's pixel format (for canvases). Both backends
// use it, so the headless one needs nothing of the real one.
#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"

struct SDL_Surface;

namespace platform {

class Log;

// The pixels of a surface as straight 0xAARRGGBB; an empty image when the surface is null.
Image imageFromSurface(SDL_Surface* surface);

class PictureFiles : public ImageLibrary {
 public:
  explicit PictureFiles(Log* log = nullptr) : log_(log) {}
  // Cached per path; an unreadable file is logged once and answered with nullptr.
  const Image* load(const std::string& path) override;

 private:
  Log* log_;
  std::map<std::string, std::unique_ptr<Image>> cache_;
};

}  // namespace platform
