#include "platform/sdl/web/BrowserLinkOpener.h"

#include "platform/core/Log.h"

extern "C" {
// window.open(url, "_blank", "noopener"); 0 when the browser opened nothing (a blocker).
int atc_page_open_link(const char* url);
}

namespace platform::sdl {

bool BrowserLinkOpener::open(const std::string& url) {
  if (!isWebLink(url)) {
    if (log_) log_->write("link refused (not an http or https link)");
    return false;
  }
  if (!atc_page_open_link(url.c_str())) {
    if (log_) log_->write("link could not be opened: the browser opened no new tab");
    return false;
  }
  return true;
}

}  // namespace platform::sdl
