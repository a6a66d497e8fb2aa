// The sound service: music tracks, engine noises by type, effects and the radio read-backs
// (word order, timing, the waiting request, stopping).
#include <gtest/gtest.h>

#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

namespace {

// A started game whose recorded sounds begin empty, with every clip 500 ms long.
struct SoundRun {
  // Stopping the menu music comes before clearing the records, so neither its play nor a running
  // song shows up in a test's counts.
  SoundRun() {
    h.start();
    s().stopMusic();  // the menu music of the start
    rec().setDefaultLength(500);
    rec().clearRecords();
  }
  platform::HeadlessSound& rec() { return h.headless().sound(); }
  Sounds& s() { return *h.main().sounds; }
  std::vector<std::string> played() {
    std::vector<std::string> names;
    for (const auto& p : rec().plays()) names.push_back(p.name);
    return names;
  }
  // The clips played, in order, leaving out the cockpit backgrounds.
  std::vector<std::string> words() {
    std::vector<std::string> names;
    for (const auto& p : rec().plays())
      if (p.name.find("_cockpit") == std::string::npos) names.push_back(p.name);
    return names;
  }
  GameHarness h;
};

using Words = std::vector<std::string>;

}  // namespace

// The callsign's letters pick the airline clip and its digits are read one by one; voice 2 gives
// the v2_ prefix, which Gap does not carry. With 500 ms clips a new word starts every 330 ms, so
// the ten clips end well inside the 20 seconds and the frequency is free again.
TEST(Radio, ReadBackIsCallsignReplyRunwayThenGap) {
  SoundRun run;
  run.s().transmissionQueue(2, "BJT417", "will_land", "27L");
  run.h.advance(20000);
  EXPECT_EQ(run.words(), (Words{"v2_budget", "v2_four", "v2_one", "v2_seven", "v2_will_land", "v2_runway",
                                "v2_two", "v2_seven", "v2_left", "Gap"}));
  EXPECT_FALSE(run.s().frequencyActive);
}

// An empty csign, rep or rwy leaves out that part of the read-back. The name becomes part of the
// test's name, so it may hold letters, digits and underscores only.
struct WordCase {
  const char* name;
  const char* csign;
  const char* rep;
  const char* rwy;
  Words expected;
};

class ReadBackWords : public testing::TestWithParam<WordCase> {};

TEST_P(ReadBackWords, AreAssembledFromTheTables) {
  const WordCase& c = GetParam();
  SoundRun run;
  run.s().transmissionQueue(1, c.csign, c.rep, c.rwy);
  run.h.advance(20000);
  EXPECT_EQ(run.words(), c.expected);
}

// What has no clip is dropped and the rest is still read: XYZ123 loses its airline but keeps one,
// two, three, and say_again leaves just Gap. Callsign digits stop after three, so 98765 is read as
// nine, eight, seven, and a letter between digits is skipped. In a runway, L and R become left and
// right, while the dash and the C of 0-9C give no word. The losing_control reply plays a clip of
// another name, emergency.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBackWords,
    testing::Values(
        WordCase{"OnlyGap", "", "", "", {"Gap"}},
        WordCase{"Eighteen", "", "", "18", {"v1_runway", "v1_one", "v1_eight", "Gap"}},
        WordCase{"TwentySevenRight", "", "", "27R", {"v1_runway", "v1_two", "v1_seven", "v1_right", "Gap"}},
        WordCase{"DeckHeading", "", "", "286", {"v1_runway", "v1_two", "v1_eight", "v1_six", "Gap"}},
        WordCase{"UnknownAirline", "XYZ123", "", "", {"v1_one", "v1_two", "v1_three", "Gap"}},
        WordCase{"OnlyThreeDigits",
                 "NTM98765",
                 "",
                 "",
                 {"v1_nightmare", "v1_nine", "v1_eight", "v1_seven", "Gap"}},
        WordCase{"LettersInTheNumber", "BAM1X2", "", "", {"v1_bam", "v1_one", "v1_two", "Gap"}},
        WordCase{"LosingControl", "", "losing_control", "", {"v1_emergency", "Gap"}},
        WordCase{"UnknownKey", "", "say_again", "", {"Gap"}},
        WordCase{"OtherRunwayCharacters", "", "", "0-9C", {"v1_runway", "v1_zero", "v1_nine", "Gap"}}),
    [](const testing::TestParamInfo<WordCase>& i) { return std::string(i.param.name); });

