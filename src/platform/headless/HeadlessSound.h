#pragma once
// A sound service that plays nothing and records what it was asked. Lengths come from a
// table the test sets, else from the header of <soundFolder>/<name>.wav, else a default
// (logged once per name), so game logic runs the same with or without the sound files.
// A playing sound completes on the virtual clock after length x times; times 0 loops
// until stopped. A stopped sound reports no completion.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/sound/Sound.h"

namespace platform {

class Log;

// The length in ms of a PCM WAV file from its header; negative when unreadable.
double wavLengthMs(const std::string& path);

class HeadlessSound : public SoundService {
 public:
  struct PlayRecord {
    std::string name;
    int times;
    double volume;
    double atMs;
  };

  HeadlessSound(Scheduler& scheduler, std::string soundFolder = "", Log* log = nullptr);
  std::shared_ptr<SoundChannel> play(const std::string& name, int times = 1, double volume = 1.0) override;
  double lengthMs(const std::string& name) override;  // never 0: the default when unknown
  bool has(const std::string& name) override;         // in the table or in the sound folder
  void stopAll() override;

  void setLength(const std::string& name, double ms) { lengths_[name] = ms; }
  void setDefaultLength(double ms) { defaultLength_ = ms; }
  const std::vector<PlayRecord>& plays() const { return plays_; }
  int stopAllCount() const { return stopAllCount_; }
  size_t playingCount() const;
  // The playing channels whose clip name starts with `prefix`.
  size_t playingCount(const std::string& prefix) const;
  void clearRecords() { plays_.clear(); }

 private:
  double fileLengthMs(const std::string& name);  // negative when there is no readable file
  Scheduler& sched_;
  Scope scope_;
  std::string folder_;
  Log* log_;
  std::map<std::string, double> lengths_;
  std::map<std::string, double> fileLengths_;
  std::set<std::string> unknown_;
  double defaultLength_ = 500;
  std::vector<PlayRecord> plays_;
  std::vector<std::shared_ptr<SoundChannel>> channels_;  // playing ones, kept alive
  int stopAllCount_ = 0;
};

}  // namespace platform
