#include "general/ShowProfile.h"

#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "sounds/Sounds.h"

ShowProfile::ShowProfile(Main& main) : MenuScreen(&main, "CONTROLLER PROFILE") {}

const std::vector<std::string>& ShowProfile::characters() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const ControllerCharacter& c : ControllerCharacter::all()) v.push_back(c.name);
    return v;
  }();
  return names;
}

void ShowProfile::build() {
  Main& m = *main();
  if (!m.introSongPlaying && m.sounds) {
    m.sounds->stopAll();
    m.sounds->startMusic(7);
  }

  summary = addText("summary", "", 60, 120, 600, 160, 22, true);

  const auto& names = characters();
  for (size_t i = 0; i < names.size(); ++i) {
    std::string c = names[i];
    auto b = addButton(
        "tile" + std::to_string(i + 1), c, 60 + (i % 4) * 230.0, 300 + (i / 4) * 60.0,
        [this, c] { chooseCharacter(c); }, 220);
    b->label->format.size = 15;
  }
  addLink("chooseLevel", "PLAY", 60, 500);
  addLink("trophyCase", "TROPHY CASE", 300, 500);
  addLink("challenges", "CHALLENGES", 540, 500);
  addLink("chooseProfile", "BACK", 60, 690, 160);
  refresh();
}

void ShowProfile::refresh() {
  const UserProfile& p = main()->currentProfile;
  if (!p) {
    summary->text = "No profile chosen";
    return;
  }
  summary->text = "Name: " + p.Name() + "\nRank: " + p.Rank() + "\nLast played: " + p.LastPlayed() +
                  "\nCharacter: " + p.profile();
}

void ShowProfile::chooseCharacter(const std::string& character) {
  Main& m = *main();
  if (!m.currentProfile) return;
  const std::string id = m.currentProfile.LastPlayed();
  m.currentProfile.setProfile(character);
  if (m.profileArray) {
    for (auto& item : m.profileArray->items) {
      UserProfile stored = UserProfile::of(item.asRecord());
      if (stored && stored.LastPlayed() == id) {
        stored.setProfile(character);
        break;
      }
    }
  }
  refresh();
}
