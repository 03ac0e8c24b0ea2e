/*
 * Checks the three palace tables as whole strings and as their parsed parts, in every script. A
 * table joins its records with #, and a record joins its verdict, name and sub-divisions with a
 * semicolon. The parameterised tests take the expected sizes and the no-accent text from kTables,
 * join the parsed fields back together and compare the result with the table, and decode TCVN3 to
 * compare it with the Unicode master. Rulers, scripts and palaces that do not exist give empty
 * results.
 */
#include <gtest/gtest.h>

#include <string>

#include "ruler/PalaceTables.h"
#include "ruler/ScriptCodec.h"

namespace nox::ruler {
namespace {

// What one ruler's table has to be: its length in characters, its number of records, the fields in
// each record, and its whole no-accent text. A record with 7 fields has a verdict, a name and five
// sub-divisions.
struct TableCase {
    double rulerLength;
    std::size_t length;
    std::size_t records;
    std::size_t fields;
    std::u16string noAccents;
};

const TableCase kTables[] = {
    {522, 449, 8, 7,
     u"T;Quy nhan;Quyen loc;Trung tin;Tac quan;Phat dat;Thong minh#X;Hiem hoa;An thanh;Hon "
     u"nhan;That hieu;Tai hoa;Thuong benh#X;Thien tai;Hoan tu;Quan tai;Than tan;That tai;He "
     u"qua#T;Thien tai;Thi tho;Van hoc;Thanh quy;Tac loc;Thien loc#T;Nhan loc;Tri ton;Phu "
     u"quy;Tien buu;Thap thien;Van chuong#X;Co doc;Bac nghich;Vo vong;Ly tan;Tuu thuc;Dam "
     u"duc#X;Thien tac;Phong benh;Chieu on;On tai;Nguc tu;Quang tai#T;Te tuong;Dai tai;Thi "
     u"tho;Hoach tai;Hieu tu;Quy nhan"},
    {429, 344, 8, 6,
     u"T;Tai;Tai Duc;Bao Kho;Luc Hop;Nghenh Phuc#X;Benh;ThoaI Tai;Cong Su;Lao Chap;Co Qua#X;"
     u"Ly;Truong Benh;Kiep Tai;Quan qui;That thoat#T;Nghia;Them Dinh;ich loi;Quy tu;Dai "
     u"cat#T;Quan;Thuan khoa;Hoach Tai;Tan Duc;Phu Quy#X;Kiep;Tu Biet;KhoaI khau;Ly "
     u"huong;That tai#X;Hai;Tai Chi;Tu tuyet;Lam Benh;Khau thiet#T;Ban;Tai Chi;Dang "
     u"khoa;Tien bao;Hung Vuong"},
    {388, 431, 10, 6,
     u"T;Dinh;Phuc Tinh;Cap De;Tai Vuong;Dang Khoa#X;Hai;Khau Thiet;Lam Benh;Tu Tuyet;Tai "
     u"Chi#T;Vuong;Thien Duc;Hy Su;Tien Bao;Nap Phuc#X;Kho;That thoat;Quanh Qui;Kiep Tai;Vo "
     u"Tu#T;Nghia;Dai Cat;Tai Vuong;ich Loi;Thien Kho#T;Quan;Phu Quy;Tien Bao;Hoach "
     u"Tai;Thuan Khoa#X;Tu;Ly Huong;Tu Biet;ThoaI Dinh;That Tai#T;Hung;Dong Khoa;Quy "
     u"Tu;Them Dinh;Huong Vuong#X;That;Co qua;Lap Chap;Cong Su;Thoat Tai#T;Tai;Nghenh "
     u"Phuc;Luc Hop;Tien Bao;Tai Duc"},
};

class PalaceTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(PalaceTables, HaveTheirLengthRecordsAndFieldsInEveryScript)
{
    const TableCase& c = GetParam();
    for (ScriptIndex script = 0; script < kScriptCount; ++script) {
        SCOPED_TRACE(script);
        // One length holds for all the scripts because an accented letter takes a single code unit
        // in each of them. An accent stored as a separate combining character would make the
        // Unicode table longer.
        EXPECT_EQ(PalaceTable(c.rulerLength, script).size(), c.length);
        const std::vector<std::u16string>& records = PalaceRecords(c.rulerLength, script);
        ASSERT_EQ(records.size(), c.records);
        std::u16string joined;
        for (std::size_t palace = 0; palace < records.size(); ++palace) {
            const std::vector<std::u16string>& fields =
                PalaceFields(c.rulerLength, script, static_cast<int>(palace));
            ASSERT_EQ(fields.size(), c.fields);
            EXPECT_TRUE(fields[0] == u"T" || fields[0] == u"X");
            std::u16string record = fields[0];
            for (std::size_t f = 1; f < fields.size(); ++f) {
                record += u';' + fields[f];
            }
            EXPECT_EQ(record, records[palace]);
            joined += (palace == 0 ? u"" : u"#") + records[palace];
        }
        EXPECT_EQ(joined, PalaceTable(c.rulerLength, script));
    }
}

TEST_P(PalaceTables, WithoutAccentsAreTheNoAccentTable)
{
    const TableCase& c = GetParam();
    EXPECT_EQ(PalaceTable(c.rulerLength, kNoAccents), c.noAccents);
    EXPECT_EQ(PalaceTable(c.rulerLength, kUnicode), UnicodePalaceTable(c.rulerLength));
}

// Decoding TCVN3 gives the Unicode table back, except the one capital with a
// tone mark, which VN3 cannot write.
TEST_P(PalaceTables, Tcvn3DecodesToTheUnicodeTableButForAnThanh)
{
    const TableCase& c = GetParam();
    std::u16string expected(UnicodePalaceTable(c.rulerLength));
    if (c.rulerLength == 522) {
        const std::size_t at = expected.find(u"Án thành");
        // Guards the index below: with npos the write would fall outside the string.
        ASSERT_NE(at, std::u16string::npos);
        expected[at] = u'á';
    }
    const std::u16string& tcvn3 = PalaceTable(c.rulerLength, kTcvn3);
    EXPECT_EQ(FromTcvn3(tcvn3), expected);
    // TCVN3 is a one-byte code kept here in 16-bit characters, so the upper byte has to stay zero.
    for (char16_t code : tcvn3) {
        EXPECT_LE(code, 0xFF);
    }
}

INSTANTIATE_TEST_SUITE_P(Rulers, PalaceTables, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             // The cast drops the decimals: std::to_string of the double 522 gives
                             // 522.000000, and a dot is not allowed in a test name.
                             return "Ruler"
                                    + std::to_string(static_cast<int>(info.param.rulerLength));
                         });

TEST(PalaceTablesTcvn3, Palace1Of522DecodesWithSmallAnThanh)
{
    const std::u16string& record = PalaceRecords(522, kTcvn3)[1];
    EXPECT_EQ(FromTcvn3(record), u"X;Hiểm họa;án thành;Hỗn nhân;Thất hiếu;Tai họa;Thường bệnh");
    // Field 0 is the verdict and field 1 the name, so [2][0] is the first letter of the first
    // sub-division.
    EXPECT_EQ(PalaceFields(522, kTcvn3, 1)[2][0], 0xB8);
}

TEST(PalaceTablesTcvn3, KeepsTheCapitalsWithoutToneMarks)
{
    EXPECT_EQ(PalaceFields(522, kTcvn3, 6)[4][0], 0xA4);  // "Ôn tài"
    EXPECT_EQ(PalaceFields(522, kTcvn3, 7)[2][0], 0xA7);  // "Đại tài"
    EXPECT_EQ(PalaceFields(388, kTcvn3, 0)[1][0], 0xA7);  // "Đinh"
}

TEST(PalaceTablesUnknown, AreEmpty)
{
    // 52.2 is a length in centimetres where millimetres are expected. 3 is the first script index
    // past the end, and palace 8 the first one past the eight of this ruler.
    EXPECT_TRUE(UnicodePalaceTable(500).empty());
    EXPECT_TRUE(PalaceTable(52.2, kUnicode).empty());
    EXPECT_TRUE(PalaceTable(522, 3).empty());
    EXPECT_TRUE(PalaceTable(522, -1).empty());
    EXPECT_TRUE(PalaceRecords(500, kUnicode).empty());
    EXPECT_TRUE(PalaceFields(522, kUnicode, 8).empty());
    EXPECT_TRUE(PalaceFields(388, kUnicode, -1).empty());
}

}  // namespace
}  // namespace nox::ruler
