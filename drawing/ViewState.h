// Where the view stands and how finely it is drawn, in drawing units of
// 1/100 mm (twips at the view's scale).
#pragma once

#include <cstdint>

namespace nox::drawing {

struct ViewState {
    double viewOrigin = 0;  // 1/100 mm at the left boundary
    std::int16_t twipsPerMm = 100;
    std::int32_t leftMargin = 200;
    std::int32_t stripTop = 500;
};

}  // namespace nox::drawing
