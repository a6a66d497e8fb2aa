#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Canvas.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/image/PictureFiles.h"
#include "platform/image/PngFile.h"
#include "platform/sdl/PixelRows.h"

namespace platform::sdl {

namespace {

constexpr uint64_t kEvictAfterFrames = 48;  // unused text, turn and canvas textures are dropped
// Pictures unused this many drawn frames are dropped (another airport's background and
// sheets); they load again when shown again.
constexpr uint64_t kEvictImagesAfterFrames = 240;
constexpr size_t kMaxTurns = 512;  // turned copies kept at the most
// Pixels of kept pictures made ready in one frame at the most (besides those it draws).
constexpr size_t kKeptPixelsPerFrame = size_t{1} << 20;
// Pictures smaller than this are left to SDL's blitters when drawing directly.
constexpr int kDirectMinPixels = 32 * 32;
constexpr size_t kMaxTurnBytes = 96u << 20;  // and the pixels they may hold
// Pixels of the ground's picture composed in one frame at the most (64 rows at 1024 across).
constexpr size_t kGroundBandPixels = 64 * 1024;
// Kept pictures drawn at another size (a full-screen overlay of art at half the screen's
// scale) are resized ahead by the picture library when at least this large on the screen.
constexpr int kResizeAheadMinPixels = 1 << 17;

Uint8 toByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

SDL_Color rgba(uint32_t rgb, double alpha) {
  return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                   toByte(alpha)};
}

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0, float v = 0) {
  return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{u, v}};
}

// Triangles of a simple polygon by ear clipping (indices into `pts`); a fan when it fails.
std::vector<int> triangulate(const std::vector<Point>& pts) {
  std::vector<int> out;
  int n = static_cast<int>(pts.size());
  if (n < 3) return out;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const Point& p = pts[i];
    const Point& q = pts[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  double orient = area >= 0 ? 1 : -1;
  auto cross = [](const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      const Point &a = pts[ia], &b = pts[ib], &c = pts[ic];
      if (cross(a, b, c) * orient <= 0) continue;  // reflex corner
      bool inside = false;
      for (int j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        const Point& p = pts[j];
        if (cross(a, b, p) * orient > 0 && cross(b, c, p) * orient > 0 && cross(c, a, p) * orient > 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (idx.size() == 3) {
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
  } else {
    out.clear();
    for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, i, i + 1});
  }
  return out;
}

// What SDL's software renderer draws for a copy of the window `src` of `pixels` onto the
// box `d` of a clear picture `out` (outW x outH), turned by `angle` degrees (not a quarter
// turn, which SDL copies otherwise) about `centre` (relative to the box), with smoothing:
// the window stretched to the box in whole pixels, then each pixel of the turned box
// sampled from it (16.16 steps, weights of 16 bits), as SDL's software renderer does, to
// the bit. False (nothing written) when it cannot be made here.
bool turnInMemory(SDL_Surface* pixels, const SDL_Rect& src, const SDL_FRect& d, const SDL_FPoint& centre,
                  double angle, uint32_t* out, int outW, int outH) {
  const int angle90 = static_cast<int>(angle / 90);
  if (angle90 == angle / 90 || pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  const int boxX = static_cast<int>(d.x), boxY = static_cast<int>(d.y);
  const int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
  if (w <= 0 || h <= 0) return true;  // nothing lands
  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!box) return false;
  if (SDL_SoftStretchLinear(pixels, &src, box, nullptr) != 0) {
    SDL_FreeSurface(box);
    return false;
  }
  const double rad = angle * (M_PI / 180.0), sn = std::sin(rad), cs = std::cos(rad);
  // The turned box's pixel centres about the centre, and the whole pixels around them.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (auto [px, py] : {std::pair{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}}) {
    const double x = px - centre.x, y = py - centre.y;
    const double tx = x * cs - y * sn + centre.x, ty = x * sn + y * cs + centre.y;
    minX = std::min(minX, tx);
    maxX = std::max(maxX, tx);
    minY = std::min(minY, ty);
    maxY = std::max(maxY, ty);
  }
  const int fromX = static_cast<int>(std::floor(minX)), fromY = static_cast<int>(std::floor(minY));
  const int turnedW = static_cast<int>(std::ceil(maxX)) - fromX,
            turnedH = static_cast<int>(std::ceil(maxY)) - fromY;
  // Sampling goes the other way round.
  const int isin = static_cast<int>(-sn * 65536.0), icos = static_cast<int>(cs * 65536.0);
  const int cx = static_cast<int>(centre.x * 65536.0), cy = static_cast<int>(centre.y * 65536.0);
  const int pitch = box->pitch / 4;
  const auto* from = static_cast<const uint32_t*>(box->pixels);
  for (int y = 0; y < turnedH; ++y) {
    const int outY = boxY + fromY + y;
    const double sx = fromX + 0.5 - centre.x, sy = fromY + y + 0.5 - centre.y;
    int sdx = static_cast<int>((icos * sx - isin * sy) + cx - 32768);
    int sdy = static_cast<int>((isin * sx + icos * sy) + cy - 32768);
    for (int x = 0; x < turnedW; ++x, sdx += icos, sdy += isin) {
      const int dx = sdx >> 16, dy = sdy >> 16;
      const int outX = boxX + fromX + x;
      if (dx <= -1 || dy <= -1 || dx >= w - 1 || dy >= h - 1 || outX < 0 || outY < 0 || outX >= outW ||
          outY >= outH)
        continue;
      const uint32_t* p = from + static_cast<size_t>(dy) * pitch + dx;
      const uint32_t c00 = p[0], c01 = p[1], c10 = p[pitch], c11 = p[pitch + 1];
      const int ex = sdx & 0xFFFF, ey = sdy & 0xFFFF;
      uint32_t pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>(c00 >> shift & 255), b = static_cast<int>(c01 >> shift & 255);
        const int c = static_cast<int>(c10 >> shift & 255), e = static_cast<int>(c11 >> shift & 255);
        const int t1 = ((((b - a) * ex) >> 16) + a) & 0xFF;
        const int t2 = ((((e - c) * ex) >> 16) + c) & 0xFF;
        pixel |= static_cast<uint32_t>(static_cast<uint8_t>((((t2 - t1) * ey) >> 16) + t1)) << shift;
      }
      out[static_cast<size_t>(outY) * outW + outX] = pixel;
    }
  }
  SDL_FreeSurface(box);
  return true;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Catalog& catalog, std::string fontFolder, Log* log,
                   SDL_Surface* target, ImageLibrary* pictures)
    : r_(renderer), catalog_(catalog), log_(log), text_(std::move(fontFolder), log), pictures_(pictures) {
  if (!pictures_) {
    ownPictures_ = std::make_unique<PictureFiles>();
    pictures_ = ownPictures_.get();
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r_, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  // Direct drawing needs 32-bit pixels with red, green and blue where a picture has them.
  if (software_ && target && target->format && target->format->BytesPerPixel == 4 &&
      target->format->Rmask == 0x00FF0000u && target->format->Gmask == 0x0000FF00u &&
      target->format->Bmask == 0x000000FFu)
    direct_ = target;
}

Renderer::~Renderer() {
  for (auto& [k, e] : images_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.pixels) SDL_FreeSurface(e.pixels);
  }
  for (auto& [k, e] : texts_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.pixels) SDL_FreeSurface(e.pixels);
  }
  for (auto& [k, e] : canvases_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [k, e] : windowPictures_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [k, e] : turns_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.pixels) SDL_FreeSurface(e.pixels);
  }
  for (auto& [k, a] : ahead_)
    if (a.pixels) SDL_FreeSurface(a.pixels);
  if (groundPicture_) SDL_FreeSurface(groundPicture_);
}

void Renderer::logOnce(const std::string& key, const std::string& line) {
  if (logged_.insert(key).second && log_) log_->write(line);
}

Renderer::ImageEntry* Renderer::imageEntry(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture || it->second.pixels ? &it->second : nullptr;
  }
  // The first picture of this frame not at hand: every other one the frame will want is
  // decoded alongside it, so that a new screen's pictures come in together.
  if (!prefetched_ && root_) {
    prefetched_ = true;
    std::vector<std::string> wanted;
    wantedPictures(*root_, wanted);
    if (!wanted.empty()) prefetchHandle_ = pictures_->prefetch(wanted);
  }
  ImageEntry e = entryOf(pictures_->share(path));
  if (!e.texture && !e.pixels) logOnce("image:" + path, "render: cannot load image " + path);
  e.lastUsed = frame_;
  auto& stored = images_[path] = e;
  return stored.texture || stored.pixels ? &stored : nullptr;
}

