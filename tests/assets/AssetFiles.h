#pragma once
// Readers for the generated asset files (WAV and PNG headers, small JSON maps) and the
// paths of the build's asset folder, shared by the asset tests.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace assets_test {

std::string assetDir();   // <build>/assets
std::string sourceDir();  // the source tree

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int64_t frames = 0;
  int peak = 0;  // largest absolute 16-bit sample
  double lengthMs() const { return sampleRate > 0 ? frames * 1000.0 / sampleRate : 0; }
};
// A PCM WAV file's format, length and peak; nullopt (with a reason) when it is no such file.
std::optional<WavInfo> readWav(const std::string& path, std::string* why = nullptr);

struct PngSize {
  int width = 0;
  int height = 0;
};
std::optional<PngSize> readPngSize(const std::string& path);

std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

// Runs a shell command, returning its exit status and what it printed (both streams).
int runCommand(const std::string& command, std::string* output);

}  // namespace assets_test
