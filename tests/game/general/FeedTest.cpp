// The notification feed: a newer message opens the window once; failures are silent.
#include <gtest/gtest.h>

#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "general/NotificationWindow.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

const char* kUrl = "https://example.org/news";

// Runs a start-up with the feed answered by `setUp` and a stored number `stored`.
struct FeedRun {
  // The order matters: start() sends the feed request, so the answer has to be scripted before it,
  // while the stored number is put in place afterwards, before advance(100) lets the answer arrive
  // and be compared with it.
  explicit FeedRun(const std::function<void(GameHarness&)>& setUp, double stored = 0) : h() {
    setUp(h);
    h.start();
    h.store()->set("receivedMessageNumber", stored);
    h.advance(100);
  }
  // The pointer alone does not tell an open window: a closed one has lost its parent, so only a
  // window hanging directly on main counts as open.
  bool windowOpen() {
    auto w = h.main().notificationWindow;
    return w && w->parent() == &h.main();
  }
  double stored() { return h.store()->get("receivedMessageNumber").asNumber(-1); }
  GameHarness h;
};

}  // namespace

TEST(Feed, RequestGoesToTheSiteWithAFreshNoCacheNumber) {
  GameHarness h;
  h.start();
  const auto& requests = h.headless().http().requests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string prefix = Main::siteBase() + "/notification.xml?nocache=";
  // rfind with position 0 can match only at the very start, so this is a starts-with test; any
  // other address gives npos.
  ASSERT_EQ(requests[0].rfind(prefix, 0), 0u) << requests[0];
  const std::string number = requests[0].substr(prefix.size());
  // stod throws on text that does not begin with a number, which fails the test too. It also takes
  // exponents, so 5e-05 would pass the range checks, and the search for 'e' is what demands plain
  // digits.
  const double value = std::stod(number);
  EXPECT_GE(value, 0);
  EXPECT_LT(value, 1);
  EXPECT_EQ(number.find('e'), std::string::npos) << "plain decimal";
}

TEST(Feed, ANewerMessageOpensTheWindowAtTheCentreScaledTwiceAndIsStored) {
  FeedRun run([](GameHarness& h) { h.answerFeed(GameHarness::feedXml("1", "Hello tower", kUrl)); });
  ASSERT_TRUE(run.windowOpen());
  auto w = run.h.main().notificationWindow;
  EXPECT_EQ(w->x, 512);
  EXPECT_EQ(w->y, 384);
  EXPECT_EQ(w->scaleX, 2);
  EXPECT_EQ(w->scaleY, 2);
  EXPECT_EQ(w->messageText->text, "Hello tower");
  EXPECT_EQ(w->url, kUrl);
  EXPECT_EQ(run.h.top(), w);
  EXPECT_EQ(run.stored(), 1);
  // The number has to be on disk as soon as the window is open, not at some later save: a run
  // ended here must not show the same message at the next start.
  auto disk = run.h.storeOnDisk();
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->get("receivedMessageNumber").asNumber(), 1) << "flushed";
}

// One feed number against one stored number. A well-formed number that is not greater leaves the
// store alone in silence; one that cannot be read also leaves it alone but is logged, and
// `ignored` tells the two apart.
struct NumberCase {
  const char* name;
  const char* number;  // "" leaves the attribute out
  double stored;
  bool opens;
  double storedAfter;
  bool ignored = false;  // logged as no number
};

class FeedNumbers : public testing::TestWithParam<NumberCase> {};

// The comparison must be by value: as text "10" sorts before "9", yet 10 against 9 opens the
// window and is stored.
TEST_P(FeedNumbers, OnlyANumericallyGreaterNumberCounts) {
  const NumberCase c = GetParam();
  FeedRun run([&](GameHarness& h) { h.answerFeed(GameHarness::feedXml(c.number, "news", kUrl)); }, c.stored);
  EXPECT_EQ(run.windowOpen(), c.opens);
  EXPECT_EQ(run.stored(), c.storedAfter);
  EXPECT_EQ(run.h.headless().log().contains("32-bit range; ignored"), c.ignored);
}