// With a 1000 ms word the next one is due at 1000 - 170 = 830 ms. The cockpit background starts
// together with the first word and does not delay what follows. Gap's own length plays no part,
// since nothing comes after it.
TEST(Radio, EachWordStartsOneHundredSeventyMsBeforeThePreviousEnds) {
  SoundRun run;
  run.rec().setLength("v3_roger", 1000);
  run.rec().setLength("Gap", 300);
  const double t0 = run.h.headless().scheduler().now();
  run.s().transmissionQueue(3, "", "roger", "");
  run.h.advance(5000);
  const auto& p = run.rec().plays();
  ASSERT_EQ(p.size(), 3u);  // the word, its cockpit background, Gap
  EXPECT_EQ(p[0].name, "v3_roger");
  EXPECT_EQ(p[1].name, "v3_cockpit");
  EXPECT_EQ(p[1].atMs, t0);
  EXPECT_EQ(p[2].name, "Gap");
  EXPECT_EQ(p[2].atMs - t0, 830);
}

// For a 150 ms word, 150 - 170 would be negative, so the following clip starts 10 ms after the
// word's start instead.
TEST(Radio, AShortWordIsFollowedAfterTenMs) {
  SoundRun run;
  run.rec().setLength("v1_roger", 150);
  const double t0 = run.h.headless().scheduler().now();
  run.s().transmissionQueue(1, "", "roger", "");
  run.h.advance(2000);
  ASSERT_EQ(run.words().size(), 2u);
  EXPECT_EQ(run.rec().plays().back().atMs - t0, 10);
}

// No time passes between the four calls, so the first is still on the air when the others arrive.
// There is a single waiting place: line_up and hold_short are each overwritten, and speed_up
// starts once the first read-back has reached its end.
TEST(Radio, OnlyTheLastOfSeveralWaitingRequestsIsPlayed) {
  SoundRun run;
  run.s().transmissionQueue(1, "", "roger", "");
  run.s().transmissionQueue(2, "", "line_up", "");
  run.s().transmissionQueue(3, "", "hold_short", "");
  run.s().transmissionQueue(2, "", "speed_up", "");
  run.h.advance(20000);
  EXPECT_EQ(run.words(), (Words{"v1_roger", "Gap", "v2_speed_up", "Gap"}));
  // The waiting read-back brings its own cockpit background.
  Words cockpits;
  for (const auto& name : run.played())
    if (name.find("cockpit") != std::string::npos) cockpits.push_back(name);
  EXPECT_EQ(cockpits, (Words{"v1_cockpit", "v2_cockpit"}));
}

TEST(Radio, WithTheVoiceOffARequestChangesNothing) {
  SoundRun run;
  run.s().transmissionQueue(1, "", "roger", "");
  run.s().transmissionQueue(1, "", "line_up", "");  // waits
  run.s().voiceOn = false;
  run.s().transmissionQueue(2, "", "speed_up", "");
  // The words are looked up when the request is made, voice prefix included, so the waiting list
  // already holds v1_ names.
  EXPECT_EQ(run.s().pendingVoiceArray, (Words{"v1_line_up", "Gap"})) << "the waiting one stays";
  EXPECT_EQ(run.s().voiceFile, 1);
}

TEST(Radio, AVoiceOutsideOneToThreeKeepsThePreviousSet) {
  SoundRun run;
  run.s().transmissionQueue(3, "", "roger", "");
  // The first read-back must be over before the second request, or that one would wait instead of
  // starting.
  run.h.advance(5000);
  run.s().transmissionQueue(7, "", "roger", "");
  run.h.advance(5000);
  EXPECT_EQ(run.words(), (Words{"v3_roger", "Gap", "v3_roger", "Gap"}));
}

TEST(Radio, AVoiceOutsideOneToThreeBeforeAnySetIsIgnoredAndLogged) {
  SoundRun run;
  // With no earlier set to fall back on, the whole request is dropped: not even Gap plays, and the
  // frequency stays free.
  run.s().transmissionQueue(0, "BGT123", "roger", "");
  run.h.advance(5000);
  EXPECT_TRUE(run.words().empty());
  EXPECT_FALSE(run.s().frequencyActive);
  EXPECT_TRUE(run.h.headless().log().contains("before any voice set was chosen"));
}

