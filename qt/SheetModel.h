// The size sheet's lines for a tree view: an item's line at the top level,
// its dimensions' lines under it. A line's texts are made only when the view
// asks for them (the lines in sight and a few around them), so that a sheet
// of many thousand items shows as soon as it is checked.
#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ruler/Script.h"
#include "window/ObjectCheck.h"
#include "window/Sheet.h"
#include "window/SheetTexts.h"

namespace nox::qt {

class SheetModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    // On every line, column 0: the item's index in the sheet, and the
    // dimension's (kItemLine on an item's own line).
    static constexpr int kItemRole = Qt::UserRole;
    static constexpr int kDimensionRole = Qt::UserRole + 1;
    static constexpr int kItemLine = -1;

    explicit SheetModel(QObject* parent = nullptr);

    // The sheet and its checks, shown in the script with the decimal mark and
    // the font; every line is made afresh. The sheet and the checks must
    // outlive the next Show.
    void Show(const window::Sheet& sheet,
              const std::vector<std::optional<window::ObjectCheck>>& checks,
              ruler::ScriptIndex script, char16_t decimalMark, const QFont& font);
    // The headings, shown and spoken.
    void SetHeadings(const window::SheetLine& headings, ruler::ScriptIndex script);

    // The line of an item, or of one of its dimensions.
    QModelIndex LineOf(std::size_t item, int dimension = kItemLine) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // What a line shows in each column, made once it is asked for.
    struct Texts {
        std::array<QString, window::kSheetLineColumns> shown, spoken;
    };

    static std::size_t ItemOf(const QModelIndex& index);
    static int DimensionOf(const QModelIndex& index);
    bool Known(std::size_t item) const;
    const Texts& TextsOf(std::size_t item, int dimension) const;
    std::optional<ruler::SizeVerdict> VerdictOf(std::size_t item, int dimension) const;

    const window::Sheet* sheet = nullptr;
    const std::vector<std::optional<window::ObjectCheck>>* checks = nullptr;
    ruler::ScriptIndex script = ruler::kUnicode;
    char16_t decimalMark = u'.';
    QFont font;
    std::array<QString, window::kSheetLineColumns> headings, spokenHeadings;
    // The lines made so far, by item and dimension; dropped when they grow
    // past what any view shows.
    mutable std::unordered_map<std::uint64_t, Texts> made;
};

}  // namespace nox::qt
