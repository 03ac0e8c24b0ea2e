/*
 * Builds the main window's texts for one script as a single value. Only the caption and the first
 * option go through InScript; the other shown texts and the accessible names are written out here,
 * save the author link, which takes its address from the configuration.
 */
#include "window/MainTexts.h"

#include "config/NoxConfig.h"
#include "ruler/AccessibleText.h"
#include "ruler/ScriptCodec.h"
#include "text/Utf8.h"

namespace nox::window {

namespace {

// The two texts that follow the script, in their Unicode form.
constexpr auto kCaption = u"Nox - Tra thước Lỗ Ban";
constexpr auto kFirstOption = u"Không dấu";

}  // namespace

MainTexts MainTextsIn(ruler::ScriptIndex script)
{
    MainTexts texts{
        .caption = ruler::InScript(kCaption, script),
        .option1 = {ruler::InScript(kFirstOption, script), u"Font Uni", u"Font TCVN"},
        .unit = u"cm",
        .input = u"Input:",
        .authorLink = u"Goto " + text::Utf16FromUtf8(config::AuthorPageAddress),
        .fontLink = u"Download Font",
        .captionName = {},
        .option1Names = {u"No accents", u"Unicode font", u"TCVN3 font"},
        .tbDim0Name = u"Left end of the view in cm",
        .tbDimName = u"Dimension in cm",
        .tbDim1Name = u"Right end of the view in cm",
        .authorLinkName = u"Author's web site",
        .fontLinkName = u"TCVN3 font download page",
        .ptBoxName = u"Ruler view",
        .hScrollName = u"Position over 0 to 15 m",
        .markerReadingName = u"Palaces under the marker",
        .pointerReadoutName = u"Position under the pointer",
    };
    // Filled in last because it is made from the finished caption, whose characters can be read
    // only together with the script they were written in.
    texts.captionName = ruler::AccessibleText(texts.caption, script);
    return texts;
}

}  // namespace nox::window