Renderer::ImageEntry Renderer::entryOf(std::shared_ptr<const Image> picture) {
  ImageEntry e;
  if (!picture) return e;
  e.width = picture->width;
  e.height = picture->height;
  e.opaque = PixelRows::opaque(picture->pixels.data(), picture->pixels.size());
  e.picture = std::move(picture);
  e.pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(e.picture->pixels.data()), e.width,
                                                e.height, 32, e.width * 4, SDL_PIXELFORMAT_ARGB8888);
  // Drawing directly, the pixels are drawn from memory and a texture is made only for
  // what SDL draws (turned or stretched); otherwise the texture is all there is.
  if (!e.pixels) e.picture.reset();
  if (!direct_) textureOf(e);
  return e;
}

void Renderer::wantedPictures(const DisplayObject& o, std::vector<std::string>& out) const {
  if (!o.visible || o.alpha <= 0) return;
  if (o.kind() == DisplayObject::Kind::Clip) {
    const auto& clip = static_cast<const Clip&>(o);
    const AssetInfo& asset = clip.asset();
    int image = 0;
    if (!asset.frames.empty())
      image =
          asset.frames[static_cast<size_t>(std::clamp(clip.currentFrame(), 1, asset.frameCount()) - 1)].image;
    std::string path = catalog_.imagePath(asset, image);
    if (!path.empty() && !images_.count(path)) out.push_back(std::move(path));
  }
  for (const auto& child : o.children())
    if (child) wantedPictures(*child, out);
}

SDL_Texture* Renderer::textureOf(ImageEntry& e) {
  if (!e.texture && e.pixels) {
    e.texture = SDL_CreateTextureFromSurface(r_, e.pixels);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    if (!direct_) {
      // The texture holds the pixels now.
      SDL_FreeSurface(e.pixels);
      e.pixels = nullptr;
      e.picture.reset();
    }
  }
  return e.texture;
}

SDL_Texture* Renderer::imageTexture(const std::string& path) {
  ImageEntry* e = imageEntry(path);
  return e ? textureOf(*e) : nullptr;
}

bool Renderer::forgetSetsGone() {
  bool any = false;
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (!it->set.expired()) {
      ++it;
      continue;
    }
    // No longer kept: its screen has gone, and its pictures with it unless drawn still.
    for (const std::string& path : it->ready)
      if (auto e = images_.find(path); e != images_.end() && e->second.pins > 0 && --e->second.pins == 0)
        e->second.gone = true;
    it = kept_.erase(it);
    any = true;
  }
  return any;
}

void Renderer::idle() {
  if (forgetSetsGone()) dropUnusedImages();
}

void Renderer::prepareKept() {
  forgetSetsGone();
  for (const auto& set : pictures_->kept()) {
    const bool known = std::any_of(kept_.begin(), kept_.end(), [&](const KeptEntry& k) {
      return !k.set.owner_before(set) && !set.owner_before(k.set);
    });
    if (!known) kept_.push_back(KeptEntry{set, {}, {set->paths.rbegin(), set->paths.rend()}});
  }
  // The pictures decoded since the frame before, made ready a few at a time, in the order
  // the library decodes them (so the first one not decoded yet ends the look).
  size_t budget = kKeptPixelsPerFrame;
  for (KeptEntry& k : kept_) {
    while (!k.waiting.empty() && budget > 0) {
      const std::string& path = k.waiting.back();
      ImageEntry* e = nullptr;
      if (auto found = images_.find(path); found != images_.end()) {
        e = &found->second;  // drawn already
      } else {
        bool failed = false;
        std::shared_ptr<const Image> picture = pictures_->decodedNow(path, failed);
        if (!picture && !failed) break;
        if (picture) {
          budget -= std::min(budget, picture->pixels.size());
          e = &(images_[path] = entryOf(std::move(picture)));
        }
      }
      if (e && (e->texture || e->pixels)) {
        ++e->pins;
        e->gone = false;
        k.ready.push_back(path);
        resizeAhead(path, *e);
      }
      k.waiting.pop_back();
    }
    if (k.waiting.empty() && !k.complete) {
      // The set's screen is up and ready: what no set keeps was the screen's before.
      k.complete = true;
      for (auto& [path, e] : images_)
        if (e.pins == 0) e.gone = true;
    }
  }
}

void Renderer::prepareText(const DisplayObject& root) {
  const auto* stage = dynamic_cast<const Stage*>(&root);
  if (!stage) return;
  // The characters of the game's texts, some each frame: all at once would take a good share
  // of one.
  static const std::string kCharacters = [] {
    std::string all;
    for (char c = ' '; c <= '~'; ++c) all += c;
    return all;
  }();
  constexpr size_t kPerFrame = 24;
  const double k = (output_ * Affine::local(root)).scaleYLength();
  for (const Stage::TextStyle& style : stage->textKeptReady()) {
    const int px = TextRenderer::pixelSize(style.size, k * style.scale);
    const std::string key = style.font + (style.bold ? "|bold|" : "|") + std::to_string(px);
    if (textReady_.count(key)) continue;
    text_.getReady(style.font, style.bold, px, kCharacters.substr(textReadyAt_, kPerFrame));
    textReadyAt_ += kPerFrame;
    if (textReadyAt_ >= kCharacters.size()) {
      textReady_.insert(key);
      textReadyAt_ = 0;
    }
    return;
  }
}

void Renderer::draw(const DisplayObject& root) {
  ++frame_;
  prepareKept();
  prepareText(root);
  root_ = &root;
  prefetched_ = false;
  // A screen whose first picture covers all of it opaquely needs no clear.
  if (!coveredFrom(root, output_, 1.0)) {
    SDL_SetRenderDrawColor(r_, clear_ >> 16 & 0xFF, clear_ >> 8 & 0xFF, clear_ & 0xFF, 255);
    SDL_RenderClear(r_);
  }
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);  // shapes blend by their alpha
  drawObject(root, output_, 1.0);
  root_ = nullptr;
  prefetchHandle_.reset();
  evict();
}

namespace {

// FNV-1a over the bytes of plain values.
void mix(uint64_t& key, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) key = (key ^ p[i]) * 1099511628211ull;
}
template <class T>
void mix(uint64_t& key, const T& value) {
  mix(key, &value, sizeof value);
}
void mix(uint64_t& key, const std::string& text) {
  mix(key, text.size());
  mix(key, text.data(), text.size());
}

}  // namespace

uint64_t Renderer::sceneKey(const DisplayObject& root) const {
  uint64_t key = 14695981039346656037ull;
  mix(key, clear_);
  keyObject(root, output_, 1.0, key);
  return key;
}

// Follows drawObject: what it would draw, and where, goes into the key.
void Renderer::keyObject(const DisplayObject& o, const Affine& parent, double parentAlpha,
                         uint64_t& key) const {
  if (!o.visible) return;
  const double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
  if (alpha <= 0) return;
  const Affine m = parent * Affine::local(o);
  mix(key, &o);
  mix(key, o.kind());
  mix(key, alpha);
  mix(key, m);
  if (o.clipRect) mix(key, *o.clipRect);
  switch (o.kind()) {
    case DisplayObject::Kind::Clip: {
      const auto& clip = static_cast<const Clip&>(o);
      mix(key, &clip.asset());
      mix(key, clip.currentFrame());
      break;
    }
    case DisplayObject::Kind::Text: {
      const auto& field = static_cast<const TextField&>(o);
      mix(key, field.text);
      mix(key, field.format.font);
      mix(key, field.format.size);
      mix(key, field.format.color);
      mix(key, field.format.align);
      mix(key, field.format.bold);
      mix(key, field.width);
      mix(key, field.height);
      mix(key, field.multiline);
      mix(key, field.wordWrap);
      mix(key, field.background);
      mix(key, field.backgroundColor);
      mix(key, field.border);
      mix(key, field.borderColor);
      mix(key, field.input && field.focused() ? field.caret() : static_cast<size_t>(-1));
      break;
    }
    case DisplayObject::Kind::Canvas: {
      const auto& canvas = static_cast<const Canvas&>(o);
      mix(key, canvas.version());
      break;
    }
    case DisplayObject::Kind::Shape:
      for (const auto& c : static_cast<const Shape&>(o).commands()) {
        mix(key, c.type);
        for (const Point& p : c.points) mix(key, p);
        mix(key, c.radius);
        mix(key, c.width);
        mix(key, c.color);
        mix(key, c.alpha);
      }
      break;
    case DisplayObject::Kind::Container:
      break;
  }
  mix(key, o.children().size());
  for (const auto& child : o.children())
    if (child) keyObject(*child, m, alpha, key);
}

