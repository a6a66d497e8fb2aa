// The picture library: pictures decoded once and shared while held, kept for good when
// loaded, decoded ahead on its workers while a prefetch handle is held, and a bad file
// answered with nothing and logged once however it was asked for.
#include "platform/image/PictureFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Chore.h"
#include "platform/core/Log.h"
#include "platform/image/PngFile.h"

using namespace platform;

namespace {

// Writes eight good pictures and one broken file into a folder named after the process and the
// test, so that tests running at the same time do not share files.
class PictureFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("atc-pictures-" + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 8; ++i) {
      // Width and colour both depend on i, so a decoded picture shows which file it came from, and
      // byte totals differ between the pictures.
      Image p{.width = 64 + i, .height = 48, .pixels = std::vector<uint32_t>((64 + i) * 48, 0xFF000000u + i)};
      ASSERT_TRUE(PngFile::write(p, file(i)));
    }
    std::ofstream(dir / "broken.png") << "not a picture";
    log.setQuiet(true);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string file(int i) const {
    return (dir / std::string("p").append(std::to_string(i)).append(".png")).string();
  }
  // Four bytes a pixel: picture 0 takes 64 * 48 * 4 = 12288 bytes.
  static size_t bytes(int i) { return static_cast<size_t>(64 + i) * 48 * 4; }
  // Waits (a little) for the workers to have decoded `want` bytes.
  static bool held(const PictureFiles& pictures, size_t want) {
    // Gives up after about two seconds. The wait ends as soon as want is reached or passed, but
    // the final comparison is exact, so a picture too many also fails.
    for (int i = 0; i < 200 && pictures.heldBytes() < want; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pictures.heldBytes() == want;
  }

  std::filesystem::path dir;
  // The libraries get a pointer to this log. They are locals of the tests, so they are gone before
  // it.
  Log log;
};

TEST_F(PictureFilesTest, ASharedPictureLivesWhileHeldAndLoadedOnesForGood) {
  PictureFiles pictures(&log);
  auto a = pictures.share(file(0));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 64);
  EXPECT_EQ(a->at(3, 3), 0xFF000000u);
  EXPECT_EQ(pictures.share(file(0)), a) << "one decoded picture, shared";
  EXPECT_EQ(pictures.heldBytes(), bytes(0));
  a.reset();
  EXPECT_EQ(pictures.heldBytes(), 0u) << "let go by everyone: gone";
  const Image* kept = pictures.load(file(1));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(pictures.load(file(1)), kept);
  // A loaded picture is also what sharing returns, so the file is not held twice.
  EXPECT_EQ(pictures.share(file(1)).get(), kept);
  EXPECT_EQ(pictures.heldBytes(), bytes(1)) << "loaded: kept for the library's life";
}

TEST_F(PictureFilesTest, PrefetchedPicturesAreDecodedAheadWhileTheHandleIsHeld) {
  PictureFiles pictures(&log, 2);
  ASSERT_EQ(pictures.workers(), 2);
  auto handle = pictures.prefetch({file(0), file(1), file(2), file(3)});
  // Nothing has been shared yet, so these bytes can only come from the workers.
  ASSERT_TRUE(held(pictures, bytes(0) + bytes(1) + bytes(2) + bytes(3))) << "decoded without being asked for";
  auto b = pictures.share(file(1));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 65);
  auto again = pictures.prefetch({file(1), file(4)});  // one held already, one new
  handle.reset();
  // Pictures 0, 2 and 3 had no other holder. What stays is 65 * 48 * 4 + 68 * 48 * 4 = 25536
  // bytes, with picture 1 counted once although both b and the second handle hold it.
  ASSERT_TRUE(held(pictures, bytes(1) + bytes(4)))
      << "the first handle's others let go, b and the second kept";
  again.reset();
  b.reset();
  EXPECT_EQ(pictures.heldBytes(), 0u);
}

TEST_F(PictureFilesTest, AskingForOneBeingDecodedAheadGivesThatOneWhateverTheOrder) {
  PictureFiles pictures(&log, 1);
  std::vector<std::string> all;
  for (int i = 0; i < 8; ++i) all.push_back(file(i));
  auto handle = pictures.prefetch(all);
  // The worker starts on the list while this loop walks it from the far end, so the requests meet
  // pictures that are queued, being decoded or finished.
  for (int i = 7; i >= 0; --i) {  // the last ones are likely still queued: decoded here
    auto p = pictures.share(file(i));
    ASSERT_TRUE(p) << i;
    EXPECT_EQ(p->width, 64 + i);
    EXPECT_EQ(p->at(0, 0), 0xFF000000u + static_cast<uint32_t>(i));
  }
}

