#include "platform/sdl/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>
#include <sys/file.h>

#include <cxxabi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The page's side, in web/library.js.
extern "C" {
void atc_page_keep_awake(int on);
void atc_page_text_entry(int on, double x, double y, double width, double height);
void atc_page_first_frame();
int atc_page_shown();
void atc_page_pass_timed(double ms, int drew);
void atc_page_leave();
int atc_page_owns_store();
int __real_flock(int fd, int operation);
}

namespace platform::sdl {

void WebPage::keepAwake(bool on) {
  atc_page_keep_awake(on ? 1 : 0);
}

void WebPage::textEntry(bool on, double x, double y, double width, double height) {
  atc_page_text_entry(on ? 1 : 0, x, y, width, height);
}

bool WebPage::shown() {
  return atc_page_shown() != 0;
}

void WebPage::firstFrame() {
  atc_page_first_frame();
}

void WebPage::passTimed(double ms, bool drew) {
  atc_page_pass_timed(ms, drew ? 1 : 0);
}

void WebPage::leave() {
  atc_page_leave();
}

namespace {
const Stage* gStage = nullptr;
double gScaleX = 1, gScaleY = 1;

// The object's class as the source names it.
std::string typeName(const DisplayObject& o) {
  const char* raw = typeid(o).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string out = status == 0 && plain ? plain : raw;
  std::free(plain);
  return out;
}

std::string jsonText(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}
}  // namespace

void WebPage::showing(const Stage* stage, double scaleX, double scaleY) {
  gStage = stage;
  gScaleX = scaleX;
  gScaleY = scaleY;
}

std::string WebPage::query(const std::string& name) {
  std::string out = "[";
  if (!gStage) return out + "]";
  std::function<void(const DisplayObject&, int)> walk = [&](const DisplayObject& o, int depth) {
    if (!o.visible) return;
    const std::string type = typeName(o);
    if (name.empty() ? !o.name.empty() : (o.name == name || type == name)) {
      auto box = [](const DisplayObject& d) {
        const Rect b = d.bounds();
        char buf[160];
        std::snprintf(buf, sizeof buf, "\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f", b.x * gScaleX,
                      b.y * gScaleY, b.w * gScaleX, b.h * gScaleY);
        std::string out = buf;
        if (const auto* field = dynamic_cast<const TextField*>(&d))
          out += ",\"text\":" + jsonText(field->text);
        return out;
      };
      if (out.size() > 1) out += ",";
      out += "{\"name\":" + jsonText(o.name) + ",\"type\":" + jsonText(type) +
             ",\"depth\":" + std::to_string(depth) + "," + box(o) + ",\"children\":[";
      bool first = true;
      for (const auto& child : o.children()) {
        if (!child || !child->visible) continue;
        if (!first) out += ",";
        first = false;
        out += "{\"name\":" + jsonText(child->name) + ",\"type\":" + jsonText(typeName(*child)) + "," +
               box(*child) + "}";
      }
      out += "]}";
    }
    for (const auto& child : o.children())
      if (child) walk(*child, depth + 1);
  };
  walk(*gStage, 0);
  return out + "]";
}

}  // namespace platform::sdl

extern "C" {

// Text typed into the page's field, as SDL text events (each at most 31 bytes, cut at
// character boundaries).
EMSCRIPTEN_KEEPALIVE void atc_web_text(const char* utf8) {
  if (!utf8) return;
  const std::string text = utf8;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size()) {
      size_t next = end + 1;
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
      if (next - start > sizeof(SDL_TextInputEvent::text) - 1) break;
      end = next;
    }
    if (end == start) break;  // a character longer than an event holds: not text
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text.data() + start, end - start);
    SDL_PushEvent(&e);
    start = end;
  }
}

// A key the page saw (Enter and Backspace in its text field, the browser's back step),
// as an SDL key press and release.
EMSCRIPTEN_KEEPALIVE void atc_web_key(int sdlKey) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sdlKey;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The page's queries of the display tree (the browser tests).
EMSCRIPTEN_KEEPALIVE const char* atc_web_query(const char* name) {
  static std::string answer;
  answer = platform::sdl::WebPage::query(name ? name : "");
  return answer.c_str();
}

// The store's lock (linked with --wrap=flock): the browser's file system has no locks of
// its own, so a page that another page of the game already holds the store for (a second
// tab) finds the lock taken, as a second running copy does on a desktop.
int __wrap_flock(int fd, int operation) {
  if ((operation & LOCK_EX) && !atc_page_owns_store()) {
    errno = EWOULDBLOCK;
    return -1;
  }
  return __real_flock(fd, operation);
}
}
