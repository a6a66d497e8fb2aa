// The menus' controls: the data grid, dragging within bounds, the transparent hit area,
// clipping and the mouse wheel.
#include <gtest/gtest.h>

#include "platform/core/Scheduler.h"
#include "platform/display/Boxes.h"
#include "platform/display/DataGrid.h"
#include "platform/display/DragBounds.h"
#include "platform/display/InvisibleButton.h"
#include "platform/display/Stage.h"

using namespace platform;
using platform::testing::box;

namespace {

// The field names match the ones the fixture's columns are made with; a cell finds its text by
// that name.
RecordPtr person(const std::string& name, double rank, const std::string& when) {
  auto r = Record::make();
  r->set("Name", name);
  r->set("Rank", rank);
  r->set("LastPlayed", when);
  return r;
}

// A grid of 400 x 300 at (20, 30) on a stage stretched by 2 across and 1.5 down, so that
// every point is mapped as the game's screens map theirs: a 48 px heading and 48 px rows
// leave a window of 252 px, five and a quarter rows.
class Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    root->scaleX = 2;
    // The stage of 2048 x 1152 divided by these scales gives a design space of 1024 x 768.
    root->scaleY = 1.5;
    stage->addChild(root);
    grid->x = 20;
    grid->y = 30;
    // The three widths add up to the grid's 400 px, which puts the heading edges at 160, 260 and
    // 400.
    grid->addColumn("Name", "Name", 160);
    grid->addColumn("Rank", "Rank", 100);
    grid->addColumn("LastPlayed", "LastPlayed", 140);
    root->addChild(grid);
    // Connected first, so it has already recorded a choice when a listener added by a test runs.
    grid->change.connect([this](const DataGrid::Selection& s) { chosen.push_back(s); });
  }
  // Row i gets the name "P" and its number, so a chosen record can be told from its neighbours.
  void fill(int n) {
    for (int i = 0; i < n; ++i) {
      const std::string number = std::to_string(i);
      grid->addItem(person("P" + number, i, "t" + number));
    }
  }
  // Tests give points in the grid's own space and the stage takes its own pixels. The point (100,
  // 20) becomes ((20 + 100) * 2, (30 + 20) * 1.5) = (240, 75).
  Point onStage(Point inGrid) const { return grid->localToGlobal(inGrid); }
  void down(Point g) {
    const Point s = onStage(g);
    stage->pointerDown(s.x, s.y);
  }
  void moveTo(Point g) {
    const Point s = onStage(g);
    stage->pointerMove(s.x, s.y);
  }
  void up(Point g) {
    const Point s = onStage(g);
    stage->pointerUp(s.x, s.y);
  }
  // Press and release fall on the same point with no move between them, so the grid cannot take it
  // for a drag.
  void tap(Point g) {
    down(g);
    up(g);
  }
  // Taps the middle of row i where it lies now.
  void tapRow(size_t i) {
    // The rectangle follows the scroll position: unscrolled, row 0 spans y 48 to 96 and is tapped
    // at 72. For a row outside the window the tap lands outside the window too.
    const Rect r = grid->rowRect(i);
    tap(Point{r.x + r.w / 2, r.y + r.h / 2});
  }
  void wheel(Point g, double steps) {
    const Point s = onStage(g);
    stage->pointerWheel(s.x, s.y, steps);
  }

  Scheduler sched;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(sched, 2048, 1152);
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  // Held by pointer so that a test can drop the fixture's reference while the grid is in use.
  std::shared_ptr<DataGrid> grid = std::make_shared<DataGrid>(400, 300);
  std::vector<DataGrid::Selection> chosen;
};

}  // namespace

TEST_F(Grid, ColumnsShowTheirRecordFieldsUnderTheirHeadings) {
  grid->addItem(person("Ann", 3, "2026-12-26 09:30:00"));
  auto odd = Record::make();
  odd->set("Name", true);
  odd->set("Rank", Record::make());  // a field of no printable kind shows nothing
  grid->addItem(odd);
  ASSERT_EQ(grid->columns().size(), 3u);
  EXPECT_EQ(grid->columns()[2].heading, "LastPlayed");
  EXPECT_EQ(grid->cellTextAt(0, 0), "Ann");
  // The rank is stored as a double, yet a whole number shows no decimals; 1237.5 below keeps its
  // fraction.
  EXPECT_EQ(grid->cellTextAt(0, 1), "3");
  EXPECT_EQ(grid->cellTextAt(0, 2), "2026-12-26 09:30:00");
  EXPECT_EQ(grid->cellTextAt(1, 0), "true");
  EXPECT_EQ(grid->cellTextAt(1, 1), "");
  EXPECT_EQ(grid->cellTextAt(1, 2), "") << "a missing field";
  EXPECT_EQ(DataGrid::cellText(Value(1237.5)), "1237.5");
}

