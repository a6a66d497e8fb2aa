/*
 * Checks how Catalog reads asset descriptions from JSON: frames, labels, bounds, image paths and
 * the errors for bad input. Each test writes a small catalog into a temporary folder through the
 * fixture and hands the path to loadFile. Bad input is judged from two sides: loadFile returns
 * false, and the catalog is then asked which entries it still holds. Tests that run through
 * several bad entries build a new Catalog for each, so that nothing loaded for one case can
 * satisfy the next.
 */
#include "platform/display/Catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

Log quietLog() {
  Log l;
  l.setQuiet(true);
  return l;
}

// The folder's name includes the running test's name, so tests of this fixture running side by
// side do not overwrite each other's catalog.json.
class CatalogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("catalog_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The unnamed stream is destroyed at the end of its statement, so the text is flushed and the
  // file closed before the path is returned. Every call replaces the same file: load one text
  // before writing the next.
  std::string write(const std::string& text) {
    const auto p = dir / "catalog.json";
    std::ofstream(p) << text;
    return p.string();
  }
  fs::path dir;
  // Declared before catalog, which is given its address: members are built in this order and
  // destroyed in reverse, so the log outlives the catalog.
  Log log = quietLog();
  Catalog catalog{&log};
};

}  // namespace

TEST_F(CatalogFile, ReadsEveryKindOfFrameDescription) {
  const std::string path = write(R"({"assets": [
    {"name": "jet", "images": ["images/jet.png", "images/jet_bank.png"], "width": 48, "height": 40,
     "originX": 24, "originY": 20, "pixelScale": 2, "rotationFrames": 72,
     "frames": [{"image": 1, "rotation": 10}, {"image": 1, "scaleX": -1, "src": [0, 0, 96, 80]}],
     "labels": {"bankLeft": 73}},
    {"name": "gauge", "images": ["images/gauge.png"], "frameCount": 17, "labels": {"full": 17}},
    {"name": "still", "images": ["images/bg.png"], "width": 1024, "height": 768}
  ]})");
  std::string error;
  ASSERT_TRUE(catalog.loadFile(path, &error)) << error;
  // Sorted by name, not in file order.
  EXPECT_EQ(catalog.names(), (std::vector<std::string>{"gauge", "jet", "still"}));

  const AssetInfo& jet = catalog.get("jet");
  // 72 turned frames plus the 2 listed ones. The turned ones come first, 360 / 72 = 5 degrees
  // apart, so index 71 is at 355 and the listed frames are at 72 and 73.
  ASSERT_EQ(jet.frameCount(), 74);
  EXPECT_EQ(jet.frames[0].rotation, 0);
  EXPECT_EQ(jet.frames[1].rotation, 5);
  EXPECT_EQ(jet.frames[71].rotation, 355);
  EXPECT_EQ(jet.frames[72].image, 1);
  EXPECT_EQ(jet.frames[72].rotation, 10);
  EXPECT_EQ(jet.frames[73].scaleX, -1);
  EXPECT_EQ(jet.frames[73].src.w, 96);
  EXPECT_TRUE(jet.frames[72].src.empty());
  EXPECT_EQ(jet.frameOfLabel("bankLeft"), 73);
  // Labels count frames from one, as the gauge's label 17 of 17 shows, which leaves 0 free to mean
  // no such label.
  EXPECT_EQ(jet.frameOfLabel("nothing"), 0);
  EXPECT_EQ(jet.pixelScale, 2);
  // The origin is negated to give the corner, and the size stays in the entry's own units: a
  // pixelScale of 2 does not change the height of 40.
  EXPECT_EQ(jet.localBounds().x, -24);
  EXPECT_EQ(jet.localBounds().h, 40);
  EXPECT_EQ(catalog.imagePath(jet, 1), (dir / "images/jet_bank.png").string());
  EXPECT_EQ(catalog.imagePath(jet, 2), "");

  EXPECT_EQ(catalog.get("gauge").frameCount(), 17);
  EXPECT_EQ(catalog.get("gauge").frameOfLabel("full"), 17);
  EXPECT_EQ(catalog.get("still").frameCount(), 1);
  EXPECT_TRUE(catalog.missing().empty());
}