TEST(Radio, StopVoicesSilencesAtOnceAndARequestWaitsForTheInterruptedWordsTimer) {
  SoundRun run;
  run.rec().setLength("v1_roger", 1000);
  run.s().transmissionQueue(1, "", "roger", "");
  run.h.advance(100);
  EXPECT_GE(run.rec().playingCount(), 2u);  // the word and the cockpit background
  // Stopping empties the word list but leaves the pending timer, due 830 ms after the word began.
  // The request made at 100 ms therefore waits, and the later advance to 900 ms passes the timer
  // and starts it.
  run.s().stopVoices();
  EXPECT_EQ(run.rec().playingCount(), 0u);
  EXPECT_TRUE(run.s().frequencyActive) << "until the interrupted word's timer fires";
  EXPECT_TRUE(run.s().activeVoiceArray.empty());
  run.rec().clearRecords();
  run.s().transmissionQueue(2, "", "line_up", "");
  EXPECT_TRUE(run.rec().plays().empty()) << "waits";
  run.h.advance(800);  // the timer (1000 - 170 ms after the start) fires
  ASSERT_FALSE(run.rec().plays().empty());
  EXPECT_EQ(run.rec().plays().front().name, "v2_line_up");
}

TEST(Radio, ReadBacksPlayWhileTheLevelIsPaused) {
  SoundRun run;
  run.h.startScreen("level1");
  run.h.frames(2);
  // words() filters out just the cockpit clips, so music or effects from opening the level would
  // otherwise count as words.
  run.rec().clearRecords();
  run.s().transmissionQueue(1, "", "roger", "");
  run.h.advance(3000);
  EXPECT_EQ(run.words(), (Words{"v1_roger", "Gap"}));
}

// ---- music

TEST(Music, TracksLoopTheirSongAndSevenIsSixAgain) {
  for (int track = 1; track <= 7; ++track) {
    // A fresh game for each track keeps the record at exactly one play, so plays()[0] belongs to
    // the track under test.
    SoundRun run;
    run.s().startMusic(track);
    ASSERT_EQ(run.rec().plays().size(), 1u) << track;
    EXPECT_EQ(run.rec().plays()[0].name, track == 7 ? "Song6" : "Song" + std::to_string(track));
    EXPECT_EQ(run.rec().plays()[0].times, 0) << "looped";
  }
}

TEST(Music, OffOrAnUnknownTrackPlaysNothing) {
  SoundRun run;
  run.s().stopMusic();
  run.s().startMusic(8);
  run.s().startMusic(0);
  EXPECT_FALSE(run.s().musicPlaying());
  run.s().musicOn = false;
  run.s().startMusic(3);
  EXPECT_TRUE(run.rec().plays().empty());
}

TEST(Music, StopMusicStopsTheLoop) {
  SoundRun run;
  EXPECT_EQ(run.rec().playingCount(), 0u);
  run.s().startMusic(2);
  EXPECT_EQ(run.rec().playingCount(), 1u);
  // stopAll ends the music as well, and musicPlaying must agree with what the recorder sees.
  run.s().stopAll();
  EXPECT_EQ(run.rec().playingCount(), 0u);
  EXPECT_FALSE(run.s().musicPlaying());
}

TEST(Music, ANewTrackReplacesThePlayingOne) {
  SoundRun run;
  run.s().startMusic(2);
  run.s().startMusic(2);
  run.s().startMusic(5);
  EXPECT_EQ(run.rec().playingCount("Song"), 1u);
  EXPECT_EQ(run.rec().plays().back().name, "Song5");
  run.s().startMusic(9);  // no such track: the playing one goes on
  EXPECT_EQ(run.rec().playingCount("Song"), 1u);
  run.s().stopMusic();
  EXPECT_EQ(run.rec().playingCount("Song"), 0u);
  EXPECT_FALSE(run.s().musicPlaying());
}

// ---- engine noises and effects

struct NoiseCase {
  const AircraftType* type;
  const char* landing;
  const char* takeoff;
};

class EngineNoise : public testing::TestWithParam<NoiseCase> {};

TEST_P(EngineNoise, IsChosenByType) {
  const NoiseCase c = GetParam();
  // The cases have no name generator, so GoogleTest just numbers them; the type's name in the
  // message tells which row failed.
  EXPECT_EQ(Sounds::landingClip(*c.type), c.landing) << c.type->name;
  EXPECT_EQ(Sounds::takeoffClip(*c.type), c.takeoff) << c.type->name;
}

