// The items a benchmark fills its sheet with: the catalogue's objects in
// turn, each size in the middle of its typical range and i mm longer, so that
// no two items are alike.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "sheet/ObjectCatalogue.h"
#include "sheet/Sheet.h"

namespace nox::bench {

inline sheet::SheetItem TypicalItem(int i, std::u16string label)
{
    const std::vector<sheet::CatalogueObject>& catalogue = sheet::ObjectCatalogue();
    const sheet::CatalogueObject& object = catalogue[std::size_t(i) % catalogue.size()];
    sheet::SheetItem item;
    item.label = std::move(label);
    item.objectKey = object.key;
    for (const sheet::ObjectDimension& dimension : object.dimensions)
        item.lengthsMm.push_back((dimension.typical.minMm + dimension.typical.maxMm) / 2 + i);
    return item;
}

}  // namespace nox::bench
