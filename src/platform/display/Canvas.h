#pragma once
// A transparent picture of a given size, drawn at the object's position; windows of
// other pictures are copied onto it, replacing pixels or blending by alpha.
//
// A canvas may also show windows of other pictures without copying them: the renderer then
// draws each window straight from its picture, so a window that moves every frame costs no
// copy and no upload. Its pixels (image()) are still those of the copy, made when asked.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace platform {

class Canvas : public DisplayObject {
 public:
  // A window of a picture shown on the canvas: `src` of the picture with its top left at
  // `dest`, already cut to both pictures (empty when nothing of it shows).
  struct Window {
    std::shared_ptr<const Image> picture;  // a picture (the canvas keeps it while it shows it),
    std::shared_ptr<const Canvas> layer;   // or a canvas kept off the stage, shown as it is when drawn
    Rect src;
    Point dest;
    const Image& source() const;
  };

  // A picture compose() blends on: the window `src` of `from` with its top left at `dest`.
  struct Copy {
    std::shared_ptr<const Image> from;
    Rect src;
    Point dest;
  };

  Canvas(int width, int height);
  ~Canvas() override;
  Kind kind() const override { return Kind::Canvas; }

  int width() const { return width_; }
  int height() const { return height_; }
  void clear();           // every pixel transparent
  void clear(Rect area);  // the pixels of `area` (whole pixels, cut to the canvas) transparent
  // Copies the window `src` of `from` with its top left at `dest`; pixels outside either
  // picture are skipped. `blend` composites by the source alpha, otherwise replaces.
  void copyPixels(const Image& from, Rect src, Point dest, bool blend);
  void setPixel(int x, int y, uint32_t argb);
  // Clears `area` and blends each copy on in turn, cut to `area`: the pixels clear(area) and
  // then copyPixels(*from, src, dest, true) for each would make. Given `helpers`, a large
  // area is made in bands of rows by its workers while the game goes on, and the canvas
  // waits for them (or makes the bands no worker has begun) when it is next read or changed.
  void compose(Rect area, std::vector<Copy> copies, ImageLibrary* helpers = nullptr);

  // Clears the canvas and shows the window `src` of `picture` at `dest`, as copyPixels would
  // replace it, without copying: until the next change, the renderer draws it from the
  // picture, which the canvas keeps meanwhile.
  void showWindow(std::shared_ptr<const Image> picture, Rect src, Point dest);
  // The same for a picture that outlives the canvas.
  void showWindow(const Image& picture, Rect src, Point dest);
  // The same for a window of `layer`, a canvas composed off the stage; the window shows the
  // layer as it is when drawn, and the canvas keeps the layer while it shows it.
  void showWindow(std::shared_ptr<const Canvas> layer, Rect src, Point dest);
  // Another window beside those shown (windows of one canvas do not overlap); on a canvas
  // that shows its own pixels, the same as showWindow.
  void addWindow(std::shared_ptr<const Image> picture, Rect src, Point dest);
  void addWindow(const Image& picture, Rect src, Point dest);
  void addWindow(std::shared_ptr<const Canvas> layer, Rect src, Point dest);
  // The windows shown instead of the canvas's own pixels; empty when it shows its pixels.
  const std::vector<Window>& windows() const { return windows_; }

  // The pixels: with windows shown, the cleared canvas with each window copied in.
  const Image& image() const;
  // True while every pixel is transparent and no window shows (made or cleared, or every
  // window shown cut to nothing), known without looking at the pixels.
  bool blank() const { return blank_; }
  // Changes with every change of what the canvas shows, its windows' layers included (the
  // renderer's cache); without layers shown it grows by one with each change.
  uint64_t version() const;
  // The part changed since `version` (a version of this canvas), when the canvas still
  // knows it; false when it does not (everything may have changed, as when it shows windows).
  bool changedSince(uint64_t version, Rect& changed) const;

  Rect contentBounds() const override {
    return Rect{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  }

  // Cuts the window `src` of a `fromW` x `fromH` picture placed at `dest` to that picture
  // and to a `toW` x `toH` one, in whole pixels, moving both corners alike; false when
  // nothing is left.
  static bool cut(Rect& src, Point& dest, int fromW, int fromH, int toW, int toH);

 private:
  // The pixels as they are, windows copied in; the buffer is made on first use.
  Image& pixels() const;
  // `area` in whole pixels cut to the canvas, as corners; false when nothing is left.
  bool inWholePixels(Rect area, int& x0, int& y0, int& x1, int& y1) const;
  // Waits for the bands compose() handed out, making those not begun.
  void finishPending() const;
  void changed(Rect area);
  void addWindow(Window w);

  int width_ = 0;
  int height_ = 0;
  mutable Image image_;
  mutable bool windowsCopied_ = true;   // image_ holds the windows shown
  mutable uint64_t copiedVersion_ = 0;  // ... as they were at this version
  std::vector<Window> windows_;
  bool blank_ = true;
  uint64_t version_ = 1;
  // The latest changes: the version each one made and its part of the canvas.
  struct Change {
    uint64_t version;
    Rect area;
  };
  static constexpr size_t kChangesKept = 16;
  std::vector<Change> changes_;
  mutable std::vector<std::shared_ptr<Chore>> pending_;  // bands being composed
};

}  // namespace platform
