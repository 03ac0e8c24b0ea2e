// The installed program as a user runs it: exit status, standard error and
// the parts of the output that show the arguments were understood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace nox::lookup::test {
namespace {

// One run of the program. A row that succeeds has status 0, parts to find in the output and an
// empty errPart; a row that fails has status 2, no output parts and a piece of the error message.
struct BinaryCase {
    const char* name;
    std::vector<std::string> args;
    int exitStatus;
    std::vector<std::string> outParts;  // each found in standard output
    const char* errPart;                // found in the one line of standard error; "" for none
};

class LookupBinaryTest : public testing::TestWithParam<BinaryCase> {};

TEST_P(LookupBinaryTest, AnswersAsAsked)
{
    const BinaryCase& c = GetParam();
    const ProgramRun run = RunLookupBinary(c.args);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    for (const std::string& part : c.outParts) {
        // The whole output goes into the failure message, since a missing part alone does not show
        // what was printed instead.
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
    // An empty errPart asks for silence on standard error, not just for any text: searching for ""
    // would succeed in every string.
    if (std::string(c.errPart).empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        // A refused run prints no partial answer. With "81" and "inf" the first length is fine,
        // but nothing about it may appear.
        EXPECT_EQ(run.out, "");
        // Counted before the text is looked at, so that a message broken over two lines fails even
        // when it holds the expected part.
        ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("nox-lookup: ")) << run.err;
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
    }
}

// 81 cm: palace 4 of the 52.2 cm ruler (Nhân lộc, sub-division Tiến bửu),
// palace 7 of the 42.9 cm ruler (Bàn, Tài Chí), palace 0 of the 38.8 cm
// ruler (Đinh, Đăng Khoa).
const std::vector<std::string> k81Unicode{"Nhân lộc", "Tiến bửu",  "Bàn", "Tài Chí",
                                          "Đinh",     "Đăng Khoa", "good"};

// The good runs end at multiples of 65.25 mm on the 52.2 cm ruler, and the printed ends stay
// inside them: 717.75 goes up to 717.8 and 848.25 down to 848.2. For 81 cm the distances to the
// exact ends are 92.25 and 38.25 mm, shown as 92.3 and 38.3. In whole millimetres the runs beside
// 10 cm end at 65 and start again at 196, hence -35 and +96. The range from 66 to 195 mm lies
// wholly between them and gives "none". From -1m to 9999.5m is 10000.5 m long, so it is refused
// although neither end is beyond 10000 m.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LookupBinaryTest,
    testing::Values(
        BinaryCase{"Centimetres", {"81"}, 0, k81Unicode, ""},
        BinaryCase{"Millimetres", {"810mm"}, 0, k81Unicode, ""},
        BinaryCase{"Metres", {"0.81m"}, 0, {"0.81m", "810", "Nhân lộc"}, ""},
        BinaryCase{"DecimalComma", {"0,81m"}, 0, {"0,81m", "810", "Nhân lộc"}, ""},
        BinaryCase{"DecimalCommaCentimetres", {"6,525"}, 0, {"65.25", "Hiểm họa", "bad"}, ""},
        BinaryCase{"SeveralLengths",
                   {"81", "6.525"},
                   0,
                   {"Nhân lộc", "Hiểm họa", "Án thành", "65.25"},
                   ""},
        BinaryCase{"NegativeLength", {"-65.26mm"}, 0, {"-65.26", "Thiên tặc", "Quang tài"}, ""},
        BinaryCase{"PlainScript",
                   {"--script", "plain", "81"},
                   0,
                   {"Nhan loc", "Tien buu", "Dinh", "Dang Khoa"},
                   ""},
        BinaryCase{"Tcvn3Script",
                   {"--script", "tcvn3", "81"},
                   0,
                   {"Nh\xA9n l\xE9"
                    "c",
                    "\xA7inh"},
                   ""},
        BinaryCase{"Tcvn3Exception", {"--script=tcvn3", "6.525"}, 0, {"\xB8n th\xB5nh"}, ""},
        BinaryCase{
            "Tsv",
            {"--tsv", "81"},
            0,
            {"length\truler\tpalace\tsubdivision\tverdict\trecord\n",
             "81\t522\t4\t2\tgood\tT;Nhân lộc;Trí tồn;Phú quý;Tiến bửu;Thập thiện;Văn chương\n"},
            ""},
        // 81 cm lies in the good run of Thiên tài and Nhân lộc, just inside 717.75 to 848.25 mm.
        BinaryCase{
            "Near",
            {"--near", "81"},
            0,
            {"good run (mm)", "from start", "to end", "717.8 to 848.2     92.3 mm   38.3 mm"},
            ""},
        BinaryCase{
            "NearBadLength", {"--near", "10cm"}, 0, {"6.5 cm (-35 mm)", "19.6 cm (+96 mm)"}, ""},
        // The run around zero crosses the cycle's end.
        BinaryCase{"NearAtZero", {"--near", "0"}, 0, {"-           -           -65.2 to 65.2"}, ""},
        BinaryCase{"NearTsv",
                   {"--near", "--tsv", "10cm"},
                   0,
                   {"\tgood_below_mm\tgood_above_mm\n", "\t65\t196\n"},
                   ""},
        BinaryCase{"Good",
                   {"--good", "52.2", "0", "1m"},
                   0,
                   {"Good sizes on the 52.2 cm ruler from 0.0 cm to 100.0 cm",
                    " 0.0 cm    6.5 cm  Quý nhân", "19.6 cm   32.6 cm  Thiên tài, Nhân lộc",
                    "97.9 cm  100.0 cm  Tể tướng"},
                   ""},
        BinaryCase{"GoodNone",
                   {"--good", "522", "66mm", "195mm"},
                   0,
                   {"from 6.6 cm to 19.5 cm\nnone\n"},
                   ""},
        BinaryCase{"GoodTsv",
                   {"--good", "429", "0", "30cm", "--tsv", "--script", "plain"},
                   0,
                   {"ruler\tfrom_mm\tto_mm\tpalaces\tnames\n", "429\t0\t53\t0\tTai\n",
                    "429\t161\t268\t3,4\tNghia, Quan\n"},
                   ""},
        BinaryCase{"LengthsAndGood",
                   {"81", "--good", "388", "0", "5cm"},
                   0,
                   {"Nhân lộc", "38.8 cm ruler from 0.0 cm to 5.0 cm"},
                   ""},
        BinaryCase{"Help",
                   {"--help"},
                   0,
                   {"Usage: nox-lookup", "--script plain|no-accents|unicode|tcvn3", "--tsv",
                    "--near", "--good RULER FROM TO", "--objects", "--object KEY SIZES",
                    "--margin MM", "--ruler RULER", "--rough", "--frame MM", "--slack MM",
                    "--sheet FILE", "Exit status"},
                   ""},
        BinaryCase{"ErrorNotANumber", {"abc"}, 2, {}, "\"abc\" is not a length"},
        BinaryCase{"ErrorInfinity", {"81", "inf"}, 2, {}, "\"inf\" is not a length"},
        BinaryCase{"ErrorNan", {"nan"}, 2, {}, "\"nan\" is not a length"},
        BinaryCase{"ErrorUnknownUnit", {"81in"}, 2, {}, "unknown unit \"in\""},
        BinaryCase{"ErrorTooLarge", {"1e999"}, 2, {}, "too large"},
        BinaryCase{"ErrorUnknownOption", {"--bogus", "81"}, 2, {}, "unknown option \"--bogus\""},
        BinaryCase{
            "ErrorUnknownScript", {"--script", "vni", "81"}, 2, {}, "unknown script \"vni\""},
        BinaryCase{"ErrorScriptMissing", {"81", "--script"}, 2, {}, "--script needs"},
        BinaryCase{"ErrorNothing", {}, 2, {}, "nothing to look up"},
        BinaryCase{"ErrorGoodMissing", {"--good", "522"}, 2, {}, "--good needs RULER FROM TO"},
        BinaryCase{"ErrorNoSuchRuler", {"--good", "50", "0", "1m"}, 2, {}, "\"50\" is not a ruler"},
        BinaryCase{"ErrorGoodBadLength", {"--good", "522", "0", "1x"}, 2, {}, "unknown unit \"x\""},
        BinaryCase{"ErrorWrongWayRound", {"--good", "522", "1m", "0"}, 2, {}, "wrong way round"},
        BinaryCase{
            "ErrorRangeTooLong", {"--good", "388", "0", "20000m"}, 2, {}, "longer than 10000 m"},
        BinaryCase{"ErrorRangeLongerThan10km",
                   {"--good", "388", "-1m", "9999.5m"},
                   2,
                   {},
                   "longer than 10000 m"}),
    [](const testing::TestParamInfo<BinaryCase>& info) { return std::string(info.param.name); });

