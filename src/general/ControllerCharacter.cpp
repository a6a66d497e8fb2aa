#include "general/ControllerCharacter.h"

#include "tools/UserProfile.h"

const std::vector<ControllerCharacter>& ControllerCharacter::all() {
  static const std::vector<ControllerCharacter> rows = {
      {.name = "BOSS'S FAVORITE", .salaryFactor = 1.5, .salaryMood = 13},
      {.name = "NATURAL RINGER", .crashLimit = 4},
      {.name = "COCKY NEW HIRE"},
      {.name = "HIGH STRUNG LIFER", .salaryFactor = 1.25, .salaryMood = 9},
      {.name = "CAUTIOUS CATHY", .slowerAfter = 0.8, .fromSlowFirst = 1.25},
      {.name = "ROOKIE SAVANT", .moodDrift = 0.015},
      {.name = "SEASONED VETERAN", .spared = true},
      {.name = "TIN PUSHER", .fasterAfter = 1.25, .fromFastFirst = 0.8},
  };
  return rows;
}

const ControllerCharacter& ControllerCharacter::of(const std::string& name) {
  static const ControllerCharacter plain{.name = ""};
  for (const ControllerCharacter& c : all())
    if (name == c.name) return c;
  return plain;
}

const ControllerCharacter& ControllerCharacter::of(const UserProfile& profile) {
  return of(profile ? profile.profile() : std::string());
}
