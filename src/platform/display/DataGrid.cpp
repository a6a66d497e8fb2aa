/*
 * Shows a long list of records through a small set of row pictures that are reused as the list
 * scrolls. layout builds the heading and the row pictures from the columns; refresh then places
 * them for the current scroll position and has paintRow fill each visible one. Changes to the
 * columns go through layout, while changes to items, scrolling, hover or selection need just
 * refresh. Pointer input starts in bodyPress or headingPress, which allow one gesture at a time,
 * and continues through gestureMove and gestureEnd; a press released on the same row without a
 * drag becomes a selection.
 */
#include "platform/display/DataGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

struct DataGrid::Row {
  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
  std::shared_ptr<Shape> back = std::make_shared<Shape>();
  std::vector<std::shared_ptr<TextField>> cells;
  // -2 matches no index, so a new row is painted the first time it is used.
  int shown = -2;  // the item index last painted, and how
  uint32_t shownFill = 0;
};

namespace {

std::shared_ptr<TextField> cellField(const std::string& font, double size, uint32_t color, bool bold) {
  auto t = std::make_shared<TextField>();
  t->format.font = font;
  t->format.size = size;
  t->format.color = color;
  t->format.bold = bold;
  t->height = std::ceil(size * 1.4);
  t->mouseEnabled = false;
  return t;
}

// Places a cell's text in its column, inset and centred on the row's height.
void placeCell(TextField& t, double x, double width, double rowHeight, double padding) {
  t.x = x + padding;
  // A 100 wide column with padding 4 leaves 92 for the text; a column narrower than both paddings
  // leaves 0 rather than a negative width.
  t.width = std::max(0.0, width - 2 * padding);
  t.y = std::floor((rowHeight - t.height) / 2);
  t.clipRect = Rect{0, 0, t.width, t.height};
}

}  // namespace

DataGrid::DataGrid(double width, double height, Style style)
    : width_(width), height_(height), style_(std::move(style)) {
  back_ = std::make_shared<Shape>();
  back_->fillRect(Rect{0, 0, width_, height_}, style_.rowFill);
  back_->mouseEnabled = false;
  addChild(back_);

  body_ = std::make_shared<Sprite>();
  body_->name = "rows";
  body_->y = style_.headingHeight;
  body_->clipRect = Rect{0, 0, width_, bodyHeight()};
  body_->mouseChildren = false;  // a press anywhere in the window is the grid's
  auto bodyArea = std::make_shared<Shape>();
  bodyArea->fillRect(Rect{0, 0, width_, bodyHeight()}, style_.rowFill, 0);
  body_->addChild(bodyArea);
  addChild(body_);

  heading_ = std::make_shared<Sprite>();
  heading_->name = "heading";
  heading_->mouseChildren = false;
  headingArt_ = std::make_shared<Shape>();
  heading_->addChild(headingArt_);
  addChild(heading_);

  thumb_ = std::make_shared<Shape>();
  thumb_->mouseEnabled = false;
  addChild(thumb_);
  frame_ = std::make_shared<Shape>();
  frame_->strokeRect(Rect{0, 0, width_, height_}, 2, style_.frame);
  frame_->mouseEnabled = false;
  addChild(frame_);

  body_->press.connect(scope_, [this](PointerEvent& e) { bodyPress(e); });
  body_->move.connect(scope_, [this](PointerEvent& e) {
    const int row = gesture_ == Gesture::None ? rowAt(globalToLocal(Point{e.stageX, e.stageY})) : hover_;
    if (row != hover_) {
      hover_ = row;
      refresh();
    }
  });
  body_->out.connect(scope_, [this](PointerEvent&) {
    if (hover_ == -1) return;
    hover_ = -1;
    refresh();
  });
  body_->wheel.connect(scope_, [this](PointerEvent& e) {
    setVerticalScrollPosition(scroll_ - e.delta * kRowsPerWheelStep * style_.rowHeight);
  });
  heading_->press.connect(scope_, [this](PointerEvent& e) { headingPress(e); });
  // Leaving the display in mid-gesture must end it here: a gesture_ left set would make bodyPress
  // and headingPress ignore later presses.
  removed.connect(scope_, [this] {
    gestureScope_ = Scope();
    gesture_ = Gesture::None;
  });
  layout();
}

