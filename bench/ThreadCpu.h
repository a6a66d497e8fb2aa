#pragma once
// The CPU time of the calling thread, in seconds: what a benchmark's frame thread used,
// whatever other threads (a store writer) or processes did meanwhile.
#include <time.h>

inline double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
