#pragma once
// The calling thread's own clock: its CPU time, in seconds, and how often it gave up the
// processor to wait (for a disk, a lock, a sleep) or was made to (by another busy thread
// or process). What a benchmark's frame thread used, whatever other threads (a store
// writer) or processes did meanwhile.
#include <sys/resource.h>
#include <time.h>

inline double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct ThreadSwitches {
  long waits = 0;        // the thread blocked (voluntary context switches)
  long preemptions = 0;  // the thread was taken off the processor (involuntary ones)
};

inline ThreadSwitches threadSwitches() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return ThreadSwitches{u.ru_nvcsw, u.ru_nivcsw};
}
