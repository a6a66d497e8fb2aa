#pragma once
// The challenges menu: the twelve entries of its art (the eleven challenges and the tenth,
// a mark earned by 25 crashes in the profile's career and not played), each with a check
// mark from the current profile's completions, and a back button to the level chooser.
// Every button acts on a press. Made without Main: it finds Main as its display parent
// once added. It writes nothing and keeps nothing between visits.
#include <array>
#include <memory>
#include <string>

#include "general/MenuScreen.h"
#include "platform/display/Clip.h"
#include "platform/display/InvisibleButton.h"

class UserProfile;

class Challenges : public MenuScreen {
 public:
  Challenges();

  // challenge1 to challenge12: invisible buttons over the entries (index 0 is challenge1).
  std::array<std::shared_ptr<platform::InvisibleButton>, 12> challengeButtons;
  // checkmark1 to checkmark12: picture 1 empty, picture 2 ticked.
  std::array<std::shared_ptr<platform::Clip>, 12> checkmarks;
  std::shared_ptr<platform::Clip> back;

  // Whether mark n (1 to 12) is ticked for a profile: the challenge's own completion flag
  // (challenge1a for 1), or for mark 10 at least 25 crashes summed over the six airports.
  static bool ticked(const UserProfile& profile, int n);
  // The screen key a press on button n leads to ("" for the tenth, which does nothing).
  static std::string keyOf(int n);
  // The top left of entry n (1 to 12) in the design space.
  static platform::Point entryCorner(int n);

 protected:
  void build() override;

 private:
  void pressed(const std::string& key);
};
