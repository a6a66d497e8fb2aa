#pragma once
// A menu screen's controls as a table: one row per control, or per run of like controls,
// built in table order by one loop. A row names its control, gives its place in the
// parent's space and its size (design pixels), and what its kind needs. A row of copies is
// built once per copy, numbered from 1: a '#' in its name, art or words stands for the
// number, and its parts take the number of the copy they are in. The size of a picture is
// its art's, written down for the reader; the tests compare every size with what is built.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "general/TextButton.h"
#include "platform/core/Scope.h"
#include "platform/display/Catalog.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

class MenuLayout {
 public:
  enum class Kind {
    Text,     // a text box of the row's size; presses pass through it
    Button,   // a button of the art under its words, of the row's size; frame 2 under the pointer
    Switch,   // a button of the art whose frames show a setting, so the pointer leaves them
    Picture,  // the art, at its own size
    HitArea,  // a transparent area over words that the background draws
    Group,    // a sprite holding the parts
    Window,   // a sprite at the parent's origin that shows its parts within the row's box only
    Repeat,   // the parts, added to the parent itself once per copy (no place of its own)
  };

  struct Look {
    const char* art = "";
    const char* text = "";                      // a text's words, a button's label
    std::string (*textOf)(int copy) = nullptr;  // when set, a text's words, from its copy's number
    double size = 20;                           // of the words
    uint32_t color = 0xFFFFFF;                  // of a text's words
    bool bold = false;
    bool centred = false;
    bool multiline = false;
    bool frameOfCopy = false;  // a picture shows the frame of its copy's number
    bool whole = false;        // a group takes its parts' presses as its own
    // The hover tip: its words (or the words of a copy) and where it opens in the screen's
    // space. Copies, and the copies of a Repeat holding the row, move it with them unless
    // it stays.
    const char* tip = nullptr;
    std::string (*tipOf)(int copy) = nullptr;
    platform::Point tipAt{};
    bool tipStays = false;
  };

  // Copy k (from 1) stands (k - 1) steps on from the first; with perLine, every perLine
  // copies a new line starts lineDy below the first of the line before.
  struct Copies {
    int count = 1;
    double dx = 0;
    double dy = 0;
    int perLine = 0;
    double lineDy = 0;

    // How far copy k stands from the first.
    platform::Point offsetOf(int copy) const;
  };

  struct Row {
    Kind kind;
    const char* name;    // "" for a part that nobody looks up
    platform::Rect box;  // x, y: the place; w, h: the size (a Window's: the area it shows)
    Look look = {};
    Copies copies = {};
    std::vector<Row> parts = {};

    // Whether the built control answers the pointer (and so must be a finger high).
    bool isControl() const;
    bool hasTip() const { return look.tip || look.tipOf; }
  };
  using Table = std::vector<Row>;

  // An object built from a row.
  struct Placed {
    std::shared_ptr<platform::DisplayObject> object;
    const Row* row;
    int copy;               // 1 outside copies
    std::string tip;        // with row->hasTip()
    platform::Point tipAt;  // in the screen's space
  };

  // Builds `table` in order into `parent`; a group's parts go in before the group goes
  // into its parent. Buttons' hover frames belong to `scope`. Returns every object built,
  // each group before its parts.
  static std::vector<Placed> build(platform::DisplayObject& parent, const Table& table,
                                   const platform::Catalog& catalog, const platform::Scope& scope);

  // The object named `name` among `placed`, as a T; a name the table lacks, or an object of
  // another kind, is a fault of the screen's code.
  template <class T>
  static std::shared_ptr<T> find(const std::vector<Placed>& placed, const std::string& name) {
    for (const Placed& p : placed)
      if (p.object->name == name)
        if (auto object = std::dynamic_pointer_cast<T>(p.object)) return object;
    throw std::logic_error("the layout has no such control: " + name);
  }

  // A button of the art: a picture of w x h (origin at its centre) under a label.
  static std::shared_ptr<TextButton> artButton(const platform::Catalog& catalog, const std::string& name,
                                               const std::string& label, const std::string& art, double w,
                                               double h, double textSize);
};
