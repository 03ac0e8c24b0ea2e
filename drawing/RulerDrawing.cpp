// The drawing of the three rulers. Later steps cover earlier ones, so the
// steps of DrawRuler are the layers of the picture, bottom first.
//
// Whole quantities are held in doubles: exact far beyond 32 bits, so a stored
// origin near the 32-bit limit draws without overflow and with the same
// results as integer arithmetic in the normal range.
#include "drawing/RulerDrawing.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/VerdictColour.h"
#include "drawing/ViewMotion.h"
#include "ruler/PalaceFields.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"

namespace nox::drawing {
namespace {

// Offsets inside a strip, from its top line.
constexpr double kStripHeightTwips = 1400;
constexpr double kMillimetreTickTwips = 150;
constexpr double kHalfCentimetreTickTwips = 250;
constexpr double kCentimetreTickTwips = 350;  // the numbers stand just below
constexpr double kThinLineTwips = 600;        // palace boundaries hang from it
constexpr double kPalaceNameTwips = 700;
constexpr double kVerdictLineTwips = 1000;  // sub-divisions hang from it
constexpr double kSubdivisionNameTwips = 1100;

// Strip tops are (n + 1) * stripTop + n * this, for strip n.
constexpr double kStripSpacingTwips = 1500;
// A caption is centred stripTop / 2 - this above its strip's top.
constexpr double kCaptionRaiseTwips = 50;

// The margins, in millimetres of the drawing scale.
constexpr double kLeftBoundaryMm = 2;
constexpr double kRightBoundaryMm = 3;  // from the right edge
// At the right boundary is the view's width in millimetres less this.
constexpr double kRightReadoutMm = 5;

constexpr double kMmPerHalfCm = ruler::kMmPerCm / 2.0;
// The scale tests positions in tenths of a drawing unit.
constexpr double kScaleTenths = 10;

constexpr int kThinPenPixels = 1;
constexpr int kThickPenPixels = 2;

struct Strip {
    const ruler::RulerKind* kind;
    int highestPalace;  // the drawing never goes past this palace index
    std::array<std::u16string, 3> RulerCaptions::*captions;
};

constexpr std::array<Strip, 3> kStrips{{
    {&ruler::kRulerKinds[0], 25, &RulerCaptions::r522},
    {&ruler::kRulerKinds[1], 30, &RulerCaptions::r429},
    {&ruler::kRulerKinds[2], 50, &RulerCaptions::r388},
}};
static_assert(ruler::kRulerKinds[0].length == 522 && ruler::kRulerKinds[1].length == 429
              && ruler::kRulerKinds[2].length == 388);

double Round(double x) { return std::nearbyint(x); }          // halves to even
double Div(double a, double b) { return std::trunc(a / b); }  // toward zero; used on view sizes
double Mod(double a, double b) { return std::fmod(a, b); }    // sign of a

// What every step needs, worked out once per draw.
struct Geometry {
    double k = 0;  // twips per millimetre
    double width = 0;
    double height = 0;
    double leftMargin = 0;
    double stripTop = 0;
    double leftX = 0;         // the left boundary line
    double rightX = 0;        // the right boundary line
    double markerOffset = 0;  // the marker right of the left boundary
    double markerX = 0;
    double viewOrigin = 0;

