// A page surface that records what is drawn on which page, and measures text
// with fixed, simple metrics that grow with the font's size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/PenAndText.h"
#include "pages/PageSurface.h"

namespace nox::pages {

class RecordingPageSurface final : public drawing::PenAndText<PageSurface> {
public:
    // A4 less 15 mm margins, in twips.
    static constexpr double kA4Width = 10206;
    static constexpr double kA4Height = 15137;

    struct TextCall {
        int page;
        double x, y;
        PageFont font;
        drawing::Bgr colour;
        std::u16string text;
    };
    struct LineCall {
        int page;
        double x1, y1, x2, y2;
        drawing::Bgr colour;
        int penWidth;
    };
    struct RectangleCall {
        int page;
        double x, y, width, height;
        drawing::Bgr colour;
        bool filled;
    };

    RecordingPageSurface(double width = kA4Width, double height = kA4Height)
        : width(width),
          height(height)
    {}

    // Twips per character and of a line, for a font of that many points.
    static double CharWidth(PageFont font) { return PageFontPoints(font).points * 10; }
    static double LineHeight(PageFont font) { return PageFontPoints(font).points * 24; }

    std::vector<TextCall> texts;
    std::vector<LineCall> lines;
    std::vector<RectangleCall> rectangles;
    int page = 0;  // the page being drawn, from 0

    void Clear() override {}
    void Line(double x1, double y1, double x2, double y2, drawing::Bgr colour) override
    {
        lines.push_back({page, x1, y1, x2, y2, colour, penWidth});
    }
    void DrawText(std::u16string_view text) override
    {
        texts.push_back({page, textX, textY, font, textColour, std::u16string(text)});
    }
    double TextWidth(std::u16string_view text) const override
    {
        return CharWidth(font) * static_cast<double>(text.size());
    }
    double TextHeight(std::u16string_view) const override { return LineHeight(font); }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void FillRectangle(double x, double y, double w, double h, drawing::Bgr colour) override
    {
        rectangles.push_back({page, x, y, w, h, colour, true});
    }
    void FrameRectangle(double x, double y, double w, double h, drawing::Bgr colour) override
    {
        rectangles.push_back({page, x, y, w, h, colour, false});
    }
    void SetFont(PageFont role) override { font = role; }
    void NewPage() override { ++page; }

private:
    double width;
    double height;
    PageFont font = PageFont::Body;
};

}  // namespace nox::pages
