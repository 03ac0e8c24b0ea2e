// The program's --objects, --object and --sheet, run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ruler/Script.h"
#include "tests/tools/ProgramRun.h"
#include "text/Utf8.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "window/ObjectCatalogue.h"
#include "window/SheetFile.h"
#include "window/SheetRows.h"

namespace nox::lookup::test {
namespace {

namespace fs = std::filesystem;
using nox::window::Sheet;
using nox::window::SheetItem;

// Taken from the column list itself, so a new column changes the expected field count along with
// the header.
constexpr std::size_t kSheetFields = nox::window::kSheetColumns.size();

std::string Header()
{
    std::string header;
    for (const std::string_view column : nox::window::kSheetColumns) {
        // A tab goes before each column but the first, so the header has no tab at either end.
        if (!header.empty())
            header += '\t';
        header += column;
    }
    return header;
}

TEST(ObjectsOutput, TheWholeCatalogueByKeyNameDimensionsAndRuler)
{
    const ProgramRun run = RunLookupBinary({"--objects", "--tsv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const auto& catalogue = nox::window::ObjectCatalogue();
    // One header line and one line per object, in catalogue order; the loop below relies on that
    // to pair lines[1 + i] with catalogue[i].
    ASSERT_EQ(lines.size(), 1 + catalogue.size());
    EXPECT_EQ(lines[0], "key\tname\tdimensions\truler\tmeasured");
    // The loop compares key, name and ruler with the catalogue. The dimensions and the last column
    // are pinned by the two full lines after it.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const std::vector<std::string> fields = TabFields(lines[1 + i]);
        ASSERT_EQ(fields.size(), 5u) << lines[1 + i];
        EXPECT_EQ(fields[0], catalogue[i].key);
        EXPECT_EQ(fields[1], text::Utf8FromUtf16(catalogue[i].name[ruler::kUnicode]));
        EXPECT_EQ(fields[3], std::to_string(static_cast<int>(catalogue[i].ruler)));
    }
    EXPECT_EQ(lines[1], "door\tCửa đi\tChiều rộng,Chiều cao\t522\tclear");
    EXPECT_EQ(lines[10], "bed\tGiường\tChiều rộng,Chiều dài,Chiều cao\t429\toutside");

    // The plain script drops the accents, and the table joins the dimensions with " x " where the
    // TSV uses commas.
    const ProgramRun table = RunLookupBinary({"--objects", "--script", "plain"});
    ASSERT_EQ(table.exitStatus, 0);
    EXPECT_NE(table.out.find(
                  "standing-altar    Ban tho dung          Chieu rong x Chieu sau x Chieu cao"),
              std::string::npos)
        << table.out;
}

// The 81 × 212 cm door, hand-checked: the width is 5.6 mm inside its run on
// 42.9 and 4.8 mm on 38.8 (near an edge with the 5 mm margin).
TEST(ObjectOutput, TheStandardDoorLineByLine)
{
    const ProgramRun run = RunLookupBinary({"--object", "door", "--tsv", "81x212"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // A header, then two dimensions on three rulers each. The checks below index up to lines[4],
    // so a short output must stop here.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], Header());
    // The label is empty, hence the leading tab. On 522, 810 lies 288 mm into the second cycle;
    // palaces are 65.25 mm long, so it falls in palace 4. The good run goes from 717.75 to 848.25,
    // which gives the distances 92.3 and 38.3. Less the 5 mm margin at both ends, the whole
    // millimetres left are 723 to 843.
    EXPECT_EQ(lines[1], "\tdoor\tChiều rộng\t810\t522\town\t4\t2\tgood\t92.3\t38.3\t723\t843\t\t\t"
                        "T;Nhân lộc;Trí tồn;Phú quý;Tiến bửu;Thập thiện;Văn chương");
    // The comparison stops before the record, whose text starts with "T;".
    EXPECT_EQ(lines[2].substr(0, lines[2].find("\tT;")),
              "\tdoor\tChiều rộng\t810\t429\tother\t7\t0\tgood\t5.6\t101.6\t810\t906\t\t");
    // The run ends at 814.8, only 4.8 mm above 810 and so within the 5 mm margin: the verdict is
    // near. The last two numbers are the closest sizes that keep the margin, 809 below and 859
    // above.
    EXPECT_EQ(lines[3].substr(0, lines[3].find("\tT;")),
              "\tdoor\tChiều rộng\t810\t388\tother\t0\t3\tnear\t72.8\t4.8\t743\t809\t809\t859");
    // All three rulers of the width come before the first row of the height.
    EXPECT_TRUE(lines[4].starts_with("\tdoor\tChiều cao\t2120\t522\town\t"));

    // The same door in other units and with the other separators.
    for (const char* sizes : {"810x2120mm", "0.81x2.12m", "81cmx2120mm",
                              "81\xC3\x97"
                              "212"}) {
        // The whole output must be the same byte for byte, so the typed form of the size may not
        // show up in it.
        EXPECT_EQ(RunLookupBinary({"--object", "door", "--tsv", sizes}).out, run.out) << sizes;
    }
    // With no margin the width is good on 38.8 too, and every good size is allowed.
    const std::vector<std::string> bare =
        Lines(RunLookupBinary({"--object", "door", "--tsv", "--margin", "0", "81x212"}).out);
    ASSERT_EQ(bare.size(), 7u);
    // The run from 737.2 to 814.8 now gives 738 to 814, its outermost whole millimetres, and a
    // good size gets no suggestions in the last two columns.
    EXPECT_EQ(bare[3].substr(0, bare[3].find("\tT;")),
              "\tdoor\tChiều rộng\t810\t388\tother\t0\t3\tgood\t72.8\t4.8\t738\t814\t\t");
}

TEST(ObjectOutput, ARoughOpeningIsCheckedClear)
{
    const ProgramRun run =
        RunLookupBinary({"--object", "door", "--rough", "--frame", "40", "--tsv", "900x2200mm"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(TabFields(lines[1])[3], "815");   // 900 - 2 × 40 - 5
    // The width loses the frame twice, the height only once. The 5 is the slack used when --slack
    // is not given.
    EXPECT_EQ(TabFields(lines[4])[3], "2155");  // 2200 - 40 - 5
    const ProgramRun slack = RunLookupBinary(
        {"--object", "door", "--rough", "--frame", "40", "--slack", "0", "--tsv", "900x2200mm"});
    // 900 - 2 × 40 - 0: a slack of zero is taken as given and does not fall back to 5.
    EXPECT_EQ(TabFields(Lines(slack.out).at(1))[3], "820");
}

TEST(ObjectOutput, OtherOnTheRulerOfTheUsersChoice)
{
    const std::vector<std::string> lines =
        Lines(RunLookupBinary({"--object", "other", "--ruler", "388", "--tsv", "81"}).out);
    // One size on three rulers, plus the header.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(TabFields(lines[1])[5], "other");
    EXPECT_EQ(TabFields(lines[3])[4], "388");
    // The rows keep the order 522, 429, 388. The chosen ruler is marked as own in its place and is
    // not moved to the top.
    EXPECT_EQ(TabFields(lines[3])[5], "own");
}

TEST(ObjectOutput, TheTableEndsWithTheSummaryAndTheTraditionNote)
{
    // Without --tsv the program writes the table for reading. Its summary counts items, not
    // dimensions: three sizes of one step count as one item.
    const ProgramRun run = RunLookupBinary({"--object", "step", "15x30x100"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // A 150 mm riser is bad on 42.9.
    EXPECT_NE(run.out.find("1 item on their own rulers: 0 good, 0 near an edge, 1 bad"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(run.out.ends_with("không phải tính toán kỹ thuật.\n")) << run.out;
}

// Gives each test its own empty folder for sheet files.
class SheetOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path()
                 / ("nox-lookup-sheet-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    // Also runs after a failed assertion in the test body, so no folder is left behind.
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const char* name) const { return (folder / name).string(); }
    fs::path folder;
};

// Two items with two and three dimensions, one a rough opening and one not, so the rows depend on
// both paths. The margin of 3 differs from the 5 mm used without a sheet, which shows whether the
// sheet's own value is applied.
Sheet House()
{
    SheetItem door;
    door.label = u"Cửa\tphòng\nngủ";  // a tab and a line break become spaces
    door.objectKey = "door";
    door.lengthsMm = {900, 2200};
    door.rough = true;
    door.frame = {40, 5};
    SheetItem bed;
    bed.label = u"Giường";
    bed.objectKey = "bed";
    bed.lengthsMm = {1280, 2100, 450};
    return {u"Nhà", 3, {door, bed}};
}

TEST_F(SheetOutputTest, EveryItemOfASavedSheet)
{
    const std::string path = Path("nhà.json");
    ASSERT_EQ(nox::window::SaveSheetFile(path, House()), nox::window::SheetFileProblem::kNone);
    for (const ruler::ScriptIndex script : {ruler::kNoAccents, ruler::kUnicode, ruler::kTcvn3}) {
        // Indexed by the script's value, so the names must stay in the order of those values.
        const char* names[] = {"plain", "unicode", "tcvn3"};
        const ProgramRun run =
            RunLookupBinary({"--sheet", path, "--tsv", "--script", names[script]});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        // The expected rows are built from the sheet in memory, not from the file, so a value lost
        // in saving or loading shows up as a difference.
        const std::vector<nox::window::SheetRow> rows = nox::window::SheetRows(House(), script);
        ASSERT_EQ(rows.size(), (2 + 3) * 3u);
        ASSERT_EQ(lines.size(), 1 + rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::vector<std::string> fields = TabFields(lines[1 + i]);
            // A tab left in the door's label would add a field here, and a line break left in it
            // would already have failed the line count above.
            ASSERT_EQ(fields.size(), kSheetFields) << lines[1 + i];
            // Starts at 1 because the label is changed on its way out; the check after the loop
            // covers it.
            for (std::size_t f = 1; f < kSheetFields; ++f) {
                EXPECT_EQ(fields[f], OutputBytes(rows[i][f], script)) << i << " " << f;
            }
        }
        // The TCVN3 text holds one 8-bit code in each UTF-16 unit, so these are code values and
        // not the letters they show as in Unicode.
        EXPECT_EQ(TabFields(lines[1])[0],
                  OutputBytes(ruler::kUnicode == script     ? u"Cửa phòng ngủ"
                              : script == ruler::kNoAccents ? u"Cua phong ngu"
                                                            : u"C\u00F6a ph\u00DFng ng\u00F1",
                              script));
    }
    // The sheet's margin, 3 mm, unless --margin sets another.
    const std::string own = RunLookupBinary({"--sheet", path, "--tsv"}).out;
    // Giving the sheet's own margin changes nothing, while 20 must change at least one row;
    // together they show that --margin is used and replaces the stored value.
    EXPECT_EQ(RunLookupBinary({"--sheet", path, "--tsv", "--margin", "3"}).out, own);
    EXPECT_NE(RunLookupBinary({"--sheet", path, "--tsv", "--margin", "20"}).out, own);
    EXPECT_NE(RunLookupBinary({"--sheet", path}).out.find("Nhà\nmargin 3 mm\n"), std::string::npos);
}

// A sheet's title and labels are the user's text, not the terminal's
// commands: the text and the TSV show their control characters escaped.
TEST_F(SheetOutputTest, ControlCharactersOfTheTitleAndLabelsAreEscaped)
{
    Sheet sheet = House();
    // An escape sequence that would set a terminal's window title, ended by a bell, and then a
    // mark that reverses the direction of the text after it.
    sheet.title = u"\x1b]0;owned\aNhà\u202e";
    // The length is given because the text holds a zero unit, at which a plain pointer would end
    // the string. The seven units are a, 0, b, U+009B, 2, J and U+2066.
    sheet.items[1].label = std::u16string(u"a\0b\u009b2J\u2066", 7);
    const std::string path = Path("hostile.json");
    ASSERT_EQ(nox::window::SaveSheetFile(path, sheet), nox::window::SheetFileProblem::kNone);
    const ProgramRun table = RunLookupBinary({"--sheet", path, "--script", "unicode"});
    const ProgramRun tsv = RunLookupBinary({"--sheet", path, "--tsv", "--script", "unicode"});
    ASSERT_EQ(table.exitStatus, 0) << table.err;
    ASSERT_EQ(tsv.exitStatus, 0) << tsv.err;
    EXPECT_TRUE(table.out.starts_with(R"(\x1b]0;owned\x07Nhà\u202e)"
                                      "\nmargin 3 mm\n"))
        << table.out;
    EXPECT_NE(table.out.find(R"(a\x00b\u009b2J\u2066)"), std::string::npos) << table.out;
    // Index 7 is the bed's first row: the header, then six rows for the door's two dimensions on
    // three rulers.
    EXPECT_EQ(TabFields(Lines(tsv.out)[7])[0], R"(a\x00b\u009b2J\u2066)") << tsv.out;
    for (const std::string& out : {table.out, tsv.out}) {
        // The length 3 makes the zero byte part of the set; without it the set would end after the
        // bell.
        EXPECT_EQ(out.find_first_of(std::string("\x1b\a\0", 3)), std::string::npos);
        // The UTF-8 bytes of U+009B, U+202E and U+2066, which the search for single bytes above
        // does not cover.
        for (const char* control : {"\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa6"})
            EXPECT_EQ(out.find(control), std::string::npos) << control;
    }
}

// A file manager hands over the name as the disk holds it, UTF-8 or not.
TEST_F(SheetOutputTest, ASheetWhoseNameIsNotUtf8)
{
    // A lone 0xE9 followed by a dot is not valid UTF-8, so the name must reach the file system as
    // bytes, without conversion.
    const std::string path = Path("caf\xe9.json");
    ASSERT_EQ(nox::window::SaveSheetFile(path, House()), nox::window::SheetFileProblem::kNone);
    const ProgramRun run = RunLookupBinary({"--sheet", path});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Nhà\nmargin 3 mm\n")) << run.out;
    const ProgramRun missing = RunLookupBinary({"--sheet", Path("nowhere\xe9.json")});
    EXPECT_EQ(missing.exitStatus, 2);
    // In the message the odd byte is written out as \xe9, so the line stays readable text even
    // when the name is not.
    EXPECT_EQ(missing.err,
              "nox-lookup: --sheet \"" + folder.string() + "/nowhere\\xe9.json\" cannot be read\n");
}

TEST_F(SheetOutputTest, ABadSheetFileIsOneLineAndStatus2)
{
    struct Case {
        const char* name;
        std::string bytes;
        // May include the final line break, to show that the message ends there.
        const char* errorPart;
    };
    // Items are counted from 1, so the 1e400 in the second bed is reported in item 2. The margin
    // of 51 belongs to no item, and its message ends without naming one. A version given as the
    // text "1" is neither newer nor valid. The brackets of deep.json are balanced, so it is
    // refused for its depth: 100,000 nested arrays, under a key the sheet does not need, must end
    // in an ordinary error and not exhaust the stack.
    const Case cases[] = {
        {"cut.json", nox::window::SheetJson(House()).substr(0, 100), "is damaged or cut short"},
        {"list.json", "[]", "is not a Nox size sheet"},
        {"new.json", R"({"format":"nox-sheet","version":2})", "newer version"},
        {"sofa.json",
         R"({"format":"nox-sheet","version":1,"title":"","margin_mm":5,)"
         R"("items":[{"label":"","object":"sofa","lengths_mm":[900]}]})",
         "not in the catalogue"},
        {"latin1.json", "\xE9", "is not UTF-8"},
        {"huge.json",
         R"({"format":"nox-sheet","version":1,"title":"","margin_mm":5,"items":[)"
         R"({"label":"","object":"bed","lengths_mm":[900]},)"
         R"({"label":"","object":"bed","lengths_mm":[1e400]}]})",
         "holds a value out of range in item 2"},
        {"wide.json", R"({"format":"nox-sheet","version":1,"title":"","margin_mm":51,"items":[]})",
         "holds a value out of range\n"},
        {"version.json", R"({"format":"nox-sheet","version":"1"})", "has no valid version"},
        {"deep.json",
         R"({"format":"nox-sheet","version":1,"title":"","margin_mm":5,"items":[],"later":)"
             + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "is damaged or cut short"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the program opens it. Binary mode keeps them as they are.
        std::ofstream(Path(c.name), std::ios::binary) << c.bytes;
        const ProgramRun run = RunLookupBinary({"--sheet", Path(c.name)});
        EXPECT_EQ(run.exitStatus, 2) << c.name;
        EXPECT_EQ(run.out, "");
        // Exactly one line, so a file that is wrong in several ways still gives a single message.
        ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("nox-lookup: --sheet \"" + Path(c.name) + "\" "))
            << run.err;
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    }
    // Nothing was written under this name; a file that cannot be opened gives the same status as
    // one with bad content.
    const ProgramRun missing = RunLookupBinary({"--sheet", Path("missing.json")});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace nox::lookup::test
