#pragma once
// Text fields drawn with SDL2_ttf. A field is laid out and rasterised at the final pixel
// size (design size x the vertical scale it is drawn at), so stretched text stays sharp.
//
// Fonts live in one folder: "Verdana" is DejaVuSans.ttf (bold DejaVuSans-Bold.ttf),
// "Comic Sans MS" is ComicNeue-Regular.otf (bold ComicNeue-Bold.otf); another family name
// falls back to the "Verdana" files and is logged once.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/TextField.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {
class Log;
}

namespace platform::sdl {

// Gap between the field's box and its text, in design pixels.
constexpr double kTextGutter = 2;

struct TextLine {
  size_t begin = 0;  // byte range in the laid-out text
  size_t end = 0;
  int width = 0;  // pixels
  int x = 0;      // left edge inside the box, pixels
};

struct TextLayout {
  std::string text;  // the field's text with line breaks resolved
  std::vector<TextLine> lines;
  int lineSkip = 0;
  int top = 0;      // y of the first line, pixels
  int caretX = -1;  // caret position (pixels), -1 when no caret is shown
  int caretLine = 0;
};

class TextRenderer {
 public:
  TextRenderer(std::string fontFolder, Log* log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The font file serving a family (path inside the font folder).
  std::string fontPath(const std::string& family, bool bold);
  // The font at a pixel size; nullptr (logged once) when the file cannot be opened. At most
  // kMaxFonts stay open (a growing popup asks for a new size every frame): opening one more
  // takes the least recently asked for, so a font is valid until kMaxFonts others are asked for.
  // A size not open yet is set on a font of that file opened before (one of each is opened
  // with the renderer): setting a size costs far less than opening a font, which for some
  // files takes a good part of a frame.
  TTF_Font* font(const std::string& family, bool bold, int pixelSize);
  static constexpr size_t kMaxFonts = 24;
  size_t openFontCount() const { return fonts_.size(); }

  // Lays the field out at `k` pixels per design pixel (font size round(size * k)).
  bool layout(const TextField& field, double k, TextLayout& out);
  // The field's box (with background, border, text and caret) as an ARGB surface of
  // ceil(width * k) x ceil(height * k) pixels; nullptr when there is nothing to draw.
  SDL_Surface* render(const TextField& field, double k);

  // The pixel font size used for a field drawn at scale k (at least 1).
  static int pixelSize(const TextField& field, double k);
  static int pixelSize(double size, double k);

  // Opens the font at a pixel size and renders `characters` with it once, so that its
  // glyphs are there when a text first needs them (the font keeps what it has rendered).
  void getReady(const std::string& family, bool bold, int pixelSize, const std::string& characters);

 private:
  void logOnce(const std::string& key, const std::string& line);
  // The font file at `path` opened at a pixel size; nullptr when it cannot be.
  TTF_Font* open(const std::string& path, int pixelSize);
  std::string folder_;
  Log* log_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
    std::string path;
  };
  std::map<std::string, TTF_Font*> spares_;  // by path: open at no size in use, to be sized
  // Font files read once and opened from memory at each size: a growing popup opens a size
  // a frame, which from the file would read and seek it again each time.
  std::map<std::string, std::vector<unsigned char>> files_;
  std::map<std::string, OpenFont> fonts_;  // by path and size
  uint64_t uses_ = 0;
  std::set<std::string> logged_;
};

}  // namespace platform::sdl
