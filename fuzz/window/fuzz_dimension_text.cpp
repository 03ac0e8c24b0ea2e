// Feeds arbitrary text to the dimension box's reader in both kinds of
// locale: with one '.' or ',' written as the locale's decimal mark, or none,
// it must accept exactly what QLocale::toDouble accepts, with the same value,
// and refuse any text with two or more marks; and a dimension it accepts
// must put the view on a whole millimetre within 0..15 m that the scroll bar
// shows.
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "drawing/ViewMotion.h"
#include "tests/qt/OneMarkAsLocale.h"
#include "text/LocaleNumber.h"
#include "window/DimensionText.h"

namespace {

// Also the step of the whole-millimetre check: an origin of 1200 passes, 1250 does not.
constexpr std::int16_t kTwipsPerMm = 100;
constexpr int kScrollMax = 15000;
// 13801.5 is no multiple of 100 and 0 leaves no width at all; the origin must come out whole for
// these too.
constexpr double kViewWidths[] = {13800, 14000, 13801.5, 0};

[[noreturn]] void Finding(const char* what, const std::u16string& text, char16_t mark)
{
    const QString shown(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    std::fprintf(stderr, "fuzz_dimension_text: %s for \"%s\" with the decimal mark '%c'\n", what,
                 shown.toUtf8().constData(), char(mark));
    std::abort();
}

// Plain == would call two NaNs different and 0.0 and -0.0 the same. Here NaN matches NaN, and
// zeros must agree in sign.
bool SameNumber(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

void Check(const QLocale& locale, const std::u16string& text)
{
    const char16_t mark = locale.decimalPoint().at(0).unicode();
    // One '.' or ',' is the locale's decimal mark; two or more are refused.
    const nox::qt::test::MarkedText marked = nox::qt::test::OneMarkAsLocale(text, mark);
    bool ok = false;
    const double qt =
        marked.marks > 1
            ? 0
            : locale.toDouble(QString(reinterpret_cast<const QChar*>(marked.asLocale.data()),
                                      qsizetype(marked.asLocale.size())),
                              &ok);
    const std::optional<double> ours = nox::text::ParseLocaleNumber(text, mark);
    if (ok != ours.has_value() || (ok && !SameNumber(qt, *ours)))
        Finding("the reader and QLocale::toDouble differ", text, mark);

    for (const double width : kViewWidths) {
        const std::optional<nox::window::DimensionPlace> place =
            nox::window::PlaceForDimension(text, mark, width, kTwipsPerMm, kScrollMax);
        if (!place)
            continue;
        if (!(place->origin >= 0 && place->origin <= nox::drawing::kRangeEndUnits
              && std::fmod(place->origin, kTwipsPerMm) == 0))
            Finding("the view left the range or a whole millimetre", text, mark);
        if (place->scrollValue < 0 || place->scrollValue > kScrollMax
            || place->scrollValue != nox::drawing::ScrollPositionFor(place->origin, kScrollMax))
            Finding("the scroll bar cannot show the place", text, mark);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QLocale point(QStringLiteral("en_US"));
    static const QLocale comma(QStringLiteral("de_DE"));
    const auto* bytes = reinterpret_cast<const char*>(data);
    // The bytes as UTF-8, as Latin-1 and as UTF-16 code units.
    std::u16string utf8 = QString::fromUtf8(bytes, qsizetype(size)).toStdU16String();
    std::u16string latin1(bytes, bytes + size);
    // Where char is signed, byte 0xE9 was widened to 0xFFE9; the cast cuts it back to 0x00E9, its
    // Latin-1 character.
    for (char16_t& c : latin1)
        c = static_cast<unsigned char>(c);
    // Low byte first: 0x31 0x00 gives "1". An odd last byte is dropped, so 5 bytes make 2 units,
    // and an input of 0 or 1 byte makes an empty text. Unpaired surrogates can arise here, which
    // decoding from UTF-8 would not let through.
    std::u16string utf16(size / 2, u'\0');
    for (std::size_t i = 0; i < utf16.size(); ++i)
        utf16[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    for (const std::u16string* text : {&utf8, &latin1, &utf16}) {
        Check(point, *text);
        Check(comma, *text);
    }
    return 0;
}
