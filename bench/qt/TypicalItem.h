// The items a benchmark fills its sheet with: the catalogue's objects in
// turn, each size in the middle of its typical range and i mm longer, so that
// no two items are alike.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "window/ObjectCatalogue.h"
#include "window/Sheet.h"

namespace nox::bench {

inline window::SheetItem TypicalItem(int i, std::u16string label)
{
    const std::vector<window::CatalogueObject>& catalogue = window::ObjectCatalogue();
    const window::CatalogueObject& object = catalogue[std::size_t(i) % catalogue.size()];
    window::SheetItem item;
    item.label = std::move(label);
    item.objectKey = object.key;
    for (const window::ObjectDimension& dimension : object.dimensions)
        item.lengthsMm.push_back((dimension.typical.minMm + dimension.typical.maxMm) / 2 + i);
    return item;
}

}  // namespace nox::bench
