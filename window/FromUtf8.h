// The UTF-16 form of a UTF-8 text, such as the program's configuration values.
#pragma once

#include <string>
#include <string_view>

namespace nox::window {

// A byte that starts no valid sequence reads as U+FFFD.
std::u16string FromUtf8(std::string_view text);

}  // namespace nox::window
