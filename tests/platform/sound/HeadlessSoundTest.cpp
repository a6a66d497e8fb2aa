/*
 * Drives HeadlessSound on a Scheduler whose time moves only through advance, so completions are
 * checked to the millisecond without waiting or audio output. The fixture gives each test its own
 * folder, log and clock; WAV files written there supply lengths that the table does not hold.
 */
#include "platform/headless/HeadlessSound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A PCM WAV file of the given length: 8 kHz, 16-bit mono (16000 bytes a second), with an
// extra chunk before the data as real files often have.
void writeWav(const fs::path& path, uint32_t ms) {
  // Sixteen bytes last one millisecond, so 750 ms takes 12000 bytes and the length read back is
  // exact.
  const uint32_t rate = 8000, byteRate = 16000, dataBytes = byteRate / 1000 * ms;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Counts what follows this field: "WAVE", the 24-byte fmt chunk, the 12-byte padded LIST chunk,
  // then the data header and samples.
  u32(4 + 8 + 16 + 8 + 3 + 1 + 8 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1), u16(1), u32(rate), u32(byteRate), u16(2), u16(16);
  out.write("LIST", 4);  // odd-sized: padded to an even length
  // The size leaves out the pad byte, so a reader must skip four bytes, not three, to land on
  // "data".
  u32(3);
  out.write("abc\0", 4);
  out.write("data", 4);
  u32(dataBytes);
  out << std::string(dataBytes, '\0');
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sound_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    log.setQuiet(true);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  Log log;
  Scheduler sched;
};

}  // namespace

TEST_F(SoundTest, LengthsComeFromTheTableThenTheFileThenTheDefault) {
  writeWav(dir / "word.wav", 750);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // lookup.
  std::ofstream(dir / "junk.wav") << "not a wave file";
  HeadlessSound sound(sched, dir.string(), &log);
  sound.setDefaultLength(400);
  sound.setLength("set", 1234);
  EXPECT_EQ(sound.lengthMs("set"), 1234);
  EXPECT_EQ(sound.lengthMs("word"), 750);
  EXPECT_EQ(sound.lengthMs("junk"), 400);
  EXPECT_EQ(sound.lengthMs("absent"), 400);
  EXPECT_TRUE(sound.has("set"));
  EXPECT_TRUE(sound.has("word"));
  EXPECT_FALSE(sound.has("junk"));
  EXPECT_FALSE(sound.has("absent"));
  // Asks again after the earlier lookups, so a message repeated per lookup would raise the count
  // below.
  sound.lengthMs("absent");
  int lines = 0;
  for (const auto& l : log.lines())
    if (l.find("\"absent\"") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);  // logged once
}

TEST_F(SoundTest, CompletesAfterLengthTimesRepeats) {
  struct Case {
    int times;
    double completesAt;  // ms, or -1 for never
  };
  // Three plays of 300 ms end at 900; zero loops without end, and a negative count plays once.
  const std::vector<Case> cases = {{1, 300}, {3, 900}, {0, -1}, {-2, 300}};
  for (const auto& c : cases) {
    Scheduler s;
    HeadlessSound sound(s, "", &log);
    sound.setLength("beep", 300);
    auto ch = sound.play("beep", c.times, 0.5);
    double doneAt = -1;
    ch->completed.connect([&] { doneAt = s.now(); });
    // Stops 1 ms short of the end, at 899 for three plays, so the next step of 1 must land on it;
    // a loop gets 5000 ms to prove it goes on.
    s.advance(c.completesAt > 0 ? c.completesAt - 1 : 5000);
    EXPECT_EQ(doneAt, -1) << c.times;
    EXPECT_TRUE(ch->playing()) << c.times;
    s.advance(1);
    if (c.completesAt > 0) {
      EXPECT_EQ(doneAt, c.completesAt) << c.times;
      EXPECT_FALSE(ch->playing()) << c.times;
    }
    ASSERT_EQ(sound.plays().size(), 1u);
    EXPECT_EQ(sound.plays()[0].times, c.times);
    EXPECT_EQ(sound.plays()[0].volume, 0.5);
  }
}

TEST_F(SoundTest, StoppedSoundsReportNoCompletion) {
  HeadlessSound sound(sched);
  sound.setLength("a", 100);
  auto one = sound.play("a");
  auto loop = sound.play("a", 0);
  auto other = sound.play("a", 2);
  int completions = 0;
  for (auto* c : {one.get(), loop.get(), other.get()}) c->completed.connect([&] { ++completions; });
  EXPECT_EQ(sound.playingCount(), 3u);
  one->stop();
  // 150 ms is past the end of the stopped sound (100) but before that of the double play (200), so
  // any completion here would come from the stopped one.
  sched.advance(150);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(sound.playingCount(), 2u);
  sound.stopAll();
  EXPECT_EQ(sound.stopAllCount(), 1);
  EXPECT_EQ(sound.playingCount(), 0u);
  EXPECT_FALSE(loop->playing());
  // Passes the 200 ms mark where the double play would have completed had stopAll not ended it.
  sched.advance(1000);
  EXPECT_EQ(completions, 0);
}

TEST_F(SoundTest, ASoundPlaysOnWhenItsChannelIsDropped) {
  HeadlessSound sound(sched);
  sound.setLength("a", 100);
  // The returned channel is discarded at once, so the sound must stay alive without the caller
  // holding it.
  sound.play("a");
  sound.play("a", 0);
  EXPECT_EQ(sound.playingCount(), 2u);
  sched.advance(100);
  EXPECT_EQ(sound.playingCount(), 1u);  // the loop goes on until stopAll
  sound.stopAll();
  EXPECT_EQ(sound.playingCount(), 0u);
}
