// The sheets the page tests and the page pictures draw.
#pragma once

#include <string>

#include "pages/GoodTableForm.h"
#include "sheet/Sheet.h"

namespace nox::win32 {

// A door, a window, a bed and an altar: one page.
inline sheet::Sheet FewItems()
{
    sheet::Sheet sheet;
    sheet.title = u"Nhà anh Minh";
    sheet.items = {
        {.label = u"Cửa phòng ngủ", .objectKey = "door", .lengthsMm = {810, 2120}},
        {.label = u"Cửa sổ bếp", .objectKey = "window", .lengthsMm = {1100, 1300}},
        {.label = u"Giường đôi", .objectKey = "bed", .lengthsMm = {2000, 1600}},
        {.label = u"Bàn thờ tổ tiên", .objectKey = "standing-altar", .lengthsMm = {1270}},
    };
    return sheet;
}

inline sheet::Sheet ManyItems(int count)
{
    sheet::Sheet sheet;
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        sheet.items.push_back({.label = u"Cửa số " + std::u16string(number.begin(), number.end()),
                               .objectKey = "door",
                               .lengthsMm = {700.0 + i, 2000.0 + i}});
    }
    return sheet;
}

// The table of the page tests and pictures: all three rulers, over the
// lengths the table dialog first shows.
inline constexpr pages::GoodTableRequest kTable{pages::TableRuler::kAll, pages::kFirstTableFromMm,
                                                pages::kFirstTableToMm};

}  // namespace nox::win32
