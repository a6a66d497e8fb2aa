#pragma once
// The sound service: play a named sound (from the game's sound folder) once, several
// times or looped; stop it through its channel; learn its length and its completion;
// stop everything at once. Completion is reported on the event loop.
#include <memory>
#include <string>

#include "platform/core/Signal.h"

namespace platform {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;  // no completion is reported for a stopped sound
  virtual bool playing() const = 0;
  Signal<> completed;  // the last repeat has finished playing
};

class SoundService {
 public:
  virtual ~SoundService() = default;
  // `times`: how often the sound plays back to back; 0 loops until stopped.
  // Never null: an unknown sound gives a channel that completes at once (and is logged).
  virtual std::shared_ptr<SoundChannel> play(const std::string& name, int times = 1, double volume = 1.0) = 0;
  virtual double lengthMs(const std::string& name) = 0;  // 0 when unknown
  virtual bool has(const std::string& name) = 0;
  virtual void stopAll() = 0;
};

}  // namespace platform
