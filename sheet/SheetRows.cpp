/*
 * Flattens a sheet into rows of text that other programs can read. SheetRows checks each item
 * afresh with the sheet's margin and hands the good and bad alike to AddItemRows, which writes one
 * row per dimension and ruler. Numbers keep the same form whatever the script; the script affects
 * the label, the dimension's name and the palace record.
 */
#include "sheet/SheetRows.h"

#include <array>
#include <charconv>
#include <optional>

#include "ruler/FixedScript.h"
#include "ruler/PalaceLookup.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "text/OneDecimal.h"

namespace nox::sheet {
namespace {

using ruler::SizeVerdict;

// A double's shortest form takes at most 24 characters, so to_chars has room and its error code
// need not be read.
constexpr std::size_t kNumberChars = 32;

// Widens byte by byte, which is right for ASCII only: digits and catalogue keys.
std::u16string Ascii(std::string_view text) { return {text.begin(), text.end()}; }

// The shortest text that reads back as the same double: 810, 812.3.
std::u16string Millimetres(double mm)
{
    std::array<char, kNumberChars> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), mm).ptr;
    return Ascii({buffer.data(), end});
}

std::u16string WholeNumber(long long value) { return Ascii(std::to_string(value)); }

std::u16string Optional(const std::optional<int>& mm)
{
    // A missing value becomes an empty cell, which a reader can tell from 0.
    return mm ? WholeNumber(*mm) : std::u16string();
}

void AddItemRows(const SheetItem& item, const ObjectCheck& check, ruler::ScriptIndex script,
                 std::vector<SheetRow>& rows)
{
    const ruler::FixedScript query(script);
    const std::u16string label = ruler::InScript(item.label, script);
    for (const DimensionCheck& dimension : check.dimensions) {
        // An item with two dimensions gives 2 × 3 = 6 rows.
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            const double rulerLength = ruler::kRulerKinds[r].length;
            const ruler::LengthCheck& length = dimension.byRuler[r];
            SheetRow row;
            row[0] = label;
            row[1] = Ascii(item.objectKey);
            row[2] = dimension.dimension->name[script];
            row[3] = Millimetres(dimension.clearMm);
            // The rulers are whole millimetres (522, 429, 388), so the cast loses nothing.
            row[4] = WholeNumber(static_cast<long long>(rulerLength));
            row[5] = r == dimension.own ? u"own" : u"other";
            row[6] = WholeNumber(length.place.palace);
            row[7] = WholeNumber(length.place.subdivision);
            row[8] = VerdictName(length.verdict);
            // Cells skipped here stay empty strings, so the later columns keep their positions.
            if (length.distances) {
                row[9] = text::OneDecimal(length.distances->toLowerMm, u'.');
                row[10] = text::OneDecimal(length.distances->toUpperMm, u'.');
            }
            if (length.allowed) {
                row[11] = WholeNumber(length.allowed->first);
                row[12] = WholeNumber(length.allowed->last);
            }
            row[13] = Optional(length.nearestBelow);
            row[14] = Optional(length.nearestAbove);
            row[15] = ruler::PalaceRecordAt(query, rulerLength, dimension.clearMm);
            rows.push_back(std::move(row));
        }
    }
}

}  // namespace

std::u16string_view VerdictName(SizeVerdict verdict)
{
    switch (verdict) {
    case SizeVerdict::kGood:
        return u"good";
    case SizeVerdict::kNear:
        return u"near";
    case SizeVerdict::kBad:
        break;
    }
    return u"bad";
}

std::vector<SheetRow> SheetRows(const Sheet& sheet, ruler::ScriptIndex script)
{
    std::vector<SheetRow> rows;
    // Tested before any work, since the script is used as an index into the names.
    if (script < 0 || script >= ruler::kScriptCount) {
        return rows;
    }
    for (const SheetItem& item : sheet.items) {
        // An item that cannot be checked adds no rows, so a row's number does not lead back to its
        // item.
        if (const std::optional<ObjectCheck> check = CheckObject(EntryOf(item), sheet.marginMm)) {
            AddItemRows(item, *check, script, rows);
        }
    }
    return rows;
}

}  // namespace nox::sheet