// Several stored numbers are such that a wrong reading would show. "0x10" read as 16 would beat 9,
// "010" read as octal 8 would not, "1e2" read as 100 would beat 99, and "+-5" read as -5 would
// beat -9. 2147483647 is taken and 2147483648 refused, which fixes the upper limit. A stored 1e308
// does not block a 5, although it is the larger number. "-1" is a proper number, only older than
// 0, so it is not logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedNumbers,
    testing::Values(
        NumberCase{"TenAgainstNine", "10", 9, true, 10}, NumberCase{"EqualIsNotNewer", "9", 9, false, 9},
        NumberCase{"OlderIsNotNewer", "3", 9, false, 9}, NumberCase{"Fraction", "9.5", 9, false, 9, true},
        NumberCase{"Blanks", " 12 ", 9, true, 12}, NumberCase{"NotANumber", "ten", 0, false, 0, true},
        NumberCase{"TrailingText", "12abc", 0, false, 0, true}, NumberCase{"Empty", " ", 0, false, 0, true},
        NumberCase{"Missing", "", 0, false, 0, true}, NumberCase{"NotFinite", "inf", 0, false, 0, true},
        NumberCase{"Plus", "+5", 4, true, 5}, NumberCase{"PlusInBlanks", " +12 ", 9, true, 12},
        NumberCase{"PlusButOlder", "+3", 4, false, 4}, NumberCase{"Exponent", "1e2", 99, false, 99, true},
        NumberCase{"HugeExponent", "1e308", 0, false, 0, true},
        NumberCase{"LargestWhole", "2147483647", 9, true, 2147483647},
        NumberCase{"PastTheRange", "2147483648", 9, false, 9, true},
        NumberCase{"StoredPastTheRange", "5", 1e308, true, 5},
        NumberCase{"Hexadecimal", "0x10", 9, false, 9, true}, NumberCase{"LeadingZeros", "010", 9, true, 10},
        NumberCase{"Minus", "-1", 0, false, 0}, NumberCase{"TwoPlus", "++5", 0, false, 0, true},
        NumberCase{"PlusMinus", "+-5", -9, false, -9, true}, NumberCase{"PlusAlone", "+", 0, false, 0, true}),
    [](const testing::TestParamInfo<NumberCase>& i) { return std::string(i.param.name); });

struct FailureCase {
  const char* name;
  std::function<void(GameHarness&)> setUp;
};

class FeedFailures : public testing::TestWithParam<FailureCase> {};

// The stored 4 is neither the default 0 nor a number from the feeds, so a reset or a stray write
// would both show. The empty notificationWindow asks more than windowOpen() does: not even a
// closed window is left.
TEST_P(FeedFailures, ShowNothingAndStoreNothing) {
  FeedRun run(GetParam().setUp, 4);
  EXPECT_FALSE(run.windowOpen());
  EXPECT_FALSE(run.h.main().notificationWindow);
  EXPECT_EQ(run.stored(), 4);
  EXPECT_EQ(run.h.top(), run.h.main().intro) << "the title carries on";
}

