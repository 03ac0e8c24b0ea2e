#include "window/MarkerReading.h"

#include <QFont>
#include <QLocale>
#include <QSizePolicy>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "fonts/Fonts.h"
#include "ruler/GoodSizes.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "window/BgrColour.h"
#include "window/Main.h"
#include "window/VerdictColour.h"

namespace nox {

namespace {

constexpr double kMmPerCm = 10;
constexpr qreal kReadingPoints = 8.25;
constexpr int kLeftMarginPixels = 4;  // off the window's edge

// The tooltip's good sizes: none below 0; above, every ruler has one within
// a bad stretch's length, so the search needs no bound of its own.
constexpr int kSmallestSizeMm = 0;
constexpr int kLargestSizeMm = std::numeric_limits<int>::max();

// Fields of a palace record.
constexpr int kVerdictField = 0;
constexpr int kNameField = 1;
constexpr int kFirstSubdivisionField = 2;

// The gaps of the reading, in blanks that the rich text keeps.
constexpr int kLengthGapBlanks = 2;
constexpr int kRulerGapBlanks = 3;

QString Blanks(int count)
{
    return QStringLiteral("&nbsp;").repeated(count);
}

QString NameSeparator()
{
    return QStringLiteral(" \u00B7 ");
}

QString RulerLength(const ruler::RulerKind& kind)
{
    return Main::OneDecimal(kind.length / kMmPerCm);
}

// A name from a palace table as rich text. TCVN3 codes read as Vietnamese
// only in the TCVN3 font, and only through its drawing codes.
QString NameHtml(const std::u16string& name, ruler::ScriptIndex script)
{
    const QString text = QString::fromStdU16String(name);
    if (script != ruler::kTcvn3)
        return text.toHtmlEscaped();
    return QStringLiteral("<span style=\"font-family:'") + Tcvn3FontFamily() + QStringLiteral("'\">")
           + Tcvn3DrawingText(text).toHtmlEscaped() + QStringLiteral("</span>");
}

// "52.2  palace · sub-division", the names in the palace's verdict colour.
QString RulerHtml(const ruler::RulerKind& kind, double markerMm, ruler::ScriptIndex script)
{
    const std::optional<ruler::PalacePlace> place = ruler::PlaceAt(kind.length, markerMm);
    if (!place)
        return RulerLength(kind);
    const std::vector<std::u16string>& fields = ruler::PalaceFields(kind.length, script, place->palace);
    if (fields.empty())
        return RulerLength(kind);
    const QColor colour = ToQColor(VerdictColour(fields[kVerdictField]));
    return RulerLength(kind) + Blanks(kLengthGapBlanks) + QStringLiteral("<span style=\"color:")
           + colour.name() + QStringLiteral("\">") + NameHtml(fields[kNameField], script)
           + NameSeparator() + NameHtml(fields[kFirstSubdivisionField + place->subdivision], script)
           + QStringLiteral("</span>");
}

QString Centimetres(double mm)
{
    return Main::OneDecimal(mm / kMmPerCm) + QStringLiteral(" cm");
}

QString SignedCentimetres(double mm)
{
    return (mm > 0 ? QLocale().positiveSign() : QString()) + Centimetres(mm);
}

QString NearestGood(const ruler::RulerKind& kind, double markerMm, int direction)
{
    const std::optional<int> good = ruler::NearestGoodMillimetre(
        kind.length, SearchStartMm(markerMm, direction), direction, kSmallestSizeMm, kLargestSizeMm);
    if (!good)
        return QStringLiteral("none");
    return Centimetres(*good) + QStringLiteral(" (") + SignedCentimetres(*good - markerMm)
           + QStringLiteral(")");
}

QString ToolTipFor(double markerMm)
{
    QStringList lines{QStringLiteral("Nearest good sizes to ") + Centimetres(markerMm)};
    for (const ruler::RulerKind& kind : ruler::kRulerKinds) {
        lines << RulerLength(kind) + QStringLiteral(" cm ruler: below ")
                     + NearestGood(kind, markerMm, -1) + QStringLiteral(", above ")
                     + NearestGood(kind, markerMm, +1);
    }
    const bool goodOnAll = std::ranges::all_of(ruler::kRulerKinds, [markerMm](const auto& kind) {
        return ruler::IsGoodAt(kind.length, markerMm);
    });
    if (goodOnAll)
        lines << Centimetres(markerMm) + QStringLiteral(" is good on all three rulers.");
    return lines.join(u'\n');
}

}  // namespace

MarkerReading::MarkerReading(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("STTPanel1"));
    setAccessibleName(QStringLiteral("Palaces under the marker"));
    setTextFormat(Qt::RichText);
    QFont font(SansFontFamily());
    font.setPointSizeF(kReadingPoints);
    setFont(font);
    setContentsMargins(kLeftMarginPixels, 0, 0, 0);
    // A reading wider than its panel is cut off rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void MarkerReading::Show(const Readouts& draw, ruler::ScriptIndex script)
{
    if (!draw.shown)
        return;
    const double markerMm = draw.dim * kMmPerCm;
    QStringList rulers;
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        rulers << RulerHtml(kind, markerMm, script);
    setText(rulers.join(Blanks(kRulerGapBlanks)));
    setToolTip(ToolTipFor(markerMm));
    markerMm_ = markerMm;
}

int SearchStartMm(double positionMm, int direction)
{
    const double start = direction < 0 ? std::ceil(positionMm) : std::floor(positionMm);
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp(start, double(Limits::min()), double(Limits::max())));
}

}  // namespace nox
