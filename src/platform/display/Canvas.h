#pragma once
// A transparent picture of a given size, drawn at the object's position; windows of
// other pictures are copied onto it, replacing pixels or blending by alpha.
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace platform {

class Canvas : public DisplayObject {
 public:
  Canvas(int width, int height);
  Kind kind() const override { return Kind::Canvas; }

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  void clear();  // every pixel transparent
  // Copies the window `src` of `from` with its top left at `dest`; pixels outside either
  // picture are skipped. `blend` composites by the source alpha, otherwise replaces.
  void copyPixels(const Image& from, Rect src, Point dest, bool blend);
  void setPixel(int x, int y, uint32_t argb);
  const Image& image() const { return image_; }
  uint64_t version() const { return version_; }  // grows with every change (renderer cache)

  Rect contentBounds() const override {
    return Rect{0, 0, static_cast<double>(image_.width), static_cast<double>(image_.height)};
  }

 private:
  Image image_;
  uint64_t version_ = 1;
};

}  // namespace platform
