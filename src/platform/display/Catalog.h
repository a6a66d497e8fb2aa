#pragma once
// The catalog maps every picture and clip name the code uses to its source images, size,
// origin, frames and frame labels. It is loaded from the JSON file the asset build writes.
//
// A frame draws one of the asset's images, rotated, scaled on x and clipped to a window of
// the image: the 72 headings of an aircraft are one drawing rotated, a gauge's frames are
// windows of one strip.
//
// File format (catalog.json, written by the asset build):
//   {"assets": [{
//      "name": "B737_red",                 // the name the code asks for (required)
//      "images": ["images/B737_red.png"],  // required, at least one; relative to the catalog's folder
//      "width": 48, "height": 48,          // frame size in design-space pixels (default 0)
//      "originX": 24, "originY": 24,       // registration point inside the frame (default 0)
//      "pixelScale": 2,                    // optional: the PNGs hold this many pixels per
//                                          // design pixel (default 1)
//      "rotationFrames": 72,               // optional: frames 1..N draw image 0 whole, rotated
//                                          // by (i-1)*360/N degrees clockwise
//      "frames": [{"image": 0, "rotation": 0, "scaleX": 1, "src": [x, y, w, h]}, ...],
//      "frameCount": 17,                   // optional: the asset has at least N frames
//      "labels": {"on": 1, "off": 2}}]}    // optional: label -> frame number (from 1)
//   Frames are numbered from 1 in this order: first the "rotationFrames" frames, then the
//   "frames" entries, then, while fewer than "frameCount" exist, frames that draw image 0
//   whole. So an aircraft with 72 headings and 2 bank frames has "rotationFrames": 72 and
//   lists the two bank frames in "frames" (frames 73 and 74); a clip of 17 identical frames
//   has just "frameCount": 17. An asset with none of the three has one frame: image 0 whole.
//   In a "frames" entry every key is optional: "image" (default 0, an index into "images"),
//   "rotation" (degrees clockwise about the origin, default 0), "scaleX" (about the origin,
//   default 1) and "src" (the window of the image in the PNG's own pixels, so already
//   multiplied by "pixelScale": the asset build scales the windows written in SVG pixels in
//   its fragments; omitted: the whole image). The window is drawn into the
//   frame's width x height box. Unknown keys are ignored.
//   Loading keeps every usable entry; an entry without a name or images, or with a frame of
//   a missing image or a malformed "src", is skipped, and a label of a missing frame is
//   dropped; each is logged and loadFile then reports false with the first fault.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

class Log;

struct FrameInfo {
  int image = 0;        // index into AssetInfo::images
  double rotation = 0;  // degrees clockwise, about the origin
  double scaleX = 1;    // horizontal scale about the origin (a bar filling up)
  Rect src;             // window of the image in image pixels; empty means the whole image
};

struct AssetInfo {
  std::string name;
  std::vector<std::string> images;  // PNG files, relative to the catalog's folder
  double width = 0;                 // size of a frame in design-space pixels
  double height = 0;
  double originX = 0;  // registration point: the object's (0, 0) in the frame
  double originY = 0;
  double pixelScale = 1;          // image pixels per design pixel
  std::vector<FrameInfo> frames;  // frame n (from 1) is frames[n - 1]
  std::map<std::string, int> labels;
  bool placeholder = false;  // made up by get() for a name the catalog lacks

  int frameCount() const { return frames.empty() ? 1 : static_cast<int>(frames.size()); }
  int frameOfLabel(const std::string& label) const;  // 0 when the label is unknown
  // The frame's box in the object's local space (origin at 0, 0).
  Rect localBounds() const { return Rect{-originX, -originY, width, height}; }
};

class Catalog {
 public:
  static constexpr double kPlaceholderSize = 32;  // a missing asset: 32 x 32, origin at its centre

  explicit Catalog(Log* log = nullptr) : log_(log) {}

  // Reads the catalog file; the folder of `path` becomes the base of image paths.
  bool loadFile(const std::string& path, std::string* error = nullptr);
  void add(AssetInfo info);

  const AssetInfo* find(const std::string& name) const;
  // The named asset; an unknown name is logged once and answered with a small
  // placeholder so that the game goes on.
  const AssetInfo& get(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) != nullptr; }

  const std::string& folder() const { return folder_; }
  std::string imagePath(const AssetInfo& a, int image) const;
  std::vector<std::string> names() const;
  // The paths (as imagePath gives them) of every image file of the catalog whose name in it
  // begins with one of `prefixes` ("images/level/"), each once, in the catalog's order of names.
  std::vector<std::string> imagePathsUnder(const std::vector<std::string>& prefixes) const;

  // Every name asked for through get(), and those that were missing (tests check both).
  const std::set<std::string>& requested() const { return requested_; }
  const std::set<std::string>& missing() const { return missing_; }

  // A frame request a clip of a catalog asset could not honour: a frame number outside the
  // asset's frames or a label it lacks. Recorded (and logged) once per distinct fault, so a
  // test can ask that none happened; the clip itself still clamps or ignores the request.
  void noteFrameFault(const std::string& fault) const;
  const std::set<std::string>& frameFaults() const { return frameFaults_; }

 private:
  Log* log_;
  std::string folder_;
  std::map<std::string, AssetInfo> assets_;
  mutable std::set<std::string> requested_;
  mutable std::set<std::string> missing_;
  mutable std::set<std::string> frameFaults_;
  mutable std::map<std::string, AssetInfo> placeholders_;
};

}  // namespace platform
