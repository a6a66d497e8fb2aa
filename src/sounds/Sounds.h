#pragma once
// The one sound service of the game: looping music by track number, engine noises by
// aircraft type, short effects, and the pilots' radio read-backs assembled word by word
// from the clips of one of three voice sets. The three switches are plain fields that
// callers read and set; they last until the app quits.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/core/Scope.h"
#include "platform/sound/Sound.h"

class Main;
class Aircraft;
struct AircraftType;

class Sounds {
 public:
  explicit Sounds(Main& main);
  ~Sounds();

  Main& main;
  bool musicOn = true;
  bool soundsOn = true;
  bool voiceOn = true;

  // ---- radio
  // Voice sets 1 to 3; a clip of a word is the set's prefix ("v1_", "v2_", "v3_") and
  // the word's clip name. 0 until a request has chosen a set.
  int voiceFile = 0;
  std::vector<std::string> pendingVoiceArray;  // the read-back that waits
  std::vector<std::string> activeVoiceArray;   // the rest on the air; [0] plays now
  bool frequencyActive = false;
  std::shared_ptr<platform::Timer> timer;  // to the next word
  double gapAdjust = 170;                  // overlap of a word with the next, ms

  // Queues a read-back: callsign words, one reply phrase, runway words, then "Gap".
  void transmissionQueue(int voice, const std::string& csign, const std::string& rep, const std::string& rwy);
  void stopVoices();

  // ---- music (tracks 1 to 6: Song1..Song6; 7: the menu music, Song6 again)
  void startMusic(int songNumber);
  void stopMusic();
  bool musicPlaying() const { return musicPlaying_; }

  // ---- effects and engine noises
  void stopSounds();
  void stopAll();  // stopMusic, stopSounds, stopVoices
  void arrivalSound(Aircraft& aircraft);
  void departureSound(Aircraft& aircraft);
  void crashSound();
  void cancelCrashSound();
  void stopCrashSound();
  bool crashSoundOn = false;
  void birdSound();
  void jetFlyBySound();

  // The engine noise clips of a type (a type without noises of its own: Landing4, takeoff4).
  static std::string landingClip(const AircraftType& type);
  static std::string takeoffClip(const AircraftType& type);
  // The clip of a music track, "" for a number outside 1..7.
  static std::string musicClip(int songNumber);

  // ---- the steps of the radio
  void callsign(const std::string& csign);
  void reply(const std::string& rep);
  void runway(const std::string& rwy);
  void pendingToActive();
  void transmit();
  void startVoiceArray();
  void continueVoiceArray();
  void finishedTransmission();
  // The clip name of a word in the chosen voice set ("v2_" + "budget").
  std::string wordClip(const std::string& word) const;
  // The phrase word of a reply key ("losing_control" -> "emergency"); "" when unknown.
  static std::string replyWord(const std::string& key);
  // The airline word of a callsign's first three characters; "" when unknown.
  static std::string airlineWord(const std::string& code);

 private:
  void engineNoise(Aircraft& aircraft, const std::string& clip);
  void playEffect(const std::string& clip);
  void playWord(const std::string& clip);
  void startWordTimer(const std::string& clip);
  platform::Scope scope_;  // the service lives for the run
  std::shared_ptr<platform::SoundChannel> musicChannel_;
  bool musicPlaying_ = false;
  std::shared_ptr<platform::SoundChannel> wordChannel_;
  bool wordPlaying_ = false;
  std::shared_ptr<platform::SoundChannel> cockpitChannel_;
  bool cockpitPlaying_ = false;
  std::shared_ptr<platform::SoundChannel> crashChannel_;
  std::vector<std::shared_ptr<platform::SoundChannel>> effectChannels_;
};
