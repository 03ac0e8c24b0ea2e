// The encodings a hive file comes in: UTF-8, with or without its byte order
// mark, as this program writes it, and UTF-16LE with its byte order mark, as
// the registry editor exports it.
#pragma once

#include <string>
#include <string_view>

namespace nox::settings {

// The file's text in UTF-8, its byte order mark removed. Bytes without a
// UTF-16LE byte order mark are taken as they are. Of UTF-16 that is damaged, a
// lone surrogate comes out in the three-byte form UTF-8 forbids and a last odd
// byte as U+FFFD, so that the line holding either reads as damaged too.
std::string HiveFileText(std::string_view bytes);

}  // namespace nox::settings
