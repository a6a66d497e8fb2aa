/*
 * Lays out and rasterises a text field at its final pixel size, giving a straight-alpha ARGB
 * surface that the caller frees. Fonts are cached by file and pixel size, and opened from font
 * files kept in memory. Drawing first has the layout split the text into measured lines and place
 * the caret, then paints background, glyphs, caret and border, each over the one before. Layout
 * and drawing must use the same scale, since line positions are already in raster pixels. A font
 * pointer is good only until the next font lookup, which may close or resize an older font.
 */
#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform::sdl {

namespace {

constexpr int kMaxSide = 4096;  // largest text surface side, pixels

// Width in pixels of the bytes [begin, end) of `s`. An empty range and a failed measurement both
// give 0, so callers treat either as text that fits.
int measure(TTF_Font* f, const std::string& s, size_t begin, size_t end) {
  if (end <= begin) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, s.substr(begin, end - begin).c_str(), &w, &h) != 0) return 0;
  return w;
}

// Skips UTF-8 continuation bytes (10xxxxxx), so text is never cut inside a character: from the
// start of a two-byte character at 0 it returns 2. `i` must be below the size.
size_t nextChar(const std::string& s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Straight-alpha "over": src onto dst, both ARGB8888, src placed at (ox, oy), tinted rgb.
void compose(SDL_Surface* dst, SDL_Surface* src, int ox, int oy) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  SDL_LockSurface(s);
  SDL_LockSurface(dst);
  for (int y = 0; y < s->h; ++y) {
    int dy = oy + y;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* srow = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    auto* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int x = 0; x < s->w; ++x) {
      int dx = ox + x;
      if (dx < 0 || dx >= dst->w) continue;
      uint32_t sp = srow[x];
      uint32_t sa = sp >> 24;
      if (sa == 0) continue;
      uint32_t dp = drow[dx];
      uint32_t da = dp >> 24;
      // An opaque source pixel hides what is below, and a clear destination adds nothing, so both
      // cases are a plain copy; the source keeps its own alpha.
      if (sa == 255 || da == 0) {
        drow[dx] = sp;
        continue;
      }
      // The destination counts only as far as the source lets it through, and dividing by the
      // joint alpha keeps the colour unmultiplied. White with alpha 128 over opaque black: fa =
      // 0.502, fd = 0.498, oa = 1, giving an opaque grey of 128.
      double fa = sa / 255.0, fd = da / 255.0 * (1 - fa);
      double oa = fa + fd;
      auto ch = [&](int shift) {
        double v = (((sp >> shift) & 0xFF) * fa + ((dp >> shift) & 0xFF) * fd) / oa;
        return static_cast<uint32_t>(std::lround(v)) & 0xFF;
      };
      drow[dx] = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

// Overwrites the pixels with an opaque colour instead of blending; SDL cuts the rectangle to the
// surface.
void fill(SDL_Surface* s, int x, int y, int w, int h, uint32_t rgb) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, 0xFF000000u | (rgb & 0xFFFFFF));
}

}  // namespace

TextRenderer::TextRenderer(std::string fontFolder, Log* log) : folder_(std::move(fontFolder)), log_(log) {
  if (!TTF_WasInit()) TTF_Init();
  for (const char* family : {"Verdana", "Comic Sans MS"})
    for (bool bold : {false, true}) {
      const std::string path = fontPath(family, bold);
      if (TTF_Font* f = open(path, 12)) spares_[path] = f;
    }
}

