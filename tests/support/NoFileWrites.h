#pragma once
// A check that a thread never writes a file: a seccomp filter of the calling thread alone
// (Linux on x86-64) that kills the process on any file write, fsync, rename or link.
#if defined(__linux__) && defined(__x86_64__)
#define ATC_CAN_FORBID_FILE_WRITES 1
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#include <utility>
#include <vector>

// Kills the process when the calling thread (and threads it starts later) writes a file,
// makes one durable, or renames or links one. Writes to stdin, stdout and stderr pass.
inline bool forbidFileWritesOnThisThread() {
  std::vector<sock_filter> f;
  const auto ret = [&](unsigned action) { f.push_back(BPF_STMT(BPF_RET | BPF_K, action)); };
  const auto loadNr = [&] { f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))); };
  const auto loadArg = [&](int n) {
    f.push_back(
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * n)));
  };
  f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
  ret(SECCOMP_RET_ALLOW);
  loadNr();
  for (int nr : {SYS_fsync, SYS_fdatasync, SYS_sync_file_range, SYS_rename, SYS_renameat, SYS_renameat2,
                 SYS_link, SYS_linkat, SYS_creat}) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 1));
    ret(SECCOMP_RET_KILL_PROCESS);
  }
  // A write to a descriptor past the standard three.
  for (int nr : {SYS_write, SYS_pwrite64, SYS_writev, SYS_pwritev, SYS_pwritev2}) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 4));
    loadArg(0);
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 1, 0));
    ret(SECCOMP_RET_ALLOW);
    ret(SECCOMP_RET_KILL_PROCESS);
  }
  // An open for writing or creating (flags: the second argument of open, the third of openat).
  const unsigned writeFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
  for (auto [nr, arg] : {std::pair{SYS_open, 1}, std::pair{SYS_openat, 2}}) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 4));
    loadArg(arg);
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, writeFlags, 1, 0));
    ret(SECCOMP_RET_ALLOW);
    ret(SECCOMP_RET_KILL_PROCESS);
  }
  ret(SECCOMP_RET_ALLOW);
  sock_fprog prog{static_cast<unsigned short>(f.size()), f.data()};
  // Without the flag to synchronise threads, the filter is this thread's alone.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0;
}

#else
#define ATC_CAN_FORBID_FILE_WRITES 0
#endif

// A sanitizer's own checks may write to a pipe of theirs on any thread, and its memory
// and time figures mean little.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif
