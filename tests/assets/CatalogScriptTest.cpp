// The catalog build script on small trees of its own: how it sizes, names and refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/AssetFiles.h"
#include "platform/display/Catalog.h"

using namespace assets_test;
namespace fs = std::filesystem;

namespace {

// Each test writes SVGs and JSON fragments into a source tree of its own with write(), runs the
// real Python script on it with build(), then judges the exit status, the printed text and the
// files left in the out directory. load() and png() read that directory, so they tell something
// only after a build. A test may build several times over the same tree, and what the last run
// left is then the starting point of the next. Faulty fragments stand in one table, and a single
// parameterized test runs them all.
const char* kSquareSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
    "<rect width=\"20\" height=\"10\" fill=\"#3060c0\"/></svg>\n";

class CatalogScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test programs running side by side, and the tests of
    // one program, out of each other's tree. A parameterized name holds a slash, as in
    // "WithAClearMessageAndNoCatalog/missing_SVG", so root may lie one directory deeper.
    root = fs::temp_directory_path() / ("catalog_script_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a tree left by a killed run is cleared first; removing
    // a path that isn't there is no error.
    fs::remove_all(root);
    fs::create_directories(root / "src");
  }
  void TearDown() override { fs::remove_all(root); }

  // rel counts from src, and its directories are made on the way, so "two/deep/b.svg" needs no
  // preparation. Writing a path again replaces the whole file, which the redraw test uses to
  // change a fragment. The unnamed stream closes at the end of its statement, so the text is on
  // disk before build() runs.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / "src" / rel).parent_path());
    std::ofstream(root / "src" / rel) << text;
  }
  // Runs the script over every fragment of the tree; returns its exit status.
  int build(std::string* output = nullptr) {
    std::string out;
    // The system interpreter, as the build uses it, else whichever python3 is on the path.
    const std::string python = fileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const int status =
        runCommand(python + " '" + sourceDir() + "/assets/tools/catalog.py' --source '" +
                       (root / "src").string() + "' --out '" + (root / "out").string() + "' --jobs 2",
                   &out);
    if (output) *output = out;
    // Kept in the fixture so that ASSERT_EQ(build(), 0) << lastOutput prints the run that just
    // failed: the message is put together only after the comparison has called build().
    lastOutput = out;
    return status;
  }
  std::optional<PngSize> png(const std::string& rel) { return readPngSize((root / "out" / rel).string()); }
  platform::Catalog load() {
    platform::Catalog c;
    std::string error;
    // An EXPECT, because the ASSERT macros can't be used in a function that returns a value. After
    // a failed load the test goes on, so the tests check what find() gives before they use it.
    EXPECT_TRUE(c.loadFile((root / "out" / "catalog.json").string(), &error)) << error;
    return c;
  }

  fs::path root;
  std::string lastOutput;
};

// The asset's 30x12 has another aspect ratio than the 20x10 SVG, so the expected sizes can only
// come from the asset: 30x12 at the default scale, 60x24 at pixelScale 2.
TEST_F(CatalogScript, DrawsWholeImagesAtTheAssetSizeTimesPixelScale) {
  write("area/box.svg", kSquareSvg);
  write("area/catalog.json",
        R"({"assets": [{"name": "box", "images": ["area/box.svg"], "width": 30, "height": 12},
                       {"name": "box2x", "images": ["area/box.svg"], "width": 30, "height": 12, "pixelScale": 2}]})");
  ASSERT_EQ(build(), 0) << lastOutput;
  auto c = load();
  const auto* box = c.find("box");
  const auto* box2 = c.find("box2x");
  ASSERT_TRUE(box && box2);
  EXPECT_NE(box->images[0], box2->images[0]) << "two sizes of one SVG need two PNGs";
  auto a = readPngSize(c.imagePath(*box, 0));
  auto b = readPngSize(c.imagePath(*box2, 0));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->width, 30);
  EXPECT_EQ(a->height, 12);
  EXPECT_EQ(b->width, 60);
  EXPECT_EQ(b->height, 24);
  EXPECT_EQ(box2->width, 30) << "the catalog keeps design pixels";
  EXPECT_EQ(box2->pixelScale, 2);
}