TEST_F(Grid, AnEmptyGridChoosesNothingAndDoesNotScroll) {
  tap(Point{100, 100});
  // Negative steps scroll towards later rows. With no rows the furthest position is 0, so nothing
  // moves.
  wheel(Point{100, 100}, -3);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(grid->verticalScrollPosition(), 0);
  EXPECT_EQ(grid->maxVerticalScrollPosition(), 0);
  EXPECT_EQ(grid->selectedIndex(), -1);
}

TEST_F(Grid, OneRowIsChosenByATapAndTheSpaceBelowItChoosesNothing) {
  fill(1);
  // The single row ends at y 96, so 200 is inside the window but on no row.
  tap(Point{100, 200});  // below the only row
  EXPECT_TRUE(chosen.empty());
  tapRow(0);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].index, 0u);
  EXPECT_EQ(chosen[0].item, grid->itemAt(0)) << "the row is the record itself";
  EXPECT_EQ(grid->selectedItem(), grid->itemAt(0));
  tap(Point{100, 20});  // the heading chooses nothing
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(Grid, TwoHundredRowsScrollToTheLastByDragAndItIsChosen) {
  fill(200);
  // The rows take 9600 px and the window shows 252 of them, which leaves 9348 px to scroll.
  EXPECT_EQ(grid->maxVerticalScrollPosition(), 200 * 48 - 252);
  // Drag the rows upward in long strokes until the list stops at its end.
  for (int i = 0; i < 60 && grid->verticalScrollPosition() < grid->maxVerticalScrollPosition(); ++i) {
    down(Point{200, 280});
    for (int k = 1; k <= 4; ++k) moveTo(Point{200, 280 - 55.0 * k});
    up(Point{200, 60});
  }
  EXPECT_EQ(grid->verticalScrollPosition(), grid->maxVerticalScrollPosition());
  EXPECT_TRUE(chosen.empty()) << "a drag scrolls and chooses nothing";
  // At the end row 199 starts at 48 + 199 * 48 - 9348 = 252, so it fits whole above the bottom
  // edge at 300.
  const Rect last = grid->rowRect(199);
  EXPECT_EQ(last.y + last.h, 300) << "the last row ends at the window's bottom";
  tapRow(199);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].index, 199u);
  EXPECT_EQ(chosen[0].item->get("Name").asString(), "P199");
}

TEST_F(Grid, TheWheelScrollsTwoRowsAStepWithinTheEnds) {
  fill(200);
  wheel(Point{100, 100}, -1);
  EXPECT_EQ(grid->verticalScrollPosition(), 96);
  // Two steps back ask for 96 - 192 = -96, which is held at 0. The 1000 steps below overshoot the
  // other end in the same way.
  wheel(Point{100, 100}, 2);
  EXPECT_EQ(grid->verticalScrollPosition(), 0) << "never above the first row";
  wheel(Point{100, 100}, -1000);
  EXPECT_EQ(grid->verticalScrollPosition(), grid->maxVerticalScrollPosition());
  tapRow(199);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].index, 199u);
}

TEST_F(Grid, RowsScrolledOutOfTheWindowAreNeitherHitNorChosen) {
  fill(20);
  grid->setVerticalScrollPosition(100);  // rows 0 and 1 lie above the window, under the heading
  const Rect hidden = grid->rowRect(1);
  // Row 1 now spans -4 to 44 and the heading ends at 48. The assertion makes sure the tap below
  // really aims at a hidden row.
  ASSERT_LT(hidden.y + hidden.h, 48 + 1);
  tap(Point{100, hidden.y + hidden.h / 2});
  EXPECT_TRUE(chosen.empty());
  // Just below the window's bottom edge lies a row that is not drawn either.
  tap(Point{100, 301});
  EXPECT_TRUE(chosen.empty());
  // Row 2 spans 44 to 92, so only its top 4 px lie under the heading and its middle at 68 can be
  // tapped.
  tapRow(2);  // partly in the window: its visible part counts
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].index, 2u);
}

