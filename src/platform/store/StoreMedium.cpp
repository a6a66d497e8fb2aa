#include "platform/store/StoreMedium.h"

#include <algorithm>

namespace platform {

StoreMedium::Read StoreMedium::read(Copy copy, int64_t maxBytes) {
  Opened opened = open(copy, maxBytes);
  if (opened.kind != Read::Bytes) return Read{opened.kind, {}, std::move(opened.why)};
  Read out{Read::Bytes, {}, {}};
  constexpr size_t kPiece = 64 * 1024;
  size_t at = 0;
  // Straight into the text: room for the copy's size and a piece more, to see its end.
  out.bytes.resize(static_cast<size_t>(std::max<int64_t>(opened.reader->size(), 0)) + kPiece);
  for (;;) {
    if (out.bytes.size() - at < kPiece) out.bytes.resize(std::max(2 * out.bytes.size(), at + kPiece));
    const int64_t n = opened.reader->next(out.bytes.data() + at, kPiece, out.why);
    if (n < 0) return Read{Read::Bad, {}, std::move(out.why)};
    if (n == 0) break;
    at += static_cast<size_t>(n);
  }
  out.bytes.resize(at);
  return out;
}

}  // namespace platform
