#include "RenderFixture.h"

#include <algorithm>

#include "platform/image/PictureFiles.h"

using namespace platform;
using sdltest::kBlack;
using sdltest::kBlue;
using sdltest::kRed;
using sdltest::RendererTest;

namespace {

TEST_F(RendererTest, PictureLandsAtItsStretchedPlace) {
  log.setQuiet(true);
  target(320, 180);
  auto root = std::make_shared<Sprite>();
  root->scaleX = 2;  // a design space stretched unevenly
  root->scaleY = 1.5;
  stage->addChild(root);
  auto red = clip("red", 40, 30, root.get());
  draw();
  // Design box (40, 30, 20, 10) -> screen (80, 45) to (120, 60).
  EXPECT_EQ(px(80, 45), kRed);
  EXPECT_EQ(px(119, 59), kRed);
  EXPECT_EQ(px(100, 52), kRed);
  EXPECT_EQ(px(79, 52), kBlack);
  EXPECT_EQ(px(120, 52), kBlack);
  EXPECT_EQ(px(100, 44), kBlack);
  EXPECT_EQ(px(100, 60), kBlack);
  // The renderer and the display tree agree on where the picture is.
  Point corner = red->localToGlobal({20, 10});
  EXPECT_DOUBLE_EQ(corner.x, 120);
  EXPECT_DOUBLE_EQ(corner.y, 60);
  Ink k = ink(0, 0, 320, 180);
  EXPECT_EQ(k.count, 40 * 15);
}

struct TurnCase {
  const char* name;
  double rotation, scaleX, scaleY;
  double parentScaleX = 1, parentScaleY = 1;
  // Where the red half and the blue half show, as offsets from the origin.
  int redDx, redDy, blueDx, blueDy;
};

class RendererTurnTest : public RendererTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RendererTurnTest, AsymmetricPictureTurnsAndMirrors) {
  const TurnCase& c = GetParam();
  target(100, 100);
  auto parent = std::make_shared<Sprite>();
  parent->x = 50;
  parent->y = 50;
  parent->scaleX = c.parentScaleX;
  parent->scaleY = c.parentScaleY;
  stage->addChild(parent);
  auto flag = clip("flag", 0, 0, parent.get());
  flag->rotation = c.rotation;
  flag->scaleX = c.scaleX;
  flag->scaleY = c.scaleY;
  draw();
  EXPECT_EQ(px(50 + c.redDx, 50 + c.redDy), kRed) << c.name;
  EXPECT_EQ(px(50 + c.blueDx, 50 + c.blueDy), kBlue) << c.name;
  // Nothing beyond the picture's reach along the other axis.
  EXPECT_EQ(px(50 + c.redDx * 3, 50 + c.redDy * 3), kBlack) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Transforms, RendererTurnTest,
                         ::testing::Values(TurnCase{"upright", 0, 1, 1, 1, 1, -5, 0, 5, 0},
                                           TurnCase{"quarter", 90, 1, 1, 1, 1, 0, -5, 0, 5},
                                           TurnCase{"half", 180, 1, 1, 1, 1, 5, 0, -5, 0},
                                           TurnCase{"three_quarters", 270, 1, 1, 1, 1, 0, 5, 0, -5},
                                           TurnCase{"back_quarter", -90, 1, 1, 1, 1, 0, 5, 0, -5},
                                           TurnCase{"mirror_x", 0, -1, 1, 1, 1, 5, 0, -5, 0},
                                           TurnCase{"mirror_y", 0, 1, -1, 1, 1, -5, 0, 5, 0},
                                           TurnCase{"mirror_then_turn", 90, -1, 1, 1, 1, 0, 5, 0, -5},
                                           TurnCase{"double_size", 0, 2, 2, 1, 1, -15, 0, 15, 0},
                                           TurnCase{"stretched_turn", 45, 2, 1, 1, 1, -7, -7, 7, 7},
                                           TurnCase{"skewed", 45, 1, 1, 2, 1, -7, -4, 7, 4},
                                           TurnCase{"skewed_mirror", 45, -1, 1, 2, 1, 7, 4, -7, -4},
                                           TurnCase{"skewed_tall", 30, 1, 1, 1, 2, -4, -5, 4, 5},
                                           TurnCase{"stretched_mirror", 90, -1, 1, 1, 2, 0, 9, 0, -9}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(RendererTest, CatalogFramesTurnScaleAndWindow) {
  target(100, 100);
  auto turned = clip("turned", 50, 50);
  draw();
  EXPECT_EQ(px(50, 45), kRed);  // frame 1 turns the drawing a quarter clockwise
  EXPECT_EQ(px(50, 54), kBlue);
  turned->gotoAndStop(2);  // frame 2 squeezes it to half width about the origin
  draw();
  EXPECT_EQ(px(47, 50), kRed);
  EXPECT_EQ(px(53, 50), kBlue);
  EXPECT_EQ(px(43, 50), kBlack);
  EXPECT_EQ(px(57, 50), kBlack);

  auto strip = clip("strip", 10, 10);  // frames are windows of one strip
  draw();
  EXPECT_EQ(px(15, 15), kRed);
  strip->gotoAndStop(2);
  draw();
  EXPECT_EQ(px(15, 15), kBlue);
  EXPECT_EQ(px(10, 10), kBlue);
  EXPECT_EQ(px(19, 19), kBlue);
  EXPECT_EQ(px(21, 15), kBlack);
}

TEST_F(RendererTest, AlphaMultipliesDownTheTreeAndHiddenBranchesVanish) {
  target(100, 50);
  auto half = std::make_shared<Sprite>();
  half->alpha = 0.5;
  stage->addChild(half);
  auto red = clip("red", 0, 0, half.get());
  red->alpha = 0.5;
  auto full = clip("red", 40, 0);
  full->alpha = 3;  // more than opaque is opaque
  auto hidden = std::make_shared<Sprite>();
  hidden->visible = false;
  stage->addChild(hidden);
  clip("red", 70, 20, hidden.get());
  draw();
  uint32_t quarter = px(5, 5);
  EXPECT_NEAR(static_cast<int>(quarter >> 16), 64, 3);  // 255 x 0.5 x 0.5 over black
  EXPECT_EQ(quarter & 0xFFFF, 0u);
  EXPECT_EQ(px(45, 5), kRed);
  EXPECT_EQ(px(75, 25), kBlack);
  half->alpha = 0;
  draw();
  EXPECT_EQ(px(5, 5), kBlack);
}

TEST_F(RendererTest, MissingPicturesShowAPlaceholderAndAreLoggedOnce) {
  log.setQuiet(true);
  AssetInfo lost;
  lost.name = "lost";
  lost.images = {"no-such-file.png"};
  lost.width = 10;
  lost.height = 10;
  catalog.add(lost);
  target(60, 30);
  clip("lost", 5, 5);
  clip("lost", 30, 5);
  draw();
  draw();
  uint32_t p = px(10, 10);
  EXPECT_GT(p >> 16, 0x80u);  // magenta shows through
  EXPECT_EQ((p >> 8) & 0xFF, 0u);
  EXPECT_GT(p & 0xFF, 0x80u);
  int lines = 0;
  for (const auto& l : log.lines())
    if (l.find("no-such-file.png") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(RendererTest, CanvasIsUploadedWhenItChanges) {
  target(50, 50);
  auto canvas = std::make_shared<Canvas>(10, 10);
  canvas->x = 20;
  canvas->y = 20;
  stage->addChild(canvas);
  canvas->setPixel(2, 3, 0xFFFF0000u);
  draw();
  EXPECT_EQ(px(22, 23), kRed);
  EXPECT_EQ(px(23, 23), kBlack);  // transparent elsewhere
  canvas->setPixel(2, 3, 0xFF0000FFu);
  draw();
  EXPECT_EQ(px(22, 23), kBlue);
  canvas->clear();
  draw();
  EXPECT_EQ(px(22, 23), kBlack);
  // A fresh canvas where the old one was gets its own pixels.
  stage->removeChild(canvas.get());
  canvas.reset();
  auto other = std::make_shared<Canvas>(10, 10);
  other->x = 20;
  other->y = 20;
  other->setPixel(5, 5, 0xFF00FF00u);
  stage->addChild(other);
  draw();
  EXPECT_EQ(px(25, 25), 0x00FF00u);
  EXPECT_EQ(px(22, 23), kBlack);
}

TEST_F(RendererTest, CanvasTexturesFollowEachChangeAndWindowsShowTheirPictures) {
  target(60, 60, "", /*direct=*/false);  // through textures, as a GPU renderer draws
  auto canvas = std::make_shared<Canvas>(40, 40);
  canvas->x = 10;
  canvas->y = 10;
  stage->addChild(canvas);
  Image blue{.width = 4, .height = 4, .pixels = std::vector<uint32_t>(16, 0xFF0000FFu)};
  canvas->setPixel(1, 1, 0xFFFF0000u);
  draw();
  EXPECT_EQ(px(11, 11), kRed);
  canvas->copyPixels(blue, Rect{0, 0, 4, 4}, Point{20, 20}, false);  // a part of it uploaded
  draw();
  EXPECT_EQ(px(11, 11), kRed);
  EXPECT_EQ(px(31, 31), kBlue);
  canvas->clear(Rect{0, 0, 10, 10});
  draw();
  EXPECT_EQ(px(11, 11), kBlack);
  EXPECT_EQ(px(31, 31), kBlue);

  // Windows: one of a picture, one of a layer that changes after it is shown.
  Image red{.width = 8, .height = 8, .pixels = std::vector<uint32_t>(64, 0xFFFF0000u)};
  auto layer = std::make_shared<Canvas>(8, 8);
  layer->copyPixels(blue, Rect{0, 0, 4, 4}, Point{0, 0}, false);
  canvas->showWindow(red, Rect{2, 2, 4, 4}, Point{0, 0});
  canvas->addWindow(layer, Rect{0, 0, 8, 8}, Point{30, 30});
  draw();
  EXPECT_EQ(px(10, 10), kRed);
  EXPECT_EQ(px(14, 14), kBlack);  // past the picture's window
  EXPECT_EQ(px(31, 31), kBlack);  // the canvas's own pixels are not shown
  EXPECT_EQ(px(40, 40), kBlue);
  EXPECT_EQ(px(45, 45), kBlack);
  layer->setPixel(5, 5, 0xFFFF0000u);
  draw();
  EXPECT_EQ(px(45, 45), kRed);
}

// A picture library that tells what the renderer asked of it.
class RecordingLibrary : public ImageLibrary {
 public:
  const Image* load(const std::string& path) override { return files.load(path); }
  std::shared_ptr<const Image> share(const std::string& path) override {
    shared.push_back(path);
    return files.share(path);
  }
  std::shared_ptr<const void> prefetch(const std::vector<std::string>& paths) override {
    prefetched.push_back(paths);
    return files.prefetch(paths);
  }
  PictureFiles files;
  std::vector<std::vector<std::string>> prefetched;
  std::vector<std::string> shared;
};

TEST_F(RendererTest, AFramesNewPicturesAreAskedForTogetherBeforeTheFirstIsTaken) {
  RecordingLibrary library;
  surface = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl = SDL_CreateSoftwareRenderer(surface);
  stage = std::make_shared<Stage>(sched, 60, 40);
  renderer = std::make_unique<sdl::Renderer>(sdl, catalog, "", &log, surface, &library);
  clip("red", 0, 0);
  clip("flag", 30, 20);
  clip("strip", 40, 0);  // the same file as "flag": asked for once
  auto hidden = clip("red", 0, 30);
  hidden->visible = false;
  draw();
  ASSERT_EQ(library.prefetched.size(), 1u);
  std::vector<std::string> asked = library.prefetched[0];
  std::sort(asked.begin(), asked.end());
  asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{dir.file("flag.png"), dir.file("red.png")}));
  EXPECT_EQ(library.shared.size(), 2u);
  EXPECT_EQ(px(5, 5), kRed);
  draw();  // nothing new
  EXPECT_EQ(library.prefetched.size(), 1u);
  EXPECT_EQ(library.shared.size(), 2u);
  renderer.reset();  // before the library it takes from
}

TEST_F(RendererTest, ShapesFillWhereTheirTransformPutsThem) {
  target(200, 100);
  auto root = std::make_shared<Sprite>();
  root->scaleX = 2;
  root->scaleY = 2;
  stage->addChild(root);
  auto shape = std::make_shared<Shape>();
  root->addChild(shape);
  shape->fillRect({5, 5, 10, 5}, 0x00FF00);   // screen (10,10)-(30,20)
  shape->fillCircle({50, 25}, 10, 0x0000FF);  // screen centre (100, 50), radius 20
  shape->fillPolygon({{70, 5}, {90, 5}, {80, 15}, {90, 25}, {70, 25}}, 0xFF0000);  // concave
  shape->line({0, 45}, {50, 45}, 2, 0xFFFFFF);
  draw();
  EXPECT_EQ(px(20, 15), 0x00FF00u);
  EXPECT_EQ(px(31, 15), kBlack);
  EXPECT_EQ(px(100, 50), kBlue);
  EXPECT_EQ(px(100, 33), kBlue);
  EXPECT_EQ(px(100, 27), kBlack);
  EXPECT_EQ(px(145, 20), kRed);
  EXPECT_EQ(px(175, 50), kBlack);  // the notch of the concave polygon stays empty
  EXPECT_EQ(px(145, 45), kRed);
  EXPECT_EQ(px(50, 90), 0xFFFFFFu);
  EXPECT_EQ(px(50, 86), kBlack);
}

TEST_F(RendererTest, AClipCutsTheObjectAndItsChildrenAndNests) {
  target(200, 100);
  auto root = std::make_shared<Sprite>();
  root->scaleX = 2;  // clips are in the object's own space
  stage->addChild(root);
  auto window = std::make_shared<Sprite>();
  window->x = 10;
  window->clipRect = Rect{0, 10, 40, 20};  // screen x 20..100, y 10..30
  root->addChild(window);
  auto strip = std::make_shared<Shape>();
  strip->fillRect({0, 0, 90, 100}, 0x00FF00);
  window->addChild(strip);
  auto inner = std::make_shared<Shape>();
  inner->fillRect({0, 0, 90, 100}, 0x0000FF);
  inner->clipRect = Rect{30, 0, 60, 100};  // nested: only the overlap, screen x 80..100
  window->addChild(inner);
  draw();
  EXPECT_EQ(px(50, 20), 0x00FF00u);
  EXPECT_EQ(px(90, 20), kBlue);
  EXPECT_EQ(px(105, 20), kBlack) << "outside the outer clip";
  EXPECT_EQ(px(50, 5), kBlack);
  EXPECT_EQ(px(50, 35), kBlack);
  EXPECT_EQ(px(15, 20), kBlack);
  const uint64_t key = renderer->sceneKey(*stage);
  window->clipRect->w = 30;
  EXPECT_NE(renderer->sceneKey(*stage), key) << "a changed clip is a changed picture";
  window->clipRect->w = 40;
  auto after = std::make_shared<Shape>();
  after->fillRect({0, 0, 200, 100}, 0xFF0000, 0.5);
  stage->addChild(after);
  draw();
  EXPECT_EQ(px(150, 80) >> 16, 0x80u) << "what follows draws unclipped again";
}

TEST_F(RendererTest, ShapesBlendByTheirAlpha) {
  target(40, 20);
  auto shape = std::make_shared<Shape>();
  stage->addChild(shape);
  shape->fillRect({0, 0, 40, 20}, 0xFF0000);
  shape->fillRect({0, 0, 20, 20}, 0xFFFFFF, 0.5);
  draw();
  uint32_t mixed = px(10, 10);
  EXPECT_EQ(mixed >> 16, 0xFFu);
  EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 128, 2);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 128, 2);
  EXPECT_EQ(px(30, 10), kRed);
}

