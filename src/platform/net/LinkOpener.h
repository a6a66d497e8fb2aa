#pragma once
// Opening a link in the system browser. Only http and https links are opened, and never
// through a shell.
#include <string>
#include <vector>

namespace platform {

class Log;

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the link was handed to the browser.
  virtual bool open(const std::string& url) = 0;
  // http:// or https:// with a host, and no control characters or spaces.
  static bool isWebLink(const std::string& url);
};

// Starts xdg-open (or the platform's equivalent) with posix_spawn.
class SystemLinkOpener : public LinkOpener {
 public:
  explicit SystemLinkOpener(Log* log = nullptr) : log_(log) {}
  bool open(const std::string& url) override;

 private:
  Log* log_;
};

// Remembers the links it was asked to open (tests, headless runs).
class RecordingLinkOpener : public LinkOpener {
 public:
  bool open(const std::string& url) override;
  std::vector<std::string> opened;   // accepted links
  std::vector<std::string> refused;  // links that were not web links
};

}  // namespace platform
