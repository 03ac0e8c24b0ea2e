// The ruler drawing, recorded call by call at the designed view width.
#include "drawing/RulerDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "drawing/VerdictColour.h"
#include "ruler/FixedScript.h"
#include "ruler/ScriptCodec.h"
#include "tests/drawing/RecordingSurface.h"

namespace nox::drawing {
namespace {

using ruler::FixedScript;

// Widths and heights are in twips, and the view shows 100 of them to the millimetre. From the left
// boundary at 200 to the right one, 300 short of the width, this view covers 13300 twips, or 133
// mm.
constexpr double kViewWidth = 13800;  // the width at the designed window size
constexpr double kViewHeight = 6135;
constexpr double kLeftX = 200;
// Each strip is laid out downwards from its top: ticks from 0, centimetre numbers at 350, a line
// at 600, palace names at 700, the verdict line at 1000, sub-division names at 1100 and the lower
// edge at 1400. The tests find lines and texts by these offsets.
constexpr std::array<double, 3> kStripTops{500, 2500, 4500};
// A ruler's whole cycle divided by its palaces: 52200 / 8, 42900 / 8 and 38800 / 10.
constexpr std::array<double, 3> kPalaceTwips{6525, 5362.5, 3880};  // palace width x 100
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Coordinates are whole or half twips; the 38.8 cm ruler's products carry
// floating error far below this.
constexpr double kTwipsTolerance = 1e-6;

bool SameTwips(double a, double b) { return std::fabs(a - b) < kTwipsTolerance; }

// Every caption is different, so a mix-up of rulers or of scripts shows in the text.
RulerCaptions Captions()
{
    return {{u"52.2 plain", u"52.2 unicode", u"52.2 tcvn3"},
            {u"42.9 plain", u"42.9 unicode", u"42.9 tcvn3"},
            {u"38.8 plain", u"38.8 unicode", u"38.8 tcvn3"}};
}

// The surface keeps adding to its records, so a second Draw on the same Drawing leaves the calls
// of both in the lists.
struct Drawing {
    explicit Drawing(double width = kViewWidth) : surface(width, kViewHeight) {}
    RecordingSurface surface;
    ViewState state;
    Readouts readouts;
};

// Sets only the origin, so a test may change the rest of the state or the surface's pen and colour
// beforehand. DrawRuler may itself correct the origin in the state.
void Draw(Drawing& d, double origin, ruler::ScriptIndex script = ruler::kNoAccents)
{
    d.state.viewOrigin = origin;
    d.readouts = DrawRuler(d.state, d.surface, FixedScript(script), Captions());
}

// The texts come back in the order they were drawn, which the tests rely on when they take the
// first and last.
std::vector<RecordingSurface::TextCall> TextsAt(const RecordingSurface& s, double y)
{
    std::vector<RecordingSurface::TextCall> found;
    for (const auto& t : s.texts) {
        if (SameTwips(t.y, y)) {
            found.push_back(t);
        }
    }
    return found;
}

// A recorded x is the text's left edge. The surface measures 100 twips for every character, so
// "13" at x 100 has its centre at 200.
double CentreOf(const RecordingSurface::TextCall& t)
{
    return t.x + RecordingSurface::kCharWidthTwips * static_cast<double>(t.text.size()) / 2;
}

bool IsVertical(const RecordingSurface::LineCall& l, double y1, double y2)
{
    return l.x1 == l.x2 && SameTwips(l.y1, y1) && SameTwips(l.y2, y2);
}

// A tick starts at the strip's top and is at most 350 long. That leaves out the strip's edges,
// which run on to 1400, and the marker, which starts at the top of the view.
bool IsScaleTick(const RecordingSurface::LineCall& l, double top)
{
    return l.x1 == l.x2 && l.y1 == top && l.y2 > top && l.y2 <= top + 350;
}

// The marker is the tenth line drawn, after two edges for each of three strips and one horizontal
// line for each. A line added before it in the drawing moves this index; the test of the frame's
// order pins it.
const RecordingSurface::LineCall& MarkerLine(const RecordingSurface& s) { return s.lines.at(9); }

long long WholeNumber(const std::u16string& digits)
{
    long long n = 0;
    for (const char16_t digit : digits)
        n = n * 10 + (digit - u'0');
    return n;
}

TEST(DrawRuler, OriginSetsTheReadoutsAndTheCentimetreNumbers)
{
    struct Case {
        const char* name;
        // Origins are in twips, read-outs in centimetres. An origin of 52200 is 522 mm, so the
        // left boundary reads 52.2, the marker, 6600 twips further on, 58.8, and the right
        // boundary, 13300 further on, 65.5.
        double origin;
        double storedOrigin;
        double dim0, dim, dim1;
        std::u16string firstNumber, lastNumber;  // none when numberCount is 0
        int numberCount;
        // The centre of the first number. From 52.2 cm the next whole centimetre is 53, which lies
        // 8 mm in, at 200 + 800 = 1000.
        double firstNumberX;
    };
    const Case cases[] = {
        {"0", 0, 0, 0, 6.6, 13.3, u"0", u"13", 14, 200},
        {"52,200", 52200, 52200, 52.2, 58.8, 65.5, u"53", u"65", 13, 1000},
        {"100,000", 100000, 100000, 100, 106.6, 113.3, u"100", u"113", 14, 200},
        {"1,500,000", 1500000, 1500000, 1500, 1506.6, 1513.3, u"1500", u"1513", 14, 200},
        {"-1 is set to 0", -1, 0, 0, 6.6, 13.3, u"0", u"13", 14, 200},
        {"NaN is set to 0", kNaN, 0, 0, 6.6, 13.3, u"0", u"13", 14, 200},
        {"-inf is set to 0", -kInfinity, 0, 0, 6.6, 13.3, u"0", u"13", 14, 200},
        {"+inf is set to 0", kInfinity, 0, 0, 6.6, 13.3, u"0", u"13", 14, 200},
        {"-2147483648 is set to 0", -2147483648.0, 0, 0, 6.6, 13.3, u"0", u"13", 14, 200},
        // Ten times these positions is beyond 32 bits.
        {"2,147,483,600", 2147483600.0, 2147483600.0, 2147483.6, 2147490.2, 2147496.9, u"2147484",
         u"2147496", 13, 600},
        {"2,147,483,647, no whole millimetre", 2147483647.0, 2147483647.0, 2147483.647, 2147490.247,
         2147496.947, u"", u"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        Draw(d, c.origin);
        // A negative or non-finite origin is replaced in the state itself, not just for this one
        // drawing.
        EXPECT_EQ(d.state.viewOrigin, c.storedOrigin);
        ASSERT_TRUE(d.readouts.shown);
        // The read-outs are decimal fractions that a double cannot hold exactly, so a few units in
        // the last place are allowed.
        EXPECT_DOUBLE_EQ(d.readouts.dim0, c.dim0);
        EXPECT_DOUBLE_EQ(d.readouts.dim, c.dim);
        EXPECT_DOUBLE_EQ(d.readouts.dim1, c.dim1);
        EXPECT_EQ(d.surface.clears, std::vector<int>{0});

        const auto& marker = MarkerLine(d.surface);
        EXPECT_TRUE(IsVertical(marker, 0, kViewHeight));
        // The marker depends on the view's width alone, so it stands at the same x for every
        // origin.
        EXPECT_EQ(marker.x1, 6800.0);
        EXPECT_EQ(marker.colour, kRed);

        for (const double top : kStripTops) {
            const auto drawn = TextsAt(d.surface, top + 350);
            ASSERT_EQ(static_cast<int>(drawn.size()), c.numberCount);
            // Ticks are stepped from the origin itself. From 2147483647 twips, each one falls 47
            // twips past a whole millimetre, so none is a whole centimetre and there is no first
            // number to look at.
            if (c.numberCount == 0) {
                continue;
            }
            EXPECT_EQ(drawn.front().text, c.firstNumber);
            EXPECT_EQ(drawn.back().text, c.lastNumber);
            EXPECT_EQ(CentreOf(drawn.front()), c.firstNumberX);
            for (std::size_t n = 0; n < drawn.size(); ++n) {
                // One number every centimetre, each centred on a red tick.
                const double tickX = c.firstNumberX + 1000.0 * static_cast<double>(n);
                EXPECT_EQ(CentreOf(drawn[n]), tickX);
                EXPECT_EQ(WholeNumber(drawn[n].text),
                          WholeNumber(drawn.front().text) + static_cast<long long>(n));
                const bool ticked = std::any_of(d.surface.lines.begin(), d.surface.lines.end(),
                                                [&](const RecordingSurface::LineCall& l) {
                                                    return IsVertical(l, top, top + 350)
                                                           && l.x1 == tickX && l.colour == kRed;
                                                });
                EXPECT_TRUE(ticked) << "number " << n;
            }
        }
    }
}

TEST(DrawRuler, ScaleTicksEveryMillimetreLongerAtHalfAndWholeCentimetres)
{
    for (const double origin : {0.0, 52200.0, 100000.0, 2147483600.0}) {
        SCOPED_TRACE(origin);
        Drawing d;
        Draw(d, origin);
        // Lengths and colours follow the millimetre counted from zero, not from the view's edge.
        // An origin of 2147483600 is 21474836 mm, so the first tick is short and blue, and the
        // fifth, at 21474840, is the first long red one.
        const auto originMm = static_cast<std::int64_t>(origin / 100);

        for (const double top : kStripTops) {
            std::vector<RecordingSurface::LineCall> ticks;
            for (const auto& l : d.surface.lines) {
                if (IsScaleTick(l, top)) {
                    ticks.push_back(l);
                }
            }
            // 200 to 13500: the last tick, at 133 mm from the left boundary, is included.
            ASSERT_EQ(static_cast<int>(ticks.size()), 134);
            for (std::size_t n = 0; n < ticks.size(); ++n) {
                const std::int64_t mm = originMm + static_cast<std::int64_t>(n);
                const double length = mm % 10 == 0 ? 350 : mm % 5 == 0 ? 250 : 150;
                const Bgr colour = mm % 10 == 0 ? kRed : kBlue;
                EXPECT_EQ(ticks[n].x1, kLeftX + 100.0 * static_cast<double>(n));
                EXPECT_EQ(ticks[n].y2 - top, length);
                EXPECT_EQ(ticks[n].colour, colour);
                EXPECT_EQ(ticks[n].penWidth, 1);
            }
        }
    }
}

TEST(DrawRuler, FrameAndBoundaryLinesComeFirstInTheirPens)
{
    struct Case {
        double width;
        double markerX;
    };
    for (const Case& c : {Case{13800, 6800}, Case{9600, 4700}}) {
        SCOPED_TRACE(c.width);
        const double right = c.width - 300;
        struct Expected {
            double x1, y1, x2, y2;
            Bgr colour;
            int penWidth;
        };
        // The order matters as much as the lines, since a later line covers an earlier one. The
        // groups add up to 6 + 3 + 3 + 9 = 21 lines.
        std::vector<Expected> expected;
        for (const double top : kStripTops) {
            expected.push_back({kLeftX, top, kLeftX, top + 1400, kBlack, 1});
            expected.push_back({right, top, right, top + 1400, kBlue, 1});
        }
        for (const double top : kStripTops) {
            expected.push_back({kLeftX, top + 600, right, top + 600, kBlack, 1});
        }
        // The outer two run over the strips' thin left and right edges, at the same x, and come
        // after them, so the wide red pen is the one seen there.
        for (const double x : {c.markerX, kLeftX, right}) {
            expected.push_back({x, 0, x, kViewHeight, kRed, 2});
        }
        for (const double top : kStripTops) {
            for (const double offset : {0, 1000, 1400}) {
                expected.push_back({kLeftX, top + offset, right, top + offset, kBlue, 2});
            }
        }

        Drawing d(c.width);
        Draw(d, 0);
        EXPECT_EQ(d.surface.clears, std::vector<int>{0});  // before anything is drawn
        // Keeps the loop below within the recorded lines, and shows that more is drawn after the
        // frame.
        ASSERT_GT(d.surface.lines.size(), expected.size());
        for (std::size_t n = 0; n < expected.size(); ++n) {
            const auto& got = d.surface.lines[n];
            const auto& want = expected[n];
            EXPECT_TRUE(got.x1 == want.x1 && got.y1 == want.y1 && got.x2 == want.x2
                        && got.y2 == want.y2 && got.colour == want.colour
                        && got.penWidth == want.penWidth)
                << "line " << n;
        }
        // Captions and scale come after these lines.
        EXPECT_GT(d.surface.texts.front().order, d.surface.lines[expected.size() - 1].order);
    }
}

TEST(DrawRuler, CaptionsInTheScriptAndTheTextColourFound)
{
    struct Case {
        ruler::ScriptIndex script;
        std::array<std::u16string, 3> expected;
    };
    const Case cases[] = {
        {ruler::kNoAccents, {u"52.2 plain", u"42.9 plain", u"38.8 plain"}},
        {ruler::kUnicode, {u"52.2 unicode", u"42.9 unicode", u"38.8 unicode"}},
        {ruler::kTcvn3, {u"52.2 tcvn3", u"42.9 tcvn3", u"38.8 tcvn3"}},
    };
    // An arbitrary colour set before the drawing. The captions must use it as found, rather than a
    // colour chosen by the drawing.
    constexpr Bgr kFoundColour = 0x336699;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Drawing d;
        d.surface.SetTextColour(kFoundColour);
        Draw(d, 0, c.script);

        // Centred 200 twips above each strip: 300 - height / 2 below the strip's top - 500.
        const std::array<double, 3> ys{200, 2200, 4200};
        for (std::size_t strip = 0; strip < 3; ++strip) {
            const auto drawn = TextsAt(d.surface, ys[strip]);
            // Nothing else may be drawn at a caption's height, so one text per strip also shows
            // that no caption is drawn twice.
            ASSERT_EQ(drawn.size(), std::size_t{1});
            EXPECT_EQ(drawn[0].text, c.expected[strip]);
            EXPECT_EQ(drawn[0].x, kLeftX);
            EXPECT_EQ(drawn[0].colour, kFoundColour);
        }
    }
}

std::u16string Tcvn3(std::u16string_view unicode) { return ruler::ToTcvn3(unicode); }

TEST(DrawRuler, PalacesWithTheirBoundariesNamesAndVerdictColours)
{
    struct Case {
        const char* name;
        double origin;
        ruler::ScriptIndex script;
        std::size_t strip;
        // The left edges of the palaces drawn. At 100000 on the 52.2 cm ruler, the cycle begun at
        // 52200 has its palace 7 at 52200 + 7 x 6525 = 97875, which is x = 200 - 2125 = -1925.
        // Each list ends with one palace that begins beyond the right boundary at 13500.
        std::vector<double> starts;
        std::vector<std::u16string> names;
        // One character for each palace, in the order of the starts: T is drawn red, X black.
        std::u16string verdicts;
    };
    const Case cases[] = {
        // At 0 each ruler's last palace ends at the left boundary, its name off the view.
        {"0, 52.2 cm",
         0,
         ruler::kNoAccents,
         0,
         {-6325, 200, 6725, 13250, 19775},
         {u"Te tuong", u"Quy nhan", u"Hiem hoa", u"Thien tai", u"Thien tai"},
         u"TTXXT"},
        {"0, 42.9 cm",
         0,
         ruler::kNoAccents,
         1,
         {-5162.5, 200, 5562.5, 10925, 16287.5},
         {u"Ban", u"Tai", u"Benh", u"Ly", u"Nghia"},
         u"TTXXT"},
        {"0, 38.8 cm",
         0,
         ruler::kNoAccents,
         2,
         {-3680, 200, 4080, 7960, 11840, 15720},
         {u"Tai", u"Dinh", u"Hai", u"Vuong", u"Kho", u"Nghia"},
         u"TTXTXT"},
        {"0, 52.2 cm, unicode",
         0,
         ruler::kUnicode,
         0,
         {-6325, 200, 6725, 13250, 19775},
         {u"Tể tướng", u"Quý nhân", u"Hiểm họa", u"Thiên tai", u"Thiên tài"},
         u"TTXXT"},
        {"0, 38.8 cm, tcvn3",
         0,
         ruler::kTcvn3,
         2,
         {-3680, 200, 4080, 7960, 11840, 15720},
         {Tcvn3(u"Tài"), Tcvn3(u"Đinh"), Tcvn3(u"Hại"), Tcvn3(u"Vượng"), Tcvn3(u"Khổ"),
          Tcvn3(u"Nghĩa")},
         u"TTXTXT"},
        {"52,200, 52.2 cm: palace 0 at the boundary again",
         52200,
         ruler::kNoAccents,
         0,
         {-6325, 200, 6725, 13250, 19775},
         {u"Te tuong", u"Quy nhan", u"Hiem hoa", u"Thien tai", u"Thien tai"},
         u"TTXXT"},
        // The cycle began at 522 mm; palace 0 of the next begins at 1044 mm.
        {"100,000, 52.2 cm",
         100000,
         ruler::kNoAccents,
         0,
         {-1925, 4600, 11125, 17650},
         {u"Te tuong", u"Quy nhan", u"Hiem hoa", u"Thien tai"},
         u"TTXX"},
        {"100,000, 42.9 cm",
         100000,
         ruler::kNoAccents,
         1,
         {-3275, 2087.5, 7450, 12812.5, 18175},
         {u"Ly", u"Nghia", u"Quan", u"Kiep", u"Hai"},
         u"XTTXX"},
        {"100,000, 38.8 cm",
         100000,
         ruler::kNoAccents,
         2,
         {-2800, 1080, 4960, 8840, 12720, 16600},
         {u"Quan", u"Tu", u"Hung", u"That", u"Tai", u"Dinh"},
         u"TXTXTT"},
        {"1,500,000, 52.2 cm",
         1500000,
         ruler::kNoAccents,
         0,
         {-5575, 950, 7475, 14000},
         {u"Co doc", u"Thien tac", u"Te tuong", u"Quy nhan"},
         u"XXTT"},
        {"1,500,000, 38.8 cm",
         1500000,
         ruler::kNoAccents,
         2,
         {-2120, 1760, 5640, 9520, 13400, 17280},
         {u"Tu", u"Hung", u"That", u"Tai", u"Dinh", u"Hai"},
         u"XTXTTX"},
        {"2,147,483,600, 52.2 cm",
         2147483600.0,
         ruler::kNoAccents,
         0,
         {-1500, 5025, 11550, 18075},
         {u"Nhan loc", u"Co doc", u"Thien tac", u"Te tuong"},
         u"TXXT"},
        {"2,147,483,600, 42.9 cm",
         2147483600.0,
         ruler::kNoAccents,
         1,
         {-562.5, 4800, 10162.5, 15525},
         {u"Ban", u"Tai", u"Benh", u"Ly"},
         u"TTXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double top = kStripTops[c.strip];
        const double palace = kPalaceTwips[c.strip];

        Drawing d;
        Draw(d, c.origin, c.script);

        std::vector<RecordingSurface::LineCall> boundaries, upper, lower;
        for (const auto& l : d.surface.lines) {
            // A palace's own boundary stops at the verdict line. The sub-divisions' boundaries
            // start there, so these heights tell the two apart.
            if (IsVertical(l, top + 600, top + 1000)) {
                boundaries.push_back(l);
            }
            // The frame has blue lines at the same two heights as the verdict lines, so colour
            // separates them. Every other horizontal line that is not blue lands in lower for now,
            // including the black lines at 600 and the verdict lines of the other strips.
            if (l.colour != kBlue && SameTwips(l.y1, l.y2)) {
                (SameTwips(l.y1, top + 1000) ? upper : lower).push_back(l);
            }
        }
        // Leaves only this strip's verdict lines at its lower edge.
        std::erase_if(lower, [&](const auto& l) { return !SameTwips(l.y1, top + 1400); });
        const auto drawnNames = TextsAt(d.surface, top + 700);

        // These must be assertions that stop the test: the loop below uses one index for all four
        // lists.
        ASSERT_EQ(boundaries.size(), c.starts.size());
        ASSERT_EQ(upper.size(), boundaries.size());
        ASSERT_EQ(lower.size(), boundaries.size());
        ASSERT_EQ(drawnNames.size(), boundaries.size());
        for (std::size_t n = 0; n < c.starts.size(); ++n) {
            const Bgr colour = c.verdicts[n] == u'T' ? kRed : kBlack;
            EXPECT_TRUE(SameTwips(boundaries[n].x1, c.starts[n])) << "palace " << n;
            EXPECT_EQ(boundaries[n].colour, kBlue);
            EXPECT_EQ(boundaries[n].penWidth, 2);
            for (const auto& line : {upper[n], lower[n]}) {
                EXPECT_TRUE(SameTwips(line.x1, c.starts[n])
                            && SameTwips(line.x2, c.starts[n] + palace))
                    << "palace " << n;
                EXPECT_EQ(line.colour, colour);
                EXPECT_EQ(line.penWidth, 2);
            }
            EXPECT_EQ(drawnNames[n].text, c.names[n]);
            // A name is centred on the whole palace, not on its visible part. In the first case,
            // the palace from -6325 to 200 has its name centred at -3062.5.
            EXPECT_TRUE(SameTwips(CentreOf(drawnNames[n]), c.starts[n] + palace / 2));
            EXPECT_EQ(drawnNames[n].colour, colour);
        }
    }
}

TEST(DrawRuler, SubdivisionsHangFromTheVerdictLine)
{
    struct Case {
        const char* name;
        std::size_t strip;
        double start;
        // The palace's width divided by its sub-divisions: 6525 / 5 = 1305, 5362.5 / 4 = 1340.625
        // and 3880 / 4 = 970.
        double subdivision;
        std::vector<std::u16string> names;
        Bgr colour;
    };
    const Case cases[] = {
        {"52.2 cm palace 0",
         0,
         200,
         1305,
         {u"Quyen loc", u"Trung tin", u"Tac quan", u"Phat dat", u"Thong minh"},
         kRed},
        {"42.9 cm palace 1",
         1,
         5562.5,
         1340.625,
         {u"ThoaI Tai", u"Cong Su", u"Lao Chap", u"Co Qua"},
         kBlack},
        {"38.8 cm palace 0",
         2,
         200,
         970,
         {u"Phuc Tinh", u"Cap De", u"Tai Vuong", u"Dang Khoa"},
         kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double top = kStripTops[c.strip];
        const double end = c.start + c.subdivision * static_cast<double>(c.names.size());
        // The next palace's first boundary stands exactly at the end and must not count, so the
        // range stops one twip short. For 52.2 cm, it takes in 200 and leaves out 6725. The
        // tolerance on the left keeps the palace's own boundary despite floating error.
        const auto inPalace = [&](double x) {
            return x > c.start - kTwipsTolerance && x < end - 1;
        };

        Drawing d;
        Draw(d, 0);
        std::vector<RecordingSurface::LineCall> lines;
        for (const auto& l : d.surface.lines) {
            if (IsVertical(l, top + 1000, top + 1400) && inPalace(l.x1)) {
                lines.push_back(l);
            }
        }
        auto drawnNames = TextsAt(d.surface, top + 1100);
        std::erase_if(drawnNames, [&](const auto& t) { return !inPalace(CentreOf(t)); });

        ASSERT_EQ(lines.size(), c.names.size());
        ASSERT_EQ(drawnNames.size(), lines.size());
        for (std::size_t j = 0; j < c.names.size(); ++j) {
            const double x = static_cast<double>(j);
            // The first boundary is the palace's own, blue like its upper half.
            EXPECT_TRUE(SameTwips(lines[j].x1, c.start + c.subdivision * x)) << j;
            EXPECT_EQ(lines[j].colour, j == 0 ? kBlue : c.colour);
            EXPECT_EQ(lines[j].penWidth, 2);
            EXPECT_EQ(drawnNames[j].text, c.names[j]);
            // Sub-division j covers j to j + 1 widths from the palace's start, so its name is
            // centred at j + 0.5.
            EXPECT_TRUE(SameTwips(CentreOf(drawnNames[j]), c.start + c.subdivision * (x + 0.5)));
            EXPECT_EQ(drawnNames[j].colour, c.colour);
        }
    }
}

TEST(VerdictColour, OnlyTheExactCapitalTIsRed)
{
    struct Case {
        std::u16string verdict;
        Bgr colour;
    };
    const Case cases[] = {
        {u"T", kRed},  {u"X", kBlack},  {u"t", kBlack},
        {u"", kBlack}, {u"T ", kBlack}, {u"TT", kBlack},
    };
    // The message gives the length because a trailing blank would be hard to see in the text.
    for (const Case& c : cases)
        EXPECT_EQ(VerdictColour(c.verdict), c.colour) << c.verdict.size() << " units";
}

TEST(DrawRuler, LeavesAThinPenAndTheTextColourItFound)
{
    struct Case {
        double origin;
        int penWidth;
    };
    constexpr Bgr kFoundColour = 0x123456;
    for (const Case& c : {Case{0, 1}, Case{100000, 2}}) {
        SCOPED_TRACE(c.origin);
        Drawing d;
        d.surface.SetTextColour(kFoundColour);
        // Both widths are tried, so the thin pen found afterwards comes from the drawing and not
        // from what was set here.
        d.surface.SetPenWidth(c.penWidth);
        Draw(d, c.origin);
        EXPECT_EQ(d.surface.PenWidth(), 1);
        EXPECT_EQ(d.surface.TextColour(), kFoundColour);
        // The first lines of the frame are thin whatever the pen was.
        EXPECT_EQ(d.surface.lines.front().penWidth, 1);

        // Numbers keep the found colour although the previous draw's palaces were red or black.
        Draw(d, c.origin);
        // The surface now holds the numbers of both draws, and all of them are checked.
        for (const auto& number : TextsAt(d.surface, kStripTops[0] + 350)) {
            EXPECT_EQ(number.colour, kFoundColour);
        }
    }
}

// The marker line stands at the millimetre the read-out under it gives, even
// in a view too narrow for the read-outs to be shown.
TEST(DrawRuler, NarrowViewsAreDrawnAllTheSame)
{
    struct Case {
        const char* name;
        double width;
        bool shown;
        double dim;
        // The expected positions equal half the width less 100, brought down to a whole
        // millimetre. A width of 500 gives 250 - 100 = 150, so 100; a width of 195 gives -2.5, so
        // -100.
        double markerX;
    };
    const Case cases[] = {
        {"0", 0, false, 0, -100},
        {"195, 13 pixels: the marker 3 mm left of the boundary, off the view", 195, false, 0, -100},
        {"400: the marker would be at -0.1", 400, false, 0, 100},
        {"500", 500, false, 0, 100},
        {"600", 600, true, 0, 200},
        {"800", 800, true, 0.1, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d(c.width);
        Draw(d, 0);
        EXPECT_EQ(d.readouts.shown, c.shown);
        // Where the read-outs are not shown, dim stays 0, although the marker itself is 1 or 3 mm
        // left of the boundary.
        EXPECT_EQ(d.readouts.dim, c.dim);
        EXPECT_EQ(d.surface.clears.size(), std::size_t{1});
        ASSERT_FALSE(d.surface.lines.empty());
        EXPECT_EQ(MarkerLine(d.surface).x1, c.markerX);
    }
}

TEST(DrawRuler, AnAbsurdOriginIsDrawnInFullUnchanged)
{
    // Far beyond anything stored, and still drawn in full, unchanged, in finite time.
    for (const double origin : {1e300, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(origin);
        Drawing d;
        Draw(d, origin);
        EXPECT_EQ(d.state.viewOrigin, origin);
        EXPECT_TRUE(d.readouts.shown);
        for (const double top : kStripTops) {
            const auto ticks = std::count_if(
                d.surface.lines.begin(), d.surface.lines.end(),
                [&](const RecordingSurface::LineCall& l) { return IsScaleTick(l, top); });
            EXPECT_EQ(ticks, 134);
            EXPECT_FALSE(TextsAt(d.surface, top + 700).empty());  // palace names
        }
    }
}

TEST(DrawRuler, CentimetreNumbersHaveAllTheirDigits)
{
    // 2^60 cm under the first tick: its exact digits, not the shortest
    // text that reads back as the same double (1152921504606847000).
    Drawing d;
    // 1000 twips make a centimetre, so 1000 x 2^60 twips is 2^60 cm. Both are exact in a double,
    // so each digit expected is a true one.
    Draw(d, std::ldexp(1000.0, 60));
    const auto drawn = TextsAt(d.surface, kStripTops[0] + 350);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().text, u"1152921504606846976");
}

TEST(DrawRuler, WithoutAScaleOnlyClears)
{
    // Without a scale there is nothing to draw; it must not divide by zero or loop.
    Drawing d;
    d.state.twipsPerMm = 0;
    // The pen starts wide, so the width of 1 checked below shows that it is reset even when
    // nothing is drawn.
    d.surface.SetPenWidth(2);
    Draw(d, 100000);
    EXPECT_FALSE(d.readouts.shown);
    EXPECT_EQ(d.surface.clears.size(), std::size_t{1});
    EXPECT_TRUE(d.surface.lines.empty());
    EXPECT_EQ(d.surface.PenWidth(), 1);
}

TEST(Readouts, TheMillimetreUnderTheMarkerIsTheCentimetresTimesTen)
{
    Drawing d;
    // 74400 twips is 744 mm, and the marker stands 66 mm further on, at 810 mm or 81 cm.
    Draw(d, 74400);
    EXPECT_EQ(d.readouts.dim, 81.0);
    // Compared exactly: 81.0 times ten has no rounding error, so a whole millimetre must come out
    // whole.
    EXPECT_EQ(d.readouts.MarkerMm(), 810.0);
}

}  // namespace
}  // namespace nox::drawing