// With "src" windows, width and height give the size of one cell and no longer that of the
// picture. The 20x10 SVG is therefore drawn whole at scale 2 as 40x20, not squeezed into 10x10.
TEST_F(CatalogScript, SheetsKeepTheirOwnSizeAndWindowsScaleWithPixelScale) {
  write("area/sheet.svg", kSquareSvg);
  write("area/catalog.json",
        R"({"assets": [{"name": "cells", "images": ["area/sheet.svg"], "width": 10, "height": 10,
                        "pixelScale": 2, "frames": [{"src": [0, 0, 10, 10]}, {"src": [10, 0, 10, 10]}],
                        "labels": {"a": 1, "b": 2}}]})");
  ASSERT_EQ(build(), 0) << lastOutput;
  auto c = load();
  const auto* cells = c.find("cells");
  ASSERT_TRUE(cells);
  auto size = readPngSize(c.imagePath(*cells, 0));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 40);
  EXPECT_EQ(size->height, 20);
  ASSERT_EQ(cells->frameCount(), 2);
  // Windows are written in the SVG's units and come out in PNG pixels: [10, 0, 10, 10] at scale 2
  // starts at x 20 and is 20 wide.
  EXPECT_EQ(cells->frames[1].src.x, 20);
  EXPECT_EQ(cells->frames[1].src.w, 20);
  // Labels count frames from 1 while the frames vector counts from 0, so "b": 2 means frames[1].
  EXPECT_EQ(cells->frameOfLabel("b"), 2);
}

TEST_F(CatalogScript, AnAssetWithoutSizeTakesTheSvgSize) {
  write("area/box.svg", kSquareSvg);
  write("area/catalog.json", R"({"assets": [{"name": "box", "images": ["area/box.svg"], "_note": "mine"}]})");
  ASSERT_EQ(build(), 0) << lastOutput;
  auto c = load();
  ASSERT_TRUE(c.find("box"));
  EXPECT_EQ(c.find("box")->width, 20);
  EXPECT_EQ(c.find("box")->height, 10);
  // A key with a leading underscore is accepted as a remark and left out of the built catalog,
  // unlike the misspelt "orginX" below, which stops the build.
  EXPECT_EQ(readFile((root / "out" / "catalog.json").string()).find("_note"), std::string::npos);
}

// The source directory stays in the output path under images/, with .png for .svg, so files of the
// same name in two areas would not overwrite each other.
TEST_F(CatalogScript, MergesEveryAreaAndRewritesImagePaths) {
  write("one/a.svg", kSquareSvg);
  write("two/deep/b.svg", kSquareSvg);
  write("one/catalog.json",
        R"({"assets": [{"name": "a", "images": ["one/a.svg"], "width": 20, "height": 10}]})");
  write("two/catalog.json",
        R"({"assets": [{"name": "b", "images": ["two/deep/b.svg"], "width": 20, "height": 10}]})");
  ASSERT_EQ(build(), 0) << lastOutput;
  auto c = load();
  ASSERT_TRUE(c.find("a") && c.find("b"));
  EXPECT_EQ(c.find("a")->images[0], "images/one/a.png");
  EXPECT_EQ(c.find("b")->images[0], "images/two/deep/b.png");
  EXPECT_TRUE(png("images/two/deep/b.png"));
}

// The counts are read from the "(N drawn)" part of the script's output, so a change to that
// wording breaks this test. The runs share one out directory on purpose.
TEST_F(CatalogScript, RedrawsOnlyWhatChangedAndRemovesWhatIsGone) {
  write("area/a.svg", kSquareSvg);
  write("area/b.svg", kSquareSvg);
  write("area/catalog.json",
        R"({"assets": [{"name": "a", "images": ["area/a.svg"]}, {"name": "b", "images": ["area/b.svg"]}]})");
  ASSERT_EQ(build(), 0) << lastOutput;
  EXPECT_NE(lastOutput.find("(2 drawn)"), std::string::npos) << lastOutput;
  ASSERT_EQ(build(), 0) << lastOutput;
  EXPECT_NE(lastOutput.find("(0 drawn)"), std::string::npos) << lastOutput;

  // A new size for one picture redraws that one only.
  write("area/catalog.json",
        R"({"assets": [{"name": "a", "images": ["area/a.svg"], "width": 40, "height": 20},
                       {"name": "b", "images": ["area/b.svg"]}]})");
  // Picture a goes from the SVG's 20x10 to 40x20 and must be redrawn; b's entry is the same as
  // before, so the count is 1, not 2.
  ASSERT_EQ(build(), 0) << lastOutput;
  EXPECT_NE(lastOutput.find("(1 drawn)"), std::string::npos) << lastOutput;
  EXPECT_EQ(png("images/area/a.png")->width, 40);

  // An asset no longer listed loses its PNG.
  write("area/catalog.json", R"({"assets": [{"name": "a", "images": ["area/a.svg"]}]})");
  ASSERT_EQ(build(), 0) << lastOutput;
  // b.svg is still in the source tree. Its PNG goes because no asset names it any more.
  EXPECT_FALSE(fileExists((root / "out/images/area/b.png").string()));
  EXPECT_TRUE(fileExists((root / "out/images/area/a.png").string()));
}

