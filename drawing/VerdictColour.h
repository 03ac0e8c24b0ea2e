// The colour of everything that belongs to a palace: red for a good palace,
// black for any other verdict.
#pragma once

#include <string_view>

#include "drawing/DrawingSurface.h"
#include "ruler/PalaceFields.h"

namespace nox::drawing {

inline Bgr VerdictColour(std::u16string_view verdict)
{
    return ruler::IsGoodVerdict(verdict) ? kRed : kBlack;
}

}  // namespace nox::drawing
