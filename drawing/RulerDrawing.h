// The drawing of the three rulers from the view state.
#pragma once

#include <cstdint>

#include "drawing/DrawingSurface.h"
#include "drawing/RulerCaptions.h"
#include "drawing/ViewState.h"
#include "ruler/Script.h"
#include "ruler/Units.h"

namespace nox::drawing {

// Positions for the three read-out boxes, in centimetres; shown is false when
// the position under the marker would be negative (the boxes keep their texts).
struct Readouts {
    bool shown = false;
    double dim = 0;   // under the marker
    double dim0 = 0;  // at the left boundary
    double dim1 = 0;  // at the right boundary

    double MarkerMm() const { return dim * ruler::kMmPerCm; }
};

// Where the marker's line is drawn across a view of that width, in its units.
double MarkerLineX(double viewWidth, std::int16_t twipsPerMm);

// Clears the surface and draws everything; sets a negative, NaN or infinite
// viewOrigin to 0. Leaves the pen width at 1 and the text colour as it found it.
Readouts DrawRuler(ViewState& state, DrawingSurface& surface, const ruler::ScriptQuery& script,
                   const RulerCaptions& captions);

// The same drawing with the strip of one ruler (522, 429 or 388) alone, at the
// first strip's place: a ruler around a size on a printed page. Draws nothing
// for another length.
Readouts DrawOneRuler(ViewState& state, DrawingSurface& surface, double rulerLength,
                      const ruler::ScriptQuery& script, const RulerCaptions& captions);

}  // namespace nox::drawing
