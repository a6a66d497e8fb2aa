/*
 * Runs CurlHttpClient against a server inside the test process and checks what its handlers
 * receive for good answers, failures, redirects and refused addresses. Requests are carried out on
 * a worker and their answers come back through the Scheduler, so a test has to keep advancing the
 * loop until its handler has run. Further tests end the scope or destroy the client while requests
 * are pending. The last ones use XmlDocument alone, on text with entity declarations and on
 * malformed text.
 */
#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "TestHttpServer.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/net/Xml.h"

using namespace platform;

namespace {

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setQuiet(true);
    server.route(
        "/notification.xml",
        TestHttpServer::ok(R"(<root><item messageNumber="3" message="Hi" url="http://a.b/"/></root>)"));
    server.route("/plain", TestHttpServer::ok("just some words", "text/plain"));
    // Answers later than the 300 ms timeout used below, and keeps a request pending for the tests
    // that destroy the client.
    server.route("/slow", {TestHttpServer::ok("<late/>").head, "<late/>", 3000});
    server.route("/big", TestHttpServer::ok(std::string(100 * 1024, 'x'), "text/plain"));
    // Oversize without a declared length: only the running count can catch it.
    server.route("/big-unsized", {"HTTP/1.1 200 OK\r\nConnection: close", std::string(100 * 1024, 'y')});
    // Exactly 64 * 1024 = 65536 bytes, the largest body that is accepted.
    server.route("/exact", TestHttpServer::ok(std::string(64 * 1024, 'z'), "text/plain"));
    // A redirect that leads out of the web to a local file. If it were followed, the file's text
    // would turn up in the body.
    server.route("/to-file", {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
                              "Connection: close",
                              ""});
    server.route("/to-xml", {"HTTP/1.1 302 Found\r\nLocation: /notification.xml\r\nContent-Length: 0\r\n"
                             "Connection: close",
                             ""});
    server.start();
  }

  // Runs the loop (on the virtual clock) until the answer came, for at most five seconds.
  std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url) {
    // Stays empty when no answer comes in time, so callers check it before reading the response.
    std::optional<HttpResponse> got;
    client.get(scope, url, [&](const HttpResponse& r) { got = r; });
    waitFor([&] { return got.has_value(); });
    return got;
  }
  template <class Pred>
  void waitFor(Pred done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The worker needs real time and the loop needs virtual time, so each turn sleeps for 2 ms and
    // then advances the scheduler by 10. The deadline uses the real clock.
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      sched.advance(10);
    }
  }

  TestHttpServer server;
  Scheduler sched;
  Scope scope;
  Log log;
};

TEST_F(HttpTest, SuccessDeliversTheBodyOnTheLoop) {
  CurlHttpClient client(sched, &log);
  // The thread that calls advance() is the loop, and here that is the test's own thread.
  const auto loop = std::this_thread::get_id();
  std::optional<HttpResponse> got;
  bool onLoop = false;
  client.get(scope, server.url("/notification.xml?nocache=0.25"), [&](const HttpResponse& r) {
    onLoop = std::this_thread::get_id() == loop;
    got = r;
  });
  waitFor([&] { return got.has_value(); });
  ASSERT_TRUE(got);
  EXPECT_TRUE(onLoop);
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->status, 200);
  XmlDocument doc;
  ASSERT_TRUE(doc.parse(got->body));
  EXPECT_EQ(doc.root().child("item").attribute("message"), "Hi");
}

TEST_F(HttpTest, FailuresAreReportedAndLogged) {
  struct Case {
    const char* path;
    // 0 means that the status is not checked for this case.
    int status;
    const char* error;
  };
  CurlHttpClient client(sched, &log, /*timeoutMs=*/300);
  // A body over the limit fails although the server said 200, so callers have to look at ok and
  // not at the status alone. The timeout is cut to 300 ms to keep the slow case short.
  for (const Case& c : {Case{"/missing", 404, "HTTP status 404"}, Case{"/slow", 0, "no answer within 300 ms"},
                        Case{"/big", 200, "larger than 65536"},
                        Case{"/big-unsized", 200, "larger than 65536"}, Case{"/to-file", 302, ""}}) {
    SCOPED_TRACE(c.path);
    // Emptied for each case, so that an earlier failure's line cannot stand in for this one's.
    log.clear();
    auto got = fetch(client, server.url(c.path));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    if (c.status) {
      EXPECT_EQ(got->status, c.status);
    }
    EXPECT_NE(got->error.find(c.error), std::string::npos) << got->error;
    EXPECT_EQ(got->body.find("root:"), std::string::npos);
    EXPECT_TRUE(log.contains("web request failed"));
  }
}

