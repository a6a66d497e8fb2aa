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
};

}  // namespace platform
