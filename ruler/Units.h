// The units the rulers' lengths are given in.
#pragma once

namespace nox::ruler {

// Positions are in millimetres; lengths are read and shown in centimetres.
inline constexpr int kMmPerCm = 10;

}  // namespace nox::ruler
