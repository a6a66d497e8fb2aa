/*
 * Checks which links count as web links and how an accepted one reaches the system's launcher. A
 * table of URLs accepts http and https with a host, and refuses other schemes, empty hosts, blanks
 * and control bytes. The openers are then given links of both sorts, and the last test puts its
 * own xdg-open script on PATH and reads back what the script was passed.
 */
#include "platform/net/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"

using platform::LinkOpener;

namespace fs = std::filesystem;

TEST(LinkOpener, WebLinks) {
  struct Case {
    std::string url;
    bool web;
  };
  const std::vector<Case> cases{
      {"http://example.com", true},
      {"https://example.com/qvr/instructions.html", true},
      {"HTTPS://Example.com:8080/a?b=c#d", true},
      {"http://user@host/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"mailto:a@b.c", false},
      {"http://", false},
      {"https:///path", false},
      {"http://:80/", false},
      {"http:/example.com", false},
      {"http://exa mple.com/", false},
      {"http://example.com/a b", false},
      {"http://example.com/\n--help", false},
      {std::string("http://example.com/\0x", 21), false},
      {"http://example.com/\x7f", false},
      {"http://example.com/\t", false},
      {"http://ex\xc3\xa4mple.com/", false},
      {" http://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkOpener::isWebLink(c.url), c.web) << c.url;
}

TEST(LinkOpener, RecordingOpenerKeepsWhatItWasAsked) {
  platform::RecordingLinkOpener r;
  EXPECT_TRUE(r.open("https://example.com/"));
  EXPECT_FALSE(r.open("javascript:alert(1)"));
  EXPECT_EQ(r.opened, (std::vector<std::string>{"https://example.com/"}));
  EXPECT_EQ(r.refused, (std::vector<std::string>{"javascript:alert(1)"}));
}

TEST(LinkOpener, SystemOpenerRefusesOtherLinksWithALogLine) {
  platform::Log log;
  log.setQuiet(true);
  platform::SystemLinkOpener opener(&log);
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "data:,x", "http://a b/"}) {
    // Emptied on each pass, so a line logged for an earlier link cannot satisfy the check for this
    // one.
    log.clear();
    EXPECT_FALSE(opener.open(url)) << url;
    EXPECT_TRUE(log.contains("link refused")) << url;
  }
}

// A stand-in launcher on PATH records its arguments: the link arrives as one argument,
// untouched by any shell.
TEST(LinkOpener, SystemOpenerPassesTheLinkAsOneArgument) {
  std::string tmpl = (fs::temp_directory_path() / "link-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  // mkdtemp has replaced the X's in tmpl by now, so this is the real directory.
  const fs::path dir = tmpl;
  const fs::path out = dir / "args";
  {
    std::ofstream script(dir / "xdg-open");
    // The script writes to a .part file and renames it, so the wait loop below never finds a
    // half-written "args".
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '" << out.string()
           << ".part' '" << out.string() << "'\n";
  }
  ::chmod((dir / "xdg-open").c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  const std::string saved = oldPath ? oldPath : "";
  setenv("PATH", (dir.string() + ":" + saved).c_str(), 1);

  platform::SystemLinkOpener opener;
  const std::string url = "https://example.com/?q=$(touch%20x);a=`id`&b='c'";
  EXPECT_TRUE(opener.open(url));
  setenv("PATH", saved.c_str(), 1);

  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::stringstream got;
  got << std::ifstream(out).rdbuf();
  EXPECT_EQ(got.str(), "1|" + url);
  EXPECT_FALSE(fs::exists(dir / "x"));
  fs::remove_all(dir);
}
