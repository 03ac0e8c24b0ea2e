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
#include "window/VerdictLook.h"

namespace nox::window {
namespace {

// The verdicts expected in the tables below hold for this margin only; a test that varies the
// margin gives its own verdicts.
constexpr double kMargin = ruler::kDefaultMarginMm;
constexpr std::size_t kPiecesPerRuler = 4;  // length, palace, separator, sub-division
// A middle dot with a blank on each side.
constexpr std::u16string_view kSeparator = u" \u00B7 ";

// One ruler's part of the reading: "52.2  palace · sub-division".
struct RulerPart {
    std::u16string length;  // without the gaps around it
    ReadingPiece palace, separator, subdivision;
};

// A text of blanks alone has to be caught first: substr from npos would throw. Otherwise the
// length is last - first + 1, so three blanks followed by "42.9" and two blanks give the four
// characters from 3 to 6.
std::u16string Trimmed(const std::u16string& text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    return first == std::u16string::npos
               ? std::u16string()
               : text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// Groups the flat list of pieces by ruler, in the order 52.2, 42.9, 38.8. A list of the wrong size
// is reported and gives no parts, so callers assert that there are three before they index them.
std::vector<RulerPart> Parts(const std::vector<ReadingPiece>& pieces)
{
    std::vector<RulerPart> parts;
    if (pieces.size() != 3 * kPiecesPerRuler) {
        // ADD_FAILURE instead of an ASSERT macro, because those return without a value and cannot
        // be used in a function that returns one.
        ADD_FAILURE() << "the reading has " << pieces.size() << " pieces";
        return parts;
    }
    for (std::size_t r = 0; r < 3; ++r) {
        // Points at the first of this ruler's four pieces; the vector is contiguous, so the
        // indexes 0 to 3 reach all of them.
        const ReadingPiece* piece = &pieces[r * kPiecesPerRuler];
        parts.push_back({Trimmed(piece[0].text), piece[1], piece[2], piece[3]});
    }
    return parts;
}

// Joins the pieces as they stand, so the gaps they carry can be checked as well.
std::u16string Text(const std::vector<ReadingPiece>& pieces)
{
    std::u16string text;
    for (const ReadingPiece& piece : pieces)
        text += piece.text;
    return text;
}

// Splits at line feeds and keeps empty lines: an empty text gives one empty line, and a line feed
// at the end gives an empty last line. Stray breaks therefore show up in a comparison.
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

constexpr ruler::SizeVerdict kGood = ruler::SizeVerdict::kGood;
constexpr ruler::SizeVerdict kNear = ruler::SizeVerdict::kNear;
constexpr ruler::SizeVerdict kBad = ruler::SizeVerdict::kBad;

// What one ruler should say at a position. The names are written in Unicode whatever the script
// under test and are converted before they are compared.
struct Expected {
    const char16_t* palace;
    const char16_t* subdivision;
    ruler::SizeVerdict verdict;  // with the default margin of 5 mm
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
    // The starts probed are multiples of a palace or sub-division width: 65.25 and 13.05 mm on
    // 52.2, 53.625 and 13.40625 on 42.9, 38.8 and 9.7 on 38.8. The pairs enclose the tolerance: on
    // 52.2 the palace changes between 65.246 and 65.247, so a position between 0.003 and 0.004 mm
    // short already counts as reached. At 810 mm on 52.2, 810 - 522 = 288 lies in palace 4, which
    // starts at 261, and 27 mm into it is sub-division 2.
    const std::array<Case, 16> cases{{
        {"0 mm",
         0,
         {{{u"Quý nhân", u"Quyền lộc", kGood},
           {u"Tài", u"Tài Đức", kGood},
           {u"Đinh", u"Phúc Tinh", kGood}}}},
        {"81 cm",
         810,
         {{{u"Nhân lộc", u"Tiến bửu", kGood},
           {u"Bàn", u"Tài Chí", kGood},
           {u"Đinh", u"Đăng Khoa", kNear}}}},
        {"a hair short of palace 1 of 52.2",
         65.246,
         {{{u"Quý nhân", u"Thông minh", kNear},
           {u"Bệnh", u"ThoáI Tài", kBad},
           {u"Hại", u"Từ Tuyệt", kBad}}}},
        {"palace 1 of 52.2 within its tolerance",
         65.247,
         {{{u"Hiểm họa", u"Án thành", kBad},
           {u"Bệnh", u"ThoáI Tài", kBad},
           {u"Hại", u"Từ Tuyệt", kBad}}}},
        {"a hair short of sub-division 1 of 52.2",
         13.046,
         {{{u"Quý nhân", u"Quyền lộc", kGood},
           {u"Tài", u"Tài Đức", kGood},
           {u"Đinh", u"Cấp Đệ", kGood}}}},
        {"sub-division 1 of 52.2 within its tolerance",
         13.047,
         {{{u"Quý nhân", u"Trung tín", kGood},
           {u"Tài", u"Tài Đức", kGood},
           {u"Đinh", u"Cấp Đệ", kGood}}}},
        {"a hair short of palace 1 of 42.9",
         53.62497,
         {{{u"Quý nhân", u"Thông minh", kGood},
           {u"Tài", u"Nghênh Phúc", kNear},
           {u"Hại", u"Lâm Bệnh", kBad}}}},
        {"palace 1 of 42.9 within its tolerance",
         53.62499,
         {{{u"Quý nhân", u"Thông minh", kGood},
           {u"Bệnh", u"ThoáI Tài", kBad},
           {u"Hại", u"Lâm Bệnh", kBad}}}},
        {"a hair short of sub-division 1 of 42.9",
         13.40622,
         {{{u"Quý nhân", u"Trung tín", kGood},
           {u"Tài", u"Tài Đức", kGood},
           {u"Đinh", u"Cấp Đệ", kGood}}}},
        {"sub-division 1 of 42.9 within its tolerance",
         13.40624,
         {{{u"Quý nhân", u"Trung tín", kGood},
           {u"Tài", u"Bào Khố", kGood},
           {u"Đinh", u"Cấp Đệ", kGood}}}},
        {"a hair short of palace 1 of 38.8",
         38.798,
         {{{u"Quý nhân", u"Tác quan", kGood},
           {u"Tài", u"Lục Hợp", kGood},
           {u"Đinh", u"Đăng Khoa", kNear}}}},
        {"palace 1 of 38.8 within its tolerance",
         38.799,
         {{{u"Quý nhân", u"Tác quan", kGood},
           {u"Tài", u"Lục Hợp", kGood},
           {u"Hại", u"Khẩu Thiệt", kBad}}}},
        {"a hair short of sub-division 1 of 38.8",
         9.698,
         {{{u"Quý nhân", u"Quyền lộc", kGood},
           {u"Tài", u"Tài Đức", kGood},
           {u"Đinh", u"Phúc Tinh", kGood}}}},
        {"sub-division 1 of 38.8 within its tolerance",
         9.699,
         {{{u"Quý nhân", u"Quyền lộc", kGood},
           {u"Tài", u"Tài Đức", kGood},
           {u"Đinh", u"Cấp Đệ", kGood}}}},
        {"15 m",
         15000,
         {{{u"Cô độc", u"Dâm dục", kBad},
           {u"Bàn", u"Tiến bảo", kGood},
           {u"Từ", u"ThoáI Đinh", kBad}}}},
        {"the far end of the view at 15 m",
         15066,
         {{{u"Thiên tặc", u"Quang tài", kBad},
           {u"Tài", u"Nghênh Phúc", kNear},
           {u"Thất", u"Lap Chấp", kBad}}}},
    }};
    const std::array<std::u16string, 3> lengths{u"52.2", u"42.9", u"38.8"};
    for (const ruler::ScriptIndex script : kScripts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", script " << script);
            const std::vector<RulerPart> parts =
                Parts(ReadingPieces(c.markerMm, kMargin, script, u'.'));
            ASSERT_EQ(parts.size(), std::size_t{3});
            const bool tcvn3 = script == ruler::kTcvn3;
            for (std::size_t r = 0; r < parts.size(); ++r) {
                const RulerPart& part = parts[r];
                EXPECT_EQ(part.length, lengths[r]);
                // The expected name takes the same way into the script and back as the shown one,
                // so a letter the script cannot hold is changed alike on both sides.
                EXPECT_EQ(Unicode(part.palace.text, script),
                          InScript(c.expected[r].palace, script));
                EXPECT_EQ(Unicode(part.subdivision.text, script),
                          InScript(c.expected[r].subdivision, script));
                // The verdict belongs to the ruler as a whole, so palace, separator and
                // sub-division must share one colour and one underline.
                const VerdictLook look = LookOf(c.expected[r].verdict);
                for (const ReadingPiece* piece :
                     {&part.palace, &part.separator, &part.subdivision}) {
                    EXPECT_EQ(piece->colour, look.colour);
                    EXPECT_EQ(piece->underline, look.underline);
                }
                // The font flag must follow the script: names in TCVN3 letters are readable only
                // in a TCVN3 font, and names in the other scripts must not get it.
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
    // One query object serves all the scripts and is switched with Select, so the records it gives
    // are in the script being tested.
    ruler::FixedScript query(ruler::kNoAccents);
    // The offsets fall on both sides of the tolerance, which differs by ruler: -0.002 mm still
    // belongs to the start on 52.2 but falls short of it on 38.8, while on 42.9 all three negative
    // offsets fall short.
    constexpr std::array<double, 7> kOffsetsMm{-0.004, -0.002, -0.001, 0, 0.001, 0.002, 0.004};
    // The second cycle shows that the palaces start again from the first after the ruler's whole
    // length.
    constexpr int kCycles = 2;

    for (const ruler::ScriptIndex script : kScripts) {
        query.Select(script);
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            const ruler::RulerKind& kind = ruler::kRulerKinds[r];
            const int perPalace = kind.subdivisions;
            const double subWidth = kind.PalaceWidth() / perPalace;
            // The look-up rounds position divided by palace width. Half a unit of its last
            // decimal, multiplied by the palace width again, is the tolerance in millimetres.
            const double toleranceMm = kind.PalaceWidth() / kind.quotientFactor / 2;
            // Starts at 1, since a negative offset from the start at 0 would give a position below
            // zero.
            for (int b = 1; b <= kCycles * kind.palaces * perPalace; ++b) {
                for (const double offset : kOffsetsMm) {
                    const double position = b * subWidth + offset;
                    // Either the sub-division that starts here or the one before it. The count
                    // runs on from 0 mm and does not restart with each palace.
                    const int sub = offset >= -toleranceMm ? b : b - 1;  // counted from 0 mm
                    // Division and remainder are taken from left to right: on 52.2, with 5
                    // sub-divisions in each of 8 palaces, sub-division 7 is in palace 1, and 40
                    // gives 8, which wraps to palace 0.
                    const int palace = sub / perPalace % kind.palaces;
                    const std::vector<std::u16string>& fields =
                        ruler::PalaceFields(kind.length, script, palace);
                    // The record the view draws for the position, as one text with its fields
                    // separated by semicolons.
                    const std::u16string& drawn =
                        ruler::PalaceRecordAt(query, kind.length, position);

                    // The reading covers all three rulers at each position, but only the part of
                    // the ruler whose boundary is being crossed is compared.
                    const std::vector<RulerPart> parts =
                        Parts(ReadingPieces(position, kMargin, script, u'.'));
                    ASSERT_EQ(parts.size(), std::size_t{3});
                    const RulerPart& part = parts[r];
                    SCOPED_TRACE(testing::Message() << "ruler " << kind.length << " at " << position
                                                    << " mm in script " << script);
                    // Field 1 is the palace name and the sub-divisions follow from field 2. The
                    // fields are already in the script's own letters, so they are compared without
                    // converting back.
                    EXPECT_EQ(part.palace.text, fields[1]);
                    EXPECT_EQ(part.subdivision.text, fields[std::size_t(2 + sub % perPalace)]);
                    // The palace name lies between the first and the second semicolon of the drawn
                    // record.
                    const std::size_t nameStart = drawn.find(u';') + 1;
                    EXPECT_EQ(drawn.substr(nameStart, drawn.find(u';', nameStart) - nameStart),
                              part.palace.text);
                }
            }
        }
    }
}

// Pins the blanks that Trimmed removes elsewhere: two after a length and three before the next
// ruler's length, with none at the start or end.
TEST(ReadingPieces, TheWholeReadingWithItsGaps)
{
    EXPECT_EQ(Text(ReadingPieces(810, kMargin, ruler::kUnicode, u'.')),
              u"52.2  Nhân lộc \u00B7 Tiến bửu   42.9  Bàn \u00B7 Tài Chí   38.8  Đinh \u00B7 Đăng "
              u"Khoa");
}

// In TCVN3 only the names are in the TCVN3 font: lengths, blanks and the dot
// between the names would read as other letters there. Lengths are black and
// not underlined, even beside a size near an edge (81 cm on 38.8).
TEST(ReadingPieces, LengthsAndSeparatorsStayInTheSansFont)
{
    const std::vector<ReadingPiece> pieces = ReadingPieces(810, kMargin, ruler::kTcvn3, u'.');
    for (const RulerPart& part : Parts(pieces)) {
        EXPECT_EQ(part.separator.text, kSeparator);
        EXPECT_FALSE(part.separator.tcvn3Font);
        EXPECT_TRUE(part.palace.tcvn3Font);
        EXPECT_TRUE(part.subdivision.tcvn3Font);
    }
    // Parts reports a wrong number of pieces without ending the test, so the size is asserted here
    // before the list is indexed directly.
    ASSERT_EQ(pieces.size(), 3 * kPiecesPerRuler);
    for (std::size_t r = 0; r < 3; ++r) {
        const ReadingPiece& length = pieces[r * kPiecesPerRuler];
        EXPECT_FALSE(length.tcvn3Font);
        EXPECT_EQ(length.colour, kBlack);
        EXPECT_FALSE(length.underline);
    }
}

// 810 mm is 38.2 mm from an edge of its run on 52.2, 5.6 mm on 42.9 and
// 4.8 mm on 38.8: the margin given decides which rulers call it near.
TEST(ReadingPieces, TheMarginGivenDecidesWhatIsNearAnEdge)
{
    using ruler::SizeVerdict;
    struct Case {
        double marginMm;
        std::array<SizeVerdict, 3> verdicts;  // 52.2, 42.9, 38.8
    };
    // Each margin passes one more distance: 4 is below all of them, 5 passes the 4.8 mm on 38.8,
    // 10 also the 5.6 mm on 42.9, and 50 the 38.2 mm on 52.2. The distance is to the edge of the
    // run, not of the palace: on 52.2 the palace itself starts at 783 mm, only 27 mm away, but the
    // good palace before it belongs to the same run.
    const Case cases[] = {
        {0, {SizeVerdict::kGood, SizeVerdict::kGood, SizeVerdict::kGood}},
        {4, {SizeVerdict::kGood, SizeVerdict::kGood, SizeVerdict::kGood}},
        {5, {SizeVerdict::kGood, SizeVerdict::kGood, SizeVerdict::kNear}},
        {10, {SizeVerdict::kGood, SizeVerdict::kNear, SizeVerdict::kNear}},
        {50, {SizeVerdict::kNear, SizeVerdict::kNear, SizeVerdict::kNear}},
    };
    for (const Case& c : cases) {
        const std::vector<RulerPart> parts =
            Parts(ReadingPieces(810, c.marginMm, ruler::kUnicode, u'.'));
        ASSERT_EQ(parts.size(), std::size_t{3});
        for (std::size_t r = 0; r < 3; ++r) {
            const VerdictLook look = LookOf(c.verdicts[r]);
            EXPECT_EQ(parts[r].palace.colour, look.colour) << c.marginMm << " on " << r;
            EXPECT_EQ(parts[r].palace.underline, look.underline) << c.marginMm << " on " << r;
        }
    }
}

// The mark is the caller's choice and independent of the script: the same Unicode reading has a
// point in the tests above.
TEST(ReadingPieces, LengthsInTheDecimalMarkGiven)
{
    const std::vector<RulerPart> parts = Parts(ReadingPieces(810, kMargin, ruler::kUnicode, u','));
    ASSERT_EQ(parts.size(), std::size_t{3});
    EXPECT_EQ(parts[0].length, u"52,2");
    EXPECT_EQ(parts[1].length, u"42,9");
    EXPECT_EQ(parts[2].length, u"38,8");
}

// A good size gives its run, the distances to the run's edges and its allowed
// range; a near one those and the nearest good sizes; a bad one the nearest
// good sizes only. The meanings follow; the margin and the tradition note end
// the tooltip.
TEST(ReadingToolTip, TheChecksOfEachRuler)
{
    struct Case {
        const char* name;
        double markerMm;
        ruler::ScriptIndex script;
        char16_t decimalMark;
        // The whole tooltip in order: the position, a block for each ruler, the sizes good on all
        // three, the margin and the note. A block has more or fewer lines depending on its
        // verdict.
        std::vector<std::u16string> lines;
    };
    // The allowed range is the run drawn in by the margin and rounded inwards to whole
    // millimetres: 717.8 to 848.2 with 5 mm gives 723 to 843. On 38.8 the run ends at 814.7, so
    // 809 is the last allowed size; 810 is just past it, which makes it near, with 809 as the
    // nearest good size below.
    const Case cases[] = {
        // Near an edge on one ruler is not good on all three: the nearest
        // sizes that are, with the margin, follow.
        {"81 cm: good on 52.2 and 42.9, 4.8 mm from an edge on 38.8",
         810,
         ruler::kUnicode,
         u'.',
         {
             u"810 mm",
             u"52.2 cm: Nhân lộc · Tiến bửu — Tốt",
             u"    Đoạn tốt (mm): 717.8–848.2; Cách mép dưới/trên (mm): 92.3 / 38.3",
             u"    Cho phép (mm): 723–843",
             u"    Ý nghĩa: Gặp may nhờ người; Của quý vào nhà",
             u"42.9 cm: Bàn · Tài Chí — Tốt",
             u"    Đoạn tốt (mm): 804.4–911.6; Cách mép dưới/trên (mm): 5.6 / 101.6",
             u"    Cho phép (mm): 810–906",
             u"    Ý nghĩa: Vững gốc vững nền; Tiền của kéo đến",
             u"38.8 cm: Đinh · Đăng Khoa — Sát mép",
             u"    Đoạn tốt (mm): 737.2–814.7; Cách mép dưới/trên (mm): 72.8 / 4.8",
             u"    Cho phép (mm): 743–809; Cỡ tốt gần nhất (mm): dưới 809, trên 859",
             u"    Ý nghĩa: Nhà đông con cháu; Thi đỗ đạt",
             u"Tốt trên cả ba thước gần nhất (mm): dưới 477, trên 1053",
             u"Cách mép ít nhất (mm): 5",
             u"Cát hung theo thước Lỗ Ban là tín ngưỡng dân gian, không phải tính toán kỹ thuật.",
         }},
        {"the 150 mm riser, bad on all three, with the decimal comma",
         150,
         ruler::kUnicode,
         u',',
         {
             u"150 mm",
             u"52,2 cm: Thiên tai · Quan tài — Xấu",
             u"    Cỡ tốt gần nhất (mm): dưới 60, trên 201",
             u"    Ý nghĩa: Tai ương từ trời",
             u"42,9 cm: Ly · Thất thoát — Xấu",
             u"    Cỡ tốt gần nhất (mm): dưới 48, trên 166",
             u"    Ý nghĩa: Chia lìa; Mất mát của cải",
             u"38,8 cm: Khổ · Vô Tự — Xấu",
             u"    Cỡ tốt gần nhất (mm): dưới 111, trên 161",
             u"    Ý nghĩa: Vất vả khổ sở; Không người nối dõi",
             u"Tốt trên cả ba thước gần nhất (mm): dưới 33, trên 201",
             u"Cách mép ít nhất (mm): 5",
             u"Cát hung theo thước Lỗ Ban là tín ngưỡng dân gian, không phải tính toán kỹ thuật.",
         }},
        // A stored origin that is no whole millimetre puts the marker between two.
        {"195.4 mm without accents, with the decimal comma",
         195.4,
         ruler::kNoAccents,
         u',',
         {
             u"195,4 mm",
             u"52,2 cm: Thien tai · He qua — Xau",
             u"    Co tot gan nhat (mm): duoi 60, tren 201",
             u"    Y nghia: Tai uong tu troi",
             u"42,9 cm: Nghia · Quy tu — Tot",
             u"    Doan tot (mm): 160,9–268,1; Cach mep duoi/tren (mm): 34,5 / 72,7",
             u"    Cho phep (mm): 166–263",
             u"    Y nghia: Song co dao nghia; Sinh con gioi giang",
             u"38,8 cm: Quan · Phu Quy — Tot",
             u"    Doan tot (mm): 155,2–232,7; Cach mep duoi/tren (mm): 40,2 / 37,4",
             u"    Cho phep (mm): 161–227",
             u"    Y nghia: Thang quan tien chuc; Giau sang phu quy",
             u"Tot tren ca ba thuoc gan nhat (mm): duoi 33, tren 201",
             u"Cach mep it nhat (mm): 5",
             u"Cat hung theo thuoc Lo Ban la tin nguong dan gian, khong phai tinh toan ky thuat.",
         }},
        // A run across the cycle's end reaches below zero; the allowed range does not.
        {"0 mm, good on all three",
         0,
         ruler::kUnicode,
         u'.',
         {
             u"0 mm",
             u"52.2 cm: Quý nhân · Quyền lộc — Tốt",
             u"    Đoạn tốt (mm): -65.2–65.2; Cách mép dưới/trên (mm): 65.3 / 65.3",
             u"    Cho phép (mm): 0–60",
             u"    Ý nghĩa: Có người tốt giúp đỡ; Có quyền hành và bổng lộc",
             u"42.9 cm: Tài · Tài Đức — Tốt",
             u"    Đoạn tốt (mm): -53.6–53.6; Cách mép dưới/trên (mm): 53.6 / 53.6",
             u"    Cho phép (mm): 0–48",
             u"    Ý nghĩa: Tiền của dồi dào; Có của lại có đức",
             u"38.8 cm: Đinh · Phúc Tinh — Tốt",
             u"    Đoạn tốt (mm): -38.8–38.7; Cách mép dưới/trên (mm): 38.8 / 38.8",
             u"    Cho phép (mm): 0–33",
             u"    Ý nghĩa: Nhà đông con cháu; Có sao phúc chiếu",
             u"Tốt trên cả ba thước",
             u"Cách mép ít nhất (mm): 5",
             u"Cát hung theo thước Lỗ Ban là tín ngưỡng dân gian, không phải tính toán kỹ thuật.",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the lists of lines checks wording, indentation, order and number of lines at
        // once, and a failure prints both lists.
        EXPECT_EQ(Lines(ReadingToolTip(c.markerMm, kMargin, c.script, c.decimalMark)), c.lines);
    }
}

// Tooltips are shown in the system font, which has no TCVN3 letters: in the
// TCVN3 script the tooltip is the Unicode one, names and meanings included.
TEST(ReadingToolTip, TheTcvn3ScriptGivesTheUnicodeForms)
{
    // The positions cover good, bad and near sizes, one between two whole millimetres, and one
    // past 15 m.
    for (const double markerMm : {0.0, 150.0, 195.4, 810.0, 15066.0}) {
        SCOPED_TRACE(markerMm);
        EXPECT_EQ(ReadingToolTip(markerMm, kMargin, ruler::kTcvn3, u','),
                  ReadingToolTip(markerMm, kMargin, ruler::kUnicode, u','));
    }
    // Shows that the script does change the text; without it the equality above would also hold
    // for a tooltip that ignored its script.
    EXPECT_NE(ReadingToolTip(810, kMargin, ruler::kUnicode, u'.'),
              ReadingToolTip(810, kMargin, ruler::kNoAccents, u'.'));
}

TEST(ReadingToolTip, TellsTheMarginItChecksWith)
{
    // 12.5 mm lies between the 5.6 mm to the edge on 42.9 and the 38.3 mm on 52.2, so only the
    // former turns from good to near, and the half shows the decimal comma.
    const std::vector<std::u16string> lines =
        Lines(ReadingToolTip(810, 12.5, ruler::kUnicode, u','));
    ASSERT_GE(lines.size(), std::size_t{2});
    // The margin is the last line but one, before the note on tradition.
    EXPECT_EQ(lines[lines.size() - 2], u"Cách mép ít nhất (mm): 12,5");
    EXPECT_EQ(lines[1], u"52,2 cm: Nhân lộc · Tiến bửu — Tốt");
    EXPECT_EQ(lines[5], u"42,9 cm: Bàn · Tài Chí — Sát mép");
}

// Probes one past the last script and one below the first. Both must give an empty text, not the
// forms of some default script.
TEST(ReadingToolTip, NoneForAScriptThatIsNotOne)
{
    EXPECT_EQ(ReadingToolTip(810, kMargin, ruler::kScriptCount, u'.'), u"");
    EXPECT_EQ(ReadingToolTip(810, kMargin, -1, u'.'), u"");
}

}  // namespace
}  // namespace nox::window
