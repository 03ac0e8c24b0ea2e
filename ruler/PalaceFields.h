// The fields of a palace record (as PalaceFields gives them): the verdict, the
// palace name, then the names of its sub-divisions; and the verdict rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nox::ruler {

// Each gives the empty text when the record has no such field.
const std::u16string& Verdict(const std::vector<std::u16string>& fields);
const std::u16string& PalaceName(const std::vector<std::u16string>& fields);
const std::u16string& SubdivisionName(const std::vector<std::u16string>& fields, int subdivision);

// Only the exact verdict "T" is good; letter case counts, so "t" is not.
bool IsGoodVerdict(std::u16string_view verdict);

}  // namespace nox::ruler
