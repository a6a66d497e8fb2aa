/*
 * Fills a map of assets by name from a JSON file and answers lookups by name. loadFile passes each
 * entry to readAsset, which either completes an AssetInfo or gives a reason, and stores the usable
 * ones through add. Lookups through get are const yet record the name in mutable sets and may
 * create a placeholder. The pointers and references handed out point into std::map nodes, so they
 * stay valid while further assets are added; a Clip keeps one for life, so the catalog must
 * outlive its clips.
 */
#include "platform/display/Catalog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

using nlohmann::json;

double numberOr(const json& o, const char* key, double fallback) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

// Far more frames than any picture has; a larger count is a fault of the file.
constexpr int kMaxFrames = 10000;

// The whole number under `key` (`fallback` when absent) into `out`; false, with a reason
// naming the entry, when it is there but is not a whole number from lo to hi.
bool wholeNumber(const json& o, const char* key, int lo, int hi, int fallback, int& out,
                 const std::string& entry, std::string& why) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) {
    out = fallback;
    return true;
  }
  const double x = it->get<double>();
  // The range test runs first, so the cast to int only sees values that fit in one. For 0 to
  // 10000, 72.0 passes, while 72.5 fails because its cast gives 72.
  if (!(x >= lo && x <= hi) || x != static_cast<double>(static_cast<int>(x))) {
    why = "\"" + entry + "\" has " + key + " " + it->dump() + ", not a whole number from " +
          std::to_string(lo) + " to " + std::to_string(hi);
    return false;
  }
  out = static_cast<int>(x);
  return true;
}

// One asset entry of the file; false (with a reason) when it cannot be used at all.
// A label naming a frame the asset does not have is dropped with a warning.
bool readAsset(const json& a, AssetInfo& out, std::string& why, std::vector<std::string>& warnings) {
  // The comma operator stores the reason and then yields false, here and in the failing returns
  // below. A false return may leave out partly filled, so the caller must discard it.
  if (!a.is_object()) return why = "an entry is not an object", false;
  auto name = a.find("name");
  if (name == a.end() || !name->is_string() || name->get<std::string>().empty())
    return why = "an entry has no name", false;
  out.name = name->get<std::string>();
  auto images = a.find("images");
  if (images == a.end() || !images->is_array() || images->empty())
    return why = "\"" + out.name + "\" lists no images", false;
  for (const auto& i : *images) {
    if (!i.is_string()) return why = "\"" + out.name + "\" has an image that is not a path", false;
    out.images.push_back(i.get<std::string>());
  }
  out.width = numberOr(a, "width", 0);
  out.height = numberOr(a, "height", 0);
  out.originX = numberOr(a, "originX", 0);
  out.originY = numberOr(a, "originY", 0);
  out.pixelScale = numberOr(a, "pixelScale", 1);

  int rotations = 0;
  if (!wholeNumber(a, "rotationFrames", 0, kMaxFrames, 0, rotations, out.name, why)) return false;
  for (int i = 1; i <= rotations; ++i) {
    FrameInfo f;
    // With 72 rotations frame 1 gets 0 degrees, frame 2 gets 5 and frame 72 gets 355. A count of 0
    // skips the loop, so nothing is divided by zero.
    f.rotation = (i - 1) * 360.0 / rotations;
    out.frames.push_back(f);
  }
  if (auto frames = a.find("frames"); frames != a.end()) {
    if (!frames->is_array()) return why = "\"" + out.name + "\" has frames that are not a list", false;
    for (const auto& fj : *frames) {
      if (!fj.is_object()) return why = "\"" + out.name + "\" has a frame that is not an object", false;
      FrameInfo f;
      if (!wholeNumber(fj, "image", 0, kMaxFrames, 0, f.image, out.name, why)) return false;
      // wholeNumber has already refused negative indexes, so only the upper end is checked: with
      // two images, 0 and 1 pass.
      if (f.image >= static_cast<int>(out.images.size()))
        return why = "\"" + out.name + "\" has a frame of image " + std::to_string(f.image) + " but lists " +
                     std::to_string(out.images.size()) + " images",
               false;
      f.rotation = numberOr(fj, "rotation", 0);
      f.scaleX = numberOr(fj, "scaleX", 1);
      if (auto src = fj.find("src"); src != fj.end()) {
        if (!src->is_array() || src->size() != 4 || !(*src)[0].is_number() || !(*src)[1].is_number() ||
            !(*src)[2].is_number() || !(*src)[3].is_number())
          return why = "\"" + out.name + "\" has a frame whose src is not [x, y, w, h]", false;
        f.src = Rect{(*src)[0].get<double>(), (*src)[1].get<double>(), (*src)[2].get<double>(),
                     (*src)[3].get<double>()};
      }
      out.frames.push_back(f);
    }
  }
  // frameCount is a minimum, not a total: after 74 frames from the steps above, 80 adds six
  // default frames and 17 adds none.
  int count = 0;
  if (!wholeNumber(a, "frameCount", 0, kMaxFrames, 0, count, out.name, why)) return false;
  // The listed frames have no limit of their own, so the sum is checked: 10000 rotations plus one
  // listed frame is refused.
  if (static_cast<int>(out.frames.size()) > kMaxFrames)
    return why = "\"" + out.name + "\" has more than " + std::to_string(kMaxFrames) + " frames", false;
  while (static_cast<int>(out.frames.size()) < count) out.frames.push_back(FrameInfo{});

  if (auto labels = a.find("labels"); labels != a.end()) {
    if (!labels->is_object()) return why = "\"" + out.name + "\" has labels that are not an object", false;
    for (auto it = labels->begin(); it != labels->end(); ++it) {
      // Labels are read last because the test needs the final frame count, which is 1 for an asset
      // with no frames. A value that is not a number becomes 0 and so fails the test.
      const double at = it->is_number() ? it->get<double>() : 0;
      if (!(at >= 1 && at <= out.frameCount())) {
        warnings.push_back("\"" + out.name + "\" labels \"" + it.key() + "\" with a frame it does not have");
        continue;
      }
      out.labels[it.key()] = static_cast<int>(at);
    }
  }
  return true;
}

}  // namespace

