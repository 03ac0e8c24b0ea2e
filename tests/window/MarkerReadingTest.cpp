// The reading under the marker and its tooltip: the coloured pieces the
// panel draws, and the tooltip's lines.
#include "window/MarkerReading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ruler/FixedScript.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "window/RulerDrawing.h"

namespace nox::window {
namespace {

constexpr std::size_t kPiecesPerRuler = 4;  // length, palace, separator, sub-division
constexpr std::u16string_view kSeparator = u" \u00B7 ";

// One ruler's part of the reading: "52.2  palace · sub-division".
struct RulerPart {
    std::u16string length;  // without the gaps around it
    ReadingPiece palace, separator, subdivision;
};

std::u16string Trimmed(const std::u16string& text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    return first == std::u16string::npos
               ? std::u16string()
               : text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::vector<RulerPart> Parts(const std::vector<ReadingPiece>& pieces)
{
    std::vector<RulerPart> parts;
    if (pieces.size() != 3 * kPiecesPerRuler) {
        ADD_FAILURE() << "the reading has " << pieces.size() << " pieces";
        return parts;
    }
    for (std::size_t r = 0; r < 3; ++r) {
        const ReadingPiece* piece = &pieces[r * kPiecesPerRuler];
        parts.push_back({Trimmed(piece[0].text), piece[1], piece[2], piece[3]});
    }
    return parts;
}

std::u16string Text(const std::vector<ReadingPiece>& pieces)
{
    std::u16string text;
    for (const ReadingPiece& piece : pieces)
        text += piece.text;
    return text;
}

std::vector<std::u16string> Lines(const std::u16string& text)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(u'\n'); end != std::u16string::npos;
         end = text.find(u'\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The Unicode reading of a name shown in a script.
std::u16string Unicode(const std::u16string& shown, ruler::ScriptIndex script)
{
    return script == ruler::kTcvn3 ? ruler::FromTcvn3(shown) : shown;
}

// What a script makes of a Unicode name, read back as Unicode (TCVN3 has no
// capital Á, so "Án thành" comes back as "án thành").
std::u16string InScript(std::u16string_view unicode, ruler::ScriptIndex script)
{
    return Unicode(ruler::InScript(unicode, script), script);
}

struct Expected {
    const char16_t* palace;
    const char16_t* subdivision;
    bool good;
};
using ThreeRulers = std::array<Expected, 3>;

constexpr std::array<ruler::ScriptIndex, 3> kScripts{ruler::kNoAccents, ruler::kUnicode,
                                                     ruler::kTcvn3};

TEST(ReadingPieces, PalaceAndSubdivisionAtTheBoundariesInEveryScript)
{
    struct Case {
        const char* name;
        double markerMm;
        ThreeRulers expected;
    };
    const std::array<Case, 16> cases{{
        {"0 mm",
         0,
         {{{u"Quý nhân", u"Quyền lộc", true},
           {u"Tài", u"Tài Đức", true},
           {u"Đinh", u"Phúc Tinh", true}}}},
        {"81 cm",
         810,
         {{{u"Nhân lộc", u"Tiến bửu", true},
           {u"Bàn", u"Tài Chí", true},
           {u"Đinh", u"Đăng Khoa", true}}}},
        {"a hair short of palace 1 of 52.2",
         65.246,
         {{{u"Quý nhân", u"Thông minh", true},
           {u"Bệnh", u"ThoáI Tài", false},
           {u"Hại", u"Từ Tuyệt", false}}}},
        {"palace 1 of 52.2 within its tolerance",
         65.247,
         {{{u"Hiểm họa", u"Án thành", false},
           {u"Bệnh", u"ThoáI Tài", false},
           {u"Hại", u"Từ Tuyệt", false}}}},
        {"a hair short of sub-division 1 of 52.2",
         13.046,
         {{{u"Quý nhân", u"Quyền lộc", true},
           {u"Tài", u"Tài Đức", true},
           {u"Đinh", u"Cấp Đệ", true}}}},
        {"sub-division 1 of 52.2 within its tolerance",
         13.047,
         {{{u"Quý nhân", u"Trung tín", true},
           {u"Tài", u"Tài Đức", true},
           {u"Đinh", u"Cấp Đệ", true}}}},
        {"a hair short of palace 1 of 42.9",
         53.62497,
         {{{u"Quý nhân", u"Thông minh", true},
           {u"Tài", u"Nghênh Phúc", true},
           {u"Hại", u"Lâm Bệnh", false}}}},
        {"palace 1 of 42.9 within its tolerance",
         53.62499,
         {{{u"Quý nhân", u"Thông minh", true},
           {u"Bệnh", u"ThoáI Tài", false},
           {u"Hại", u"Lâm Bệnh", false}}}},
        {"a hair short of sub-division 1 of 42.9",
         13.40622,
         {{{u"Quý nhân", u"Trung tín", true},
           {u"Tài", u"Tài Đức", true},
           {u"Đinh", u"Cấp Đệ", true}}}},
        {"sub-division 1 of 42.9 within its tolerance",
         13.40624,
         {{{u"Quý nhân", u"Trung tín", true},
           {u"Tài", u"Bào Khố", true},
           {u"Đinh", u"Cấp Đệ", true}}}},
        {"a hair short of palace 1 of 38.8",
         38.798,
         {{{u"Quý nhân", u"Tác quan", true},
           {u"Tài", u"Lục Hợp", true},
           {u"Đinh", u"Đăng Khoa", true}}}},
        {"palace 1 of 38.8 within its tolerance",
         38.799,
         {{{u"Quý nhân", u"Tác quan", true},
           {u"Tài", u"Lục Hợp", true},
           {u"Hại", u"Khẩu Thiệt", false}}}},
        {"a hair short of sub-division 1 of 38.8",
         9.698,
         {{{u"Quý nhân", u"Quyền lộc", true},
           {u"Tài", u"Tài Đức", true},
           {u"Đinh", u"Phúc Tinh", true}}}},
        {"sub-division 1 of 38.8 within its tolerance",
         9.699,
         {{{u"Quý nhân", u"Quyền lộc", true},
           {u"Tài", u"Tài Đức", true},
           {u"Đinh", u"Cấp Đệ", true}}}},
        {"15 m",
         15000,
         {{{u"Cô độc", u"Dâm dục", false},
           {u"Bàn", u"Tiến bảo", true},
           {u"Từ", u"ThoáI Đinh", false}}}},
        {"the far end of the view at 15 m",
         15066,
         {{{u"Thiên tặc", u"Quang tài", false},
           {u"Tài", u"Nghênh Phúc", true},
           {u"Thất", u"Lap Chấp", false}}}},
    }};
    const std::array<std::u16string, 3> lengths{u"52.2", u"42.9", u"38.8"};
    for (const ruler::ScriptIndex script : kScripts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", script " << script);
            const std::vector<RulerPart> parts = Parts(ReadingPieces(c.markerMm, script, u'.'));
            ASSERT_EQ(parts.size(), std::size_t{3});
            const bool tcvn3 = script == ruler::kTcvn3;
            for (std::size_t r = 0; r < parts.size(); ++r) {
                const RulerPart& part = parts[r];
                EXPECT_EQ(part.length, lengths[r]);
                EXPECT_EQ(Unicode(part.palace.text, script),
                          InScript(c.expected[r].palace, script));
                EXPECT_EQ(Unicode(part.subdivision.text, script),
                          InScript(c.expected[r].subdivision, script));
                const Bgr colour = c.expected[r].good ? kRed : kBlack;
                EXPECT_EQ(part.palace.colour, colour);
                EXPECT_EQ(part.separator.colour, colour);
                EXPECT_EQ(part.subdivision.colour, colour);
                EXPECT_EQ(part.palace.tcvn3Font, tcvn3);
                EXPECT_EQ(part.subdivision.tcvn3Font, tcvn3);
            }
            // The panel takes the position from the draw's read-out under the marker.
            EXPECT_DOUBLE_EQ((Readouts{true, c.markerMm / 10, 0, 0}.MarkerMm()), c.markerMm);
        }
    }
}

// Just short of, at and just past every sub-division start of two cycles, in
// every script: palace and sub-division follow the one rule of the look-up
// (a position less than half a unit of the quotient's last kept decimal short
// of a start belongs to it), so the two never disagree, and the palace is the
// one the view draws there.
TEST(ReadingPieces, PalaceAndSubdivisionAgreeAcrossEveryBoundary)
{
    ruler::FixedScript query(ruler::kNoAccents);
    constexpr std::array<double, 7> kOffsetsMm{-0.004, -0.002, -0.001, 0, 0.001, 0.002, 0.004};
    constexpr int kCycles = 2;

    for (const ruler::ScriptIndex script : kScripts) {
        query.Select(script);
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            const ruler::RulerKind& kind = ruler::kRulerKinds[r];
            const int perPalace = kind.subdivisions;
            const double subWidth = kind.PalaceWidth() / perPalace;
            const double toleranceMm = kind.PalaceWidth() / kind.quotientFactor / 2;
            for (int b = 1; b <= kCycles * kind.palaces * perPalace; ++b) {
                for (const double offset : kOffsetsMm) {
                    const double position = b * subWidth + offset;
                    const int sub = offset >= -toleranceMm ? b : b - 1;  // counted from 0 mm
                    const int palace = sub / perPalace % kind.palaces;
                    const std::vector<std::u16string>& fields =
                        ruler::PalaceFields(kind.length, script, palace);
                    const std::u16string& drawn =
                        ruler::PalaceRecordAt(query, kind.length, position);

                    const std::vector<RulerPart> parts =
                        Parts(ReadingPieces(position, script, u'.'));
                    ASSERT_EQ(parts.size(), std::size_t{3});
                    const RulerPart& part = parts[r];
                    SCOPED_TRACE(testing::Message() << "ruler " << kind.length << " at " << position
                                                    << " mm in script " << script);
                    EXPECT_EQ(part.palace.text, fields[1]);
                    EXPECT_EQ(part.subdivision.text, fields[std::size_t(2 + sub % perPalace)]);
                    const std::size_t nameStart = drawn.find(u';') + 1;
                    EXPECT_EQ(drawn.substr(nameStart, drawn.find(u';', nameStart) - nameStart),
                              part.palace.text);
                }
            }
        }
    }
}

TEST(ReadingPieces, TheWholeReadingWithItsGaps)
{
    EXPECT_EQ(Text(ReadingPieces(810, ruler::kUnicode, u'.')),
              u"52.2  Nhân lộc \u00B7 Tiến bửu   42.9  Bàn \u00B7 Tài Chí   38.8  Đinh \u00B7 Đăng "
              u"Khoa");
}

// In TCVN3 only the names are in the TCVN3 font: lengths, blanks and the dot
// between the names would read as other letters there. Lengths are black.
TEST(ReadingPieces, LengthsAndSeparatorsStayInTheSansFont)
{
    const std::vector<ReadingPiece> pieces = ReadingPieces(810, ruler::kTcvn3, u'.');
    for (const RulerPart& part : Parts(pieces)) {
        EXPECT_EQ(part.separator.text, kSeparator);
        EXPECT_FALSE(part.separator.tcvn3Font);
        EXPECT_TRUE(part.palace.tcvn3Font);
        EXPECT_TRUE(part.subdivision.tcvn3Font);
    }
    ASSERT_EQ(pieces.size(), 3 * kPiecesPerRuler);
    for (std::size_t r = 0; r < 3; ++r) {
        const ReadingPiece& length = pieces[r * kPiecesPerRuler];
        EXPECT_FALSE(length.tcvn3Font);
        EXPECT_EQ(length.colour, kBlack);
    }
}

TEST(ReadingPieces, LengthsInTheDecimalMarkGiven)
{
    const std::vector<RulerPart> parts = Parts(ReadingPieces(810, ruler::kUnicode, u','));
    ASSERT_EQ(parts.size(), std::size_t{3});
    EXPECT_EQ(parts[0].length, u"52,2");
    EXPECT_EQ(parts[1].length, u"42,9");
    EXPECT_EQ(parts[2].length, u"38,8");
}

TEST(ReadingToolTip, NearestGoodSizesOnEachRuler)
{
    struct Case {
        const char* name;
        double markerMm;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {"0 mm, nothing below",
         0,
         {u"Nearest good sizes to 0.0 cm", u"52.2 cm ruler: below none, above 0.1 cm (+0.1 cm)",
          u"42.9 cm ruler: below none, above 0.1 cm (+0.1 cm)",
          u"38.8 cm ruler: below none, above 0.1 cm (+0.1 cm)",
          u"0.0 cm is good on all three rulers."}},
        {"65 mm, the last whole millimetre of a good palace of 52.2",
         65,
         {u"Nearest good sizes to 6.5 cm",
          u"52.2 cm ruler: below 6.4 cm (-0.1 cm), above 19.6 cm (+13.1 cm)",
          u"42.9 cm ruler: below 5.3 cm (-1.2 cm), above 16.1 cm (+9.6 cm)",
          u"38.8 cm ruler: below 3.8 cm (-2.7 cm), above 7.8 cm (+1.3 cm)"}},
        {"66 mm, bad on all three",
         66,
         {u"Nearest good sizes to 6.6 cm",
          u"52.2 cm ruler: below 6.5 cm (-0.1 cm), above 19.6 cm (+13.0 cm)",
          u"42.9 cm ruler: below 5.3 cm (-1.3 cm), above 16.1 cm (+9.5 cm)",
          u"38.8 cm ruler: below 3.8 cm (-2.8 cm), above 7.8 cm (+1.2 cm)"}},
        {"81 cm, good on all three",
         810,
         {u"Nearest good sizes to 81.0 cm",
          u"52.2 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (+0.1 cm)",
          u"42.9 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (+0.1 cm)",
          u"38.8 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (+0.1 cm)",
          u"81.0 cm is good on all three rulers."}},
        // A stored origin that is no whole millimetre puts the marker between two.
        {"195.4 mm, between two millimetres",
         195.4,
         {u"Nearest good sizes to 19.5 cm",
          u"52.2 cm ruler: below 6.5 cm (-13.0 cm), above 19.6 cm (+0.1 cm)",
          u"42.9 cm ruler: below 19.5 cm (0.0 cm), above 19.6 cm (+0.1 cm)",
          u"38.8 cm ruler: below 19.5 cm (0.0 cm), above 19.6 cm (+0.1 cm)"}},
        {"1506.6 cm, the marker at the far end",
         15066,
         {u"Nearest good sizes to 1506.6 cm",
          u"52.2 cm ruler: below 1494.2 cm (-12.4 cm), above 1507.3 cm (+0.7 cm)",
          u"42.9 cm ruler: below 1506.5 cm (-0.1 cm), above 1506.7 cm (+0.1 cm)",
          u"38.8 cm ruler: below 1505.4 cm (-1.2 cm), above 1509.4 cm (+2.8 cm)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(ReadingToolTip(c.markerMm, u'.', u"+")), c.lines);
    }
}

TEST(ReadingToolTip, InTheDecimalMarkAndSignGiven)
{
    const std::vector<std::u16string> lines = Lines(ReadingToolTip(810, u',', u"+"));
    ASSERT_GE(lines.size(), std::size_t{2});
    EXPECT_EQ(lines[0], u"Nearest good sizes to 81,0 cm");
    EXPECT_EQ(lines[1], u"52,2 cm ruler: below 80,9 cm (-0,1 cm), above 81,1 cm (+0,1 cm)");
    EXPECT_EQ(Lines(ReadingToolTip(810, u'.', u"\u2795"))[1],
              u"52.2 cm ruler: below 80.9 cm (-0.1 cm), above 81.1 cm (\u27950.1 cm)");
}

}  // namespace
}  // namespace nox::window
