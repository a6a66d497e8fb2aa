/*
 * Scripts answers by address prefix and checks that they arrive from the scheduler's loop at the
 * scripted virtual time, or not at all once the asking scope has ended. No real time passes and no
 * network is used.
 */
#include "platform/headless/ScriptedHttp.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ScriptedHttp, AnswersOnTheLoopAfterTheDelay) {
  Scheduler sched;
  ScriptedHttp http(sched);
  http.answerXml("https://site/notification.xml", "<a/>", 50);
  // Also a prefix of the notification address, and both later in the script and quicker to answer,
  // so neither order nor speed can explain why the other one wins there.
  http.answerXml("https://site/", "<other/>", 5);
  http.fail("https://down/", "refused", 20);
  struct Got {
    bool called = false;
    HttpResponse r;
    double at = 0;
  };
  Scope scope;
  Got feed, generic, down, unscripted;
  auto ask = [&](const std::string& url, Got& g) {
    http.get(scope, url, [&](const HttpResponse& r) { g = Got{true, r, sched.now()}; });
  };
  ask("https://site/notification.xml?nocache=0.25", feed);
  ask("https://site/index.html", generic);
  ask("https://down/x", down);
  ask("https://nowhere/", unscripted);
  EXPECT_FALSE(feed.called);  // never inside get()
  sched.advance(100);
  ASSERT_TRUE(feed.called && generic.called && down.called && unscripted.called);
  EXPECT_TRUE(feed.r.ok);
  EXPECT_EQ(feed.r.status, 200);
  EXPECT_EQ(feed.r.body, "<a/>");  // the longest prefix wins
  // The loop is advanced by 100 in one call, yet the handler sees the time at which its answer was
  // due.
  EXPECT_EQ(feed.at, 50);
  EXPECT_EQ(generic.r.body, "<other/>");
  EXPECT_EQ(generic.at, 5);
  EXPECT_FALSE(down.r.ok);
  EXPECT_EQ(down.r.error, "refused");
  EXPECT_FALSE(unscripted.r.ok);
  // An address without a script is answered as a failure with a reason, not left waiting.
  EXPECT_EQ(unscripted.r.status, 0);
  EXPECT_FALSE(unscripted.r.error.empty());
  EXPECT_EQ(http.requests().size(), 4u);
  EXPECT_EQ(http.requests()[0], "https://site/notification.xml?nocache=0.25");
}

TEST(ScriptedHttp, AnAnswerToAnEndedScopeIsDropped) {
  Scheduler sched;
  ScriptedHttp http(sched);
  http.answerXml("http://a/", "<x/>", 30);
  int calls = 0;
  {
    Scope screen;
    http.get(screen, "http://a/feed", [&](const HttpResponse&) { ++calls; });
    // Stops short of the 30 ms delay, so the answer is still pending when the scope ends.
    sched.advance(10);
  }  // the screen closed before the answer came
  sched.advance(100);
  EXPECT_EQ(calls, 0);
  http.get(Scope(), "http://a/feed", nullptr);  // no handler, already-dead scope: no crash
  sched.advance(100);
}
