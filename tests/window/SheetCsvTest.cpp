/*
 * Checks the CSV output in two steps: the quoting of one field, then a whole sheet compared byte
 * for byte with a hand-written text. The second leans on the first, since a label with quotes, a
 * comma and a line break runs through CsvField's rule as well. Because whole texts are compared, a
 * new column, another row order or a renamed palace in the output means editing kExpected too.
 */
#include "window/SheetCsv.h"

#include <gtest/gtest.h>

#include <string>

namespace nox::window {
namespace {

TEST(CsvField, QuotedOnlyWhenItHoldsACommaAQuoteOrALineBreak)
{
    struct Case {
        std::string_view field;
        std::string_view written;
    };
    // A lone quote comes out as four: it is doubled, then put between two more. Semicolons ask for
    // no quotes, which is why the record column in kExpected, a list joined by semicolons, stands
    // bare.
    const Case cases[] = {
        {"", ""},
        {"Cửa đi", "Cửa đi"},
        {"T;Nhân lộc;Phú quý", "T;Nhân lộc;Phú quý"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
}

// Hand-checked against objects.md: 810 mm is 5.6 mm inside its run on 42.9
// and 4.8 mm on 38.8 (near); a 150 mm riser is bad on 42.9. The label's
// line break stays a bare LF inside its quotes; the lines end in CR LF.
constexpr std::string_view kExpected =
    "\xEF\xBB\xBF"
    "label,object,dimension,length_mm,ruler,role,palace,subdivision,verdict,to_lower_mm,"
    "to_upper_mm,allowed_from_mm,allowed_to_mm,good_below_mm,good_above_mm,record\r\n"
    "\"Cửa \"\"chính\"\", lối\nvào\",door,Chiều rộng,810,522,own,4,2,good,92.3,38.2,723,843,,,"
    "T;Nhân lộc;Trí tồn;Phú quý;Tiến bửu;Thập thiện;Văn chương\r\n"
    "\"Cửa \"\"chính\"\", lối\nvào\",door,Chiều rộng,810,429,other,7,0,good,5.6,101.6,810,906,,,"
    "T;Bàn;Tài Chí;Đăng khoa;Tiến bảo;Hưng Vượng\r\n"
    "\"Cửa \"\"chính\"\", lối\nvào\",door,Chiều rộng,810,388,other,0,3,near,72.8,4.8,743,809,809,"
    "859,T;Đinh;Phúc Tinh;Cấp Đệ;Tài Vượng;Đăng Khoa\r\n"
    "Bậc,step,Chiều cao bậc,150,522,other,2,1,bad,,,,,60,201,"
    "X;Thiên tai;Hoàn tử;Quan tài;Thân tàn;Thất tài;Hệ quả\r\n"
    "Bậc,step,Chiều cao bậc,150,429,own,2,3,bad,,,,,48,166,"
    "X;Ly;Trường Bệnh;Kiếp Tài;Quan quỉ;Thất thoát\r\n"
    "Bậc,step,Chiều cao bậc,150,388,other,3,3,bad,,,,,111,161,"
    "X;Khổ;Thất thoát;Quanh Quỉ;Kiếp Tài;Vô Tự\r\n";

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

}  // namespace
}  // namespace nox::window
