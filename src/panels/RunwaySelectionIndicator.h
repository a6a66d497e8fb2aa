#pragma once
// The arrow that marks the runway under a dragged aircraft's pointer: drawn art with no
// behaviour, one per aircraft for its whole life.
#include "platform/display/Clip.h"

class RunwaySelectionIndicator : public platform::Clip {
 public:
  static constexpr const char* asset = "RunwaySelectionIndicator";
  explicit RunwaySelectionIndicator(const platform::Catalog& catalog);
};
