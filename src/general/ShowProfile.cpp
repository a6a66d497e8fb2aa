/*
 * Lays out the profile summary from one table, then fills it from the profile in play. build()
 * first has lay() place the table's pieces and only then fetches them by name through laid(), so a
 * name in the table and its use in build() must change together. The signals wired there lead to
 * another screen through Main::nextEvent, move the character strip, or pass a clicked tile to
 * changeProfile() and then showCharacter(), which reads the choice back from Main's
 * currentProfile.
 */
#include "general/ShowProfile.h"

#include "flightPlans/Airports.h"
#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "sounds/Sounds.h"

namespace {

using Piece = MenuLayout::Kind;

constexpr uint32_t kGold = 0xF3D9A4;
constexpr uint32_t kCaption = 0xCFE3F7;

// The tip of airport n's completion mark: the rule, and what its first hundred movements open.
std::string completionTip(int airport) {
  // The number comes from the constant that build() tests, so tip and mark cannot disagree. An
  // airport without unlock text gets a line break and the rule; the others get the rule, two
  // spaces and their unlock text.
  const std::string rule =
      "Move at least " + std::to_string(ShowProfile::kCompletedAt) + " aircraft to complete this level.";
  const std::string opens = airports::record(airport).unlockTip;
  return opens.empty() ? "\n" + rule : rule + "  " + opens;  // one line: the tip's middle
}

// A character tile's name and tip, tile 1 to 8.
std::string characterName(int tile) {
  // Tiles count from 1 and the list from 0, so tile 1 reads entry 0; a tile of 0 would turn into a
  // huge index through the unsigned cast.
  return ControllerCharacter::all()[static_cast<size_t>(tile - 1)].name;
}
std::string characterTip(int tile) {
  return ControllerCharacter::all()[static_cast<size_t>(tile - 1)].tip;
}

}  // namespace

// Bases are constructed in the order the class lists them, so the MenuScreen part already exists
// when the popup owner receives *this.
ShowProfile::ShowProfile(Main& main)
    : MenuScreen(&main, "", "ShowProfileBackground"), MouseOverPopupOwner(*this, main.platform().catalog) {}

const std::vector<std::string>& ShowProfile::characters() {
  // Filled once, on the first call, in the order of ControllerCharacter::all(); later calls return
  // the same list.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const ControllerCharacter& ch : ControllerCharacter::all()) v.push_back(ch.name);
    return v;
  }();
  return names;
}

const MenuLayout::Table& ShowProfile::layout() {
  // The "#" in a name stands for the copy's number: "a#" with count 6 gives a1 to a6, 54 pixels
  // apart, from y 358 down to 628. The strip starts where stripY() puts it for the top of the
  // handle's track: 365.35 - 2.65 * (373 - 371) = 360.05, just inside the window that begins at
  // 358.
  static const MenuLayout::Table table = {
      {Piece::Text, "Name", {48, 104, 530, 40}, {.size = 30, .color = kGold, .bold = true}},
      {Piece::Text, "Rank", {48, 146, 530, 28}, {.size = 20, .color = kCaption}},
      {Piece::Text, "LastPlayed", {166, 192, 400, 22}, {.size = 15}},
      {Piece::Text, "movements", {50, 250, 150, 30}, {.size = 22, .bold = true}},
      {Piece::Text, "mishaps", {226, 250, 150, 30}, {.size = 22, .bold = true}},
      {Piece::Text, "earnings", {402, 250, 164, 30}, {.size = 22, .bold = true}},
      // A line per airport: the best salaries in both play styles and the completion mark.
      {Piece::Repeat,
       "",
       {},
       {},
       {.count = 6, .dy = 54},
       {
           {Piece::Text, "a#", {120, 358, 164, 26}, {.size = 19, .centred = true}},
           {Piece::Text, "c#", {306, 358, 164, 26}, {.size = 19, .centred = true}},
           {Piece::Picture,
            "level#completed",
            {506, 348, 44, 44},
            {.art = "LevelCompleted", .tipOf = completionTip, .tipAt = {196, 336}}},
       }},
      {Piece::Picture, "avatar", {614, 104, 200, 222}, {.art = "Avatar"}},
      // The character strip (eight tiles 108 apart), seen through a window beside its handle.
      {Piece::Window,
       "tileWindow",
       {608, 358, 340, 322},
       {},
       {},
       {{Piece::Group,
         "tileContainer",
         {612, stripY(bounds.y), 330, 856},
         {},
         {},
         {{Piece::Group,
           "tile#",
           {0, 0, 330, 100},
           {.whole = true, .tipOf = characterTip, .tipAt = {300, 470}, .tipStays = true},
           {.count = 8, .dy = 108},
           {
               {Piece::Picture, "", {165, 50, 330, 100}, {.art = "CharacterTile"}},
               {Piece::Picture, "", {7, 4, 90, 90}, {.art = "CharacterFace", .frameOfCopy = true}},
               {Piece::Text,
                "",
                {114, 10, 206, 48},
                {.textOf = characterName, .size = 17, .color = kGold, .bold = true, .multiline = true}},
           }}}}}},
      {Piece::Group,
       "handle",
       {bounds.x, bounds.y, 40, 64},
       {.whole = true},
       {},
       {{Piece::Picture, "", {0, 0, 40, 64}, {.art = "StripHandle"}}}},
      {Piece::Button,
       "playButton",
       {828, 104, 164, 64},
       {.art = "MenuPlayButton", .text = "PLAY", .size = 26}},
      {Piece::Button,
       "trophyCaseButton",
       {828, 180, 164, 56},
       {.art = "MenuSideButton", .text = "TROPHY CASE", .size = 16}},
      {Piece::Button,
       "challenges",
       {828, 248, 164, 56},
       {.art = "MenuSideButton", .text = "CHALLENGES", .size = 16}},
      {Piece::Button, "backButton", {24, 700, 160, 56}, {.art = "MenuBackButton", .text = "BACK"}},
  };
  return table;
}

