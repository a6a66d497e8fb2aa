#pragma once
// A one-line notice, on the title and in the profile chooser, while the player's progress
// cannot be kept (another copy of the game holds the store, the disk is full, the folder
// is read-only, a damaged save file was set aside). Hidden while saving works; it follows
// the store until the screen's scope ends.
#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/store/Store.h"

class SaveNotice : public platform::Sprite {
 public:
  SaveNotice(double width, double height, double textSize);

  // Shows the store's trouble now and whenever it changes, while `scope` lives.
  void follow(const std::shared_ptr<platform::Store>& store, const platform::Scope& scope);
  // The line for a trouble; null when there is nothing to tell.
  static const char* textOf(platform::Store::Trouble trouble);

  std::shared_ptr<platform::TextField> line;

 private:
  void show(platform::Store::Trouble trouble);
};