TEST_F(HttpTest, LimitIsInclusiveAndRedirectsWithinTheWebAreFollowed) {
  CurlHttpClient client(sched, &log);
  auto exact = fetch(client, server.url("/exact"));
  ASSERT_TRUE(exact);
  EXPECT_TRUE(exact->ok) << exact->error;
  EXPECT_EQ(exact->body.size(), 64u * 1024);
  auto moved = fetch(client, server.url("/to-xml"));
  ASSERT_TRUE(moved);
  EXPECT_TRUE(moved->ok) << moved->error;
  EXPECT_NE(moved->body.find("messageNumber"), std::string::npos);
}

TEST_F(HttpTest, AnswerThatIsNotXmlFailsToParse) {
  CurlHttpClient client(sched, &log);
  auto got = fetch(client, server.url("/plain"));
  ASSERT_TRUE(got);
  // The client does not judge the content: plain words are a successful answer, and it is the
  // parser that turns them down.
  EXPECT_TRUE(got->ok);
  XmlDocument doc;
  std::string why;
  EXPECT_FALSE(doc.parse(got->body, &why));
  EXPECT_FALSE(why.empty());
}

TEST_F(HttpTest, OtherSchemesAreRefusedWithoutARequest) {
  CurlHttpClient client(sched, &log);
  // The last two have an accepted scheme but no host, or a space in the path. A refusal still
  // reaches the handler, with status 0, and the server's count shows that nothing was sent.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://",
                          "http://127.0.0.1/a b"}) {
    auto got = fetch(client, url);
    ASSERT_TRUE(got) << url;
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, 0);
  }
  EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpTest, AnswerForAnEndedScopeIsDropped) {
  CurlHttpClient client(sched, &log);
  bool lateCalled = false;
  {
    Scope screen;
    client.get(screen, server.url("/notification.xml"), [&](const HttpResponse&) { lateCalled = true; });
    screen.end();
  }
  // One worker serves requests in order, so this one's answer comes after the first.
  auto got = fetch(client, server.url("/plain"));
  ASSERT_TRUE(got);
  EXPECT_FALSE(lateCalled);
}

TEST_F(HttpTest, DestroyingTheClientEndsARequestInFlight) {
  const auto began = std::chrono::steady_clock::now();
  bool called = false;
  {
    CurlHttpClient client(sched, &log);
    client.get(scope, server.url("/slow"), [&](const HttpResponse&) { called = true; });
    // Gives the request time to get under way, so that the client is destroyed in the middle of
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Runs whatever may have been posted to the loop, since the handler must stay silent even then.
  sched.advance(10);
  EXPECT_FALSE(called);
  // Well short of the wait for the slow answer, so the destructor must have broken the request
  // off.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
}

TEST_F(HttpTest, QuittingDuringAPendingRequestTakesLessThanAFrame) {
  // Connected and waiting for an answer, or queued behind one: the client goes at once.
  for (int queued : {1, 3}) {
    SCOPED_TRACE(queued);
    auto client = std::make_unique<CurlHttpClient>(sched, &log);
    for (int i = 0; i < queued; ++i) client->get(scope, server.url("/slow"), [](const HttpResponse&) {});
    waitFor([&] { return server.requests() > 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto began = std::chrono::steady_clock::now();
    client.reset();
    // One frame at 24 frames a second: 1000000 / 24 is 41666 microseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::microseconds(1000000 / 24));
  }
}

TEST(Xml, DoctypeIsNotProcessedAndNoCustomEntityIsExpanded) {
  XmlDocument doc;
  const std::string text =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE r [<!ENTITY boom \"BOOM\"> <!ENTITY file SYSTEM \"file:///etc/passwd\">]>\n"
      "<r a=\"&boom;\" b=\"&lt;&amp;&#65;\">&file;</r>";
  ASSERT_TRUE(doc.parse(text));
  const XmlElement r = doc.root();
  EXPECT_EQ(r.name(), "r");
  // References to declared entities stay as literal text, so neither the replacement string nor
  // the named file gets in. The predefined ones and character numbers are still decoded: &#65; is
  // "A".
  EXPECT_EQ(r.attribute("a"), "&boom;");
  EXPECT_EQ(r.attribute("b"), "<&A");
  EXPECT_EQ(r.text(), "&file;");
  EXPECT_EQ(r.attribute("missing"), "");
  // A missing child is an element that tests as false, as a missing attribute is an empty string,
  // so lookups need no check beforehand.
  EXPECT_FALSE(r.child("missing"));
}

TEST(Xml, MalformedInputIsRefusedWithAReason) {
  // Empty text, plain words, a tag left open and an attribute value without quotes.
  for (const char* text : {"", "not xml", "<a><b></a>", "<a x=1/>"}) {
    XmlDocument doc;
    std::string why;
    EXPECT_FALSE(doc.parse(text, &why)) << text;
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(doc.root());
    EXPECT_FALSE(doc.root().child("b"));  // an empty element answers with empty ones
  }
}

}  // namespace