    double StripTop(int strip) const { return (strip + 1) * stripTop + strip * kStripSpacingTwips; }
};

Geometry GeometryOf(const ViewState& state, const DrawingSurface& surface)
{
    Geometry g;
    g.k = state.twipsPerMm;
    g.width = surface.Width();
    g.height = surface.Height();
    g.leftMargin = state.leftMargin;
    g.stripTop = state.stripTop;
    g.leftX = kLeftBoundaryMm * g.k;
    g.rightX = g.width - kRightBoundaryMm * g.k;
    g.markerOffset = MarkerOffsetUnits(g.width, state.twipsPerMm);
    g.markerX = g.leftX + g.markerOffset;
    g.viewOrigin = state.viewOrigin;
    return g;
}

void ResetInvalidOrigin(ViewState& state)
{
    // Negative, not a number, or infinite (which no arithmetic can place).
    if (!(std::isfinite(state.viewOrigin) && state.viewOrigin >= 0)) {
        state.viewOrigin = 0;
    }
}

using Strips = std::span<const Strip>;

int Count(Strips strips) { return static_cast<int>(strips.size()); }

void DrawStripEdges(DrawingSurface& surface, const Geometry& g, Strips strips)
{
    surface.SetPenWidth(kThinPenPixels);
    for (int strip = 0; strip < Count(strips); ++strip) {
        const double top = g.StripTop(strip);
        surface.Line(g.leftX, top, g.leftX, top + kStripHeightTwips, kBlack);
        surface.Line(g.rightX, top, g.rightX, top + kStripHeightTwips, kBlue);
    }
}

void DrawThinLines(DrawingSurface& surface, const Geometry& g, Strips strips)
{
    surface.SetPenWidth(kThinPenPixels);
    for (int strip = 0; strip < Count(strips); ++strip) {
        const double y = g.StripTop(strip) + kThinLineTwips;
        surface.Line(g.leftX, y, g.rightX, y, kBlack);
    }
}

void DrawMarkerAndBoundaries(DrawingSurface& surface, const Geometry& g)
{
    surface.SetPenWidth(kThickPenPixels);
    for (const double x : {g.markerX, g.leftX, g.rightX}) {
        surface.Line(x, 0, x, g.height, kRed);
    }
}

void DrawStripLines(DrawingSurface& surface, const Geometry& g, Strips strips)
{
    surface.SetPenWidth(kThickPenPixels);
    for (int strip = 0; strip < Count(strips); ++strip) {
        const double top = g.StripTop(strip);
        for (const double offset : {0.0, kVerdictLineTwips, kStripHeightTwips}) {
            surface.Line(g.leftX, top + offset, g.rightX, top + offset, kBlue);
        }
    }
}

Readouts ReadoutsOf(const Geometry& g)
{
    const double originMm = g.viewOrigin / g.k;
    const double markerMm = originMm + g.markerOffset / g.k;
    Readouts r;
    if (markerMm / ruler::kMmPerCm >= 0) {
        r.shown = true;
        r.dim = markerMm / ruler::kMmPerCm;
        r.dim0 = originMm / ruler::kMmPerCm;
        r.dim1 = (originMm + Div(Round(g.width), g.k) - kRightReadoutMm) / ruler::kMmPerCm;
    }
    return r;
}

std::u16string_view CaptionIn(const std::array<std::u16string, 3>& forms, ruler::ScriptIndex script)
{
    return script >= 0 && script < ruler::kScriptCount ? std::u16string_view(forms[script])
                                                       : std::u16string_view();
}

// Captions are written in the text colour the surface had.
void DrawCaptions(DrawingSurface& surface, const Geometry& g, Strips strips,
                  const RulerCaptions& captions, ruler::ScriptIndex script)
{
    surface.SetPenWidth(kThinPenPixels);
    const double height = surface.TextHeight(u"T");
    for (int strip = 0; strip < Count(strips); ++strip) {
        const double y = g.StripTop(strip) - g.stripTop / 2 + kCaptionRaiseTwips - height / 2;
        surface.SetTextPosition(g.leftX, y);
        surface.DrawText(CaptionIn(captions.*strips[strip].captions, script));
    }
}

void DrawCentredText(DrawingSurface& surface, std::u16string_view text, double centreX, double y)
{
    surface.SetTextPosition(centreX - surface.TextWidth(text) / 2, y);
    surface.DrawText(text);
}

// A whole number's decimal digits, every one of them however large.
std::u16string WholeNumberText(double whole)
{
    // A double below 2^1024 has at most 309 digits before the point.
    std::array<char, 320> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), whole,
                                            std::chars_format::fixed, 0);
    return std::u16string(digits.data(), end);
}

void DrawScale(DrawingSurface& surface, const Geometry& g, Strips strips)
{
    surface.SetPenWidth(kThinPenPixels);
    const double centimetreTenths = kScaleTenths * ruler::kMmPerCm * g.k;
    const double halfCentimetreTenths = kScaleTenths * kMmPerHalfCm * g.k;
    const double lastX = Round(g.rightX);
    for (double x = g.leftMargin; x <= lastX; x += g.k) {
        const double p = (x - g.leftX) + g.viewOrigin;
        const double q = Round(kScaleTenths * p);
        if (Mod(q, centimetreTenths) == 0) {
            for (int strip = 0; strip < Count(strips); ++strip) {
                const double top = g.StripTop(strip);
                surface.Line(x, top, x, top + kCentimetreTickTwips, kRed);
            }
            // The digits alone, no sign: the scale starts at 0.
            const std::u16string digits =
                WholeNumberText(std::fabs(Round(p / ruler::kMmPerCm / g.k)));
            for (int strip = 0; strip < Count(strips); ++strip) {
                DrawCentredText(surface, digits, x, g.StripTop(strip) + kCentimetreTickTwips);
            }
        } else {
            const double length =
                Mod(q, halfCentimetreTenths) == 0 ? kHalfCentimetreTickTwips : kMillimetreTickTwips;
            for (int strip = 0; strip < Count(strips); ++strip) {
                const double top = g.StripTop(strip);
                surface.Line(x, top, x, top + length, kBlue);
            }
        }
    }
}

