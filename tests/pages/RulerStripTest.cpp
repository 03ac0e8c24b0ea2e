// A ruler around a size on a page: the view's drawing of one ruler in a band,
// the marker at the size.
#include "pages/RulerStrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RecordingPageSurface.h"
#include "pages/BandSurface.h"

namespace nox::pages {
namespace {

constexpr double kWidth = RecordingPageSurface::kA4Width;

std::u16string Number(double n)
{
    const std::string s = std::to_string(static_cast<long long>(n));
    return {s.begin(), s.end()};
}

struct StripCase {
    double rulerLength;
    double sizeMm;
    double firstCentimetre;  // the first whole centimetre number the strip shows
};

class RulerStripAt : public testing::TestWithParam<StripCase> {};

// The marker is the thick red line across the band at MarkerOf's x, the same
// x for every size; under it stands the size's centimetre number when the
// size is a whole centimetre, and the strip starts about 15 cm lower.
TEST_P(RulerStripAt, MarkerStandsAtTheSize)
{
    const StripCase& c = GetParam();
    const PlacedStrip strip = StripAround(c.rulerLength, c.sizeMm, 0, 3000, kWidth);
    const StripMarker marker = MarkerOf(strip);
    EXPECT_NEAR(marker.x, MarkerOf(StripAround(522, 5000, 0, 0, kWidth)).x, 1e-6);
    EXPECT_NEAR(marker.x, kWidth / 2, kWidth / 100);  // about the middle of the page

    RecordingPageSurface surface;
    DrawStrip(surface, strip, ruler::kUnicode, drawing::MakeRulerCaptions(u','));
    const bool markerDrawn = std::any_of(surface.lines.begin(), surface.lines.end(), [&](auto& l) {
        return l.colour == drawing::kRed && l.penWidth == 2 && l.x1 == l.x2
               && std::fabs(l.x1 - marker.x) < 1e-6 && l.y1 == marker.top && l.y2 == marker.bottom;
    });
    EXPECT_TRUE(markerDrawn);
    EXPECT_EQ(marker.top, 3000);
    EXPECT_EQ(marker.bottom, 3000 + kStripBandTwips);

    // Nothing outside the band.
    for (const auto& l : surface.lines) {
        EXPECT_GE(std::min(l.x1, l.x2), strip.x - 1e-6);
        EXPECT_LE(std::max(l.x1, l.x2), strip.x + strip.width + 1e-6);
        EXPECT_GE(std::min(l.y1, l.y2), strip.y - 1e-6);
        EXPECT_LE(std::max(l.y1, l.y2), strip.y + strip.height + 1e-6);
    }
    const double centimetre = std::nearbyint(c.sizeMm / 10);
    if (centimetre * 10 == c.sizeMm) {
        const auto under = std::find_if(surface.texts.begin(), surface.texts.end(),
                                        [&](auto& t) { return t.text == Number(centimetre); });
        ASSERT_NE(under, surface.texts.end());
        const double middle = under->x
                              + RecordingPageSurface::CharWidth(under->font)
                                    * static_cast<double>(under->text.size()) / 2;
        EXPECT_NEAR(middle, marker.x, 1e-6);
    }
    // The scale's numbers run left to right from the first one shown.
    const auto first = std::find_if(surface.texts.begin(), surface.texts.end(), [](auto& t) {
        return !t.text.empty() && std::all_of(t.text.begin(), t.text.end(), [](char16_t ch) {
            return ch >= u'0' && ch <= u'9';
        });
    });
    ASSERT_NE(first, surface.texts.end());
    EXPECT_EQ(first->text, Number(c.firstCentimetre));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RulerStripAt,
                         testing::Values(StripCase{522, 810, 66}, StripCase{429, 2120, 197},
                                         StripCase{388, 1270, 112},
                                         // Shorter than the strip's half: it starts at 0.
                                         StripCase{522, 100, 0}, StripCase{388, 40, 0},
                                         StripCase{522, 14000, 1385}));

TEST(BandSurface, CutsLinesAtItsEdgesAndLeavesOutTextsThatCrossOrCollide)
{
    RecordingPageSurface page;
    page.SetFont(PageFont::Body);  // 90 twips a character
    BandSurface band(page, {1000, 2000, 0.5, 0.25, 4000, 4000});
    band.Line(-100, 100, 5000, 100, drawing::kBlue);  // cut to the band
    band.Line(4100, 0, 4100, 100, drawing::kBlue);    // wholly outside
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].x1, 1000);
    EXPECT_EQ(page.lines[0].x2, 3000);
    EXPECT_EQ(page.lines[0].y1, 2025);
    EXPECT_EQ(band.TextWidth(u"ab"), 360);  // 180 page twips at half the scale
    const struct {
        double x, y;
        const char16_t* text;
        bool drawn;
    } texts[] = {
        {-10, 0, u"ab", false},     // crosses the left edge
        {0, 0, u"ab", true},        // ends at 360
        {300, 0, u"cd", false},     // runs into it
        {460, 0, u"ef", true},      // clears it by half a space and more
        {100, 500, u"gh", true},    // another line
        {3700, 500, u"ij", false},  // crosses the right edge
    };
    for (const auto& t : texts) {
        const std::size_t before = page.texts.size();
        band.SetTextPosition(t.x, t.y);
        band.DrawText(t.text);
        EXPECT_EQ(page.texts.size() > before, t.drawn) << std::string(t.text, t.text + 2);
    }
    EXPECT_EQ(page.texts[0].x, 1000);
    EXPECT_EQ(page.texts[1].x, 1230);
    EXPECT_EQ(page.texts[2].y, 2125);
}

}  // namespace
}  // namespace nox::pages
