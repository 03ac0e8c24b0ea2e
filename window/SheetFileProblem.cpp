#include "window/SheetFileProblem.h"

#include <array>
#include <cstddef>
#include <string>

#include "ruler/ScriptCodec.h"
#include "ruler/ScriptTexts.h"

namespace nox::window {
namespace {

// The line around the file's name: before it and after it.
struct MessageParts {
    std::u16string_view before;
    std::u16string_view after;
};

// Where the item a problem is in goes, if there is one.
constexpr std::u16string_view kItemPlace = u"%1";

// Indexed by SheetFileProblem. ASCII quotes: TCVN3 has no curly ones.
constexpr std::array<MessageParts, 16> kParts{{
    {u"", u""},
    {u"Không đọc được tệp \"", u"\"."},
    {u"Tệp \"", u"\" lớn quá 4 MiB, không phải bảng kích thước."},
    {u"Tệp \"", u"\" không phải văn bản UTF-8, không phải bảng kích thước."},
    {u"Tệp \"", u"\" bị hỏng hoặc bị cắt cụt, không đọc được bảng kích thước."},
    {u"Tệp \"", u"\" không phải bảng kích thước của Nox."},
    {u"Tệp \"", u"\" do phiên bản Nox mới hơn ghi; hãy cập nhật Nox để mở."},
    {u"Tệp \"", u"\" có số đo hoặc mục không hợp lệ, không mở được."},
    {u"Tệp \"", u"\" có vật không có trong danh mục, không mở được."},
    // Faults of a well-formed sheet, each with its own line.
    {u"Tệp \"", u"\" có giá trị ngoài khoảng cho phép%1, không mở được."},
    {u"Tệp \"", u"\" không có số phiên bản hợp lệ, không mở được."},
    {u"Không ghi được tệp \"", u"\"; tệp cũ vẫn giữ nguyên."},
    {u"Tệp \"", u"\" chỉ đọc, không được ghi; tệp vẫn giữ nguyên."},
    {u"Không ghi vào \"", u"\": đó là thư mục hoặc tệp đặc biệt, không phải tệp thường."},
    {u"Đã lưu tệp \"", u"\"; các liên kết cứng khác của tệp vẫn giữ nội dung cũ."},
    {u"Không ghi vào \"", u"\": đó là chính tệp bảng kích thước."},
}};

struct ScriptParts {
    ruler::ScriptTexts before;
    ruler::ScriptTexts after;
};

// " ở hạng mục 3": the item, by its place in the sheet as the window lists it.
std::u16string InItem(std::size_t item, ruler::ScriptIndex script)
{
    static const ruler::ScriptTexts words = ruler::InEveryScript(u" ở hạng mục ");
    const std::string number = std::to_string(item);
    return words[script] + std::u16string(number.begin(), number.end());
}

const std::array<ScriptParts, kParts.size()>& PartsInEveryScript()
{
    // The first call fills the table and later calls return the same one; C++ runs this
    // initialiser once even when threads race to it.
    static const std::array<ScriptParts, kParts.size()> parts = [] {
        std::array<ScriptParts, kParts.size()> all;
        for (std::size_t i = 0; i < kParts.size(); ++i) {
            all[i] = {ruler::InEveryScript(kParts[i].before),
                      ruler::InEveryScript(kParts[i].after)};
        }
        return all;
    }();
    return parts;
}

// A name with a line break in it would break the one line.
std::u16string OnOneLine(std::u16string_view name)
{
    std::u16string line(name);
    for (char16_t& c : line) {
        // Each break becomes one space, so a name holding "\r\n" gets two.
        if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029') {
            c = u' ';
        }
    }
    return line;
}

}  // namespace

bool IsWritten(SheetFileProblem problem)
{
    return problem == SheetFileProblem::kNone || problem == SheetFileProblem::kLinkSplit;
}

std::u16string SheetFileMessage(SheetFileProblem problem, std::u16string_view fileName,
                                ruler::ScriptIndex script, std::size_t item)
{
    const auto index = static_cast<std::size_t>(problem);
    if (problem == SheetFileProblem::kNone || index >= kParts.size() || script < 0
        || script >= ruler::kScriptCount) {
        return {};
    }
    const ScriptParts& parts = PartsInEveryScript()[index];
    std::u16string after = parts.after[script];
    if (const std::size_t at = after.find(kItemPlace); at != std::u16string::npos) {
        after.replace(at, kItemPlace.size(), item > 0 ? InItem(item, script) : u"");
    }
    return parts.before[script] + ruler::InScript(OnOneLine(fileName), script) + after;
}

}  // namespace nox::window
