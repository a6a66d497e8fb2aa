/*
 * Loads whole files into strings and decodes the WAV and PNG headers from the bytes, and runs
 * shell commands for the tests. Both decoders start with readFile and check lengths before they
 * use the byte helpers, which do no bounds checks themselves.
 */
#include "assets/AssetFiles.h"

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assets_test {

std::string assetDir() {
  return std::string(ATC_BUILD_DIR) + "/assets";
}
std::string sourceDir() {
  return ATC_SOURCE_DIR;
}

// A file that cannot be opened gives an empty string, which the decoders reject by its size.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool fileExists(const std::string& path) {
  return std::filesystem::is_regular_file(path);
}

namespace {

// WAV numbers are little-endian: 44 AC 00 00 is 44100. The unsigned char casts stop bytes from
// 0x80 up being sign-extended.
uint32_t le32(const std::string& d, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}
uint16_t le16(const std::string& d, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1])
                                                                       << 8);
}
// PNG stores its numbers with the highest byte first.
uint32_t be32(const std::string& d, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

}  // namespace

std::optional<WavInfo> readWav(const std::string& path, std::string* why) {
  auto fail = [&](const std::string& reason) -> std::optional<WavInfo> {
    if (why) *why = path + ": " + reason;
    return std::nullopt;
  };
  const std::string d = readFile(path);
  if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0)
    return fail("not a RIFF WAVE file");
  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  // Walks the chunks, each an id of 4 bytes, a size of 4 bytes and the body; unknown chunks are
  // skipped.
  while (at + 8 <= d.size()) {
    const std::string id = d.substr(at, 4);
    const size_t size = le32(d, at + 4);
    const size_t body = at + 8;
    // The reads inside a chunk rely on this check.
    if (body + size > d.size()) return fail("chunk '" + id + "' runs past the end");
    if (id == "fmt ") {
      // The last field read, the bits per sample, ends at byte 16 of the body.
      if (size < 16) return fail("short format chunk");
      const int format = le16(d, body);
      info.channels = le16(d, body + 2);
      info.sampleRate = static_cast<int>(le32(d, body + 4));
      info.bitsPerSample = le16(d, body + 14);
      // 1: PCM; 0xFFFE: extensible (PCM here, as sox writes it for some formats).
      if (format != 1 && format != 0xFFFE) return fail("not PCM");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || info.channels < 1 || info.bitsPerSample != 16) return fail("not 16-bit PCM");
      // One frame holds a 2-byte sample per channel, so 400 bytes of stereo are 100 frames.
      info.frames = static_cast<int64_t>(size / (2 * info.channels));
      for (size_t i = body; i + 1 < body + size; i += 2) {
        // Held as an int, so that -32768 can be negated to 32768.
        const int v = static_cast<int16_t>(le16(d, i));
        info.peak = std::max(info.peak, v < 0 ? -v : v);
      }
      return info;
    }
    // Chunks are padded to an even length: a size of 5 advances 14 bytes, header included.
    at = body + size + (size & 1);
  }
  return fail("no data chunk");
}

std::optional<PngSize> readPngSize(const std::string& path) {
  const std::string d = readFile(path);
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // Width and height are at bytes 16 to 23, after the signature, the chunk length and "IHDR".
  if (d.size() < 24 || d.compare(0, 8, std::string(kSignature, 8)) != 0 || d.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  return PngSize{static_cast<int>(be32(d, 16)), static_cast<int>(be32(d, 20))};
}

int runCommand(const std::string& command, std::string* output) {
  std::string full = command + " 2>&1";
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buf;
  std::string text;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) text.append(buf.data(), n);
  // The output is read to its end first, so the command cannot block on a full pipe while pclose
  // waits for it.
  const int status = pclose(pipe);
  if (output) *output = text;
  // A command ended by a signal gives -1, as does a pipe that could not be opened.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace assets_test
