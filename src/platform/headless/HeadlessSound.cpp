#include "platform/headless/HeadlessSound.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace platform {

namespace {

class HeadlessChannel : public SoundChannel {
 public:
  void stop() override {
    finish_.cancel();
    playing_ = false;
  }
  bool playing() const override { return playing_; }

  bool playing_ = true;
  DelayedCall finish_;
  std::string name_;
};

uint32_t le32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;  // WAV is little-endian, as are the machines this runs on
}

}  // namespace

// The length of a PCM WAV file in ms from its header: data bytes / bytes per second.
// Negative when the file is missing or not a WAV file.
double wavLengthMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return -1;
  uint32_t byteRate = 0;
  char chunk[8];
  while (in.read(chunk, 8)) {
    const uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return -1;
      byteRate = le32(fmt + 8);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return -1;
      return size * 1000.0 / byteRate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
    }
  }
  return -1;
}

HeadlessSound::HeadlessSound(Scheduler& scheduler, std::string soundFolder, Log* log)
    : sched_(scheduler), folder_(std::move(soundFolder)), log_(log) {}

double HeadlessSound::fileLengthMs(const std::string& name) {
  auto it = fileLengths_.find(name);
  if (it != fileLengths_.end()) return it->second;
  const double ms = folder_.empty() ? -1 : wavLengthMs(folder_ + "/" + name + ".wav");
  fileLengths_[name] = ms;
  return ms;
}

bool HeadlessSound::has(const std::string& name) {
  return lengths_.count(name) || fileLengthMs(name) >= 0;
}

double HeadlessSound::lengthMs(const std::string& name) {
  if (auto it = lengths_.find(name); it != lengths_.end()) return it->second;
  const double ms = fileLengthMs(name);
  if (ms >= 0) return ms;
  if (log_ && unknown_.insert(name).second)
    log_->write("sound: no length known for \"" + name + "\"; using " + std::to_string(defaultLength_) +
                " ms");
  return defaultLength_;
}

std::shared_ptr<SoundChannel> HeadlessSound::play(const std::string& name, int times, double volume) {
  plays_.push_back(PlayRecord{name, times, volume, sched_.now()});
  auto channel = std::make_shared<HeadlessChannel>();
  channel->name_ = name;
  if (times < 0) times = 1;  // a nonsense count plays once rather than for ever
  if (times > 0) {
    std::weak_ptr<HeadlessChannel> weak = channel;
    channel->finish_ = sched_.callLater(scope_, lengthMs(name) * times, [weak] {
      auto c = weak.lock();
      if (!c || !c->playing_) return;
      c->playing_ = false;
      c->completed.emit();
    });
  } else {
    lengthMs(name);  // an unknown name is logged all the same
  }
  // A playing sound goes on when the caller lets go of its channel, as on a sound card.
  std::erase_if(channels_, [](const auto& c) { return !c->playing(); });
  channels_.push_back(channel);
  return channel;
}

void HeadlessSound::stopAll() {
  ++stopAllCount_;
  auto playing = std::move(channels_);
  channels_.clear();
  for (auto& c : playing) c->stop();
}

size_t HeadlessSound::playingCount() const {
  return static_cast<size_t>(
      std::count_if(channels_.begin(), channels_.end(), [](const auto& c) { return c->playing(); }));
}

size_t HeadlessSound::playingCount(const std::string& prefix) const {
  return static_cast<size_t>(std::count_if(channels_.begin(), channels_.end(), [&](const auto& c) {
    return c->playing() && static_cast<const HeadlessChannel&>(*c).name_.rfind(prefix, 0) == 0;
  }));
}

}  // namespace platform
