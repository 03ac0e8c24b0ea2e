#include "ruler/PalaceFields.h"

#include <cstdint>

namespace nox::ruler {
namespace {

constexpr std::u16string_view kGoodVerdict = u"T";
constexpr std::int64_t kVerdictField = 0;
constexpr std::int64_t kNameField = 1;
constexpr std::int64_t kFirstSubdivisionField = 2;

const std::u16string& NoField()
{
    static const std::u16string none;
    return none;
}

// A 64-bit index, so that the first sub-division's field plus any int cannot overflow.
const std::u16string& FieldOrEmpty(const std::vector<std::u16string>& fields, std::int64_t index)
{
    if (index >= static_cast<std::int64_t>(fields.size())) {
        return NoField();
    }
    return fields[static_cast<std::size_t>(index)];
}

}  // namespace

const std::u16string& Verdict(const std::vector<std::u16string>& fields)
{
    return FieldOrEmpty(fields, kVerdictField);
}

const std::u16string& PalaceName(const std::vector<std::u16string>& fields)
{
    return FieldOrEmpty(fields, kNameField);
}

const std::u16string& SubdivisionName(const std::vector<std::u16string>& fields, int subdivision)
{
    // Not the palace name or the verdict before them.
    if (subdivision < 0) {
        return NoField();
    }
    return FieldOrEmpty(fields, kFirstSubdivisionField + std::int64_t{subdivision});
}

bool IsGoodVerdict(std::u16string_view verdict) { return verdict == kGoodVerdict; }

}  // namespace nox::ruler
