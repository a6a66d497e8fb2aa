/*
 * Builds the profile screen and turns its inputs into the profile in play. A typed name and the
 * guest button both end in storeNew, which puts the new profile in play, appends its record to
 * main()->profileArray and saves the list; a row of the grid ends in gridItemClick, which works on
 * a copy of a stored record. Each of these then names the next screen through nextEvent. Grid and
 * handlers share main()->profileArray, so code that replaces that list must also rebuild the grid.
 */
#include "general/ChooseProfile.h"

#include "general/Main.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"

ChooseProfile::ChooseProfile(Main& main) : MenuScreen(&main, "", "ChooseProfileBackground") {}

void ChooseProfile::build() {
  // 1. The controls.
  input = std::make_shared<platform::TextField>();
  input->name = "input";
  input->input = true;
  input->maxChars = kMaxNameChars;
  input->background = true;
  input->backgroundColor = 0xFBF4E4;
  input->border = true;
  input->borderColor = 0x1C3A5C;
  input->format.size = 24;
  input->format.color = 0x10202F;
  input->width = 388;
  input->height = 52;
  input->x = 48;
  input->y = 164;
  addChild(input);
  input->enter.connect(scope(), [this] { applyName(); });  // Enter in the field

  warning = addText("warning", "", 48, 226, 520, 26, 16, false, 0xFF9A7A);
  warning->format.bold = true;

  submitButton = addHitArea("submitButton", 450, 164, 104, 52);
  submitButton->click.connect(scope(), [this](platform::PointerEvent&) { applyName(); });

  skipButton = addArtButton("skipButton", "PLAY AS GUEST", "MenuGuestButton", 628, 148, 348, 72, 24);
  highlightOnHover(*skipButton, scope());
  skipButton->click.connect(scope(), [this](platform::PointerEvent&) { skipFunction(); });

  backButton = addArtButton("backButton", "BACK", "MenuBackButton", 24, 700, 160, 56);
  highlightOnHover(*backButton, scope());
  backButton->click.connect(scope(), [this](platform::PointerEvent&) { backFunction(); });

  clearAllButton = addHitArea("clearAllButton", 724, 702, 276, 52);
  clearAllButton->click.connect(scope(), [this](platform::PointerEvent&) { clearAllData(); });

  saveNotice = std::make_shared<SaveNotice>(516, 48, 16);
  saveNotice->x = 196;
  saveNotice->y = 704;
  addChild(saveNotice);
  saveNotice->follow(main()->sharedObject, scope());

  datagridContainer = std::make_shared<platform::Sprite>();
  datagridContainer->name = "datagridContainer";
  datagridContainer->x = 40;
  datagridContainer->y = 319;
  addChild(datagridContainer);

  // 2. The caret at the start of the name, no refusal shown.
  input->text.clear();
  warning->text.clear();
  // 3. The grid of stored profiles.
  createDatagrid();
  // 4. Typing goes straight into the name.
  if (auto* stage = this->stage()) stage->setFocus(input.get());
}

// Builds the grid from the list as it is now. It runs on building the screen and again after the
// data is cleared, so the former grid is taken off first; otherwise the two would lie on top of
// each other.
void ChooseProfile::createDatagrid() {
  if (datagrid) datagrid->removeFromParent();
  platform::DataGrid::Style style;
  style.rowHeight = 48;
  style.headingHeight = 48;
  datagrid = std::make_shared<platform::DataGrid>(944, 360, style);
  datagrid->name = "datagrid";
  // The three widths fill the grid exactly: 340 + 300 + 304 = 944.
  datagrid->addColumn("Name", "Name", 340);
  datagrid->addColumn("Rank", "Rank", 300);
  datagrid->addColumn("LastPlayed", "LastPlayed", 304);
  // No list yet gives an empty grid, and an entry that is not a record gets no row.
  if (const auto& list = main()->profileArray)
    for (const auto& item : list->items)
      if (auto record = item.asRecord()) datagrid->addItem(record);
  datagridContainer->addChild(datagrid);
  // The row is passed on by its LastPlayed text, not by its index; gridItemClick looks the record
  // up in profileArray again.
  datagrid->change.connect(scope(), [this](const platform::DataGrid::Selection& s) {
    gridItemClick(s.item ? s.item->get(UserProfile::kLastPlayed).asString() : "");
  });
}