void Renderer::drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha) {
  if (!o.visible) return;
  double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
  if (alpha <= 0) return;
  Affine m = parent * Affine::local(o);
  // A clip narrows where the object and its children draw, until they are drawn.
  SDL_Rect outer{};
  const bool outerOn = o.clipRect && SDL_RenderIsClipEnabled(r_);
  if (o.clipRect) {
    const Rect& c = *o.clipRect;
    const Point p0 = m.apply(c.x, c.y), p1 = m.apply(c.x + c.w, c.y + c.h);
    const int x0 = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
    const int y0 = static_cast<int>(std::lround(std::min(p0.y, p1.y)));
    SDL_Rect want{x0, y0, static_cast<int>(std::lround(std::max(p0.x, p1.x))) - x0,
                  static_cast<int>(std::lround(std::max(p0.y, p1.y))) - y0};
    if (outerOn) {
      SDL_RenderGetClipRect(r_, &outer);
      if (!SDL_IntersectRect(&outer, &want, &want)) return;
    }
    if (want.w <= 0 || want.h <= 0) return;
    SDL_RenderSetClipRect(r_, &want);
  }
  switch (o.kind()) {
    case DisplayObject::Kind::Clip:
      drawClip(static_cast<const Clip&>(o), m, alpha);
      break;
    case DisplayObject::Kind::Text:
      drawText(static_cast<const TextField&>(o), m, alpha);
      break;
    case DisplayObject::Kind::Canvas:
      drawCanvas(static_cast<const Canvas&>(o), m, alpha);
      break;
    case DisplayObject::Kind::Shape:
      drawShape(static_cast<const Shape&>(o), m, alpha);
      break;
    case DisplayObject::Kind::Container:
      break;
  }
  // Children may change while a frame is drawn only through our own calls: none do.
  // Those under the last child that begins by covering the whole target are not drawn
  // (a screen left under the one that shows, such as the title under a shift).
  const auto& children = o.children();
  size_t from = children.size();
  while (from > 0 && !(children[from - 1] && coveredFrom(*children[from - 1], m, alpha))) --from;
  from = from > 0 ? from - 1 : 0;
  // A ground is looked for from the first child, or from a covering picture itself (not
  // inside a covering screen: that screen finds its own ground).
  size_t i = from;
  if (from < children.size() && (from == 0 || children[from]->kind() == DisplayObject::Kind::Clip))
    i = drawGround(o, m, alpha, from);
  for (; i < children.size(); ++i)
    if (children[i]) drawObject(*children[i], m, alpha);
  if (o.clipRect) SDL_RenderSetClipRect(r_, outerOn ? &outer : nullptr);
}

bool Renderer::clipPicture(const Clip& clip, const Affine& m, ClipPicture& out) {
  const AssetInfo& asset = clip.asset();
  FrameInfo frame;
  if (!asset.frames.empty()) {
    int i = std::clamp(clip.currentFrame(), 1, static_cast<int>(asset.frames.size())) - 1;
    frame = asset.frames[static_cast<size_t>(i)];
  }
  out.img = nullptr;
  if (frame.image >= 0 && static_cast<size_t>(frame.image) < asset.images.size())
    out.img = imageEntry(catalog_.imagePath(asset, frame.image));
  out.m = m * Affine::rotate(frame.rotation) * Affine::scale(frame.scaleX, 1);
  if (!out.img) {
    out.box = asset.localBounds();
    return false;
  }
  out.src = frame.src.empty()
                ? Rect{0, 0, static_cast<double>(out.img->width), static_cast<double>(out.img->height)}
                : frame.src;
  double pixelScale = asset.pixelScale > 0 ? asset.pixelScale : 1;
  double w = asset.width > 0 ? asset.width : out.src.w / pixelScale;
  double h = asset.height > 0 ? asset.height : out.src.h / pixelScale;
  out.box = Rect{-asset.originX, -asset.originY, w, h};
  return true;
}

bool Renderer::planClip(const ClipPicture& c, double alpha, Blit& out) {
  ImageEntry& img = *c.img;
  return img.pixels && (planDirect(static_cast<const uint32_t*>(img.pixels->pixels), img.pixels->pitch / 4,
                                   img.width, img.height, c.src, c.box, c.m, alpha, img.opaque, true, out) ||
                        planResized(img, c.src, c.box, c.m, alpha, out));
}

void Renderer::drawClip(const Clip& clip, const Affine& m, double alpha) {
  ClipPicture c;
  if (!clipPicture(clip, m, c)) {
    drawPlaceholder(c.box, c.m, alpha);
    return;
  }
  Blit b;
  if (planClip(c, alpha, b)) return drawBlit(b);
  if (drawStretched(c.img->pixels, c.src, c.box, c.m, alpha)) return;
  // The texture is made only if SDL draws the picture (a turned copy is made from its pixels).
  drawQuad(c.img->texture, c.img->width, c.img->height, c.src, c.box, c.m, alpha, c.img->opaque, true,
           c.img->pixels, c.img);
}

void Renderer::drawText(const TextField& field, const Affine& m, double alpha) {
  double scaleY = m.scaleYLength();
  if (scaleY < 1e-6 || field.width <= 0 || field.height <= 0) return;
  int px = TextRenderer::pixelSize(field, scaleY);
  // The raster's scale: the font's whole-pixel size over its design size.
  double k = field.format.size > 0 ? px / field.format.size : scaleY;
  // Unevenly stretched text is rasterised at the vertical scale and stretched across once,
  // when it is made, rather than at every frame.
  double kx = k;
  if (m.axisAligned() && std::fabs(m.scaleXLength() / scaleY - 1) > 1e-3) kx = k * m.scaleXLength() / scaleY;
  const TextFormat& f = field.format;
  std::string key;
  key.reserve(field.text.size() + 96);
  key += field.text;
  key += '\x1f';
  key += f.font;
  char buf[192];
  bool caret = field.input && field.focused();
  std::snprintf(buf, sizeof buf, "|%d|%06x|%d|%d|%.3f|%.3f|%d%d%d%d|%06x|%06x|%.4f|%zu", px, f.color,
                static_cast<int>(f.align), f.bold, field.width, field.height, field.multiline, field.wordWrap,
                field.background, field.border, field.backgroundColor, field.borderColor, k,
                caret ? field.caret() : static_cast<size_t>(-1));
  key += buf;
  if (kx != k) {
    std::snprintf(buf, sizeof buf, "|x%.4f", kx);
    key += buf;
  }
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry e;
    e.kx = k;
    e.ky = k;
    if (SDL_Surface* s = text_.render(field, k)) {
      ++textRasters_;
      if (kx != k) {
        int w2 = std::max(1, static_cast<int>(std::lround(s->w * kx / k)));
        if (SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, w2, s->h, 32, SDL_PIXELFORMAT_ARGB8888)) {
          if (SDL_SoftStretchLinear(s, nullptr, wide, nullptr) == 0) {
            e.kx = k * w2 / s->w;  // the same local box, now w2 pixels wide
            SDL_FreeSurface(s);
            s = wide;
          } else {
            SDL_FreeSurface(wide);
          }
        }
      }
      e.width = s->w;
      e.height = s->h;
      // Drawing directly, a stretched text (one growing with a popup) is drawn from its
      // pixels, and the texture is made only when SDL draws it.
      if (direct_) {
        e.pixels = s;
      } else {
        textTexture(e, s);
        SDL_FreeSurface(s);
      }
    }
    it = texts_.emplace(std::move(key), e).first;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  const Rect whole{0, 0, static_cast<double>(e.width), static_cast<double>(e.height)};
  const Rect box{0, 0, e.width / e.kx, e.height / e.ky};
  if (drawStretched(e.pixels, whole, box, m, alpha)) return;
  if (!e.texture && e.pixels) textTexture(e, e.pixels);
  if (e.texture) drawQuad(e.texture, e.width, e.height, whole, box, m, alpha, false, true, e.pixels);
}

void Renderer::textTexture(TextEntry& e, SDL_Surface* pixels) {
  e.texture = SDL_CreateTextureFromSurface(r_, pixels);
  if (e.texture) {
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  }
}

