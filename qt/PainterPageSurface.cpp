/*
 * Turns drawing calls given in twips into QPainter calls on a paged device. The constructor fixes
 * the scale, the printable size and the five fonts with their metrics, then starts the painter,
 * which the destructor ends. SetFont changes one index, and that index picks the font, its
 * metrics, its emboldened flag and its cache of widths, so these arrays must keep the same order.
 * Measurements go back to the caller in twips, so layout does not depend on the resolution.
 */
#include "qt/PainterPageSurface.h"

#include <QPainterPath>
#include <QPen>

#include "qt/BgrColour.h"
#include "qt/Fonts.h"
#include "qt/ScriptText.h"
#include "window/Twips.h"

namespace nox::qt {
namespace {

// Tied to the device, so that the point size is resolved at the device's resolution and not the
// screen's.
QFont PageQFont(ruler::ScriptIndex script, window::PageFont role, QPaintDevice& device)
{
    const window::PageFontLook look = window::PageFontPoints(role);
    QFont font(ScriptFont(script, look.points), &device);
    font.setBold(look.bold);
    return font;
}

// The order must follow the numeric values of PageFont, because SetFont uses the role itself as
// the index.
std::array<QFont, 5> PageQFonts(ruler::ScriptIndex script, QPaintDevice& device)
{
    using window::PageFont;
    return {PageQFont(script, PageFont::Title, device),
            PageQFont(script, PageFont::Heading, device), PageQFont(script, PageFont::Body, device),
            PageQFont(script, PageFont::Small, device),
            PageQFont(script, PageFont::RulerCaption, device)};
}

// Measured for the device that is painted on, so that widths used in layout match the text as
// drawn there.
std::array<QFontMetricsF, 5> MetricsOf(const std::array<QFont, 5>& fonts, QPaintDevice& device)
{
    return {QFontMetricsF(fonts[0], &device), QFontMetricsF(fonts[1], &device),
            QFontMetricsF(fonts[2], &device), QFontMetricsF(fonts[3], &device),
            QFontMetricsF(fonts[4], &device)};
}

// The TCVN3 font is made from DejaVu Sans alone and has no bold face: Qt's
// PDF writer would write its bold roles in the regular one.
std::array<bool, 5> EmboldenedOf(const std::array<QFont, 5>& fonts, ruler::ScriptIndex script)
{
    std::array<bool, 5> emboldened{};
    for (std::size_t i = 0; i < fonts.size(); ++i)
        emboldened[i] = script == ruler::kTcvn3 && fonts[i].bold();
    return emboldened;
}

// A fake bold's outline, as a share of the font's size: about the extra
// stem weight of DejaVu Sans Bold.
constexpr double kEmboldenShare = 0.06;

// A limit for each font's cache, so that a long run of different texts cannot make it grow without
// end.
constexpr std::size_t kMostMeasuredTexts = 4096;

}  // namespace

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// sizes need devicePerTwip, and metrics and emboldened need fonts. At 1200 dpi, with 1440 twips to
// the inch, devicePerTwip is 0.8333, and a printable width of 9000 units is 10800 twips.
PainterPageSurface::PainterPageSurface(QPagedPaintDevice& device, ruler::ScriptIndex script)
    : device(device),
      script(script),
      devicePerTwip(device.logicalDpiX() / window::kTwipsPerInch),
      widthTwips(device.width() / devicePerTwip),
      heightTwips(device.height() / devicePerTwip),
      fonts(PageQFonts(script, device)),
      metrics(MetricsOf(fonts, device)),
      emboldened(EmboldenedOf(fonts, script))
{
    // When begin fails the painter stays inactive; callers ask IsActive before they draw.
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

double PainterPageSurface::PenDeviceWidth() const
{
    // Grows with the resolution, so a line is equally wide on paper on any device: twice the dpi
    // gives twice the units.
    return penWidth * device.logicalDpiX() / window::kPagePenPixelsPerInch;
}

void PainterPageSurface::Line(double x1, double y1, double x2, double y2, window::Bgr colour)
{
    QPen pen(ToQColor(colour));
    pen.setWidthF(PenDeviceWidth());
    // Qt's default square cap would carry each line half a pen's width past both of its ends.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterPageSurface::DrawText(std::u16string_view text)
{
    // QPainter writes on the baseline; the text position is the top-left corner.
    const QPointF at = ToDevice(textX, textY) + QPointF(0, metrics[font].ascent());
    if (emboldened[font]) {
        // Filled and outlined, so that it is as bold as the other scripts' bold.
        QPainterPath outline;
        outline.addText(at, fonts[font], ShownText(text, script));
        QPen pen(ToQColor(textColour));
        // The font's size in device units times the share: 12 points at 1200 dpi are 200 units, so
        // the outline is 12 wide, half of it outside the letter's edge.
        pen.setWidthF(fonts[font].pointSizeF() * device.logicalDpiY() / 72.0 * kEmboldenShare);
        pen.setJoinStyle(Qt::RoundJoin);
        // Paths follow the general antialiasing hint, not the text one. It is switched off again
        // below because lines and rectangles are drawn without it.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(outline, ToQColor(textColour));
        painter.strokePath(outline, pen);
        painter.setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    painter.setPen(ToQColor(textColour));
    painter.drawText(at, ShownText(text, script));
}

double PainterPageSurface::TextWidth(std::u16string_view text) const
{
    // Keyed by the text alone within each font's map, which is enough because the script and the
    // device stay the same for the surface's life.
    std::unordered_map<std::u16string, double>& measured = widths[std::size_t(font)];
    std::u16string key(text);
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    // The whole map is emptied at the limit before the new width goes in, so it never holds more
    // than kMostMeasuredTexts entries.
    if (measured.size() >= kMostMeasuredTexts)
        measured.clear();  // labels seldom come back: what comes back is soon measured again
    // From device units back to twips: 500 units at 0.8333 units to the twip are 600 twips.
    const double width = metrics[font].horizontalAdvance(ShownText(text, script)) / devicePerTwip;
    measured.emplace(std::move(key), width);
    return width;
}

double PainterPageSurface::TextHeight(std::u16string_view) const
{
    // The height of the current font's line, the same for any text, even an empty one.
    return metrics[font].height() / devicePerTwip;
}

double PainterPageSurface::Width() const { return widthTwips; }

double PainterPageSurface::Height() const { return heightTwips; }

void PainterPageSurface::FillRectangle(double x, double y, double width, double height,
                                       window::Bgr colour)
{
    // Both corners are converted, rather than a corner and a size, so rectangles that share an
    // edge in twips share it on the device.
    painter.fillRect(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)), ToQColor(colour));
}

void PainterPageSurface::FrameRectangle(double x, double y, double width, double height,
                                        window::Bgr colour)
{
    QPen pen(ToQColor(colour));
    pen.setWidthF(PenDeviceWidth());
    painter.setPen(pen);
    // Without a brush only the frame is drawn, and what lies inside it stays visible.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)));
}

void PainterPageSurface::SetFont(window::PageFont role)
{
    const int index = static_cast<int>(role);
    // The index starts at 0 and the constructor gives the painter that font, so skipping an
    // unchanged role leaves the two in step.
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