// A chore offered goes to a worker ahead of the files waiting; without workers nobody takes it
// and whoever needs it done does it.
TEST_F(PictureFilesTest, AnOfferedChoreIsTakenByAWorkerAheadOfTheQueue) {
  PictureFiles library(&log, 1);
  std::vector<std::string> all;
  for (int i = 0; i < 8; ++i) all.push_back(file(i));
  auto handle = library.prefetch(all);
  // Atomic because the worker sets it while this thread polls it. The plain variable by is written
  // before it, so once done reads true, by can be read as well.
  std::atomic<bool> done{false};
  std::thread::id by;
  auto chore = std::make_shared<Chore>([&] {
    by = std::this_thread::get_id();
    done = true;
  });
  library.offer(chore);
  // finish() would run a chore nobody took on this thread and fail the check below, so the worker
  // first gets about two seconds to take it.
  for (int wait = 0; wait < 2000 && !done; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  chore->finish();
  EXPECT_NE(by, std::this_thread::get_id());

  PictureFiles alone(&log, 0);
  auto mine = std::make_shared<Chore>([&] { by = std::this_thread::get_id(); });
  alone.offer(mine);
  // With no worker to take the offer, finish() does the work on the calling thread.
  mine->finish();
  EXPECT_EQ(by, std::this_thread::get_id());
}

TEST_F(PictureFilesTest, WithoutWorkersPrefetchDecodesNothing) {
  PictureFiles pictures(&log, 0);
  auto handle = pictures.prefetch({file(0), file(1)});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(pictures.heldBytes(), 0u);
  // Sharing still works without workers: the picture is decoded during the call.
  EXPECT_TRUE(pictures.share(file(0)));
}

TEST_F(PictureFilesTest, ABadFileIsNothingAndLoggedOnceHoweverAskedFor) {
  PictureFiles pictures(&log, 1);
  const std::string broken = (dir / "broken.png").string();
  // The worker may reach these files before, during or after the calls below, so the single log
  // line has to hold whichever comes first.
  auto handle = pictures.prefetch({broken, (dir / "missing.png").string()});
  EXPECT_EQ(pictures.share(broken), nullptr);
  EXPECT_EQ(pictures.load(broken), nullptr);
  EXPECT_EQ(pictures.share((dir / "missing.png").string()), nullptr);
  int brokenLines = 0, missingLines = 0;
  for (const auto& line : log.lines()) {
    brokenLines += line.find("broken.png") != std::string::npos;
    missingLines += line.find("missing.png") != std::string::npos;
  }
  EXPECT_EQ(brokenLines, 1);
  EXPECT_EQ(missingLines, 1);
}

TEST_F(PictureFilesTest, AKeptSetIsListedWhileHeldAndTellsWhichOfItsPicturesAreDecoded) {
  PictureFiles pictures(&log, 1);
  const std::string broken = (dir / "broken.png").string();
  // Starts as true so that the check below proves the call clears it: a picture never asked for is
  // not a failed one.
  bool failed = true;
  EXPECT_EQ(pictures.decodedNow(file(0), failed), nullptr) << "never asked for";
  EXPECT_FALSE(failed);
  // The broken file sits between two good ones. A single worker takes them in order, so once the
  // bytes of the last are held, the broken one has been tried.
  auto set = pictures.keep({file(0), broken, file(1)});
  ASSERT_EQ(pictures.kept().size(), 1u);
  EXPECT_EQ(pictures.kept()[0], set);
  EXPECT_EQ(set->paths, (std::vector<std::string>{file(0), broken, file(1)}));
  ASSERT_TRUE(held(pictures, bytes(0) + bytes(1))) << "decoded ahead and held by the set";
  auto one = pictures.decodedNow(file(1), failed);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->width, 65);
  EXPECT_FALSE(failed);
  EXPECT_EQ(pictures.decodedNow(broken, failed), nullptr);
  EXPECT_TRUE(failed) << "the worker passed it before the last one";
  EXPECT_EQ(pictures.decodedNow(file(2), failed), nullptr) << "not in the set: not decoded";
  auto other = pictures.keep({file(2)});
  EXPECT_EQ(pictures.kept().size(), 2u);
  set.reset();
  // one holds picture 1 by itself, so it has to go as well before the total can fall to picture 2
  // alone.
  one.reset();
  ASSERT_EQ(pictures.kept().size(), 1u) << "a set let go is no longer listed";
  EXPECT_EQ(pictures.kept()[0], other);
  ASSERT_TRUE(held(pictures, bytes(2))) << "and its pictures are let go";
}

TEST_F(PictureFilesTest, ALibraryGoneWithWorkQueuedLeavesCleanly) {
  std::shared_ptr<const void> handle;
  {
    PictureFiles pictures(&log, 1);
    std::vector<std::string> many;
    // Each round adds one more slash to the paths, which gives 160 different strings from eight
    // files, far more than one worker finishes before the library goes.
    for (int round = 0; round < 20; ++round)
      for (int i = 0; i < 8; ++i) many.push_back(file(i) + (round ? std::string(round, '/') : ""));
    handle = pictures.prefetch(many);
  }
  // The handle outlives its library here, so letting it go must not reach back into the destroyed
  // object.
  handle.reset();  // what was queued and never decoded holds nothing
  SUCCEED();
}

}  // namespace
