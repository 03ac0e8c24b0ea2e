// What the drawings need of a retained drawing surface. Coordinates, sizes
// and text measures are twips; pen widths are pixels; texts are UTF-16 (the
// TCVN3 script's texts carry its byte values as code units).
#pragma once

#include <cstdint>
#include <string_view>

namespace nox::drawing {

using Bgr = std::uint32_t;  // 0x00BBGGRR
inline constexpr Bgr kBlue = 0xFF0000;
inline constexpr Bgr kRed = 0x0000FF;
inline constexpr Bgr kBlack = 0x000000;
inline constexpr Bgr kWhite = 0xFFFFFF;

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void Clear() = 0;
    virtual int PenWidth() const = 0;
    virtual void SetPenWidth(int pixels) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, Bgr colour) = 0;
    virtual Bgr TextColour() const = 0;
    virtual void SetTextColour(Bgr colour) = 0;
    virtual void SetTextPosition(double x, double y) = 0;
    // Draws at the text position (its top-left corner), without background.
    virtual void DrawText(std::u16string_view text) = 0;
    virtual double TextWidth(std::u16string_view text) const = 0;
    virtual double TextHeight(std::u16string_view text) const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
};

}  // namespace nox::drawing
