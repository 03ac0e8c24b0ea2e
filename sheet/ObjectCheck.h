// An object of the catalogue checked as a builder checks it: each dimension
// on the object's ruler and, beside it, on the other two; the rough opening
// of an opening from its clear one and back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "ruler/GoodRun.h"
#include "ruler/RulerKinds.h"
#include "sheet/ObjectCatalogue.h"

namespace nox::sheet {

// The fitter's slack in a rough opening, by default.
inline constexpr double kDefaultSlackMm = 5;

struct OpeningFrame {
    double frameMm = 0;  // the frame's width
    double slackMm = kDefaultSlackMm;
};

// rough = clear + frame sides × frame + slack (width: two sides; height: the
// sides of ObjectDimension::frameSides); none for a dimension that has no
// rough opening.
std::optional<double> RoughFromClear(const ObjectDimension& dimension, double clearMm,
                                     const OpeningFrame& frame);
std::optional<double> ClearFromRough(const ObjectDimension& dimension, double roughMm,
                                     const OpeningFrame& frame);

// One item of a sheet as entered.
struct ObjectEntry {
    const CatalogueObject* object = nullptr;
    // The sizes of the object's first dimensions, in its order (W × H × D).
    std::vector<double> lengthsMm;
    bool rough = false;  // an opening's sizes entered as the rough opening
    OpeningFrame frame;
    // The ruler of an object whose ruler the user chooses (0: its default);
    // the other objects keep theirs and do not read it.
    double chosenRuler = 0;
};

struct DimensionCheck {
    const ObjectDimension* dimension;
    double clearMm;                 // the length checked: clear for an opening, outer otherwise
    std::optional<double> roughMm;  // the rough opening, for an opening's dimension
    std::array<ruler::LengthCheck, ruler::kRulerKinds.size()> byRuler;  // as kRulerKinds
    std::size_t own;  // index in byRuler of the ruler the object is checked on
    // The whole millimetres around the length that are at least the margin
    // inside a run on all three rulers; none when there are none.
    std::optional<ruler::WholeMmRange> allowedOnAll;

    const ruler::LengthCheck& Own() const { return byRuler[own]; }
};

struct ObjectCheck {
    double ruler;  // the ruler the object is checked on
    std::vector<DimensionCheck> dimensions;
    ruler::SizeVerdict verdict;  // the worst of its dimensions on that ruler
    bool goodOnAllRulers;        // no dimension in a bad palace of any ruler
};

// None for an entry that cannot be checked: no object, no sizes or more than
// the object has, a size that is not a positive finite number (or leaves no
// clear opening once the frame and slack are taken off), a negative or
// non-finite frame or slack, a chosen ruler that is none of the three.
std::optional<ObjectCheck> CheckObject(const ObjectEntry& entry, double marginMm);

}  // namespace nox::sheet
