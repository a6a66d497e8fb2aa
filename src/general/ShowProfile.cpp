#include "general/ShowProfile.h"

#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "sounds/Sounds.h"

namespace {

constexpr uint32_t kGold = 0xF3D9A4;
constexpr uint32_t kCaption = 0xCFE3F7;
constexpr double kRowTop = 346;  // the best-salary rows, one per airport
constexpr double kRowStep = 54;
constexpr double kTilePitch = 108;

const char* completionTip(int airport) {
  static const char* const texts[] = {
      "Move at least 250 aircraft to complete this level.  (Only 100 is needed to unlock level 2)",
      "Move at least 250 aircraft to complete this level.  (Only 100 is needed to unlock level 3)",
      "Move at least 250 aircraft to complete this level.  (Only 100 is needed to unlock level 4)",
      "Move at least 250 aircraft to complete this level.  (Only 100 is needed to unlock level 5)",
      "Move at least 250 aircraft to complete this level.  (Only 100 is needed to unlock level 6)",
      "\nMove at least 250 aircraft to complete this level."};
  return texts[airport - 1];
}

}  // namespace

ShowProfile::ShowProfile(Main& main)
    : MenuScreen(&main, "", "ShowProfileBackground"), MouseOverPopupOwner(*this, main.platform().catalog) {}

const std::vector<std::string>& ShowProfile::characters() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const ControllerCharacter& ch : ControllerCharacter::all()) v.push_back(ch.name);
    return v;
  }();
  return names;
}

