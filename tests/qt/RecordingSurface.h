// A drawing surface that records every call, with the exact twip coordinates,
// and measures text with fixed, simple metrics.
#pragma once

#include <QString>
#include <vector>

#include "qt/DrawingSurface.h"

namespace nox::test {

// Every drawing call takes the next number from one shared counter, so a test can tell whether a
// line came before or after a text or a Clear although they are kept in separate lists.
class RecordingSurface final : public DrawingSurface {
public:
    static constexpr double kCharWidthTwips = 100;  // every character
    static constexpr double kTextHeightTwips = 200;

    struct LineCall {
        int order;  // position among all recorded drawing calls
        double x1, y1, x2, y2;
        Bgr colour;
        // The width in force when the line was drawn; later changes do not touch it.
        int penWidth;
    };
    struct TextCall {
        int order;
        double x, y;
        QString text;
        Bgr colour;
    };

    RecordingSurface(double widthTwips, double heightTwips)
        : width_(widthTwips), height_(heightTwips)
    {
    }

    std::vector<LineCall> lines;
    std::vector<TextCall> texts;
    std::vector<int> clears;  // orders of the Clear calls
    int penWidthChanges = 0;

    // Takes a number like any drawing call but leaves the recorded lines and texts in place; a
    // test compares orders to see what came after it.
    void Clear() override { clears.push_back(next_++); }
    int PenWidth() const override { return penWidth_; }
    void SetPenWidth(int pixels) override
    {
        penWidth_ = pixels;
        // Counts calls, so setting the same width again counts too.
        ++penWidthChanges;
    }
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
    void DrawText(const QString& text) override
    {
        // Uses the last position and colour set, and does not move the position on afterwards.
        texts.push_back({next_++, textX_, textY_, text, textColour_});
    }
    // "52.2" is 4 characters, so 400 twips.
    double TextWidth(const QString& text) const override { return kCharWidthTwips * text.size(); }
    double TextHeight(const QString&) const override { return kTextHeightTwips; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }

    // Empties the records only: numbering goes on from next_, and the pen width, text colour and
    // position stay as they were.
    void Forget()
    {
        lines.clear();
        texts.clear();
        clears.clear();
        penWidthChanges = 0;
    }

private:
    double width_;
    double height_;
    int penWidth_ = 1;
    Bgr textColour_ = kBlack;
    double textX_ = 0;
    double textY_ = 0;
    int next_ = 0;
};

}  // namespace nox::test
