#pragma once
// Pixels in memory: straight (not premultiplied) RGBA, one uint32 per pixel,
// laid out as 0xAARRGGBB.
#include <cstdint>
#include <memory>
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

// Loads the pixels of catalog images (for canvases and the renderer). Backends implement it.
class ImageLibrary {
 public:
  virtual ~ImageLibrary() = default;
  // The pixels of an image file (a path from Catalog::imagePath), kept for as long as the
  // library; nullptr if unreadable.
  virtual const Image* load(const std::string& path) = 0;
  // The same, kept only while someone holds them.
  virtual std::shared_ptr<const Image> share(const std::string& path) = 0;
  // Starts decoding the files in the background, so that they are ready when asked for;
  // they stay decoded while the returned handle is held. Unreadable ones are logged later,
  // when asked for.
  virtual std::shared_ptr<const void> prefetch(const std::vector<std::string>& paths) = 0;
};

}  // namespace platform
