#include "platform/net/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The link as it may appear in a log line: printable, and not too long.
std::string forLog(const std::string& url) {
  std::string out;
  for (unsigned char c : url.substr(0, 200)) out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  if (url.size() > 200) out += "...";
  return out;
}

}  // namespace

bool LinkOpener::isWebLink(const std::string& url) {
  // Visible ASCII only: no spaces, no control characters; other text must be %-encoded.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  size_t rest;
  if (startsWithNoCase(url, "http://"))
    rest = 7;
  else if (startsWithNoCase(url, "https://"))
    rest = 8;
  else
    return false;
  const size_t end = url.find_first_of("/?#", rest);
  std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);
  // A host is required before any port.
  return !authority.empty() && authority[0] != ':';
}

bool SystemLinkOpener::open(const std::string& url) {
  if (!isWebLink(url)) {
    if (log_) log_->write("link refused (not an http or https link): " + forLog(url));
    return false;
  }
  // The link is one argument of the browser launcher; no shell ever sees it.
  std::string program = "xdg-open";
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    if (log_) log_->write("link could not be opened: " + program + ": " + std::strerror(rc));
    return false;
  }
  // Reap the launcher when it ends, without holding up the game.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool RecordingLinkOpener::open(const std::string& url) {
  if (!isWebLink(url)) {
    refused.push_back(url);
    return false;
  }
  opened.push_back(url);
  return true;
}

}  // namespace platform
