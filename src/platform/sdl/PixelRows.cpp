/*
 * Copies and blends rectangles of 32-bit pixels, alpha in the top byte, and tests runs of pixels
 * for full opacity. The two blends choose a path per call: eight pixels at a time with AVX2, four
 * with SSE2, or one by one, and the single-pixel functions also finish the columns left over at a
 * row's end. The paths give identical bytes, so a change to the arithmetic must be made in the
 * scalar, SSE2 and AVX2 versions alike. Pitches count pixels, not bytes, because they are added to
 * uint32_t pointers.
 */
#include "platform/sdl/PixelRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// Needs GCC or Clang, whose target attribute and __builtin_cpu_supports the AVX2 path relies on.
#define ATC_PIXEL_ROWS_AVX2 1
#endif

namespace platform::sdl {

namespace {

// x / 255 for 0 <= x <= 255 * 255, without dividing.
inline uint32_t div255(uint32_t x) {
  // Rounds down exactly over the stated range: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and
  // 65025 gives (65025 + 1 + 254) >> 8 = 255.
  return (x + 1 + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// The same on eight 16-bit lanes.
inline __m128i div255(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  // The largest sum is 65280, which still fits an unsigned 16-bit lane; the shifts must be
  // logical, as products above 32767 would otherwise count as negative.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its 16-bit lanes (two pixels, widened).
inline __m128i spreadAlpha(__m128i wide) {
  // After widening, alpha is lane 3 of each group of four; 0xFF selects lane 3 four times, first
  // for the low pixel, then for the high one.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// Four pixels blended with SDL's per-pixel-alpha rule.
inline __m128i blend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
  const __m128i aLo = spreadAlpha(sLo), aHi = spreadAlpha(sHi);
  // A product is at most 255 * 255 = 65025, so its low 16 bits are the whole of it. Each term is
  // shifted separately, as in blendPixel; adding before shifting could overflow the lane and would
  // round differently.
  const __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLo, aLo), 8),
                                   _mm_srli_epi16(_mm_mullo_epi16(dLo, _mm_sub_epi16(full, aLo)), 8));
  const __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHi, aHi), 8),
                                   _mm_srli_epi16(_mm_mullo_epi16(dHi, _mm_sub_epi16(full, aHi)), 8));
  __m128i out = _mm_packus_epi16(lo, hi);
  // Alpha alone in a 32-bit lane makes each comparison yield a mask covering the whole pixel.
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
  const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
  // Shifting by 8 divides by 256, so the formula is not exact at the ends: an opaque 255 would
  // become 254, and so would a 255 under a transparent pixel. The masks put back the source or the
  // destination unchanged there.
  out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
  return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}

// Four pixels blended with SDL's rule for a picture faded by `fade` (eight lanes of it).
inline __m128i blendFaded4(__m128i s, __m128i d, __m128i fade) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
  // The fade scales alpha before the blend. No masks are needed afterwards, because div255 is
  // exact at both ends: alpha 0 returns the destination and alpha 255 the source.
  const __m128i aLo = div255(_mm_mullo_epi16(spreadAlpha(sLo), fade));
  const __m128i aHi = div255(_mm_mullo_epi16(spreadAlpha(sHi), fade));
  const __m128i lo = _mm_add_epi16(div255(_mm_mullo_epi16(sLo, aLo)),
                                   div255(_mm_mullo_epi16(dLo, _mm_sub_epi16(full, aLo))));
  const __m128i hi = _mm_add_epi16(div255(_mm_mullo_epi16(sHi, aHi)),
                                   div255(_mm_mullo_epi16(dHi, _mm_sub_epi16(full, aHi))));
  return _mm_packus_epi16(lo, hi);
}
#endif

#if defined(ATC_PIXEL_ROWS_AVX2)
// The same rules on eight pixels at a time, for processors that have AVX2 (asked at run time).
#define ATC_AVX2 __attribute__((target("avx2")))

// The helpers carry the same target attribute as their callers, so that they can use AVX2
// intrinsics and be inlined there.
ATC_AVX2 inline __m256i div255x16(__m256i x) {
  const __m256i one = _mm256_set1_epi16(1);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
}

ATC_AVX2 inline __m256i spreadAlpha8(__m256i wide) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// Call only after haveAvx2() has returned true; on a processor without AVX2 these instructions are
// illegal.
ATC_AVX2 void blendRowsAvx2(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                            int rows) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  for (int y = 0; y < rows; ++y, src += srcPitch, dst += dstPitch) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
      const __m256i alpha = _mm256_and_si256(s, alphaBits);
      const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
      // A mask of -1 means all 32 bytes matched, so eight transparent pixels leave the destination
      // unread and unwritten.
      if (_mm256_movemask_epi8(clear) == -1) continue;
      __m256i* d = reinterpret_cast<__m256i*>(dst + x);
      const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaBits);
      if (_mm256_movemask_epi8(opaque) == -1) {
        _mm256_storeu_si256(d, s);
        continue;
      }
      const __m256i dv = _mm256_loadu_si256(d);
      const __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
      const __m256i dLo = _mm256_unpacklo_epi8(dv, zero), dHi = _mm256_unpackhi_epi8(dv, zero);
      const __m256i aLo = spreadAlpha8(sLo), aHi = spreadAlpha8(sHi);
      const __m256i lo =
          _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sLo, aLo), 8),
                           _mm256_srli_epi16(_mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, aLo)), 8));
      const __m256i hi =
          _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sHi, aHi), 8),
                           _mm256_srli_epi16(_mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, aHi)), 8));
      // Unpacking and packing both work within each 128-bit half, so the pixels come back in their
      // original order without a permute.
      __m256i out = _mm256_packus_epi16(lo, hi);
      out = _mm256_blendv_epi8(out, s, opaque);
      _mm256_storeu_si256(d, _mm256_blendv_epi8(out, dv, clear));
    }
    for (; x < width; ++x) dst[x] = PixelRows::blendPixel(src[x], dst[x]);
  }
}

