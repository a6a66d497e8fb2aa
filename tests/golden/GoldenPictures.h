#pragma once
// Comparing a rendered picture with its stored reference within a tolerance, and the PNG
// files the golden checks read and write.
#include <string>

#include "platform/display/Image.h"

namespace golden {

struct Tolerance {
  int channel = 0;          // a pixel differs when one of its channels moves by more than this
  double pixelShare = 0.0;  // the pictures match while at most this share of pixels differ
};

struct Comparison {
  bool sameSize = false;
  long long differing = 0;  // pixels beyond the channel tolerance
  long long drifting = 0;   // pixels that moved, but within it
  long long total = 0;
  int largestStep = 0;  // the largest channel difference anywhere
  bool matches(const Tolerance& t) const {
    return sameSize && static_cast<double>(differing) <= t.pixelShare * static_cast<double>(total);
  }
};

Comparison compare(const platform::Image& actual, const platform::Image& reference, int channelTolerance);

// The reference dimmed to grey, with the pixels beyond the tolerance in magenta and those
// that moved within it in dark yellow. Same size as `actual`.
platform::Image diffPicture(const platform::Image& actual, const platform::Image& reference,
                            int channelTolerance);

// The rectangle (x, y, w, h) of `image`, clipped to it.
platform::Image crop(const platform::Image& image, int x, int y, int w, int h);

// An empty image (width 0) when the file cannot be read.
platform::Image loadPng(const std::string& path);
bool savePng(const platform::Image& image, const std::string& path);

}  // namespace golden
