#include "qt/SheetModel.h"

#include <QBrush>
#include <algorithm>

#include "qt/BgrColour.h"
#include "qt/ScriptText.h"
#include "window/VerdictLook.h"

namespace nox::qt {
namespace {

// The columns that show a verdict's look on a dimension's line; an item's
// line shows it on its verdict only.
constexpr std::array kVerdictColumns{window::kPalaceColumn, window::kSubdivisionColumn,
                                     window::kVerdictColumn};

// Far more lines than a screen shows, few enough to weigh little.
constexpr std::size_t kMostMadeLines = 4096;

// An index's internal id tells an item's own line (odd) from a dimension's
// line (even), and a dimension's line from its item. Qt hashes an index by
// little more than its row plus its id, and the view keeps a hashed index of
// every line once all are expanded: ids that follow the rows would crowd a
// few stretches of the hash and make expanding a long sheet take seconds, so
// the ids are scrambled by an odd factor, which its inverse undoes.
constexpr std::uint64_t kScramble = 0x9E3779B97F4A7C15ULL;

constexpr std::uint64_t InverseOf(std::uint64_t odd)
{
    std::uint64_t inverse = odd;  // right in its lowest 3 bits; each step doubles them
    for (int step = 0; step < 5; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}
constexpr std::uint64_t kUnscramble = InverseOf(kScramble);
static_assert(kScramble * kUnscramble == 1);

quintptr ItemLineId(int row) { return quintptr((std::uint64_t(row) + 1) * kScramble) | 1; }

quintptr DimensionLineId(int item) { return quintptr((std::uint64_t(item) + 1) * kScramble << 1); }

std::size_t ItemOfDimensionLine(quintptr id)
{
    // The factor and its inverse undo each other on the 63 bits the id keeps.
    constexpr std::uint64_t kKept = ~std::uint64_t(0) >> 1;
    return std::size_t(((std::uint64_t(id) >> 1) * kUnscramble & kKept) - 1);
}

bool IsItemLine(const QModelIndex& index) { return (index.internalId() & 1) != 0; }

std::uint64_t Key(std::size_t item, int dimension)
{
    return (std::uint64_t(item) << 8) | std::uint64_t(dimension + 1);
}

}  // namespace

SheetModel::SheetModel(QObject* parent) : QAbstractItemModel(parent) {}

void SheetModel::Show(const window::Sheet& shown,
                      const std::vector<std::optional<window::ObjectCheck>>& shownChecks,
                      ruler::ScriptIndex shownScript, char16_t mark, const QFont& shownFont)
{
    beginResetModel();
    sheet = &shown;
    checks = &shownChecks;
    script = shownScript;
    decimalMark = mark;
    font = shownFont;
    made.clear();
    endResetModel();
}

void SheetModel::SetHeadings(const window::SheetLine& texts, ruler::ScriptIndex headingScript)
{
    for (std::size_t column = 0; column < texts.size(); ++column) {
        headings[column] = ShownText(texts[column], headingScript);
        spokenHeadings[column] = SpokenText(texts[column], headingScript);
    }
    emit headerDataChanged(Qt::Horizontal, 0, int(texts.size()) - 1);
}

QModelIndex SheetModel::LineOf(std::size_t item, int dimension) const
{
    if (sheet == nullptr || item >= sheet->items.size())
        return {};
    const QModelIndex line = index(int(item), 0);
    return dimension == kItemLine ? line : index(dimension, 0, line);
}

// Between a change of the sheet and the next Show, the checks may not be
// the sheet's: nothing is made from them.
bool SheetModel::Known(std::size_t item) const
{
    return sheet != nullptr && item < sheet->items.size() && item < checks->size();
}

std::size_t SheetModel::ItemOf(const QModelIndex& index)
{
    return IsItemLine(index) ? std::size_t(index.row()) : ItemOfDimensionLine(index.internalId());
}

int SheetModel::DimensionOf(const QModelIndex& index)
{
    return IsItemLine(index) ? kItemLine : index.row();
}

QModelIndex SheetModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return {};
    return createIndex(row, column,
                       parent.isValid() ? DimensionLineId(parent.row()) : ItemLineId(row));
}

QModelIndex SheetModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || IsItemLine(child))
        return {};
    const int item = int(ItemOf(child));
    return createIndex(item, 0, ItemLineId(item));
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    if (sheet == nullptr)
        return 0;
    if (!parent.isValid())
        return int(sheet->items.size());
    // Only an item's own line, in its first column, has lines under it.
    if (!IsItemLine(parent) || parent.column() != 0 || !Known(std::size_t(parent.row())))
        return 0;
    const std::optional<window::ObjectCheck>& check = (*checks)[std::size_t(parent.row())];
    return check ? int(check->dimensions.size()) : 0;
}

int SheetModel::columnCount(const QModelIndex&) const { return window::kSheetLineColumns; }

bool SheetModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

const SheetModel::Texts& SheetModel::TextsOf(std::size_t item, int dimension) const
{
    const std::uint64_t key = Key(item, dimension);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    if (made.size() >= kMostMadeLines)
        made.clear();
    const std::optional<window::ObjectCheck>& check = (*checks)[item];
    const window::SheetLine line =
        dimension == kItemLine
            ? window::ItemLine(sheet->items[item], check, script, decimalMark)
            : window::DimensionLine(*check, std::size_t(dimension), script, decimalMark);
    Texts texts;
    for (std::size_t column = 0; column < line.size(); ++column) {
        texts.shown[column] = ShownText(line[column], script);
        texts.spoken[column] = SpokenText(line[column], script);
    }
    return made.emplace(key, std::move(texts)).first->second;
}

std::optional<ruler::SizeVerdict> SheetModel::VerdictOf(std::size_t item, int dimension) const
{
    const std::optional<window::ObjectCheck>& check = (*checks)[item];
    if (!check)
        return std::nullopt;
    return dimension == kItemLine ? check->verdict
                                  : check->dimensions[std::size_t(dimension)].Own().verdict;
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    const std::size_t item = ItemOf(index);
    if (!index.isValid() || !Known(item))
        return {};
    const int dimension = DimensionOf(index);
    const auto column = window::SheetLineColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return TextsOf(item, dimension).shown[column];
    case Qt::AccessibleTextRole:
        return TextsOf(item, dimension).spoken[column];
    case kItemRole:
        return column == 0 ? QVariant(qulonglong(item)) : QVariant();
    case kDimensionRole:
        return column == 0 ? QVariant(dimension) : QVariant();
    case Qt::ForegroundRole:
    case Qt::FontRole:
        break;
    default:
        return {};
    }
    const bool itemLine = dimension == kItemLine;
    const std::optional<ruler::SizeVerdict> verdict = VerdictOf(item, dimension);
    const bool looks = itemLine
                           ? column == window::kVerdictColumn
                           : std::ranges::find(kVerdictColumns, column) != kVerdictColumns.end();
    if (!verdict || !looks)
        return {};
    const window::VerdictLook look = window::LookOf(*verdict);
    if (role == Qt::ForegroundRole)
        return QBrush(ToQColor(look.colour));
    QFont lineFont = font;  // the script's font, which the view's items do not hold
    lineFont.setUnderline(look.underline);
    lineFont.setBold(itemLine);
    return lineFont;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(headings.size()))
        return {};
    if (role == Qt::DisplayRole)
        return headings[std::size_t(section)];
    if (role == Qt::AccessibleTextRole)
        return spokenHeadings[std::size_t(section)];
    return {};
}

}  // namespace nox::qt
