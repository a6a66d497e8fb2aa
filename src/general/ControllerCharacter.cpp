/*
 * Holds the table of character rules and finds a row by name or by profile. Every lookup returns a
 * reference to a static row, so it stays valid for the rest of the program and is never null.
 */
#include "general/ControllerCharacter.h"

#include "tools/UserProfile.h"

const std::vector<ControllerCharacter>& ControllerCharacter::all() {
  // Fields a row leaves out keep the neutral defaults of the struct. An extra speed step and its
  // undoing factor must multiply to 1, or speeds drift with each change: CAUTIOUS CATHY slows to
  // 0.8 x 0.8 = 0.64, and 0.64 x 1.25 x 1.25 brings her back to 1.
  static const std::vector<ControllerCharacter> rows = {
      {.name = "BOSS'S FAVORITE",
       .tip = "BOSS'S FAVORITE:  While the mood metre is in the green the player earnes 50% more salary than "
              "normal.",
       .salaryFactor = 1.5,
       .salaryMood = 13},
      {.name = "NATURAL RINGER",
       .tip = "NATURAL RINGER:  An extra crash is allowed.  Four crashes will end the game.",
       .crashLimit = 4},
      {.name = "COCKY NEW HIRE", .tip = "COCKY NEW HIRE:  This character has the default game settings."},
      {.name = "HIGH STRUNG LIFER",
       .tip = "HIGH STRUNG LIFER:  Earn 25% more salary, but only when the mood metre is orange or green.",
       .salaryFactor = 1.25,
       .salaryMood = 9},
      {.name = "CAUTIOUS CATHY",
       .tip =
           "CAUTIOUS CATHY:  The opposite of Tin Pusher. The 'Slower' button makes planes go 25% slower than "
           "normal.",
       .slowerAfter = 0.8,
       .fromSlowFirst = 1.25},
      {.name = "ROOKIE SAVANT",
       .tip = "ROOKIE SAVANT:  The passenger moods are generally higher while you are on the scopes.",
       .moodDrift = 0.015},
      {.name = "SEASONED VETERAN",
       .tip = "SEASONED VETERAN:  No adverse weather effects or emergencies will occur during your shift.",
       .spared = true},
      {.name = "TIN PUSHER",
       .tip =
           "TIN PUSHER:  Planes move faster. The 'Faster' button makes the planes go 25% faster than normal.",
       .fasterAfter = 1.25,
       .fromFastFirst = 0.8},
  };
  return rows;
}

// Names must match exactly, including case and the apostrophe; otherwise the plain row is
// returned.
const ControllerCharacter& ControllerCharacter::of(const std::string& name) {
  static const ControllerCharacter plain{.name = ""};
  for (const ControllerCharacter& c : all())
    if (name == c.name) return c;
  return plain;
}

const ControllerCharacter& ControllerCharacter::of(const UserProfile& profile) {
  return of(profile ? profile.profile() : std::string());
}
