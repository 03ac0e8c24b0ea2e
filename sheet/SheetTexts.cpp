/*
 * Words everything the sheet window shows, in the script asked for. Fixed words are converted once
 * and kept in TheWords; labels and messages are converted when asked for. ItemLine and
 * DimensionLine build the table's lines from a finished ObjectCheck by way of the smaller text
 * functions, while the problem and hint functions work on what the user typed. Nothing here runs a
 * check, so the caller must pass checks that belong to the sheet as it stands. Empty text means
 * there is nothing to say, or a script out of range.
 */
#include "sheet/SheetTexts.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "ruler/PalaceFields.h"
#include "ruler/PalaceMeanings.h"
#include "ruler/PalaceTables.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"
#include "ruler/ScriptTexts.h"
#include "ruler/Units.h"
#include "sheet/ObjectCatalogue.h"
#include "sheet/SheetFileType.h"
#include "text/OneDecimal.h"

namespace nox::sheet {
namespace {

using ruler::InEveryScript;
using ruler::InScript;
using ruler::ScriptIndex;
using ruler::ScriptTexts;

constexpr char16_t kRangeDash = u'\u2013';  // beyond Latin-1, so never a TCVN3 code

// The script serves as an index into ScriptTexts, so this test has to come before the first
// lookup.
bool IsScript(ScriptIndex script) { return script >= 0 && script < ruler::kScriptCount; }

// The words of every line, put in each script once.
struct Words {
    ScriptTexts good = InEveryScript(u"Tốt");
    ScriptTexts near = InEveryScript(u"Sát mép");
    ScriptTexts bad = InEveryScript(u"Xấu");
    ScriptTexts notChecked = InEveryScript(u"Không kiểm tra được");
    ScriptTexts none = InEveryScript(u"không có");
    ScriptTexts goodOnAll = InEveryScript(u"Tốt trên cả ba thước");
    ScriptTexts nearest = InEveryScript(u"dưới %1, trên %2");
    ScriptTexts summary = InEveryScript(u"%1 hạng mục: %2 tốt, %3 sát mép, %4 xấu");
    ScriptTexts summaryUnchecked = InEveryScript(u", %1 không kiểm tra được");
    // %2 stands here twice and Fill puts the same argument in both places: an entry of 81 is
    // quoted as 81 mm, then as 81 cm, with 810 mm as %3.
    ScriptTexts centimetreHint = InEveryScript(u"%1 %2 mm? Có phải %2 cm (%3 mm)?");
};

// Callers check the script first.
const Words& TheWords()
{
    // Built at the first call and kept until the program ends, so references into it stay valid;
    // the language makes this first construction happen once even with several threads.
    static const Words words;
    return words;
}

// The template with %1, %2, ... replaced by the arguments in their order.
std::u16string Fill(std::u16string_view pattern, std::initializer_list<std::u16string> arguments)
{
    std::u16string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only % and one digit from 1 up to the number of arguments counts as a placeholder.
        // Anything else is copied as it stands: with two arguments %3 stays %3, and %10 reads as
        // %1 followed by 0.
        const bool placeholder = pattern[i] == u'%' && i + 1 < pattern.size()
                                 && pattern[i + 1] >= u'1'
                                 && std::size_t(pattern[i + 1] - u'1') < arguments.size();
        if (placeholder) {
            // The argument goes straight to the output and is not scanned again, so a % inside it
            // does no harm.
            filled += *(arguments.begin() + (pattern[i + 1] - u'1'));
            // Steps onto the digit; the loop's own increment then passes it.
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::u16string Whole(int mm)
{
    const std::string digits = std::to_string(mm);
    return {digits.begin(), digits.end()};
}

}  // namespace

SheetTexts SheetTextsIn(ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    const auto in = [script](std::u16string_view unicode) { return InScript(unicode, script); };
    // Designated initialisers must keep the order in which SheetTexts declares its members, so a
    // new text goes in at the same place in both. The thirteen headings run from item to meaning,
    // one for each column that ItemLine and DimensionLine fill. The file patterns are joined on
    // after the conversion, since a file dialog has to get them unchanged.
    return {
        .menu = in(u"&Bảng kích thước"),
        .title = in(u"Bảng kích thước"),
        .headings = {in(u"Hạng mục"), in(u"Loại"), in(u"Kích thước (mm)"), in(u"Lỗ tường (mm)"),
                     in(u"Thước (cm)"), in(u"Cung"), in(u"Cung nhỏ"), in(u"Đánh giá"),
                     in(u"Cách mép dưới/trên (mm)"), in(u"Cho phép (mm)"),
                     in(u"Cỡ tốt gần nhất (mm)"), in(u"Trên thước khác"), in(u"Ý nghĩa")},
        .add = in(u"Thêm"),
        .edit = in(u"Sửa"),
        .remove = in(u"Xóa"),
        .moveUp = in(u"Lên"),
        .moveDown = in(u"Xuống"),
        .open = in(u"Mở..."),
        .recent = in(u"Mở lại"),
        .save = in(u"Lưu"),
        .exportCsv = in(u"Xuất CSV..."),
        .saveAs = in(u"Lưu thành..."),
        .sheetTitle = in(u"Tên bảng:"),
        .sheetFiles = in(u"Bảng kích thước") + u" (" + std::u16string(kSheetFilePatterns) + u")",
        .csvFiles = in(u"Bảng tính CSV (*.csv)"),
        .margin = in(u"Cách mép ít nhất (mm):"),
        .goodOnAll = TheWords().goodOnAll[script],
        .traditionNote = ruler::TraditionNote(script),
        .itemTitle = in(u"Hạng mục"),
        .label = in(u"Tên:"),
        .object = in(u"Loại:"),
        .ruler = in(u"Thước:"),
        .rough = in(u"Nhập kích thước lỗ tường"),
        .frame = in(u"Bề rộng khung (mm):"),
        .slack = in(u"Khe lắp (mm):"),
        .ok = in(u"Đồng ý"),
        .cancel = in(u"Hủy"),
        .notCheckable = in(u"Kích thước chưa kiểm tra được"),
        .unsavedQuestion = in(u"Bảng kích thước có thay đổi chưa lưu. Lưu lại không?"),
        .saveAnswer = in(u"Lưu"),
        .discardAnswer = in(u"Bỏ thay đổi"),
        .cancelAnswer = in(u"Hủy"),
    };
}

std::u16string VerdictText(ruler::SizeVerdict verdict, ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    switch (verdict) {
    case ruler::SizeVerdict::kGood:
        return TheWords().good[script];
    case ruler::SizeVerdict::kNear:
        return TheWords().near[script];
    case ruler::SizeVerdict::kBad:
        break;
    }
    return TheWords().bad[script];
}

std::u16string MillimetreText(double mm, char16_t decimalMark)
{
    // The size limit comes before the cast, because converting a double that does not fit an int
    // is undefined. Whole lengths lose their decimal, so 810 shows as 810, while 812.5 with a
    // comma as mark shows as 812,5.
    if (std::isfinite(mm) && mm == std::trunc(mm) && std::fabs(mm) < 1e9)
        return Whole(static_cast<int>(mm));
    return text::OneDecimal(mm, decimalMark);
}

std::u16string RulerText(double rulerLength, char16_t decimalMark)
{
    // Rulers are held in millimetres but shown in centimetres: 522 gives 52.2.
    return text::OneDecimal(rulerLength / ruler::kMmPerCm, decimalMark);
}

std::u16string RunText(const ruler::LengthCheck& length, char16_t decimalMark)
{
    if (!length.run)
        return {};
    // The ends printed are those that ShownRun settles on, not the raw edges of the run.
    const ruler::TenthRange shown = ruler::ShownRun(*length.run);
    return text::OneDecimal(shown.first, decimalMark) + kRangeDash
           + text::OneDecimal(shown.last, decimalMark);
}

std::u16string DistancesText(const ruler::LengthCheck& length, char16_t decimalMark)
{
    // A bad length has no distances to the edges of a good run, so its cell stays empty.
    if (!length.distances)
        return {};
    return text::OneDecimal(length.distances->toLowerMm, decimalMark) + u" / "
           + text::OneDecimal(length.distances->toUpperMm, decimalMark);
}

std::u16string AllowedText(const ruler::LengthCheck& length, ScriptIndex script)
{
    // An empty text and "none" differ here. A bad length has no range to speak of and gets
    // nothing, while a good or near one whose run holds no whole millimetre far enough from the
    // edges says that there is none.
    if (!IsScript(script) || length.verdict == ruler::SizeVerdict::kBad)
        return {};
    return length.allowed ? Whole(length.allowed->first) + kRangeDash + Whole(length.allowed->last)
                          : TheWords().none[script];
}

std::u16string NearestText(const ruler::LengthCheck& length, ScriptIndex script)
{
    // Only a good length goes without suggestions; a near one gets them as a bad one does.
    if (length.verdict == ruler::SizeVerdict::kGood)
        return {};
    return BelowAboveText(length.nearestBelow, length.nearestAbove, script);
}

std::u16string BelowAboveText(const std::optional<int>& below, const std::optional<int>& above,
                              ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    // A side without a good size is named as "none", so the sentence keeps both its halves.
    const auto side = [script](const std::optional<int>& mm) {
        return mm ? Whole(*mm) : TheWords().none[script];
    };
    return Fill(TheWords().nearest[script], {side(below), side(above)});
}

std::u16string MeaningText(double rulerLength, const ruler::PalacePlace& place, ScriptIndex script)
{
    std::u16string meaning = ruler::PalaceMeaning(rulerLength, place.palace, script);
    const std::u16string& sub =
        ruler::SubdivisionMeaning(rulerLength, place.palace, place.subdivision, script);
    // The separator is added only with a second part, so a meaning never ends in a stray
    // semicolon.
    if (!sub.empty())
        meaning += u"; " + sub;
    return meaning;
}

SheetLine ItemLine(const SheetItem& item, const std::optional<ObjectCheck>& check,
                   ScriptIndex script, char16_t decimalMark)
{
    SheetLine row;
    if (!IsScript(script))
        return row;
    // The label is the user's own text and is converted here; the catalogue's names are already
    // held in each script and only looked up.
    row[kItemColumn] = InScript(item.label, script);
    // An unknown key leaves this cell empty. CheckObject gives no check for such an item, so the
    // line then ends at the branch below.
    if (const CatalogueObject* object = FindObject(item.objectKey))
        row[kObjectColumn] = object->name[script];
    // The label and object are filled in before this return, so the user can see which item could
    // not be checked.
    if (!check) {
        row[kVerdictColumn] = TheWords().notChecked[script];
        return row;
    }
    row[kRulerColumn] = RulerText(check->ruler, decimalMark);
    row[kVerdictColumn] = VerdictText(check->verdict, script);
    // The flag rules out bad palaces only, so this text can stand beside a verdict of near.
    if (check->goodOnAllRulers)
        row[kOtherRulersColumn] = TheWords().goodOnAll[script];
    return row;
}

SheetLine DimensionLine(const ObjectCheck& check, std::size_t dimension, ScriptIndex script,
                        char16_t decimalMark)
{
    SheetLine row;
    // A dimension past the end gives an empty line, as a script out of range does.
    if (!IsScript(script) || dimension >= check.dimensions.size())
        return row;
    const DimensionCheck& d = check.dimensions[dimension];
    const ruler::LengthCheck& own = d.Own();
    // The dimension's name takes the column that holds the label in the item's own line.
    row[kItemColumn] = d.dimension->name[script];
    row[kLengthColumn] = MillimetreText(d.clearMm, decimalMark);
    // Only an opening's dimension has a rough size; for others the cell stays empty.
    if (d.roughMm)
        row[kRoughColumn] = MillimetreText(*d.roughMm, decimalMark);
    row[kRulerColumn] = RulerText(check.ruler, decimalMark);
    // One lookup serves both names below; it must use the same ruler and palace as the verdict, or
    // the names would not fit it.
    const std::vector<std::u16string>& fields =
        ruler::PalaceFields(check.ruler, script, own.place.palace);
    row[kPalaceColumn] = ruler::PalaceName(fields);
    row[kSubdivisionColumn] = ruler::SubdivisionName(fields, own.place.subdivision);
    row[kVerdictColumn] = VerdictText(own.verdict, script);
    row[kDistancesColumn] = DistancesText(own, decimalMark);
    row[kAllowedColumn] = AllowedText(own, script);
    row[kNearestColumn] = NearestText(own, script);
    std::u16string others;
    for (std::size_t r = 0; r < d.byRuler.size(); ++r) {
        // The object's own ruler already has its columns, so only the other two are listed, such
        // as "42.9: Tốt; 38.8: Xấu".
        if (r == d.own)
            continue;
        if (!others.empty())
            others += u"; ";
        others += RulerText(ruler::kRulerKinds[r].length, decimalMark) + u": "
                  + VerdictText(d.byRuler[r].verdict, script);
    }
    row[kOtherRulersColumn] = others;
    row[kMeaningColumn] = MeaningText(check.ruler, own.place, script);
    return row;
}

std::u16string SummaryText(const SheetCounts& counts, ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    // The total is the sum of the four counts, so it cannot disagree with them: 3 good, 1 near, 0
    // bad and 1 unchecked give 5 items. The unchecked part is added only when there is something
    // to report.
    const int items = counts.good + counts.near + counts.bad + counts.unchecked;
    std::u16string text = Fill(TheWords().summary[script], {Whole(items), Whole(counts.good),
                                                            Whole(counts.near), Whole(counts.bad)});
    if (counts.unchecked > 0)
        text += Fill(TheWords().summaryUnchecked[script], {Whole(counts.unchecked)});
    return text;
}

std::u16string NumberProblemText(text::NumberProblem problem, ScriptIndex script)
{
    if (!IsScript(script))
        return {};
    switch (problem) {
    case text::NumberProblem::kNone:
    // An empty box gives no message of its own. Callers take empty text as no complaint, so
    // SheetStatusText goes on to the summary and ItemProblemText to the next box.
    case text::NumberProblem::kEmpty:
        break;
    case text::NumberProblem::kNotANumber:
        return InScript(u"Đây không phải là một số.", script);
    case text::NumberProblem::kGroupSeparators:
        return InScript(u"Không dùng dấu phân cách hàng nghìn: gõ các chữ số liền nhau, với "
                        u"một dấu thập phân (. hoặc ,).",
                        script);
    case text::NumberProblem::kTwoMarks:
        return InScript(u"Số chỉ được có một dấu thập phân (. hoặc ,).", script);
    }
    return {};
}

std::u16string SheetStatusText(const SheetCounts& counts, text::NumberProblem margin,
                               ScriptIndex script)
{
    std::u16string why = NumberProblemText(margin, script);
    // A margin that cannot be read takes the place of the summary.
    return why.empty() ? SummaryText(counts, script) : why;
}

std::u16string ItemProblemText(std::span<const text::NumberProblem> boxes, bool checkable,
                               ScriptIndex script)
{
    // The first box with a complaint wins, so the order of the boxes decides which message shows.
    for (const text::NumberProblem problem : boxes) {
        std::u16string why = NumberProblemText(problem, script);
        if (!why.empty())
            return why;
    }
    // Reached when no box has a complaint, as when one is still empty; the general message then
    // covers an item that cannot be checked.
    return checkable ? std::u16string() : SheetTextsIn(script).notCheckable;
}

std::u16string CentimetreHint(const SheetItem& item, ScriptIndex script, char16_t decimalMark)
{
    const CatalogueObject* object = FindObject(item.objectKey);
    if (object == nullptr || !IsScript(script))
        return {};
    std::u16string hint;
    // Bounded by both lists, since an item may hold fewer sizes than its object has dimensions,
    // and nothing has yet ruled out more.
    for (std::size_t i = 0; i < item.lengthsMm.size() && i < object->dimensions.size(); ++i) {
        const double mm = item.lengthsMm[i];
        if (!LooksLikeCentimetres(object->dimensions[i], mm))
            continue;
        if (!hint.empty())
            hint += u' ';
        hint += Fill(TheWords().centimetreHint[script],
                     {object->dimensions[i].name[script], MillimetreText(mm, decimalMark),
                      MillimetreText(mm * ruler::kMmPerCm, decimalMark)});
    }
    return hint;
}

std::u16string NewItemLabel(const Sheet& sheet, const CatalogueObject& object)
{
    int sameObject = 0;
    for (const SheetItem& item : sheet.items) {
        if (item.objectKey == object.key)
            ++sameObject;
    }
    // The number is one more than the items of this object now in the sheet: two give 3. The name
    // is taken in Unicode because labels are stored that way and converted only when shown.
    return object.name[ruler::kUnicode] + u" " + Whole(sameObject + 1);
}

}  // namespace nox::sheet
