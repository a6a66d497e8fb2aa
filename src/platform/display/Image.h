#pragma once
// Pixels in memory: straight (not premultiplied) RGBA, one uint32 per pixel,
// laid out as 0xAARRGGBB.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Chore;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // row-major, width * height
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Picture files kept decoded together while someone holds them: the pictures a screen can
// show, so that none of them is decoded or converted on one of its frames when first shown.
struct KeptPictures {
  std::vector<std::string> paths;
  std::shared_ptr<const void> decoded;  // holds them decoded (a prefetch)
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
  // Keeps the files decoded (started at once, as prefetch) for as long as the returned set is
  // held, and lists them among the kept ones, which whoever draws makes ready as they come
  // in and keeps ready while they are kept.
  // (Here: a prefetch that lists nothing.)
  virtual std::shared_ptr<const KeptPictures> keep(std::vector<std::string> paths) {
    auto set = std::make_shared<KeptPictures>();
    set->decoded = prefetch(paths);
    set->paths = std::move(paths);
    return set;
  }
  // The sets kept now (whoever draws holds them only for as long as it looks at them).
  virtual std::vector<std::shared_ptr<const KeptPictures>> kept() const { return {}; }
  // The pixels of a file if they are decoded by now, without decoding or waiting: nullptr
  // while they are not, or (with `failed` set) when the file cannot be read.
  virtual std::shared_ptr<const Image> decodedNow(const std::string& path, bool& failed) {
    (void)path;
    failed = false;
    return nullptr;
  }
  // The window (x, y, w, h) of a decoded picture resized to toW x toH with linear filtering
  // (Resample::window), made in the background: whoever draws asks ahead for the copies it
  // will need. No future (invalid) where nothing works in the background.
  virtual std::shared_future<std::shared_ptr<const Image>> resizeAhead(std::shared_ptr<const Image>, int, int,
                                                                       int, int, int, int) {
    return {};
  }
  // Offers a chore to the library's workers, ahead of the files waiting to be decoded;
  // whoever needs it done finishes it (Chore::finish). Here: no worker takes it.
  virtual void offer(std::shared_ptr<Chore> chore) { (void)chore; }
};

}  // namespace platform
