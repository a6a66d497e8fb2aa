#pragma once
// A bird-flock target of challenge 7: a picture of 21 frames holding six birds, `bird1` to
// `bird6`, each flapping on its own. Frame 1 shows the flock at rest (the birds flap out of
// step); frames 2 to 21 are the hit animation, played once: the marker bursts and the birds
// scatter outward and fade; it rests on frame 21. The position is the flock's top left
// corner; the hit box is the bounding box of what the current frame shows. A target lets
// pointer input through, so aircraft can be steered over it.
#include <array>
#include <memory>

#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"

class ChallengeObject : public platform::Clip {
 public:
  static constexpr const char* asset = "ChallengeObject";
  static constexpr const char* birdAsset = "ChallengeBird";
  static constexpr int hitFirstFrame = 2;
  static constexpr int lastFrame = 21;
  static constexpr int birdCount = 6;
  // Where each bird's animation starts when the flock is shown.
  static constexpr std::array<int, birdCount> birdStartFrames = {1, 4, 7, 7, 1, 4};

  explicit ChallengeObject(const platform::Catalog& catalog);

  std::shared_ptr<platform::Clip> bird1, bird2, bird3, bird4, bird5, bird6;
  std::shared_ptr<platform::Clip> bird(int n) const;  // n 1 to 6

  // Plays the hit animation once from frame 2; a second call does nothing.
  void hit();
  bool isHit() const { return hit_; }

 private:
  void placeBirds(int frame);
  bool hit_ = false;
};
