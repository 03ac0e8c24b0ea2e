/*
 * Counts one column for each UTF-16 unit except the combining marks U+0300 to U+036F and low
 * surrogates, so a surrogate pair counts once, through its high half.
 */
#include "tools/nox-lookup/DisplayWidth.h"

namespace nox::lookup {
namespace {

constexpr char16_t kCombiningFirst = u'\u0300';
constexpr char16_t kCombiningLast = u'\u036F';
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kLowSurrogateLast = 0xDFFF;

bool TakesNoColumn(char16_t unit)
{
    return (unit >= kCombiningFirst && unit <= kCombiningLast)
           || (unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast);
}

}  // namespace

std::size_t DisplayWidth(std::u16string_view text)
{
    std::size_t columns = 0;
    for (const char16_t unit : text) {
        if (!TakesNoColumn(unit))
            ++columns;
    }
    return columns;
}

}  // namespace nox::lookup
