// A drawing surface that records every call, with the exact twip coordinates,
// and measures text with fixed, simple metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/DrawingSurface.h"

namespace nox::window {

// Stands in for a real surface so that tests can inspect what was drawn. Clears, lines and texts
// share one counter, so their order can be compared across the three vectors. Setting the pen, the
// text colour or the text position takes no number; each line or text copies the state in force
// when it is drawn.
class RecordingSurface final : public DrawingSurface {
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

    RecordingSurface(double widthTwips, double heightTwips)
        : width_(widthTwips),
          height_(heightTwips)
    {}

    std::vector<LineCall> lines;
    std::vector<TextCall> texts;
    std::vector<int> clears;  // orders of the Clear calls

    // Only the moment is noted: lines and texts recorded before a clear stay in their vectors.
    void Clear() override { clears.push_back(next_++); }
    int PenWidth() const override { return penWidth_; }
    void SetPenWidth(int pixels) override { penWidth_ = pixels; }
    void Line(double x1, double y1, double x2, double y2, Bgr colour) override
    {
        lines.push_back({next_++, x1, y1, x2, y2, colour, penWidth_});
    }
    Bgr TextColour() const override { return textColour_; }
    void SetTextColour(Bgr colour) override { textColour_ = colour; }
    void SetTextPosition(double x, double y) override
    {
        textX_ = x;
        textY_ = y;
    }
    void DrawText(std::u16string_view text) override
    {
        // The text is copied because the view may not outlive the call. The position does not
        // advance, so two draws without a new position land on the same spot.
        texts.push_back({next_++, textX_, textY_, std::u16string(text), textColour_});
    }
    double TextWidth(std::u16string_view text) const override
    {
        // Counts UTF-16 units: "abc" is 300 twips wide, and a surrogate pair counts as two
        // characters.
        return kCharWidthTwips * static_cast<double>(text.size());
    }
    double TextHeight(std::u16string_view) const override { return kTextHeightTwips; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }

private:
    double width_;
    double height_;
    int penWidth_ = 1;
    Bgr textColour_ = kBlack;
    double textX_ = 0;
    double textY_ = 0;
    int next_ = 0;
};

}  // namespace nox::window
