#pragma once
// Pixels in memory: straight (not premultiplied) RGBA, one uint32 per pixel,
// laid out as 0xAARRGGBB.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // row-major, width * height
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Loads the pixels of catalog images (for canvases). Backends implement it.
class ImageLibrary {
 public:
  virtual ~ImageLibrary() = default;
  // The pixels of an image file (a path from Catalog::imagePath); nullptr if unreadable.
  virtual const Image* load(const std::string& path) = 0;
};

}  // namespace platform
