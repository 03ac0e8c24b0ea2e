/*
 * Checks that a ruler length and a position in millimetres lead to the right palace, sub-division
 * and record text. PalaceRecordAt gives the record in the script that the FixedScript names,
 * PlaceAt the indices without any text, and both have to agree on the palace. Hand-written cases
 * pin the edges, where a position a hair short of a boundary already counts as past it; the sweep
 * and the far positions are compared with ExactPlaceAt, a reference from the test helpers. Palaces
 * repeat each cycle in both directions, so negative positions count back from a cycle's end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ruler/FixedScript.h"
#include "ruler/PalaceLookup.h"
#include "ruler/PalaceTables.h"
#include "tests/ruler/ExactPlace.h"

namespace nox::ruler {
namespace {

using test::ExactPlaceAt;
using test::ExactRuler;

// One position and the palace expected there. The name becomes part of the test's name, so it has
// to be unique in the suite and made of letters and digits.
struct LookupCase {
    const char* name;
    double rulerLength;
    double position;
    int palace;
    ScriptIndex script = kUnicode;
    std::u16string record = {};  // checked word for word when given
};

class PalaceLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PalaceLookup, GivesTheRecordOfThePalaceAtThePosition)
{
    const LookupCase& c = GetParam();
    const FixedScript script(c.script);
    const std::u16string& record = PalaceRecordAt(script, c.rulerLength, c.position);
    // Compares addresses, not text: the lookup has to hand back the very string held in the table,
    // so a copy with the same words would fail.
    EXPECT_EQ(&record, &PalaceRecords(c.rulerLength, c.script).at(c.palace));
    if (!c.record.empty()) {
        EXPECT_EQ(record, c.record);
    }
    ASSERT_TRUE(PlaceAt(c.rulerLength, c.position).has_value());
    EXPECT_EQ(PlaceAt(c.rulerLength, c.position)->palace, c.palace);
}

// With 65.25 mm palaces, 65.246 / 65.25 is 0.99994 and 65.247 / 65.25 is 0.99995, and the cases
// put the boundary between them, as rounding the quotient to four places does (0.9999 and 1.0000).
// The 42.9 cm ruler is finer: 53.62497 stays in palace 0 and 53.62499 is in palace 1. The halves,
// such as 32.625, show that the quotient is then cut down, not rounded to the nearest palace. For
// RangeEnd522, 15000 - 28 * 522 = 384 and 384 / 65.25 = 5.9, so palace 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PalaceLookup,
    ::testing::Values(
        LookupCase{"Start522", 522, 0, 0, kUnicode,
                   u"T;Quý nhân;Quyền lộc;Trung tín;Tác quan;Phát đạt;Thông minh"},
        LookupCase{"Start522NoAccents", 522, 0, 0, kNoAccents,
                   u"T;Quy nhan;Quyen loc;Trung tin;Tac quan;Phat dat;Thong minh"},
        LookupCase{"PalaceStart522", 522, 65.25, 1, kUnicode,
                   u"X;Hiểm họa;Án thành;Hỗn nhân;Thất hiếu;Tai họa;Thường bệnh"},
        LookupCase{"PalaceStart522Tcvn3", 522, 65.25, 1, kTcvn3},
        LookupCase{"OutsideTolerance522", 522, 65.246, 0},
        LookupCase{"WithinTolerance522", 522, 65.247, 1},
        LookupCase{"ExactHalf522", 522, 32.625, 0},
        LookupCase{"ExactOneAndAHalf522", 522, 97.875, 1},
        LookupCase{"ExactSevenAndAHalf522", 522, 489.375, 7, kUnicode,
                   u"T;Tể tướng;Đại tài;Thi thơ;Hoạch tài;Hiếu tử;Quý nhân"},
        LookupCase{"TieToEvenDown522", 522, 65.2465, 0},
        LookupCase{"TieToEvenUp522", 522, 65.2475, 1},
        LookupCase{"LastBeforeCycleEnd522", 522, 521.996, 7},
        LookupCase{"OneCycle522", 522, 522, 0}, LookupCase{"TwoCycles522", 522, 1044, 0},
        LookupCase{"RangeEnd522", 522, 15000, 5, kUnicode,
                   u"X;Cô độc;Bạc nghịch;Vô vọng;Ly tán;Tửu thục;Dâm dục"},
        LookupCase{"HalfMillimetreBack522", 522, -0.5, 7},
        LookupCase{"OnePalaceBack522", 522, -65.25, 7},
        LookupCase{"JustOverOnePalaceBack522", 522, -65.26, 6, kUnicode,
                   u"X;Thiên tặc;Phong bệnh;Chiêu ôn;Ôn tài;Ngục tù;Quang tài"},
        LookupCase{"OneCycleBack522", 522, -522, 0},
        // A rounded quotient of a whole cycle is the start of the next cycle.
        LookupCase{"HairBeforeZero522", 522, -0.001, 0},
        LookupCase{"HairBeforeCycleEnd522", 522, 521.997, 0},
        LookupCase{"HairBeforeSecondCycle522", 522, 1043.999, 0},
        LookupCase{"Start429", 429, 0, 0, kUnicode, u"T;Tài;Tài Đức;Bào Khố;Lục Hợp;Nghênh Phúc"},
        LookupCase{"PalaceStart429", 429, 53.625, 1, kUnicode,
                   u"X;Bệnh;ThoáI Tài;Công Sự;Lao Chấp;Cô Quả"},
        LookupCase{"PalaceStart429NoAccents", 429, 53.625, 1, kNoAccents,
                   u"X;Benh;ThoaI Tai;Cong Su;Lao Chap;Co Qua"},
        LookupCase{"WithinTolerance429", 429, 53.62499, 1},
        LookupCase{"OutsideTolerance429", 429, 53.62497, 0},
        LookupCase{"ExactHalf429", 429, 26.8125, 0},
        LookupCase{"RangeEnd429", 429, 15000, 7, kUnicode,
                   u"T;Bàn;Tài Chí;Đăng khoa;Tiến bảo;Hưng Vượng"},
        LookupCase{"HairBeforeZero429", 429, -0.00001, 0},
        LookupCase{"HairBeforeCycleEnd429", 429, 428.99998, 0},
        LookupCase{"LastBeforeCycleEnd429", 429, 428.99997, 7},
        LookupCase{"PalaceStart388", 388, 38.8, 1, kUnicode,
                   u"X;Hại;Khẩu Thiệt;Lâm Bệnh;Từ Tuyệt;Tai Chí"},
        LookupCase{"QuotientAboveWhole388", 388, 116.4, 3, kUnicode,
                   u"X;Khổ;Thất thoát;Quanh Quỉ;Kiếp Tài;Vô Tự"},
        LookupCase{"QuotientAboveHalf388", 388, 58.2, 1},
        LookupCase{"LastBeforeCycleEnd388", 388, 387.998, 9},
        LookupCase{"OneMillimetreBack388", 388, -1, 9, kUnicode,
                   u"T;Tài;Nghênh Phúc;Lục Hợp;Tiến Bảo;Tài Đức"},
        LookupCase{"RangeEnd388", 388, 15000, 6, kUnicode,
                   u"X;Từ;Ly Hương;Từ Biệt;ThoáI Đinh;Thất Tài"},
        LookupCase{"NoAccentsPalace8Of388", 388, 8 * 38.8, 8, kNoAccents,
                   u"X;That;Co qua;Lap Chap;Cong Su;Thoat Tai"},
        LookupCase{"HairBeforeZero388", 388, -0.001, 0},
        LookupCase{"HairBeforeCycleEnd388", 388, 387.999, 0},
        // Beyond the 32-bit scaled range: reduced exactly, 1e12 mm is 136 mm
        // into a cycle of the 52.2 cm ruler, -1e15 mm 242 mm, and so on.
        LookupCase{"Far1e12On522", 522, 1e12, 2}, LookupCase{"FarMinus1e15On522", 522, -1e15, 3},
        LookupCase{"Far1e300On522", 522, 1e300, 1}, LookupCase{"Far1e12On429", 429, 1e12, 0},
        LookupCase{"FarMinus1e15On429", 429, -1e15, 5}, LookupCase{"Far1e12On388", 388, 1e12, 6},
        LookupCase{"FarMinus1e15On388", 388, -1e15, 1}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// One FixedScript is switched between the calls, so an answer kept from the first call or a script
// read only once would show up as the wrong spelling.
TEST(PalaceLookupScript, IsAskedAtEveryCall)
{
    FixedScript script(kUnicode);
    const std::u16string unicode = PalaceRecordAt(script, 429, 53.625);
    script.Select(kNoAccents);
    const std::u16string noAccents = PalaceRecordAt(script, 429, 53.625);
    script.Select(kTcvn3);
    const std::u16string tcvn3 = PalaceRecordAt(script, 429, 53.625);
    EXPECT_EQ(unicode, u"X;Bệnh;ThoáI Tài;Công Sự;Lao Chấp;Cô Quả");
    EXPECT_EQ(noAccents, u"X;Benh;ThoaI Tai;Cong Su;Lao Chap;Co Qua");
    EXPECT_EQ(tcvn3, PalaceRecords(429, kTcvn3)[1]);
}

TEST(PalaceLookupRejects, UnknownRulersAndPositionsThatAreNotNumbers)
{
    const FixedScript script(kUnicode);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 52.2 is the 522 ruler given in centimetres; lengths are in millimetres, so it is as unknown
    // as 500. The answer is an empty record and no place, not an exception.
    for (double rulerLength : {500.0, 52.2, 0.0, -522.0, nan}) {
        for (double position : {0.0, 65.25, -1.0, 1e12}) {
            EXPECT_EQ(PalaceRecordAt(script, rulerLength, position), u"") << rulerLength;
            EXPECT_FALSE(PlaceAt(rulerLength, position).has_value()) << rulerLength;
        }
    }
    for (double rulerLength : {522.0, 429.0, 388.0}) {
        for (double position : {nan, kInfinity, -kInfinity}) {
            EXPECT_EQ(PalaceRecordAt(script, rulerLength, position), u"") << rulerLength;
            EXPECT_FALSE(PlaceAt(rulerLength, position).has_value()) << rulerLength;
        }
    }
}

struct RulerUnderTest {
    double rulerLength;
    ExactRuler exact;
};

constexpr RulerUnderTest kRulers[] = {
    {522, test::kExact522}, {429, test::kExact429}, {388, test::kExact388}};

// Returns void because a fatal ASSERT needs it. A failure ends only this helper, so the caller's
// loops go on to the next position.
void ExpectExactPlace(const RulerUnderTest& ruler, double position)
{
    const std::optional<PalacePlace> place = PlaceAt(ruler.rulerLength, position);
    const PalacePlace exact = ExactPlaceAt(ruler.exact, position);
    ASSERT_TRUE(place.has_value()) << ruler.rulerLength << " at " << position;
    EXPECT_EQ(place->palace, exact.palace) << ruler.rulerLength << " at " << position;
    EXPECT_EQ(place->subdivision, exact.subdivision) << ruler.rulerLength << " at " << position;
}

// Beyond the 32-bit scaled range the position is reduced in wider arithmetic
// and still lands in the palace where it lies.
TEST(PalaceLookupFar, GivesThePalaceWhereThePositionLies)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Scaled by 1000, 2.2e6 is 2.2e9 and passes the 32-bit limit of 2147483647; scaled by 100000
    // for the 42.9 cm ruler, 21475 already does, and 21474.83648 lands on 2^31 itself.
    // 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a fraction. Near 388 *
    // 2^40 doubles are 1/16 apart, so taking off 38.8 really takes off 38.8125: the position is
    // 349.1875 into a cycle, just short of palace 9 at 349.2.
    const double far[] = {1e12,
                          -1e15,
                          1e300,
                          -1e300,
                          kLargest,
                          -kLargest,
                          2.2e6,
                          -2.2e6,
                          21475.0,
                          -21475.0,
                          21474.83648,
                          123456789.123456,
                          522.0 * 1099511627776.0 + 65.25,
                          429.0 * 1099511627776.0 + 53.625,
                          388.0 * 1099511627776.0 - 38.8,
                          std::nextafter(1e15, 0.0),
                          4503599627370495.5,
                          -4503599627370495.5};
    for (const RulerUnderTest& ruler : kRulers) {
        for (double position : far) {
            ExpectExactPlace(ruler, position);
        }
    }
}

TEST(PalaceLookupFar, AgreesWithTheStartOfThePalaceAWholeNumberOfCyclesOut)
{
    // A power of two keeps the products exact, and at this size a double still holds the .25 and
    // .625 parts, so the sums land on the palace starts themselves. Going back, 522 - 65.25 =
    // 456.75 = 7 * 65.25, hence palace 7.
    constexpr double kCycles = 1099511627776.0;  // 2^40
    const FixedScript script(kUnicode);
    EXPECT_EQ(PalaceRecordAt(script, 522, 522.0 * kCycles + 65.25),
              PalaceRecords(522, kUnicode)[1]);
    EXPECT_EQ(PalaceRecordAt(script, 522, -522.0 * kCycles - 65.25),
              PalaceRecords(522, kUnicode)[7]);
    EXPECT_EQ(PalaceRecordAt(script, 429, 429.0 * kCycles + 53.625),
              PalaceRecords(429, kUnicode)[1]);
    EXPECT_EQ(PalaceRecordAt(script, 388, 388.0 * kCycles + 194.0),
              PalaceRecords(388, kUnicode)[5]);
}

// Every step of the scale over three cycles around 0 against the exact reference.
TEST(PalaceLookupSweep, MatchesTheExactReferenceAtEveryStep)
{
    // Three cycles are 128.7 million steps here, so only every 37th is tried, about 3.5 million.
    // 37 shares no factor with the cycle's length, so each of the three cycles meets different
    // steps.
    constexpr int kStride429 = 37;  // the 42.9 cm ruler has 4.29e7 steps a cycle
    for (const RulerUnderTest& ruler : kRulers) {
        const long long scale = ruler.exact.positionScale;
        const long long stride = scale == 1000 ? 1 : kStride429;
        const long long cycle = ruler.exact.cycleMm * scale;
        for (long long step = -cycle; step <= 2 * cycle; step += stride) {
            // Divides afresh from the whole step each time; adding up 0.001 would let rounding
            // errors grow and shift the boundary steps.
            const double position = static_cast<double>(step) / static_cast<double>(scale);
            const std::optional<PalacePlace> place = PlaceAt(ruler.rulerLength, position);
            const PalacePlace exact = ExactPlaceAt(ruler.exact, position);
            // ASSERT ends the test at the first mismatch, where EXPECT could print millions of
            // them.
            ASSERT_TRUE(place.has_value());
            ASSERT_EQ(place->palace, exact.palace) << ruler.rulerLength << " at " << position;
            ASSERT_EQ(place->subdivision, exact.subdivision)
                << ruler.rulerLength << " at " << position;
        }
    }
}

struct SubdivisionCase {
    double rulerLength;
    double position;
    PalacePlace place;
};

// The palace and the sub-division have to follow from the same rounding. At 65.247 the palace is
// already 1, so the sub-division has to be 0; worked out from the raw position it would still be
// 4. The tolerance goes with the palace's width, not the sub-division's: 9.699 / 38.8 = 0.24997,
// or 0.2500 to four places, which starts sub-division 1 of four, while 9.698 gives 0.2499 and
// sub-division 0.
TEST(PlaceAtBoundaries, PalaceAndSubdivisionAgree)
{
    const SubdivisionCase cases[] = {
        {522, 13.05, {0, 1}},     {522, 13.047, {0, 1}},     {522, 13.046, {0, 0}},
        {522, 65.246, {0, 4}},    {522, 65.247, {1, 0}},     {522, -0.001, {0, 0}},
        {522, 521.996, {7, 4}},   {522, 13.05 * 39, {7, 4}}, {429, 13.40625, {0, 1}},
        {429, 13.40624, {0, 1}},  {429, 13.40622, {0, 0}},   {429, 428.99997, {7, 3}},
        {429, 428.99998, {0, 0}}, {388, 9.7, {0, 1}},        {388, 9.699, {0, 1}},
        {388, 9.698, {0, 0}},     {388, 387.998, {9, 3}},    {388, 387.999, {0, 0}},
        {388, -9.7, {9, 3}},      {388, -9.703, {9, 2}},
    };
    for (const SubdivisionCase& c : cases) {
        const std::optional<PalacePlace> place = PlaceAt(c.rulerLength, c.position);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->palace, c.place.palace) << c.rulerLength << " at " << c.position;
        EXPECT_EQ(place->subdivision, c.place.subdivision) << c.rulerLength << " at " << c.position;
    }
}

}  // namespace
}  // namespace nox::ruler
