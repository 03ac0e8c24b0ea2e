// The program's configured texts (addresses, names) come as UTF-8; the
// windows show UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace nox::window {

// A byte that starts no valid sequence reads as U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);

}  // namespace nox::window
