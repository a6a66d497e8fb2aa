#pragma once
// The controller characters a profile can play, one row each: how the character changes
// the rules of a shift. A row's neutral values (factor 1, the plain drift and crash limit)
// leave a rule as it is for every other character.
#include <string>
#include <vector>

class UserProfile;

struct ControllerCharacter {
  const char* name;
  // What the profile summary's tip says of the character.
  const char* tip = "";
  // A booking is multiplied by salaryFactor while the passenger mood is at least salaryMood.
  double salaryFactor = 1;
  double salaryMood = 0;
  // The passenger mood added at every second of the shift.
  double moodDrift = 0.012;
  // The crashes that end a career shift (sudden death ends it at the first, whoever plays).
  int crashLimit = 3;
  // The speed steps: slower multiplies the speeds by 0.8 and faster by 1.25; a character
  // adds a step of its own after the plain one (slowerAfter, fasterAfter) and takes back
  // the other's own step first when it leaves that speed (fromFastFirst when slowing from
  // fast, fromSlowFirst when speeding up from slow). A factor of 1 is no step.
  double slowerAfter = 1;
  double fasterAfter = 1;
  double fromFastFirst = 1;
  double fromSlowFirst = 1;
  // A career shift sends this character neither weather nor emergencies, whatever the level
  // chooser's switches say.
  bool spared = false;

  // The eight characters in the order the profile summary shows them.
  static const std::vector<ControllerCharacter>& all();
  // The row of a character name; any other name (none, or a guest) plays by the plain rules.
  static const ControllerCharacter& of(const std::string& name);
  // The row of the profile's character (no profile: the plain rules).
  static const ControllerCharacter& of(const UserProfile& profile);
};
