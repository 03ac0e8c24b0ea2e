/*
 * Stores each ruler's palaces as one delimited text and serves it whole, as records or as fields.
 * The first valid request for a prepared form converts and splits every ruler in every script;
 * from then on the accessors return references into that one static store. Callers may keep those
 * references, and PalaceLookup.cpp does keep pointers to the record vectors, so the store must not
 * change once built.
 */
#include "ruler/PalaceTables.h"

#include <array>

#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"

namespace nox::ruler {
namespace {

// The master copy, in the order of kRulerKinds.
constexpr std::array<std::u16string_view, kRulerKinds.size()> kUnicodeTables{
    u"T;Quý nhân;Quyền lộc;Trung tín;Tác quan;Phát đạt;Thông minh#"
    u"X;Hiểm họa;Án thành;Hỗn nhân;Thất hiếu;Tai họa;Thường bệnh#"
    u"X;Thiên tai;Hoàn tử;Quan tài;Thân tàn;Thất tài;Hệ quả#"
    u"T;Thiên tài;Thi thơ;Văn học;Thanh quý;Tác lộc;Thiên lộc#"
    u"T;Nhân lộc;Trí tồn;Phú quý;Tiến bửu;Thập thiện;Văn chương#"
    u"X;Cô độc;Bạc nghịch;Vô vọng;Ly tán;Tửu thục;Dâm dục#"
    u"X;Thiên tặc;Phong bệnh;Chiêu ôn;Ôn tài;Ngục tù;Quang tài#"
    u"T;Tể tướng;Đại tài;Thi thơ;Hoạch tài;Hiếu tử;Quý nhân",

    u"T;Tài;Tài Đức;Bào Khố;Lục Hợp;Nghênh Phúc#"
    u"X;Bệnh;ThoáI Tài;Công Sự;Lao Chấp;Cô Quả#"
    u"X;Ly;Trường Bệnh;Kiếp Tài;Quan quỉ;Thất thoát#"
    u"T;Nghĩa;Thêm Đinh;ích lợi;Quý tử;Đại cát#"
    u"T;Quan;Thuận khoa;Hoạch Tài;Tấn Đức;Phú Quý#"
    u"X;Kiếp;Từ Biệt;KhoáI khẩu;Ly hương;Thất tài#"
    u"X;Hại;Tai Chí;Từ tuyệt;Lâm Bệnh;Khẩu thiệt#"
    u"T;Bàn;Tài Chí;Đăng khoa;Tiến bảo;Hưng Vượng",

    u"T;Đinh;Phúc Tinh;Cấp Đệ;Tài Vượng;Đăng Khoa#"
    u"X;Hại;Khẩu Thiệt;Lâm Bệnh;Từ Tuyệt;Tai Chí#"
    u"T;Vượng;Thiên Đức;Hỷ Sự;Tiến Bảo;Nạp Phúc#"
    u"X;Khổ;Thất thoát;Quanh Quỉ;Kiếp Tài;Vô Tự#"
    u"T;Nghĩa;Đại Cát;Tài Vượng;ích Lợi;Thiên Khố#"
    u"T;Quan;Phú Quý;Tiến Bảo;Hoạch Tài;Thuận Khoa#"
    u"X;Từ;Ly Hương;Từ Biệt;ThoáI Đinh;Thất Tài#"
    u"T;Hưng;Đông Khoa;Quý Tử;Thêm Đinh;Hương Vượng#"
    u"X;Thất;Cô quả;Lap Chấp;Công Sự;Thoát Tài#"
    u"T;Tài;Nghênh Phúc;Lục Hợp;Tiến Bảo;Tài Đức",
};

// Keeps empty parts, so a field's index never shifts: n separators give n + 1 parts, and a text
// without one comes back as a single part.
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator)
{
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::u16string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The same table at three depths. Each holds its own copy of the characters, so the accessors can
// return any of them by reference without splitting again.
struct PreparedTable {
    std::u16string text;
    std::vector<std::u16string> records;
    std::vector<std::vector<std::u16string>> fields;  // per record
};

PreparedTable Prepare(std::u16string_view unicode, ScriptIndex script)
{
    // The text is converted whole and split afterwards, so '#' and ';' must come through the
    // conversion unchanged, or records and fields would no longer line up between scripts.
    PreparedTable table{InScript(unicode, script), {}, {}};
    table.records = Split(table.text, u'#');
    for (const std::u16string& record : table.records) {
        table.fields.push_back(Split(record, u';'));
    }
    return table;
}

using PreparedTables = std::array<std::array<PreparedTable, kScriptCount>, kRulerKinds.size()>;

const PreparedTables& Prepared()
{
    // Nine tables, three rulers by three scripts. Initialisation of a local static runs once, even
    // when several threads make the first call together.
    static const PreparedTables tables = [] {
        PreparedTables all;
        for (std::size_t kind = 0; kind < kRulerKinds.size(); ++kind) {
            for (ScriptIndex script = 0; script < kScriptCount; ++script) {
                all[kind][script] = Prepare(kUnicodeTables[kind], script);
            }
        }
        return all;
    }();
    return tables;
}

const PreparedTable* Find(double rulerLength, ScriptIndex script)
{
    const RulerKind* kind = FindRulerKind(rulerLength);
    // Both indices are settled before Prepared() is called, so a request for an unknown ruler or
    // script builds nothing.
    if (kind == nullptr || script < 0 || script >= kScriptCount) {
        return nullptr;
    }
    return &Prepared()[kind - kRulerKinds.data()][script];
}

}  // namespace

// Reads the constant directly, without preparing any table.
std::u16string_view UnicodePalaceTable(double rulerLength)
{
    const RulerKind* kind = FindRulerKind(rulerLength);
    return kind != nullptr ? kUnicodeTables[kind - kRulerKinds.data()] : std::u16string_view{};
}

const std::u16string& PalaceTable(double rulerLength, ScriptIndex script)
{
    static const std::u16string none;
    const PreparedTable* table = Find(rulerLength, script);
    return table != nullptr ? table->text : none;
}

const std::vector<std::u16string>& PalaceRecords(double rulerLength, ScriptIndex script)
{
    static const std::vector<std::u16string> none;
    const PreparedTable* table = Find(rulerLength, script);
    return table != nullptr ? table->records : none;
}

const std::vector<std::u16string>& PalaceFields(double rulerLength, ScriptIndex script, int palace)
{
    static const std::vector<std::u16string> none;
    const PreparedTable* table = Find(rulerLength, script);
    // Palace 3 of the 429 mm ruler gives six fields: "T", "Nghĩa" and four sub-division names. A
    // palace outside the table gives an empty list, which the readers in PalaceFields.cpp turn
    // into empty text.
    if (table == nullptr || palace < 0 || palace >= static_cast<int>(table->fields.size())) {
        return none;
    }
    return table->fields[palace];
}

}  // namespace nox::ruler
