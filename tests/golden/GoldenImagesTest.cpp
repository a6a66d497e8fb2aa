// Golden pictures: a few screens rendered by the snapshot tool (headless backend, virtual
// clock, seed 1, SDL's software renderer) and compared with the references stored in this
// folder. On a mismatch the new picture and a diff picture are written to the build folder.
// ATC_RECORD_GOLDEN=1 rewrites the references instead (see README.md here).
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "GoldenPictures.h"

extern char** environ;

namespace {

// The renderer is deterministic: on one machine a render matches its reference exactly
// (the sanitizer build included). The tolerance only absorbs what an update of the drawing
// libraries may bring (SDL's blending and scaling, librsvg's and FreeType's antialiasing
// rounding): edge pixels shifted by a few levels. 8 of 255 per channel is invisible and
// covers that; 1 pixel in 5000 may still move further (13 of the bar, 39 of a half-size
// screen), for the odd edge pixel rounding across. One changed digit of the bar's counters
// moves about 45 pixels, so it fails, as does a button, label or aircraft moved, missing or
// recoloured.
constexpr golden::Tolerance kTolerance{.channel = 8, .pixelShare = 0.0002};

struct GoldenCase {
  const char* name;                                // the reference is tests/golden/<name>.png
  std::vector<std::string> args;                   // the snapshot tool's command line
  int cropX = 0, cropY = 0, cropW = 0, cropH = 0;  // the part compared; no width: all of it
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

std::string percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %%", share * 100);
  return text;
}

// Full screens at half size keep the references small and also check the stretch onto a
// smaller screen; the bar is compared at full size, where its small labels are sharp.
const GoldenCase kCases[] = {
    {"hud_bar", {"--screen", "hud_bar"}, 0, 704, 1024, 64},
    {"panel_inbound", {"--screen", "panel_inbound", "--size", "512x384"}},
    {"shift_airport2", {"--screen", "shift", "--airport", "2", "--seconds", "60", "--size", "512x384"}},
    {"menu_choose_level",
     {"--screen", "menu", "--key", "chooseLevel", "--fixture", "1", "--size", "512x384"}},
    {"weather_hurricane",
     {"--screen", "career", "--airport", "3", "--weather", "1", "--movements", "74", "--seconds", "20",
      "--size", "512x384"}},
    {"weather_snow",
     {"--screen", "career", "--airport", "6", "--weather", "1", "--movements", "78", "--seconds", "7",
      "--size", "512x384"}},
    {"weather_sandstorm",
     {"--screen", "career", "--airport", "4", "--weather", "1", "--movements", "1", "--seconds", "64",
      "--size", "512x384"}},
};

const std::string kReferenceFolder = ATC_SOURCE_DIR "/tests/golden";
const std::string kOutputFolder = ATC_BUILD_DIR "/tests/golden";

// Runs the snapshot tool without a shell; its exit code, or -1.
int runSnapshot(std::vector<std::string> args) {
  std::vector<char*> argv;
  std::string tool = ATC_SNAPSHOT_TOOL;
  argv.push_back(tool.data());
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool recording() {
  const char* v = std::getenv("ATC_RECORD_GOLDEN");
  return v && std::string(v) == "1";
}

class GoldenImages : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenImages, RenderMatchesReference) {
  const GoldenCase& c = GetParam();
  std::filesystem::create_directories(kOutputFolder);
  const std::string rendered = kOutputFolder + "/" + c.name + "-render.png";
  const std::string fresh = kOutputFolder + "/" + c.name + "-new.png";
  const std::string diff = kOutputFolder + "/" + c.name + "-diff.png";
  const std::string reference = kReferenceFolder + "/" + c.name + ".png";
  std::error_code ec;
  std::filesystem::remove(fresh, ec);
  std::filesystem::remove(diff, ec);

  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--seed", "1", "--out", rendered});
  ASSERT_EQ(runSnapshot(args), 0) << "the snapshot tool failed for " << c.name;
  platform::Image actual = golden::loadPng(rendered);
  ASSERT_GT(actual.width, 0) << "cannot read " << rendered;
  if (c.cropW > 0) actual = golden::crop(actual, c.cropX, c.cropY, c.cropW, c.cropH);

