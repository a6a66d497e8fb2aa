// The pictures a shift keeps decoded while it runs (so that no frame of it waits for one):
// every picture its frames show, and not what none of them shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "flightPlans/Airports.h"
#include "levels/Level.h"
#include "platform/display/Clip.h"
#include "support/GameHarness.h"

namespace {

// The image files of an asset of the catalog.
std::vector<std::string> picturesOf(const platform::Catalog& catalog, const std::string& name) {
  std::vector<std::string> out;
  if (const platform::AssetInfo* asset = catalog.find(name))
    for (size_t i = 0; i < asset->images.size(); ++i)
      out.push_back(catalog.imagePath(*asset, static_cast<int>(i)));
  return out;
}

// The picture files of the clips under `o` that show now.
void shownPictures(const platform::Catalog& catalog, const platform::DisplayObject& o,
                   std::set<std::string>& out) {
  if (!o.visible || o.alpha <= 0) return;
  if (o.kind() == platform::DisplayObject::Kind::Clip) {
    const auto& clip = static_cast<const platform::Clip&>(o);
    const platform::AssetInfo& asset = clip.asset();
    int image = 0;
    if (!asset.frames.empty())
      image =
          asset.frames[static_cast<size_t>(std::clamp(clip.currentFrame(), 1, asset.frameCount()) - 1)].image;
    std::string path = catalog.imagePath(asset, image);
    if (!path.empty()) out.insert(std::move(path));
  }
  for (const auto& child : o.children())
    if (child) shownPictures(catalog, *child, out);
}

class ShiftPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(ShiftPictures, AShiftKeepsWhatItShowsAndNotWhatItNeverShows) {
  GameHarness h;
  h.start();
  h.startScreen(GetParam());
  auto level = h.screen<Level>();
  ASSERT_TRUE(level);
  const platform::Catalog& catalog = h.services().catalog;
  const auto sets = h.services().images.kept();
  ASSERT_EQ(sets.size(), 1u);
  const std::set<std::string> kept(sets[0]->paths.begin(), sets[0]->paths.end());
  // Its own radar maps, not another airport's; nothing of the challenges menu.
  for (int airport = 1; airports::has(airport); ++airport) {
    const airports::RadarMap& map = airports::record(airport).radarMap;
    for (const char* name : {map.smallClip, map.largeClip})
      for (const std::string& path : picturesOf(catalog, name))
        EXPECT_EQ(kept.count(path), airport == level->airport() ? 1u : 0u) << path;
  }
  for (const char* name : {"ChallengesMenu", "ChallengesBackButton", "ChallengeCheckmark"})
    for (const std::string& path : picturesOf(catalog, name)) EXPECT_EQ(kept.count(path), 0u) << path;
  // What its frames show over minutes of play is kept.
  std::set<std::string> shown;
  for (int second = 0; second < 240 && h.screen<Level>() == level; ++second) {
    shownPictures(catalog, *level, shown);
    h.advance(1000);
  }
  ASSERT_GT(shown.size(), 10u);
  for (const std::string& path : shown) EXPECT_EQ(kept.count(path), 1u) << path << " is shown, not kept";
}

INSTANTIATE_TEST_SUITE_P(Shifts, ShiftPictures,
                         ::testing::Values("level1", "level2", "level3", "level4", "level5", "level6",
                                           "challenge7", "challenge11"));

}  // namespace