int AssetInfo::frameOfLabel(const std::string& label) const {
  auto it = labels.find(label);
  return it == labels.end() ? 0 : it->second;
}

// A false result does not mean an empty catalog: usable entries stay even when another entry was
// skipped or a label dropped. The failures before the entry loop leave the stored assets and the
// folder as they were.
bool Catalog::loadFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    if (log_) log_->write("catalog: " + why);
    return false;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  const json doc = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return fail(path + " is not valid JSON");
  auto assets = doc.is_object() ? doc.find("assets") : doc.end();
  if (!doc.is_object() || assets == doc.end() || !assets->is_array())
    return fail(path + " has no \"assets\" list");

  folder_ = std::filesystem::path(path).parent_path().string();
  // Good entries are kept even when others are not; the first fault is reported.
  std::string firstFault;
  for (const auto& a : *assets) {
    AssetInfo info;
    std::string why;
    std::vector<std::string> warnings;
    const bool usable = readAsset(a, info, why, warnings);
    for (const auto& w : warnings) {
      if (log_) log_->write("catalog: " + path + ": " + w);
      if (firstFault.empty()) firstFault = w;
    }
    if (!usable) {
      if (log_) log_->write("catalog: skipped an entry of " + path + ": " + why);
      if (firstFault.empty()) firstFault = why;
      continue;
    }
    if (assets_.count(info.name) && log_)
      log_->write("catalog: \"" + info.name + "\" is listed twice; the last entry counts");
    add(std::move(info));
  }
  if (!firstFault.empty()) {
    if (error) *error = path + ": " + firstFault;
    return false;
  }
  return true;
}

void Catalog::add(AssetInfo info) {
  // The key is a copy because info, with its name, is moved on the next line. An entry of the same
  // name is overwritten in place, so pointers to it then show the new data.
  std::string key = info.name;
  assets_[key] = std::move(info);
}

const AssetInfo* Catalog::find(const std::string& name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : &it->second;
}

const AssetInfo& Catalog::get(const std::string& name) const {
  requested_.insert(name);
  // Real assets are looked up before placeholders, so an asset added later is found by later
  // calls; a reference to the placeholder handed out earlier still shows the placeholder.
  if (const AssetInfo* a = find(name)) return *a;
  auto it = placeholders_.find(name);
  if (it != placeholders_.end()) return it->second;
  // Reached once per missing name, since the placeholder stored below answers the next call. That
  // keeps the log to one line per name.
  missing_.insert(name);
  if (log_) log_->write("catalog: no picture named \"" + name + "\"; showing a placeholder");
  AssetInfo p;
  p.name = name;
  p.placeholder = true;
  p.width = kPlaceholderSize;
  p.height = kPlaceholderSize;
  p.originX = kPlaceholderSize / 2;
  p.originY = kPlaceholderSize / 2;
  return placeholders_.emplace(name, std::move(p)).first->second;
}

void Catalog::noteFrameFault(const std::string& fault) const {
  if (!frameFaults_.insert(fault).second) return;
  if (log_) log_->write("catalog: " + fault);
}

std::string Catalog::imagePath(const AssetInfo& a, int image) const {
  if (image < 0 || image >= static_cast<int>(a.images.size())) return "";
  const std::filesystem::path p(a.images[static_cast<size_t>(image)]);
  // With the folder data, images/a.png becomes data/images/a.png; an absolute path stays as it is.
  if (p.is_absolute() || folder_.empty()) return p.string();
  return (std::filesystem::path(folder_) / p).string();
}

std::vector<std::string> Catalog::names() const {
  std::vector<std::string> out;
  out.reserve(assets_.size());
  for (const auto& [n, a] : assets_) out.push_back(n);
  return out;
}

std::vector<std::string> Catalog::imagePathsUnder(const std::vector<std::string>& prefixes) const {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& [n, a] : assets_)
    for (size_t i = 0; i < a.images.size(); ++i)
      for (const std::string& prefix : prefixes)
        if (a.images[i].rfind(prefix, 0) == 0) {
          // Two assets that share an image give one path. The break moves on to the next image
          // once one prefix has matched.
          if (seen.insert(a.images[i]).second) out.push_back(imagePath(a, static_cast<int>(i)));
          break;
        }
  return out;
}

}  // namespace platform
