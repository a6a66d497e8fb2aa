/*
 * Runs the store against real files and checks both what the program sees and what lies on disk
 * afterwards. A StoreService bound to a folder opens a store by name, the test changes the record
 * behind data(), flushNow() puts it on disk, and another service on the same folder reads it back.
 * The files S.json, S.backup.json, S.lock and the ones set aside are also written, damaged or
 * listed directly, and the log tells which path an opening or a flush took. Ownership goes by the
 * lock, so a test that wants a second writer first drops the store pointer and then destroys or
 * replaces the service that opened it.
 */
#include "platform/store/Store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <malloc.h>
#include <sys/resource.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/store/FileMedium.h"
#include "platform/store/ThreadWriter.h"
#include "support/NoFileWrites.h"
#include "support/ResidentMemory.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Reads in binary mode, so comparisons are byte for byte. A file that is missing or cannot be
// opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes can be read by a store opened on the next line.
void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Gives each test a folder and a log of its own, which is why nearly all of them can use the same
// store name, S.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so the template has to be a writable string, and dir
    // is taken from it only after the call.
    std::string tmpl = (fs::temp_directory_path() / "store-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    log.setQuiet(true);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Matches the whole file name, not a part of it, and looks at the top level of the folder only.
  // The order is the directory's own, so tests that get several names compare them as sets.
  std::vector<fs::path> filesMatching(const std::string& pattern) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (std::regex_match(e.path().filename().string(), std::regex(pattern))) out.push_back(e.path());
    return out;
  }

  fs::path dir;
  Log log;
};

// The inner record is reached by two paths, through the list and as "same", so a copy that still
// shared either one would show the later change.
TEST(Value, DeepCopySharesNothing) {
  auto inner = Record::make();
  inner->set("n", 1);
  auto list = List::make();
  list->items.push_back(Value(inner));
  auto root = Record::make();
  root->set("list", Value(list));
  root->set("same", Value(inner));

  // Must come before the two changes below: the copy has to keep n at 1 and the list at one item
  // while the originals go to 2 and two items.
  auto copy = deepCopy(root);
  inner->set("n", 2);
  list->items.push_back(Value("more"));
  EXPECT_EQ(copy->get("list").asList()->items.size(), 1u);
  EXPECT_EQ(copy->get("list").asList()->items[0].asRecord()->get("n").asNumber(), 1);
  EXPECT_EQ(copy->get("same").asRecord()->get("n").asNumber(), 1);
  EXPECT_NE(copy->get("same").asRecord(), inner);
  // A null record is valid input and copies to null.
  EXPECT_EQ(deepCopy(RecordPtr()), nullptr);
}

TEST_F(StoreTest, RoundTripOfNestedRecordsAndLists) {
  {
    // This scope destroys the first service and its store before the next one opens the folder.
    // The values checked further down can then come only from the file, and the lock is free
    // again.
    StoreService service(dir.string(), &log);
    auto store = service.open("SavedData");
    auto profile = Record::make();
    profile->set("Name", "Ana");
    profile->set("earnings", 1237.5);
    profile->set("big", 2000000);
    profile->set("negative", -2000);
    profile->set("flag", true);
    profile->set("nothing", nullptr);
    auto levels = Record::make();
    levels->set("level1", 0.1);
    profile->set("levels", Value(levels));
    auto list = List::make();
    list->items.push_back(Value(profile));
    list->items.push_back(Value(List::make()));
    store->data()->set("savedProfileArray", Value(list));
    store->data()->set("initialized", true);
    ASSERT_TRUE(store->flushNow());
    EXPECT_EQ(service.open("SavedData"), store);  // one object per name
    const std::string text = readFile(store->path());
    // The text itself is checked, since 2000000 and 2000000.0 would read back as the same number.
    EXPECT_NE(text.find("2000000"), std::string::npos);
    EXPECT_EQ(text.find("2000000.0"), std::string::npos);  // whole numbers as integers
  }
  StoreService again(dir.string(), &log);
  auto data = again.open("SavedData")->data();
  EXPECT_TRUE(data->get("initialized").asBool());
  auto list = data->get("savedProfileArray").asList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->items.size(), 2u);
  auto p = list->items[0].asRecord();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->get("Name").asString(), "Ana");
  EXPECT_EQ(p->get("earnings").asNumber(), 1237.5);
  EXPECT_EQ(p->get("big").asNumber(), 2000000);
  EXPECT_EQ(p->get("negative").asNumber(), -2000);
  EXPECT_TRUE(p->get("flag").asBool());
  // A field holding null has to stay different from a missing one, so has() is asked as well as
  // isNull().
  EXPECT_TRUE(p->has("nothing"));
  EXPECT_TRUE(p->get("nothing").isNull());
  EXPECT_EQ(p->get("levels").asRecord()->get("level1").asNumber(), 0.1);
  EXPECT_TRUE(list->items[1].isList());
  EXPECT_FALSE(log.contains("store"));
}

// Opening makes the missing folders, parents included, but no store file: that appears with the
// first flush.
TEST_F(StoreTest, NewStoreOpensEmptyAndFolderIsCreated) {
  StoreService service((dir / "a" / "b").string(), &log);
  EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
  auto store = service.open("Fresh");
  EXPECT_TRUE(store->data()->fields.empty());
  EXPECT_FALSE(fs::exists(store->path()));
}

