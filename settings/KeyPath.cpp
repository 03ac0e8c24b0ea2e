/*
 * Splits a key path at backslashes and joins the non-empty parts again with one between them.
 */
#include "settings/KeyPath.h"

#include <algorithm>

namespace nox::settings {

std::int32_t NormaliseKeyPath(std::string_view path, std::string& normal)
{
    constexpr char kSeparator = '\\';
    if (!path.empty() && path.front() == kSeparator)
        return kBadPathname;
    if (path.find_first_of("\r\n") != std::string_view::npos)
        return kInvalidName;
    // Cleared only after both checks, so a refused path leaves normal as it was; path must not
    // view normal's own text.
    normal.clear();
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t end = std::min(path.find(kSeparator, at), path.size());
        if (end > at) {
            if (!normal.empty())
                normal += kSeparator;
            normal.append(path.substr(at, end - at));
        }
        // After the last part end is path.size(), so at goes past it and the loop stops.
        at = end + 1;
    }
    return 0;
}

}  // namespace nox::settings