TEST_F(RendererTest, PicturesNotShownForAWhileAreDroppedAndComeBack) {
  target(40, 20);
  auto red = clip("red", 0, 0);
  auto flag = clip("flag", 30, 10);
  flag->rotation = 45;
  draw();
  EXPECT_EQ(renderer->cachedImageCount(), 2u);
  red->visible = false;  // the other screen's picture
  for (int i = 0; i < 300; ++i) draw();
  EXPECT_EQ(renderer->cachedImageCount(), 1u);  // the picture in use stays
  red->visible = true;
  draw();
  EXPECT_EQ(renderer->cachedImageCount(), 2u);
  EXPECT_EQ(px(5, 5), kRed);
  flag->visible = false;
  for (int i = 0; i < 300; ++i) draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 0u);  // its turned copies went before it
  EXPECT_EQ(renderer->cachedImageCount(), 1u);
}

TEST_F(RendererTest, KeptPicturesAreReadyBeforeShownAndStayWhileKept) {
  PictureFiles library(&log, 0);  // decoded here, by share()
  surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl = SDL_CreateSoftwareRenderer(surface);
  stage = std::make_shared<Stage>(sched, 40, 20);
  renderer = std::make_unique<sdl::Renderer>(sdl, catalog, "", &log, surface, &library);
  log.setQuiet(true);
  const std::string missing = dir.file("missing.png");
  std::vector<std::shared_ptr<const Image>> decoded{
      library.share(dir.file("red.png")), library.share(dir.file("flag.png")), library.share(missing)};
  auto kept = library.keep({dir.file("red.png"), missing, dir.file("flag.png")});
  decoded.clear();  // held by the set now
  draw();           // nothing on the stage
  EXPECT_EQ(renderer->cachedImageCount(), 2u) << "both readable ones ready, not shown yet";
  for (int i = 0; i < 300; ++i) draw();
  EXPECT_EQ(renderer->cachedImageCount(), 2u) << "kept: never dropped, however long unused";
  auto red = clip("red", 0, 0);
  draw();
  EXPECT_EQ(px(5, 5), kRed);
  kept.reset();
  for (int i = 0; i < 300; ++i) draw();
  EXPECT_EQ(renderer->cachedImageCount(), 1u) << "no longer kept: the unused one goes, the shown one stays";
  EXPECT_EQ(library.heldBytes(), 20u * 10 * 4) << "and the library lets it go";
  renderer.reset();  // before the library it takes from
}

