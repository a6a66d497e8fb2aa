/*
 * Plays music, engine noises, effects and radio read-backs through the platform's sound player,
 * keeping the channels it may later have to stop. A read-back goes through two lists:
 * transmissionQueue fills the pending one with clip names, and pendingToActive moves it to the
 * active one once the frequency is free. From there a one-shot timer per clip drives
 * continueVoiceArray, which drops the clip just played and starts the next. When the list runs
 * out, finishedTransmission frees the frequency and puts a waiting read-back on the air. Engine
 * noises are the exception in ownership: their channel is handed to the aircraft.
 */
#include "sounds/Sounds.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"

namespace {

// Indexed by the digit's value, so the order must stay zero to nine: '7' - '0' is 7 and picks
// "seven".
const char* const kDigitWords[] = {"zero", "one", "two",   "three", "four",
                                   "five", "six", "seven", "eight", "nine"};

}  // namespace

Sounds::Sounds(Main& main) : main(main) {}

Sounds::~Sounds() {
  // The word timer and the crash callback are connected through this scope and capture this, so it
  // is ended before the members they use are destroyed.
  scope_.end();
}

// ---------------------------------------------------------------- tables

std::string Sounds::airlineWord(const std::string& code) {
  static const std::map<std::string, std::string> words = {
      {"BGT", "bigjet"}, {"STB", "starburst"}, {"SLJ", "slamjet"}, {"BLS", "bluestar"},  {"BJT", "budget"},
      {"CGR", "cougar"}, {"VPR", "viper"},     {"VDO", "voodoo"},  {"NTM", "nightmare"}, {"BAM", "bam"}};
  auto it = words.find(code);
  return it == words.end() ? "" : it->second;
}

std::string Sounds::replyWord(const std::string& key) {
  using namespace Reply;
  static const std::vector<std::string> keys = {request_taxi,
                                                ready_for_departure,
                                                on_the_pushback,
                                                hold_short,
                                                line_up,
                                                cleared_for_takeoff,
                                                cleared_immediate_takeoff,
                                                abort_takeoff,
                                                cross,
                                                going_around,
                                                slow_down,
                                                speed_up,
                                                expedite_off,
                                                hold_overhead,
                                                roger,
                                                will_land,
                                                thank_you,
                                                right_turn,
                                                left_turn,
                                                taxiing_to,
                                                will,
                                                is,
                                                cleared_to_land,
                                                engine_failure,
                                                hydraulic_failure,
                                                losing_control,
                                                birdstrike,
                                                medical_emergency,
                                                engine_fire,
                                                fire_on_board,
                                                returning_to_land,
                                                terrorist_hijack};
  // Only listed keys have a clip. For them the key itself is the clip's word, with losing_control
  // as the one exception below.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) return "";
  return key == losing_control ? "emergency" : key;
}

std::string Sounds::landingClip(const AircraftType& type) {
  return type.landingNoise ? type.landingNoise : "Landing4";
}

std::string Sounds::takeoffClip(const AircraftType& type) {
  return type.takeoffNoise ? type.takeoffNoise : "takeoff4";
}

std::string Sounds::musicClip(int songNumber) {
  if (songNumber >= 1 && songNumber <= 6) return "Song" + std::to_string(songNumber);
  if (songNumber == 7) return "Song6";
  return "";
}

std::string Sounds::wordClip(const std::string& word) const {
  // Without a chosen set there is no prefix to build, so the name comes back empty.
  // transmissionQueue turns a read-back away while voiceFile is still 0.
  if (voiceFile < 1 || voiceFile > 3) return "";
  // A literal before a named string, not before a temporary one: GCC 12 at -O3 reads the
  // prefix insertion into a temporary as an overlapping copy (-Wrestrict).
  const std::string voice = std::to_string(voiceFile);
  return "v" + voice + "_" + word;
}

// ---------------------------------------------------------------- radio

