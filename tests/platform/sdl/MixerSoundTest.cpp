#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "SdlTestFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/image/PictureMemory.h"
#include "platform/sdl/MixerSound.h"
#include "support/NoFileWrites.h"
#include "support/ResidentMemory.h"

using namespace platform;
using platform::sdl::MixerSound;

namespace {

// The real mix goes to a file (SDL's disk audio driver plays it out in real time).
class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setQuiet(true);
    std::filesystem::create_directories(dir.path / "sounds");
    ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/tone.wav"), 200, 440));
    ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/bed.wav"), 100, 220));
    ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/blip.wav"), 30, 880));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir.file("mix.raw").c_str(), 1);
  }
  void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // Runs the loop in real time for `ms` or until `until` holds.
  template <class Pred>
  void pump(int ms, Pred until) {
    Uint64 end = SDL_GetTicks64() + ms;
    while (SDL_GetTicks64() < end && !until()) {
      SDL_Delay(5);
      sched.advance(5);
    }
  }
  void pump(int ms) {
    pump(ms, [] { return false; });
  }

  // 16-bit samples of the written mix.
  std::vector<int16_t> written() const {
    std::ifstream in(dir.file("mix.raw"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
  }

  sdltest::TempDir dir;
  Log log;
  Scheduler sched;
};

TEST_F(MixerSoundTest, PlaysAClipAndALoopIntoTheMix) {
  int freq = 0, channels = 0;
  std::thread::id doneOn;
  bool done = false, bedDone = false;
  {
    MixerSound sound(sched, dir.file("sounds"), &log);
    ASSERT_TRUE(sound.audible());
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    EXPECT_NEAR(sound.lengthMs("tone"), 200, 1);
    EXPECT_NEAR(sound.lengthMs("bed"), 100, 1);
    EXPECT_TRUE(sound.has("tone"));

    Uint64 start = SDL_GetTicks64();
    auto tone = sound.play("tone");
    tone->completed.connect([&] {
      done = true;
      doneOn = std::this_thread::get_id();
    });
    auto bed = sound.play("bed", 0, 0.5);
    bed->completed.connect([&] { bedDone = true; });
    pump(3000, [&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_EQ(doneOn, std::this_thread::get_id());  // reported on the loop
    EXPECT_GE(SDL_GetTicks64() - start, 150u);
    EXPECT_FALSE(tone->playing());

    pump(400);
    EXPECT_TRUE(bed->playing());  // a loop plays on
    bed->stop();
    pump(200);
    EXPECT_FALSE(bedDone);  // a stopped sound reports no completion
    EXPECT_EQ(sound.playingCount(), 0u);
  }
  std::vector<int16_t> mix = written();
  ASSERT_GT(channels, 0);
  size_t frames = mix.size() / static_cast<size_t>(channels);
  ASSERT_GT(frames, static_cast<size_t>(freq) / 2);
  size_t loud = 0;
  int peak = 0;
  for (size_t f = 0; f < frames; ++f) {
    int v = std::abs(static_cast<int>(mix[f * channels]));
    peak = std::max(peak, v);
    if (v > 500) ++loud;
  }
  double loudMs = loud * 1000.0 / freq;
  EXPECT_GT(peak, 5000);
  // The tone (200 ms) over the loop (about 600 ms until stopped): far more than one clip.
  EXPECT_GT(loudMs, 250);
  // After the stop, silence.
  size_t tail = static_cast<size_t>(freq) / 50;
  int tailPeak = 0;
  for (size_t f = frames - tail; f < frames; ++f)
    tailPeak = std::max(tailPeak, std::abs(static_cast<int>(mix[f * channels])));
  EXPECT_LT(tailPeak, 100);
}

TEST_F(MixerSoundTest, LoudSoundsTogetherNeverClipTheMix) {
  // Four tones in phase at 90 % each would sum to 3.6 times full scale.
  ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/loud.wav"), 300, 440, 22050, 0.9));
  int channels = 0;
  {
    MixerSound sound(sched, dir.file("sounds"), &log);
    ASSERT_TRUE(sound.audible());
    int freq = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    std::vector<std::shared_ptr<SoundChannel>> plays;
    for (int i = 0; i < 4; ++i) plays.push_back(sound.play("loud"));
    plays.push_back(sound.play("blip", 3));
    pump(1500, [&] { return sound.playingCount() == 0; });
    EXPECT_EQ(sound.playingCount(), 0u);
  }
  const std::vector<int16_t> mix = written();
  int peak = 0;
  size_t atFullScale = 0;
  for (int16_t v : mix) {
    peak = std::max(peak, std::abs(static_cast<int>(v)));
    if (v >= 32767 || v <= -32767) ++atFullScale;
  }
  EXPECT_EQ(atFullScale, 0u);
  EXPECT_LE(peak, 32112);
  EXPECT_GT(peak, 25000);  // turned down to the ceiling, not to a whisper
}

TEST_F(MixerSoundTest, DecodedSoundsStayWithinTheirBudget) {
  // Ninety sounds of four seconds, decoded to 44.1 kHz stereo: about 64 MB if all were
  // kept; the budget drops the least recently played that are not playing.
  for (int i = 0; i < 90; ++i)
    ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/long" + std::to_string(i) + ".wav"), 4000, 300 + i));
  MixerSound sound(sched, dir.file("sounds"), &log);
  ASSERT_TRUE(sound.audible());
  size_t most = 0;
  for (int i = 0; i < 90; ++i) {
    sound.play("long" + std::to_string(i), 1, 0)->stop();
    pump(10);
    most = std::max(most, sound.decodedBytes());
  }
  const size_t oneSound = 4000u * 44100 * 4 / 1000;
  EXPECT_LE(most, MixerSound::kMaxDecodedBytes + oneSound);
  EXPECT_GT(most, MixerSound::kMaxDecodedBytes - oneSound);
  EXPECT_NEAR(sound.lengthMs("long0"), 4000, 1);  // a dropped sound keeps its length
  auto again = sound.play("long0", 1, 0);         // and plays again
  EXPECT_TRUE(again->playing());
  again->stop();
}

TEST_F(MixerSoundTest, ADecodedSoundHoldsNoMoreMemoryThanItsSamples) {
  if (kSanitizedBuild) GTEST_SKIP() << "a sanitizer's allocator keeps what is freed";
  PictureMemory::giveLargeBlocksBack();  // large buffers mapped alone, as in the game
  // A voice as the game's are (22 kHz mono): the mixer converts it to 44.1 kHz stereo
  // through a buffer about three times the size of what it ends with.
  ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/voice.wav"), 4000, 300));
  MixerSound sound(sched, dir.file("sounds"), &log);
  ASSERT_TRUE(sound.audible());
  sound.play("blip", 1, 0)->stop();  // the mixer's own buffers are made by a first play
  pump(20);
  const size_t decodedBefore = sound.decodedBytes();
  const long before = statusKb("VmRSS");
  sound.play("voice", 1, 0)->stop();
  const long grownKb = statusKb("VmRSS") - before;
  const size_t decoded = sound.decodedBytes() - decodedBefore;
  EXPECT_EQ(decoded, 4000u * 44100 * 4 / 1000);
  EXPECT_LT(static_cast<size_t>(grownKb) * 1024, decoded + decoded / 4 + 64 * 1024);
}

TEST_F(MixerSoundTest, LongSoundsPlayFromTheirFilesNotDecodedWhole) {
  ASSERT_TRUE(sdltest::writeWav(dir.file("sounds/song.wav"), 600, 330));  // about 26 KB
  int completions = 0;
  {
    MixerSound sound(sched, dir.file("sounds"), &log, 16 * 1024);
    ASSERT_TRUE(sound.audible());
    EXPECT_NEAR(sound.lengthMs("song"), 600, 1);  // from the file
    EXPECT_EQ(sound.decodedBytes(), 0u);
    // Played twice from the stream, then done.
    Uint64 start = SDL_GetTicks64();
    auto song = sound.play("song", 2);
    song->completed.connect([&] { ++completions; });
    EXPECT_TRUE(sound.streaming());
    EXPECT_EQ(sound.playingCount(), 1u);
    // Another long sound meanwhile goes on a channel, decoded.
    bool second = false;
    sound.play("song")->completed.connect([&] { second = true; });
    EXPECT_GT(sound.decodedBytes(), 0u);
    pump(4000, [&] { return completions > 0; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(second);
    EXPECT_GE(SDL_GetTicks64() - start, 1100u);
    EXPECT_FALSE(sound.streaming());
    // A stopped stream reports nothing and leaves the stream to the next long sound at once.
    auto looping = sound.play("song", 0);
    looping->completed.connect([&] { ++completions; });
    pump(100);
    looping->stop();
    auto next = sound.play("song", 0);
    EXPECT_TRUE(sound.streaming());
    pump(300);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(next->playing());
    sound.stopAll();
    EXPECT_FALSE(sound.streaming());
    EXPECT_FALSE(next->playing());
    pump(100);
    EXPECT_EQ(completions, 1);
  }
  // What the stream played is in the mix.
  std::vector<int16_t> mix = written();
  int peak = 0;
  for (int16_t v : mix) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 5000);
}

TEST_F(MixerSoundTest, RepeatsCompleteAfterTheLastOne) {
  MixerSound sound(sched, dir.file("sounds"), &log);
  ASSERT_TRUE(sound.audible());
  bool done = false;
  Uint64 start = SDL_GetTicks64();
  auto ch = sound.play("bed", 3);
  ch->completed.connect([&] { done = true; });
  pump(3000, [&] { return done; });
  ASSERT_TRUE(done);
  Uint64 took = SDL_GetTicks64() - start;
  EXPECT_GE(took, 250u);
  EXPECT_LT(took, 2000u);
}

TEST_F(MixerSoundTest, ALateCompletionIsNeverTakenForANewerSound) {
  MixerSound sound(sched, dir.file("sounds"), &log);
  ASSERT_TRUE(sound.audible());
  int firstDone = 0, secondDone = 0;
  auto first = sound.play("blip");
  first->completed.connect([&] { ++firstDone; });
  // The mixer finishes it while the loop is busy elsewhere.
  for (Uint64 end = SDL_GetTicks64() + 3000; Mix_Playing(-1) > 0 && SDL_GetTicks64() < end;) SDL_Delay(5);
  ASSERT_EQ(Mix_Playing(-1), 0);
  auto second = sound.play("tone");
  second->completed.connect([&] { ++secondDone; });
  sched.advance(1);
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(secondDone, 0);
  EXPECT_TRUE(second->playing());
  pump(3000, [&] { return secondDone > 0; });
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(firstDone, 1);
}

TEST_F(MixerSoundTest, UnknownSoundsCompleteOnTheLoopAndAreLogged) {
  MixerSound sound(sched, dir.file("sounds"), &log);
  bool done = false;
  auto ch = sound.play("no_such_sound");
  ASSERT_NE(ch, nullptr);
  ch->completed.connect([&] { done = true; });
  EXPECT_FALSE(done);
  sched.advance(0);
  EXPECT_TRUE(done);
  EXPECT_FALSE(sound.has("no_such_sound"));
  EXPECT_EQ(sound.lengthMs("no_such_sound"), 0);
  EXPECT_TRUE(log.contains("no_such_sound"));
}

TEST_F(MixerSoundTest, StopAllSilencesEverythingWithoutCompletions) {
  MixerSound sound(sched, dir.file("sounds"), &log);
  ASSERT_TRUE(sound.audible());
  int completions = 0;
  std::vector<std::shared_ptr<SoundChannel>> chans = {sound.play("tone"), sound.play("bed", 0),
                                                      sound.play("bed", 5)};
  for (auto& c : chans) c->completed.connect([&] { ++completions; });
  pump(50);
  sound.stopAll();
  pump(400);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(sound.playingCount(), 0u);
  for (auto& c : chans) EXPECT_FALSE(c->playing());
  // The service plays again afterwards.
  bool again = false;
  sound.play("blip")->completed.connect([&] { again = true; });
  pump(2000, [&] { return again; });
  EXPECT_TRUE(again);
}

TEST_F(MixerSoundTest, WithoutADeviceSoundsLastTheirLengthOnTheClock) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerSound sound(sched, dir.file("sounds"), &log);
  EXPECT_FALSE(sound.audible());
  EXPECT_TRUE(log.contains("sound is silent"));
  EXPECT_NEAR(sound.lengthMs("tone"), 200, 1);
  bool done = false, loopDone = false;
  auto ch = sound.play("tone", 2);
  ch->completed.connect([&] { done = true; });
  auto loop = sound.play("bed", 0);
  loop->completed.connect([&] { loopDone = true; });
  sched.advance(399);
  EXPECT_FALSE(done);
  EXPECT_TRUE(ch->playing());
  sched.advance(2);
  EXPECT_TRUE(done);
  sched.advance(5000);
  EXPECT_FALSE(loopDone);
  EXPECT_TRUE(loop->playing());
  sound.stopAll();
  EXPECT_FALSE(loop->playing());
}

}  // namespace
