/*
 * Lays out the catalog's pictures, sorted by name, as labelled cells on numbered pages. build() is
 * the one place that fills the view: it drops the children and handlers of the old page and
 * creates everything anew from page_, so page_ must be set before it runs. The paging buttons and
 * the keys both go through setPage(), which clamps the number. makeGallery() wraps the view in a
 * root that owns the stage handlers and does the scaling.
 */
#include "Gallery.h"

#include <algorithm>
#include <cstdio>

#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace gallery {

using namespace platform;

namespace {

constexpr double kTop = 48;  // the title bar
// 1024 / 8 makes a cell 128 wide and (768 - 48) / 5 makes it 144 high, which leaves a picture box
// of 112 x 100.
constexpr double kCellW = kDesignWidth / kColumns;
constexpr double kCellH = (kDesignHeight - kTop) / kRows;
constexpr double kBoxW = kCellW - 16;  // the picture's box inside a cell
constexpr double kBoxH = kCellH - 44;
constexpr double kMaxZoom = 2;  // small pictures are enlarged at most this much

// Key codes of the paging keys as the SDL backend passes them.
constexpr int kKeyRight = 0x4000004F, kKeyLeft = 0x40000050, kKeyPageDown = 0x4000004E,
              kKeyPageUp = 0x4000004B;

std::shared_ptr<TextField> label(const std::string& text, double x, double y, double w, double h, double size,
                                 uint32_t color, TextFormat::Align align = TextFormat::Align::Center) {
  auto t = std::make_shared<TextField>();
  t->text = text;
  t->x = x;
  t->y = y;
  t->width = w;
  t->height = h;
  t->format.size = size;
  t->format.color = color;
  t->format.align = align;
  t->mouseEnabled = false;
  return t;
}

std::string fmt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

int pageCount(const Catalog& catalog) {
  int n = static_cast<int>(catalog.names().size());
  // Rounds up: 81 names give (81 + 39) / 40 = 3 pages, 80 give 2. An empty catalog would give 0;
  // the minimum of 1 keeps the clamp ranges for page numbers valid.
  return std::max(1, (n + kPerPage - 1) / kPerPage);
}

Gallery::Gallery(Platform& platform, int page) : platform_(platform) {
  page_ = std::clamp(page, 1, pages());
  build();
}

void Gallery::setPage(int page) {
  page = std::clamp(page, 1, pages());
  // At either end the clamped number equals page_, so a further key press returns here without a
  // rebuild.
  if (page == page_ && numChildren() > 0) return;
  page_ = page;
  build();
}

std::shared_ptr<DisplayObject> Gallery::button(const std::string& text, double x, double y, int step) {
  auto b = std::make_shared<Sprite>();
  b->x = x;
  b->y = y;
  b->mouseChildren = false;
  auto bg = std::make_shared<Shape>();
  bg->fillRect({0, 0, 110, 30}, 0x3C6E9E);
  bg->strokeRect({0, 0, 110, 30}, 1, 0xA9C7E3);
  b->addChild(bg);
  b->addChild(label(text, 0, 6, 110, 22, 13, 0xFFFFFF));
  b->click.connect(scope_, [this, step](PointerEvent&) { setPage(page_ + step); });
  return b;
}

void Gallery::build() {
  scope_ = Scope();  // handlers of the last page end with it
  removeAllChildren();
  shown_.clear();
  const Catalog& catalog = platform_.catalog;
  std::vector<std::string> names = catalog.names();
  std::sort(names.begin(), names.end());

  auto back = std::make_shared<Shape>();
  back->fillRect({0, 0, kDesignWidth, kDesignHeight}, 0x1B2129);
  back->fillRect({0, 0, kDesignWidth, kTop}, 0x2B3440);
  addChild(back);

  char title[160];
  std::snprintf(title, sizeof title, "Picture gallery  -  page %d of %d  -  %zu pictures", page_, pages(),
                names.size());
  addChild(label(title, 16, 12, 700, 28, 16, 0xFFFFFF, TextFormat::Align::Left));
  if (page_ > 1) addChild(button("< Previous", kDesignWidth - 250, 9, -1));
  if (page_ < pages()) addChild(button("Next >", kDesignWidth - 126, 9, +1));
  if (names.empty()) {
    addChild(label("The catalog holds no pictures (folder: " + catalog.folder() + ")", 0, 360, kDesignWidth,
                   30, 16, 0xFFC040));
    return;
  }

  auto cells = std::make_shared<Shape>();
  // Added before the pictures so that it lies beneath them; the loop still draws into it
  // afterwards.
  addChild(cells);
  size_t first = static_cast<size_t>(page_ - 1) * kPerPage;
  for (size_t i = first; i < names.size() && i < first + kPerPage; ++i) {
    // Slot 10 falls in column 2 of row 1, so its cell starts at (256, 192).
    int slot = static_cast<int>(i - first);
    double cx = (slot % kColumns) * kCellW;
    double cy = kTop + (slot / kColumns) * kCellH;
    cells->fillRect({cx + 8, cy + 6, kBoxW, kBoxH}, 0x39424F);
    cells->strokeRect({cx + 2, cy + 2, kCellW - 4, kCellH - 4}, 1, 0x2E3642);

    const AssetInfo& asset = catalog.get(names[i]);
    auto pic = std::make_shared<Clip>(catalog, names[i]);
    Rect b = asset.localBounds();
    double zoom = 1;
    // A 224 x 50 picture gets min(0.5, 2, 2) = 0.5. Empty bounds keep zoom 1 and are not divided
    // by.
    if (!b.empty()) zoom = std::min({kBoxW / b.w, kBoxH / b.h, kMaxZoom});
    pic->scaleX = pic->scaleY = zoom;
    // Centres the bounds rather than the origin, as the two may differ. With b.x = 0, b.w = 40 and
    // zoom 2, x is cx + 64 - 40 = cx + 24.
    pic->x = cx + 8 + kBoxW / 2 - (b.x + b.w / 2) * zoom;
    pic->y = cy + 6 + kBoxH / 2 - (b.y + b.h / 2) * zoom;
    pic->mouseEnabled = false;
    addChild(pic);

    addChild(label(names[i], cx + 2, cy + kBoxH + 8, kCellW - 4, 16, 10, 0xE8EDF2));
    std::string info = fmt(asset.width) + " x " + fmt(asset.height);
    if (asset.frameCount() > 1) info += ", " + std::to_string(asset.frameCount()) + " frames";
    addChild(label(info, cx + 2, cy + kBoxH + 23, kCellW - 4, 14, 9, 0x8E9AA8));
    shown_.push_back(names[i]);
  }
}

std::shared_ptr<DisplayObject> makeGallery(Platform& platform, int page) {
  struct Root : Sprite {
    Scope scope;
  };
  auto root = std::make_shared<Root>();
  auto view = std::make_shared<Gallery>(platform, page);
  root->addChild(view);
  Stage& stage = platform.stage;
  // Holds a plain pointer: a shared one inside the handler would keep the root alive, and with it
  // the scope that is to end the handler.
  auto stretch = [r = root.get(), &stage] {
    r->scaleX = stage.stageWidth() / kDesignWidth;
    r->scaleY = stage.stageHeight() / kDesignHeight;
  };
  stretch();
  stage.resized.connect(root->scope, stretch);
  std::weak_ptr<Gallery> weak = view;
  stage.keyDownEvent.connect(root->scope, [weak](int code) {
    auto g = weak.lock();
    if (!g) return;
    if (code == kKeyRight || code == kKeyPageDown || code == 'n') g->setPage(g->page() + 1);
    if (code == kKeyLeft || code == kKeyPageUp || code == 'p') g->setPage(g->page() - 1);
  });
  return root;
}

}  // namespace gallery
