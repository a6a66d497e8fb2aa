#pragma once
// UTF-8 checks shared by text input, profile names and the store's writer.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and values past U+10FFFF included).
size_t utf8SequenceLength(std::string_view s, size_t i);

// Replaces each byte that does not start a well-formed sequence with U+FFFD. Returns
// whether anything was replaced.
bool repairUtf8(std::string& s);

// Whether the whole text is well-formed UTF-8.
bool isValidUtf8(std::string_view s);

// The number of characters (code points) of well-formed text.
size_t utf8CharCount(const std::string& s);

// Whether well-formed text holds a control character: C0 (below U+0020), DEL, or C1
// (U+0080 to U+009F).
bool hasControlCharacter(const std::string& s);

}  // namespace platform