// The 404 and the nested message both carry number 99, greater than the stored 4, so they would
// open a window if the status or the depth were not looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedFailures,
    testing::Values(
        FailureCase{"NotFound",
                    [](GameHarness& h) { h.answerFeedStatus(404, GameHarness::feedXml("99", "x", kUrl)); }},
        FailureCase{"NetworkError", [](GameHarness& h) { h.failFeed("no route to host"); }},
        FailureCase{"Unscripted", [](GameHarness&) {}},
        FailureCase{"NotXml", [](GameHarness& h) { h.answerFeed("<<this is not xml"); }},
        FailureCase{"HtmlPage", [](GameHarness& h) { h.answerFeed("<html><body>Moved</body></html>"); }},
        FailureCase{"NoMessageElement",
                    [](GameHarness& h) { h.answerFeed("<notifications><other/></notifications>"); }},
        FailureCase{"MessageNotUnderTheRoot",
                    [](GameHarness& h) {
                      h.answerFeed(
                          "<a><b><duzevevododorez messageNumber=\"99\" message=\"x\" url=\"\"/></b></a>");
                    }},
        FailureCase{"EmptyBody", [](GameHarness& h) { h.answerFeed(""); }}),
    [](const testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

TEST(Feed, FailuresAreOnlyLogged) {
  FeedRun run([](GameHarness& h) { h.answerFeed("<<nope"); });
  EXPECT_TRUE(run.h.headless().log().contains("feed answer is not XML"));
}

// Order in the document decides, not the number: both 2 and 5 beat the stored 0, yet the first is
// shown and 2 is stored, so the second is neither shown nor remembered.
TEST(Feed, TheFirstMessageElementCounts) {
  FeedRun run([](GameHarness& h) {
    h.answerFeed(
        "<n><duzevevododorez messageNumber=\"2\" message=\"first\" url=\"\"/>"
        "<duzevevododorez messageNumber=\"5\" message=\"second\" url=\"\"/></n>");
  });
  ASSERT_TRUE(run.windowOpen());
  EXPECT_EQ(run.h.main().notificationWindow->message, "first");
  EXPECT_EQ(run.stored(), 2);
}

TEST(Feed, AMessageOpensOnceAcrossTitlesAndStarts) {
  // Declared outside the inner block so that the folder outlives the first harness; that harness
  // is gone before the second one opens the same store.
  TempFolder folder;
  const std::string feed = GameHarness::feedXml("1", "Once only", kUrl);
  {
    GameHarness h({.storeFolder = folder.path()});
    h.answerFeed(feed);
    h.start();
    h.advance(100);
    ASSERT_TRUE(h.main().notificationWindow);
    h.main().notificationWindow->onSkipButton();
    // Back to the title from the profile chooser: the feed is asked again, unchanged.
    h.tap(*h.main().intro->playButton);
    h.screen<ChooseProfile>()->backFunction();
    h.advance(100);
    // Two requests show that returning to the title asked again; no window opens because the
    // feed's 1 is not greater than the stored 1.
    EXPECT_EQ(h.headless().http().requests().size(), 2u);
    EXPECT_EQ(h.findAll<NotificationWindow>().size(), 0u);
  }
  GameHarness again({.storeFolder = folder.path()});
  again.answerFeed(feed);
  again.start();
  again.advance(100);
  EXPECT_FALSE(again.main().notificationWindow) << "the next start opens nothing";
}

TEST(Feed, AnAnswerAfterLeavingTheTitleOpensOverTheScreenOfThatMoment) {
  GameHarness h;
  // The answer takes 500, so the tap on the play button leaves the title while the request is
  // still under way, and advance(600) carries the run past its arrival.
  h.answerFeed(GameHarness::feedXml("3", "Late news", kUrl), 500);
  h.start();
  h.tap(*h.main().intro->playButton);
  h.advance(600);
  ASSERT_TRUE(h.main().notificationWindow);
  EXPECT_EQ(h.top(), h.main().notificationWindow);
  EXPECT_EQ(h.main().notificationWindow->parent(), &h.main());
  // A screen shown later lies over the window, which stays where it is.
  h.startScreen("chooseLevel");
  EXPECT_EQ(h.top(), h.main().gameState);
  EXPECT_EQ(h.main().notificationWindow->parent(), &h.main());
}

TEST(Feed, AfterTheStoreIsClearedNoMessageCountsAsNewer) {
  GameHarness h;
  h.answerFeed(GameHarness::feedXml("50", "news", kUrl));
  h.start();
  h.store()->set("receivedMessageNumber", 60);
  h.advance(100);
  h.tap(*h.main().intro->playButton);
  h.screen<ChooseProfile>()->clearAllData();
  // The entry is gone, not set to 0. Against 0 the 50 would open a window; against no entry it
  // neither opens one nor is written back.
  EXPECT_FALSE(h.store()->has("receivedMessageNumber"));
  h.screen<ChooseProfile>()->backFunction();  // the title asks the feed again
  h.advance(100);
  EXPECT_FALSE(h.main().notificationWindow);
  EXPECT_FALSE(h.store()->has("receivedMessageNumber"));
}

// ---- the window's buttons and the title's links

TEST(NotificationWindow, DetailsOpensTheLinkThenCloses) {
  FeedRun run([](GameHarness& h) { h.answerFeed(GameHarness::feedXml("1", "news", kUrl)); });
  auto w = run.h.main().notificationWindow;
  ASSERT_TRUE(w);
  run.h.tap(*w->messageButton);
  EXPECT_EQ(run.h.headless().links().opened, std::vector<std::string>{kUrl});
  EXPECT_TRUE(w->closed());
  EXPECT_EQ(w->parent(), nullptr);
  // Closing removed the handlers: a further press does nothing.
  platform::PointerEvent press;
  // The click is emitted on the button itself because a closed window is no longer on display for
  // a tap to hit.
  w->messageButton->click.emit(press);
  EXPECT_EQ(run.h.headless().links().opened.size(), 1u);
}

TEST(NotificationWindow, SkipClosesWithoutOpeningAnything) {
  FeedRun run([](GameHarness& h) { h.answerFeed(GameHarness::feedXml("1", "news", kUrl)); });
  auto w = run.h.main().notificationWindow;
  ASSERT_TRUE(w);
  run.h.tap(*w->skipButton);
  EXPECT_TRUE(run.h.headless().links().opened.empty());
  EXPECT_EQ(w->parent(), nullptr);
  EXPECT_EQ(run.h.top(), run.h.main().intro);
}

struct LinkCase {
  const char* name;
  const char* url;
};

class UnsafeFeedLinks : public testing::TestWithParam<LinkCase> {};

// The link is judged at the button, not when the feed is read: the window opens with each of these
// texts, and the press closes it although no link was opened.
TEST_P(UnsafeFeedLinks, AreRefusedAndLoggedAndTheWindowStillCloses) {
  const std::string url = GetParam().url;
  FeedRun run([&](GameHarness& h) { h.answerFeed(GameHarness::feedXml("1", "news", url)); });
  auto w = run.h.main().notificationWindow;
  ASSERT_TRUE(w);
  run.h.tap(*w->messageButton);
  auto& links = run.h.headless().links();
  EXPECT_TRUE(links.opened.empty()) << url;
  EXPECT_TRUE(run.h.headless().log().contains("not an http or https link"));
  EXPECT_EQ(w->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsafeFeedLinks,
                         testing::Values(LinkCase{"Script", "javascript:alert(1)"},
                                         LinkCase{"File", "file:///etc/passwd"}, LinkCase{"Empty", ""},
                                         LinkCase{"ShellText", "https://x.org/; rm -rf ~"},
                                         LinkCase{"NoHost", "https://"}),
                         [](const testing::TestParamInfo<LinkCase>& i) { return std::string(i.param.name); });

TEST(TitleLinks, WebsiteAndInstructionsOpenTheSiteAndStayOnTheTitle) {
  GameHarness h;
  h.start();
  auto title = h.main().intro;
  h.tap(*title->websiteButton);
  h.tap(*title->instructionsButton);
  const std::vector<std::string> expected = {Main::siteBase(), Main::siteBase() + "/qvr/instructions.html"};
  // The lists are compared in order, so each button must open its own address once, website first.
  EXPECT_EQ(h.headless().links().opened, expected);
  EXPECT_EQ(h.top(), title);
  EXPECT_EQ(h.main().gameState, nullptr);
}