void ChooseProfile::refuse(const char* message) {
  warning->text = message;
  input->text.clear();  // the caret goes back to the start
  if (auto* stage = this->stage()) {
    // The field may already have the focus, as after Enter, so it is dropped and given anew.
    stage->setFocus(nullptr);
    stage->setFocus(input.get());
  }
}

void ChooseProfile::applyName(const std::string& name) {
  input->text = name;
  applyName();
}

void ChooseProfile::applyName() {
  Main& m = *main();
  // Spaces around a name are not part of it; names then compare exactly (case counts).
  const std::string& typed = input->text;
  // Example: "  Ann Lee " has its first other character at 2 and its last at 8, so 8 - 2 + 1 = 7
  // characters are kept: "Ann Lee". With nothing but spaces the search gives npos, which must not
  // reach substr as a start, since that would throw.
  const size_t first = typed.find_first_not_of(' ');
  // A copy, not a view of the field: refuse() clears the text that `typed` refers to.
  const std::string name =
      first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  auto data = m.storeData();
  if (auto stored = data ? data->get(StoreKey::savedProfileArray).asList() : nullptr) {
    for (const auto& item : stored->items) {
      UserProfile p = UserProfile::of(item.asRecord());
      if (p && p.Name() == name) return refuse(kTaken);
    }
  }
  if (name.empty()) return refuse(kEmpty);
  // A name is plain text of at most 20 characters: it is shown on every screen and stored.
  if (!platform::isValidUtf8(name) || platform::hasControlCharacter(name)) return refuse(kNotText);
  // Counts characters, not bytes, so twenty two-byte letters (40 bytes) still pass. The count
  // comes after the UTF-8 check, so it only sees well-formed text, and after trimming, so outer
  // spaces do not use up the limit.
  if (platform::utf8CharCount(name) > kMaxNameChars) return refuse(kTooLong);

  UserProfile p(m.platform().date, m.profileArray);
  warning->text.clear();
  // The name must be set before storeNew, which writes the record out at once.
  p.setName(name);
  storeNew(p);
  m.nextEvent(this, "showProfile");
}

// Puts the profile in play, then in the list, then in the store. The list is created on first use.
// Without a store the profile is still in play and listed in memory; just the saving is left out.
void ChooseProfile::storeNew(UserProfile& profile) {
  Main& m = *main();
  m.currentProfile = profile;
  if (!m.profileArray) m.profileArray = platform::List::make();
  m.profileArray->items.push_back(profile.record());
  if (auto data = m.storeData()) data->set(StoreKey::savedProfileArray, m.profileArray);
  if (m.sharedObject) m.sharedObject->flush();
}

// A guest goes through no name check, so the list can hold several profiles with the same guest
// name.
void ChooseProfile::skipFunction() {
  UserProfile p(main()->platform().date, main()->profileArray);  // named "Guest"
  storeNew(p);
  main()->nextEvent(this, "chooseLevel");
}

void ChooseProfile::gridItemClick(const std::string& lastPlayed) {
  Main& m = *main();
  if (!m.profileArray) return;
  // By reference, because a matching entry may be replaced in place below.
  for (auto& item : m.profileArray->items) {
    UserProfile stored = UserProfile::of(item.asRecord());
    if (!stored || stored.LastPlayed() != lastPlayed) continue;
    const bool hadChallenges = stored.hasChallenges();
    UserProfile copy = UserProfile::copyOf(stored);
    m.currentProfile = copy;
    // Without challenges in the stored record, the list entry and the profile in play come from
    // the same copy. With them, the entry stays as it was. Nothing is flushed here.
    if (!hadChallenges) item = copy.record();  // the copy becomes the stored record
    m.nextEvent(this, "showProfile");
    return;
  }
  m.platform().log.write("ChooseProfile: no stored profile '" + lastPlayed + "'");
}

void ChooseProfile::clearAllData() {
  Main& m = *main();
  m.profileArray = platform::List::make();
  if (m.sharedObject) {
    m.sharedObject->clear();  // every key, in memory and on disk
    // The clearing removed this key too; it is set again to the new empty list, the same one
    // main() now holds.
    if (auto data = m.storeData()) data->set(StoreKey::savedProfileArray, m.profileArray);
  }
  // The old grid still shows the erased records, as its rows were added from the former list.
  createDatagrid();
}

void ChooseProfile::backFunction() {
  main()->loadIntro(this);
}
