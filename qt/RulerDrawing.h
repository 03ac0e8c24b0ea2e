// The drawing of the three rulers from the view state.
#pragma once

#include <cstdint>

#include "qt/DrawingSurface.h"
#include "qt/RulerCaptions.h"
#include "ruler/Script.h"

namespace nox {

struct ViewState {
    double viewOrigin = 0;         // 1/100 mm at the left boundary
    std::int16_t twipsPerMm = 100;
    std::int32_t leftMargin = 200;
    std::int32_t stripTop = 500;
};

// Positions for the three read-out boxes, in centimetres; shown is false when
// the position under the marker would be negative (the boxes keep their texts).
struct Readouts {
    bool shown = false;
    double dim = 0;   // under the marker
    double dim0 = 0;  // at the left boundary
    double dim1 = 0;  // at the right boundary
};

// Clears the surface and draws everything; sets a negative, NaN or infinite
// viewOrigin to 0. Leaves the pen width at 1 and the text colour as it found it.
Readouts DrawRuler(ViewState& state, DrawingSurface& surface, const ruler::ScriptQuery& script,
                   const RulerCaptions& captions);

}  // namespace nox
