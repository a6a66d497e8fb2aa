#pragma once
// A sound service that plays nothing and records what it was asked. Lengths come from a
// table the test sets, else from the WAV file in the sound folder, else a default; a
// playing sound completes on the virtual clock after length x times.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/sound/Sound.h"

namespace platform {

class HeadlessSound : public SoundService {
 public:
  struct PlayRecord {
    std::string name;
    int times;
    double volume;
    double atMs;
  };

  HeadlessSound(Scheduler& scheduler, std::string soundFolder = "");
  std::shared_ptr<SoundChannel> play(const std::string& name, int times = 1, double volume = 1.0) override;
  double lengthMs(const std::string& name) override;
  bool has(const std::string& name) override;
  void stopAll() override;

  void setLength(const std::string& name, double ms) { lengths_[name] = ms; }
  void setDefaultLength(double ms) { defaultLength_ = ms; }
  const std::vector<PlayRecord>& plays() const { return plays_; }
  int stopAllCount() const { return stopAllCount_; }
  size_t playingCount() const;
  void clearRecords() { plays_.clear(); }

 private:
  Scheduler& sched_;
  Scope scope_;
  std::string folder_;
  std::map<std::string, double> lengths_;
  double defaultLength_ = 500;
  std::vector<PlayRecord> plays_;
  std::vector<std::weak_ptr<SoundChannel>> channels_;
  int stopAllCount_ = 0;
};

}  // namespace platform
