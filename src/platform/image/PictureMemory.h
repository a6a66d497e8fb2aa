#pragma once
// Picture buffers (decoded pictures, surfaces, copies of them: hundreds of KB to MB each)
// taken from the system and given back to it when freed, instead of staying in the heap
// for reuse. Left alone, the C library raises its threshold for that after the first large
// block is freed, and from then on serves pictures from a heap that only grows: a process
// that loads and drops pictures for an hour keeps the most it ever held, scattered. Process
// wide: called once at start-up by the real backend and by the tools that measure its
// memory; nothing where the C library has no such setting.
namespace platform {

class PictureMemory {
 public:
  static void giveLargeBlocksBack();
  // What the heap holds free (a closed shift's small pictures, copies and texts, the
  // decoding threads' scratch) given back to the system: left alone, the free parts of the
  // heap stay in memory for whatever is made next. A millisecond or two.
  static void giveFreedBack();
};

}  // namespace platform
