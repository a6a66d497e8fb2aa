#pragma once
// The title screen: the airport at dusk and three buttons. Once added it finds Main as its
// parent and wires them: play leads on to the profile chooser; the web-site and
// instructions buttons open the maker's pages in the browser and stay on the title.
#include <memory>

#include "general/SaveNotice.h"
#include "general/TextButton.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"

namespace platform {
struct Platform;
class Stage;
}  // namespace platform

class Main;

class Intro : public platform::Sprite {
 public:
  explicit Intro(platform::Platform& platform);

  std::shared_ptr<platform::Clip> background;
  std::shared_ptr<TextButton> playButton;
  std::shared_ptr<TextButton> websiteButton;
  std::shared_ptr<TextButton> instructionsButton;
  // Shown while progress cannot be kept.
  std::shared_ptr<SaveNotice> saveNotice;

  // Ends the button handlers; Main calls it when the title is left.
  void closeScreen() { scope_.end(); }

 protected:
  void onStageChanged(platform::Stage* stage) override;

 private:
  void wire(Main& main);
  platform::Scope scope_;
  bool wired_ = false;
};
