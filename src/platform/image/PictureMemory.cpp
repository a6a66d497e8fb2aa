#include "platform/image/PictureMemory.h"

#include <cstdlib>  // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void PictureMemory::giveLargeBlocksBack() {
#if defined(__GLIBC__)
  // A fixed threshold (the default one moves): blocks of 256 KiB or more are mapped alone.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void PictureMemory::giveFreedBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace platform
