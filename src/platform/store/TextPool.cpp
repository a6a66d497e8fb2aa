#include "platform/store/TextPool.h"

namespace platform {

int64_t TextPool::costOf(size_t size) {
  // The text and its header in one allocation; a text past the short-string room has its
  // bytes in a second one.
  return static_cast<int64_t>(sizeof(Text)) + 16 + (size > 15 ? static_cast<int64_t>(size) + 17 : 0);
}

TextPtr TextPool::get(std::string&& s, int64_t& cost) {
  if (s.size() > kMaxPooledBytes) {
    cost += costOf(s.size());
    return TextPtr(new Text(std::move(s)));
  }
  if (auto it = texts_.find(s); it != texts_.end()) return it->second;
  cost += costOf(s.size());
  TextPtr t(new Text(std::move(s)));
  if (texts_.size() < maxEntries_) {
    texts_.emplace(t->str(), t);
    cost += 64;  // the pool's node and bucket
  }
  return t;
}

}  // namespace platform
