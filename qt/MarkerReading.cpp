#include "qt/MarkerReading.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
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
#include "qt/BgrColour.h"
#include "qt/Main.h"
#include "qt/VerdictColour.h"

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

// The gaps of the reading.
constexpr auto kLengthGap = u"  ";
constexpr auto kRulerGap = u"   ";

QString NameSeparator()
{
    return QStringLiteral(" \u00B7 ");
}

QString RulerLength(const ruler::RulerKind& kind)
{
    return Main::OneDecimal(kind.length / kMmPerCm);
}

// "52.2  palace · sub-division", the names in the palace's verdict colour.
void AddRuler(std::vector<MarkerReading::Run>& runs, const ruler::RulerKind& kind, double markerMm,
              ruler::ScriptIndex script)
{
    const QString gap = runs.empty() ? QString() : QString::fromUtf16(kRulerGap);
    runs.push_back({gap + RulerLength(kind) + QString::fromUtf16(kLengthGap), kBlack, false});
    const std::optional<ruler::PalacePlace> place = ruler::PlaceAt(kind.length, markerMm);
    if (!place)
        return;
    const std::vector<std::u16string>& fields = ruler::PalaceFields(kind.length, script, place->palace);
    if (fields.empty())
        return;
    const Bgr colour = VerdictColour(fields[kVerdictField]);
    const bool tcvn3 = script == ruler::kTcvn3;
    runs.push_back({QString::fromStdU16String(fields[kNameField]), colour, tcvn3});
    runs.push_back({NameSeparator(), colour, false});
    runs.push_back(
        {QString::fromStdU16String(fields[kFirstSubdivisionField + place->subdivision]), colour, tcvn3});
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

MarkerReading::MarkerReading(QWidget* parent)
    : QWidget(parent), sansFont_(SansFontFamily()), tcvn3Font_(Tcvn3FontFamily())
{
    setObjectName(QStringLiteral("STTPanel1"));
    setAccessibleName(QStringLiteral("Palaces under the marker"));
    sansFont_.setPointSizeF(kReadingPoints);
    tcvn3Font_.setPointSizeF(kReadingPoints);
    setFont(sansFont_);
    sansTexts_.SetFont(sansFont_, this);
    tcvn3Texts_.SetFont(tcvn3Font_, this);
    setContentsMargins(kLeftMarginPixels, 0, 0, 0);
    // A reading wider than its panel is cut off rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void MarkerReading::Show(const Readouts& draw, ruler::ScriptIndex script)
{
    if (!draw.shown)
        return;
    markerMm_ = draw.dim * kMmPerCm;
    runs_.clear();
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        AddRuler(runs_, kind, *markerMm_, script);
    update();
}

QString MarkerReading::ToolTipText() const
{
    return markerMm_ ? ToolTipFor(*markerMm_) : QString();
}

QSize MarkerReading::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(margins.left() + margins.right(),
                 QFontMetrics(sansFont_, this).height() + margins.top() + margins.bottom());
}

bool MarkerReading::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        setToolTip(ToolTipText());
    return QWidget::event(event);
}

void MarkerReading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const double top = area.top() + (area.height() - QFontMetricsF(sansFont_, this).height()) / 2;
    double x = area.left();
    for (const Run& run : runs_) {
        TextCache& texts = run.tcvn3Font ? tcvn3Texts_ : sansTexts_;
        const TextCache::Entry& laidOut = texts.Get(run.text);
        painter.setFont(run.tcvn3Font ? tcvn3Font_ : sansFont_);
        painter.setPen(ToQColor(run.colour));
        painter.drawStaticText(QPointF(x, top), laidOut.text);
        x += laidOut.widthPixels;
    }
}

int SearchStartMm(double positionMm, int direction)
{
    const double start = direction < 0 ? std::ceil(positionMm) : std::floor(positionMm);
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp(start, double(Limits::min()), double(Limits::max())));
}

}  // namespace nox
