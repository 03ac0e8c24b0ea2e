/*
 * Edits the list by value, so the caller keeps the returned copy; paths match only as exact text.
 */
#include "sheet/RecentSheets.h"

#include <algorithm>

namespace nox::sheet {

std::vector<std::string> WithRecentSheet(std::vector<std::string> recent, std::string_view path)
{
    if (path.empty()) {
        return recent;
    }
    // Erased before the insert, so that a path stays single: a, b, c with c gives c, a, b.
    std::erase(recent, path);
    recent.insert(recent.begin(), std::string(path));
    if (recent.size() > kRecentSheetCount) {
        recent.resize(kRecentSheetCount);
    }
    return recent;
}

std::vector<std::string> WithoutRecentSheet(std::vector<std::string> recent, std::string_view path)
{
    std::erase(recent, path);
    return recent;
}

}  // namespace nox::sheet
