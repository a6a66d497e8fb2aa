#pragma once
// A development view, never shown to the player: every picture of the catalog on a grid,
// frame 1 of each, with its name, size and frame count under it, a page at a time.
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/display/DisplayObject.h"

namespace gallery {

constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kPerPage = kColumns * kRows;
constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 768;

// Pages needed for the catalog (at least 1).
int pageCount(const platform::Catalog& catalog);

// One page in the 1024 x 768 design space. Pages count from 1; out-of-range numbers are
// clamped.
class Gallery : public platform::Sprite {
 public:
  Gallery(platform::Platform& platform, int page);
  int page() const { return page_; }
  int pages() const { return pageCount(platform_.catalog); }
  void setPage(int page);
  // The names shown on the current page, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  void build();
  std::shared_ptr<platform::DisplayObject> button(const std::string& label, double x, double y, int step);
  platform::Platform& platform_;
  platform::Scope scope_;
  int page_ = 1;
  std::vector<std::string> shown_;
};

// The gallery as a screen root: the design space stretched to the stage (width / 1024 by
// height / 768) and again whenever the stage is resized. Keys: Right, Page Down or "n" for
// the next page; Left, Page Up or "p" for the previous one.
std::shared_ptr<platform::DisplayObject> makeGallery(platform::Platform& platform, int page = 1);

}  // namespace gallery
