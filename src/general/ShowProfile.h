#pragma once
// The profile summary (plain form): the profile's name, rank and last play, the character
// picker, and the ways on to the level chooser, trophy case, challenges or back.
#include <memory>
#include <string>
#include <vector>

#include "general/MenuScreen.h"
#include "platform/display/TextField.h"

class ShowProfile : public MenuScreen {
 public:
  explicit ShowProfile(Main& main);

  // The eight controller characters, tile 1 to 8.
  static const std::vector<std::string>& characters();

  std::shared_ptr<platform::TextField> summary;
  // Sets the character of the profile in play and of its stored record (no flush).
  void chooseCharacter(const std::string& character);

 protected:
  void build() override;

 private:
  void refresh();
};
