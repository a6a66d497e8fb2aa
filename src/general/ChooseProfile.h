#pragma once
// The profile chooser: a new profile by its typed name (Enter or the submit label), a new
// guest straight to the level chooser, a grid of every stored profile, clearing all saved
// data, and back to the title. Every way off it but back sets the profile in play.
#include <memory>
#include <string>

#include "general/MenuScreen.h"
#include "general/SaveNotice.h"
#include "platform/display/DataGrid.h"
#include "platform/display/InvisibleButton.h"
#include "platform/display/TextField.h"
#include "tools/UserProfile.h"

class ChooseProfile : public MenuScreen {
 public:
  explicit ChooseProfile(Main& main);

  std::shared_ptr<platform::TextField> input;
  std::shared_ptr<platform::TextField> warning;
  std::shared_ptr<platform::InvisibleButton> submitButton;
  std::shared_ptr<TextButton> skipButton;
  std::shared_ptr<TextButton> backButton;
  std::shared_ptr<platform::InvisibleButton> clearAllButton;
  std::shared_ptr<platform::Sprite> datagridContainer;
  std::shared_ptr<platform::DataGrid> datagrid;
  // Shown while progress cannot be kept.
  std::shared_ptr<SaveNotice> saveNotice;

  // The name in `input`, without the spaces around it: refused with a message in `warning`
  // when taken, empty (or only spaces), not plain text or too long; otherwise a new stored
  // profile of that name, then "showProfile".
  void applyName();
  // The same with `name` typed into the field first.
  void applyName(const std::string& name);
  void backFunction();
  void skipFunction();
  // A row chosen: the profile in play becomes a copy of the first stored record with the
  // row's LastPlayed (sharing its best-salary records); on to "showProfile".
  void gridItemClick(const std::string& lastPlayed);
  // Erases every key of the store, in memory and on disk; the screen stays.
  void clearAllData();

  static constexpr size_t kMaxNameChars = 20;
  // The refusals.
  static constexpr const char* kTaken = "That name has been taken";
  static constexpr const char* kEmpty = "Please enter a name";
  static constexpr const char* kNotText = "Please use letters, numbers and signs only";
  static constexpr const char* kTooLong = "Please use at most 20 characters";

 protected:
  void build() override;

 private:
  void refuse(const char* message);
  void createDatagrid();
  void storeNew(UserProfile& profile);
};
