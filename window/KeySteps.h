// Where the keyboard steps the marker: by a millimetre, by a centimetre, or
// to the next whole millimetre that is good on all three rulers and on each
// at least the margin inside its run.
#pragma once

#include <cstdint>
#include <optional>

namespace nox::window {

enum class KeyStride { Millimetre, Centimetre, GoodOnAll };

struct KeyStep {
    KeyStride stride;
    int direction;  // -1 toward 0, +1 toward 15 m
};

// The scroll value that puts the view where the step takes the marker, the
// view kept within 0 to 15 m; nothing when the marker has nowhere to go.
// markerMm is the millimetre under the marker as last drawn (nothing before
// the first draw; only the good-on-all step needs it, and the margin in
// millimetres that the readings are checked with).
std::optional<int> KeyStepScrollValue(KeyStep step, std::optional<double> markerMm,
                                      double viewOrigin, std::int16_t twipsPerMm, int scrollMaximum,
                                      double marginMm);

}  // namespace nox::window
