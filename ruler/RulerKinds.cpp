/*
 * Finds a ruler by exact length; callers subtract the array's start for its index.
 */
#include "ruler/RulerKinds.h"

namespace nox::ruler {

const RulerKind* FindRulerKind(double rulerLength)
{
    for (const RulerKind& kind : kRulerKinds) {
        if (kind.length == rulerLength) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace nox::ruler
