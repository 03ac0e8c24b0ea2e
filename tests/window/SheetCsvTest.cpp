#include "window/SheetCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nox::window {
namespace {

TEST(CsvField, QuotedOnlyWhenItHoldsASeparatorAQuoteOrALineBreak)
{
    struct Case {
        std::string_view field;
        std::string_view written;
    };
    const Case cases[] = {
        {"", ""},
        {"Cửa đi", "Cửa đi"},
        {"T;Nhân lộc;Phú quý", "\"T;Nhân lộc;Phú quý\""},
        {"a,b", "\"a,b\""},
        {"a\tb", "\"a\tb\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
}

// Nox's own numbers, a negative one among them, are written as they are, so
// that a spreadsheet reads them as numbers.
TEST(CsvField, NumbersStayNumbers)
{
    for (const std::string_view number : {"-4.8", "+5", "810", "-0.5e3"}) {
        EXPECT_EQ(CsvField(number), number);
    }
}

TEST(CsvTextField, TextThatASpreadsheetWouldTakeForAFormulaIsNeutralised)
{
    struct Case {
        std::string_view field;
        std::string_view written;
    };
    const Case cases[] = {
        {"=1+2", "\"'=1+2\""},
        {"+1", "\"'+1\""},
        {"-5", "\"'-5\""},
        {"@SUM(A1:A9)", "\"'@SUM(A1:A9)\""},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {"=HYPERLINK(\"http://x\",\"a\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\""},
        {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
        // Elsewhere than at the start, those characters are plain text.
        {"Cửa = 810", "Cửa = 810"},
        {"a-b", "a-b"},
        {"a;=1", "\"a;=1\""},
        {"", ""},
        {"'=1", "'=1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvTextField(c.field), c.written) << c.field;
    }
}

// Hand-checked against objects.md: 810 mm is 5.6 mm inside its run on 42.9
// and 4.8 mm on 38.8 (near); a 150 mm riser is bad on 42.9. The label's
// line break stays a bare LF inside its quotes; the lines end in CR LF; the
// record, which holds semicolons, is quoted.
constexpr std::string_view kExpected =
    "\xEF\xBB\xBF"
    "label,object,dimension,length_mm,ruler,role,palace,subdivision,verdict,to_lower_mm,"
    "to_upper_mm,allowed_from_mm,allowed_to_mm,good_below_mm,good_above_mm,record\r\n"
    "\"Cửa \"\"chính\"\", lối\nvào\",door,Chiều rộng,810,522,own,4,2,good,92.3,38.3,723,843,,,"
    "\"T;Nhân lộc;Trí tồn;Phú quý;Tiến bửu;Thập thiện;Văn chương\"\r\n"
    "\"Cửa \"\"chính\"\", lối\nvào\",door,Chiều rộng,810,429,other,7,0,good,5.6,101.6,810,906,,,"
    "\"T;Bàn;Tài Chí;Đăng khoa;Tiến bảo;Hưng Vượng\"\r\n"
    "\"Cửa \"\"chính\"\", lối\nvào\",door,Chiều rộng,810,388,other,0,3,near,72.8,4.8,743,809,809,"
    "859,\"T;Đinh;Phúc Tinh;Cấp Đệ;Tài Vượng;Đăng Khoa\"\r\n"
    "Bậc,step,Chiều cao bậc,150,522,other,2,1,bad,,,,,60,201,"
    "\"X;Thiên tai;Hoàn tử;Quan tài;Thân tàn;Thất tài;Hệ quả\"\r\n"
    "Bậc,step,Chiều cao bậc,150,429,own,2,3,bad,,,,,48,166,"
    "\"X;Ly;Trường Bệnh;Kiếp Tài;Quan quỉ;Thất thoát\"\r\n"
    "Bậc,step,Chiều cao bậc,150,388,other,3,3,bad,,,,,111,161,"
    "\"X;Khổ;Thất thoát;Quanh Quỉ;Kiếp Tài;Vô Tự\"\r\n";

TEST(SheetCsv, OneRowPerItemDimensionAndRulerAfterAMarkAndAHeader)
{
    SheetItem door;
    door.label = u"Cửa \"chính\", lối\nvào";
    door.objectKey = "door";
    // One length only, though a door also has a height: the dimension without a size gives no row.
    // Two items with one length each, on three rulers, make the six rows of kExpected.
    door.lengthsMm = {810};
    SheetItem riser;
    riser.label = u"Bậc";
    riser.objectKey = "step";
    riser.lengthsMm = {150};
    const Sheet sheet{u"Nhà", 5, {door, riser}};
    EXPECT_EQ(SheetCsv(sheet), kExpected);
}

// A label that is a formula reaches the spreadsheet as text, on every row of
// its item; the numbers beside it stay numbers.
TEST(SheetCsv, ALabelThatIsAFormulaIsWrittenAsText)
{
    SheetItem riser;
    riser.label = u"=HYPERLINK(\"http://x\";\"Bậc\")";
    riser.objectKey = "step";
    riser.lengthsMm = {150};
    const std::string csv = SheetCsv(Sheet{u"Nhà", 5, {riser}});
    std::vector<std::string> lines;
    for (std::size_t from = 0, end; (end = csv.find("\r\n", from)) != std::string::npos;
         from = end + 2) {
        lines.push_back(csv.substr(from, end - from));
    }
    ASSERT_EQ(lines.size(), 4u) << csv;  // the header and one row per ruler
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with(
            "\"'=HYPERLINK(\"\"http://x\"\";\"\"Bậc\"\")\",step,Chiều cao bậc,150,"))
            << lines[i];
    }
    EXPECT_NE(csv.find(",522,other,2,1,bad,,,,,60,201,"), std::string::npos);
}

}  // namespace
}  // namespace nox::window