TEST_F(Grid, APressReleasedOnAnotherRowChoosesNothing) {
  fill(5);
  // Row 0 spans 48 to 96 and row 1 spans 96 to 144, so the press and the release lie on different
  // rows.
  down(Point{100, 60});
  up(Point{100, 60 + 48 + 5});  // moved less than the scroll threshold, but onto row 1
  EXPECT_TRUE(chosen.empty());
}

TEST_F(Grid, AHeadingEdgeDraggedResizesItsColumn) {
  fill(2);
  down(Point{160, 24});  // the right edge of "Name"
  // The column follows the pointer from its starting width: 160 + (220 - 160) = 220.
  moveTo(Point{200, 24});
  moveTo(Point{220, 24});
  up(Point{220, 24});
  EXPECT_EQ(grid->columns()[0].width, 220);
  EXPECT_EQ(grid->columns()[1].width, 100) << "the others keep their width";
  down(Point{220, 24});
  // Dragging to the grid's left edge would leave no width, so the column stops at the style's
  // minimum.
  moveTo(Point{0, 24});
  up(Point{0, 24});
  EXPECT_EQ(grid->columns()[0].width, grid->style().minColumnWidth);
  grid->resizableColumns = false;
  down(Point{60, 24});
  moveTo(Point{300, 24});
  up(Point{300, 24});
  EXPECT_EQ(grid->columns()[0].width, grid->style().minColumnWidth);
  // None of the three drags along the heading counts as choosing a row.
  EXPECT_TRUE(chosen.empty());
}

TEST_F(Grid, ScrollToIndexShowsTheRowWhole) {
  fill(50);
  // Row 30 lies below the window, so the grid scrolls just far enough to bring its bottom edge to
  // 300: 31 * 48 - 252 = 1236.
  grid->scrollToIndex(30);
  Rect r = grid->rowRect(30);
  EXPECT_EQ(r.y + r.h, 300);
  // Row 3 now lies above the window, so it is aligned with the top edge instead, right under the
  // heading.
  grid->scrollToIndex(3);
  EXPECT_EQ(grid->rowRect(3).y, 48);
  grid->removeAll();
  EXPECT_EQ(grid->length(), 0u);
  // The old position would lie beyond the end of an empty list, so removing the rows takes it back
  // to 0.
  EXPECT_EQ(grid->verticalScrollPosition(), 0);
}

TEST_F(Grid, AListenerMayTakeTheGridOffTheDisplay) {
  fill(3);
  grid->change.connect([this](const DataGrid::Selection&) {
    // Together these two lines give up the references held by the display and by the fixture while
    // the grid is still announcing the choice.
    grid->removeFromParent();
    grid.reset();
  });
  // The choice is made on release, and the release point is mapped through the grid before it is
  // sent. After this call no helper that maps points may be used, since grid is null.
  tap(Point{100, 70});
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_FALSE(grid);
}

TEST(DragBounds, TheObjectKeepsThePressOffsetAndStaysInItsRectangle) {
  Scheduler sched;
  auto stage = std::make_shared<Stage>(sched, 2048, 768);
  auto root = std::make_shared<Sprite>();
  root->scaleX = 2;  // a stretched screen: the bounds are in the design space
  stage->addChild(root);
  auto handle = box("handle", 462, 29, 20, 48);
  root->addChild(handle);
  DragBounds drag;
  std::vector<double> seenX;
  handle->move.connect([&](PointerEvent&) { seenX.push_back(handle->x); });
  // Pressed 6 px right of the handle's origin.
  drag.start(*handle, root->localToGlobal(Point{468, 40}), Rect{342, 29, 240, 0});
  ASSERT_TRUE(drag.dragging());
  const auto move = [&](double x, double y) {
    const Point p = root->localToGlobal(Point{x, y});
    stage->pointerMove(p.x, p.y);
  };
  // The handle keeps its 6 px offset, so 500 puts it at 494. The next two moves ask for 894 and -6
  // and are held at the ends, 582 and 342.
  move(500, 45);
  EXPECT_EQ(handle->x, 494);
  EXPECT_EQ(handle->y, 29) << "a zero height holds the axis";
  ASSERT_EQ(seenX.size(), 1u);
  EXPECT_EQ(seenX[0], 494) << "the move is delivered to the object where it now is";
  move(900, 40);
  EXPECT_EQ(handle->x, 582);
  move(0, 40);
  EXPECT_EQ(handle->x, 342);
  drag.stop();
  move(500, 40);
  EXPECT_EQ(handle->x, 342) << "stopped";
  EXPECT_FALSE(drag.dragging());

  // The same object can start a new drag after a stop; this one is ended by the removal and not by
  // stop().
  drag.start(*handle, root->localToGlobal(Point{350, 40}), Rect{342, 29, 240, 0});
  handle->removeFromParent();
  EXPECT_FALSE(drag.dragging()) << "an object off the display is no longer dragged";
}

