// Every sound the game plays is made by the asset build: music, engine noises, effects, the
// closing squelch and the three pilot voice sets with every word and phrase.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetFiles.h"

using namespace assets_test;

namespace {

// The words of one voice set, by clip name (the set's prefix comes in front).
const std::vector<std::string>& voiceWords() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // word added here is at once demanded of all three voice sets, as a file and in the index.
  static const std::vector<std::string> words = {
      "cockpit",
      // digits
      "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
      // airline words
      "bigjet", "starburst", "slamjet", "bluestar", "budget", "cougar", "viper", "voodoo", "nightmare", "bam",
      // runway words
      "runway", "left", "right",
      // one phrase per reply key ("losing_control" is the clip "emergency")
      "request_taxi", "ready_for_departure", "on_the_pushback", "hold_short", "line_up",
      "cleared_for_takeoff", "cleared_immediate_takeoff", "abort_takeoff", "cross", "going_around",
      "slow_down", "speed_up", "expedite_off", "hold_overhead", "roger", "will_land", "thank_you",
      "right_turn", "left_turn", "taxiing_to", "will", "is", "cleared_to_land", "engine_failure",
      "hydraulic_failure", "emergency", "birdstrike", "medical_emergency", "engine_fire", "fire_on_board",
      "returning_to_land", "terrorist_hijack"};
  return words;
}

const std::vector<std::string>& songs() {
  static const std::vector<std::string> names = {"Song1", "Song2", "Song3", "Song4", "Song5", "Song6"};
  return names;
}

// Works on a copy of songs(), so the shared list stays at its six names. Each word is added once
// per prefix, as in "v2_roger": 6 songs, 14 effects and 3 times 56 words make 188 names.
std::vector<std::string> allSoundNames() {
  std::vector<std::string> names = songs();
  for (const char* n :
       {"Landing1", "Landing2", "Landing3", "Landing4", "ArrivalFighter", "takeoff1", "takeoff3", "takeoff4",
        "DepartureConcorde", "DepartureFighter", "Crash", "BirdSound", "JetFlyBy", "Gap"})
    names.push_back(n);
  for (const char* prefix : {"v1_", "v2_", "v3_"})
    for (const auto& w : voiceWords()) names.push_back(prefix + w);
  return names;
}

std::string soundPath(const std::string& name) {
  return assetDir() + "/sounds/" + name + ".wav";
}

// index.json: {"sounds": {"name": ms, ...}}
std::map<std::string, long> readIndex() {
  std::map<std::string, long> index;
  const std::string text = readFile(assetDir() + "/sounds/index.json");
  // Matches a quoted name only when digits follow the colon, so the outer "sounds" key, whose
  // value is an object, is passed over. This is no JSON parser: a length written as 12.5 would be
  // read as 12.
  static const std::regex entry("\"([A-Za-z0-9_]+)\"\\s*:\\s*([0-9]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
    index[(*it)[1]] = std::stol((*it)[2]);
  return index;
}

class EverySound : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySound, ExistsAsAudible16BitWav) {
  const std::string name = GetParam();
  std::string why;
  auto wav = readWav(soundPath(name), &why);
  // Stops here when the file can't be read, since the lines below look into the result.
  ASSERT_TRUE(wav) << why;
  EXPECT_EQ(wav->channels, 1);
  EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100) << wav->sampleRate;
  EXPECT_GT(wav->lengthMs(), 100) << name;
  // Not silence: the quietest clip, the cockpit bed, still peaks well above the noise floor.
  EXPECT_GT(wav->peak, 600) << name;
  // 32767 is the highest value of a signed 16-bit sample, so a peak there suggests that the wave
  // was cut off. With the check above, the peak must lie between 600 and 32767, both excluded.
  EXPECT_LT(wav->peak, 32767) << name << " is clipped at full scale";
}

// The sound names serve unchanged as test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, ::testing::ValuesIn(allSoundNames()),
                         [](const auto& info) { return info.param; });

TEST(SoundIndex, ListsEverySoundWithItsMeasuredLength) {
  const auto index = readIndex();
  for (const auto& name : allSoundNames()) {
    auto it = index.find(name);
    ASSERT_NE(it, index.end()) << name << " missing from index.json";
    auto wav = readWav(soundPath(name));
    ASSERT_TRUE(wav) << name;
    // The index holds whole milliseconds, so a clip of 1234.6 ms may stand there as 1234 or 1235.
    EXPECT_NEAR(static_cast<double>(it->second), wav->lengthMs(), 1.0) << name;
  }
}

// The reverse of the test above. An empty index would pass here, as the loop would have nothing to
// check, and is caught there.
TEST(SoundIndex, ListsOnlyFilesThatExist) {
  for (const auto& [name, ms] : readIndex()) {
    EXPECT_TRUE(fileExists(soundPath(name))) << name;
    EXPECT_GT(ms, 0) << name;
  }
}

TEST(Music, EveryTrackIsALoopOfTwentyToFortySeconds) {
  for (const auto& name : songs()) {
    auto wav = readWav(soundPath(name));
    ASSERT_TRUE(wav) << name;
    EXPECT_GE(wav->lengthMs(), 20000) << name;
    EXPECT_LE(wav->lengthMs(), 40000) << name;
  }
}

TEST(Music, TracksAreDistinct) {
  std::set<std::string> contents;
  for (const auto& name : songs()) contents.insert(readFile(soundPath(name)));
  // Equal files fall together in the set, so two identical tracks among the six would leave five
  // entries.
  EXPECT_EQ(contents.size(), songs().size());
}

// All three pairs are compared, since a differing from b and b from c would still allow a and c to
// be the same file.
TEST(Voices, TheThreeSetsAreDifferentRecordings) {
  for (const auto& word : {"zero", "budget", "will_land", "cockpit"}) {
    const std::string a = readFile(soundPath(std::string("v1_") + word));
    const std::string b = readFile(soundPath(std::string("v2_") + word));
    const std::string c = readFile(soundPath(std::string("v3_") + word));
    EXPECT_NE(a, b) << word;
    EXPECT_NE(b, c) << word;
    EXPECT_NE(a, c) << word;
  }
}

TEST(Voices, CockpitBedOutlastsALongReadBack) {
  // Airline word, three digits, the longest phrase, runway and three runway characters.
  for (const char* set : {"v1_", "v2_", "v3_"}) {
    // Summed anew for each set, because every set is measured against its own cockpit clip.
    double readBack = 0;
    for (const char* w : {"nightmare", "seven", "seven", "seven", "cleared_immediate_takeoff", "runway",
                          "two", "seven", "right"})
      readBack += readWav(soundPath(std::string(set) + w))->lengthMs();
    // The closing squelch has no voice prefix: all sets share one clip, and it counts once per
    // message.
    readBack += readWav(soundPath("Gap"))->lengthMs();
    EXPECT_GT(readWav(soundPath(std::string(set) + "cockpit"))->lengthMs(), readBack) << set;
  }
}

}  // namespace
