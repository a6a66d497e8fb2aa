#pragma once
// Rows of straight-alpha 0xAARRGGBB pixels drawn onto rows of a 32-bit target with the red,
// green and blue bytes in the same places (ARGB8888 or RGB888): the software renderer's
// copies and blends done with whole registers at a time. Every result is the one SDL's own
// software blitters give, to the bit, so pictures drawn either way are the same:
//   blend, no fade:  c = (s * a >> 8) + (d * (255 - a) >> 8); a = 0 keeps d, a = 255 gives s
//   blend, faded by f < 255:  a' = a * f / 255, c = s * a' / 255 + (255 - a') * d / 255
// (the target's fourth byte is not a colour: what lands there is not meant to be read).
#include <cstddef>
#include <cstdint>

namespace platform::sdl {

struct PixelRows {
  // Which registers the blends use: the widest the processor has, or (for the tests, which
  // check that each gives the same) narrower ones.
  enum class Registers { widest, sse2, single };

  // `rows` rows of `width` pixels, the rows `srcPitch` and `dstPitch` pixels apart.
  static void copy(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int rows);
  static void blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int rows,
                    Registers use = Registers::widest);
  static void blendFaded(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int rows,
                         uint8_t fade, Registers use = Registers::widest);
  // True when every one of the `count` pixels has full alpha (a block at a time, stopping at
  // the first block that has one that does not).
  static bool opaque(const uint32_t* pixels, size_t count);
  // One pixel of each (the reference the rows follow).
  static uint32_t blendPixel(uint32_t src, uint32_t dst);
  static uint32_t blendPixelFaded(uint32_t src, uint32_t dst, uint8_t fade);
};

}  // namespace platform::sdl