// Defined here because destroying the rows needs the full Row type, which is declared above and
// not in the header.
DataGrid::~DataGrid() = default;

void DataGrid::addColumn(const std::string& field, const std::string& heading, double width) {
  columns_.push_back(Column{field, heading, std::max(width, style_.minColumnWidth)});
  layout();
}

void DataGrid::setColumnWidth(size_t column, double width) {
  if (column >= columns_.size()) return;
  columns_[column].width = std::max(width, style_.minColumnWidth);
  layout();
}

void DataGrid::addItem(RecordPtr item) {
  items_.push_back(std::move(item));
  refresh();
}

void DataGrid::removeAll() {
  items_.clear();
  selected_ = hover_ = -1;
  scroll_ = 0;
  refresh();
}

std::string DataGrid::cellText(const Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNumber()) return formatNumber(value.asNumber());
  if (value.isBool()) return value.asBool() ? "true" : "false";
  return "";
}

std::string DataGrid::cellTextAt(size_t row, size_t column) const {
  if (row >= items_.size() || column >= columns_.size() || !items_[row]) return "";
  return cellText(items_[row]->get(columns_[column].field));
}

// Twenty rows of 24 in a body 240 high give 480 - 240 = 240. A list shorter than the body gives 0,
// so the range passed to std::clamp is never reversed.
double DataGrid::maxVerticalScrollPosition() const {
  return std::max(0.0, static_cast<double>(items_.size()) * style_.rowHeight - bodyHeight());
}

void DataGrid::setVerticalScrollPosition(double pixels) {
  const double to = std::clamp(pixels, 0.0, maxVerticalScrollPosition());
  if (to == scroll_) return;
  scroll_ = to;
  refresh();
}

// Scrolls by the least amount that shows the whole row, and not at all if it is already in view.
// With rows of 24, a body of 240 and scroll at 0, row 15 spans 360 to 384, so scroll becomes 144.
void DataGrid::scrollToIndex(size_t index) {
  const double top = static_cast<double>(index) * style_.rowHeight;
  if (top < scroll_)
    setVerticalScrollPosition(top);
  else if (top + style_.rowHeight > scroll_ + bodyHeight())
    setVerticalScrollPosition(top + style_.rowHeight - bodyHeight());
}

Rect DataGrid::window() const {
  return Rect{0, style_.headingHeight, width_, bodyHeight()};
}

int DataGrid::rowAt(Point local) const {
  if (!window().contains(local.x, local.y)) return -1;
  // With a heading of 30, rows of 24 and scroll at 36, a y of 60 gives 66 / 24 = 2.75, so row 2.
  // The space below the last item gives -1.
  const double i = std::floor((local.y - style_.headingHeight + scroll_) / style_.rowHeight);
  return i >= 0 && i < static_cast<double>(items_.size()) ? static_cast<int>(i) : -1;
}

Rect DataGrid::rowRect(size_t index) const {
  return Rect{0, style_.headingHeight + static_cast<double>(index) * style_.rowHeight - scroll_, width_,
              style_.rowHeight};
}

RecordPtr DataGrid::selectedItem() const {
  return selected_ >= 0 && static_cast<size_t>(selected_) < items_.size() ? items_[selected_] : nullptr;
}