void Sounds::transmissionQueue(int voice, const std::string& csign, const std::string& rep,
                               const std::string& rwy) {
  if (!voiceOn) return;
  // One read-back at most waits: a newer one replaces it, while the one on the air lives in
  // activeVoiceArray and plays on.
  pendingVoiceArray.clear();
  // A voice outside 1 to 3 keeps the set used last. Clip names are built here with their prefix,
  // so a later change of set does not alter words already queued.
  if (voice >= 1 && voice <= 3) voiceFile = voice;
  if (voiceFile == 0) {
    // No set chosen yet: there are no words to take. Logged, nothing queued.
    main.platform().log.write("Sounds: read-back with voice " + std::to_string(voice) +
                              " before any voice set was chosen; ignored");
    return;
  }
  if (!csign.empty()) callsign(csign);
  if (!rep.empty()) reply(rep);
  if (!rwy.empty()) runway(rwy);
  // "Gap" carries no voice prefix and is added whatever the parts above produced, so the list is
  // never empty here and startVoiceArray finds a first entry.
  pendingVoiceArray.push_back("Gap");
  pendingToActive();
}

// With voice set 2, "BJT402" becomes v2_budget, v2_four, v2_zero, v2_two. An unknown airline code
// is left out and the digits are still spoken; characters after the sixth are ignored.
void Sounds::callsign(const std::string& csign) {
  std::string word = airlineWord(csign.substr(0, 3));
  if (!word.empty()) pendingVoiceArray.push_back(wordClip(word));
  for (size_t i = 3; i < 6 && i < csign.size(); ++i) {
    // The cast matters because std::isdigit is undefined for a negative char value.
    unsigned char c = static_cast<unsigned char>(csign[i]);
    if (std::isdigit(c)) pendingVoiceArray.push_back(wordClip(kDigitWords[c - '0']));
  }
}

void Sounds::reply(const std::string& rep) {
  std::string word = replyWord(rep);
  // An unknown key costs only the phrase: transmissionQueue goes on with the runway words and the
  // gap.
  if (word.empty()) {
    main.platform().log.write("Sounds: unknown reply key '" + rep + "'");
    return;
  }
  pendingVoiceArray.push_back(wordClip(word));
}

// "27L" gives runway, two, seven, left. Characters other than digits, R and L add no word.
void Sounds::runway(const std::string& rwy) {
  pendingVoiceArray.push_back(wordClip("runway"));
  for (char ch : rwy) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (std::isdigit(c))
      pendingVoiceArray.push_back(wordClip(kDigitWords[c - '0']));
    else if (ch == 'R')
      pendingVoiceArray.push_back(wordClip("right"));
    else if (ch == 'L')
      pendingVoiceArray.push_back(wordClip("left"));
  }
}

void Sounds::pendingToActive() {
  // While a read-back is on the air the new one stays pending; finishedTransmission calls here
  // again when the frequency is free.
  if (frequencyActive) return;
  if (pendingVoiceArray.empty()) return;
  activeVoiceArray = std::move(pendingVoiceArray);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
  // read-back is built in it.
  pendingVoiceArray.clear();
  transmit();
}

void Sounds::transmit() {
  frequencyActive = true;
  startVoiceArray();
}

void Sounds::startVoiceArray() {
  const std::string& first = activeVoiceArray.front();
  playWord(first);
  // The cockpit clip runs beneath the words on a channel of its own, started once per read-back
  // and stopped after the last entry.
  cockpitChannel_ = main.platform().sound.play(wordClip("cockpit"), 1);
  cockpitPlaying_ = true;
  startWordTimer(first);
}

void Sounds::continueVoiceArray() {
  // The entry at the front has had its time. The list can already be empty here, because
  // stopVoices clears it while a timer is still due.
  if (!activeVoiceArray.empty()) activeVoiceArray.erase(activeVoiceArray.begin());
  if (activeVoiceArray.empty()) {
    if (cockpitPlaying_ && cockpitChannel_) cockpitChannel_->stop();
    cockpitPlaying_ = false;
    finishedTransmission();
    return;
  }
  playWord(activeVoiceArray.front());
  startWordTimer(activeVoiceArray.front());
}

void Sounds::finishedTransmission() {
  // The flag has to fall first, or pendingToActive would return at once and the waiting read-back
  // would stay silent.
  frequencyActive = false;
  pendingToActive();
}

void Sounds::playWord(const std::string& clip) {
  wordChannel_ = main.platform().sound.play(clip, 1);
  wordPlaying_ = true;
}

void Sounds::startWordTimer(const std::string& clip) {
  // The next word starts gapAdjust before this one ends, so the speech runs together: a 600 ms
  // clip gives 600 - 170 = 430 ms. The floor of 10 ms keeps the delay positive for clips shorter
  // than the overlap.
  double delay = std::max(10.0, main.platform().sound.lengthMs(clip) - gapAdjust);
  timer = main.platform().scheduler.createTimer(scope_, delay, 1);
  timer->timer.connect(scope_, [this] { continueVoiceArray(); });
  timer->start();
}

