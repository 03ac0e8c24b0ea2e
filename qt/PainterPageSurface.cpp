#include "qt/PainterPageSurface.h"

#include <QPen>

#include "fonts/Fonts.h"
#include "qt/BgrColour.h"
#include "qt/ScriptText.h"
#include "window/Twips.h"

namespace nox::qt {
namespace {

QFont PageQFont(ruler::ScriptIndex script, window::PageFont role, QPaintDevice& device)
{
    const window::PageFontLook look = window::PageFontPoints(role);
    QFont font(ScriptFont(script, look.points), &device);
    font.setBold(look.bold);
    return font;
}

std::array<QFont, 5> PageQFonts(ruler::ScriptIndex script, QPaintDevice& device)
{
    using window::PageFont;
    return {PageQFont(script, PageFont::Title, device),
            PageQFont(script, PageFont::Heading, device), PageQFont(script, PageFont::Body, device),
            PageQFont(script, PageFont::Small, device),
            PageQFont(script, PageFont::RulerCaption, device)};
}

std::array<QFontMetricsF, 5> MetricsOf(const std::array<QFont, 5>& fonts, QPaintDevice& device)
{
    return {QFontMetricsF(fonts[0], &device), QFontMetricsF(fonts[1], &device),
            QFontMetricsF(fonts[2], &device), QFontMetricsF(fonts[3], &device),
            QFontMetricsF(fonts[4], &device)};
}

}  // namespace

PainterPageSurface::PainterPageSurface(QPagedPaintDevice& device, ruler::ScriptIndex script)
    : device(device),
      script(script),
      devicePerTwip(device.logicalDpiX() / window::kTwipsPerInch),
      widthTwips(device.width() / devicePerTwip),
      heightTwips(device.height() / devicePerTwip),
      fonts(PageQFonts(script, device)),
      metrics(MetricsOf(fonts, device))
{
    if (painter.begin(&device)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(fonts[font]);
    }
}

PainterPageSurface::~PainterPageSurface()
{
    if (painter.isActive())
        painter.end();
}

void PainterPageSurface::Clear() {}  // a page starts white

int PainterPageSurface::PenWidth() const { return penWidth; }

void PainterPageSurface::SetPenWidth(int pixels) { penWidth = pixels; }

double PainterPageSurface::PenDeviceWidth() const
{
    return penWidth * device.logicalDpiX() / window::kPagePenPixelsPerInch;
}

void PainterPageSurface::Line(double x1, double y1, double x2, double y2, window::Bgr colour)
{
    QPen pen(ToQColor(colour));
    pen.setWidthF(PenDeviceWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

window::Bgr PainterPageSurface::TextColour() const { return textColour; }

void PainterPageSurface::SetTextColour(window::Bgr colour) { textColour = colour; }

void PainterPageSurface::SetTextPosition(double x, double y)
{
    textX = x;
    textY = y;
}

void PainterPageSurface::DrawText(std::u16string_view text)
{
    painter.setPen(ToQColor(textColour));
    // QPainter writes on the baseline; the text position is the top-left corner.
    const QPointF at = ToDevice(textX, textY) + QPointF(0, metrics[font].ascent());
    painter.drawText(at, ShownText(text, script));
}

double PainterPageSurface::TextWidth(std::u16string_view text) const
{
    return metrics[font].horizontalAdvance(ShownText(text, script)) / devicePerTwip;
}

double PainterPageSurface::TextHeight(std::u16string_view) const
{
    return metrics[font].height() / devicePerTwip;
}

double PainterPageSurface::Width() const { return widthTwips; }

double PainterPageSurface::Height() const { return heightTwips; }

void PainterPageSurface::FillRectangle(double x, double y, double width, double height,
                                       window::Bgr colour)
{
    painter.fillRect(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)), ToQColor(colour));
}

void PainterPageSurface::FrameRectangle(double x, double y, double width, double height,
                                        window::Bgr colour)
{
    QPen pen(ToQColor(colour));
    pen.setWidthF(PenDeviceWidth());
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)));
}

void PainterPageSurface::SetFont(window::PageFont role)
{
    const int index = static_cast<int>(role);
    if (index == font)
        return;
    font = index;
    painter.setFont(fonts[font]);
}

void PainterPageSurface::NewPage() { device.newPage(); }

QPointF PainterPageSurface::ToDevice(double x, double y) const
{
    return {ToDevice(x), ToDevice(y)};
}

double PainterPageSurface::ToDevice(double twips) const { return twips * devicePerTwip; }

}  // namespace nox::qt