// Display columns of a UTF-8 text: one per character, whatever its bytes.
std::size_t Utf8Columns(const std::string& text)
{
    // One column per code point is right for precomposed letters. A separate combining mark would
    // count as a column of its own, and a wide character as only one.
    std::size_t columns = 0;
    for (const unsigned char byte : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. "Nhân" has five bytes,
        // as â is C3 A2, and gives four columns.
        if ((byte & 0xC0) != 0x80)
            ++columns;
    }
    return columns;
}

struct AlignmentCase {
    const char* script;
    // False for tcvn3, where each character is a single byte and the byte count is already the
    // column. Its high bytes are not UTF-8, so Utf8Columns would miscount them.
    bool utf8;
};

class AlignmentTest : public testing::TestWithParam<AlignmentCase> {};

// The verdict column starts at the same display column on every line,
// although the names before it differ in bytes.
TEST_P(AlignmentTest, VerdictsLineUp)
{
    const ProgramRun run =
        RunLookupBinary({"--script", GetParam().script, "81", "-65.26mm", "1500", "6.525"});
    // A failed run has no table to measure, so its error is shown and the test ends.
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The header, then one line for each of the four lengths on each of the three rulers: 13 in
    // all. This also makes sure that lines[0] and columns[0] exist below.
    ASSERT_EQ(lines.size(), 1u + 4 * 3);
    std::vector<std::size_t> columns;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The last match is taken, so the same letters in a name further left do not count, and
        // the leading space keeps the word from matching inside a longer one. " bad" is looked for
        // only when " good" is not on the line.
        const std::size_t good = lines[i].rfind(" good");
        const std::size_t at = good != std::string::npos ? good : lines[i].rfind(" bad");
        ASSERT_NE(at, std::string::npos) << lines[i];
        const std::string before = lines[i].substr(0, at);
        columns.push_back(GetParam().utf8 ? Utf8Columns(before) : before.size());
    }
    // The header has no entry in columns, so columns[i] was measured on lines[i + 1], which is the
    // line to show.
    for (std::size_t i = 1; i < columns.size(); ++i)
        EXPECT_EQ(columns[i], columns[0]) << lines[i + 1];
    const std::size_t header = lines[0].find("verdict");
    // The rows were measured up to the space before the verdict, while find gives the first letter
    // of the title, one column further on. The title's position is in bytes, which equals its
    // column as long as the titles before it are ASCII.
    EXPECT_EQ(header, columns[0] + 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, AlignmentTest,
                         testing::Values(AlignmentCase{"plain", true},
                                         AlignmentCase{"unicode", true},
                                         AlignmentCase{"tcvn3", false}),
                         [](const testing::TestParamInfo<AlignmentCase>& info) {
                             // The script's word serves as the test's name too. A word with a
                             // hyphen, such as "no-accents", would not be accepted by googletest
                             // as a name.
                             return std::string(info.param.script);
                         });

}  // namespace
}  // namespace nox::lookup::test