// Landing and takeoff are chosen separately: B737 and LR35 share takeoff3 but land with different
// clips, and Concorde pairs the common Landing4 with its own departure. DH8 has the same pair as
// C17 and B777 although the next test finds it logged as unlisted, so Landing4 also serves as a
// fallback.
INSTANTIATE_TEST_SUITE_P(
    Types, EngineNoise,
    testing::Values(NoiseCase{&AircraftType::B747, "Landing1", "takeoff1"},
                    NoiseCase{&AircraftType::A380, "Landing1", "takeoff1"},
                    NoiseCase{&AircraftType::B737, "Landing2", "takeoff3"},
                    NoiseCase{&AircraftType::LR35, "Landing3", "takeoff3"},
                    NoiseCase{&AircraftType::C17, "Landing4", "takeoff4"},
                    NoiseCase{&AircraftType::B777, "Landing4", "takeoff4"},
                    NoiseCase{&AircraftType::SpaceShuttle, "Landing4", "takeoff4"},
                    NoiseCase{&AircraftType::Concorde, "Landing4", "DepartureConcorde"},
                    NoiseCase{&AircraftType::Hawkeye, "ArrivalFighter", "DepartureFighter"},
                    NoiseCase{&AircraftType::Tomcat, "ArrivalFighter", "DepartureFighter"},
                    NoiseCase{&AircraftType::Viking, "ArrivalFighter", "DepartureFighter"},
                    NoiseCase{&AircraftType::DH8, "Landing4", "takeoff4"},
                    NoiseCase{&AircraftType::Heli, "Landing4", "takeoff4"},
                    NoiseCase{&AircraftType::Apache, "Landing4", "takeoff4"},
                    NoiseCase{&AircraftType::Float, "Landing4", "takeoff4"}));

// The parameterised cases register under Types/EngineNoise, so this plain test can use the same
// suite name without a clash. The playing channel is kept in the aircraft itself, along with its
// soundOn flag.
TEST(EngineNoise, IsHandedToTheAircraftAndAnUnlistedTypeIsLogged) {
  SoundRun run;
  Aircraft a(run.h.services());
  a.type = &AircraftType::DH8;
  run.s().arrivalSound(a);
  EXPECT_TRUE(a.soundOn);
  ASSERT_TRUE(a.soundChannel);
  EXPECT_EQ(run.rec().plays().back().name, "Landing4");
  EXPECT_TRUE(run.h.headless().log().contains("no engine noise listed for type 'DH8'"));
  a.type = &AircraftType::B737;
  run.s().soundsOn = false;  // the caller tests the switch, not the service
  run.s().departureSound(a);
  EXPECT_EQ(run.rec().plays().back().name, "takeoff3");
}

TEST(Effects, CrashPlaysOnlyWithSoundsOnAndCanBeCancelled) {
  SoundRun run;
  run.s().soundsOn = false;
  run.s().crashSound();
  EXPECT_FALSE(run.s().crashSoundOn);
  run.s().cancelCrashSound();
  EXPECT_TRUE(run.rec().plays().empty());
  run.s().soundsOn = true;
  run.s().crashSound();
  EXPECT_TRUE(run.s().crashSoundOn);
  EXPECT_EQ(run.rec().playingCount(), 1u);
  run.s().cancelCrashSound();
  EXPECT_FALSE(run.s().crashSoundOn);
  EXPECT_EQ(run.rec().playingCount(), 0u);
}

TEST(Effects, TheCrashStateEndsWithTheClip) {
  SoundRun run;
  run.rec().setLength("Crash", 2000);
  run.s().crashSound();
  // The clip lasts 2000 ms: at 1000 the state still holds, at 2500 it has ended without a cancel.
  run.h.advance(1000);
  EXPECT_TRUE(run.s().crashSoundOn);
  run.h.advance(1500);
  EXPECT_FALSE(run.s().crashSoundOn);
}

TEST(Effects, BirdAndFlyByFollowTheSwitchAndStopSoundsEndsThem) {
  SoundRun run;
  run.rec().setDefaultLength(5000);
  run.s().birdSound();
  run.s().jetFlyBySound();
  EXPECT_EQ(run.played(), (Words{"BirdSound", "JetFlyBy"}));
  run.s().stopSounds();
  EXPECT_EQ(run.rec().playingCount(), 0u);
  run.s().soundsOn = false;
  run.s().birdSound();
  run.s().jetFlyBySound();
  // The record keeps stopped clips, so a count still at two means that the calls with the switch
  // off added nothing.
  EXPECT_EQ(run.played().size(), 2u);
}
