#pragma once
// The profile chooser (plain form): a name entry, a guest button, one row per stored
// profile, a clear button and a back button to the title.
#include <memory>
#include <string>

#include "general/MenuScreen.h"
#include "platform/display/TextField.h"

class ChooseProfile : public MenuScreen {
 public:
  explicit ChooseProfile(Main& main);

  std::shared_ptr<platform::TextField> nameInput;

  // A typed name accepted (Enter): a new profile of that name, stored; on to "showProfile".
  // An empty name is ignored.
  void acceptName(const std::string& name);
  // The guest button: a new "Guest" profile, stored; on to "chooseLevel".
  void chooseGuest();
  // A row chosen: the profile in play becomes a copy of the first stored record with that
  // LastPlayed (sharing its best-salary records); on to "showProfile".
  void chooseRow(const std::string& lastPlayed);
  // The clear button: a new empty list and an emptied store; the screen stays.
  void clearProfiles();
  void back();

 protected:
  void build() override;

 private:
  void addNewProfile(const std::string& name, const std::string& nextKey);
  void buildRows();
  std::shared_ptr<platform::Sprite> rows_;
};
