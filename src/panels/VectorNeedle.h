#pragma once
// The heading needle drawn under a dragged aircraft: drawn art with no behaviour. Its
// rotation shows the heading in degrees clockwise from up.
#include "platform/display/Clip.h"

class VectorNeedle : public platform::Clip {
 public:
  static constexpr const char* asset = "VectorNeedle";
  explicit VectorNeedle(const platform::Catalog& catalog);
};
