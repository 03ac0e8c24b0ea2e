/*
 * Builds the status bar's line by putting the file's bare name between two fixed Vietnamese pieces
 * chosen by the notice's kind. The line is joined in Unicode and converted to the chosen script
 * once, at the end, so the file's name is converted with it.
 */
#include "window/StoreNoticeText.h"

#include <string_view>

#include "ruler/ScriptCodec.h"
#include "text/Utf8.h"

namespace nox::window {
namespace {

// The line around the file's name, in Unicode. ASCII quotes: TCVN3 has no curly ones.
struct NoticeParts {
    // Views of string literals, which live as long as the program, so the parts can be handed out
    // by reference.
    std::u16string_view before;
    std::u16string_view after;
};

constexpr NoticeParts kLinesKept{u"Vài dòng trong tệp cài đặt \"",
                                 u"\" không đọc được; chúng vẫn được giữ nguyên."};
constexpr NoticeParts kFileSetAside{u"Tệp cài đặt không đọc được; tệp được cất lại thành \"",
                                    u"\"."};
constexpr NoticeParts kLinksSplit{u"Tệp cài đặt \"",
                                  u"\" có liên kết cứng khác; các liên kết ấy vẫn giữ cài đặt cũ."};

const NoticeParts& PartsOf(settings::StoreNotice::Kind kind)
{
    // There is no default case, so a compiler can warn when a new kind is not handled. A value
    // outside the named kinds falls through to the kLinesKept text.
    switch (kind) {
    case settings::StoreNotice::Kind::kLinesKept:
        break;
    case settings::StoreNotice::Kind::kFileSetAside:
        return kFileSetAside;
    case settings::StoreNotice::Kind::kLinksSplit:
        return kLinksSplit;
    }
    return kLinesKept;
}

std::string_view FileName(std::string_view path)
{
    // Only "/" separates folders here: "/home/a/nox.conf" gives "nox.conf", and a path without a
    // slash is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::u16string StoreNoticeText(const settings::StoreNotice& notice, ruler::ScriptIndex script)
{
    if (script < 0 || script >= ruler::kScriptCount)
        return {};
    const NoticeParts& parts = PartsOf(notice.kind);
    std::u16string line(parts.before);
    // The name arrives as UTF-8 and must become UTF-16 before it can join the line.
    line += text::Utf16FromUtf8(FileName(notice.file));
    line += parts.after;
    return ruler::InScript(line, script);
}

}  // namespace nox::window
