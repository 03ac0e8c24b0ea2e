#include "window/SheetWindowTitle.h"

#include "text/EscapedText.h"
#include "window/AccessibleText.h"
#include "window/SheetTexts.h"

namespace nox::window {
namespace {

// A title bar shows one line; a control character in it would be drawn as a
// box, or reorder the text around it (a right-to-left override).
std::u16string WithoutControls(std::u16string_view name)
{
    std::u16string shown;
    shown.reserve(name.size());
    for (const char16_t c : name) {
        if (!text::IsControlCharacter(c))
            shown.push_back(c);
    }
    return shown;
}

bool NamesSomething(std::u16string_view title)
{
    return title.find_first_not_of(u' ') != std::u16string_view::npos;
}

}  // namespace

std::u16string SheetWindowTitle(std::u16string_view sheetTitle, std::u16string_view fileName,
                                bool modified, ruler::ScriptIndex script)
{
    if (script < 0 || script >= ruler::kScriptCount)
        return {};
    // A title of blanks (or of control characters) names nothing.
    const std::u16string title = WithoutControls(sheetTitle);
    const std::u16string name = NamesSomething(title) ? title : WithoutControls(fileName);
    std::u16string shown(modified ? u"*" : u"");
    if (!name.empty())
        shown.append(name).append(u" - ");
    return shown + AccessibleText(SheetTextsIn(script).title, script);
}

std::u16string SheetDocumentName(std::u16string_view sheetTitle)
{
    const std::u16string title = WithoutControls(sheetTitle);
    return NamesSomething(title) ? title : SheetTextsIn(ruler::kUnicode).title;
}

std::u16string DocumentFileName(std::u16string_view documentName)
{
    std::u16string name(documentName);
    for (char16_t& c : name) {
        if (std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos)
            c = u'-';
    }
    return name;
}

}  // namespace nox::window
