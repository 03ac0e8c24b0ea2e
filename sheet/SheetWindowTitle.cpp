/*
 * Builds the sheet window's caption: a star if there are changes, then the sheet's title or, when
 * that is blank, its file name, then the window's own title put through AccessibleText.
 */
#include "sheet/SheetWindowTitle.h"

#include "ruler/AccessibleText.h"
#include "sheet/SheetTexts.h"

namespace nox::sheet {

std::u16string SheetWindowTitle(std::u16string_view sheetTitle, std::u16string_view fileName,
                                bool modified, ruler::ScriptIndex script)
{
    if (script < 0 || script >= ruler::kScriptCount)
        return {};
    // A title of blanks names nothing.
    const bool titled = sheetTitle.find_first_not_of(u" \t") != std::u16string_view::npos;
    const std::u16string_view name = titled ? sheetTitle : fileName;
    // With neither a title nor a file name, the star stands directly before the window's title.
    std::u16string shown(modified ? u"*" : u"");
    if (!name.empty())
        shown.append(name).append(u" - ");
    return shown + ruler::AccessibleText(SheetTextsIn(script).title, script);
}

}  // namespace nox::sheet