TextRenderer::~TextRenderer() {
  // Must happen while `files_` still exists: fonts opened from memory read their bytes there until
  // closed.
  for (auto& [key, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  for (auto& [path, f] : spares_) TTF_CloseFont(f);
}

void TextRenderer::logOnce(const std::string& key, const std::string& line) {
  if (logged_.insert(key).second && log_) log_->write(line);
}

std::string TextRenderer::fontPath(const std::string& family, bool bold) {
  std::string file;
  if (family == "Comic Sans MS") {
    file = bold ? "ComicNeue-Bold.otf" : "ComicNeue-Regular.otf";
  } else {
    if (family != "Verdana")
      logOnce("family:" + family, "text: unknown font \"" + family + "\", using Verdana");
    file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  }
  return folder_.empty() ? file : folder_ + "/" + file;
}

TTF_Font* TextRenderer::font(const std::string& family, bool bold, int pixelSize) {
  std::string path = fontPath(family, bold);
  std::string key = path + "@" + std::to_string(pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    it->second.lastUsed = ++uses_;
    return it->second.font;
  }
  // When full, the least recently used size makes room. Its font becomes the spare of its file
  // unless there is one already, in which case it is closed.
  if (fonts_.size() >= kMaxFonts) {
    auto oldest = fonts_.begin();
    for (auto i = fonts_.begin(); i != fonts_.end(); ++i)
      if (i->second.lastUsed < oldest->second.lastUsed) oldest = i;
    if (TTF_Font* old = oldest->second.font) {
      if (!spares_.emplace(oldest->second.path, old).second) TTF_CloseFont(old);
    }
    fonts_.erase(oldest);
  }
  TTF_Font* f = nullptr;
  if (auto spare = spares_.find(path); spare != spares_.end()) {
    f = spare->second;
    spares_.erase(spare);
    // A spare only needs its size changed, which saves opening the file again.
    if (TTF_SetFontSize(f, pixelSize) != 0) {
      TTF_CloseFont(f);
      f = nullptr;
    }
  }
  if (!f) f = open(path, pixelSize);
  if (!f) f = TTF_OpenFont(path.c_str(), pixelSize);  // tells why it cannot
  if (!f) logOnce("open:" + path, "text: cannot open font " + path + ": " + TTF_GetError());
  // A failure is stored too, as null, so later lookups return at once instead of trying the file
  // again while the entry lasts.
  fonts_[key] = {f, ++uses_, path};
  return f;
}

TTF_Font* TextRenderer::open(const std::string& path, int pixelSize) {
  auto file = files_.find(path);
  if (file == files_.end()) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file is remembered as an empty one and not read again.
    file = files_.emplace(path, std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})).first;
  }
  if (file->second.empty()) return nullptr;
  // SDL does not copy these bytes, so they must stay unchanged in `files_` as long as the font is
  // open.
  SDL_RWops* from = SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
  return from ? TTF_OpenFontRW(from, 1, pixelSize) : nullptr;
}

int TextRenderer::pixelSize(const TextField& field, double k) {
  return pixelSize(field.format.size, k);
}

int TextRenderer::pixelSize(double size, double k) {
  // Size 12 at scale 1.5 gives 18; a tiny size such as 0.4 rounds to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(size * k)));
}

void TextRenderer::getReady(const std::string& family, bool bold, int pixelSize,
                            const std::string& characters) {
  TTF_Font* f = font(family, bold, pixelSize);
  if (!f || characters.empty()) return;
  // The surface is thrown away: rendering fills the font's own glyph cache, so the first real text
  // at this size is quicker.
  if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, characters.c_str(), SDL_Color{255, 255, 255, 255}))
    SDL_FreeSurface(glyphs);
}

