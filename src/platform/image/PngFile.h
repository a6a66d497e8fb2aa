#pragma once
// PNG files read into and written from pictures in memory (straight 0xAARRGGBB), with
// libpng: every kind of PNG comes out as 8-bit red, green, blue and alpha (16-bit channels
// cut to their high byte, grey and palettes spread to colour, a transparent colour made
// clear, no alpha made opaque), the same pixels SDL2_image gives for it.
#include <string>

#include "platform/display/Image.h"

namespace platform {

class PngFile {
 public:
  // An empty picture (width 0) when the file cannot be read; `why` tells what went wrong.
  static Image read(const std::string& path, std::string* why = nullptr);
  // False (with `why`) when it cannot be written.
  static bool write(const Image& image, const std::string& path, std::string* why = nullptr);
};

}  // namespace platform
