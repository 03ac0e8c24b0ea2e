// How a verdict looks wherever a size is judged: red for good and black for
// bad, as the rulers have always been drawn; a size near an edge is good but
// one slip from bad, so it gets a colour of its own (dark orange) and an
// underline, which tells it from red even to a reader who cannot tell the two
// colours apart.
#pragma once

#include "drawing/DrawingSurface.h"
#include "ruler/GoodRun.h"

namespace nox::drawing {

inline constexpr Bgr kDarkOrange = 0x0060C0;  // RGB C0 60 00

struct VerdictLook {
    Bgr colour;
    bool underline;
    bool operator==(const VerdictLook&) const = default;
};

constexpr VerdictLook LookOf(ruler::SizeVerdict verdict)
{
    switch (verdict) {
    case ruler::SizeVerdict::kGood:
        return {kRed, false};
    case ruler::SizeVerdict::kNear:
        return {kDarkOrange, true};
    case ruler::SizeVerdict::kBad:
        break;
    }
    return {kBlack, false};
}

}  // namespace nox::drawing
