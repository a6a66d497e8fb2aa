#pragma once
// Opening a link from the web build: a new tab of the browser, for http and https links
// only (the same check as the desktop's), with no access back to the game's page.
#include "platform/net/LinkOpener.h"

namespace platform::sdl {

class BrowserLinkOpener : public LinkOpener {
 public:
  explicit BrowserLinkOpener(Log* log = nullptr) : log_(log) {}
  bool open(const std::string& url) override;

 private:
  Log* log_;
};

}  // namespace platform::sdl