ATC_AVX2 void blendFadedRowsAvx2(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                                 int rows, uint8_t fade) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i lanes = _mm256_set1_epi16(fade);
  for (int y = 0; y < rows; ++y, src += srcPitch, dst += dstPitch) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
      __m256i* d = reinterpret_cast<__m256i*>(dst + x);
      const __m256i dv = _mm256_loadu_si256(d);
      const __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
      const __m256i dLo = _mm256_unpacklo_epi8(dv, zero), dHi = _mm256_unpackhi_epi8(dv, zero);
      const __m256i aLo = div255x16(_mm256_mullo_epi16(spreadAlpha8(sLo), lanes));
      const __m256i aHi = div255x16(_mm256_mullo_epi16(spreadAlpha8(sHi), lanes));
      const __m256i lo = _mm256_add_epi16(div255x16(_mm256_mullo_epi16(sLo, aLo)),
                                          div255x16(_mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, aLo))));
      const __m256i hi = _mm256_add_epi16(div255x16(_mm256_mullo_epi16(sHi, aHi)),
                                          div255x16(_mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, aHi))));
      _mm256_storeu_si256(d, _mm256_packus_epi16(lo, hi));
    }
    for (; x < width; ++x) dst[x] = PixelRows::blendPixelFaded(src[x], dst[x], fade);
  }
}

// The processor is asked once, on the first call, and the answer is kept.
bool haveAvx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}
#endif

}  // namespace

uint32_t PixelRows::blendPixel(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24;
  if (a == 0) return dst;
  if (a == 255) return src;
  uint32_t out = 0;
  // Alpha goes through the same formula as the colour bytes. For s = 200, a = 128, d = 100 a byte
  // becomes (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149. The sum never exceeds 255, so nothing
  // carries into the next byte.
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= (((s * a) >> 8) + ((d * (255 - a)) >> 8)) << shift;
  }
  return out;
}

uint32_t PixelRows::blendPixelFaded(uint32_t src, uint32_t dst, uint8_t fade) {
  // Alpha 200 with fade 128 gives 25600 / 255, rounded down to 100. The two weights, a and 255 -
  // a, add up to 255, so the sum below still fits a byte.
  const uint32_t a = div255((src >> 24) * fade);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= (div255(s * a) + div255((255 - a) * d)) << shift;
  }
  return out;
}

void PixelRows::copy(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int rows) {
  // Only width pixels of each row are written, leaving the rest of the pitch alone. Source and
  // destination rows must not overlap, as memcpy requires.
  for (int y = 0; y < rows; ++y, src += srcPitch, dst += dstPitch)
    std::memcpy(dst, src, static_cast<size_t>(width) * sizeof(uint32_t));
}

void PixelRows::blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int rows,
                      Registers use) {
#if defined(ATC_PIXEL_ROWS_AVX2)
  // Only `widest` may take this path; without AVX2 it falls through to the loop below, where any
  // value but `single` uses SSE2 if it was compiled in.
  if (use == Registers::widest && haveAvx2()) return blendRowsAvx2(src, srcPitch, dst, dstPitch, width, rows);
#endif
  for (int y = 0; y < rows; ++y, src += srcPitch, dst += dstPitch) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; use != Registers::single && x + 4 <= width; x += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
      const __m128i alpha = _mm_and_si128(s, alphaBits);
      const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
      if (clear == 0xFFFF) continue;  // four transparent pixels: nothing to do
      __m128i* d = reinterpret_cast<__m128i*>(dst + x);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) {
        _mm_storeu_si128(d, s);
        continue;
      }
      _mm_storeu_si128(d, blend4(s, _mm_loadu_si128(d)));
    }
#endif
    // x carries on from the SSE2 loop: a width of 13 leaves one pixel here. Without that loop the
    // whole row is done here.
    for (; x < width; ++x) dst[x] = blendPixel(src[x], dst[x]);
  }
}

void PixelRows::blendFaded(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                           int rows, uint8_t fade, Registers use) {
#if defined(ATC_PIXEL_ROWS_AVX2)
  if (use == Registers::widest && haveAvx2())
    return blendFadedRowsAvx2(src, srcPitch, dst, dstPitch, width, rows, fade);
#endif
  for (int y = 0; y < rows; ++y, src += srcPitch, dst += dstPitch) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i lanes = _mm_set1_epi16(fade);
    for (; use != Registers::single && x + 4 <= width; x += 4) {
      __m128i* d = reinterpret_cast<__m128i*>(dst + x);
      _mm_storeu_si128(d, blendFaded4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)),
                                      _mm_loadu_si128(d), lanes));
    }
#endif
    for (; x < width; ++x) dst[x] = blendPixelFaded(src[x], dst[x], fade);
  }
}

bool PixelRows::opaque(const uint32_t* pixels, size_t count) {
  constexpr size_t kBlock = 64;
  size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    // Only alpha bits are kept, and they stay 0xFF only if all 64 pixels have full alpha. Testing
    // once per block still allows an early exit.
    uint32_t all = 0xFF000000u;
    for (size_t j = 0; j < kBlock; ++j) all &= pixels[i + j];  // no branch: the compiler widens it
    if ((all >> 24) != 0xFF) return false;
  }
  // The rest after the last full block: for a count of 130, the final two pixels. A count of 0
  // skips both loops and reports true.
  for (; i < count; ++i)
    if ((pixels[i] >> 24) != 0xFF) return false;
  return true;
}

}  // namespace platform::sdl