void Renderer::drawCanvas(const Canvas& canvas, const Affine& m, double alpha) {
  if (canvas.width() <= 0 || canvas.height() <= 0) return;
  // The software renderer stretches each rectangle in whole pixels: stretched, windows
  // would be sampled otherwise than the canvas they make up, so it draws the whole canvas.
  const bool unstretched = m.axisAligned() && m.a == 1 && m.d == 1;
  if (!canvas.windows().empty() && (unstretched || !software_)) {
    for (const Canvas::Window& w : canvas.windows()) {
      const Image& from = w.source();
      if (from.width <= 0 || from.height <= 0 ||
          from.pixels.size() < static_cast<size_t>(from.width) * from.height)
        continue;
      const Rect dst{w.dest.x, w.dest.y, w.src.w, w.src.h};
      if (drawDirect(from.pixels.data(), from.width, from.width, from.height, w.src, dst, m, alpha, false,
                     false))
        continue;
      SDL_Texture* tex = w.layer ? canvasTexture(*w.layer) : pictureTexture(w.picture);
      if (tex) drawQuad(tex, from.width, from.height, w.src, dst, m, alpha, false, false);
    }
    return;
  }
  if (canvas.windows().empty() && canvas.blank() && direct_ && m.axisAligned() && m.a > 0 && m.d > 0) {
    // Every pixel clear: blended straight into the target, as drawDirect would take it
    // (unstretched), it changes no pixel there, so neither its pixels nor the blend are made.
    const Rect whole{0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
    const SDL_Rect d = onTarget(whole, m);
    if (toByte(alpha) == 0 || (d.w == canvas.width() && d.h == canvas.height())) return;
  }
  const Image& img = canvas.image();
  Rect box{0, 0, static_cast<double>(img.width), static_cast<double>(img.height)};
  if (drawDirect(img.pixels.data(), img.width, img.width, img.height, box, box, m, alpha, false, false))
    return;
  if (SDL_Texture* tex = canvasTexture(canvas))
    drawQuad(tex, img.width, img.height, box, box, m, alpha, false, false);
}

SDL_Texture* Renderer::canvasTexture(const Canvas& canvas) {
  const Image& img = canvas.image();
  if (img.width <= 0 || img.height <= 0) return nullptr;
  CanvasEntry& e = canvases_[&canvas];
  auto owner = e.owner.lock();
  if (owner.get() != &canvas) {
    // A new canvas (possibly at the address of a dead one).
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = CanvasEntry{};
    e.owner = canvas.weak_from_this();
  }
  if (e.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
    if (w != img.width || h != img.height) {
      SDL_DestroyTexture(e.texture);
      e.texture = nullptr;
    }
  }
  if (!e.texture) {
    e.texture =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, img.width, img.height);
    if (!e.texture) {
      logOnce("canvas", std::string("render: cannot make a canvas texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.version = 0;
  }
  if (e.version != canvas.version()) {
    // Only the part that changed since the last upload, when the canvas knows it.
    Rect changed;
    if (e.version != 0 && canvas.changedSince(e.version, changed)) {
      const int x0 = std::max(0, static_cast<int>(std::floor(changed.x)));
      const int y0 = std::max(0, static_cast<int>(std::floor(changed.y)));
      const int x1 = std::min(img.width, static_cast<int>(std::ceil(changed.x + changed.w)));
      const int y1 = std::min(img.height, static_cast<int>(std::ceil(changed.y + changed.h)));
      if (x1 > x0 && y1 > y0) {
        const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
        SDL_UpdateTexture(e.texture, &part, img.pixels.data() + static_cast<size_t>(y0) * img.width + x0,
                          img.width * 4);
      }
    } else {
      SDL_UpdateTexture(e.texture, nullptr, img.pixels.data(), img.width * 4);
    }
    e.version = canvas.version();
  }
  e.lastUsed = frame_;
  return e.texture;
}

SDL_Texture* Renderer::pictureTexture(const std::shared_ptr<const Image>& picture) {
  PictureEntry& e = windowPictures_[picture.get()];
  e.lastUsed = frame_;
  const bool shared = picture.use_count() > 0;
  if (e.texture && shared && e.owner.lock() != picture) {
    // Another picture where a dropped one was.
    SDL_DestroyTexture(e.texture);
    e = PictureEntry{};
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture->width,
                                  picture->height);
    if (!e.texture) {
      logOnce("picture", std::string("render: cannot make a picture texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(e.texture, nullptr, picture->pixels.data(), picture->width * 4);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    if (shared) e.owner = picture;
  }
  e.lastUsed = frame_;
  return e.texture;
}

SDL_Rect Renderer::wholePixels(const Rect& r) {
  return SDL_Rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                  static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}

SDL_Rect Renderer::onTarget(const Rect& box, const Affine& m) {
  // The software renderer truncates the floating rectangle it is given.
  const Point p = m.apply(box.x, box.y), q = m.apply(box.x + box.w, box.y + box.h);
  return SDL_Rect{static_cast<int>(static_cast<float>(p.x)), static_cast<int>(static_cast<float>(p.y)),
                  static_cast<int>(static_cast<float>(q.x - p.x)),
                  static_cast<int>(static_cast<float>(q.y - p.y))};
}

bool Renderer::reach(SDL_Rect& bounds) const {
  bounds = SDL_Rect{0, 0, direct_->w, direct_->h};
  if (!SDL_RenderIsClipEnabled(r_)) return true;
  SDL_Rect clip;
  SDL_RenderGetClipRect(r_, &clip);
  return SDL_IntersectRect(&bounds, &clip, &bounds);
}

bool Renderer::planDirect(const uint32_t* pixels, int pitch, int width, int height, const Rect& src,
                          const Rect& dst, const Affine& m, double alpha, bool opaque, bool fixed,
                          Blit& out) {
  if (!direct_ || !pixels || !m.axisAligned() || m.a <= 0 || m.d <= 0) return false;
  // A stretched picture that never changes is drawn from a stretched copy (drawQuad).
  if (fixed && (std::fabs(m.a - 1) > 1e-6 || std::fabs(m.d - 1) > 1e-6)) return false;
  out = Blit{};
  const Uint8 a = toByte(alpha);
  if (a == 0) return true;
  // SDL copies unstretched only when the sizes match.
  SDL_Rect s = wholePixels(src);
  const SDL_Rect d = onTarget(dst, m);
  // A small picture is left to SDL, but not a small window of a large one that changes (a
  // weather sheet coming in or going out), which SDL would upload whole to a texture first.
  if (d.w != s.w || d.h != s.h || (fixed && s.w * s.h < kDirectMinPixels)) return false;
  if (s.x < 0 || s.y < 0 || s.x + s.w > width || s.y + s.h > height) return false;
  // Cut to the clip rectangle and the target, moving the source's corner alike.
  SDL_Rect bounds, cut;
  if (!reach(bounds) || !SDL_IntersectRect(&d, &bounds, &cut)) return true;
  s.x += cut.x - d.x;
  s.y += cut.y - d.y;
  out.pixels = pixels + static_cast<size_t>(s.y) * pitch + s.x;
  out.pitch = pitch;
  out.x = cut.x;
  out.y = cut.y;
  out.w = cut.w;
  out.h = cut.h;
  out.alpha = a;
  out.opaque = opaque;
  return true;
}

bool Renderer::drawDirect(const uint32_t* pixels, int pitch, int width, int height, const Rect& src,
                          const Rect& dst, const Affine& m, double alpha, bool opaque, bool fixed) {
  Blit b;
  if (!planDirect(pixels, pitch, width, height, src, dst, m, alpha, opaque, fixed, b)) return false;
  drawBlit(b);
  return true;
}

void Renderer::drawBlit(const Blit& b) {
  if (b.w <= 0 || b.h <= 0) return;
  SDL_RenderFlush(r_);  // what SDL was asked to draw before lies underneath
  blit(b, direct_);
  ++directDraws_;
}

void Renderer::blit(const Blit& b, SDL_Surface* into) {
  if (SDL_MUSTLOCK(into)) SDL_LockSurface(into);
  const int pitch = into->pitch / 4;
  uint32_t* to = static_cast<uint32_t*>(into->pixels) + static_cast<size_t>(b.y) * pitch + b.x;
  if (b.alpha < 255)
    PixelRows::blendFaded(b.pixels, b.pitch, to, pitch, b.w, b.h, b.alpha);
  else if (b.opaque)
    PixelRows::copy(b.pixels, b.pitch, to, pitch, b.w, b.h);
  else
    PixelRows::blend(b.pixels, b.pitch, to, pitch, b.w, b.h);
  if (SDL_MUSTLOCK(into)) SDL_UnlockSurface(into);
}

bool Renderer::planGround(const DisplayObject& o, const Affine& parent, double parentAlpha, uint64_t& key) {
  // A picture drawn straight into the target, or a container of such that draws nothing of
  // its own (a press target holding a picture).
  if (o.clipRect) return false;
  const double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
  mix(key, &o);
  if (!o.visible || alpha <= 0) return true;  // draws nothing
  const Affine m = parent * Affine::local(o);
  if (o.kind() == DisplayObject::Kind::Clip) {
    ClipPicture picture;
    Blit b;
    if (!o.children().empty() || !clipPicture(static_cast<const Clip&>(o), m, picture) ||
        !planClip(picture, alpha, b))
      return false;
    for (const auto v :
         {reinterpret_cast<uintptr_t>(b.pixels), uintptr_t(b.pitch), uintptr_t(b.x), uintptr_t(b.y),
          uintptr_t(b.w), uintptr_t(b.h), uintptr_t(b.alpha), uintptr_t(b.opaque)})
      mix(key, v);
    ground_.push_back(b);
    return true;
  }
  if (o.kind() != DisplayObject::Kind::Container) return false;
  for (const auto& child : o.children())
    if (child && !planGround(*child, m, alpha, key)) return false;
  return true;
}

Renderer::Blit Renderer::rowsOf(const Blit& b, int top, int bottom) {
  Blit part = b;
  const int y0 = std::max(b.y, top), y1 = std::min(b.y + b.h, bottom);
  part.h = std::max(0, y1 - y0);
  if (part.h > 0) part.pixels += static_cast<size_t>(y0 - b.y) * b.pitch;
  part.y = y0;
  return part;
}

bool Renderer::coveredFrom(const DisplayObject& o, const Affine& parent, double parentAlpha) {
  if (!direct_ || !o.visible || o.clipRect) return false;
  // Only a container or an unturned picture can begin with a cover.
  const bool container = o.kind() == DisplayObject::Kind::Container;
  if (!container && (o.kind() != DisplayObject::Kind::Clip || o.rotation != 0)) return false;
  const double alpha = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
  if (alpha <= 0) return false;
  const Affine m = parent * Affine::local(o);
  if (container) {
    // A container draws nothing of its own: its first child that draws decides.
    for (const auto& child : o.children())
      if (child && child->visible && child->alpha > 0) return coveredFrom(*child, m, alpha);
    return false;
  }
  const auto& clip = static_cast<const Clip&>(o);
  const AssetInfo& asset = clip.asset();
  const int w = direct_->w, h = direct_->h;
  // Most clips are far smaller than the target: their box tells without their picture.
  if (!m.axisAligned() || asset.width <= 0 || asset.height <= 0) return false;
  const Point p0 = m.apply(-asset.originX, -asset.originY);
  const Point p1 = m.apply(asset.width - asset.originX, asset.height - asset.originY);
  if (std::min(p0.x, p1.x) > 0.5 || std::min(p0.y, p1.y) > 0.5 || std::max(p0.x, p1.x) < w - 0.5 ||
      std::max(p0.y, p1.y) < h - 0.5)
    return false;
  // Only a picture drawn as it is counts (planning a resized one would make its copy).
  ClipPicture c;
  Blit b;
  if (!clipPicture(clip, m, c) || !c.img->pixels) return false;
  const ImageEntry& img = *c.img;
  return planDirect(static_cast<const uint32_t*>(img.pixels->pixels), img.pixels->pitch / 4, img.width,
                    img.height, c.src, c.box, c.m, alpha, img.opaque, true, b) &&
         b.opaque && b.alpha == 255 && b.x <= 0 && b.y <= 0 && b.x + b.w >= w && b.y + b.h >= h;
}

size_t Renderer::drawGround(const DisplayObject& o, const Affine& m, double alpha, size_t from) {
  // The ground: the pictures at the bottom of `o` drawn straight into the target, the first
  // an opaque one over all of it (a background and what lies on it). While they stay as
  // they were the frame before, they are composed into a picture of them, a band of rows a
  // frame, and copied from it as far as it holds them.
  if (!direct_ || SDL_RenderIsClipEnabled(r_)) return from;
  const auto& children = o.children();
  ground_.clear();
  uint64_t key = 14695981039346656037ull;
  size_t n = from;
  for (; n < children.size(); ++n) {
    const size_t planned = ground_.size();
    const uint64_t before = key;
    if (!children[n] || !planGround(*children[n], m, alpha, key)) {
      ground_.resize(planned);
      key = before;
      break;
    }
  }
  const Blit* first = ground_.empty() ? nullptr : &ground_.front();
  const int w = direct_->w, h = direct_->h;
  if (ground_.size() < 2 || !first->opaque || first->alpha != 255 || first->x != 0 || first->y != 0 ||
      first->w != w || first->h != h)
    return from;
  if (key != groundKey_) {
    // Changed since the frame before (or new): drawn as it is, and kept in mind.
    groundKey_ = key;
    groundRows_ = 0;
    for (const Blit& b : ground_) drawBlit(b);
    return n;
  }
  if (!groundPicture_ || groundPicture_->w != w || groundPicture_->h != h) {
    // Its memory is left as it comes (not cleared): each band is first touched when composed,
    // so no frame pays for the whole of a fresh picture.
    if (groundPicture_) SDL_FreeSurface(groundPicture_);
    groundPicture_ = nullptr;
    groundPixels_.reset(new (std::nothrow) uint32_t[static_cast<size_t>(w) * h]);
    if (groundPixels_)
      groundPicture_ =
          SDL_CreateRGBSurfaceWithFormatFrom(groundPixels_.get(), w, h, 32, w * 4, direct_->format->format);
    groundRows_ = 0;
    if (!groundPicture_) {
      groundPixels_.reset();
      for (const Blit& b : ground_) drawBlit(b);
      return n;
    }
  }
  if (groundRows_ < h) {
    const int end = std::min(h, groundRows_ + std::max(1, static_cast<int>(kGroundBandPixels / w)));
    for (const Blit& b : ground_)
      if (const Blit band = rowsOf(b, groundRows_, end); band.w > 0 && band.h > 0) blit(band, groundPicture_);
    groundRows_ = end;
  }
  Blit kept;
  kept.pixels = groundPixels_.get();
  kept.pitch = w;
  kept.w = w;
  kept.h = groundRows_;
  kept.opaque = true;
  drawBlit(kept);
  if (groundRows_ < h) {
    for (const Blit& b : ground_) drawBlit(rowsOf(b, groundRows_, h));
  } else {
    ++groundReuses_;
  }
  return n;
}

void Renderer::drawShape(const Shape& shape, const Affine& m, double alpha) {
  std::vector<SDL_Vertex> verts;
  auto tri = [&](Point a, Point b, Point c, SDL_Color col) {
    verts.push_back(vertex(m.apply(a.x, a.y), col));
    verts.push_back(vertex(m.apply(b.x, b.y), col));
    verts.push_back(vertex(m.apply(c.x, c.y), col));
  };
  double pixelScale = std::max(m.scaleXLength(), m.scaleYLength());
  for (const auto& cmd : shape.commands()) {
    SDL_Color col = rgba(cmd.color, cmd.alpha * alpha);
    if (col.a == 0) continue;
    switch (cmd.type) {
      case Shape::Command::Type::Rect: {
        if (cmd.points.size() < 2) break;
        Point p = cmd.points[0], q = cmd.points[1];
        tri(p, {q.x, p.y}, q, col);
        tri(p, q, {p.x, q.y}, col);
        break;
      }
      case Shape::Command::Type::Circle: {
        if (cmd.points.empty() || cmd.radius <= 0) break;
        Point c = cmd.points[0];
        int n = std::clamp(static_cast<int>(cmd.radius * pixelScale * 0.8), 12, 128);
        for (int i = 0; i < n; ++i) {
          double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
          tri(c, {c.x + cmd.radius * std::cos(a0), c.y + cmd.radius * std::sin(a0)},
              {c.x + cmd.radius * std::cos(a1), c.y + cmd.radius * std::sin(a1)}, col);
        }
        break;
      }
      case Shape::Command::Type::Polygon: {
        auto idx = triangulate(cmd.points);
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
          tri(cmd.points[idx[i]], cmd.points[idx[i + 1]], cmd.points[idx[i + 2]], col);
        break;
      }
      case Shape::Command::Type::Line: {
        if (cmd.points.size() < 2) break;
        Point a = cmd.points[0], b = cmd.points[1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len <= 0) break;
        double hw = std::max(cmd.width, 0.0) / 2;
        double nx = -dy / len * hw, ny = dx / len * hw;
        Point p0{a.x + nx, a.y + ny}, p1{b.x + nx, b.y + ny}, p2{b.x - nx, b.y - ny}, p3{a.x - nx, a.y - ny};
        tri(p0, p1, p2, col);
        tri(p0, p2, p3, col);
        break;
      }
    }
  }
  if (!verts.empty())
    SDL_RenderGeometry(r_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void Renderer::drawQuad(SDL_Texture* tex, int texW, int texH, const Rect& src, const Rect& dst,
                        const Affine& m, double alpha, bool opaque, bool fixed, SDL_Surface* pixels,
                        ImageEntry* image) {
  if (src.empty() || dst.empty() || texW <= 0 || texH <= 0) return;
  Uint8 a = toByte(alpha);
  if (a == 0) return;
  auto texture = [&] {
    if (!tex && image) tex = textureOf(*image);
    return tex != nullptr;
  };
  bool stretched = std::fabs(std::fabs(m.a) - 1) > 1e-6 || std::fabs(std::fabs(m.d) - 1) > 1e-6;
  if (m.axisAligned() && !(software_ && fixed && stretched)) {
    // Straight blits: the fast path for backgrounds, text and unrotated pictures.
    if (!texture()) return;
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureBlendMode(tex, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Point p = m.apply(dst.x, dst.y);
    Point q = m.apply(dst.x + dst.w, dst.y + dst.h);
    SDL_FRect d{static_cast<float>(std::min(p.x, q.x)), static_cast<float>(std::min(p.y, q.y)),
                static_cast<float>(std::fabs(q.x - p.x)), static_cast<float>(std::fabs(q.y - p.y))};

    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
      SDL_RenderCopyF(r_, tex, &s, &d);
    else
      SDL_RenderCopyExF(r_, tex, &s, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
             static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
  double sx = m.scaleXLength(), sy = m.scaleYLength();
  if (std::fabs(m.a * m.c + m.b * m.d) <= 1e-9 * (sx * sy + 1e-12)) {
    // A turn with scales and perhaps a mirror, no skew: m = R(angle) * S(+-sx, sy). A
    // mirrored box is flipped inside its own rect, which equals mirroring about the origin
    // once the rect is placed at the mirrored spot.
    bool mirror = m.a * m.d - m.b * m.c < 0;
    double angle = mirror ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    double w = dst.w * sx, h = dst.h * sy;
    double left = mirror ? -(dst.x + dst.w) * sx : dst.x * sx;
    double top = dst.y * sy;
    if (software_ && fixed) {
      // Turned from the pixels in memory when it can be, so that no texture is made for it.
      TurnEntry* t = nullptr;
      if (!tex && pixels && !mirror)
        t = turned(nullptr, s, left, top, w, h, angle * 180.0 / M_PI, mirror, 1, pixels);
      if (!t && texture()) t = turned(tex, s, left, top, w, h, angle * 180.0 / M_PI, mirror, 1, pixels);
      if (t) {
        drawTurned(*t, std::floor(m.tx) + t->offsetX, std::floor(m.ty) + t->offsetY, alpha);
        return;
      }
    }
    if (!texture()) return;
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_FRect d{static_cast<float>(m.tx + left), static_cast<float>(m.ty + top), static_cast<float>(w),
                static_cast<float>(h)};
    SDL_FPoint centre{static_cast<float>(-left), static_cast<float>(-top)};
    SDL_RenderCopyExF(r_, tex, &s, &d, angle * 180.0 / M_PI, &centre,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  // Skewed: a turned picture inside an unevenly stretched parent. With the software
  // renderer, factor m = S(P, 1) * R(angle) * S(u, v): the turned copy is made for
  // R(angle) * S(u, v) and stretched by P across when it is drawn.
  if (!texture()) return;
  if (software_ && fixed && m.b * m.d != 0 && -(m.a * m.c) / (m.b * m.d) > 0) {
    double P = std::sqrt(-(m.a * m.c) / (m.b * m.d));
    double angle = std::atan2(m.b, m.a / P);
    double u = std::hypot(m.a / P, m.b);
    double v = m.d * std::cos(angle) - (m.c / P) * std::sin(angle);
    if (v < 0) {  // carry the mirror on x, as the turned copies do
      u = -u;
      v = -v;
      angle += M_PI;
    }
    bool mirror = u < 0;
    double su = std::fabs(u);
    double left = mirror ? -(dst.x + dst.w) * su : dst.x * su;
    if (TurnEntry* t =
            turned(tex, s, left, dst.y * v, dst.w * su, dst.h * v, angle * 180.0 / M_PI, mirror, P)) {
      drawTurned(*t, std::floor(m.tx + t->offsetX), std::floor(m.ty) + t->offsetY, alpha);
      return;
    }
  }
  // Otherwise two textured triangles.
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_Color col{255, 255, 255, a};
  float u0 = static_cast<float>(src.x / texW), v0 = static_cast<float>(src.y / texH);
  float u1 = static_cast<float>((src.x + src.w) / texW), v1 = static_cast<float>((src.y + src.h) / texH);
  SDL_Vertex v[4] = {vertex(m.apply(dst.x, dst.y), col, u0, v0),
                     vertex(m.apply(dst.x + dst.w, dst.y), col, u1, v0),
                     vertex(m.apply(dst.x + dst.w, dst.y + dst.h), col, u1, v1),
                     vertex(m.apply(dst.x, dst.y + dst.h), col, u0, v1)};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

bool Renderer::turnedInMemory(SDL_Surface* pixels, const SDL_Rect& src, double left, double top, double w,
                              double h, double angle, TurnEntry& e) {
  // The copy SDL would draw into a clear texture (below), made from the pixels in memory.
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, e.width, e.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return false;
  const SDL_FRect d{static_cast<float>(left - e.offsetX), static_cast<float>(top - e.offsetY),
                    static_cast<float>(w), static_cast<float>(h)};
  const SDL_FPoint centre{static_cast<float>(-left), static_cast<float>(-top)};
  if (copy->pitch != e.width * 4 ||
      !turnInMemory(pixels, src, d, centre, angle, static_cast<uint32_t*>(copy->pixels), e.width, e.height)) {
    SDL_FreeSurface(copy);
    return false;
  }
  // Drawing directly, a large copy is drawn from memory; a small one by SDL, as before.
  if (e.width * e.height >= kDirectMinPixels * 16) {
    e.pixels = copy;
    return true;
  }
  e.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.width, e.height);
  if (e.texture) {
    SDL_UpdateTexture(e.texture, nullptr, copy->pixels, copy->pitch);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  }
  SDL_FreeSurface(copy);
  return e.texture != nullptr;
}

Renderer::TurnEntry* Renderer::turned(SDL_Texture* tex, const SDL_Rect& src, double left, double top,
                                      double w, double h, double angle, bool mirror, double stretchX,
                                      SDL_Surface* pixels) {
  // Known by the pixels in memory when there are (the texture may not be made yet).
  char key[192];
  std::snprintf(key, sizeof key, "%p|%d,%d,%d,%d|%.2f,%.2f,%.2f,%.2f|%.3f|%d|%.4f",
                pixels ? static_cast<void*>(pixels) : static_cast<void*>(tex), src.x, src.y, src.w, src.h,
                left, top, w, h, angle, mirror, stretchX);
  auto it = turns_.find(key);
  if (it != turns_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture || it->second.pixels ? &it->second : nullptr;
  }
  if (turns_.size() >= kMaxTurns || turnBytes_ >= kMaxTurnBytes) return nullptr;
  // The turned box's extent about the origin.
  double rad = angle * M_PI / 180.0, cs = std::cos(rad), sn = std::sin(rad);
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (auto [px, py] : {std::pair{left, top}, {left + w, top}, {left, top + h}, {left + w, top + h}}) {
    double x = cs * px - sn * py, y = sn * px + cs * py;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  TurnEntry e;
  e.offsetX = static_cast<int>(std::floor(minX)) - 1;
  e.offsetY = static_cast<int>(std::floor(minY)) - 1;
  e.width = static_cast<int>(std::ceil(maxX)) + 2 - static_cast<int>(e.offsetX);
  e.height = static_cast<int>(std::ceil(maxY)) + 2 - static_cast<int>(e.offsetY);
  e.lastUsed = frame_;
  const bool fits = e.width > 0 && e.height > 0 && e.width <= 2048 && e.height <= 2048;
  if (fits && pixels && !mirror && stretchX == 1 && turnedInMemory(pixels, src, left, top, w, h, angle, e)) {
    turnBytes_ += static_cast<size_t>(e.width) * e.height * 4;
    auto& stored = turns_[key] = e;
    return &stored;
  }
  if (!tex) return nullptr;  // the caller makes the texture and asks again
  if (fits)
    e.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
  if (e.texture) {
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, e.texture);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // keep the picture's own alpha
    SDL_FRect d{static_cast<float>(left - e.offsetX), static_cast<float>(top - e.offsetY),
                static_cast<float>(w), static_cast<float>(h)};
    SDL_FPoint centre{static_cast<float>(-left), static_cast<float>(-top)};
    SDL_RenderCopyExF(r_, tex, &src, &d, angle, &centre, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    if (stretchX != 1) {
      // Stretched across once here, so that drawing it is a plain copy.
      int wide = std::max(1, static_cast<int>(std::ceil(e.width * stretchX)));
      SDL_Texture* stretched = wide <= 4096 ? SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                                                SDL_TEXTUREACCESS_TARGET, wide, e.height)
                                            : nullptr;
      if (stretched) {
        SDL_SetRenderTarget(r_, stretched);
        SDL_RenderClear(r_);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        SDL_FRect all{0, 0, static_cast<float>(e.width * stretchX), static_cast<float>(e.height)};
        SDL_RenderCopyF(r_, e.texture, nullptr, &all);
        SDL_DestroyTexture(e.texture);
        e.texture = stretched;
        e.width = wide;
        e.offsetX *= stretchX;
      } else {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
      }
    }
    // Drawing directly, a large copy is read back once and drawn from memory from then on.
    if (e.texture && direct_ && e.width * e.height >= kDirectMinPixels * 16) {
      e.pixels = SDL_CreateRGBSurfaceWithFormat(0, e.width, e.height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (e.pixels && SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, e.pixels->pixels,
                                           e.pixels->pitch) == 0) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
      } else if (e.pixels) {
        SDL_FreeSurface(e.pixels);
        e.pixels = nullptr;
      }
    }
    SDL_SetRenderTarget(r_, previous);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
  }
  if (e.texture || e.pixels) turnBytes_ += static_cast<size_t>(e.width) * e.height * 4;
  auto& stored = turns_[key] = e;
  return stored.texture || stored.pixels ? &stored : nullptr;
}

void Renderer::drawTurned(const TurnEntry& t, double x, double y, double alpha) {
  const Rect box{0, 0, static_cast<double>(t.width), static_cast<double>(t.height)};
  if (t.pixels && drawDirect(static_cast<const uint32_t*>(t.pixels->pixels), t.pixels->pitch / 4, t.width,
                             t.height, box, box, Affine::translate(x, y), alpha, false, false))
    return;
  if (!t.texture) return;
  SDL_SetTextureAlphaMod(t.texture, toByte(alpha));
  SDL_FRect d{static_cast<float>(x), static_cast<float>(y), static_cast<float>(t.width),
              static_cast<float>(t.height)};
  SDL_RenderCopyF(r_, t.texture, nullptr, &d);
}

bool Renderer::drawStretched(SDL_Surface* pixels, const Rect& src, const Rect& dst, const Affine& m,
                             double alpha) {
  // drawQuad would make a copy stretched to this scale (turned, at no angle), keep it and
  // blend it in. A picture growing or shrinking shows each scale once: the same stretch is
  // made into a scratch picture and blended from there, with no copy kept, until a scale
  // comes back (a picture that stays stretched), whose stretch is then kept.
  if (!direct_ || !pixels || !m.axisAligned() || m.a <= 0 || m.d <= 0) return false;
  if (std::fabs(m.a - 1) <= 1e-6 && std::fabs(m.d - 1) <= 1e-6) return false;
  const Uint8 a = toByte(alpha);
  if (a == 0) return true;
  const SDL_Rect s = wholePixels(src);
  if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > pixels->w || s.y + s.h > pixels->h)
    return false;
  // The copy's geometry, as turned() and drawTurned() work it out.
  const double left = dst.x * m.a, top = dst.y * m.d, w = dst.w * m.a, h = dst.h * m.d;
  const int offsetX = static_cast<int>(std::floor(left)) - 1, offsetY = static_cast<int>(std::floor(top)) - 1;
  const int copyW = static_cast<int>(std::ceil(left + w)) + 2 - offsetX;
  const int copyH = static_cast<int>(std::ceil(top + h)) + 2 - offsetY;
  // A small copy is drawn by SDL from a texture, with SDL's own blending.
  if (copyW <= 0 || copyH <= 0 || copyW > 2048 || copyH > 2048 || copyW * copyH < kDirectMinPixels * 16)
    return false;
  // Inside the copy, SDL puts the stretched picture at its box cut to whole pixels; the rest
  // is clear and blends to nothing.
  const int inX = static_cast<int>(static_cast<float>(left - offsetX));
  const int inY = static_cast<int>(static_cast<float>(top - offsetY));
  const int inW = static_cast<int>(static_cast<float>(w)), inH = static_cast<int>(static_cast<float>(h));
  if (inW <= 0 || inH <= 0) return true;
  const SDL_Rect at{static_cast<int>(std::floor(m.tx)) + offsetX + inX,
                    static_cast<int>(std::floor(m.ty)) + offsetY + inY, inW, inH};
  SDL_Rect bounds;
  if (!reach(bounds) || !SDL_HasIntersection(&at, &bounds)) return true;
  const Rect whole{0, 0, static_cast<double>(inW), static_cast<double>(inH)};
  const Rect onScreen{double(at.x), double(at.y), double(inW), double(inH)};
  if (inW == s.w && inH == s.h) {
    // Stretched to its own size (a popup all but grown): the stretch gives the pixels as
    // they are.
    drawDirect(
        static_cast<const uint32_t*>(pixels->pixels) + static_cast<size_t>(s.y) * (pixels->pitch / 4) + s.x,
        pixels->pitch / 4, inW, inH, whole, onScreen, Affine{}, alpha, false, false);
    return true;
  }
  char key[160];
  std::snprintf(key, sizeof key, "%p|stretched|%d,%d,%d,%d|%d,%d", static_cast<void*>(pixels), s.x, s.y, s.w,
                s.h, inW, inH);
  const uint32_t* from = nullptr;
  auto kept = turns_.find(key);
  if (kept != turns_.end()) {
    kept->second.lastUsed = frame_;
    from = static_cast<const uint32_t*>(kept->second.pixels->pixels);
  } else {
    auto [seen, first] = stretchedOnce_.try_emplace(key, frame_);
    const bool keep =
        !first && seen->second != frame_ && turns_.size() < kMaxTurns && turnBytes_ < kMaxTurnBytes;
    seen->second = frame_;
    SDL_Surface* into = nullptr;
    if (keep) {
      into = SDL_CreateRGBSurfaceWithFormat(0, inW, inH, 32, SDL_PIXELFORMAT_ARGB8888);
    } else {
      stretchScratch_.resize(static_cast<size_t>(inW) * inH);
      into = SDL_CreateRGBSurfaceWithFormatFrom(stretchScratch_.data(), inW, inH, 32, inW * 4,
                                                SDL_PIXELFORMAT_ARGB8888);
    }
    if (!into || into->pitch != inW * 4 || SDL_SoftStretchLinear(pixels, &s, into, nullptr) != 0) {
      if (into) SDL_FreeSurface(into);
      return false;
    }
    from = static_cast<const uint32_t*>(into->pixels);
    if (keep) {
      TurnEntry e;
      e.pixels = into;
      e.width = inW;
      e.height = inH;
      e.lastUsed = frame_;
      turnBytes_ += static_cast<size_t>(inW) * inH * 4;
      turns_.emplace(key, e);
      stretchedOnce_.erase(seen);
    } else {
      SDL_FreeSurface(into);  // a view of the scratch pixels
    }
  }
  drawDirect(from, inW, inW, inH, whole, onScreen, Affine{}, alpha, false, false);
  return true;
}

std::string Renderer::resizedKey(const void* pixels, const SDL_Rect& s, int w, int h) {
  char key[128];
  std::snprintf(key, sizeof key, "%p|resized|%d,%d,%d,%d|%d,%d", pixels, s.x, s.y, s.w, s.h, w, h);
  return key;
}

void Renderer::resizeAhead(const std::string& path, const ImageEntry& img) {
  if (!direct_ || !img.pixels || !img.picture) return;
  if (!resizes_) {
    // Once: where the catalog's frames draw a picture at another size than its pixels'.
    resizes_.emplace();
    for (const std::string& name : catalog_.names()) {
      const AssetInfo* asset = catalog_.find(name);
      if (!asset) continue;
      // Most are known to be small from the catalog alone.
      const double pixelScale = asset->pixelScale > 0 ? asset->pixelScale : 1;
      if (asset->width > 0 && asset->height > 0 && asset->width * asset->height < kResizeAheadMinPixels)
        continue;
      if ((asset->width <= 0 || asset->height <= 0) && pixelScale == 1) continue;  // drawn at its own size
      static const std::vector<FrameInfo> whole(1);
      std::vector<std::vector<Resize>*> byImage(asset->images.size(), nullptr);
      for (const FrameInfo& f : asset->frames.empty() ? whole : asset->frames) {
        if (f.image < 0 || static_cast<size_t>(f.image) >= asset->images.size() || f.rotation != 0 ||
            f.scaleX != 1)
          continue;
        std::vector<Resize>*& list = byImage[static_cast<size_t>(f.image)];
        if (!list) list = &(*resizes_)[catalog_.imagePath(*asset, f.image)];
        list->push_back(Resize{asset, f.src});
      }
    }
  }
  auto found = resizes_->find(path);
  if (found == resizes_->end()) return;
  for (const Resize& r : found->second) {
    // Its size on the screen, drawn unscaled (as the sand storm's overlay is).
    const Rect src =
        r.src.empty() ? Rect{0, 0, static_cast<double>(img.width), static_cast<double>(img.height)} : r.src;
    const double pixelScale = r.asset->pixelScale > 0 ? r.asset->pixelScale : 1;
    const Rect box{0, 0, r.asset->width > 0 ? r.asset->width : src.w / pixelScale,
                   r.asset->height > 0 ? r.asset->height : src.h / pixelScale};
    const SDL_Rect d = onTarget(box, output_);
    const SDL_Rect s = wholePixels(src);
    if (d.w * d.h < kResizeAheadMinPixels || (d.w == s.w && d.h == s.h) || s.x < 0 || s.y < 0 ||
        s.x + s.w > img.width || s.y + s.h > img.height || d.w > 4096 || d.h > 4096)
      continue;
    std::string key = resizedKey(img.pixels, s, d.w, d.h);
    if (turns_.count(key) || ahead_.count(key)) continue;
    Ahead a;
    a.made = pictures_->resizeAhead(img.picture, s.x, s.y, s.w, s.h, d.w, d.h);
    a.of = img.pixels;
    if (a.made.valid()) ahead_.emplace(std::move(key), std::move(a));
  }
}

SDL_Surface* Renderer::aheadCopy(const std::string& key) {
  auto it = ahead_.find(key);
  if (it == ahead_.end()) return nullptr;
  Ahead& a = it->second;
  if (!a.pixels) {
    if (a.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;  // made here
    a.copy = a.made.get();
    if (a.copy)
      a.pixels =
          SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(a.copy->pixels.data()), a.copy->width,
                                             a.copy->height, 32, a.copy->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!a.pixels) {
      ahead_.erase(it);
      return nullptr;
    }
    ++aheadUsed_;
  }
  return a.pixels;
}

size_t Renderer::resizedAheadReady() const {
  size_t n = 0;
  for (const auto& [key, a] : ahead_)
    if (a.pixels || a.made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) ++n;
  return n;
}

void Renderer::dropAhead(const void* of) {
  for (auto it = ahead_.begin(); it != ahead_.end();) {
    if (it->second.of == of) {
      if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
      it = ahead_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Renderer::planResized(ImageEntry& img, const Rect& src, const Rect& dst, const Affine& m, double alpha,
                           Blit& out) {
  // A picture whose pixels are not one to one with the screen's (its art made at another
  // scale), unturned and in full view: SDL stretches it into a picture of the screen size
  // every time, then blends that; here the stretched picture is made once and kept.
  if (!direct_ || !m.axisAligned() || std::fabs(m.a - 1) > 1e-6 || std::fabs(m.d - 1) > 1e-6) return false;
  const SDL_Rect d = onTarget(dst, m);
  const SDL_Rect s = wholePixels(src);
  if (d.w <= 0 || d.h <= 0 || d.w * d.h < kDirectMinPixels || (d.w == s.w && d.h == s.h)) return false;
  if (s.x < 0 || s.y < 0 || s.x + s.w > img.width || s.y + s.h > img.height) return false;
  SDL_Rect bounds, inside;
  if (!reach(bounds) || !SDL_IntersectRect(&d, &bounds, &inside) || !SDL_RectEquals(&inside, &d))
    return false;  // cut: SDL's job
  const std::string key = resizedKey(img.pixels, s, d.w, d.h);
  auto it = turns_.find(key);
  if (it == turns_.end()) {
    if (SDL_Surface* made = aheadCopy(key)) {
      const Rect whole{0, 0, static_cast<double>(d.w), static_cast<double>(d.h)};
      return planDirect(static_cast<const uint32_t*>(made->pixels), made->pitch / 4, d.w, d.h, whole,
                        Rect{double(d.x), double(d.y), double(d.w), double(d.h)}, Affine{}, alpha, img.opaque,
                        false, out);
    }
    if (turns_.size() >= kMaxTurns || turnBytes_ >= kMaxTurnBytes) return false;
    TurnEntry e;
    e.width = d.w;
    e.height = d.h;
    e.pixels = SDL_CreateRGBSurfaceWithFormat(0, d.w, d.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (e.pixels && SDL_SoftStretchLinear(img.pixels, &s, e.pixels, nullptr) != 0) {
      SDL_FreeSurface(e.pixels);
      e.pixels = nullptr;
    }
    if (!e.pixels) return false;
    turnBytes_ += static_cast<size_t>(e.width) * e.height * 4;
    it = turns_.emplace(key, e).first;
  }
  it->second.lastUsed = frame_;
  const Rect whole{0, 0, static_cast<double>(d.w), static_cast<double>(d.h)};
  return planDirect(static_cast<const uint32_t*>(it->second.pixels->pixels), it->second.pixels->pitch / 4,
                    d.w, d.h, whole, Rect{double(d.x), double(d.y), double(d.w), double(d.h)}, Affine{},
                    alpha, img.opaque, false, out);
}

void Renderer::dropTurn(std::map<std::string, TurnEntry>::iterator it) {
  if (it->second.texture || it->second.pixels)
    turnBytes_ -= static_cast<size_t>(it->second.width) * it->second.height * 4;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
  turns_.erase(it);
}

void Renderer::forgetTurns(const void* tex) {
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%p|", tex);
  for (auto it = turns_.begin(); it != turns_.end();) {
    if (it->first.rfind(prefix, 0) == 0) {
      dropTurn(it++);
    } else {
      ++it;
    }
  }
}

void Renderer::drawPlaceholder(const Rect& box, const Affine& m, double alpha) {
  if (box.empty()) return;
  SDL_Color col = rgba(0xFF00FF, 0.6 * alpha);
  SDL_Vertex v[4] = {vertex(m.apply(box.x, box.y), col), vertex(m.apply(box.x + box.w, box.y), col),
                     vertex(m.apply(box.x + box.w, box.y + box.h), col),
                     vertex(m.apply(box.x, box.y + box.h), col)};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

size_t Renderer::cachedImageCount() const {
  size_t n = 0;
  for (const auto& [path, e] : images_)
    if (e.texture || e.pixels) ++n;
  return n;
}

void Renderer::release(SDL_Texture* texture, SDL_Surface* pixels) {
  if (texture) {
    forgetTurns(texture);
    SDL_DestroyTexture(texture);
  }
  if (pixels) {
    forgetTurns(pixels);
    SDL_FreeSurface(pixels);
  }
}

void Renderer::dropUnusedImages() {
  // A picture that could not be read stays (as nothing) so that it is logged once.
  for (auto it = images_.begin(); it != images_.end();) {
    ImageEntry& e = it->second;
    if (e.gone && e.lastUsed == frame_) e.gone = false;  // drawn still: goes as others do
    if ((e.texture || e.pixels) && e.pins == 0 && (e.gone || frame_ - e.lastUsed > kEvictImagesAfterFrames)) {
      if (it->second.pixels) dropAhead(it->second.pixels);
      release(it->second.texture, it->second.pixels);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::evict() {
  dropUnusedImages();
  for (auto it = windowPictures_.begin(); it != windowPictures_.end();) {
    if (frame_ - it->second.lastUsed > kEvictImagesAfterFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = windowPictures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      release(it->second.texture, it->second.pixels);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = turns_.begin(); it != turns_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      dropTurn(it++);
    } else {
      ++it;
    }
  }
  for (auto it = stretchedOnce_.begin(); it != stretchedOnce_.end();) {
    if (frame_ - it->second > kEvictAfterFrames)
      it = stretchedOnce_.erase(it);
    else
      ++it;
  }
  for (auto it = canvases_.begin(); it != canvases_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames || it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = canvases_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Renderer::savePng(const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r_, &w, &h) != 0 || w <= 0 || h <= 0) {
    if (log_) log_->write(std::string("render: no output to save: ") + SDL_GetError());
    return false;
  }
  Image shot;
  shot.width = w;
  shot.height = h;
  shot.pixels.resize(static_cast<size_t>(w) * h);
  if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(), w * 4) != 0) {
    if (log_) log_->write(std::string("render: cannot read the picture back: ") + SDL_GetError());
    return false;
  }
  for (uint32_t& p : shot.pixels) p |= 0xFF000000u;
  std::string why;
  const bool ok = PngFile::write(shot, path, &why);
  if (!ok && log_) log_->write("render: " + why);
  return ok;
}

bool Renderer::renderToPng(const Stage& stage, const std::string& path) {
  draw(stage);
  return savePng(path);
}

}  // namespace platform::sdl
