// A page surface that hands every call on to another, the GDI one, and keeps
// what each page was given to write: the texts, at their places, in order.
#pragma once

#include <string>
#include <vector>

#include "pages/PageSurface.h"

namespace nox::win32 {

// The values are kept as the caller gave them, before any conversion to dots, so that a test can
// do that conversion itself and compare.
struct RecordedText {
    double x, y;  // twips
    std::u16string text;
    drawing::Bgr colour;
    pages::PageFont font;
};

class RecordingPages final : public pages::PageSurface {
public:
    explicit RecordingPages(pages::PageSurface& drawn) : drawn(drawn) {}

    // Starts with one empty page because the first page is drawn without a NewPage call; two calls
    // thus leave three entries. It also means that pages.back() in DrawText has a page to refer
    // to.
    std::vector<std::vector<RecordedText>> pages{1};

    void FillRectangle(double x, double y, double width, double height,
                       drawing::Bgr colour) override
    {
        drawn.FillRectangle(x, y, width, height, colour);
    }
    void FrameRectangle(double x, double y, double width, double height,
                        drawing::Bgr colour) override
    {
        drawn.FrameRectangle(x, y, width, height, colour);
    }
    void SetFont(pages::PageFont chosen) override
    {
        font = chosen;
        drawn.SetFont(chosen);
    }
    void NewPage() override
    {
        pages.emplace_back();
        drawn.NewPage();
    }
    void Clear() override { drawn.Clear(); }
    int PenWidth() const override { return drawn.PenWidth(); }
    void SetPenWidth(int pixels) override { drawn.SetPenWidth(pixels); }
    void Line(double x1, double y1, double x2, double y2, drawing::Bgr colour) override
    {
        drawn.Line(x1, y1, x2, y2, colour);
    }
    drawing::Bgr TextColour() const override { return drawn.TextColour(); }
    void SetTextColour(drawing::Bgr colour) override { drawn.SetTextColour(colour); }
    void SetTextPosition(double x, double y) override
    {
        textX = x;
        textY = y;
        drawn.SetTextPosition(x, y);
    }
    void DrawText(std::u16string_view text) override
    {
        // The colour is asked of the wrapped surface, so one set there directly is recorded too,
        // while font and place are the last ones set through this class. Drawing doesn't move the
        // place: two DrawText calls in a row are recorded at the same point. The text is copied,
        // as a view may not outlive the call.
        pages.back().push_back({textX, textY, std::u16string(text), drawn.TextColour(), font});
        drawn.DrawText(text);
    }
    double TextWidth(std::u16string_view text) const override { return drawn.TextWidth(text); }
    double TextHeight(std::u16string_view text) const override { return drawn.TextHeight(text); }
    double Width() const override { return drawn.Width(); }
    double Height() const override { return drawn.Height(); }

private:
    // Held by reference, so the wrapped surface must outlive this one.
    pages::PageSurface& drawn;
    // Until SetFont and SetTextPosition are called here, texts are recorded as Body at 0, 0,
    // whatever the wrapped surface has set.
    pages::PageFont font = pages::PageFont::Body;
    double textX = 0;
    double textY = 0;
};

}  // namespace nox::win32
