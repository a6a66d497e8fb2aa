#pragma once
// A data grid: named columns, each bound to a field of the records it lists and headed by
// its heading; one row per record, in the order added; a row chosen by a tap or a click;
// vertical scrolling by dragging the rows or by the mouse wheel, for any number of rows.
// The player may widen or narrow a column by dragging the right edge of its heading.
//
// The grid lays out as many row pictures as its window shows and fills them from the
// records as it scrolls, so a long list costs no more than a short one. Rows are drawn
// inside the window only (the grid clips them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/display/DisplayObject.h"
#include "platform/store/Value.h"

namespace platform {

class Shape;
class TextField;

class DataGrid : public DisplayObject {
 public:
  struct Style {
    double headingHeight = 48;
    double rowHeight = 48;  // at least 44: rows are touch targets
    double textSize = 18;
    double headingTextSize = 17;
    std::string font = "Verdana";
    double padding = 12;  // text inset within a cell
    double minColumnWidth = 60;
    uint32_t frame = 0x7FA9CF;
    uint32_t headingFill = 0x1E3A5C;
    uint32_t headingText = 0xF3D9A4;
    uint32_t rowFill = 0x14243A;
    uint32_t rowFillAlt = 0x1A2E48;
    uint32_t rowHover = 0x2A4A70;
    uint32_t rowSelected = 0xD9742A;
    uint32_t rowText = 0xEAF2FA;
    uint32_t selectedText = 0xFFFFFF;
    uint32_t line = 0x2E4A68;
    uint32_t thumb = 0xCFE3F7;
  };
  struct Column {
    std::string field;  // the record field the column shows
    std::string heading;
    double width = 0;
  };
  struct Selection {
    size_t index = 0;
    RecordPtr item;
  };

  DataGrid(double width, double height, Style style);
  DataGrid(double width, double height) : DataGrid(width, height, Style{}) {}
  ~DataGrid() override;

  double width() const { return width_; }
  double height() const { return height_; }
  const Style& style() const { return style_; }

  // ---- columns
  void addColumn(const std::string& field, const std::string& heading, double width);
  const std::vector<Column>& columns() const { return columns_; }
  void setColumnWidth(size_t column, double width);  // no narrower than the style's minimum
  bool resizableColumns = true;

  // ---- rows
  void addItem(RecordPtr item);
  void removeAll();
  size_t length() const { return items_.size(); }
  const RecordPtr& itemAt(size_t index) const { return items_.at(index); }
  // What a cell shows of a field's value: text as it is, a number as plain decimals,
  // a boolean as "true" or "false", anything else nothing.
  static std::string cellText(const Value& value);
  // The text of a cell as shown (for tests and tools).
  std::string cellTextAt(size_t row, size_t column) const;

  // ---- scrolling: pixels of the row list above the window's top
  double verticalScrollPosition() const { return scroll_; }
  double maxVerticalScrollPosition() const;
  void setVerticalScrollPosition(double pixels);  // clamped to 0..max
  void scrollToIndex(size_t index);               // the least scroll that shows the row whole
  // The row at a point of the grid's own space (-1 outside the rows in the window).
  int rowAt(Point local) const;
  // Row `index` in the grid's own space, wherever it lies (outside the window when
  // scrolled away).
  Rect rowRect(size_t index) const;
  // The window of the rows in the grid's own space.
  Rect window() const;

  // ---- choosing
  int selectedIndex() const { return selected_; }
  RecordPtr selectedItem() const;
  Signal<const Selection&> change;  // a row chosen by the player

  // A press that moves further than this (design pixels) scrolls instead of choosing.
  static constexpr double kDragThreshold = 10;
  static constexpr double kRowsPerWheelStep = 2;
  // How near to a heading's right edge a press takes that edge to resize the column.
  static constexpr double kEdgeGrip = 12;

  Rect contentBounds() const override { return Rect{0, 0, width_, height_}; }

 private:
  struct Row;
  void layout();   // heading, row pictures and cells after a change of columns
  void refresh();  // fills the row pictures for the current scroll
  void paintRow(Row& row, size_t index);
  void bodyPress(PointerEvent& e);
  void headingPress(PointerEvent& e);
  void gestureMove(Point stagePoint);
  void gestureEnd(Point stagePoint);
  double bodyHeight() const { return height_ - style_.headingHeight; }

  double width_;
  double height_;
  Style style_;
  std::vector<Column> columns_;
  std::vector<RecordPtr> items_;
  double scroll_ = 0;
  int selected_ = -1;
  int hover_ = -1;

  Scope scope_;         // handlers of the grid's own parts
  Scope gestureScope_;  // the stage connections of the press in progress
  enum class Gesture { None, Row, Scroll, Resize } gesture_ = Gesture::None;
  Point pressLocal_;  // the press in the grid's space
  double pressScroll_ = 0;
  int pressRow_ = -1;
  size_t resizeColumn_ = 0;
  double resizeStartWidth_ = 0;

  std::shared_ptr<Shape> back_;
  std::shared_ptr<DisplayObject> body_;
  std::shared_ptr<DisplayObject> heading_;
  std::shared_ptr<Shape> headingArt_;
  std::vector<std::shared_ptr<TextField>> headingTexts_;
  std::shared_ptr<Shape> thumb_;
  std::shared_ptr<Shape> frame_;
  std::vector<std::unique_ptr<Row>> rows_;
};

}  // namespace platform