// A level's set made ready means the screen before it has gone, and a set no longer kept
// means its level has: their pictures go at the end of the first frame that does not draw
// them, not a while after. One drawn still goes as any other, once unused for a while.
TEST_F(RendererTest, PicturesOfAScreenThatHasGoneAreDroppedAtOnce) {
  ASSERT_TRUE(sdltest::writePng(dir.file("menu.png"), 20, 10, [](int, int) { return 0xFF0000FFu; }));
  ASSERT_TRUE(sdltest::writePng(dir.file("badge.png"), 10, 10, [](int, int) { return 0xFF00FF00u; }));
  for (const char* name : {"menu", "badge"}) {
    AssetInfo a;
    a.name = name;
    a.images = {dir.file(std::string(name) + ".png")};
    a.width = 20;
    a.height = 10;
    catalog.add(a);
  }
  PictureFiles library(&log, 0);  // decoded here, by share()
  surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl = SDL_CreateSoftwareRenderer(surface);
  stage = std::make_shared<Stage>(sched, 40, 20);
  renderer = std::make_unique<sdl::Renderer>(sdl, catalog, "", &log, surface, &library);
  // The menu before the level: its background, and a badge that the level shows too.
  auto menu = clip("menu", 0, 0);
  auto badge = clip("badge", 20, 10);
  draw();
  ASSERT_EQ(renderer->cachedImageCount(), 2u);
  // The level: its set made ready in its first frame, which no longer shows the menu.
  std::vector<std::shared_ptr<const Image>> decoded{library.share(dir.file("red.png")),
                                                    library.share(dir.file("flag.png"))};
  auto kept = library.keep({dir.file("red.png"), dir.file("flag.png")});
  decoded.clear();
  menu->visible = false;
  auto red = clip("red", 0, 0);
  draw();
  EXPECT_EQ(renderer->cachedImageCount(), 3u) << "the menu's background gone, the badge drawn still";
  EXPECT_EQ(library.heldBytes(), (20u * 10 + 20u * 10 + 10u * 10) * 4);
  badge->visible = false;
  for (int i = 0; i < 200; ++i) draw();
  EXPECT_EQ(renderer->cachedImageCount(), 3u) << "the badge goes as others do";
  for (int i = 0; i < 100; ++i) draw();
  EXPECT_EQ(renderer->cachedImageCount(), 2u);
  // The level closes while its picture is on the screen one frame more.
  kept.reset();
  draw();
  EXPECT_EQ(renderer->cachedImageCount(), 1u) << "the unshown one of its set gone at once";
  red->visible = false;
  draw();
  EXPECT_EQ(renderer->cachedImageCount(), 1u) << "one drawn after its set went goes as others do";
  for (int i = 0; i < 300; ++i) draw();
  EXPECT_EQ(renderer->cachedImageCount(), 0u);
  EXPECT_EQ(library.heldBytes(), 0u);
  renderer.reset();  // before the library it takes from
}

