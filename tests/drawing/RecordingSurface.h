// A drawing surface that records every call, with the exact twip coordinates,
// and measures text with fixed, simple metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/DrawingSurface.h"
#include "drawing/PenAndText.h"

namespace nox::drawing {

class RecordingSurface final : public PenAndText<DrawingSurface> {
public:
    static constexpr double kCharWidthTwips = 100;  // every character
    static constexpr double kTextHeightTwips = 200;

    struct LineCall {
        int order;  // position among all recorded drawing calls
        double x1, y1, x2, y2;
        Bgr colour;
        int penWidth;
    };
    struct TextCall {
        int order;
        double x, y;
        std::u16string text;
        Bgr colour;
    };

    RecordingSurface(double widthTwips, double heightTwips) : width(widthTwips), height(heightTwips)
    {}

    std::vector<LineCall> lines;
    std::vector<TextCall> texts;
    std::vector<int> clears;  // orders of the Clear calls

    void Clear() override { clears.push_back(next++); }
    void Line(double x1, double y1, double x2, double y2, Bgr colour) override
    {
        lines.push_back({next++, x1, y1, x2, y2, colour, penWidth});
    }
    void DrawText(std::u16string_view text) override
    {
        texts.push_back({next++, textX, textY, std::u16string(text), textColour});
    }
    double TextWidth(std::u16string_view text) const override
    {
        return kCharWidthTwips * static_cast<double>(text.size());
    }
    double TextHeight(std::u16string_view) const override { return kTextHeightTwips; }
    double Width() const override { return width; }
    double Height() const override { return height; }

private:
    double width;
    double height;
    int next = 0;
};

}  // namespace nox::drawing
