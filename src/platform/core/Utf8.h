#pragma once
// UTF-8 checks shared by text input and the store's writer.
#include <cstddef>
#include <string>

namespace platform {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and values past U+10FFFF included).
size_t utf8SequenceLength(const std::string& s, size_t i);

// Replaces each byte that does not start a well-formed sequence with U+FFFD. Returns
// whether anything was replaced.
bool repairUtf8(std::string& s);

}  // namespace platform
