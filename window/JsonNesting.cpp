/*
 * Walks the text once, counting open brackets outside strings, and stops at the first one past the
 * limit: with a depth of 2, "[[[" is true at its third bracket and "[[]]" is false.
 */
#include "window/JsonNesting.h"

namespace nox::window {

bool NestsDeeperThan(std::string_view json, std::size_t depth)
{
    std::size_t open = 0;
    bool inString = false;
    bool escaped = false;  // the last character in a string was a backslash that escapes this one
    for (const char c : json) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++open > depth) {
                return true;
            }
        } else if ((c == ']' || c == '}') && open > 0) {
            // Stray closing brackets are passed over at 0, or the unsigned count would wrap.
            --open;
        }
    }
    return false;
}

}  // namespace nox::window