// A level may go between drawn frames, onto a screen that then stays as it is and draws
// nothing more: its pictures go all the same, but for those on the screen.
TEST_F(RendererTest, ASetLetGoBetweenDrawnFramesGoesWithoutAFrame) {
  PictureFiles library(&log, 0);
  surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl = SDL_CreateSoftwareRenderer(surface);
  stage = std::make_shared<Stage>(sched, 40, 20);
  renderer = std::make_unique<sdl::Renderer>(sdl, catalog, "", &log, surface, &library);
  std::vector<std::shared_ptr<const Image>> decoded{library.share(dir.file("red.png")),
                                                    library.share(dir.file("flag.png"))};
  auto kept = library.keep({dir.file("red.png"), dir.file("flag.png")});
  decoded.clear();
  auto red = clip("red", 0, 0);  // on the screen the level leaves behind
  draw();
  renderer->idle();
  EXPECT_EQ(renderer->cachedImageCount(), 2u) << "still kept";
  kept.reset();
  renderer->idle();
  EXPECT_EQ(renderer->cachedImageCount(), 1u);
  EXPECT_EQ(library.heldBytes(), 20u * 10 * 4);
  EXPECT_EQ(px(5, 5), kRed);
  renderer.reset();
}

// A kept picture that its catalog draws at another size than its pixels (an overlay of art
// at half the screen's scale) is resized by the library's workers before it shows, and drawn
// from that copy just as from one made when first drawn.
TEST_F(RendererTest, KeptPicturesDrawnResizedAreResizedAheadByTheLibrary) {
  ASSERT_TRUE(sdltest::writePng(dir.file("haze.png"), 256, 192, [](int x, int y) {
    return static_cast<uint32_t>((x * 3 + y) % 256) << 24 | static_cast<uint32_t>(x % 256) << 16 |
           static_cast<uint32_t>(y % 256) << 8 | 0x30u;
  }));
  AssetInfo haze;
  haze.name = "haze";
  haze.images = {dir.file("haze.png")};
  haze.width = 512;
  haze.height = 384;
  haze.pixelScale = 0.5;
  catalog.add(haze);
  PictureFiles library(&log, 2);
  target(512, 384);  // a renderer that resizes it when it first draws it
  auto kept = library.keep({dir.file("haze.png")});
  sdl::Renderer ahead(sdl, catalog, "", &log, surface, &library);
  Stage empty(sched, 512, 384);
  for (int i = 0; i < 500 && ahead.resizedAheadReady() == 0; ++i) {
    ahead.draw(empty);
    SDL_Delay(10);
  }
  ASSERT_EQ(ahead.resizedAheadReady(), 1u);
  EXPECT_EQ(ahead.cachedTurnCount(), 0u);
  clip("red", 0, 0);
  auto overlay = clip("haze", 0, 0);
  for (double alpha : {1.0, 0.6}) {
    overlay->alpha = alpha;
    ahead.draw(*stage);
    SDL_RenderFlush(sdl);
    std::vector<uint32_t> fromAhead;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x) fromAhead.push_back(px(x, y));
    draw();
    int differing = 0;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x) differing += fromAhead[static_cast<size_t>(y) * 512 + x] != px(x, y);
    EXPECT_EQ(differing, 0) << "alpha " << alpha;
  }
  EXPECT_EQ(ahead.resizedAheadUsed(), 1u);
  EXPECT_EQ(ahead.cachedTurnCount(), 0u) << "no copy made on a frame";
  EXPECT_EQ(renderer->cachedTurnCount(), 1u);
}