void DataGrid::layout() {
  // The heading: its band, the headings and a rule at each column's right edge.
  headingArt_->clear();
  headingArt_->fillRect(Rect{0, 0, width_, style_.headingHeight}, style_.headingFill);
  headingArt_->line(Point{0, style_.headingHeight - 1}, Point{width_, style_.headingHeight - 1}, 2,
                    style_.frame);
  for (auto& t : headingTexts_) t->removeFromParent();
  headingTexts_.clear();
  double x = 0;
  for (const auto& c : columns_) {
    auto t = cellField(style_.font, style_.headingTextSize, style_.headingText, true);
    t->text = c.heading;
    placeCell(*t, x, c.width, style_.headingHeight, style_.padding);
    heading_->addChild(t);
    headingTexts_.push_back(t);
    x += c.width;
    if (x < width_) headingArt_->line(Point{x, 6}, Point{x, style_.headingHeight - 6}, 2, style_.line);
  }

  // As many row pictures as the window can show at once, part rows included.
  for (auto& r : rows_) r->sprite->removeFromParent();
  // The rows are made anew because paintRow indexes cells by column, so each row must have exactly
  // one cell per column.
  rows_.clear();
  // The extra row covers a scroll that stops part way: a body of 240 with rows of 24 holds ten,
  // but at scroll 12 it shows parts of rows 0 and 10 and so needs eleven.
  const size_t count = static_cast<size_t>(std::ceil(bodyHeight() / style_.rowHeight)) + 1;
  for (size_t i = 0; i < count; ++i) {
    auto row = std::make_unique<Row>();
    row->sprite->addChild(row->back);
    double cx = 0;
    for (const auto& c : columns_) {
      auto t = cellField(style_.font, style_.textSize, style_.rowText, false);
      placeCell(*t, cx, c.width, style_.rowHeight, style_.padding);
      row->sprite->addChild(t);
      row->cells.push_back(t);
      cx += c.width;
    }
    body_->addChild(row->sprite);
    rows_.push_back(std::move(row));
  }
  refresh();
}

void DataGrid::paintRow(Row& row, size_t index) {
  const bool chosen = static_cast<int>(index) == selected_;
  // Selection wins over hover, and hover over the alternating fill, which takes odd indexes
  // counted from 0.
  const uint32_t fill = chosen                              ? style_.rowSelected
                        : static_cast<int>(index) == hover_ ? style_.rowHover
                        : index % 2                         ? style_.rowFillAlt
                                                            : style_.rowFill;
  if (row.shown == static_cast<int>(index) && row.shownFill == fill) return;
  row.shown = static_cast<int>(index);
  row.shownFill = fill;
  row.back->clear();
  row.back->fillRect(Rect{0, 0, width_, style_.rowHeight}, fill);
  row.back->line(Point{0, style_.rowHeight - 0.5}, Point{width_, style_.rowHeight - 0.5}, 1, style_.line);
  double x = 0;
  for (size_t c = 0; c < columns_.size(); ++c) {
    x += columns_[c].width;
    if (x < width_) row.back->line(Point{x, 0}, Point{x, style_.rowHeight}, 1, style_.line);
    row.cells[c]->text = cellTextAt(index, c);
    row.cells[c]->format.color = chosen ? style_.selectedText : style_.rowText;
    row.cells[c]->format.bold = chosen;
  }
}

void DataGrid::refresh() {
  if (rows_.empty()) return;
  // At scroll 60 with rows of 24, first is 2 and its row is placed at -12, so the body's clip
  // hides its upper half.
  const size_t first = static_cast<size_t>(std::floor(scroll_ / style_.rowHeight));
  for (size_t k = 0; k < rows_.size(); ++k) {
    Row& row = *rows_[k];
    const size_t index = first + k;
    row.sprite->visible = index < items_.size();
    if (!row.sprite->visible) continue;
    // No heading height here, unlike rowRect, because body_ already sits below the heading.
    row.sprite->y = static_cast<double>(index) * style_.rowHeight - scroll_;
    paintRow(row, index);
  }

  // The thumb shows where the window lies in the whole list.
  thumb_->clear();
  const double maxScroll = maxVerticalScrollPosition();
  if (maxScroll > 0) {
    const double all = static_cast<double>(items_.size()) * style_.rowHeight;
    const double h = std::max(24.0, bodyHeight() * bodyHeight() / all);
    // A body of 240 over a list of 480 gives a thumb of 120. Its top runs from 3 to 117 below the
    // heading, which leaves 3 free at each end.
    const double y = style_.headingHeight + 3 + (bodyHeight() - h - 6) * scroll_ / maxScroll;
    thumb_->fillRect(Rect{width_ - 9, y, 6, h}, style_.thumb, 0.8);
  }
}