TEST_F(CatalogFile, KeepsGoodEntriesAndReportsTheBadOnes) {
  struct Case {
    const char* what;
    const char* entry;
  };
  const std::vector<Case> cases = {
      {"no name", R"({"images": ["a.png"]})"},
      {"no images", R"({"name": "x"})"},
      {"frame of a missing image", R"({"name": "x", "images": ["a.png"], "frames": [{"image": 3}]})"},
      {"malformed src", R"({"name": "x", "images": ["a.png"], "frames": [{"src": [1, 2]}]})"},
      {"not an object", R"(42)"},
  };
  for (const auto& c : cases) {
    // A log for each case, since "skipped" left by an earlier one would satisfy the check below.
    Log caseLog = quietLog();
    Catalog cat(&caseLog);
    const std::string path =
        write(std::string(R"({"assets": [{"name": "good", "images": ["g.png"]}, )") + c.entry + "]}");
    std::string error;
    EXPECT_FALSE(cat.loadFile(path, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(cat.has("good")) << c.what;
    EXPECT_FALSE(cat.has("x")) << c.what;
    EXPECT_TRUE(caseLog.contains("skipped")) << c.what;
  }
}

TEST_F(CatalogFile, NumbersOutOfRangeAreRefusedWithAnErrorNamingTheEntry) {
  struct Case {
    const char* entry;
    const char* key;
  };
  // Too large, negative and fractional counts are all refused. 1e300 and 1e10 do not fit an int,
  // and converting such a double is undefined in C++, so the range has to be tested on the double.
  const std::vector<Case> cases = {
      {R"({"name": "x", "images": ["a.png"], "rotationFrames": 1e8})", "rotationFrames"},
      {R"({"name": "x", "images": ["a.png"], "rotationFrames": -1})", "rotationFrames"},
      {R"({"name": "x", "images": ["a.png"], "rotationFrames": 2.5})", "rotationFrames"},
      {R"({"name": "x", "images": ["a.png"], "frameCount": 1e300})", "frameCount"},
      {R"({"name": "x", "images": ["a.png"], "frames": [{"image": 1e10}]})", "image"},
      {R"({"name": "x", "images": ["a.png"], "frames": [{"image": -1}]})", "image"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Log caseLog = quietLog();
    Catalog cat(&caseLog);
    const std::string path =
        write(std::string(R"({"assets": [{"name": "good", "images": ["g.png"]}, )") + c.entry + "]}");
    std::string error;
    EXPECT_FALSE(cat.loadFile(path, &error));
    EXPECT_NE(error.find("\"x\" has " + std::string(c.key)), std::string::npos) << error;
    EXPECT_TRUE(cat.has("good"));
    EXPECT_FALSE(cat.has("x"));
  }
  // A label past any frame is dropped like one past the last.
  const std::string path =
      write(R"({"assets": [{"name": "b", "images": ["b.png"], "labels": {"far": 1e300}}]})");
  EXPECT_FALSE(catalog.loadFile(path));
  ASSERT_TRUE(catalog.has("b"));
  EXPECT_EQ(catalog.get("b").frameOfLabel("far"), 0);
}

// A bad label costs only itself: with 2 frames, 9 is dropped and "up" still works, though loadFile
// returns false to report it.
TEST_F(CatalogFile, ALabelOfAMissingFrameIsDroppedButTheAssetKept) {
  const std::string path = write(R"({"assets": [{"name": "b", "images": ["b.png"], "frameCount": 2,
                                     "labels": {"up": 1, "gone": 9}}]})");
  EXPECT_FALSE(catalog.loadFile(path));
  ASSERT_TRUE(catalog.has("b"));
  EXPECT_EQ(catalog.get("b").frameOfLabel("up"), 1);
  EXPECT_EQ(catalog.get("b").frameOfLabel("gone"), 0);
}

TEST_F(CatalogFile, UnreadableFilesFailWithAReason) {
  // In turn: an empty file, broken syntax, assets that are not a list, and a top level that is not
  // an object.
  for (const std::string text : {"", "{not json", R"({"assets": 3})", "[]"}) {
    std::string error;
    EXPECT_FALSE(catalog.loadFile(write(text), &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  EXPECT_FALSE(catalog.loadFile((dir / "absent.json").string(), &error));
  EXPECT_NE(error.find("absent.json"), std::string::npos);
  // The same catalog took every failed load above, and none left an entry behind.
  EXPECT_TRUE(catalog.names().empty());
}

TEST_F(CatalogFile, ImagePathsUnderFoldersComeOnceEachWithTheCatalogsFolder) {
  const std::string path = write(R"({"assets": [
    {"name": "jet", "images": ["images/aircraft/jet.png", "images/aircraft/jet_bank.png"]},
    {"name": "jet_shadow", "images": ["images/aircraft/jet.png"]},
    {"name": "deck", "images": ["images/airport5/deck.png"]},
    {"name": "deck2", "images": ["images/airport52/deck.png"]},
    {"name": "menu", "images": ["images/menus/title.png"]},
    {"name": "ground", "images": ["images/airports/level5_1024x768.png", "images/airports/level6_1024x768.png"]}
  ]})");
  ASSERT_TRUE(catalog.loadFile(path));
  const std::string base = dir.string();
  auto full = [&](const char* p) { return (fs::path(base) / p).string(); };
  // Results follow the asset names (deck, ground, jet), not the order of the folders asked for,
  // and the jet.png shared with jet_shadow comes once. The closing slash keeps airport52 out of
  // airport5, while "level5_" shows that a prefix may end inside a file name.
  EXPECT_EQ(
      catalog.imagePathsUnder({"images/aircraft/", "images/airport5/", "images/airports/level5_"}),
      (std::vector<std::string>{full("images/airport5/deck.png"), full("images/airports/level5_1024x768.png"),
                                full("images/aircraft/jet.png"), full("images/aircraft/jet_bank.png")}));
  // No prefixes means no paths, not all of them.
  EXPECT_TRUE(catalog.imagePathsUnder({}).empty());
  EXPECT_TRUE(catalog.imagePathsUnder({"images/nothing/"}).empty());
}