// One palace at index i of the cycle that begins at cycleStartX (i may be -1,
// the last palace of the previous cycle), its texts in the palace's colour.
void DrawPalace(DrawingSurface& surface, const ruler::RulerKind& kind, double top,
                double cycleStartX, int i, double k, const std::vector<std::u16string>& fields)
{
    const double w = kind.PalaceWidth();
    const int subdivisions = kind.subdivisions;
    const double x0 = cycleStartX + i * w * k;
    const double x1 = cycleStartX + (i + 1) * w * k;
    surface.Line(x0, top + kThinLineTwips, x0, top + kVerdictLineTwips, kBlue);

    const Bgr colour = VerdictColour(ruler::Verdict(fields));
    surface.SetTextColour(colour);
    surface.Line(x0, top + kVerdictLineTwips, x1, top + kVerdictLineTwips, colour);
    surface.Line(x0, top + kStripHeightTwips, x1, top + kStripHeightTwips, colour);
    DrawCentredText(surface, ruler::PalaceName(fields), cycleStartX + (i + 0.5) * w * k,
                    top + kPalaceNameTwips);

    for (int j = 0; j < subdivisions; ++j) {
        const double xs = cycleStartX + (i + static_cast<double>(j) / subdivisions) * w * k;
        surface.Line(xs, top + kVerdictLineTwips, xs, top + kStripHeightTwips,
                     j == 0 ? kBlue : colour);
        DrawCentredText(surface, ruler::SubdivisionName(fields, j),
                        cycleStartX + (i + (j + 0.5) / subdivisions) * w * k,
                        top + kSubdivisionNameTwips);
    }
}

// The fields of the palace at position (mm), in the script current at the call.
const std::vector<std::u16string>& FieldsAt(const ruler::ScriptQuery& script, double rulerLength,
                                            double position)
{
    static const std::vector<std::u16string> none;
    const std::optional<ruler::PalacePlace> place = ruler::PlaceAt(rulerLength, position);
    return place ? ruler::PalaceFields(rulerLength, script.SelectedScript(), place->palace) : none;
}

void DrawStripPalaces(DrawingSurface& surface, const Geometry& g, const Strip& strip, double top,
                      const ruler::ScriptQuery& script)
{
    const ruler::RulerKind& kind = *strip.kind;
    const double w = kind.PalaceWidth();
    const double k = g.k;
    const double m0 = Round(g.viewOrigin / k);
    const double cycleStartX = g.leftMargin - Mod(m0, kind.length) * k;
    // The cycle starts at most one cycle left of the margin, so this ends
    // within one cycle's palaces.
    int first = 0;
    while (cycleStartX + first * w * k < 0) {
        ++first;
    }
    // Each palace is looked up at its start plus the origin's millimetres into
    // a palace (less than a palace), so the position falls in that palace and
    // never a hair short of it.
    const double sampleOffsetMm = Mod(m0, Round(w));
    for (int i = first - 1; i <= strip.highestPalace; ++i) {
        DrawPalace(surface, kind, top, cycleStartX, i, k,
                   FieldsAt(script, kind.length, i * w + sampleOffsetMm));
        if (cycleStartX + i * w * k > g.width) {
            break;  // this one already started beyond the right edge
        }
    }
}

// The palaces colour their texts; the surface gets its text colour back.
void DrawPalaces(DrawingSurface& surface, const Geometry& g, Strips strips,
                 const ruler::ScriptQuery& script)
{
    surface.SetPenWidth(kThickPenPixels);
    const Bgr textColour = surface.TextColour();
    for (int strip = 0; strip < Count(strips); ++strip) {
        DrawStripPalaces(surface, g, strips[strip], g.StripTop(strip), script);
    }
    surface.SetTextColour(textColour);
}

// The strips from the top, each a ruler as the view draws it.
Readouts DrawStrips(ViewState& state, DrawingSurface& surface, Strips strips,
                    const ruler::ScriptQuery& script, const RulerCaptions& captions)
{
    ResetInvalidOrigin(state);
    surface.Clear();
    Readouts readouts;
    if (state.twipsPerMm > 0) {  // without a scale there is nothing to draw, and no loop ends
        const Geometry g = GeometryOf(state, surface);
        DrawStripEdges(surface, g, strips);
        DrawThinLines(surface, g, strips);
        DrawMarkerAndBoundaries(surface, g);
        DrawStripLines(surface, g, strips);
        readouts = ReadoutsOf(g);
        DrawCaptions(surface, g, strips, captions, script.SelectedScript());
        DrawScale(surface, g, strips);
        DrawPalaces(surface, g, strips, script);
    }
    surface.SetPenWidth(kThinPenPixels);
    return readouts;
}

}  // namespace

double MarkerLineX(double viewWidth, std::int16_t twipsPerMm)
{
    return kLeftBoundaryMm * twipsPerMm + MarkerOffsetUnits(viewWidth, twipsPerMm);
}

Readouts DrawRuler(ViewState& state, DrawingSurface& surface, const ruler::ScriptQuery& script,
                   const RulerCaptions& captions)
{
    return DrawStrips(state, surface, kStrips, script, captions);
}

Readouts DrawOneRuler(ViewState& state, DrawingSurface& surface, double rulerLength,
                      const ruler::ScriptQuery& script, const RulerCaptions& captions)
{
    for (const Strip& strip : kStrips) {
        if (strip.kind->length == rulerLength)
            return DrawStrips(state, surface, Strips(&strip, 1), script, captions);
    }
    return {};
}

}  // namespace nox::drawing
