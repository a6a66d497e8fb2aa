#pragma once
// The sound service on SDL_mixer. Sounds are <folder>/<name>.wav (or .ogg), loaded on first
// use and kept within a budget of decoded bytes; their lengths are measured from the loaded
// samples. Music and effects all play on mixer channels, summed through a limiter so that
// the mix never clips. Completion is reported on the event loop: the mixer's
// finished-callback (on the audio thread) posts to the scheduler.
//
// A mixer channel is not reused until the loop has seen its last play finish, so a late
// completion can never be taken for the completion of a newer sound on the same channel.
//
// When the audio device cannot be opened the service is silent: sounds still "play" for
// their measured length on the scheduler's clock and complete, so timing stays the same.
//
// A long sound (music: a file of streamFromBytes or more) is streamed from its file rather
// than decoded whole, on the mixer's one music stream; its length comes from the file. While
// the stream plays one such sound, another long one is decoded and played on a channel.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/sound/Sound.h"

namespace platform {
class Log;
}

namespace platform::sdl {

class MixerSound : public SoundService {
 public:
  static constexpr size_t kStreamFromBytes = 1u << 20;

  // Opens the audio device (SDL's audio subsystem is started here if needed).
  MixerSound(Scheduler& scheduler, std::string folder, Log* log, size_t streamFromBytes = kStreamFromBytes);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  std::shared_ptr<SoundChannel> play(const std::string& name, int times = 1, double volume = 1.0) override;
  double lengthMs(const std::string& name) override;
  bool has(const std::string& name) override;
  void stopAll() override;

  bool audible() const;  // the device is open
  size_t playingCount() const;
  size_t decodedBytes() const;  // decoded sound held in memory
  bool streaming() const;       // a long sound plays from its file
  // Decoded sound kept at the most; the least recently played that is not playing goes
  // first (its length stays known, and it is loaded again when it plays again).
  static constexpr size_t kMaxDecodedBytes = 16u << 20;

  struct State;  // shared with the mixer callback and posted work

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform::sdl
