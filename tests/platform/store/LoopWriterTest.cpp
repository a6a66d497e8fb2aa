#include "platform/store/LoopWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/FileMedium.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

TEST(LoopWriter, WorkRunsInOrderOnTheLoopsNextPassOrWhenWaitedFor) {
  Scheduler loop;
  LoopWriter writer(loop);
  std::vector<int> ran;
  bool sawWriter = false;
  writer.submit([&] {
    ran.push_back(1);
    sawWriter = writer.onWriterThread();
  });
  writer.submit([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());  // handed over: submit returns at once
  EXPECT_FALSE(writer.onWriterThread());
  loop.advance(0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(sawWriter);

  writer.submit([&] { ran.push_back(3); });
  writer.waitIdle();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  loop.advance(0);  // the pass posted for it finds nothing left
  EXPECT_EQ(ran.size(), 3u);
}

TEST(LoopWriter, WorkHandedOverByWorkRunsAfterItAndWorkLeftRunsBeforeTheWriterGoes) {
  Scheduler loop;
  std::vector<int> ran;
  {
    LoopWriter writer(loop);
    writer.submit([&] {
      writer.submit([&] { ran.push_back(2); });
      writer.waitIdle();  // from inside the work: nothing runs inside it
      ran.push_back(1);
    });
    loop.advance(0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    writer.submit([&] { ran.push_back(3); });
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  loop.advance(0);  // the pass posted by the gone writer does nothing
}

// The stores of the browser build: files written by the loop itself, a flush returning
// before the write, and the completion reaching the store.
TEST(LoopWriter, AStoreFlushedThroughItIsWrittenOnTheNextPass) {
  std::string tmpl = (fs::temp_directory_path() / "loop-writer-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  Log log;
  log.setQuiet(true);
  Scheduler loop;
  {
    StoreService service(
        dir.string(),
        [&](const std::string& name) {
          return std::make_shared<FileMedium>((dir / (name + ".json")).string());
        },
        std::make_shared<LoopWriter>(loop), &log, &loop);
    auto store = service.open("S");
    EXPECT_FALSE(store->readOnly());
    store->data()->set("name", std::string("Ana"));
    store->flush();
    EXPECT_FALSE(fs::exists(dir / "S.json"));
    loop.advance(0);
    ASSERT_TRUE(fs::exists(dir / "S.json"));
    loop.advance(0);  // the completion
    EXPECT_FALSE(store->pending());
  }
  Scheduler again;
  StoreService reopened(
      dir.string(),
      [&](const std::string& name) {
        return std::make_shared<FileMedium>((dir / (name + ".json")).string());
      },
      std::make_shared<LoopWriter>(again), &log, &again);
  EXPECT_EQ(reopened.open("S")->data()->get("name").asString(), "Ana");
  fs::remove_all(dir);
}

}  // namespace