TEST_F(StoreTest, LeftoverTemporaryFilesAreNeverReadAndAreRemovedByTheOwner) {
  {
    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    store->data()->set("k", "kept");
    ASSERT_TRUE(store->flushNow());
    // Writes that were cut off before their rename leave only their temporary files.
    writeFile(store->path() + ".tmp", "{\"k\": \"half-writ");
    // The endings differ on purpose: none, two numbers, one number. Removal has to go by the shape
    // of the name, not by the number of the process that runs now.
    writeFile(store->path() + ".tmp-4242-7", "{\"k\": \"half");
    writeFile(store->backupPath() + ".tmp-4242", "{}");
  }
  // Starts like a temporary file's name but goes on without a dash after .tmp, so the owner has to
  // leave it alone.
  writeFile(dir / "S.json.tmpfile", "not ours");
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  EXPECT_EQ(store->data()->get("k").asString(), "kept");
  // Covers S.json.tmp, S.json.tmp-4242-7 and S.backup.json.tmp-4242. S.json.tmpfile does not
  // match, as only a dash may follow .tmp.
  EXPECT_EQ(filesMatching(R"(S\.(backup\.)?json\.tmp(-.*)?)").size(), 0u);
  EXPECT_TRUE(fs::exists(dir / "S.json.tmpfile"));
  store->data()->set("k", "new");
  ASSERT_TRUE(store->flushNow());
  EXPECT_EQ(filesMatching(R"(.*\.tmp-.*)").size(), 0u);
  // Letting go takes two steps, this pointer and then the service. The new service is constructed
  // before the old one is destroyed, but it opens S only after the assignment, when the lock is
  // free.
  store.reset();
  service = StoreService(dir.string(), &log);
  EXPECT_EQ(service.open("S")->data()->get("k").asString(), "new");
}

TEST_F(StoreTest, FailedFlushIsReportedKeepsTheOldFileAndIsRetriedByTheNextFlush) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  store->data()->set("k", 1);
  ASSERT_TRUE(store->flushNow());
  // Kept to show that the failed flushes leave the main file as it was, byte for byte.
  const std::string before = readFile(store->path());

  // A full disk: no file may grow past a few bytes.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, and that is what the store has to handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without special rights.
  rlimit tiny = saved;
  tiny.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  store->data()->set("k", 2);
  // The results are kept and checked later, because the limit holds for the whole process and
  // would also cut off a report that the test framework writes to a file.
  const bool first = store->flushNow();
  const bool second = store->flushNow();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  // The change is still waiting after two failures. Without this the next flush would have no
  // reason to write it.
  EXPECT_TRUE(store->pending());
  EXPECT_TRUE(log.contains("flush failed"));
  EXPECT_EQ(readFile(store->path()), before);
  EXPECT_EQ(filesMatching(R"(.*\.tmp-.*)").size(), 0u);

  // Nothing else changes; the next flush point writes what the failed ones could not.
  EXPECT_TRUE(store->flushNow());
  EXPECT_FALSE(store->pending());
  // The count in the message is the two flushes made under the limit, and it is logged by the one
  // that succeeds.
  EXPECT_TRUE(log.contains("flushed again after 2 failed"));
  store.reset();
  service = StoreService(dir.string(), &log);
  EXPECT_EQ(service.open("S")->data()->get("k").asNumber(), 2);
}

// No backup exists in these cases, so there is nothing to fall back on: the data is empty and the
// bad bytes survive under another name.
TEST_F(StoreTest, UnreadableFileIsKeptAsideAndTheStoreOpensEmpty) {
  struct Case {
    const char* what;
    std::string content;
  };
  const std::vector<Case> cases{
      {"broken", "{\"initialized\": tru"},
      {"not a record", "[1, 2, 3]"},
      {"empty", ""},
      {"too deep", "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from an empty folder and log, else the file set aside by the case before
    // would make two matches instead of one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    writeFile(dir / "S.json", c.content);
    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    EXPECT_TRUE(store->data()->fields.empty());
    EXPECT_FALSE(fs::exists(dir / "S.json"));
    auto aside = filesMatching(R"(S\.corrupt-\d{8}-\d{6}\.json)");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), c.content);
    // The log has to name the very file that was set aside, so that a user can find it.
    EXPECT_TRUE(log.contains(aside[0].filename().string()));
  }
}

// Both openings can come so close together that the digits in their aside names are the same. The
// second name then has to differ in some other way, hence the looser pattern below.
TEST_F(StoreTest, SecondUnreadableFileDoesNotOverwriteTheFirstOneAside) {
  for (const char* content : {"first garbage", "second garbage"}) {
    writeFile(dir / "S.json", content);
    StoreService service(dir.string(), &log);
    service.open("S");
  }
  auto aside = filesMatching(R"(S\.corrupt-.*\.json)");
  ASSERT_EQ(aside.size(), 2u);
  // Compared as a set because the directory may list the two files in either order.
  std::set<std::string> contents{readFile(aside[0]), readFile(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first garbage", "second garbage"}));
}

TEST_F(StoreTest, ClearEmptiesTheDataAndErasesTheFileAtOnce) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  auto data = store->data();
  data->set("initialized", true);
  ASSERT_TRUE(store->flushNow());
  store->clear();
  EXPECT_FALSE(fs::exists(store->path()));
  EXPECT_TRUE(store->data()->fields.empty());
  // The record is emptied in place, not replaced: a pointer taken before clear() still refers to
  // the store's data.
  EXPECT_EQ(store->data(), data);
  store->clear();  // nothing left to erase: fine
  EXPECT_FALSE(log.contains("clear"));
  StoreService again(dir.string(), &log);
  EXPECT_TRUE(again.open("S")->data()->fields.empty());
}

// JSON has no way to write a NaN. The flush still succeeds, the field reads back as null, and the
// finite number beside it is unharmed.
TEST_F(StoreTest, NumbersThatAreNotFiniteAreWrittenAsNullAndLogged) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  store->data()->set("bad", std::nan(""));
  store->data()->set("good", 3);
  ASSERT_TRUE(store->flushNow());
  EXPECT_TRUE(log.contains("not finite"));
  StoreService again(dir.string(), &log);
  auto data = again.open("S")->data();
  EXPECT_TRUE(data->get("bad").isNull());
  EXPECT_EQ(data->get("good").asNumber(), 3);
}

