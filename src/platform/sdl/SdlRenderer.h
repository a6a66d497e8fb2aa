#pragma once
// Draws the display tree with an SDL_Renderer (the software renderer included): children
// in order with full transforms (position, scale with mirroring, rotation), alpha
// multiplied down the tree and visibility. Clips show their current catalog frame, text
// fields are rasterised at their final pixel size, canvases are uploaded when their
// version changes (only the part that changed), a canvas's windows are drawn from their
// pictures, shapes become triangles.
//
// Given the software renderer's target surface, pictures drawn unstretched and unturned
// (backgrounds, overlays, weather) are copied and blended into it directly, from pixels in
// memory, with the same results as SDL's blitters but several times faster; the ground (a
// background and the pictures laid on it) is copied from a picture composed of it once, a
// band of rows a frame, while it stays as it was the frame before.
//
// Pictures the library keeps (ImageLibrary::keep: a level's) are made ready as the library
// decodes them, a few a frame, before any is shown, and never dropped while kept. Those of
// a screen that has gone (a set no longer kept, or the screen before a set made ready) are
// dropped at the end of the first frame that does not draw them; others when unused for a
// while.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Catalog.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/sdl/Affine.h"
#include "platform/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Surface;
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
  // `fontFolder` holds the game's fonts (usually <assets>/fonts). `target`: the surface a
  // software renderer draws into (made by SDL_CreateSoftwareRenderer), for direct drawing.
  // `pictures`: where picture files are decoded (the platform's library, shared with the
  // game's canvases); without it the renderer decodes them itself.
  Renderer(SDL_Renderer* renderer, const Catalog& catalog, std::string fontFolder, Log* log,
           SDL_Surface* target = nullptr, ImageLibrary* pictures = nullptr);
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
  // Between drawn frames (the screen staying as it is): the pictures of a set no longer kept
  // go at once, as the next drawn frame would let them go, but for those on the screen.
  void idle();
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
  size_t cachedImageCount() const;  // picture files held (as textures or pixels)
  bool drawsDirectly() const { return direct_ != nullptr; }
  uint64_t directDraws() const { return directDraws_; }    // pictures drawn into the target directly
  uint64_t groundReuses() const { return groundReuses_; }  // frames whose ground came from its picture
  size_t cachedTurnCount() const { return turns_.size(); }
  size_t cachedTurnBytes() const { return turnBytes_; }
  uint64_t textRasterCount() const { return textRasters_; }     // text surfaces made so far
  size_t resizedAheadReady() const;                             // resized copies made ahead, ready
  uint64_t resizedAheadUsed() const { return aheadUsed_; }      // and those drawn so far
  size_t textStylesReady() const { return textReady_.size(); }  // the stage's, made ready so far

 private:
  struct ImageEntry {
    SDL_Texture* texture = nullptr;  // made when first needed, when drawing directly
    SDL_Surface* pixels = nullptr;   // a view of `picture`, kept when drawing directly
    std::shared_ptr<const Image> picture;
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t lastUsed = 0;
    int pins = 0;  // kept sets that hold it: never dropped while one does
    // Of a screen that has gone (its set no longer kept, or the one before a set made
    // ready): dropped at the end of the first frame that does not draw it.
    bool gone = false;
  };
  // A set of pictures the library keeps (a level's), as made ready here.
  struct KeptEntry {
    std::weak_ptr<const KeptPictures> set;
    std::vector<std::string> ready;    // made ready and held
    std::vector<std::string> waiting;  // not yet, the next one last
    bool complete = false;             // all made ready
  };
  // A picture of the library shown in a canvas window, as a texture.
  struct PictureEntry {
    std::weak_ptr<const Image> owner;  // the picture, when shared (not one that outlives all)
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;  // made when first needed, when drawing directly
    SDL_Surface* pixels = nullptr;   // the raster, kept when drawing directly
    int width = 0, height = 0;
    double kx = 1, ky = 1;  // texture pixels per local pixel
    uint64_t lastUsed = 0;
  };
  // A picture turned once into a texture of its own (software renderer: turning with
  // smoothing on every frame is slow, and pictures come back at the same few headings).
  struct TurnEntry {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // instead of the texture, when drawn directly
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
  // A clip's picture, its frame's window and box and its transform; false (the box of its
  // placeholder set) when it has none.
  struct ClipPicture {
    ImageEntry* img = nullptr;
    Affine m;
    Rect src, box;
  };
  bool clipPicture(const Clip& clip, const Affine& m, ClipPicture& out);
  // A picture drawn straight into a surface, as drawDirect works it out: from `pixels` (rows
  // `pitch` apart) to the rectangle at (x, y) of the target, cut to what drawing reaches
  // (nothing to draw when empty).
  struct Blit {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int x = 0, y = 0, w = 0, h = 0;
    uint8_t alpha = 255;
    bool opaque = false;
  };
  bool planClip(const ClipPicture& c, double alpha, Blit& out);
  void drawBlit(const Blit& b);
  static void blit(const Blit& b, SDL_Surface* into);
  // The rows [top, bottom) of the target that `b` draws, as a blit of its own.
  static Blit rowsOf(const Blit& b, int top, int bottom);
  // The ground of `o` from its child `from` on (drawn straight into the target, from a
  // picture of it while it stays the same); the index of the first child it did not draw.
  size_t drawGround(const DisplayObject& o, const Affine& m, double alpha, size_t from);
  // Whether the first thing `o` draws is an opaque picture over the whole target, so that
  // nothing drawn before it shows.
  bool coveredFrom(const DisplayObject& o, const Affine& parent, double parentAlpha);
  // Adds `o` to the ground being planned; false when it cannot lie in it.
  bool planGround(const DisplayObject& o, const Affine& parent, double parentAlpha, uint64_t& key);
  void drawClip(const Clip& clip, const Affine& m, double alpha);
  void drawText(const TextField& field, const Affine& m, double alpha);
  void textTexture(TextEntry& e, SDL_Surface* pixels);
  void drawCanvas(const Canvas& canvas, const Affine& m, double alpha);
  // The texture of a canvas's own pixels, brought up to date.
  SDL_Texture* canvasTexture(const Canvas& canvas);
  SDL_Texture* pictureTexture(const std::shared_ptr<const Image>& picture);
  ImageEntry* imageEntry(const std::string& path);
  ImageEntry entryOf(std::shared_ptr<const Image> picture);  // empty when there is none
  // Makes ready the pictures the library keeps as they are decoded (holding them while
  // they are kept), and lets go of those of sets no longer kept.
  void prepareKept();
  // Makes ready the text styles the stage keeps (Stage::keepTextReady), a few characters a
  // frame: their fonts at the sizes they will be drawn at, with the characters a text shows.
  void prepareText(const DisplayObject& root);
  // The pictures of the clips under `o` that show and are not held yet.
  void wantedPictures(const DisplayObject& o, std::vector<std::string>& out) const;
  SDL_Texture* textureOf(ImageEntry& e);
  // Draws the window `src` of a picture in memory (rows `pitch` pixels apart) into the
  // target directly, where SDL would put it; false when SDL must draw it (the target is not
  // at hand, the picture is stretched, turned or mirrored, or is small). `fixed` as drawQuad.
  bool drawDirect(const uint32_t* pixels, int pitch, int width, int height, const Rect& src, const Rect& dst,
                  const Affine& m, double alpha, bool opaque, bool fixed);
  bool planDirect(const uint32_t* pixels, int pitch, int width, int height, const Rect& src, const Rect& dst,
                  const Affine& m, double alpha, bool opaque, bool fixed, Blit& out);
  void drawShape(const Shape& shape, const Affine& m, double alpha);
  // Maps the window `src` (texture pixels) of a texture onto the local box `dst`.
  // `fixed`: the texture's pixels never change (turned copies of it may be kept).
  // `pixels`: the texture's pixels in memory, when held (turned copies are made from them).
  // `image`: the picture `tex` is of; without `tex`, its texture is made only if SDL must
  // draw from it.
  void drawQuad(SDL_Texture* tex, int texW, int texH, const Rect& src, const Rect& dst, const Affine& m,
                double alpha, bool opaque, bool fixed = true, SDL_Surface* pixels = nullptr,
                ImageEntry* image = nullptr);
  // Draws a turned copy with its top left at (x, y) of the target.
  void drawTurned(const TurnEntry& t, double x, double y, double alpha);
  static SDL_Rect wholePixels(const Rect& r);
  // Where SDL's software renderer puts the local box `box` drawn with `m` (no turn).
  static SDL_Rect onTarget(const Rect& box, const Affine& m);
  // The part of the target that drawing reaches now (cut to the clip rectangle); false when none.
  bool reach(SDL_Rect& bounds) const;
  // Draws a picture of another scale than the screen's from a copy resized once; false
  // when SDL must draw it.
  bool planResized(ImageEntry& img, const Rect& src, const Rect& dst, const Affine& m, double alpha,
                   Blit& out);
  // Draws the window `src` of pixels in memory stretched (not turned or mirrored) onto the
  // local box `dst`, as drawQuad would: from a stretch made for this frame, kept once that
  // scale comes back; false when drawQuad must draw it.
  bool drawStretched(SDL_Surface* pixels, const Rect& src, const Rect& dst, const Affine& m, double alpha);
  static std::string resizedKey(const void* pixels, const SDL_Rect& s, int w, int h);
  // Asks the library for the resized copies a kept picture's frames will need.
  void resizeAhead(const std::string& path, const ImageEntry& img);
  // The copy made ahead for planResized's `key`, once it is ready; nullptr otherwise.
  SDL_Surface* aheadCopy(const std::string& key);
  void dropAhead(const void* of);  // those made of a picture's pixels
  // Destroys a texture and frees a surface (either may be null), with the copies made of them.
  void release(SDL_Texture* texture, SDL_Surface* pixels);
  void forgetTurns(const void* tex);  // the copies made of a texture or of a picture's pixels
  void dropTurn(std::map<std::string, TurnEntry>::iterator it);
  // A turned copy for drawQuad, made on first use (then stretched by `stretchX` across);
  // nullptr when it cannot be made. Without `tex`, only from `pixels` in memory.
  TurnEntry* turned(SDL_Texture* tex, const SDL_Rect& src, double left, double top, double w, double h,
                    double angle, bool mirror, double stretchX = 1, SDL_Surface* pixels = nullptr);
  // The copy turned() makes, made from the picture's pixels in memory instead of through a
  // texture SDL draws into; false when it must be made that way.
  bool turnedInMemory(SDL_Surface* pixels, const SDL_Rect& src, double left, double top, double w, double h,
                      double angle, TurnEntry& e);
  void drawPlaceholder(const Rect& box, const Affine& m, double alpha);
  // Lets go of the sets no longer kept (their pictures marked gone); whether there were any.
  bool forgetSetsGone();
  void dropUnusedImages();  // those of a screen gone and those unused for a while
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
  std::map<const Image*, PictureEntry> windowPictures_;
  std::map<std::string, TurnEntry> turns_;
  std::vector<KeptEntry> kept_;
  std::set<std::string> textReady_;  // text styles made ready: font, boldness and pixel size
  size_t textReadyAt_ = 0;           // characters of the next one made ready so far
  size_t turnBytes_ = 0;             // pixels held by the turned copies
  // A frame of the catalog that draws a picture unturned, for resizing ahead.
  struct Resize {
    const AssetInfo* asset;
    Rect src;
  };
  std::optional<std::map<std::string, std::vector<Resize>>> resizes_;  // by picture file
  struct Ahead {
    std::shared_future<std::shared_ptr<const Image>> made;
    std::shared_ptr<const Image> copy;
    SDL_Surface* pixels = nullptr;  // a view of `copy`, once taken
    const void* of = nullptr;       // the picture's pixels it was made from
  };
  std::map<std::string, Ahead> ahead_;  // by planResized's key
  uint64_t aheadUsed_ = 0;
  std::map<std::string, uint64_t> stretchedOnce_;  // stretches drawn without a copy: the frame last
  std::vector<uint32_t> stretchScratch_;
  bool software_ = false;
  SDL_Surface* direct_ = nullptr;  // the software renderer's target, when drawn into directly
  ImageLibrary* pictures_;
  std::unique_ptr<ImageLibrary> ownPictures_;
  const DisplayObject* root_ = nullptr;  // what draw() is drawing
  bool prefetched_ = false;              // this frame's missing pictures are asked for
  std::shared_ptr<const void> prefetchHandle_;
  uint64_t directDraws_ = 0;
  std::vector<Blit> ground_;  // this frame's ground, as planned
  uint64_t groundKey_ = 0;    // what the ground was the frame before
  int groundRows_ = 0;        // the rows of groundPicture_ (from the top) that hold it
  std::unique_ptr<uint32_t[]> groundPixels_;
  SDL_Surface* groundPicture_ = nullptr;  // a view of groundPixels_
  uint64_t groundReuses_ = 0;
  std::set<std::string> logged_;
};

}  // namespace platform::sdl
