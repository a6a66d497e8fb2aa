// The merged catalog that the asset build writes loads cleanly, and every picture it lists
// exists as a PNG of the size the catalog promises.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "assets/AssetFiles.h"
#include "platform/display/Catalog.h"

using namespace assets_test;
using platform::AssetInfo;
using platform::Catalog;

namespace {

// Loads the catalog afresh for each test and keeps the result and error text, so that a test can
// stop with the loader's own message.
class BuiltCatalog : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    loaded = catalog.loadFile(assetDir() + "/catalog.json", &error);
    loadError = error;
  }
  Catalog catalog;
  bool loaded = false;
  std::string loadError;
};

TEST_F(BuiltCatalog, LoadsWithoutFaults) {
  EXPECT_TRUE(loaded) << loadError;
  EXPECT_FALSE(catalog.names().empty());
}

TEST_F(BuiltCatalog, EveryImageIsAPngOfTheRightSize) {
  ASSERT_TRUE(loaded) << loadError;
  for (const auto& name : catalog.names()) {
    const AssetInfo& a = *catalog.find(name);
    ASSERT_FALSE(a.images.empty()) << name;
    // The index i selects the file through imagePath and is also what a frame's image field refers
    // to.
    for (int i = 0; i < static_cast<int>(a.images.size()); ++i) {
      const std::string path = catalog.imagePath(a, i);
      auto size = readPngSize(path);
      ASSERT_TRUE(size) << name << ": " << path << " is missing or not a PNG";
      // Stays false when no frame cuts a non-empty window from this image, which selects the
      // whole-picture size check below.
      bool windowed = false;
      for (const auto& f : a.frames) {
        if (f.image != i || f.src.w <= 0 || f.src.h <= 0) continue;
        windowed = true;
        EXPECT_GE(f.src.x, 0) << name;
        EXPECT_GE(f.src.y, 0) << name;
        // A window may touch the edge: one at x 64 and 32 wide ends at 96, within a strip 128
        // wide.
        EXPECT_LE(f.src.x + f.src.w, size->width) << name << ": a frame's window leaves the image";
        EXPECT_LE(f.src.y + f.src.h, size->height) << name << ": a frame's window leaves the image";
      }
      // An asset 40 wide with a pixelScale of 2 needs a PNG 80 wide.
      if (!windowed) {
        // Shown whole: drawn at the asset's size in the PNG's own pixels.
        EXPECT_EQ(size->width, std::lround(a.width * a.pixelScale)) << name << ": " << path;
        EXPECT_EQ(size->height, std::lround(a.height * a.pixelScale)) << name << ": " << path;
      }
    }
  }
}

// Works from images.json alone, so it does not depend on whether the catalog loaded.
TEST_F(BuiltCatalog, ImageManifestAgreesWithThePngs) {
  // images.json: {"images": {"images/...png": {..., "width": W, "height": H}, ...}}
  const std::string text = readFile(assetDir() + "/images.json");
  // Captures path, width and height. The [^}]* keeps the match inside one entry, and height must
  // follow width directly.
  static const std::regex entry(
      "\"(images/[^\"]+\\.png)\"\\s*:\\s*\\{[^}]*\"width\":\\s*([0-9]+),\\s*\"height\":\\s*([0-9]+)");
  int count = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
    auto size = readPngSize(assetDir() + "/" + std::string((*it)[1]));
    ASSERT_TRUE(size) << (*it)[1];
    EXPECT_EQ(size->width, std::stoi((*it)[2])) << (*it)[1];
    EXPECT_EQ(size->height, std::stoi((*it)[3])) << (*it)[1];
    ++count;
  }
  // Without this, a missing file or a changed layout would match nothing and the test would pass.
  EXPECT_GT(count, 0);
}

// Pins four known pictures to exact values, covering a plain picture, a rotated one, a strip of
// frames and one with doubled pixels.
TEST_F(BuiltCatalog, GenericTestPictures) {
  ASSERT_TRUE(loaded) << loadError;
  struct Case {
    const char* name;
    double width, height, originX, originY;
    int frames;
    int pngWidth, pngHeight;
  };
  const Case cases[] = {
      {"dev_checker", 64, 64, 0, 0, 1, 64, 64},
      {"dev_arrow", 48, 48, 24, 24, 72, 48, 48},
      {"dev_strip", 32, 32, 16, 16, 4, 128, 32},
      {"dev_ring", 40, 40, 20, 20, 1, 80, 80},
  };
  for (const auto& c : cases) {
    const AssetInfo* a = catalog.find(c.name);
    // Stops the test before a null pointer is used; the lookups after the loop rely on it too.
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->width, c.width) << c.name;
    EXPECT_EQ(a->height, c.height) << c.name;
    EXPECT_EQ(a->originX, c.originX) << c.name;
    EXPECT_EQ(a->originY, c.originY) << c.name;
    EXPECT_EQ(a->frameCount(), c.frames) << c.name;
    auto size = readPngSize(catalog.imagePath(*a, 0));
    ASSERT_TRUE(size) << c.name;
    EXPECT_EQ(size->width, c.pngWidth) << c.name;
    EXPECT_EQ(size->height, c.pngHeight) << c.name;
  }
  const AssetInfo* strip = catalog.find("dev_strip");
  // Labels give frame numbers counted from 1, while the frames vector counts from 0: frame 3 is
  // frames[2], which starts at 2 x 32 = 64.
  EXPECT_EQ(strip->frameOfLabel("three"), 3);
  EXPECT_EQ(strip->frames[2].src.x, 64);
  // The 72 frames cover a full turn in steps of 5 degrees, so index 18 stands at 90.
  EXPECT_EQ(catalog.find("dev_arrow")->frames[18].rotation, 90);
  EXPECT_EQ(catalog.find("dev_ring")->pixelScale, 2);
}

TEST(Fonts, TheFourFontFilesAreCopied) {
  for (const char* font :
       {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"}) {
    const std::string data = readFile(assetDir() + "/fonts/" + font);
    // Also catches a missing font, which reads as an empty string, before the first four bytes are
    // compared.
    ASSERT_GE(data.size(), 4u) << font;
    // The explicit length 4 is needed because the tag begins with a zero byte, which would
    // otherwise end the string.
    const bool trueType = data.compare(0, 4, std::string("\0\1\0\0", 4)) == 0;
    const bool openType = data.compare(0, 4, "OTTO") == 0;
    EXPECT_TRUE(trueType || openType) << font << " is not a font file";
  }
}

}  // namespace
