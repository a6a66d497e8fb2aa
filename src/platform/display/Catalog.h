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
//      "name": "B737_red",                 // the name the code asks for
//      "images": ["images/B737_red.png"],  // relative to the catalog's folder
//      "width": 48, "height": 48,          // frame size in design-space pixels
//      "originX": 24, "originY": 24,       // registration point inside the frame
//      "frames": [{"image": 0, "rotation": 0, "scaleX": 1, "src": [x, y, w, h]}, ...],
//      "frameCount": 17,                   // optional shorthand: N frames of image 0, whole
//      "rotationFrames": 72,               // optional: frames 1..N rotate image 0 by (i-1)*360/N
//      "labels": {"on": 1, "off": 2}}]}
//   "frames" entries are appended after the frames made by "rotationFrames", so an aircraft
//   with 72 headings and 2 bank frames lists the two bank frames in "frames". Every key but
//   "name" and "images" is optional; a frame's "src" may be omitted (whole image).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

class Log;

struct FrameInfo {
  int image = 0;         // index into AssetInfo::images
  double rotation = 0;   // degrees clockwise, about the origin
  double scaleX = 1;     // horizontal scale about the origin (a bar filling up)
  Rect src;              // window of the image in image pixels; empty means the whole image
};

struct AssetInfo {
  std::string name;
  std::vector<std::string> images;  // PNG files, relative to the catalog's folder
  double width = 0;                 // size of a frame in design-space pixels
  double height = 0;
  double originX = 0;  // registration point: the object's (0, 0) in the frame
  double originY = 0;
  std::vector<FrameInfo> frames;    // frame n (from 1) is frames[n - 1]
  std::map<std::string, int> labels;

  int frameCount() const { return frames.empty() ? 1 : static_cast<int>(frames.size()); }
  int frameOfLabel(const std::string& label) const;  // 0 when the label is unknown
  // The frame's box in the object's local space (origin at 0, 0).
  Rect localBounds() const { return Rect{-originX, -originY, width, height}; }
};

class Catalog {
 public:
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

  // Every name asked for through get(), and those that were missing (tests check both).
  const std::set<std::string>& requested() const { return requested_; }
  const std::set<std::string>& missing() const { return missing_; }

 private:
  Log* log_;
  std::string folder_;
  std::map<std::string, AssetInfo> assets_;
  mutable std::set<std::string> requested_;
  mutable std::set<std::string> missing_;
  mutable std::map<std::string, AssetInfo> placeholders_;
};

}  // namespace platform
