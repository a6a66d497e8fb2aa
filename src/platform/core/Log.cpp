/*
 * Appends at the back and drops from the front, so contains() searches at most the last 1000
 * lines.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
constexpr size_t kKeptLines = 1000;
}

void Log::write(const std::string& line) {
  if (!quiet_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(line);
  while (lines_.size() > kKeptLines) lines_.pop_front();
}

// An empty fragment matches once any line is kept.
bool Log::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
