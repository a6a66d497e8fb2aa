#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <cmath>
#include <sstream>

#include "platform/core/Log.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "store-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    log.setQuiet(true);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<fs::path> filesMatching(const std::string& pattern) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (std::regex_match(e.path().filename().string(), std::regex(pattern))) out.push_back(e.path());
    return out;
  }

  fs::path dir;
  Log log;
};

TEST(Value, DeepCopySharesNothing) {
  auto inner = Record::make();
  inner->set("n", 1);
  auto list = List::make();
  list->items.push_back(Value(inner));
  auto root = Record::make();
  root->set("list", Value(list));
  root->set("same", Value(inner));

  auto copy = deepCopy(root);
  inner->set("n", 2);
  list->items.push_back(Value("more"));
  EXPECT_EQ(copy->get("list").asList()->items.size(), 1u);
  EXPECT_EQ(copy->get("list").asList()->items[0].asRecord()->get("n").asNumber(), 1);
  EXPECT_EQ(copy->get("same").asRecord()->get("n").asNumber(), 1);
  EXPECT_NE(copy->get("same").asRecord(), inner);
  EXPECT_EQ(deepCopy(RecordPtr()), nullptr);
}

TEST_F(StoreTest, RoundTripOfNestedRecordsAndLists) {
  {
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
    ASSERT_TRUE(store->flush(100000));
    EXPECT_EQ(service.open("SavedData"), store);  // one object per name
    const std::string text = readFile(store->path());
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
  EXPECT_TRUE(p->has("nothing"));
  EXPECT_TRUE(p->get("nothing").isNull());
  EXPECT_EQ(p->get("levels").asRecord()->get("level1").asNumber(), 0.1);
  EXPECT_TRUE(list->items[1].isList());
  EXPECT_FALSE(log.contains("store"));
}

TEST_F(StoreTest, NewStoreOpensEmptyAndFolderIsCreated) {
  StoreService service((dir / "a" / "b").string(), &log);
  EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
  auto store = service.open("Fresh");
  EXPECT_TRUE(store->data()->fields.empty());
  EXPECT_FALSE(fs::exists(store->path()));
}

TEST_F(StoreTest, LeftoverTempFileIsNeverWhatIsRead) {
  {
    StoreService service(dir.string(), &log);
    auto store = service.open("S");
    store->data()->set("k", "kept");
    ASSERT_TRUE(store->flush());
    // A write that was cut off before its rename leaves only the temporary file.
    writeFile(store->path() + ".tmp", "{\"k\": \"half-writ");
  }
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  EXPECT_EQ(store->data()->get("k").asString(), "kept");
  store->data()->set("k", "new");
  ASSERT_TRUE(store->flush());
  EXPECT_FALSE(fs::exists(store->path() + ".tmp"));
  StoreService third(dir.string(), &log);
  EXPECT_EQ(third.open("S")->data()->get("k").asString(), "new");
}

TEST_F(StoreTest, FailedFlushIsReportedAndLeavesTheOldFile) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  store->data()->set("k", 1);
  ASSERT_TRUE(store->flush());
  const std::string before = readFile(store->path());
  fs::create_directory(store->path() + ".tmp");  // the temporary file cannot be created
  store->data()->set("k", 2);
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(log.contains("flush failed"));
  EXPECT_EQ(readFile(store->path()), before);
}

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
    EXPECT_TRUE(log.contains(aside[0].filename().string()));
  }
}

TEST_F(StoreTest, SecondUnreadableFileDoesNotOverwriteTheFirstOneAside) {
  for (const char* content : {"first garbage", "second garbage"}) {
    writeFile(dir / "S.json", content);
    StoreService service(dir.string(), &log);
    service.open("S");
  }
  auto aside = filesMatching(R"(S\.corrupt-.*\.json)");
  ASSERT_EQ(aside.size(), 2u);
  std::set<std::string> contents{readFile(aside[0]), readFile(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first garbage", "second garbage"}));
}

TEST_F(StoreTest, ClearEmptiesTheDataAndErasesTheFileAtOnce) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  auto data = store->data();
  data->set("initialized", true);
  ASSERT_TRUE(store->flush());
  store->clear();
  EXPECT_FALSE(fs::exists(store->path()));
  EXPECT_TRUE(store->data()->fields.empty());
  EXPECT_EQ(store->data(), data);
  store->clear();  // nothing left to erase: fine
  EXPECT_FALSE(log.contains("clear"));
  StoreService again(dir.string(), &log);
  EXPECT_TRUE(again.open("S")->data()->fields.empty());
}

TEST_F(StoreTest, NumbersThatAreNotFiniteAreWrittenAsNullAndLogged) {
  StoreService service(dir.string(), &log);
  auto store = service.open("S");
  store->data()->set("bad", std::nan(""));
  store->data()->set("good", 3);
  ASSERT_TRUE(store->flush());
  EXPECT_TRUE(log.contains("not finite"));
  StoreService again(dir.string(), &log);
  auto data = again.open("S")->data();
  EXPECT_TRUE(data->get("bad").isNull());
  EXPECT_EQ(data->get("good").asNumber(), 3);
}

}  // namespace
