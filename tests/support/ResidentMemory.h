#pragma once
// The process's resident memory and its peak, read from /proc (Linux), for the tests and
// benchmarks that print what reading a store takes.
#include <fstream>
#include <string>

// A line of /proc/self/status in kB (VmRSS, VmHWM), or -1.
inline long statusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

// Starts counting the peak of resident memory (VmHWM) again from now; false where it cannot.
inline bool resetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  return static_cast<bool>(out);
}