// A press while another gesture runs is ignored, so the start values that gestureMove measures
// from stay those of the first press. No row is selected yet, as the press may turn into a scroll.
void DataGrid::bodyPress(PointerEvent& e) {
  Stage* stage = this->stage();
  if (!stage || gesture_ != Gesture::None) return;
  pressLocal_ = globalToLocal(Point{e.stageX, e.stageY});
  pressScroll_ = scroll_;
  pressRow_ = rowAt(pressLocal_);
  gesture_ = Gesture::Row;
  stage->pointerMoving.connect(gestureScope_, [this](Point at) { gestureMove(at); });
  stage->release.connect(gestureScope_, [this](PointerEvent& up) {
    gestureEnd(Point{up.stageX, up.stageY});
  });
}

void DataGrid::headingPress(PointerEvent& e) {
  Stage* stage = this->stage();
  if (!stage || gesture_ != Gesture::None || !resizableColumns) return;
  pressLocal_ = globalToLocal(Point{e.stageX, e.stageY});
  double edge = 0;
  for (size_t c = 0; c < columns_.size(); ++c) {
    edge += columns_[c].width;
    // The first edge within kEdgeGrip of the press wins; with widths 100 and 80 the edges lie at
    // 100 and 180. A press near neither starts no gesture.
    if (std::abs(pressLocal_.x - edge) <= kEdgeGrip) {
      gesture_ = Gesture::Resize;
      resizeColumn_ = c;
      resizeStartWidth_ = columns_[c].width;
      stage->pointerMoving.connect(gestureScope_, [this](Point at) { gestureMove(at); });
      stage->release.connect(gestureScope_, [this](PointerEvent& up) {
        gestureEnd(Point{up.stageX, up.stageY});
      });
      return;
    }
  }
}

void DataGrid::gestureMove(Point stagePoint) {
  const Point at = globalToLocal(stagePoint);
  const double dy = at.y - pressLocal_.y;
  switch (gesture_) {
    case Gesture::Row:
      // Small vertical movement still counts as a click. Once past the threshold the gesture stays
      // a scroll, even if the pointer returns, so its release selects nothing.
      if (std::abs(dy) <= kDragThreshold) return;
      gesture_ = Gesture::Scroll;
      if (hover_ != -1) hover_ = -1;
      [[fallthrough]];
    case Gesture::Scroll:
      // Measured from the press, not from the last move: pressed at scroll 50 and dragged down 30,
      // the list stands at 20.
      setVerticalScrollPosition(pressScroll_ - dy);
      break;
    case Gesture::Resize:
      setColumnWidth(resizeColumn_, resizeStartWidth_ + at.x - pressLocal_.x);
      break;
    case Gesture::None:
      break;
  }
}

void DataGrid::gestureEnd(Point stagePoint) {
  const Gesture ended = gesture_;
  gesture_ = Gesture::None;
  gestureScope_ = Scope();
  if (ended != Gesture::Row) return;
  const int row = rowAt(globalToLocal(stagePoint));
  // A press on row 3 released on row 4 selects nothing. rowAt checks against the current items, so
  // row is a valid index below even if the list changed during the press.
  if (row < 0 || row != pressRow_) return;
  selected_ = row;
  refresh();
  auto keep = weak_from_this().lock();  // a listener may take the grid off the display
  change.emit(Selection{static_cast<size_t>(row), items_[static_cast<size_t>(row)]});
}

}  // namespace platform