bool TextRenderer::layout(const TextField& field, double k, TextLayout& out) {
  TTF_Font* f = font(field.format.font, field.format.bold, pixelSize(field, k));
  if (!f) return false;
  out = TextLayout{};
  out.text = field.text;
  std::string& s = out.text;
  if (!field.multiline)
    for (char& ch : s)
      if (ch == '\n' || ch == '\r') ch = ' ';

  int boxW = static_cast<int>(std::ceil(field.width * k));
  int gutter = static_cast<int>(std::lround(kTextGutter * k));
  int avail = std::max(1, boxW - 2 * gutter);
  out.lineSkip = TTF_FontLineSkip(f);
  out.top = gutter;

  auto addLine = [&](size_t b, size_t e) { out.lines.push_back(TextLine{b, e, measure(f, s, b, e), 0}); };
  size_t p0 = 0;
  while (true) {
    // One paragraph: up to '\n', or a '\r' (a "\r\n" pair is one break).
    size_t p1 = s.find_first_of("\r\n", p0);
    size_t paraEnd = p1 == std::string::npos ? s.size() : p1;
    // An empty paragraph measures 0 and so gets an empty line here, which keeps blank lines in the
    // text.
    if (!field.wordWrap || measure(f, s, p0, paraEnd) <= avail) {
      addLine(p0, paraEnd);
    } else {
      size_t start = p0;
      while (start < paraEnd) {
        if (measure(f, s, start, paraEnd) <= avail) {
          addLine(start, paraEnd);
          break;
        }
        size_t best = std::string::npos;
        // Searching from start + 1 keeps a line from being empty, so each turn moves forward. The
        // last space that still fits wins.
        for (size_t sp = s.find(' ', start + 1); sp != std::string::npos && sp < paraEnd;
             sp = s.find(' ', sp + 1)) {
          if (measure(f, s, start, sp) <= avail)
            best = sp;
          else
            break;
        }
        if (best == std::string::npos) {
          // One word wider than the box: break it between characters.
          size_t e = nextChar(s, start);
          // One character is taken even when it is wider than the box; otherwise the loop would
          // not end.
          while (e < paraEnd) {
            size_t n = nextChar(s, e);
            if (measure(f, s, start, n) > avail) break;
            e = n;
          }
          addLine(start, e);
          start = e;
        } else {
          addLine(start, best);
          // The spaces at the break belong to no line, so the next one begins with a word.
          start = best;
          while (start < paraEnd && s[start] == ' ') ++start;
        }
      }
    }
    if (p1 == std::string::npos) break;
    // In "a\r\nb" the break is at 1 and the next paragraph starts at 3. A text ending in a break
    // gets a last empty line.
    p0 = p1 + ((s[p1] == '\r' && p1 + 1 < s.size() && s[p1 + 1] == '\n') ? 2 : 1);
  }

  for (auto& line : out.lines) {
    switch (field.format.align) {
      case TextFormat::Align::Left:
        line.x = gutter;
        break;
      case TextFormat::Align::Center:
        // A box of 100 and a line of 40 give x = 30.
        line.x = (boxW - line.width) / 2;
        break;
      case TextFormat::Align::Right:
        line.x = boxW - gutter - line.width;
        break;
    }
  }

  if (field.input && field.focused()) {
    // The caret goes to the last line beginning at or before it. Among spaces dropped at a break,
    // it is drawn at that line's end.
    size_t caret = std::min(field.caret(), s.size());
    size_t li = 0;
    for (size_t i = 0; i < out.lines.size(); ++i)
      if (out.lines[i].begin <= caret) li = i;
    const TextLine& line = out.lines[li];
    out.caretLine = static_cast<int>(li);
    out.caretX = line.x + measure(f, s, line.begin, std::min(caret, line.end));
  }
  return true;
}

SDL_Surface* TextRenderer::render(const TextField& field, double k) {
  int w = static_cast<int>(std::ceil(field.width * k));
  int h = static_cast<int>(std::ceil(field.height * k));
  if (w <= 0 || h <= 0) return nullptr;
  w = std::min(w, kMaxSide);
  h = std::min(h, kMaxSide);
  TextLayout lay;
  bool laidOut = layout(field, k, lay);
  bool hasText = laidOut && (!field.text.empty() || lay.caretX >= 0);
  if (!hasText && !field.background && !field.border) return nullptr;

  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Clear pixels carry the text colour, so that smoothing at the glyphs' edges (when the
  // raster is stretched or turned) fades the colour out instead of darkening it.
  SDL_FillRect(out, nullptr, field.format.color & 0xFFFFFF);
  if (field.background) fill(out, 0, 0, w, h, field.backgroundColor);

  if (laidOut) {
    TTF_Font* f = font(field.format.font, field.format.bold, pixelSize(field, k));
    uint32_t c = field.format.color;
    SDL_Color color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
    for (size_t i = 0; i < lay.lines.size(); ++i) {
      const TextLine& line = lay.lines[i];
      if (line.end <= line.begin) continue;
      std::string part = lay.text.substr(line.begin, line.end - line.begin);
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, part.c_str(), color)) {
        compose(out, glyphs, line.x, lay.top + static_cast<int>(i) * lay.lineSkip);
        SDL_FreeSurface(glyphs);
      }
    }
    if (lay.caretX >= 0) {
      int cw = std::max(1, static_cast<int>(std::lround(k)));
      // Keeps the caret inside the right edge: with w = 100 and a caret 2 wide, it starts at 98 at
      // most.
      fill(out, std::min(lay.caretX, w - cw), lay.top + lay.caretLine * lay.lineSkip, cw, TTF_FontHeight(f),
           c);
    }
  }
  if (field.border) {
    int b = std::max(1, static_cast<int>(std::lround(k)));
    uint32_t bc = field.borderColor;
    fill(out, 0, 0, w, b, bc);
    fill(out, 0, h - b, w, b, bc);
    fill(out, 0, 0, b, h, bc);
    fill(out, w - b, 0, b, h, bc);
  }
  return out;
}

}  // namespace platform::sdl
