// The pages as PDF: written with the Qt shell's writer, read back with
// poppler's tools (pdftotext, pdffonts, pdftoppm). The texts of every item
// are found on the page the layout put it on, the fonts are embedded, and
// each ruler strip's red marker line stands where the layout says. The
// PDFs and their PNGs stay in the build tree's pages/ folder to be looked at.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>
#include <cmath>
#include <string>

#include "pages/GoodSizePages.h"
#include "pages/RulerStrip.h"
#include "pages/SheetPages.h"
#include "qt/Fonts.h"
#include "qt/PagePrinting.h"
#include "qt/QtText.h"
#include "ruler/ScriptCodec.h"
#include "sheet/ObjectCheck.h"
#include "sheet/SheetCheck.h"
#include "sheet/SheetTexts.h"
#include "window/Twips.h"

using namespace nox;

namespace {

// Checks the written pages against the page plan they were drawn from. The plan is caught inside
// the drawing callback, so the expected page of a text and the expected place of a marker come
// from the very layout that went into the PDF, not from a second one. Texts are compared page by
// page through pdftotext, markers by turning twips into pixels of a rendered page. The tests share
// only the loaded fonts and the output folder, where they write under names of their own.
constexpr int kRenderDpi = 150;
// The margin in twips, 1440 to the inch: a margin of 25.4 mm would give 1440.
constexpr double kMarginTwips = pages::kPageMarginMm / 25.4 * window::kTwipsPerInch;
// A fixed date, not today's, lets a test look for "22/12/2026" on any day; the comma is the
// decimal mark the expected texts must use too.
const pages::PageOptions kUnicodeOptions{ruler::kUnicode, u',', {2026, 12, 22}};

// No label may be part of another one, because a label is searched for as plain text and must turn
// up on its own page only. The items together must also fill at least two pages and ten strips.
sheet::Sheet FewItems()
{
    sheet::Sheet sheet{u"Nhà anh Minh", 5, {}};
    sheet.items = {
        {u"Cửa phòng ngủ 1", "door", {810, 2120}, false, {40, 5}, 0},
        {u"Cửa sổ phòng khách", "window", {1230, 1450}, false, {}, 0},
        {u"Bàn thờ đứng", "standing-altar", {1270, 610, 1270}, false, {}, 0},
        {u"Giường ngủ", "bed", {1600, 2000, 450}, false, {}, 0},
        {u"Cổng chính", "gate", {2650, 2300}, true, {60, 10}, 0},
        {u"Bệ bếp", "kitchen-platform", {810, 600, 2400}, false, {}, 0},
    };
    return sheet;
}

// The sheet written as a PDF in Unicode; the plan its pages were drawn from.
pages::PagePlan WriteSheetPdf(const sheet::Sheet& sheet, const QString& pdf,
                              sheet::SheetFileProblem& written)
{
    // Filled while WritePdf runs the drawing, since the layout needs the surface it is drawn on.
    // The result goes out through written, so that the test itself can use QCOMPARE, which needs a
    // function returning void.
    pages::PagePlan plan;
    written = qt::WritePdf(pdf.toStdU16String(), {}, QStringLiteral("sheet"), ruler::kUnicode,
                           [&](pages::PageSurface& surface) {
                               plan = pages::SheetPagePlan(sheet, kUnicodeOptions, surface);
                               // Draws the plan just stored, so what the caller gets back is what
                               // is on the pages.
                               return pages::DrawPagePlan(plan, kUnicodeOptions, surface);
                           });
    return plan;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is false for a program that did not start as well as for one that takes over
    // a minute. Either way, or on a bad exit code, the text is empty and the caller's check fails.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages count from 1 here, while the plan counts from 0, so callers pass the index plus one. The
// same number as first and last page keeps the other pages' text out.
QString PageText(const QString& pdf, int page)
{
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

QString OutputDir()
{
    // The build has to define NOX_PAGES_DIR as a string literal. mkpath also succeeds when the
    // folder is there already, so the tests can call this in any order.
    const QString dir = QStringLiteral(NOX_PAGES_DIR);
    QDir().mkpath(dir);
    return dir;
}

// The limits let through red that is slightly blended at a line's edge, such as 200, 80, 80, but
// neither black (too little red) nor white (too much green and blue).
bool IsRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

// The red columns of one row of an image.
QList<int> RedColumns(const QImage& image, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (IsRed(image.pixel(x, row)))
            columns.append(x);
    }
    return columns;
}

// Plan positions start at the margin, the image at the paper's edge, so the margin is added first.
// If both together make 2880 twips, that is two inches, or 300 pixels at 150 dpi.
double ToPixels(double pageTwips) { return (kMarginTwips + pageTwips) * kRenderDpi / 1440.0; }

}  // namespace

class PdfPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nox::qt::LoadFonts();
        // A failure here keeps the tests from running at all, so a missing tool is told once and
        // not as many missing texts.
        QVERIFY2(QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) == 0,
                 "poppler-utils is needed");
    }

    // Every item's label, lengths, palace names and verdicts on the item's
    // page and its label on no other; the Vietnamese letters intact.
    void SheetTextsOnTheirPages()
    {
        const sheet::Sheet sheet = FewItems();
        const QString pdf = OutputDir() + QStringLiteral("/sheet-unicode.pdf");
        sheet::SheetFileProblem written{};
        const pages::PagePlan plan = WriteSheetPdf(sheet, pdf, written);
        QCOMPARE(written, sheet::SheetFileProblem::kNone);
        QVERIFY(plan.size() >= 2);  // the test means to look at more than one page
        std::vector<QString> pages;
        for (std::size_t p = 0; p < plan.size(); ++p)
            pages.push_back(PageText(pdf, static_cast<int>(p) + 1));
        QVERIFY(pages[0].contains(QStringLiteral("Nhà anh Minh")));
        QVERIFY(pages[0].contains(QStringLiteral("Ngày: 22/12/2026")));

        const std::vector<std::optional<sheet::ObjectCheck>> checks = sheet::CheckSheet(sheet);
        // The plan says which page an item belongs on: the one with a text equal to its label. If
        // no page has one, page stays -1 and the check after the search fails before it is used as
        // an index.
        for (std::size_t i = 0; i < sheet.items.size(); ++i) {
            const QString label = qt::ToQString(sheet.items[i].label);
            int page = -1;
            for (std::size_t p = 0; p < plan.size(); ++p) {
                for (const pages::PlacedText& t : plan[p].texts) {
                    if (t.text == sheet.items[i].label)
                        page = static_cast<int>(p);
                }
            }
            QVERIFY2(page >= 0, qPrintable(label));
            // Checks both ways at once: the label has to be on its page, and on any other page its
            // presence is a failure.
            for (std::size_t p = 0; p < pages.size(); ++p)
                QCOMPARE(pages[p].count(label) > 0, static_cast<int>(p) == page);
            const QString& text = pages[page];
            // An item that could not be checked has no value here, and the loop below reads
            // through it.
            QVERIFY(checks[i]);
            for (std::size_t d = 0; d < checks[i]->dimensions.size(); ++d) {
                const sheet::SheetLine row =
                    sheet::DimensionLine(*checks[i], d, ruler::kUnicode, u',');
                for (const sheet::SheetLineColumn column :
                     {sheet::kItemColumn, sheet::kLengthColumn, sheet::kRoughColumn,
                      sheet::kPalaceColumn, sheet::kVerdictColumn}) {
                    const QString expected = qt::ToQString(row[column]);
                    // An empty cell passes, as any text contains the empty string; the label in
                    // the message tells which item a missing cell belongs to.
                    QVERIFY2(text.contains(expected),
                             qPrintable(label + QStringLiteral(": ") + expected));
                }
            }
        }
    }

    void FontsAreEmbedded_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("family");
        // Font names in a PDF have no spaces, hence "DejaVuSans" in one word.
        QTest::newRow("no accents") << int(ruler::kNoAccents) << QStringLiteral("DejaVuSans");
        QTest::newRow("unicode") << int(ruler::kUnicode) << QStringLiteral("DejaVuSans");
        QTest::newRow("tcvn3") << int(ruler::kTcvn3) << QStringLiteral("TCVN3");
    }

    // Each script's sheet: every font embedded; the PDF and its pages kept as PNG.
    void FontsAreEmbedded()
    {
        QFETCH(int, script);
        QFETCH(QString, family);
        const pages::PageOptions options{
            static_cast<ruler::ScriptIndex>(script), u',', {2026, 12, 22}};
        // The row's name becomes part of the file names, so "no accents" gives
        // sheet-no-accents.pdf.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const sheet::Sheet sheet = FewItems();
        const pages::GoodTableRequest table{pages::TableRuler::kAll, 0, 3000};
        // The two kinds of pages go through the same checks below; the drawings refer to sheet,
        // table and options, which outlive the loop.
        const std::pair<QString, qt::PageDrawing> documents[] = {
            {QStringLiteral("sheet-"),
             [&](pages::PageSurface& surface) {
                 return pages::DrawSheetPages(sheet, options, surface);
             }},
            {QStringLiteral("table-all-"),
             [&](pages::PageSurface& surface) {
                 return pages::DrawGoodSizePages(table, options, surface);
             }},
        };
        for (const auto& [name, draw] : documents) {
            const QString pdf =
                OutputDir() + QStringLiteral("/") + name + tag + QStringLiteral(".pdf");
            QCOMPARE(qt::WritePdf(pdf.toStdU16String(), {}, name, options.script, draw),
                     sheet::SheetFileProblem::kNone);
            // The first two lines are pdffonts' column heads and the dashes under them. If the
            // tool fails, Run gives an empty text and the list is empty.
            const QStringList fonts =
                Run(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
            QVERIFY(!fonts.isEmpty());
            bool found = false;
            for (const QString& line : fonts) {
                // name type encoding emb sub uni object ID: "emb" is the fifth from the end.
                const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
                // Counted from the end because the type may be two words. In "DejaVuSans CID
                // TrueType Identity-H yes yes yes 12 0" there are 9 fields, and field 4 is "emb";
                // the object ID takes the last two.
                QVERIFY2(fields.size() >= 7, qPrintable(line));
                QCOMPARE(fields[fields.size() - 5], QStringLiteral("yes"));
                // One line with the family is enough, since a document may use other fonts as
                // well. contains() also passes over the subset tag that may stand before the name.
                found = found || line.contains(family, Qt::CaseInsensitive);
            }
            QVERIFY2(found, qPrintable(pdf + QStringLiteral(": ") + family));
            // chopped(4) takes off ".pdf", so the pictures lie beside their PDF under the same
            // name, with the page number added.
            QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                       {QStringLiteral("-r"), QStringLiteral("60"),
                                        QStringLiteral("-png"), pdf, pdf.chopped(4)}),
                     0);
        }
    }

    // pdftoppm's picture of each page: in the band of every strip, a red
    // line stands at the marker's place, within a pixel.
    void MarkersStandAtTheSizes()
    {
        const sheet::Sheet sheet = FewItems();
        const QString pdf = OutputDir() + QStringLiteral("/sheet-markers.pdf");
        sheet::SheetFileProblem written{};
        const pages::PagePlan plan = WriteSheetPdf(sheet, pdf, written);
        QCOMPARE(written, sheet::SheetFileProblem::kNone);
        const QString prefix = OutputDir() + QStringLiteral("/markers");
        // The resolution must be the one ToPixels reckons with, or every expected place would be
        // off.
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QString::number(kRenderDpi),
                                    QStringLiteral("-png"), pdf, prefix}),
                 0);
        int strips = 0;
        for (std::size_t p = 0; p < plan.size(); ++p) {
            // pdftoppm numbers pages from 1 and pads with zeros to the width of the last number,
            // so this name fits while there are fewer than ten pages.
            const QString png =
                prefix + QStringLiteral("-") + QString::number(p + 1) + QStringLiteral(".png");
            const QImage image(png);
            QVERIFY2(!image.isNull(), qPrintable(png));
            for (const pages::PlacedStrip& strip : plan[p].strips) {
                const pages::StripMarker marker = pages::MarkerOf(strip);
                // Above the strip's scale, beside its black caption: only the
                // full-height red lines (the boundaries and the marker) cross here.
                const int row =
                    static_cast<int>(ToPixels(marker.top + 0.2 * (marker.bottom - marker.top)));
                const double expected = ToPixels(marker.x);
                const QList<int> red = RedColumns(image, row);
                // Stays huge when the row has no red at all, so that case fails as well.
                double nearest = 1e9;
                for (const int x : red)
                    nearest = std::min(nearest, std::fabs(x + 0.5 - expected));
                // A column's centre is at x + 0.5. For an expected place of 300.0, red in any of
                // the columns 298 to 301 passes, as their centres are at most 1.5 away.
                QVERIFY2(nearest <= 1.5, qPrintable(QStringLiteral("page %1, size %2: %3 px off")
                                                        .arg(p + 1)
                                                        .arg(strip.sizeMm)
                                                        .arg(nearest)));
                ++strips;
            }
        }
        // Without this the test would pass on a plan that has no strips, as the loop would check
        // nothing.
        QVERIFY(strips >= 10);
    }

    // The table of all three rulers: every run's lengths on the page the layout put it on.
    void TableRunsOnTheirPages()
    {
        const pages::GoodTableRequest request{pages::TableRuler::kAll, 0, 6000};
        const QString pdf = OutputDir() + QStringLiteral("/table-all-6m-unicode.pdf");
        pages::PagePlan plan;
        QCOMPARE(qt::WritePdf(pdf.toStdU16String(), {}, QStringLiteral("table"), ruler::kUnicode,
                              [&](pages::PageSurface& surface) {
                                  plan = pages::GoodSizePagePlan(request, kUnicodeOptions, surface);
                                  return pages::DrawPagePlan(plan, kUnicodeOptions, surface);
                              }),
                 sheet::SheetFileProblem::kNone);
        QVERIFY(plan.size() >= 2);
        for (std::size_t p = 0; p < plan.size(); ++p) {
            const QString text = PageText(pdf, static_cast<int>(p) + 1);
            // Page and plan are split by the same rule, so a decimal comma does no harm: "42,9"
            // becomes "42" and "9" on both sides. Single words are compared because pdftotext may
            // space or break a longer text differently.
            const QStringList words =
                text.split(QRegularExpression(QStringLiteral("[\\s,/]+")), Qt::SkipEmptyParts);
            for (const pages::PlacedText& t : plan[p].texts) {
                // Numbers and palace names (possibly two, comma-separated) stand as words.
                for (const QString& word : qt::ToQString(t.text).split(
                         QRegularExpression(QStringLiteral("[\\s,/]+")), Qt::SkipEmptyParts)) {
                    QVERIFY2(words.contains(word),
                             qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(word)));
                }
            }
        }
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QStringLiteral("60"),
                                    QStringLiteral("-png"), pdf, pdf.chopped(4)}),
                 0);
    }
};

QTEST_MAIN(PdfPagesTest)
#include "test_pdf_pages.moc"
