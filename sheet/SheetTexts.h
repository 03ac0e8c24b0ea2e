// Every text of the size sheet, in Vietnamese in one of the three scripts,
// with numbers written with the user's decimal mark. The Unicode forms are
// the masters; the others come from the script codec. Numbers and the few
// signs between them are added after the words are put in the script, so
// that they are never taken for TCVN3 codes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "ruler/GoodRun.h"
#include "ruler/Script.h"
#include "sheet/ObjectCheck.h"
#include "sheet/Sheet.h"
#include "sheet/SheetCheck.h"
#include "text/LocaleNumber.h"

namespace nox::sheet {

// The columns of the sheet, in their order. An item's own line fills the
// item, object, ruler, verdict and other-rulers columns; each dimension's
// line fills them all but the object.
enum SheetLineColumn : std::size_t {
    kItemColumn,  // an item's label; a dimension's name
    kObjectColumn,
    kLengthColumn,  // as checked: clear for an opening
    kRoughColumn,   // an opening's rough (masonry) opening
    kRulerColumn,
    kPalaceColumn,
    kSubdivisionColumn,
    kVerdictColumn,
    kDistancesColumn,
    kAllowedColumn,
    kNearestColumn,
    kOtherRulersColumn,
    kMeaningColumn,
    kSheetLineColumns,
};

using SheetLine = std::array<std::u16string, kSheetLineColumns>;

// The fixed texts of the sheet window and its item dialog.
struct SheetTexts {
    std::u16string menu;   // the main window's menu item, with its '&' mnemonic
    std::u16string title;  // the window's title
    SheetLine headings;
    std::u16string add, edit, remove, moveUp, moveDown, open, recent, save, exportCsv;
    std::u16string saveAs;      // saving to a file the user picks, whatever file the sheet is in
    std::u16string sheetTitle;  // the caption of the sheet's title
    std::u16string sheetFiles, csvFiles;  // the file dialogs' filters of sheets and of CSV files
    std::u16string margin;                // the margin box's caption
    std::u16string goodOnAll;             // a size good (or near) on all three rulers
    std::u16string traditionNote;

    std::u16string itemTitle;  // the item dialog's title
    std::u16string label, object, ruler, rough, frame, slack;
    std::u16string ok, cancel;
    std::u16string notCheckable;  // the dialog's word for sizes that cannot be checked

    std::u16string unsavedQuestion;  // closing with changes
    std::u16string saveAnswer, discardAnswer, cancelAnswer;
};

// Empty texts for a script that is not 0 to 2.
SheetTexts SheetTextsIn(ruler::ScriptIndex script);

std::u16string VerdictText(ruler::SizeVerdict verdict, ruler::ScriptIndex script);

// A length in millimetres: whole ones without a decimal, others with one.
std::u16string MillimetreText(double mm, char16_t decimalMark);

// The texts of one length's check on one ruler, as the sheet's lines and the
// reading under the marker show them; each is empty where the check has
// nothing to say, and for a script that is not 0 to 2.

// "52.2": the ruler's length in centimetres.
std::u16string RulerText(double rulerLength, char16_t decimalMark);

// "717.8–848.2": the first and last tenths of a millimetre of the good run.
std::u16string RunText(const ruler::LengthCheck& length, char16_t decimalMark);

// "92.3 / 38.2": the distances to the run's lower and upper edges.
std::u16string DistancesText(const ruler::LengthCheck& length, char16_t decimalMark);

// "723–843", the allowed range of a good or near length; "không có" when none fits.
std::u16string AllowedText(const ruler::LengthCheck& length, ruler::ScriptIndex script);

// "dưới 805, trên 842", the nearest good sizes of a near or bad length.
std::u16string NearestText(const ruler::LengthCheck& length, ruler::ScriptIndex script);

// "dưới 477, trên 1053", two nearest sizes, "không có" for a side without one.
std::u16string BelowAboveText(const std::optional<int>& below, const std::optional<int>& above,
                              ruler::ScriptIndex script);

// The palace's meaning, and the sub-division's after it where it has one.
std::u16string MeaningText(double rulerLength, const ruler::PalacePlace& place,
                           ruler::ScriptIndex script);

// The line of an item: its label (kept in Unicode, shown in the script), its
// object, its verdict on its ruler, and whether it is good on all three.
// An item that cannot be checked says so in the verdict column.
SheetLine ItemLine(const SheetItem& item, const std::optional<ObjectCheck>& check,
                   ruler::ScriptIndex script, char16_t decimalMark);

// The line of one dimension of a checked item, on the object's ruler.
SheetLine DimensionLine(const ObjectCheck& check, std::size_t dimension, ruler::ScriptIndex script,
                        char16_t decimalMark);

// "4 hạng mục: 2 tốt, 1 sát mép, 1 xấu", and the items that could not be checked when
// there are any.
std::u16string SummaryText(const SheetCounts& counts, ruler::ScriptIndex script);

// Why a typed number is refused, as the boxes of sizes and margins say it:
// groups of thousands, two decimal marks, no number; empty for a number and
// for an empty text.
std::u16string NumberProblemText(text::NumberProblem problem, ruler::ScriptIndex script);

// The sheet window's line under its list: why the margin typed is refused,
// else the summary.
std::u16string SheetStatusText(const SheetCounts& counts, text::NumberProblem margin,
                               ruler::ScriptIndex script);

// The item dialog's line under its fields: why the first refused box is
// refused, else that the item cannot be checked; empty when there is nothing
// to say, and only then can the item be accepted.
std::u16string ItemProblemText(std::span<const text::NumberProblem> boxes, bool checkable,
                               ruler::ScriptIndex script);

// "Chiều rộng 81 mm? Có phải 81 cm (810 mm)?" for each size of the item that
// looks like centimetres typed as millimetres; empty for none. A hint: the
// item is accepted as typed.
std::u16string CentimetreHint(const SheetItem& item, ruler::ScriptIndex script,
                              char16_t decimalMark);

// The label a new item gets: its object's name and the next number among the
// sheet's items of that object ("Cửa đi 2"), in Unicode, as labels are kept.
std::u16string NewItemLabel(const Sheet& sheet, const CatalogueObject& object);

}  // namespace nox::sheet