// Leaves frequencyActive and the word timer alone. When that timer fires, continueVoiceArray finds
// the list empty and frees the frequency; a read-back queued in the meantime waits until then.
void Sounds::stopVoices() {
  if (wordPlaying_ && wordChannel_) wordChannel_->stop();
  wordPlaying_ = false;
  if (cockpitPlaying_ && cockpitChannel_) cockpitChannel_->stop();
  cockpitPlaying_ = false;
  pendingVoiceArray.clear();
  activeVoiceArray.clear();
}

// ---------------------------------------------------------------- music

void Sounds::startMusic(int songNumber) {
  if (!musicOn) return;
  std::string clip = musicClip(songNumber);
  // An unknown number returns before stopMusic, so the track already playing goes on.
  if (clip.empty()) {
    main.platform().log.write("Sounds: no music track " + std::to_string(songNumber));
    return;
  }
  // One music channel at most: a new track replaces the one playing.
  stopMusic();
  musicPlaying_ = true;
  // Music passes 0 where words, effects and engine noises pass 1: it loops, they play once.
  musicChannel_ = main.platform().sound.play(clip, 0);
}

void Sounds::stopMusic() {
  if (!musicPlaying_) return;
  if (musicChannel_) musicChannel_->stop();
  musicChannel_.reset();
  musicPlaying_ = false;
}

// ---------------------------------------------------------------- effects

void Sounds::stopSounds() {
  // Stops the bird and fly-by effects that still play; engine noises stop through their
  // aircraft and the crash through cancelCrashSound.
  for (auto& c : effectChannels_)
    if (c) c->stop();
  // Only the list is emptied here; soundsOn is left as it is, so a later effect can play again.
  effectChannels_.clear();
}

void Sounds::stopAll() {
  stopMusic();
  stopSounds();
  stopVoices();
}

void Sounds::arrivalSound(Aircraft& aircraft) {
  engineNoise(aircraft, landingClip(*aircraft.type));
}

void Sounds::departureSound(Aircraft& aircraft) {
  engineNoise(aircraft, takeoffClip(*aircraft.type));
}

void Sounds::engineNoise(Aircraft& aircraft, const std::string& clip) {
  const AircraftType& type = *aircraft.type;
  if (!type.landingNoise)
    main.platform().log.write("Sounds: no engine noise listed for type '" + std::string(type.name) +
                              "'; playing " + clip);
  // The aircraft gets the channel and the flag, so its noise can be stopped separately from all
  // others. soundsOn is not read on this path.
  aircraft.soundChannel = main.platform().sound.play(clip, 1);
  aircraft.soundOn = true;
}

void Sounds::crashSound() {
  if (!soundsOn) return;
  auto channel = main.platform().sound.play("Crash", 1);
  crashChannel_ = channel;
  crashSoundOn = true;
  // Only the end of the latest crash clip ends the playing state.
  std::weak_ptr<platform::SoundChannel> playing = channel;
  // The callback is stored in the channel's own signal, so it holds the channel weakly; a shared
  // pointer would make the channel keep itself alive. If a second crash starts during the first,
  // the end of the first no longer equals crashChannel_ and is ignored.
  channel->completed.connect(scope_, [this, playing] {
    if (playing.lock() == crashChannel_) stopCrashSound();
  });
}

// Only lowers the flag, since it runs when the clip has ended by itself. cancelCrashSound is the
// one that silences a clip still playing.
void Sounds::stopCrashSound() {
  crashSoundOn = false;
}

void Sounds::cancelCrashSound() {
  if (!crashSoundOn) return;
  crashSoundOn = false;
  if (crashChannel_) crashChannel_->stop();
}

void Sounds::birdSound() {
  if (!soundsOn) return;
  playEffect("BirdSound");
}

void Sounds::jetFlyBySound() {
  if (!soundsOn) return;
  playEffect("JetFlyBy");
}

void Sounds::playEffect(const std::string& clip) {
  // Finished channels are dropped before each new effect, so the list does not grow over a long
  // shift and keeps only what stopSounds can still silence.
  std::erase_if(effectChannels_, [](const auto& c) { return !c || !c->playing(); });
  effectChannels_.push_back(main.platform().sound.play(clip, 1));
}