TEST(InvisibleButton, TakesPressesOverItsRectangleAndDrawsNothing) {
  Scheduler sched;
  auto stage = std::make_shared<Stage>(sched, 1024, 768);
  auto art = box("art", 100, 100, 200, 50);
  stage->addChild(art);
  auto button = std::make_shared<InvisibleButton>(120, 44);
  button->x = 140;
  button->y = 103;
  stage->addChild(button);
  int clicks = 0;
  button->click.connect([&](PointerEvent&) { ++clicks; });
  // The button covers x 140 to 260 and y 103 to 147, wholly over the art, so a hit on it shows
  // that it takes presses without drawing.
  EXPECT_EQ(stage->hitTest(150, 110), button.get());
  EXPECT_EQ(stage->hitTest(120, 110), art.get()) << "outside it the art beneath is hit";
  stage->pointerDown(200, 120);
  stage->pointerUp(200, 120);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->kind(), DisplayObject::Kind::Container) << "nothing to draw";
}

TEST(Clip, CutsHitsAndBoundsToTheRectangle) {
  Scheduler sched;
  auto stage = std::make_shared<Stage>(sched, 1024, 768);
  auto strip = std::make_shared<Sprite>();
  strip->x = 600;
  strip->y = 360;
  // Given in the strip's own space, so on the stage the window covers x 600 to 900 and y 360 to
  // 700.
  strip->clipRect = Rect{0, 0, 300, 340};
  stage->addChild(strip);
  auto inner = std::make_shared<Sprite>();
  inner->y = -200;  // scrolled up: its first tiles lie above the window
  strip->addChild(inner);
  // With the inner offset this box lies at y 160 to 260 on the stage, entirely above the window,
  // and the next one at 410 to 510.
  auto above = box("above", 0, 0, 300, 100);
  auto inside = box("inside", 0, 250, 300, 100);
  inner->addChild(above);
  inner->addChild(inside);
  EXPECT_EQ(stage->hitTest(650, 200), nullptr) << "drawn above the window: not there";
  EXPECT_EQ(stage->hitTest(650, 420), inside.get());
  const Rect b = strip->bounds();
  EXPECT_EQ(b.y, 360) << "bounds are cut to the window";
  // The children reach from 160 to 510; the cut at 360 leaves 150.
  EXPECT_EQ(b.h, 150);
  // The strip now takes its children's hits itself, and the window still cuts them.
  strip->mouseChildren = false;
  EXPECT_EQ(stage->hitTest(650, 200), nullptr);
  EXPECT_EQ(stage->hitTest(650, 420), strip.get());
}

TEST(Wheel, GoesToTheObjectUnderThePointerWithItsSteps) {
  Scheduler sched;
  auto stage = std::make_shared<Stage>(sched, 1024, 768);
  auto panel = box("panel", 100, 100, 200, 200);
  stage->addChild(panel);
  std::vector<double> seen;
  panel->wheel.connect([&](PointerEvent& e) { seen.push_back(e.delta); });
  int overs = 0;
  panel->over.connect([&](PointerEvent&) { ++overs; });
  stage->pointerWheel(150, 150, -1.5);
  // Nothing lies under this point, so no object gets the event and seen keeps its one entry.
  stage->pointerWheel(500, 500, 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], -1.5);
  EXPECT_EQ(overs, 1) << "the wheel moves the hover like any pointer event";
}