// A store of three profiles, flushed twice: the main file holds `names`, its backup the
// same list without the last one.
std::vector<std::string> flushProfiles(const fs::path& dir, Log& log, const std::vector<std::string>& names) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  auto list = List::make();
  // The list is stored while still empty. The value shares it, so the profiles pushed below appear
  // in the store's data without setting the field again.
  store->data()->set("savedProfileArray", Value(list));
  for (const std::string& name : names) {
    auto profile = Record::make();
    profile->set("Name", name);
    list->items.push_back(Value(profile));
    // One flush per name, with the list growing in between. For Ana, Bo, Cy the third flush writes
    // all three names, and the backup is the file of the second flush, with Ana and Bo.
    EXPECT_TRUE(store->flushNow());
  }
  return names;
}

// Data without a profile list gives an empty vector. An item that is not a record shows up as "?",
// so it still counts and cannot pass unnoticed.
std::vector<std::string> profileNames(const RecordPtr& data) {
  std::vector<std::string> out;
  if (auto list = data->get("savedProfileArray").asList())
    for (const Value& v : list->items)
      out.push_back(v.asRecord() ? v.asRecord()->get("Name").asString() : "?");
  return out;
}

TEST_F(StoreTest, EachFlushKeepsThePreviousFileAsTheOneBackup) {
  flushProfiles(dir, log, {"Ana", "Bo", "Cy"});
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  EXPECT_EQ(profileNames(store->data()), (std::vector<std::string>{"Ana", "Bo", "Cy"}));
  // Has to be constructed before the copy below, since its constructor makes the folder that
  // copy_file writes into.
  StoreService other((dir / "other").string(), &log);
  // The backup is put under the main file's name in another folder, so it is read by an ordinary
  // opening and not by a fallback.
  fs::copy_file(store->backupPath(), dir / "other" / "S.json");
  auto backup = other.open("S");
  EXPECT_EQ(profileNames(backup->data()), (std::vector<std::string>{"Ana", "Bo"}));
  std::vector<fs::path> files = filesMatching(R"(S\..*)");
  std::set<std::string> names;
  for (const auto& f : files) names.insert(f.filename().string());
  // The whole set is compared, so a leftover temporary, a second backup or a file set aside would
  // fail the test too.
  EXPECT_EQ(names, (std::set<std::string>{"S.json", "S.backup.json", "S.lock"}));
  EXPECT_FALSE(log.contains("store"));
}

TEST_F(StoreTest, StoreThatCannotBeParsedFallsBackToItsBackupAndKeepsTheBadFile) {
  struct Case {
    const char* what;
    std::string bad;
  };
  // Each text fails for a different reason. 1e400, for example, is well-formed JSON but lies
  // beyond the largest double, about 1.8e308.
  const std::vector<Case> cases{
      {"a number out of range", "{\"initialized\": true, \"receivedMessageNumber\": 1e400}"},
      {"one byte that is not UTF-8", "{\"savedProfileArray\": [{\"Name\": \"An\xff\"}]}"},
      {"a lost closing brace", "{\"savedProfileArray\": [{\"Name\": \"Ana\"}]"},
      {"a number where the record should be", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    // Three names leave Ana and Bo in the backup. The missing Cy then proves that the data came
    // from there.
    flushProfiles(dir, log, {"Ana", "Bo", "Cy"});
    writeFile(dir / "S.json", c.bad);

    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    EXPECT_EQ(profileNames(store->data()), (std::vector<std::string>{"Ana", "Bo"}));
    EXPECT_TRUE(log.contains("opened from its backup"));
    auto aside = filesMatching(R"(S\.corrupt-\d{8}-\d{6}\.json)");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), c.bad);

    // The first flush after the fallback keeps the good backup; later ones roll it on.
    const std::string backup = readFile(store->backupPath());
    // The bad main file has been moved aside, so this flush finds no main file that could become
    // the backup.
    ASSERT_TRUE(store->flushNow());
    EXPECT_EQ(readFile(store->backupPath()), backup);
    ASSERT_TRUE(store->flushNow());
    // Nothing changed between the two flushes, so once the second has turned the first one's file
    // into the backup, both files hold the same bytes.
    EXPECT_EQ(readFile(store->backupPath()), readFile(store->path()));
  }
}

// With both copies bad the store opens empty, and each is kept under a name of its own. The
// patterns match whole names, so neither one counts the other's file.
TEST_F(StoreTest, UnreadableBackupIsKeptAsideToo) {
  flushProfiles(dir, log, {"Ana", "Bo"});
  writeFile(dir / "S.json", "{");
  writeFile(dir / "S.backup.json", "{{");
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  EXPECT_TRUE(store->data()->fields.empty());
  EXPECT_TRUE(log.contains("opened empty"));
  ASSERT_EQ(filesMatching(R"(S\.backup\.corrupt-.*\.json)").size(), 1u);
  EXPECT_EQ(readFile(filesMatching(R"(S\.backup\.corrupt-.*\.json)")[0]), "{{");
  EXPECT_EQ(filesMatching(R"(S\.corrupt-.*\.json)").size(), 1u);
}

