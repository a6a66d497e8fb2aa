// Our PNG reading gives the pixels SDL2_image gives, for every kind of PNG and for every
// picture of the built art; writing and reading back keeps every pixel; a bad file says why.
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "SdlTestFiles.h"
#include "platform/display/Catalog.h"

using platform::Image;
using platform::PngFile;

namespace {

// What SDL2_image reads, as straight ARGB.
Image throughSdl(const std::string& path) {
  // Stays at its default when SDL cannot load or convert the file; callers notice by the width.
  Image out;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The converted surface is a copy of its own, so the loaded one is freed here, before the check,
  // and does not leak if the conversion failed.
  SDL_FreeSurface(s);
  if (!argb) return out;
  out.width = argb->w;
  out.height = argb->h;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    // Takes argb->w pixels from each row and leaves out any padding the pitch adds, so the result
    // is packed like the image it is compared with.
    out.pixels.insert(out.pixels.end(), row, row + argb->w);
  }
  SDL_FreeSurface(argb);
  return out;
}

// One PNG layout to test; `format` holds the flags of libpng's simplified API.
struct Kind {
  const char* what;
  png_uint_32 format;
};

void PrintTo(const Kind& k, std::ostream* os) {
  *os << k.what;
}

class PngKinds : public testing::TestWithParam<Kind> {};

TEST_P(PngKinds, ReadAsSdlImageReadsThem) {
  sdltest::TempDir dir;
  const std::string file = dir.file("kind.png");
  // A gradient with every alpha, written by libpng itself in the asked layout.
  png_image out{};
  // libpng's simplified API needs the struct zeroed and the version set before use. The size
  // macros below read width, height, format and colormap_entries, so those are filled in first.
  out.version = PNG_IMAGE_VERSION;
  out.width = 37;
  out.height = 11;
  out.format = GetParam().format;
  // With 256 entries, any byte value in the generated pixels is a valid palette index.
  if (out.format & PNG_FORMAT_FLAG_COLORMAP) out.colormap_entries = 256;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(out));
  // The cast keeps the value modulo 256: i = 37 gives 259 + 1 = 260, stored as 4. The i / 37 term
  // shifts the pattern so it does not simply repeat.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<png_byte>(i * 7 + i / 37);
  std::vector<png_byte> colormap(PNG_IMAGE_COLORMAP_SIZE(out));
  for (size_t i = 0; i < colormap.size(); ++i) colormap[i] = static_cast<png_byte>(255 - i * 3);
  // The first 0 keeps sixteen-bit samples from being reduced to eight, and the second means packed
  // rows. Layouts without a palette have a colour map size of 0 and pass null.
  ASSERT_TRUE(png_image_write_to_file(&out, file.c_str(), 0, bytes.data(), 0,
                                      colormap.empty() ? nullptr : colormap.data()))
      << out.message;
  std::string why;
  const Image ours = PngFile::read(file, &why);
  const Image sdl = throughSdl(file);
  // Checked first, since two failed reads would both be empty and compare equal.
  ASSERT_GT(sdl.width, 0) << IMG_GetError();
  ASSERT_EQ(ours.width, sdl.width) << why;
  ASSERT_EQ(ours.height, sdl.height);
  EXPECT_EQ(ours.pixels, sdl.pixels);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PngKinds,
                         testing::Values(Kind{"rgba", PNG_FORMAT_RGBA}, Kind{"rgb", PNG_FORMAT_RGB},
                                         Kind{"grey", PNG_FORMAT_GRAY}, Kind{"grey_alpha", PNG_FORMAT_GA},
                                         Kind{"palette_alpha", PNG_FORMAT_RGBA_COLORMAP},
                                         Kind{"palette", PNG_FORMAT_RGB_COLORMAP},
                                         Kind{"sixteen_bits", PNG_FORMAT_LINEAR_RGB_ALPHA}),
                         [](const testing::TestParamInfo<Kind>& info) {
                           return std::string(info.param.what);
                         });

