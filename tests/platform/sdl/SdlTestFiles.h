#pragma once
// Files the SDL tests make for themselves: a temporary folder, pictures, WAV clips and a
// catalog, so the tests do not depend on the asset build.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace sdltest {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "atc-sdl-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    path = mkdtemp(buf.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

// A PNG of w x h whose pixel (x, y) is argb(x, y) (0xAARRGGBB).
inline bool writePng(const std::string& file, int w, int h, const std::function<uint32_t(int, int)>& argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = argb(x, y);
  }
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// A 16-bit mono WAV of a sine tone.
inline bool writeWav(const std::string& file, double ms, double hz, int rate = 22050, double level = 0.5) {
  int frames = static_cast<int>(ms * rate / 1000.0);
  std::vector<int16_t> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i)
    samples[static_cast<size_t>(i)] =
        static_cast<int16_t>(std::lround(level * 32767 * std::sin(2 * M_PI * hz * i / rate)));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t dataBytes = static_cast<uint32_t>(frames * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
  return static_cast<bool>(out);
}

inline void writeText(const std::string& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
}

// A folder holding the game's four font files, or "" when the machine has none of them.
inline std::string fontFolder() {
  namespace fs = std::filesystem;
  fs::path built = fs::path(ATC_BUILD_DIR) / "assets" / "fonts";
  std::error_code ec;
  if (fs::is_regular_file(built / "DejaVuSans.ttf", ec)) return built.string();
  static TempDir linked;
  const char* sources[][2] = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
      {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf", "ComicNeue-Regular.otf"},
      {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "ComicNeue-Bold.otf"}};
  if (!fs::is_regular_file(sources[0][0], ec)) return "";
  for (auto& s : sources)
    if (fs::is_regular_file(s[0], ec) && !fs::exists(linked.path / s[1], ec))
      fs::create_symlink(s[0], linked.path / s[1], ec);
  return linked.path.string();
}

}  // namespace sdltest
