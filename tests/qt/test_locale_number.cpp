// The layer's reader of typed numbers against QLocale::toDouble, which the
// dimension box used before it: for the locales the program meets, a text
// with one '.' or ',' reads as QLocale reads it with that mark written as the
// locale's decimal mark, a text with neither as QLocale reads it, and one
// with two or more marks (groups of thousands among them) is refused; on
// many texts.
#include <QLocale>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/qt/OneMarkAsLocale.h"
#include "text/LocaleNumber.h"

namespace {

// Tallies the texts on which the two disagree, keeping the first few.
class Comparison {
public:
    explicit Comparison(const QLocale& locale)
        : locale(locale),
          mark(locale.decimalPoint().at(0).unicode())
    {}

    void Check(const std::u16string& text)
    {
        ++compared;
        // The one mark as the locale's decimal mark; none of two or more.
        const nox::qt::test::MarkedText marked = nox::qt::test::OneMarkAsLocale(text, mark);
        // A plain copy: QString::fromStdU16String would drop a leading byte-order mark.
        const QString qtText(reinterpret_cast<const QChar*>(marked.asLocale.data()),
                             qsizetype(marked.asLocale.size()));
        bool ok = false;
        const double qt = marked.marks > 1 ? 0 : locale.toDouble(qtText, &ok);
        const std::optional<double> ours = nox::text::ParseLocaleNumber(text, mark);
        const bool same =
            ok == ours.has_value()
            && (!ok
                || (std::isnan(qt) ? std::isnan(*ours)
                                   : qt == *ours && std::signbit(qt) == std::signbit(*ours)));
        if (!same && differences.size() < 10)
            differences << QStringLiteral("[%1] Qt %2 %3, ours %4 %5")
                               .arg(QString(reinterpret_cast<const QChar*>(text.data()),
                                            qsizetype(text.size())),
                                    ok ? QStringLiteral("accepts") : QStringLiteral("rejects"))
                               .arg(qt, 0, 'g', 17)
                               .arg(ours ? QStringLiteral("accepts") : QStringLiteral("rejects"))
                               .arg(ours ? *ours : 0.0, 0, 'g', 17);
    }

    // The text with '.' written as the locale's decimal mark.
    std::u16string InLocale(const std::string& cText) const
    {
        std::u16string text;
        for (const char c : cText)
            text += c == '.' ? mark : char16_t(c);
        return text;
    }

    const QLocale locale;
    const char16_t mark;
    long compared = 0;
    QStringList differences;
};

// Every text of up to four characters from these: digits, both marks, signs,
// exponents, the letters of "inf" and "nan" and others, spaces.
void AllShortTexts(Comparison& comparison)
{
    const std::u16string alphabet = u"0159.,-+eEinfaNtyx \u2212\u00A0";
    constexpr int kLongest = 4;
    std::vector<std::size_t> digits;
    for (int length = 0; length <= kLongest; ++length) {
        digits.assign(length, 0);
        for (;;) {
            std::u16string text;
            for (const std::size_t d : digits)
                text += alphabet[d];
            comparison.Check(text);
            int place = length - 1;
            while (place >= 0 && ++digits[place] == alphabet.size())
                digits[place--] = 0;
            if (place < 0)
                break;
        }
    }
}

// Every UTF-16 code unit alone and around digits, signs and words.
void EveryCodeUnit(Comparison& comparison)
{
    for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const std::u16string c(1, char16_t(unit));
        for (const std::u16string& text :
             {c, c + u"5", u"5" + c, u"1" + c + u"000", u"1e" + c + u"5", c + u"inf"})
            comparison.Check(text);
    }
}

// Grouped, signed and exponent texts of random shape, and numbers near the
// ends of double: huge, tiny, subnormal, overflowing and underflowing.
void RandomNumbers(Comparison& comparison)
{
    std::mt19937 random(13);
    const auto below = [&random](unsigned n) { return static_cast<int>(random() % n); };
    const std::u16string marks = u"0123456789000.,,,-+eE \u2212";
    for (int n = 0; n < 100000; ++n) {
        std::u16string text;
        for (int length = 1 + below(24); length > 0; --length)
            text += marks[below(marks.size())];
        comparison.Check(text);
    }
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        if (below(3) == 0)
            text += below(2) ? '-' : '+';
        for (int length = below(25); length > 0; --length)
            text += char('0' + below(10));
        if (below(2)) {
            text += '.';
            for (int length = below(25); length > 0; --length)
                text += char('0' + below(10));
        }
        if (below(4)) {
            text += below(2) ? 'e' : 'E';
            const int exponent = below(5) == 0 ? below(100) - 50 : below(700) - 350;
            if (exponent >= 0 && below(2))
                text += '+';
            text += std::to_string(exponent);
        }
        comparison.Check(comparison.InLocale(text));
    }
    for (const char* text :
         {"1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
          "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
          "2.2250738585072011e-308", "0e-99999", "0.00000e999999999999", "1e-99999999999999",
          "1e99999999999999", "3276.7", "3276.8", "-0", "-0.0e5"})
        comparison.Check(comparison.InLocale(text));
    const std::u16string nines(5000, u'9');
    comparison.Check(nines);
    comparison.Check(comparison.InLocale("0.") + nines);
    std::u16string grouped = u"1";
    const char16_t group = comparison.locale.groupSeparator().at(0).unicode();
    for (int n = 0; n < 300; ++n)
        grouped.append(1, group).append(u"000");
    comparison.Check(grouped);
    comparison.Check(grouped + u"e-600");
}

}  // namespace

class TestLocaleNumber : public QObject {
    Q_OBJECT

private slots:
    void readsAsQLocaleDoesWithOneMark_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Vietnamese") << "vi_VN";
    }

    void readsAsQLocaleDoesWithOneMark()
    {
        QFETCH(QString, locale);
        Comparison comparison{QLocale(locale)};
        // The locales this program meets group by threes with the other mark.
        QCOMPARE(comparison.locale.groupSeparator(),
                 comparison.mark == u',' ? QStringLiteral(".") : QStringLiteral(","));
        AllShortTexts(comparison);
        EveryCodeUnit(comparison);
        RandomNumbers(comparison);
        QVERIFY(comparison.compared > 600000);
        QVERIFY2(comparison.differences.isEmpty(), qPrintable(comparison.differences.join(u'\n')));
    }
};

QTEST_MAIN(TestLocaleNumber)
#include "test_locale_number.moc"
