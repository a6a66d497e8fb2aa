/*
 * Maps the store's trouble to a line of text and shows or hides the notice accordingly. follow()
 * reads the current state once and then listens for changes; both paths go through show(), which
 * treats a trouble without a row in the table as nothing to tell.
 */
#include "general/SaveNotice.h"

#include "general/TextButton.h"

using Trouble = platform::Store::Trouble;

namespace {

struct NoticeRow {
  Trouble trouble;
  const char* text;
};

constexpr NoticeRow kNotices[] = {
    {Trouble::HeldElsewhere, "Not saving: the game is open in another window"},
    {Trouble::NoLock, "Not saving: the save file cannot be locked"},
    {Trouble::KeptOff, "Not saving: the save file cannot be read or moved"},
    {Trouble::DiskFull, "Not saving: the disk is full"},
    {Trouble::ReadOnly, "Not saving: the save folder is read-only"},
    {Trouble::WriteFailed, "Not saving: the save file cannot be written"},
    {Trouble::SetAside, "A damaged save file was set aside"},
};

}  // namespace

// Starts hidden and deaf to the pointer; follow() decides whether it appears.
SaveNotice::SaveNotice(double width, double height, double textSize) {
  name = "saveNotice";
  mouseEnabled = false;
  mouseChildren = false;
  visible = false;
  auto box = std::make_shared<platform::Shape>();
  box->fillRect({0, 0, width, height}, 0x0E1626, 0.94);
  box->strokeRect({0, 0, width, height}, 2, 0xFF9A7A);
  addChild(box);
  line = makeText("", textSize, 0xFFB89C, width - 16, height - 8);
  line->name = "line";
  line->format.bold = true;
  line->format.align = platform::TextFormat::Align::Center;
  line->x = 8;
  // Centres one line, counting its height as 1.3 times the text size: height 40 and size 20 give y
  // = 7.
  line->y = (height - textSize * 1.3) / 2;
  addChild(line);
}

const char* SaveNotice::textOf(Trouble trouble) {
  for (const NoticeRow& row : kNotices)
    if (row.trouble == trouble) return row.text;
  return nullptr;
}

void SaveNotice::follow(const std::shared_ptr<platform::Store>& store, const platform::Scope& scope) {
  if (!store) return;
  // The signal reports changes only, so a trouble that already exists has to be shown here.
  show(store->trouble());
  // The handler holds the store weakly, so the store's own signal does not keep it alive. It holds
  // the notice as a bare `this`, so `scope` must end before the notice is destroyed.
  std::weak_ptr<platform::Store> weak = store;
  store->troubleChanged.connect(scope, [this, weak] {
    if (auto s = weak.lock()) show(s->trouble());
  });
}

void SaveNotice::show(Trouble trouble) {
  const char* text = textOf(trouble);
  visible = text != nullptr;
  line->text = text ? text : "";
}
