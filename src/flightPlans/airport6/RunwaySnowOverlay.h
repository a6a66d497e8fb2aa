#pragma once
// The snow lying on runway 34 or runway 27 of airport 6 during a snowfall. It places itself
// over its runway; frame 1 shows the snow, and played from frame 2 it shows the ploughs at
// work, clearing the runway over about 65 s and then holding the cleared runway on its last
// frame. It takes no pointer input.
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

namespace airport6 {

class RunwaySnowOverlay : public platform::Clip {
 public:
  struct Placement {
    double x, y, rotation;
  };
  // "34" or "27"; any other runway is placed as runway 27.
  static Placement placementOf(const std::string& runway);

  RunwaySnowOverlay(const platform::Catalog& catalog, const std::string& runway);

  const std::string& runway() const { return runway_; }
  // The fade-in of a new overlay: alpha from 0.1 to 0.4 over 10 s with a back-in easing,
  // then it stays at 0.4.
  std::shared_ptr<platform::Tween> fadeIn(platform::Scheduler& scheduler, const platform::Scope& scope);
  // The ploughs start: plays from frame 2.
  void startPloughing();

 private:
  std::string runway_;
};

}  // namespace airport6
