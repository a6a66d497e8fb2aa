/*
 * Builds HeadlessPlatform objects with different options and reads the effects back through their
 * services, stage, scheduler and log. Time is virtual and input is simulated by helper calls, so
 * the results do not depend on the real clock or a real screen. The file tests work in the
 * system's temporary folder, and an inner scope destroys the platform before the test looks at
 * what it left behind.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/image/PngFile.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(HeadlessPlatform, OwnsATemporaryStoreFolderAndRemovesIt) {
  std::string folder;
  {
    HeadlessPlatform hp;
    // Copied out because the name is needed after the platform that owns the folder is gone.
    folder = hp.storeFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    auto store = hp.stores().open("SavedData31");
    store->data()->set("initialized", true);
    // Written out now, so that the folder is known to have contents when the platform has to
    // remove it.
    EXPECT_TRUE(store->flushNow());
    EXPECT_FALSE(fs::is_empty(folder));
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST(HeadlessPlatform, KeepsAGivenStoreFolder) {
  const fs::path given = fs::temp_directory_path() / "headless_given_store";
  // Clears what an interrupted run may have left, since an old s.json would satisfy the check
  // below.
  fs::remove_all(given);
  {
    HeadlessOptions o;
    o.storeFolder = given.string();
    HeadlessPlatform hp(o);
    // Flushing creates the file even though nothing was set in the store.
    hp.stores().open("s")->flushNow();
  }
  EXPECT_TRUE(fs::exists(given / "s.json"));
  fs::remove_all(given);
}

TEST(HeadlessPlatform, DateFollowsTheVirtualClock) {
  HeadlessOptions o;
  o.startDate = 1000;
  HeadlessPlatform hp(o);
  EXPECT_EQ(hp.platform().date.secondsNow(), 1000);
  hp.advance(2999);
  // 2999 ms hold two whole seconds, so the date is 1000 + 2; the remaining 999 ms do not round up.
  EXPECT_EQ(hp.platform().date.secondsNow(), 1002);
}

TEST(HeadlessPlatform, TheSeedFixesTheRandomSequence) {
  HeadlessOptions o;
  o.seed = 42;
  HeadlessPlatform a(o), b(o);
  // Each platform has its own generator: drawing from one does not advance the other, so equal
  // seeds stay in step.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.platform().random.next(), b.platform().random.next());
}

TEST(HeadlessPlatform, PointerHelpersMapAnObjectsSpaceToScreenPixels) {
  HeadlessOptions o;
  o.screenWidth = 2048;
  o.screenHeight = 1536;
  HeadlessPlatform hp(o);
  EXPECT_EQ(hp.lifecycle().fullScreenWidth, 2048);
  auto root = std::make_shared<Sprite>();
  // At twice the size, x 150 in the root's space is x 300 on the stage. The handlers record both,
  // so a helper that skipped the mapping would show.
  root->scaleX = 2;
  root->scaleY = 2;
  hp.stage().addChild(root);
  auto target = std::make_shared<Shape>();
  target->fillRect(Rect{100, 100, 200, 200}, 0xFFFFFF);
  root->addChild(target);
  std::vector<std::string> seen;
  // The handlers run after this temporary list is gone, so each takes its own copy of the name.
  for (const auto& entry :
       {std::pair{"press", &DisplayObject::press}, std::pair{"move", &DisplayObject::move},
        std::pair{"release", &DisplayObject::release}, std::pair{"click", &DisplayObject::click}})
    ((*target).*entry.second).connect([&, name = entry.first](PointerEvent& e) {
      seen.push_back(std::string(name) + " " + std::to_string(int(e.localX)) + "," +
                     std::to_string(int(e.localY)) + " @" + std::to_string(int(e.stageX)));
    });
  hp.tap(*root, 150, 120);
  // Two steps cover the 100 units in halves: moves at 160 and 210, which are 320 and 420 on the
  // stage. Press and release both land on the target, so the drag ends with a click.
  hp.drag(*root, Point{110, 110}, Point{210, 110}, 2);
  const std::vector<std::string> expected = {
      "press 150,120 @300", "release 150,120 @300", "click 150,120 @300",   "press 110,110 @220",
      "move 160,110 @320",  "move 210,110 @420",    "release 210,110 @420", "click 210,110 @420"};
  EXPECT_EQ(seen, expected);
  // One frame for each drag step; the tap runs none.
  EXPECT_EQ(hp.scheduler().framesRun(), 2);
}

TEST(HeadlessPlatform, TypingAndKeysReachTheFocusedField) {
  HeadlessPlatform hp;
  auto field = std::make_shared<TextField>();
  field->input = true;
  hp.stage().addChild(field);
  int enters = 0;
  field->enter.connect([&] { ++enters; });
  // Typed text goes to the focused field, so the tap has to come first.
  hp.tap(hp.stage(), 5, 5);
  hp.type("Ada");
  hp.key(keys::Enter);
  EXPECT_EQ(field->text, "Ada");
  EXPECT_EQ(enters, 1);
}

TEST(HeadlessPlatform, LoadsTheCatalogAndPicturesOfAnAssetFolder) {
  const fs::path dir = fs::temp_directory_path() / "headless_assets_test";
  fs::remove_all(dir);
  fs::create_directories(dir / "images");
  // The listed picture is deliberately never created, which gives the failed load below its cause.
  std::ofstream(dir / "catalog.json") << R"({"assets": [{"name": "dot", "images": ["images/missing.png"]}]})";
  fs::create_directories(dir / "sounds");
  // A 2 x 1 picture: opaque red, then half-transparent blue.
  const Image written{.width = 2, .height = 1, .pixels = {0xFFFF0000u, 0x800000FFu}};
  ASSERT_TRUE(PngFile::write(written, (dir / "images" / "pair.png").string()));
  {
    HeadlessOptions o;
    o.assetFolder = dir.string();
    HeadlessPlatform hp(o);
    ASSERT_TRUE(hp.catalog().has("dot"));
    const AssetInfo& dot = hp.catalog().get("dot");
    // An unreadable picture is answered with nullptr (and logged), the same path twice.
    EXPECT_EQ(hp.platform().images.load(hp.catalog().imagePath(dot, 0)), nullptr);
    EXPECT_EQ(hp.platform().images.load(hp.catalog().imagePath(dot, 0)), nullptr);
    EXPECT_TRUE(hp.log().contains("missing.png"));
    const Image* pair = hp.platform().images.load((dir / "images" / "pair.png").string());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->width, 2);
    EXPECT_EQ(pair->height, 1);
    EXPECT_EQ(pair->at(0, 0), 0xFFFF0000u);
    // The blue is still full at half alpha, so colours come back as they were written and are not
    // multiplied by alpha.
    EXPECT_EQ(pair->at(1, 0), 0x800000FFu);
    EXPECT_EQ(hp.platform().images.load((dir / "images" / "pair.png").string()), pair);  // cached
  }
  {
    HeadlessOptions o;
    // A folder that does not exist gives an empty catalog, and the platform is still built.
    o.assetFolder = (dir / "nothing").string();
    HeadlessPlatform hp(o);
    EXPECT_TRUE(hp.catalog().names().empty());
  }
  fs::remove_all(dir);
}
