#pragma once
// The level chooser (plain form): play style, traffic intensity, weather and emergencies,
// and the six airports. Building it opens every airport of the profile in play (no flush).
#include <memory>

#include "general/MenuScreen.h"
#include "platform/display/TextField.h"

class ChooseLevel : public MenuScreen {
 public:
  explicit ChooseLevel(Main& main);

  std::shared_ptr<platform::TextField> settingsText;
  void setLevelStyle(int style);          // 1 endurance, 3 sudden death
  void setTrafficIntensity(double value);  // a whole number 0..10
  void toggleWeather();
  void toggleEmergencies();

 protected:
  void build() override;

 private:
  void refresh();
};
