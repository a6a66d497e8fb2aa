// The real game in a window of a virtual X screen (Xvfb) with the software renderer, as a
// player starts it:
//   BM_StartupToFirstPresentedFrame  from starting the program to its first picture on the
//                                    screen (wall-clock; the program runs as its own process)
//   BM_TitleResidentMemory           resident memory (rss_mb) five seconds into the title
//   BM_IdleCpu                       the processor share of one core the idle title and a
//                                    paused shift of airport 3 with its hurricane going on
//                                    take (the soak tool's idle probe)
//   BM_WindowShiftMemory             resident memory at the title, in a minute of a busy shift
//                                    and after it closed (the soak tool's window probe)
// Every one skips with an error where Xvfb or the game is missing.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "IdleProbe.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A virtual X screen of 1024 x 768 for as long as it lives.
class VirtualScreen {
 public:
  VirtualScreen() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd",  fd,          "-screen",
                                     "0",    "1024x768x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // Xvfb writes its display number once it takes connections.
    char buf[32] = {};
    ssize_t n = pid_ ? read(fds[0], buf, sizeof buf - 1) : 0;
    close(fds[0]);
    if (n > 0) display_ = std::string(":").append(buf, static_cast<size_t>(n) - (buf[n - 1] == '\n' ? 1 : 0));
  }
  ~VirtualScreen() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// The game's environment on that screen: software renderer, no sound card, its own folders.
std::vector<std::string> gameEnvironment(const std::string& display, const std::string& home,
                                         bool exitFirst) {
  std::vector<std::string> env = {"DISPLAY=" + display,    "SDL_RENDER_DRIVER=software",
                                  "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home,
                                  "HOME=" + home,          "PATH=/usr/bin:/bin"};
  if (exitFirst) env.push_back("ATC_EXIT_AFTER_FIRST_FRAME=1");
  return env;
}

// A program of the build with its arguments, its output to `outFd` (when not -1).
pid_t spawnProgram(std::string program, std::vector<std::string> args, const std::vector<std::string>& env,
                   int outFd) {
  std::vector<char*> argv = {program.data()};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> copy = env;
  std::vector<char*> envp;
  for (auto& e : copy) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

pid_t spawnGame(const std::vector<std::string>& env, int outFd) {
  return spawnProgram(std::string(ATC_BUILD_DIR) + "/atc", {}, env, outFd);
}

std::string scratchFolder() {
  fs::path p = fs::temp_directory_path() / ("atc-bench-startup-" + std::to_string(getpid()));
  fs::create_directories(p);
  return p.string();
}

bool gameBuilt() {
  return fs::exists(std::string(ATC_BUILD_DIR) + "/atc");
}

void BM_StartupToFirstPresentedFrame(benchmark::State& state) {
  VirtualScreen screen;
  if (screen.display().empty() || !gameBuilt()) return state.SkipWithError("no Xvfb or no game");
  const std::string home = scratchFolder();
  const auto env = gameEnvironment(screen.display(), home, true);
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) return state.SkipWithError("no pipe");
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawnGame(env, fds[1]);
    close(fds[1]);
    char buf[64] = {};
    const ssize_t n = pid ? read(fds[0], buf, sizeof buf - 1) : 0;
    const auto presented = std::chrono::steady_clock::now();
    close(fds[0]);
    if (pid) waitpid(pid, nullptr, 0);
    if (n <= 0 || std::string(buf).find("first frame presented") == std::string::npos)
      return state.SkipWithError("the game showed no first frame");
    state.SetIterationTime(std::chrono::duration<double>(presented - start).count());
  }
  fs::remove_all(home);
}
BENCHMARK(BM_StartupToFirstPresentedFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

long residentKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long kb = 0;
  while (in >> key)
    if (key == "VmRSS:") return in >> kb ? kb : 0;
  return 0;
}

void BM_TitleResidentMemory(benchmark::State& state) {
  VirtualScreen screen;
  if (screen.display().empty() || !gameBuilt()) return state.SkipWithError("no Xvfb or no game");
  const std::string home = scratchFolder();
  long kb = 0;
  for (auto _ : state) {
    const pid_t pid = spawnGame(gameEnvironment(screen.display(), home, false), -1);
    if (!pid) return state.SkipWithError("the game did not start");
    std::this_thread::sleep_for(std::chrono::seconds(5));
    kb = residentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  fs::remove_all(home);
  state.counters["rss_mb"] = static_cast<double>(kb) / 1024.0;
}
BENCHMARK(BM_TitleResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The idle probe runs the real backend in this process, on the virtual screen: 15 s of the
// untouched title, then 15 s of airport 3 paused with its hurricane going on. Counters:
// title_cpu_percent, paused_hurricane_cpu_percent (of one core), and the frames drawn in each.
void BM_IdleCpu(benchmark::State& state) {
  VirtualScreen screen;
  if (screen.display().empty()) return state.SkipWithError("no Xvfb");
  setenv("DISPLAY", screen.display().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string store = scratchFolder();
  soak::IdleReport report;
  for (auto _ : state)
    report = soak::probeIdle(15, store, soak::IdleShift{.airport = 3, .weatherMovements = 74});
  fs::remove_all(store);
  if (!report.ok) return state.SkipWithError("the real backend could not run");
  state.counters["title_cpu_percent"] = report.titleCpuPercent;
  state.counters["paused_hurricane_cpu_percent"] = report.pausedCpuPercent;
  state.counters["title_frames_drawn"] = static_cast<double>(report.titleFramesDrawn);
  state.counters["paused_frames_drawn"] = static_cast<double>(report.pausedFramesDrawn);
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The soak tool's window probe, in a process of its own on the virtual screen: the title,
// a minute of a busy shift of airport 5 (the most pictures) left going, then the shift
// closed by the bar's menu and the quit dialog. Counters: title_mb, shift_mb (the most,
// read once a second), closed_mb (on the profile screen, 12 s after the close).
void BM_WindowShiftMemory(benchmark::State& state) {
  VirtualScreen screen;
  const std::string soak = std::string(ATC_BUILD_DIR) + "/tools/soak/soak";
  if (screen.display().empty() || !fs::exists(soak)) return state.SkipWithError("no Xvfb or no soak tool");
  const std::string home = scratchFolder();
  std::string out;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) return state.SkipWithError("no pipe");
    const pid_t pid =
        spawnProgram(soak, {"--window", "60", "--idle-airport", "5", "--store", home + "/store"},
                     gameEnvironment(screen.display(), home, false), fds[1]);
    close(fds[1]);
    char buf[512];
    for (ssize_t n; pid && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (pid) waitpid(pid, nullptr, 0);
  }
  fs::remove_all(home);
  long title = 0, shift = 0, closed = 0;
  if (std::sscanf(out.c_str(),
                  "soak: window resident memory: title %ld KiB, shift %ld KiB at the most, closed %ld",
                  &title, &shift, &closed) != 3)
    return state.SkipWithError("the window probe did not run");
  state.counters["title_mb"] = static_cast<double>(title) / 1024.0;
  state.counters["shift_mb"] = static_cast<double>(shift) / 1024.0;
  state.counters["closed_mb"] = static_cast<double>(closed) / 1024.0;
}
BENCHMARK(BM_WindowShiftMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
