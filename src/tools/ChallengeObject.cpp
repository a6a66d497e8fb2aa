#include "tools/ChallengeObject.h"

#include <cmath>

namespace {

// Each bird's place at rest (its centre, in the flock's pixels) and the way it flees.
struct Perch {
  double x, y;
  double dx, dy;  // unit direction of its escape
};
constexpr std::array<Perch, ChallengeObject::birdCount> perches = {{
    {46, 14, 0.2, -1.0},
    {22, 28, -0.9, -0.45},
    {68, 26, 0.9, -0.4},
    {34, 50, -0.8, 0.6},
    {60, 52, 0.75, 0.65},
    {80, 40, 1.0, 0.1},
}};
// How far a bird flies in the twenty frames of the hit animation, px.
constexpr double escapeDistance = 90;

}  // namespace

ChallengeObject::ChallengeObject(const platform::Catalog& catalog) : Clip(catalog, asset) {
  name = asset;
  mouseEnabled = false;
  mouseChildren = false;
  std::array<std::shared_ptr<platform::Clip>*, birdCount> slots = {&bird1, &bird2, &bird3,
                                                                   &bird4, &bird5, &bird6};
  for (int i = 0; i < birdCount; ++i) {
    auto b = std::make_shared<platform::Clip>(catalog, birdAsset);
    b->name = "bird" + std::to_string(i + 1);
    b->mouseEnabled = false;
    b->mouseChildren = false;
    addChild(b);
    // Out of step: each bird starts its flapping at its own frame.
    b->gotoAndPlay(birdStartFrames[static_cast<size_t>(i)]);
    *slots[static_cast<size_t>(i)] = std::move(b);
  }
  placeBirds(1);
  for (int f = hitFirstFrame; f < lastFrame; ++f) addFrameAction(f, [this, f] { placeBirds(f); });
  addFrameAction(lastFrame, [this] {
    placeBirds(lastFrame);
    stop();
  });
}

std::shared_ptr<platform::Clip> ChallengeObject::bird(int n) const {
  switch (n) {
    case 1:
      return bird1;
    case 2:
      return bird2;
    case 3:
      return bird3;
    case 4:
      return bird4;
    case 5:
      return bird5;
    case 6:
      return bird6;
    default:
      return nullptr;
  }
}

void ChallengeObject::hit() {
  if (hit_) return;
  hit_ = true;
  gotoAndPlay(hitFirstFrame);
}

// At rest every bird sits on its perch; through the hit animation it flies off along its
// escape line, speeding up, and fades out by the last frame.
void ChallengeObject::placeBirds(int frame) {
  const double t = frame <= 1 ? 0 : static_cast<double>(frame - 1) / (lastFrame - 1);
  const double along = escapeDistance * (0.4 * t + 0.6 * t * t);
  for (int i = 0; i < birdCount; ++i) {
    const Perch& p = perches[static_cast<size_t>(i)];
    const std::shared_ptr<platform::Clip>& b = bird(i + 1);
    b->x = p.x + p.dx * along;
    b->y = p.y + p.dy * along;
    b->alpha = 1 - t;
    b->visible = frame < lastFrame;
  }
}