TEST_F(StoreTest, OnlyRegularFilesWithinTheSizeLimitAreOpened) {
  struct Case {
    const char* what;
    // Returns nothing, as gtest's ASSERT macros require of the function they stand in.
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
      {"an oversize file",
       [](const fs::path& p) {
         writeFile(p, "{}");
         // Grows the file to one byte over the limit without writing its content, so the case
         // stays cheap even for a large limit.
         fs::resize_file(p, Store::kMaxFileBytes + 1);
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    c.make(dir / "S.json");
    // Opening a FIFO for reading normally waits until a writer appears, and none ever does here.
    // The time check shows that the store does not wait.
    const auto began = std::chrono::steady_clock::now();
    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_TRUE(store->data()->fields.empty());
    EXPECT_TRUE(log.contains(c.reason));
    EXPECT_EQ(filesMatching(R"(S\.corrupt-.*\.json)").size(), 1u);
    store->data()->set("k", 1);
    ASSERT_TRUE(store->flushNow());
    // The odd entry was moved out of the way when the store opened, so the flush can make an
    // ordinary file at that path.
    EXPECT_TRUE(fs::is_regular_file(dir / "S.json"));
  }
}

TEST_F(StoreTest, DataTooLargeToReadBackIsNotWritten) {
  StoreService service(dir.string(), &log);
  // One MiB, so that the limit can be passed without building a text as large as the normal one.
  service.setMaxFileBytes(1 << 20);
  auto store = service.open("S");
  store->data()->set("k", 1);
  ASSERT_TRUE(store->flushNow());
  // The text alone is 1,048,576 bytes, exactly the limit. Its quotes, its key and the other field
  // take the written form past it.
  store->data()->set("big", std::string(1 << 20, 'x'));
  EXPECT_FALSE(store->flushNow());
  EXPECT_TRUE(store->pending());
  EXPECT_TRUE(log.contains("grown past"));
  // The refusal is not final: with the large field gone the same store fits again, and the waiting
  // change to the data is written.
  store->data()->erase("big");
  EXPECT_TRUE(store->flushNow());
}

TEST_F(StoreTest, SecondStoreOnOneFileIsReadOnlyUntilTheOwnerCloses) {
  flushProfiles(dir, log, {"Ana"});
  StoreService first(dir.string(), &log);
  auto owner = first.open("S");
  EXPECT_FALSE(owner->readOnly());
  log.clear();

  // Both services live in one process, so the lock has to keep two stores of the same process
  // apart as well as two processes.
  StoreService second(dir.string(), &log);
  auto reader = second.open("S");
  EXPECT_TRUE(reader->readOnly());
  EXPECT_TRUE(log.contains("opened read-only"));
  EXPECT_EQ(profileNames(reader->data()), (std::vector<std::string>{"Ana"}));
  const std::string before = readFile(owner->path());
  reader->data()->set("k", "from the second copy");
  EXPECT_FALSE(reader->flushNow());
  // Clearing a read-only store must not reach the owner's file. The comparison with the earlier
  // bytes would show an erased or rewritten one.
  reader->clear();
  EXPECT_EQ(readFile(owner->path()), before);

  owner->data()->set("k", "from the owner");
  EXPECT_TRUE(owner->flushNow());
  owner.reset();
  first = StoreService(dir.string(), &log);  // the owner quits
  StoreService third(dir.string(), &log);
  // The read-only copy is still alive here with its unsaved change. It holds no lock, so it does
  // not keep this store from becoming the owner.
  auto next = third.open("S");
  EXPECT_FALSE(next->readOnly());
  EXPECT_EQ(next->data()->get("k").asString(), "from the owner");
}

TEST_F(StoreTest, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  auto profile = Record::make();
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the letter a would become part of the escape.
  profile->set("Name", std::string("An\xff"
                                   "a"));
  profile->set("Other", "Zo\xc3\xab \xf0\x9f\x9b\xab");                   // well-formed: kept as it is
  profile->set(std::string("key\xc0\xaf"), std::string("\xed\xa0\x80"));  // overlong, surrogate
  store->data()->set("p", Value(profile));
  EXPECT_TRUE(store->flushNow());
  // Repair counts as success. The flush must not fail over bad text, or the rest of the data would
  // stay unsaved as well.
  EXPECT_FALSE(store->pending());
  EXPECT_TRUE(log.contains("not valid UTF-8"));
  store.reset();
  service = StoreService(dir.string(), &log);
  auto p = service.open("S")->data()->get("p").asRecord();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->get("Name").asString(),
            "An\xef\xbf\xbd"
            "a");
  EXPECT_EQ(p->get("Other").asString(), "Zo\xc3\xab \xf0\x9f\x9b\xab");
  // Each bad byte gets a replacement character of its own: the two bytes in the key become two,
  // and the three bytes of the value become three.
  EXPECT_EQ(p->get("key\xef\xbf\xbd\xef\xbf\xbd").asString(), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
}

// Runs `body` as an ordinary user that owns `dir`: directly when the tests do not run as
// root, else in a child that becomes the user "nobody". False when the body failed.
bool asOrdinaryUser(const fs::path& dir, const std::function<bool()>& body) {
  // Root passes over permission bits, so a file of mode 0 would still open. An ordinary user is
  // needed for the denial to happen.
  if (::geteuid() != 0) return body();
  // Hands over the folder itself but not the files in it, which keep their owner and mode.
  if (::chown(dir.c_str(), 65534, 65534) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    // The group has to change first: once the user id is given up, the process no longer has the
    // right to change its group. The body runs only when both calls worked.
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && body();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal counts as a failure, like one with a nonzero status.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(StoreTest, FileThatCannotBeReadIsMovedAsideAndNeverReplaced) {
  const std::string content = "{\"savedProfileArray\": [{\"Name\": \"Ana\"}, {\"Name\": \"Bo\"}]}";
  writeFile(dir / "S.json", content);
  ::chmod((dir / "S.json").c_str(), 0);
  // The file cannot be read, yet it can be moved: renaming takes rights on the folder, which
  // belongs to this user, not on the file.
  ASSERT_TRUE(asOrdinaryUser(dir, [&] {
    // Lines logged in a child stay in the child's memory, so they are checked inside the body, and
    // only its true or false comes back as the exit status.
    Log childLog;
    childLog.setQuiet(true);
    StoreService service(dir.string(), &childLog);
    auto store = service.open("S");
    if (!store->data()->fields.empty() || !childLog.contains("cannot be opened")) return false;
    store->data()->set("initialized", true);
    return store->flushNow();  // the start-up flush writes a new file; the old one is aside
  }));
  auto aside = filesMatching(R"(S\.corrupt-.*\.json)");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), content);
  EXPECT_NE(readFile(dir / "S.json").find("initialized"), std::string::npos);
}

TEST_F(StoreTest, FileThatCanNeitherBeReadNorMovedStaysAndIsNeverWritten) {
  const std::string content = "{\"savedProfileArray\": [{\"Name\": \"Ana\"}]}";
  writeFile(dir / "S.json", content);
  // The lock file is made in advance and opened to everyone, because the folder is about to refuse
  // new files. The store then gets its lock, and the unmovable main file is the only obstacle.
  writeFile(dir / "S.lock", "");
  ::chmod((dir / "S.lock").c_str(), 0666);
  ::chmod((dir / "S.json").c_str(), 0);
  ASSERT_TRUE(asOrdinaryUser(dir, [&] {
    ::chmod(dir.c_str(), 0555);  // nothing in the folder can be renamed
    Log childLog;
    childLog.setQuiet(true);
    StoreService service(dir.string(), &childLog);
    auto store = service.open("S");
    store->data()->set("initialized", true);
    const bool wrote = store->flushNow();
    // Clearing must not erase the file either, as it holds data that the store could not read.
    store->clear();
    ::chmod(dir.c_str(), 0755);
    const bool wroteLater = store->flushNow();  // the folder is writable again: still not written
    // The change stays pending to the end. A store that could not secure the old file keeps
    // refusing, even when a write would now succeed.
    return !wrote && !wroteLater && store->pending() && childLog.contains("cannot be moved aside");
  }));
  ::chmod((dir / "S.json").c_str(), 0644);
  EXPECT_EQ(readFile(dir / "S.json"), content);
  EXPECT_EQ(filesMatching(R"(S\.corrupt-.*)").size(), 0u);
}

}  // namespace

namespace {

// Two running copies on one store, the first the owner: they change and flush in turns,
// the owner quits, and the second copy's next flush takes the store over.
bool copiesFlushInTurns(const fs::path& dir, Log& log) {
  StoreService firstService(dir.string(), &log);
  auto first = firstService.open("S");
  StoreService secondService(dir.string(), &log);
  auto second = secondService.open("S");
  if (first->readOnly() || !second->readOnly()) return false;
  // Tells a lock held by another copy from a lock that cannot be had at all, which is reported as
  // NoLock.
  if (second->trouble() != Store::Trouble::HeldElsewhere) return false;
  for (int turn = 1; turn <= 3; ++turn) {
    first->data()->set("first" + std::to_string(turn), turn);
    if (!first->flushNow()) return false;
    second->data()->set("second" + std::to_string(turn), turn);
    // The refused change stays in this copy's data, so all three are still there when it takes the
    // store over.
    if (second->flushNow()) return false;  // not yet its to write
  }
  first.reset();
  firstService = StoreService(dir.string(), &log);  // the first copy quits
  second->data()->set("second4", 4);
  // The flush tries for the lock again by itself. No reopening is needed: the same store stops
  // being read-only and reports no trouble.
  if (!second->flushNow() || second->readOnly() || second->trouble() != Store::Trouble::None) return false;
  // The second copy still owns the store, so this one reads without the lock, which is enough to
  // see the file.
  StoreService later(dir.string(), &log);
  auto data = later.open("S")->data();
  // The second copy did not set first1 to first3 itself. They can be in the file only if taking
  // over merged what the first copy had written. No merge rule was set, so this is the default
  // behaviour.
  for (int turn = 1; turn <= 3; ++turn)
    if (data->get("first" + std::to_string(turn)).asNumber() != turn ||
        data->get("second" + std::to_string(turn)).asNumber() != turn)
      return false;
  return data->get("second4").asNumber() == 4;
}

}  // namespace

TEST_F(StoreTest, ALockFileThatCannotBeWrittenStillLocksAndNothingIsLost) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool asUser;  // run the copies as an ordinary user
  };
  const std::vector<Case> cases{
      {"a lock file left by another user",
       [](const fs::path& lock) {
         writeFile(lock, "");
         ::chmod(lock.c_str(), 0644);  // root's, readable by all
       },
       true},
      {"a folder at the lock path", [](const fs::path& lock) { fs::create_directory(lock); }, false},
      {"a link at the lock path",
       [](const fs::path& lock) {
         writeFile(lock.parent_path() / "elsewhere", "");
         // The link's text is relative and is resolved from the lock's own folder, so it leads to
         // the file made just above.
         fs::create_symlink("elsewhere", lock);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Made before the change of user, so when the tests run as root the lock file stays root's and
    // the copies may read but not write it.
    c.make(dir / "S.lock");
    if (c.asUser) {
      EXPECT_TRUE(asOrdinaryUser(dir, [&] {
        Log childLog;
        childLog.setQuiet(true);
        return copiesFlushInTurns(dir, childLog);
      }));
    } else {
      EXPECT_TRUE(copiesFlushInTurns(dir, log));
    }
  }
}

TEST_F(StoreTest, WithoutAnyLockTheStoreIsReadOnlyAndLeavesTemporariesAlone) {
  flushProfiles(dir, log, {"Ana"});
  const std::string before = readFile(dir / "S.json");
  // The first flushes left a real lock file, and the link below needs its name.
  fs::remove(dir / "S.lock");
  // The link leads into folders that do not exist, so opening fails even when asked to create the
  // file.
  fs::create_symlink("nowhere/at/all", dir / "S.lock");  // no lock can be opened
  // An owner would remove such a file when opening. Without a lock nothing shows whether its
  // writer is still at work, so it has to stay.
  writeFile(dir / "S.json.tmp-99999-1", "another copy's write");
  log.clear();
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  EXPECT_TRUE(store->readOnly());
  EXPECT_EQ(store->trouble(), Store::Trouble::NoLock);
  EXPECT_TRUE(log.contains("cannot open its lock file"));
  // Reading needs no lock: the data is there although nothing can be written.
  EXPECT_EQ(profileNames(store->data()), (std::vector<std::string>{"Ana"}));
  store->data()->set("k", 1);
  EXPECT_FALSE(store->flushNow());
  EXPECT_TRUE(store->pending());
  EXPECT_EQ(readFile(dir / "S.json"), before);
  EXPECT_TRUE(fs::exists(dir / "S.json.tmp-99999-1"));
}

TEST_F(StoreTest, TakingTheStoreOverMergesByTheGivenRule) {
  flushProfiles(dir, log, {"Ana"});
  StoreService firstService(dir.string(), &log);
  auto first = firstService.open("S");
  StoreService secondService(dir.string(), &log);
  auto second = secondService.open("S");
  // The rule sees this copy's data, the data found, and what this copy first read.
  std::vector<std::string> seen;
  second->setMergeRule([&](Record& mine, const Record& found, const Record& base) {
    // The deep copies are there because profileNames takes a pointer and the rule gets references.
    // At this point mine is Ana, Bo, found is Ana, Cy and base is Ana alone, which gives "Bo",
    // "Cy" and "1".
    seen = {profileNames(deepCopy(mine))[1], profileNames(deepCopy(found))[1],
            std::to_string(profileNames(deepCopy(base)).size())};
    // The list is shared with the record, so pushing to it changes this copy's data in place.
    auto list = mine.get("savedProfileArray").asList();
    for (const Value& v : found.get("savedProfileArray").asList()->items) list->items.push_back(v);
  });
  const RecordPtr data = second->data();
  auto profile = Record::make();
  profile->set("Name", "Bo");
  data->get("savedProfileArray").asList()->items.push_back(Value(profile));
  auto other = Record::make();
  other->set("Name", "Cy");
  first->data()->get("savedProfileArray").asList()->items.push_back(Value(other));
  ASSERT_TRUE(first->flushNow());
  first.reset();
  firstService = StoreService(dir.string(), &log);
  ASSERT_TRUE(second->flushNow());
  EXPECT_EQ(seen, (std::vector<std::string>{"Bo", "Cy", "1"}));
  EXPECT_EQ(second->data(), data);  // the same record the game holds
  StoreService later(dir.string(), &log);
  // The rule adds everything found without looking for duplicates, so Ana appears twice. That
  // shows the given rule decided the result and nothing else merged on top of it.
  EXPECT_EQ(profileNames(later.open("S")->data()), (std::vector<std::string>{"Ana", "Bo", "Ana", "Cy"}));
}

TEST_F(StoreTest, TheFieldRuleKeepsWhatEachCopyChanged) {
  auto base = Record::make();
  base->set("same", 1);
  base->set("changedHere", 1);
  base->set("changedThere", 1);
  base->set("changedBoth", 1);
  base->set("erasedThere", 1);
  base->set("erasedHere", 1);
  auto mine = deepCopy(base);
  mine->set("changedHere", 2);
  mine->set("changedBoth", 2);
  mine->erase("erasedHere");
  mine->set("newHere", 2);
  auto found = deepCopy(base);
  found->set("changedThere", 3);
  found->set("changedBoth", 3);
  found->erase("erasedThere");
  found->set("newThere", 3);
  // Each side is compared with base. changedThere differs only in found, so 3 is taken;
  // changedBoth keeps this copy's 2; erasedThere was untouched here, so it goes; erasedHere was
  // untouched there, so it stays gone. Fields new on either side are kept.
  Store::mergeFields(*mine, *found, *base);
  std::map<std::string, double> got;
  for (const auto& [k, v] : mine->fields) got[k] = v.asNumber();
  // The whole map is compared, so an erased field that came back would fail the test as an extra
  // entry.
  EXPECT_EQ(got, (std::map<std::string, double>{{"same", 1},
                                                {"changedHere", 2},
                                                {"changedThere", 3},
                                                {"changedBoth", 2},
                                                {"newHere", 2},
                                                {"newThere", 3}}));
}

TEST_F(StoreTest, AStoreFileThatIsALinkIsWrittenThroughToItsTarget) {
  struct Case {
    const char* what;
    std::string link;  // as written in the link
    bool targetExists;
  };
  const std::vector<Case> cases{
      {"an absolute link", (fs::path(dir) / "synced" / "mine.json").string(), true},
      {"a relative link", "synced/mine.json", true},
      {"a link to a file not made yet", "synced/mine.json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir / "synced");
    const fs::path target = dir / "synced" / "mine.json";
    if (c.targetExists) writeFile(target, R"({"k": "from the target"})");
    fs::create_symlink(c.link, dir / "S.json");
    log.clear();
    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    // A link whose target does not exist counts as a new store: the field is missing and reads as
    // an empty string.
    EXPECT_EQ(store->data()->get("k").asString(), c.targetExists ? "from the target" : "");
    store->data()->set("k", "written");
    ASSERT_TRUE(store->flushNow());
    store->data()->set("k", "written again");
    // Two flushes are needed: the first may have no earlier file to keep, while the second turns
    // "written" into the backup.
    ASSERT_TRUE(store->flushNow());
    EXPECT_TRUE(fs::is_symlink(dir / "S.json")) << "the link stays";
    // The link's own text must be unchanged as well, so a relative link does not turn into an
    // absolute one.
    EXPECT_EQ(fs::read_symlink(dir / "S.json").string(), c.link);
    EXPECT_NE(readFile(target).find("written again"), std::string::npos);
    // The backup lies beside the target and is named after it. The quotes are part of the search,
    // so "written again" would not match.
    EXPECT_NE(readFile(dir / "synced" / "mine.backup.json").find("\"written\""), std::string::npos);
    EXPECT_EQ(filesMatching(R"(.*\.tmp-.*)").size(), 0u);
    EXPECT_FALSE(log.contains("flush failed"));
    store.reset();
    service = StoreService(dir.string(), &log);
    EXPECT_EQ(service.open("S")->data()->get("k").asString(), "written again");
  }
}

TEST_F(StoreTest, WhenNoCopyReadsWholeEveryWholeRecordIsKept) {
  struct Case {
    const char* what;
    std::string damage;  // replaces the fifth record's name
  };
  const std::vector<Case> cases{
      {"a letter in a number", R"("Name": "P5", "earnings": 12x5)"},
      {"a byte that is not UTF-8", "\"Name\": \"P\xff\""},
      {"a value left out", R"("Name": )"},
      {"a bracket in the wrong place", R"("Name": "P5"], "x": [1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    std::string text = "{\"initialized\": true, \"savedProfileArray\": [";
    for (int i = 1; i <= 10; ++i) {
      if (i > 1) text += ", ";
      // The fifth record takes the damage between its braces. The misplaced bracket, for example,
      // gives {"Name": "P5"], "x": [1}, where the opening and closing brackets are equal in number
      // but nest wrongly.
      text += i == 5 ? "{" + c.damage + "}"
                     : R"({"Name": "P)" + std::to_string(i) + R"(", "levels": {"a": [1, 2]}})";
    }
    text += "], \"receivedMessageNumber\": 3}";
    writeFile(dir / "S.json", text);
    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    // Only P5 is lost. P6 to P10 and the number after the list stand behind the damage, so reading
    // has to pick up again after it and not stop there.
    const std::vector<std::string> nine{"P1", "P2", "P3", "P4", "P6", "P7", "P8", "P9", "P10"};
    EXPECT_EQ(profileNames(store->data()), nine);
    EXPECT_TRUE(store->data()->get("initialized").asBool());
    EXPECT_EQ(store->data()->get("receivedMessageNumber").asNumber(), 3);
    EXPECT_TRUE(log.contains("salvaged"));
    auto aside = filesMatching(R"(S\.corrupt-.*\.json)");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), text);
    // The trouble is reported although most of the data was recovered, because the original file
    // was moved aside.
    EXPECT_EQ(store->trouble(), Store::Trouble::SetAside);
    ASSERT_TRUE(store->flushNow());
    store.reset();
    service = StoreService(dir.string(), &log);
    // The salvaged data has become an ordinary whole file, so a new opening gives the same nine
    // names.
    EXPECT_EQ(profileNames(service.open("S")->data()), nine);
  }
}

// A file of 16 MB that is all brackets: refused (and set aside) within a few times its
// size in memory, and in well under a second a megabyte.
TEST_F(StoreTest, FilesOfBracketsAreRefusedWithinBoundedMemoryAndTime) {
  constexpr size_t kBytes = 16u << 20;
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Every three bytes add one empty list, so 16,777,216 bytes make about 5.6 million of them:
  // small in text, far larger as values in memory.
  std::string wide = "{\"a\":[";
  while (wide.size() < kBytes) wide += "[],";
  wide += "[]]}";
  const std::vector<Case> cases{
      {"nested", "{\"a\":" + std::string(kBytes, '[') + std::string(kBytes, ']') + "}", "nests too deeply"},
      {"side by side", wide, "takes too much memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    writeFile(dir / "S.json", c.text);
    ::malloc_trim(0);
    resetPeak();  // count the peak from here
    // The case's text is already in memory at this point and part of this figure, so only the
    // growth caused by opening is measured.
    const long before = statusKb("VmRSS");
    const auto began = std::chrono::steady_clock::now();
    {
      StoreService service(dir.string(), &log);
      auto store = service.open("S");
      // The list may be absent or cut short, but it must stay well under the roughly 5.6 million
      // items of the flat text.
      EXPECT_TRUE(store->data()->get("a").asList() == nullptr ||
                  store->data()->get("a").asList()->items.size() < 2000000);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Both figures are in kilobytes: the highest resident size since the reset, less the size
    // before opening, divided by 1024 for megabytes.
    const double peakMb = static_cast<double>(statusKb("VmHWM") - before) / 1024;
    std::printf("16 MB of brackets %s: %.0f MB at most while opening, %.2f s\n", c.what, peakMb, seconds);
    EXPECT_TRUE(log.contains(c.reason));
    EXPECT_EQ(filesMatching(R"(S\.corrupt-.*\.json)").size(), 1u);
    // Sanitizers add memory and time of their own, so the limits are checked only in builds
    // without them. The checks above hold in both.
    if (!kSanitizedBuild) {
      // The limit comes to 320 MB: sixteen times 16 MB, plus 64 MB of slack.
      EXPECT_LT(peakMb, 16 * 16 + 64) << "bounded by the reading budget";
      EXPECT_LT(seconds, 16);
    }
  }
}

namespace {

// Files on disk whose main copy stops being readable `failAt` bytes in, as a failing disk does.
class FailingReads : public FileMedium {
 public:
  FailingReads(std::string path, size_t failAt) : FileMedium(std::move(path)), failAt_(failAt) {}
  Opened open(Copy copy, int64_t maxBytes) override {
    Opened o = FileMedium::open(copy, maxBytes);
    // Only an opened main copy is wrapped. The backup reads normally, and a main copy that gave no
    // reader is passed on as it came.
    if (copy == Copy::Main && o.reader) o.reader = std::make_unique<Failing>(std::move(o.reader), failAt_);
    return o;
  }

 private:
  struct Failing : Reader {
    Failing(std::unique_ptr<Reader> r, size_t failAt) : inner(std::move(r)), left(failAt) {}
    // Reports the full size although the reading will stop short, so the failure is not visible
    // before it happens.
    int64_t size() const override { return inner->size(); }
    int64_t next(char* to, size_t n, std::string& why) override {
      // With failAt 0 the very first call fails, before a single byte has been handed over.
      if (left == 0) {
        why = "cannot be read (Input/output error)";
        return -1;
      }
      // The request is cut to what is left, so exactly failAt bytes get through. With 20 left and
      // 4096 asked for, 20 bytes are read at most, and once they are used up the next call fails.
      const int64_t got = inner->next(to, std::min(n, left), why);
      // An end of file or an error of the inner reader leaves the count alone. The check also
      // keeps a negative result out of the cast to an unsigned type.
      if (got > 0) left -= static_cast<size_t>(got);
      return got;
    }
    std::unique_ptr<Reader> inner;
    size_t left;
  };
  size_t failAt_;
};

}  // namespace

// A main copy that cannot be read to its end is set aside like one that cannot be read at
// all, and the backup is opened; nothing is salvaged from the part that was read.
TEST_F(StoreTest, AMainCopyThatFailsPartWayIsSetAsideAndTheBackupOpened) {
  flushProfiles(dir, log, {"Ana", "Bo"});
  const std::string main = readFile(dir / "S.json");
  // Covers a failure before any byte is read and one in the middle of the text.
  for (const size_t failAt : {size_t{0}, main.size() / 2}) {
    SCOPED_TRACE(failAt);
    log.clear();
    StoreService service(
        dir.string(),
        [&](const std::string& name) {
          // The path must be the one the default files use, or the main copy and backup made by
          // flushProfiles would not be found.
          return std::make_shared<FailingReads>((dir / (name + ".json")).string(), failAt);
        },
        std::make_shared<ThreadWriter>(), &log, nullptr);
    auto store = service.open("S");
    EXPECT_EQ(profileNames(store->data()), (std::vector<std::string>{"Ana"}));
    EXPECT_TRUE(log.contains("Input/output error"));
    EXPECT_FALSE(log.contains("salvaged"));
    auto aside = filesMatching(R"(S\.corrupt-.*\.json)");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), main);
    // Puts the undamaged file back, so the next round has a main copy to fail on and again finds
    // exactly one file set aside.
    fs::rename(aside[0], dir / "S.json");
  }
}

// A read-only copy keeps what it read flat until it takes the store over: the merge rule
// then sees that data exactly, whatever its values.
TEST_F(StoreTest, TheDataAReadOnlyCopyReadIsWhatItsMergeRuleSees) {
  // Holds values that a change of form could lose: a negative zero, an integer one above 2 to the
  // power 53, an empty list and record, escapes and characters outside ASCII.
  const std::string text =
      R"({"a":[0.1,-0.0,1e300,-1.5e-7,9007199254740993,2000000,null,true,false,[],{}],)"
      R"("savedProfileArray":[{"Name":"Zoë \"Q\" 😀","n":{"level1":1237.5}},{"Name":"Bo"}],"t":"\u0001\n"})";
  writeFile(dir / "S.json", text);
  StoreService firstService(dir.string(), &log);
  auto first = firstService.open("S");
  StoreService secondService(dir.string(), &log);
  auto second = secondService.open("S");
  ASSERT_TRUE(second->readOnly());
  // Copied before the change to "t" below, because the store's own record moves on and would no
  // longer show what was read.
  const RecordPtr asRead = deepCopy(second->data());
  // The check inside the rule proves nothing when the rule is not called, so the call itself is
  // recorded and checked.
  bool seen = false;
  second->setMergeRule([&](Record& mine, const Record& found, const Record& base) {
    seen = true;
    EXPECT_TRUE(deepEqual(Value(deepCopy(base)), Value(asRead)));
    // The merging is done by hand here: "t" differs from base in this copy and stays, and "b" is
    // new in the data found and is taken over.
    Store::mergeFields(mine, found, base);
  });
  second->data()->set("t", "changed here");
  first->data()->set("b", 2);
  ASSERT_TRUE(first->flushNow());
  first.reset();
  firstService = StoreService(dir.string(), &log);
  ASSERT_TRUE(second->flushNow());
  EXPECT_TRUE(seen);
  EXPECT_EQ(second->data()->get("t").asString(), "changed here");
  EXPECT_EQ(second->data()->get("b").asNumber(), 2);
}
