// The objects a size sheet checks: what each is called, which of its
// dimensions are measured, whether clear (openings) or outside (furniture,
// masses), on which ruler by custom, and the sizes it usually has.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ruler/ScriptTexts.h"

namespace nox::sheet {

enum class DimensionKind { kWidth, kHeight, kDepth, kLength };

enum class Measured {
    kClear,    // an opening: inner face to inner face of the frame, floor to the head's underside
    kOutside,  // furniture and masses: the outer size, finishes included
};

struct TypicalRange {
    int minMm;
    int maxMm;
};

struct ObjectDimension {
    DimensionKind kind;
    ruler::ScriptTexts name;
    TypicalRange typical;  // also the default range to search for good sizes
    // Frame widths between the clear and the rough opening of an opening's
    // dimension (two across, one above a door: no frame at the floor); 0 for
    // a dimension that has no rough opening.
    int frameSides;
};

struct CatalogueObject {
    std::string key;  // ASCII, stable: files and the command line use it
    ruler::ScriptTexts name;
    Measured measured;
    double ruler;  // the ruler most sources use (or the default of a user's choice)
    std::vector<double> otherConventions;  // rulers that other sources use
    bool rulerChosenByUser;
    std::vector<ObjectDimension> dimensions;  // in the order size sheets store them
};

// Whether a size of the dimension looks like centimetres typed as
// millimetres: below the typical range, and within it (or a quarter beyond
// its ends) once multiplied by ten, as a door 81 mm wide.
bool LooksLikeCentimetres(const ObjectDimension& dimension, double mm);

// Every object, in the order a list shows them.
const std::vector<CatalogueObject>& ObjectCatalogue();

// The object of a key, or nullptr.
const CatalogueObject* FindObject(std::string_view key);

// The order in which the command line takes and lists an object's sizes:
// width first, then length or depth, then height, for every object. Indices
// into dimensions, whose stored order differs for some objects (a desk is
// stored height, width, depth), so that the files of today keep their
// meaning.
std::vector<std::size_t> QuotedOrder(const CatalogueObject& object);

// Sizes given in the quoted order, in the stored order; none when they are
// not the stored order's first dimensions (a desk's width alone leaves its
// height, stored first, unknown).
std::optional<std::vector<double>> StoredOrder(const CatalogueObject& object,
                                               const std::vector<double>& quoted);

}  // namespace nox::sheet
