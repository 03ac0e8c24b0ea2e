/*
 * Lists the object catalogue in one pass, either as tab-separated lines under a fixed header or as
 * a left-aligned text table. Both forms share the helpers for dimension names and the measuring
 * word, and keep the same five columns in the same order. The table names the ruler and adds a
 * note where the user may choose another; the tab-separated form gives the ruler's number alone.
 */
#include "tools/nox-lookup/CatalogueReport.h"

#include "tools/nox-lookup/NumberText.h"
#include "tools/nox-lookup/ScriptOutput.h"
#include "tools/nox-lookup/TextTable.h"
#include "window/ObjectCatalogue.h"

namespace nox::lookup {
namespace {

using nox::window::CatalogueObject;

std::u16string Dimensions(const CatalogueObject& object, ruler::ScriptIndex script,
                          std::u16string_view separator)
{
    std::u16string names;
    // QuotedOrder yields indices into object.dimensions, so the stored order need not be the order
    // in which sizes are typed.
    for (const std::size_t index : nox::window::QuotedOrder(object)) {
        if (!names.empty())
            names += separator;
        names += object.dimensions[index].name[script];
    }
    return names;
}

std::u16string Measured(const CatalogueObject& object)
{
    // Every value other than kClear reads as outside, so a further kind of measure would need its
    // own word here.
    return object.measured == nox::window::Measured::kClear ? u"clear" : u"outside";
}

}  // namespace

std::u16string CatalogueReport(ruler::ScriptIndex script, OutputForm form)
{
    const auto& catalogue = nox::window::ObjectCatalogue();
    if (form == OutputForm::Tsv) {
        std::u16string out = u"key\tname\tdimensions\truler\tmeasured\n";
        for (const CatalogueObject& object : catalogue) {
            out += FromAscii(object.key) + u'\t' + object.name[script] + u'\t'
                   + Dimensions(object, script, u",") + u'\t'
                   + FromAscii(RulerNumberText(object.ruler)) + u'\t' + Measured(object) + u'\n';
        }
        return out;
    }
    TextTable table({Align::Left, Align::Left, Align::Left, Align::Left, Align::Left});
    table.AddRow({u"key", u"name", u"dimensions", u"ruler", u"measured"});
    for (const CatalogueObject& object : catalogue) {
        std::u16string rulerText = FromAscii(RulerNameText(object.ruler));
        if (object.rulerChosenByUser)
            rulerText += u", or --ruler";
        table.AddRow({FromAscii(object.key), object.name[script],
                      Dimensions(object, script, u" x "), rulerText, Measured(object)});
    }
    return table.Render();
}

}  // namespace nox::lookup