// One faulty fragment, written as it stands to area/catalog.json. The text in what also becomes
// the test's name, so two rows must still differ once their spaces have turned into underscores.
struct BadFragment {
  const char* what;
  const char* fragment;
  const char* message;  // part of the error the build must print
};

class CatalogScriptRefuses : public CatalogScript, public ::testing::WithParamInterface<BadFragment> {};

TEST_P(CatalogScriptRefuses, WithAClearMessageAndNoCatalog) {
  write("area/box.svg", kSquareSvg);
  // A correct second area: it supplies the first "taken" for the duplicate case, and in the other
  // cases it shows that one bad fragment withholds the whole catalog, not just its own assets.
  write("other/catalog.json", R"({"assets": [{"name": "taken", "images": ["area/box.svg"]}]})");
  write("area/catalog.json", GetParam().fragment);
  std::string output;
  EXPECT_NE(build(&output), 0) << GetParam().what;
  EXPECT_NE(output.find(GetParam().message), std::string::npos) << GetParam().what << ":\n" << output;
  EXPECT_FALSE(fileExists((root / "out" / "catalog.json").string())) << GetParam().what;
}

// Each row is meant to have a single fault, so that the expected message can't come from another
// check. "not an SVG" names a file that does exist, and "malformed window" gives a width and
// height. Images count from 0 but frames and labels from 1: with one image, "image": 1 is already
// past the end.
INSTANTIATE_TEST_SUITE_P(
    Faults, CatalogScriptRefuses,
    ::testing::Values(
        BadFragment{"missing SVG", R"({"assets": [{"name": "ghost", "images": ["area/ghost.svg"]}]})",
                    "assets/area/catalog.json: asset 'ghost': image 'area/ghost.svg' not found"},
        BadFragment{"path outside the assets", R"({"assets": [{"name": "out", "images": ["../x.svg"]}]})",
                    "must be a path inside assets/"},
        BadFragment{"not an SVG", R"({"assets": [{"name": "raw", "images": ["area/catalog.json"]}]})",
                    "is not an SVG file"},
        BadFragment{"name defined twice", R"({"assets": [{"name": "taken", "images": ["area/box.svg"]}]})",
                    "asset 'taken' is already defined in assets/"},
        BadFragment{"invalid JSON", R"({"assets": [)", "assets/area/catalog.json: not valid JSON"},
        BadFragment{"no assets list", R"({"pictures": []})", "expected an object"},
        BadFragment{"unknown key", R"({"assets": [{"name": "k", "images": ["area/box.svg"], "orginX": 3}]})",
                    "unknown key 'orginX'"},
        BadFragment{"no images", R"({"assets": [{"name": "empty", "images": []}]})",
                    "'images' must be a non-empty list"},
        BadFragment{"frame of a missing image",
                    R"({"assets": [{"name": "f", "images": ["area/box.svg"], "frames": [{"image": 1}]}]})",
                    "frame #1 names image 1"},
        BadFragment{"malformed window",
                    R"({"assets": [{"name": "w", "images": ["area/box.svg"], "width": 5, "height": 5,
                                    "frames": [{"src": [0, 0, 5]}]}]})",
                    "'src' must be [x, y, w, h]"},
        BadFragment{"label of a missing frame",
                    R"({"assets": [{"name": "l", "images": ["area/box.svg"], "labels": {"on": 2}}]})",
                    "label 'on' names frame 2"},
        BadFragment{
            "sheet without a frame size",
            R"({"assets": [{"name": "s", "images": ["area/box.svg"], "frames": [{"src": [0, 0, 5, 5]}]}]})",
            "'width' and 'height' are needed"}),
    [](const auto& info) {
      std::string n = info.param.what;
      // gtest takes no spaces in a parameter name, so "missing SVG" becomes "missing_SVG". The
      // cast is needed because isalnum is undefined for a negative char.
      for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
