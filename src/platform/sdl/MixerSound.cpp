#include "platform/sdl/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/core/Log.h"

namespace platform::sdl {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
// The mix never goes past this share of full scale: louder moments are turned down.
constexpr double kCeiling = 0.98 * 32767;
constexpr double kRelease = 0.05;  // share of the way back to full gain per mix buffer

constexpr int kMusicStream = -2;  // the "channel" of a play on the music stream

class MixerChannel : public SoundChannel {
 public:
  std::weak_ptr<MixerSound::State> state;
  int channel = -1;       // mixer channel, kMusicStream, or -1 for a silent or unknown play
  uint64_t stream = 0;    // which play of the music stream it is
  bool active = true;     // playing and not stopped
  DelayedCall silentEnd;  // completion of a silent play
  void stop() override;
  bool playing() const override { return active; }
  void finish() {
    if (!active) return;
    active = false;
    completed.emit();
  }
};

struct Sample {
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;  // a long sound, streamed from its file
  double lengthMs = 0;
  bool found = false;
  std::string path;
  uint64_t lastUsed = 0;
};

// The limiter. Every playing channel's samples are added here (at its volume) instead of
// into the mix, which SDL_mixer would saturate sample by sample; after all channels, the sum
// is scaled so that it stays under the ceiling and written out. Runs on the audio thread.
struct Limiter {
  std::vector<int32_t> sum;
  std::vector<size_t> position = std::vector<size_t>(kMaxChannels, 0);  // per channel, this buffer
  std::array<std::atomic<int>, kMaxChannels> volume{};
  double gain = 1;

  static void channelEffect(int chan, void* stream, int len, void* udata) {
    auto* self = static_cast<Limiter*>(udata);
    if (chan < 0 || chan >= kMaxChannels) return;
    auto* s = static_cast<int16_t*>(stream);
    const size_t n = static_cast<size_t>(len) / 2;
    size_t& at = self->position[static_cast<size_t>(chan)];
    if (self->sum.size() < at + n) self->sum.resize(at + n, 0);
    const int v = self->volume[static_cast<size_t>(chan)].load(std::memory_order_relaxed);
    for (size_t i = 0; i < n; ++i) self->sum[at + i] += s[i] * v / MIX_MAX_VOLUME;
    at += n;
    std::memset(stream, 0, static_cast<size_t>(len));
  }

  static void postMix(void* udata, Uint8* stream, int len) {
    auto* self = static_cast<Limiter*>(udata);
    auto* s = reinterpret_cast<int16_t*>(stream);
    const size_t n = static_cast<size_t>(len) / 2;
    if (self->sum.size() < n) self->sum.resize(n, 0);
    int32_t peak = 0;
    for (size_t i = 0; i < n; ++i) {
      self->sum[i] += s[i];  // anything mixed without the effect is limited too
      peak = std::max(peak, std::abs(self->sum[i]));
    }
    const double target = peak > kCeiling ? kCeiling / peak : 1.0;
    const double from = std::min(self->gain, target);                  // turned down at once
    const double to = std::min(target, from + (1 - from) * kRelease);  // back up slowly
    for (size_t i = 0; i < n; ++i) {
      const double g = from + (to - from) * static_cast<double>(i) / static_cast<double>(n);
      s[i] = static_cast<int16_t>(std::clamp(std::lround(self->sum[i] * g), -32767l, 32767l));
    }
    self->gain = to;
    std::fill(self->sum.begin(), self->sum.end(), 0);
    std::fill(self->position.begin(), self->position.end(), 0);
  }
};

}  // namespace

struct MixerSound::State {
  State(Scheduler& s, std::string f, Log* l, size_t stream)
      : sched(s), folder(std::move(f)), log(l), streamFrom(stream) {}
  Scheduler& sched;
  std::string folder;
  Log* log;
  size_t streamFrom;
  bool open = false;
  bool ownsSubsystem = false;
  Scope scope;
  std::map<std::string, Sample> samples;
  size_t chunkBytes = 0;
  uint64_t uses = 0;
  Limiter limiter;
  // Per mixer channel: the play on it, kept until the loop has seen that play finish.
  std::vector<std::shared_ptr<MixerChannel>> slots;
  std::vector<bool> reserved;
  std::vector<std::weak_ptr<MixerChannel>> silent;
  // The play on the music stream, until the loop has seen it finish or it was stopped; each
  // play of the stream has its own number, so that a late end is never taken for a newer one.
  std::shared_ptr<MixerChannel> music;
  uint64_t musicPlays = 0;
  std::atomic<uint64_t> streamPlaying{0};  // read on the audio thread