TEST_F(RendererTest, TurnedCopiesAreKeptWhileUsedAndDroppedAfter) {
  target(100, 100);
  auto flag = clip("flag", 50, 50);
  flag->rotation = 30;
  draw();
  draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 1u);
  flag->rotation = 60;
  draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 2u);
  EXPECT_EQ(px(50 - 2, 50 - 4), kRed);  // the red half turned up and to the left
  EXPECT_EQ(px(50 + 2, 50 + 4), kBlue);
  flag->alpha = 0.5;  // alpha is applied when the copy is drawn
  draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 2u);
  EXPECT_NEAR(static_cast<int>(px(50 - 2, 50 - 4) >> 16), 128, 3);
  // A turn inside an unevenly stretched parent has a copy of its own, turned and then
  // stretched across.
  auto stretched = std::make_shared<Sprite>();
  stretched->scaleX = 2;
  stage->addChild(stretched);
  auto skewed = clip("flag", 25, 50, stretched.get());
  skewed->rotation = 60;
  draw();
  draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 3u);
  skewed->rotation = 10;
  draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 4u);
  flag->visible = false;
  skewed->visible = false;
  for (int i = 0; i < 50; ++i) draw();
  EXPECT_EQ(renderer->cachedTurnCount(), 0u);
}

