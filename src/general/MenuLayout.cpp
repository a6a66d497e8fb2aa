/*
 * Turns layout tables into display objects by a recursive walk. build() starts lay() at copy 1
 * with no shift; lay() has make() create one object per copy of a row, records it in a single
 * output list shared by the whole recursion, then descends into the row's parts. Each record keeps
 * a pointer to its row, so the table must outlive the returned list.
 */
#include "general/MenuLayout.h"

#include "platform/display/Clip.h"
#include "platform/display/InvisibleButton.h"
#include "platform/display/TextField.h"

namespace {

using Kind = MenuLayout::Kind;

// `text` with each '#' replaced by the copy's number.
std::string numbered(const char* text, int copy) {
  std::string out;
  // Every '#' is replaced, not just the first: "gate#" for copy 12 gives "gate12". The text must
  // not be null.
  for (const char* c = text; *c; ++c) out += *c == '#' ? std::to_string(copy) : std::string(1, *c);
  return out;
}

std::shared_ptr<platform::DisplayObject> make(const MenuLayout::Row& row, int copy,
                                              const platform::Catalog& catalog,
                                              const platform::Scope& scope) {
  const MenuLayout::Look& look = row.look;
  const std::string name = numbered(row.name, copy);
  switch (row.kind) {
    case Kind::Text: {
      // Words from textOf are used as returned; only the fixed text goes through numbered().
      auto t = makeText(look.textOf ? look.textOf(copy) : numbered(look.text, copy), look.size, look.color,
                        row.box.w, row.box.h, look.multiline);
      t->name = name;
      t->format.bold = look.bold;
      if (look.centred) t->format.align = platform::TextFormat::Align::Center;
      return t;
    }
    case Kind::Button:
    case Kind::Switch: {
      auto b = MenuLayout::artButton(catalog, name, look.text, look.art, row.box.w, row.box.h, look.size);
      if (row.kind == Kind::Button) highlightOnHover(*b, scope);
      return b;
    }
    case Kind::Picture: {
      auto clip = std::make_shared<platform::Clip>(catalog, numbered(look.art, copy));
      clip->name = name;
      // Copies count from 1, so copy 3 stops on frame 3.
      if (look.frameOfCopy) clip->gotoAndStop(copy);
      return clip;
    }
    case Kind::HitArea: {
      auto area = std::make_shared<platform::InvisibleButton>(row.box.w, row.box.h);
      area->name = name;
      return area;
    }
    // Group and Window share the plain sprite made below. A Repeat never gets here, because lay()
    // expands it without making an object.
    case Kind::Group:
    case Kind::Window:
    case Kind::Repeat:
      break;
  }
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  if (row.kind == Kind::Window) sprite->clipRect = row.box;
  // With its children deaf to the pointer, a whole group receives the presses on its parts itself.
  sprite->mouseChildren = !look.whole;
  return sprite;
}

// Builds `table` into `parent`: copy numbers from `copy` where a row has no copies of its
// own; places and tips moved by `shift`, the step of the Repeat copy they are in.
void lay(platform::DisplayObject& parent, const MenuLayout::Table& table, int copy, platform::Point shift,
         const platform::Catalog& catalog, const platform::Scope& scope,
         std::vector<MenuLayout::Placed>& out) {
  for (const MenuLayout::Row& row : table) {
    for (int k = 1; k <= row.copies.count; ++k) {
      // A row without copies of its own inherits the number around it: a single label inside the
      // third copy of a Repeat is numbered 3. A row with several copies starts its own count.
      const int n = row.copies.count > 1 ? k : copy;
      const platform::Point step = row.copies.offsetOf(k);
      const platform::Point moved{shift.x + step.x, shift.y + step.y};
      if (row.kind == Kind::Repeat) {
        // The parts of a Repeat go straight into `parent`, so no object carries the step for them.
        // It travels down as the shift, and nested Repeats add up.
        lay(parent, row.parts, n, moved, catalog, scope, out);
        continue;
      }
      auto object = make(row, n, catalog, scope);
      // A Window keeps its origin on the parent's, so its box can serve unchanged as the clip
      // rectangle and its parts use the parent's coordinates.
      if (row.kind != Kind::Window) {
        object->x = row.box.x + moved.x;
        object->y = row.box.y + moved.y;
      }
      MenuLayout::Placed placed{object, &row, n, "", row.look.tipAt};
      if (row.hasTip()) {
        placed.tip = row.look.tipOf ? row.look.tipOf(n) : row.look.tip;
        if (!row.look.tipStays) placed.tipAt = {row.look.tipAt.x + moved.x, row.look.tipAt.y + moved.y};
      }
      // Recorded before the descent, which is what puts a group ahead of its parts in the list.
      out.push_back(std::move(placed));
      // The shift restarts at zero because the parts live in this object's space, and the object
      // has already been moved.
      lay(*object, row.parts, n, {0, 0}, catalog, scope, out);
      parent.addChild(object);
    }
  }
}

}  // namespace

bool MenuLayout::Row::isControl() const {
  // A tip alone is enough, so a text or picture with one counts as a control too.
  return kind == Kind::Button || kind == Kind::Switch || kind == Kind::HitArea || look.whole || hasTip();
}

platform::Point MenuLayout::Copies::offsetOf(int copy) const {
  const int i = copy - 1;
  const int column = perLine > 0 ? i % perLine : i;
  const int line = perLine > 0 ? i / perLine : 0;
  return {column * dx, column * dy + line * lineDy};
}

std::vector<MenuLayout::Placed> MenuLayout::build(platform::DisplayObject& parent, const Table& table,
                                                  const platform::Catalog& catalog,
                                                  const platform::Scope& scope) {
  std::vector<Placed> placed;
  lay(parent, table, 1, {0, 0}, catalog, scope, placed);
  return placed;
}

std::shared_ptr<TextButton> MenuLayout::artButton(const platform::Catalog& catalog, const std::string& name,
                                                  const std::string& label, const std::string& art, double w,
                                                  double h, double textSize) {
  TextButton::Style style;
  style.width = w;
  style.height = h;
  style.textSize = textSize;
  style.art = art;
  auto b = std::make_shared<TextButton>(catalog, label, style);
  b->name = name;
  return b;
}
