#include "general/ChooseProfile.h"

#include "general/Main.h"
#include "general/Vocabulary.h"

ChooseProfile::ChooseProfile(Main& main) : MenuScreen(&main, "CHOOSE A PROFILE") {}

void ChooseProfile::build() {
  addText("prompt", "Type your name and press Enter:", 60, 120, 420, 28);

  nameInput = std::make_shared<platform::TextField>();
  nameInput->name = "nameInput";
  nameInput->input = true;
  nameInput->maxChars = 20;
  nameInput->background = true;
  nameInput->border = true;
  nameInput->format.size = 24;
  nameInput->width = 420;
  nameInput->height = 40;
  nameInput->x = 60;
  nameInput->y = 156;
  nameInput->enter.connect(scope(), [this] { acceptName(nameInput->text); });
  addChild(nameInput);

  addButton(
      "ok", "OK", 500, 152, [this] { acceptName(nameInput->text); }, 120);
  addButton(
      "guest", "PLAY AS GUEST", 60, 220, [this] { chooseGuest(); }, 300);
  addButton(
      "clear", "CLEAR ALL PROFILES", 664, 690, [this] { clearProfiles(); }, 300);
  addButton(
      "back", "BACK", 60, 690, [this] { back(); }, 160);

  rows_ = std::make_shared<platform::Sprite>();
  addChild(rows_);
  buildRows();
}

void ChooseProfile::buildRows() {
  rows_->removeAllChildren();
  auto list = main()->profileArray;
  if (!list) return;
  double y = 300;
  for (size_t i = 0; i < list->items.size() && y < 660; ++i) {
    UserProfile p = UserProfile::of(list->items[i].asRecord());
    if (!p) continue;
    TextButton::Style style;
    style.width = 904;
    style.height = 40;
    style.textSize = 18;
    style.fill = 0x24476B;
    auto row = std::make_shared<TextButton>(main()->platform().catalog, p.Name() + "   -   " + p.LastPlayed(),
                                            style);
    row->name = "row" + std::to_string(i);
    row->x = 60;
    row->y = y;
    std::string id = p.LastPlayed();
    row->click.connect(scope(), [this, id](platform::PointerEvent&) { chooseRow(id); });
    rows_->addChild(row);
    y += 48;
  }
}

void ChooseProfile::addNewProfile(const std::string& name, const std::string& nextKey) {
  Main& m = *main();
  UserProfile p(m.platform().date, m.profileArray);
  p.setName(name);
  m.currentProfile = p;
  if (!m.profileArray) m.profileArray = platform::List::make();
  m.profileArray->items.push_back(p.record());
  if (auto data = m.storeData()) data->set(StoreKey::savedProfileArray, m.profileArray);
  if (m.sharedObject) m.sharedObject->flush();
  m.nextEvent(this, nextKey);
}

void ChooseProfile::acceptName(const std::string& name) {
  if (name.empty()) return;
  addNewProfile(name, "showProfile");
}

void ChooseProfile::chooseGuest() {
  addNewProfile("Guest", "chooseLevel");
}

void ChooseProfile::chooseRow(const std::string& lastPlayed) {
  Main& m = *main();
  if (!m.profileArray) return;
  for (auto& item : m.profileArray->items) {
    UserProfile stored = UserProfile::of(item.asRecord());
    if (!stored || stored.LastPlayed() != lastPlayed) continue;
    const bool hadChallenges = stored.hasChallenges();
    UserProfile copy = UserProfile::copyOf(stored);
    m.currentProfile = copy;
    if (!hadChallenges) item = copy.record();  // the copy becomes the stored record
    m.nextEvent(this, "showProfile");
    return;
  }
  m.platform().log.write("ChooseProfile: no stored profile '" + lastPlayed + "'");
}

void ChooseProfile::clearProfiles() {
  Main& m = *main();
  m.profileArray = platform::List::make();
  if (m.sharedObject) {
    m.sharedObject->clear();
    if (auto data = m.storeData()) data->set(StoreKey::savedProfileArray, m.profileArray);
  }
  buildRows();
}

void ChooseProfile::back() {
  main()->loadIntro(this);
}