TEST_F(RendererTest, CopiesOfAPictureScaledEveryFrameStayBounded) {
  ASSERT_TRUE(sdltest::writePng(dir.file("big.png"), 512, 512, [](int, int) { return 0xFFFF0000u; }));
  AssetInfo big;
  big.name = "big";
  big.images = {dir.file("big.png")};
  big.width = 512;
  big.height = 512;
  catalog.add(big);
  target(200, 200);
  auto pic = clip("big", 0, 0);
  for (int i = 1; i <= 60; ++i) {  // a zoom tween: a new size at every frame
    pic->scaleX = pic->scaleY = 1 + i * 0.02;
    draw();
    EXPECT_LE(renderer->cachedTurnBytes(), (96u << 20) + (4u << 20));
  }
  EXPECT_EQ(px(100, 100), kRed);  // drawn all the same once the copies are full
  EXPECT_EQ(px(199, 199), kRed);
}

TEST_F(RendererTest, SavedPngHoldsTheDrawnPixels) {
  target(64, 32);
  clip("red", 10, 10);
  std::string file = dir.file("shot.png");
  ASSERT_TRUE(renderer->renderToPng(*stage, file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(back);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 64);
  EXPECT_EQ(argb->h, 32);
  auto at = [&](int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch)[x];
  };
  EXPECT_EQ(at(15, 15), 0xFFFF0000u);
  EXPECT_EQ(at(5, 5), 0xFF000000u);
  SDL_FreeSurface(argb);
}

TEST_F(RendererTest, UnwritablePngFailsAndLogs) {
  log.setQuiet(true);
  target(16, 16);
  EXPECT_FALSE(renderer->renderToPng(*stage, dir.file("no/such/folder/x.png")));
  EXPECT_TRUE(log.contains("cannot write"));
}

}  // namespace