  const platform::Image expected = golden::loadPng(reference);
  if (recording()) {
    if (golden::compare(actual, expected, 0).differing == 0 && expected.width > 0) return;
    ASSERT_TRUE(golden::savePng(actual, reference)) << "cannot write " << reference;
    std::printf("recorded %s\n", reference.c_str());
    return;
  }
  ASSERT_GT(expected.width, 0) << "no reference " << reference
                               << " (record it with scripts/record-golden, then look at it)";

  const golden::Comparison result = golden::compare(actual, expected, kTolerance.channel);
  if (result.matches(kTolerance)) return;
  golden::savePng(actual, fresh);
  if (result.sameSize) golden::savePng(golden::diffPicture(actual, expected, kTolerance.channel), diff);
  ADD_FAILURE() << c.name << ": the render differs from its reference\n"
                << (result.sameSize ? "" : "  (the sizes differ)\n") << "  " << result.differing << " of "
                << result.total << " pixels differ by more than " << kTolerance.channel << " ("
                << percent(static_cast<double>(result.differing) / static_cast<double>(result.total))
                << ", allowed " << percent(kTolerance.pixelShare) << "), largest step " << result.largestStep
                << "\n  new picture: " << fresh << (result.sameSize ? "\n  diff picture: " + diff : "")
                << "\n  reference:   " << reference;
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenImages, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return std::string(info.param.name);
                         });

// The comparison itself: where a pixel starts to count, and when a picture stops matching.
TEST(GoldenComparison, CountsPixelsBeyondTheChannelTolerance) {
  platform::Image reference{.width = 10, .height = 10, .pixels = std::vector<uint32_t>(100, 0xFF204060u)};
  struct Row {
    const char* what;
    uint32_t pixel;
    int changed;
    long long differing, drifting;
    bool matches;  // at 8 levels and 2 %
  };
  const Row rows[] = {
      {"identical", 0xFF204060u, 0, 0, 0, true},
      {"8 levels up in red, within", 0xFF284060u, 5, 0, 5, true},
      {"8 levels down in blue, within", 0xFF204058u, 5, 0, 5, true},
      {"9 levels in green, beyond", 0xFF204960u, 2, 2, 0, true},
      {"alpha counts too", 0xF0204060u, 2, 2, 0, true},
      {"three pixels beyond: over 2 %", 0xFF204069u, 3, 3, 0, false},
  };
  const golden::Tolerance tolerance{.channel = 8, .pixelShare = 0.02};
  for (const Row& r : rows) {
    platform::Image actual = reference;
    for (int i = 0; i < r.changed; ++i) actual.pixels[i * 7] = r.pixel;
    const golden::Comparison c = golden::compare(actual, reference, tolerance.channel);
    EXPECT_EQ(c.differing, r.differing) << r.what;
    EXPECT_EQ(c.drifting, r.drifting) << r.what;
    EXPECT_EQ(c.matches(tolerance), r.matches) << r.what;
  }
  platform::Image smaller{.width = 10, .height = 9, .pixels = std::vector<uint32_t>(90, 0xFF204060u)};
  EXPECT_FALSE(golden::compare(smaller, reference, 8).matches(tolerance)) << "a picture of another size";
}

TEST(GoldenComparison, CropsAndRoundTripsThroughPng) {
  platform::Image image{.width = 4, .height = 3};
  for (int i = 0; i < 12; ++i) image.pixels.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x10203));
  const platform::Image part = golden::crop(image, 1, 1, 5, 1);  // clipped at the right edge
  ASSERT_EQ(part.width, 3);
  ASSERT_EQ(part.height, 1);
  EXPECT_EQ(part.at(0, 0), image.at(1, 1));
  EXPECT_EQ(part.at(2, 0), image.at(3, 1));

  std::filesystem::create_directories(kOutputFolder);
  const std::string path = kOutputFolder + "/round-trip.png";
  ASSERT_TRUE(golden::savePng(image, path));
  const platform::Image back = golden::loadPng(path);
  EXPECT_EQ(back.width, 4);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_EQ(golden::loadPng(kOutputFolder + "/no-such-file.png").width, 0);
}

}  // namespace
