#include "ruler/RulerKinds.h"

namespace ruler {

const RulerKind* FindRulerKind(double rulerLength) {
    for (const RulerKind& kind : kRulerKinds) {
        if (kind.length == rulerLength) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace ruler