void ShowProfile::build() {
  Main& m = *main();
  const auto& catalog = m.platform().catalog;

  // The fields and pictures of the art.
  Name = addText("Name", "", 48, 104, 530, 40, 30, false, kGold);
  Name->format.bold = true;
  Rank = addText("Rank", "", 48, 146, 530, 28, 20, false, kCaption);
  LastPlayed = addText("LastPlayed", "", 166, 192, 400, 22, 15);
  movements = addText("movements", "", 50, 250, 150, 30, 22);
  mishaps = addText("mishaps", "", 226, 250, 150, 30, 22);
  earnings = addText("earnings", "", 402, 250, 164, 30, 22);
  for (auto* t : {movements.get(), mishaps.get(), earnings.get()}) t->format.bold = true;
  for (int n = 1; n <= 6; ++n) {
    const double y = kRowTop + (n - 1) * kRowStep;
    auto& best = a[n - 1];
    auto& sudden = c[n - 1];
    best = addText("a" + std::to_string(n), "", 120, y + 12, 164, 26, 19);
    sudden = addText("c" + std::to_string(n), "", 306, y + 12, 164, 26, 19);
    best->format.align = sudden->format.align = platform::TextFormat::Align::Center;
    auto mark = std::make_shared<platform::Clip>(catalog, "LevelCompleted");
    mark->name = "level" + std::to_string(n) + "completed";
    mark->x = 506;
    mark->y = y + 2;
    addChild(mark);
    levelCompleted[n - 1] = mark;
    setTip(mark->name, {completionTip(n), 196, y - 10});
  }
  avatar = std::make_shared<platform::Clip>(catalog, "Avatar");
  avatar->name = "avatar";
  avatar->x = 614;
  avatar->y = 104;
  addChild(avatar);

  // The character strip, seen through a window beside its handle.
  auto window = std::make_shared<platform::Sprite>();
  window->name = "tileWindow";
  window->clipRect = platform::Rect{608, 358, 340, 322};
  addChild(window);
  tileContainer = std::make_shared<platform::Sprite>();
  tileContainer->name = "tileContainer";
  tileContainer->x = 612;
  tileContainer->y = stripY(bounds.y);
  window->addChild(tileContainer);
  const auto& rows = ControllerCharacter::all();
  for (size_t i = 0; i < tiles.size() && i < rows.size(); ++i) {
    auto tile = std::make_shared<platform::Sprite>();
    tile->name = "tile" + std::to_string(i + 1);
    tile->y = static_cast<double>(i) * kTilePitch;
    auto back = std::make_shared<platform::Clip>(catalog, "CharacterTile");
    back->x = 165;
    back->y = 50;
    tile->addChild(back);
    auto face = std::make_shared<platform::Clip>(catalog, "CharacterFace");
    face->gotoAndStop(static_cast<int>(i) + 1);
    face->x = 7;
    face->y = 4;
    tile->addChild(face);
    auto label = makeText(rows[i].name, 17, kGold, 206, 48, true);
    label->format.bold = true;
    label->x = 114;
    label->y = 10;
    tile->addChild(label);
    tile->mouseChildren = false;
    tileContainer->addChild(tile);
    tiles[i] = tile;
    setTip(tile->name, {rows[i].tip, 300, 470});  // one place beside the strip
  }
  handle = std::make_shared<platform::Sprite>();
  handle->name = "handle";
  handle->addChild(std::make_shared<platform::Clip>(catalog, "StripHandle"));
  handle->mouseChildren = false;
  handle->x = bounds.x;
  handle->y = bounds.y;
  addChild(handle);

  playButton = addArtButton("playButton", "PLAY", "MenuPlayButton", 828, 104, 164, 64, 26);
  trophyCaseButton = addArtButton("trophyCaseButton", "TROPHY CASE", "MenuSideButton", 828, 180, 164, 56, 16);
  challenges = addArtButton("challenges", "CHALLENGES", "MenuSideButton", 828, 248, 164, 56, 16);
  backButton = addArtButton("backButton", "BACK", "MenuBackButton", 24, 700, 160, 56);

  // 1. The controls.
  for (size_t i = 0; i < tiles.size() && tiles[i]; ++i) {
    const std::string character = rows[i].name;
    tiles[i]->click.connect(scope(), [this, character](platform::PointerEvent&) {
      changeProfile(character);
      showCharacter();
    });
    wireTip(*tiles[i], scope());
  }
  for (const auto& mark : levelCompleted) wireTip(*mark, scope());
  handle->press.connect(scope(), [this](platform::PointerEvent& e) { startDrag(e); });
  handle->move.connect(scope(), [this](platform::PointerEvent&) {
    if (drag_.dragging()) tileContainer->y = stripY(handle->y);
  });
  handle->release.connect(scope(), [this](platform::PointerEvent&) { drag_.stop(); });
  handle->out.connect(scope(), [this](platform::PointerEvent&) { drag_.stop(); });
  for (TextButton* b : {playButton.get(), trophyCaseButton.get(), challenges.get(), backButton.get()})
    highlightOnHover(*b, scope());
  playButton->click.connect(scope(),
                            [this](platform::PointerEvent&) { main()->nextEvent(this, "chooseLevel"); });
  trophyCaseButton->click.connect(scope(),
                                  [this](platform::PointerEvent&) { main()->nextEvent(this, "trophyCase"); });
  // The challenges button acts on the press itself.
  challenges->press.connect(scope(),
                            [this](platform::PointerEvent&) { main()->nextEvent(this, "challenges"); });
  backButton->click.connect(scope(), [this](platform::PointerEvent&) { backFunction(); });

  // 2.-4. The profile's texts, picture, completion marks and sums.
  const UserProfile& p = m.currentProfile;
  if (p) {
    Name->text = p.Name();
    Rank->text = p.Rank();
    LastPlayed->text = p.LastPlayed();
    double earned = 0;
    for (int n = 1; n <= 6; ++n) {
      totalMovements += p.number(UserProfile::kMovements, n);
      totalMishaps += p.number(UserProfile::kMishaps, n);
      earned += p.number(UserProfile::kEarnings, n);
      a[n - 1]->text = platform::formatNumber(p.highScore(n, 1));
      c[n - 1]->text = platform::formatNumber(p.highScore(n, 3));
      if (p.number(UserProfile::kMovements, n) >= kCompletedAt) levelCompleted[n - 1]->gotoAndStop(2);
    }
    movements->text = platform::formatNumber(totalMovements);
    mishaps->text = platform::formatNumber(totalMishaps);
    earnings->text = platform::formatNumber(earned);
  }
  showCharacter();

  // 5. The menu music, once after a shift.
  if (!m.introSongPlaying && m.sounds) {
    m.sounds->stopAll();
    if (m.sounds->musicOn) {
      m.sounds->startMusic(7);
      m.introSongPlaying = true;
    }
  }
}

void ShowProfile::showCharacter() {
  const UserProfile& p = main()->currentProfile;
  const std::string character = p ? p.profile() : "";
  for (const std::string& name : characters())
    if (name == character) return avatar->gotoAndStop(name);
  avatar->gotoAndStop(UserProfile::kDefaultCharacter);  // a text of none of the eight
}

void ShowProfile::changeProfile(const std::string& newProfile) {
  Main& m = *main();
  if (!m.currentProfile || !m.profileArray) return;
  const std::string id = m.currentProfile.LastPlayed();
  for (auto& item : m.profileArray->items) {
    UserProfile stored = UserProfile::of(item.asRecord());
    if (!stored || stored.LastPlayed() != id) continue;
    stored.setProfile(newProfile);
    m.currentProfile.setProfile(newProfile);
  }
}

void ShowProfile::startDrag(platform::PointerEvent& e) {
  drag_.start(*handle, platform::Point{e.stageX, e.stageY}, bounds);
}

void ShowProfile::backFunction() {
  main()->nextEvent(this, "chooseProfile");
}
