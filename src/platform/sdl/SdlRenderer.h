#pragma once
// Draws the display tree with an SDL_Renderer (the software renderer included): children
// in order with full transforms (position, scale with mirroring, rotation), alpha
// multiplied down the tree and visibility. Clips show their current catalog frame, text
// fields are rasterised at their final pixel size, canvases are uploaded when their
// version changes, shapes become triangles.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Catalog.h"
#include "platform/display/DisplayObject.h"
#include "platform/sdl/Affine.h"
#include "platform/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform {
class Canvas;
class Clip;
class Log;
class Shape;
class Stage;
class TextField;
}  // namespace platform

namespace platform::sdl {

class Renderer {
 public:
  // `fontFolder` holds the game's fonts (usually <assets>/fonts).
  Renderer(SDL_Renderer* renderer, const Catalog& catalog, std::string fontFolder, Log* log);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return r_; }
  void setClearColor(uint32_t rgb) { clear_ = rgb; }
  // Output pixels per stage pixel, across and down: a stage kept at one size is stretched
  // over an output that has changed its size since (the browser page after a rotation).
  void setOutputScale(double sx, double sy) { output_ = Affine::scale(sx, sy); }

  // Clears the target and draws `root` (usually the stage) with its own transform. The
  // caller presents.
  void draw(const DisplayObject& root);
  // A key of everything draw() would put on the screen for `root`: two equal keys give
  // the same picture, so a frame whose key did not change needs no drawing.
  uint64_t sceneKey(const DisplayObject& root) const;
  // Reads the current target back and writes it as an opaque PNG; false (logged) on failure.
  bool savePng(const std::string& path);
  // draw() then savePng().
  bool renderToPng(const Stage& stage, const std::string& path);

  // The texture of an image file, cached by path; nullptr (logged once) when unreadable.
  SDL_Texture* imageTexture(const std::string& path);

  size_t cachedTextCount() const { return texts_.size(); }
  size_t cachedImageCount() const;  // picture files held as textures
  size_t cachedTurnCount() const { return turns_.size(); }
  size_t cachedTurnBytes() const { return turnBytes_; }
  uint64_t textRasterCount() const { return textRasters_; }  // text surfaces made so far

 private:
  struct ImageEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t lastUsed = 0;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    double kx = 1, ky = 1;  // texture pixels per local pixel
    uint64_t lastUsed = 0;
  };
  // A picture turned once into a texture of its own (software renderer: turning with
  // smoothing on every frame is slow, and pictures come back at the same few headings).
  struct TurnEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    double offsetX = 0, offsetY = 0;  // its top left relative to the origin, pixels
    uint64_t lastUsed = 0;
  };
  struct CanvasEntry {
    std::weak_ptr<const DisplayObject> owner;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
  };

  void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha);
  void keyObject(const DisplayObject& o, const Affine& parent, double parentAlpha, uint64_t& key) const;
  void drawClip(const Clip& clip, const Affine& m, double alpha);
  void drawText(const TextField& field, const Affine& m, double alpha);
  void drawCanvas(const Canvas& canvas, const Affine& m, double alpha);
  void drawShape(const Shape& shape, const Affine& m, double alpha);
  // Maps the window `src` (texture pixels) of a texture onto the local box `dst`.
  // `fixed`: the texture's pixels never change (turned copies of it may be kept).
  void drawQuad(SDL_Texture* tex, int texW, int texH, const Rect& src, const Rect& dst, const Affine& m,
                double alpha, bool opaque, bool fixed = true);
  void forgetTurns(SDL_Texture* tex);
  void dropTurn(std::map<std::string, TurnEntry>::iterator it);
  // A turned copy for drawQuad, made on first use (then stretched by `stretchX` across);
  // nullptr when it cannot be made.
  TurnEntry* turned(SDL_Texture* tex, const SDL_Rect& src, double left, double top, double w, double h,
                    double angle, bool mirror, double stretchX = 1);
  void drawPlaceholder(const Rect& box, const Affine& m, double alpha);
  void evict();
  void logOnce(const std::string& key, const std::string& line);

  SDL_Renderer* r_;
  const Catalog& catalog_;
  Log* log_;
  TextRenderer text_;
  uint32_t clear_ = 0x000000;
  Affine output_;
  uint64_t frame_ = 0;
  uint64_t textRasters_ = 0;
  std::map<std::string, ImageEntry> images_;
  std::map<std::string, TextEntry> texts_;
  std::map<const DisplayObject*, CanvasEntry> canvases_;
  std::map<std::string, TurnEntry> turns_;
  size_t turnBytes_ = 0;  // pixels held by the turned copies
  bool software_ = false;
  std::set<std::string> logged_;
};

}  // namespace platform::sdl