TEST(PngFile, ReadsEveryPictureOfTheArtAsSdlImageDoes) {
  platform::Catalog catalog;
  const std::string built = std::string(ATC_BUILD_DIR) + "/assets/catalog.json";
  // The art is a build product, so a tree without it skips the test instead of failing.
  if (!std::filesystem::exists(built)) GTEST_SKIP() << "no built art";
  ASSERT_TRUE(catalog.loadFile(built));
  int read = 0;
  for (const std::string& name : catalog.names()) {
    const platform::AssetInfo& a = catalog.get(name);
    for (int i = 0; i < static_cast<int>(a.images.size()); ++i) {
      const std::string path = catalog.imagePath(a, i);
      const Image ours = PngFile::read(path);
      const Image sdl = throughSdl(path);
      ASSERT_EQ(ours.width, sdl.width) << path;
      ASSERT_EQ(ours.height, sdl.height) << path;
      // Compared with == inside ASSERT_TRUE so that a mismatch prints the path and not two whole
      // pixel vectors.
      ASSERT_TRUE(ours.pixels == sdl.pixels) << path;
      ++read;
    }
  }
  // Guards against a catalog that loads but lists few pictures, where the loop would pass having
  // compared almost nothing.
  EXPECT_GT(read, 100);
}

TEST(PngFile, WritesWhatItReadsBack) {
  sdltest::TempDir dir;
  Image picture{.width = 5, .height = 3};
  // Alpha runs from 0x00 at i = 0 to 0xEF at i = 14, so the colours of nearly clear pixels, such
  // as 0x11223344, must survive exactly; multiplying by alpha on the way would lose them.
  for (int i = 0; i < 15; ++i) picture.pixels.push_back(static_cast<uint32_t>(i) * 0x11223344u);
  ASSERT_TRUE(PngFile::write(picture, dir.file("back.png")));
  const Image back = PngFile::read(dir.file("back.png"));
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.pixels, picture.pixels);
  EXPECT_EQ(throughSdl(dir.file("back.png")).pixels, picture.pixels) << "SDL2_image reads it alike";
  std::string why;
  // An empty picture is refused, with a reason given.
  EXPECT_FALSE(PngFile::write(Image{}, dir.file("none.png"), &why));
  EXPECT_FALSE(why.empty());
  // write does not create missing folders; the path fails and the reason says so.
  EXPECT_FALSE(PngFile::write(picture, dir.file("no/such/folder/x.png"), &why));
  EXPECT_NE(why.find("cannot write"), std::string::npos);
}

TEST(PngFile, ABadFileGivesNoPictureAndSaysWhy) {
  sdltest::TempDir dir;
  Image picture{.width = 64, .height = 64, .pixels = std::vector<uint32_t>(64 * 64, 0xFF336699u)};
  ASSERT_TRUE(PngFile::write(picture, dir.file("good.png")));
  std::ifstream in(dir.file("good.png"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* what;
    // A std::string because PNG data contains zero bytes, at which a C string would end.
    std::string content;
    const char* says;
  };
  std::string flipped = bytes;
  // XOR with a nonzero value is certain to change the byte, and the length stays the same, so the
  // damage shows only in the content.
  flipped[bytes.size() / 2] ^= 0x5A;
  const Case cases[] = {
      {"not a PNG", "GIF89a and so on", "not a PNG"},
      {"cut short", bytes.substr(0, bytes.size() / 2), "bad.png"},
      {"a byte changed", flipped, "bad.png"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // read opens it. Opening also truncates what the previous case left.
    std::ofstream(dir.file("bad.png"), std::ios::binary) << c.content;
    std::string why;
    const Image got = PngFile::read(dir.file("bad.png"), &why);
    // A width of 0 is how read reports failure; the reason must then contain the expected text,
    // which for the damaged files is the file's name.
    EXPECT_EQ(got.width, 0) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
  }
  std::string why;
  EXPECT_EQ(PngFile::read(dir.file("missing.png"), &why).width, 0);
  EXPECT_NE(why.find("cannot open"), std::string::npos);
}

}  // namespace
