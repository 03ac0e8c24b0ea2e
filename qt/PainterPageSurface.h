// Printed pages drawn with a QPainter on a PDF writer or a printer: twips
// become the device's units at its resolution, the texts are drawn in the
// embedded fonts (the TCVN3 font for TCVN3 pages; its bold, which it lacks,
// by outlined letters), and a pen's pixel is kPagePenPixelsPerInch's
// fraction of an inch at any resolution.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointF>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ruler/Script.h"
#include "window/PageSurface.h"
#include "window/PenAndText.h"

namespace nox::qt {

class PainterPageSurface final : public window::PenAndText<window::PageSurface> {
public:
    // Paints on device from now until the surface is destroyed; the device's
    // page layout gives the printable area.
    PainterPageSurface(QPagedPaintDevice& device, ruler::ScriptIndex script);
    ~PainterPageSurface() override;

    bool IsActive() const { return painter.isActive(); }

    void Clear() override;
    void Line(double x1, double y1, double x2, double y2, window::Bgr colour) override;
    void DrawText(std::u16string_view text) override;
    double TextWidth(std::u16string_view text) const override;
    double TextHeight(std::u16string_view text) const override;
    double Width() const override;
    double Height() const override;

    void FillRectangle(double x, double y, double width, double height,
                       window::Bgr colour) override;
    void FrameRectangle(double x, double y, double width, double height,
                        window::Bgr colour) override;
    void SetFont(window::PageFont font) override;
    void NewPage() override;

private:
    QPointF ToDevice(double x, double y) const;
    double ToDevice(double twips) const;
    double PenDeviceWidth() const;

    QPagedPaintDevice& device;
    ruler::ScriptIndex script;
    QPainter painter;
    double devicePerTwip;
    double widthTwips;
    double heightTwips;
    std::array<QFont, 5> fonts;  // by PageFont
    std::array<QFontMetricsF, 5> metrics;
    std::array<bool, 5> emboldened;  // bold roles drawn bold by outlining their letters
    int font = 0;
    // Widths measured so far, by font: the pages measure the same few
    // captions, names and numbers over and over, and shaping them is dear.
    mutable std::array<std::unordered_map<std::u16string, double>, 5> widths;
};

}  // namespace nox::qt