  void write(const std::string& line) {
    if (log) log->write(line);
  }
  std::string pathOf(const std::string& name) const {
    for (const char* ext : {".wav", ".ogg"}) {
      std::string p = folder + "/" + name + ext;
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return "";
  }
  Sample& sample(const std::string& name);
  // The sample's decoded sound, loaded again if it was dropped; null when it cannot be.
  Mix_Chunk* chunk(Sample& s);
  // Holds a loaded chunk's samples in a buffer of their own size.
  static void fitBuffer(Mix_Chunk& loaded);
  // Drops least recently played chunks, none playing and not `keep`, until within budget.
  void trim(const Mix_Chunk* keep);
  void musicFinished(uint64_t play) {
    if (!music || music->stream != play) return;
    auto done = std::move(music);
    music.reset();
    done->finish();
  }
  void finished(int ch) {
    if (ch < 0 || static_cast<size_t>(ch) >= slots.size()) return;
    auto play = std::move(slots[ch]);
    slots[ch].reset();
    reserved[ch] = false;
    if (play) play->finish();
  }
  int freeChannel() {
    for (size_t i = 0; i < reserved.size(); ++i)
      if (!reserved[i]) return static_cast<int>(i);
    int n = static_cast<int>(reserved.size());
    if (n >= kMaxChannels) return -1;
    int more = std::min(n * 2, kMaxChannels);
    Mix_AllocateChannels(more);
    slots.resize(more);
    reserved.resize(more, false);
    return n;
  }
};

namespace {

std::mutex gCallbackMutex;
std::weak_ptr<MixerSound::State> gActive;  // the service whose device is open

// Runs on the audio thread (or inside Mix_HaltChannel): hand the news to the loop.
void channelFinished(int ch) {
  std::lock_guard<std::mutex> lock(gCallbackMutex);
  auto st = gActive.lock();
  if (!st) return;
  std::weak_ptr<MixerSound::State> weak = st;
  st->sched.post([weak, ch] {
    if (auto s = weak.lock()) s->finished(ch);
  });
}

// The music stream ended (on the audio thread, or inside Mix_HaltMusic).
void musicFinished() {
  std::lock_guard<std::mutex> lock(gCallbackMutex);
  auto st = gActive.lock();
  if (!st) return;
  std::weak_ptr<MixerSound::State> weak = st;
  const uint64_t play = st->streamPlaying.load();
  st->sched.post([weak, play] {
    if (auto s = weak.lock()) s->musicFinished(play);
  });
}

void MixerChannel::stop() {
  if (!active) return;
  active = false;
  silentEnd.cancel();
  auto st = state.lock();
  if (!st || !st->open) return;
  if (channel >= 0) {
    Mix_HaltChannel(channel);
  } else if (channel == kMusicStream && st->music.get() == this) {
    Mix_HaltMusic();
    st->music.reset();  // the stream is free for the next long sound at once
  }
}

}  // namespace

Sample& MixerSound::State::sample(const std::string& name) {
  auto it = samples.find(name);
  if (it != samples.end()) return it->second;
  Sample s;
  std::string path = pathOf(name);
  if (!path.empty()) {
    s.found = true;
    s.path = path;
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (open && !ec && bytes >= streamFrom) {
      // A long sound: its length from the file, its samples from the file as it plays.
      s.music = Mix_LoadMUS(path.c_str());
      if (s.music && Mix_MusicDuration(s.music) > 0) {
        s.lengthMs = Mix_MusicDuration(s.music) * 1000.0;
        return samples.emplace(name, s).first->second;
      }
      if (s.music) Mix_FreeMusic(s.music);
      s.music = nullptr;
    }
    if (open) {
      if (chunk(s)) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        double frameBytes = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
        if (freq > 0 && frameBytes > 0) s.lengthMs = s.chunk->alen / frameBytes * 1000.0 / freq;
      } else {
        write("sound: cannot load " + path + ": " + Mix_GetError());
      }
    } else {
      SDL_AudioSpec wav;
      Uint8* buf = nullptr;
      Uint32 len = 0;
      if (SDL_LoadWAV(path.c_str(), &wav, &buf, &len)) {
        double frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8.0 * wav.channels;
        if (wav.freq > 0 && frameBytes > 0) s.lengthMs = len / frameBytes * 1000.0 / wav.freq;
        SDL_FreeWAV(buf);
      } else {
        write("sound: cannot measure " + path + ": " + SDL_GetError());
      }
    }
  }
  return samples.emplace(name, s).first->second;
}