void ShowProfile::build() {
  Main& m = *main();
  for (const MenuLayout::Placed& placed : lay(layout())) {
    // Tips are filed under the placed object's own name, so the copies level1completed to
    // level6completed each keep the text of their airport.
    if (!placed.row->hasTip()) continue;
    setTip(placed.object->name, {placed.tip, placed.tipAt.x, placed.tipAt.y});
    wireTip(*placed.object, scope());
  }
  Name = laid<platform::TextField>("Name");
  Rank = laid<platform::TextField>("Rank");
  LastPlayed = laid<platform::TextField>("LastPlayed");
  movements = laid<platform::TextField>("movements");
  mishaps = laid<platform::TextField>("mishaps");
  earnings = laid<platform::TextField>("earnings");
  for (int n = 1; n <= 6; ++n) {
    const std::string number = std::to_string(n);
    a[n - 1] = laid<platform::TextField>("a" + number);
    c[n - 1] = laid<platform::TextField>("c" + number);
    levelCompleted[n - 1] = laid<platform::Clip>("level" + number + "completed");
  }
  avatar = laid<platform::Clip>("avatar");
  tileContainer = laid<platform::Sprite>("tileContainer");
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = laid<platform::Sprite>("tile" + std::to_string(i + 1));
  handle = laid<platform::Sprite>("handle");
  playButton = laid<TextButton>("playButton");
  trophyCaseButton = laid<TextButton>("trophyCaseButton");
  challenges = laid<TextButton>("challenges");
  backButton = laid<TextButton>("backButton");

  // 1. The controls.
  for (size_t i = 0; i < tiles.size(); ++i) {
    const std::string character = characterName(static_cast<int>(i) + 1);
    // The handler holds its own copy of the name, as the local ends with each pass.
    // changeProfile() has to run first, since showCharacter() shows what the profile in play holds
    // by then.
    tiles[i]->click.connect(scope(), [this, character](platform::PointerEvent&) {
      changeProfile(character);
      showCharacter();
    });
  }
  handle->press.connect(scope(), [this](platform::PointerEvent& e) { startDrag(e); });
  handle->move.connect(scope(), [this](platform::PointerEvent&) {
    // Moves count only during a drag. Each pixel of the handle shifts the strip 2.65 the other
    // way: at the track's end, y 579, the strip stands at 365.35 - 551.2 = -185.85 and its 856
    // pixels end at 670.15, above the window's bottom edge at 680.
    if (drag_.dragging()) tileContainer->y = stripY(handle->y);
  });
  handle->release.connect(scope(), [this](platform::PointerEvent&) { drag_.stop(); });
  // Leaving the handle ends the drag just as letting go does, so a pointer that slips off must
  // press again.
  handle->out.connect(scope(), [this](platform::PointerEvent&) { drag_.stop(); });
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
  // Without a profile the texts and marks stay as laid out.
  if (p) {
    Name->text = p.Name();
    Rank->text = p.Rank();
    LastPlayed->text = p.LastPlayed();
    double earned = 0;
    for (int n = 1; n <= 6; ++n) {
      // The two totals are members and are added to, relying on their starting value of 0; the
      // earnings serve only their text and stay local.
      totalMovements += p.number(UserProfile::kMovements, n);
      totalMishaps += p.number(UserProfile::kMishaps, n);
      earned += p.number(UserProfile::kEarnings, n);
      a[n - 1]->text = platform::formatNumber(p.highScore(n, 1));
      c[n - 1]->text = platform::formatNumber(p.highScore(n, 3));
      // 249 movements leave the mark as it is, 250 turn it to frame 2.
      if (p.number(UserProfile::kMovements, n) >= kCompletedAt) levelCompleted[n - 1]->gotoAndStop(2);
    }
    movements->text = platform::formatNumber(totalMovements);
    mishaps->text = platform::formatNumber(totalMishaps);
    earnings->text = platform::formatNumber(earned);
  }
  showCharacter();

  // 5. The menu music, once after a shift.
  if (!m.introSongPlaying && m.sounds) {
    // All sounds stop even when music is off. The flag is set only when the music is started, so
    // with music off the next visit comes through here again, while with music on it leaves the
    // song running.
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
  // The name doubles as a frame label of the avatar picture, so it is checked against the list
  // before it is used.
  for (const std::string& name : characters())
    if (name == character) return avatar->gotoAndStop(name);
  avatar->gotoAndStop(UserProfile::kDefaultCharacter);  // a text of none of the eight
}

void ShowProfile::changeProfile(const std::string& newProfile) {
  Main& m = *main();
  if (!m.currentProfile || !m.profileArray) return;
  // LastPlayed serves as the key that ties the profile in play to its stored records.
  const std::string id = m.currentProfile.LastPlayed();
  for (auto& item : m.profileArray->items) {
    UserProfile stored = UserProfile::of(item.asRecord());
    // Entries that give no profile are passed over, and the loop goes on after a match because
    // several records may share the text.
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
