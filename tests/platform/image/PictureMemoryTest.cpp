#include "platform/image/PictureMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/NoFileWrites.h"
#include "support/ResidentMemory.h"

using platform::PictureMemory;

// Blocks under the mapping threshold come from the heap and stay there when freed while a
// block after them is held; given back, they leave the process's resident memory.
TEST(PictureMemory, FreedHeapBlocksGoBackToTheSystem) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "only the GNU C library's heap is given back";
#endif
  if (kSanitizedBuild) GTEST_SKIP() << "a sanitizer's allocator keeps what is freed";
  PictureMemory::giveLargeBlocksBack();
  std::vector<char*> blocks;
  for (int i = 0; i < 320; ++i) {  // 20 MB in blocks of 64 KB, every byte touched
    auto* b = static_cast<char*>(std::malloc(64 * 1024));
    ASSERT_NE(b, nullptr);
    for (size_t j = 0; j < 64 * 1024; j += 512) b[j] = static_cast<char>(j);
    blocks.push_back(b);
  }
  char* last = static_cast<char*>(std::malloc(64));  // holds the top of the heap
  for (char* b : blocks) std::free(b);
  const long before = statusKb("VmRSS");
  PictureMemory::giveFreedBack();
  const long after = statusKb("VmRSS");
  std::free(last);
  EXPECT_GT(before - after, 16 * 1024) << "KiB given back";
}