Mix_Chunk* MixerSound::State::chunk(Sample& s) {
  s.lastUsed = ++uses;
  if (s.chunk || !open || !s.found) return s.chunk;
  s.chunk = Mix_LoadWAV(s.path.c_str());
  if (!s.chunk) return nullptr;
  fitBuffer(*s.chunk);
  chunkBytes += s.chunk->alen;
  trim(s.chunk);
  return s.chunk;
}

void MixerSound::State::fitBuffer(Mix_Chunk& loaded) {
  // The mixer converts a file into a buffer made for the largest step of the conversion
  // (a 22 kHz mono voice into 44.1 kHz stereo: about three times the samples it ends with)
  // and keeps that buffer; the samples are moved into one of their own size.
  if (loaded.allocated != 1 || loaded.alen == 0) return;
  auto* fitted = static_cast<Uint8*>(SDL_malloc(loaded.alen));
  if (!fitted) return;
  std::memcpy(fitted, loaded.abuf, loaded.alen);
  SDL_free(loaded.abuf);
  loaded.abuf = fitted;
}

void MixerSound::State::trim(const Mix_Chunk* keep) {
  while (chunkBytes > kMaxDecodedBytes) {
    std::vector<const Mix_Chunk*> playing;
    for (size_t c = 0; c < slots.size(); ++c)
      if (slots[c]) playing.push_back(Mix_GetChunk(static_cast<int>(c)));
    Sample* oldest = nullptr;
    for (auto& [name, s] : samples) {
      if (!s.chunk || s.chunk == keep || std::find(playing.begin(), playing.end(), s.chunk) != playing.end())
        continue;
      if (!oldest || s.lastUsed < oldest->lastUsed) oldest = &s;
    }
    if (!oldest) return;  // everything held is playing
    chunkBytes -= oldest->chunk->alen;
    Mix_FreeChunk(oldest->chunk);
    oldest->chunk = nullptr;
  }
}

size_t MixerSound::decodedBytes() const {
  return state_->chunkBytes;
}

MixerSound::MixerSound(Scheduler& scheduler, std::string folder, Log* log, size_t streamFromBytes)
    : state_(std::make_shared<State>(scheduler, std::move(folder), log, streamFromBytes)) {
  State& st = *state_;
  std::string why;
  {
    std::lock_guard<std::mutex> lock(gCallbackMutex);
    if (!gActive.expired()) why = "another sound service holds the device";
  }
  if (why.empty() && !SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      st.ownsSubsystem = true;
    else
      why = SDL_GetError();
  }
  if (why.empty()) {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
      st.open = true;
      Mix_AllocateChannels(kFirstChannels);
      st.slots.resize(kFirstChannels);
      st.reserved.resize(kFirstChannels, false);
      {
        std::lock_guard<std::mutex> lock(gCallbackMutex);
        gActive = state_;
      }
      Mix_ChannelFinished(channelFinished);
      Mix_HookMusicFinished(musicFinished);
      Mix_SetPostMix(Limiter::postMix, &st.limiter);
    } else {
      why = Mix_GetError();
    }
  }
  if (!st.open) st.write("sound: no audio device (" + why + "); sound is silent");
}

MixerSound::~MixerSound() {
  State& st = *state_;
  st.scope.end();
  if (st.open) {
    for (auto& p : st.slots)
      if (p) p->active = false;
    if (st.music) st.music->active = false;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    {
      std::lock_guard<std::mutex> lock(gCallbackMutex);
      gActive.reset();
    }
    for (auto& [name, s] : st.samples) {
      if (s.chunk) Mix_FreeChunk(s.chunk);
      if (s.music) Mix_FreeMusic(s.music);
    }
    Mix_CloseAudio();
  }
  if (st.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::audible() const {
  return state_->open;
}

size_t MixerSound::playingCount() const {
  size_t n = streaming() ? 1 : 0;
  for (auto& p : state_->slots)
    if (p && p->active) ++n;
  for (auto& w : state_->silent)
    if (auto p = w.lock(); p && p->active) ++n;
  return n;
}

std::shared_ptr<SoundChannel> MixerSound::play(const std::string& name, int times, double volume) {
  State& st = *state_;
  auto ch = std::make_shared<MixerChannel>();
  ch->state = state_;
  Sample& s = st.sample(name);
  std::weak_ptr<MixerChannel> weak = ch;
  auto completeSoon = [&] {
    st.sched.post([weak] {
      if (auto c = weak.lock()) c->finish();
    });
  };
  if (!s.found) {
    st.write("sound: unknown sound " + name);
    completeSoon();
    return ch;
  }
  if (times < 0) times = 1;
  if (s.music && !st.music) {
    SDL_LockAudio();
    ch->channel = kMusicStream;
    ch->stream = ++st.musicPlays;
    st.streamPlaying = ch->stream;
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    const bool started = Mix_PlayMusic(s.music, times == 0 ? -1 : times) == 0;
    SDL_UnlockAudio();
    if (started) {
      st.music = ch;
      return ch;
    }
    st.write("sound: cannot stream " + name + ": " + Mix_GetError());
    ch->channel = -1;
  }
  if (Mix_Chunk* chunk = st.open ? st.chunk(s) : nullptr) {
    int c = st.freeChannel();
    // The play and its limiter effect start together: no buffer is mixed without it.
    SDL_LockAudio();
    const bool started = c >= 0 && Mix_PlayChannel(c, chunk, times == 0 ? -1 : times - 1) == c;
    if (started) {
      st.limiter.volume[static_cast<size_t>(c)] =
          static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
      Mix_RegisterEffect(c, Limiter::channelEffect, nullptr, &st.limiter);
    }
    SDL_UnlockAudio();
    if (started) {
      ch->channel = c;
      st.slots[c] = ch;
      st.reserved[c] = true;
      return ch;
    }
    st.write("sound: cannot play " + name +
             (c < 0 ? ": every channel is busy" : std::string(": ") + Mix_GetError()));
    completeSoon();
    return ch;
  }
  // Silent: the sound lasts its measured length on the loop's clock.
  st.silent.erase(std::remove_if(st.silent.begin(), st.silent.end(), [](auto& w) { return w.expired(); }),
                  st.silent.end());
  st.silent.push_back(ch);
  if (times == 0) return ch;
  if (s.lengthMs * times <= 0) {
    completeSoon();
  } else {
    ch->silentEnd = st.sched.callLater(st.scope, s.lengthMs * times, [weak] {
      if (auto c = weak.lock()) c->finish();
    });
  }
  return ch;
}

double MixerSound::lengthMs(const std::string& name) {
  return state_->sample(name).lengthMs;
}

bool MixerSound::has(const std::string& name) {
  return !state_->pathOf(name).empty();
}

void MixerSound::stopAll() {
  State& st = *state_;
  for (auto& p : st.slots)
    if (p) p->active = false;
  for (auto& w : st.silent)
    if (auto p = w.lock()) p->stop();
  st.silent.clear();
  if (st.music) {
    st.music->active = false;
    st.music.reset();
  }
  if (st.open) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
}

bool MixerSound::streaming() const {
  return state_->music && state_->music->active;
}

}  // namespace platform::sdl
