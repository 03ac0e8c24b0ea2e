/*
 * Checks the lengths entered for an object on every ruler and sums them up in one verdict.
 * CheckObject validates the entry and settles the object's own ruler; CheckDimension brings each
 * length to its clear size, checks that and finds the range allowed on all rulers. One dimension
 * that cannot be checked empties the whole result, so a result covers every length entered. Rough
 * and clear sizes are converted both ways through FrameAllowance.
 */
#include "window/ObjectCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nox::window {
namespace {

using ruler::LengthCheck;
using ruler::SizeVerdict;

// The slack counts once, not per side: 2 sides of 50 mm with 10 mm slack make 2 * 50 + 10 = 110. A
// dimension without frame sides gives nothing rather than 0, so it has no rough size at all.
std::optional<double> FrameAllowance(const ObjectDimension& dimension, const OpeningFrame& frame)
{
    if (dimension.frameSides == 0) {
        return std::nullopt;
    }
    return dimension.frameSides * frame.frameMm + frame.slackMm;
}

bool IsPositiveLength(double mm) { return std::isfinite(mm) && mm > 0; }

bool IsFrameValid(const OpeningFrame& frame)
{
    return std::isfinite(frame.frameMm) && frame.frameMm >= 0 && std::isfinite(frame.slackMm)
           && frame.slackMm >= 0;
}

// SizeVerdict lists the verdicts in the order of their gravity.
SizeVerdict Worse(SizeVerdict a, SizeVerdict b) { return std::max(a, b); }

std::optional<ruler::WholeMmRange> Overlap(const DimensionCheck& dimension)
{
    // Starts as wide as possible so that each ruler can only narrow it: 100–120, 110–130 and
    // 105–115 leave 110–115. Ranges that do not meet end with first above last, which gives
    // nothing.
    ruler::WholeMmRange overlap{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (const LengthCheck& length : dimension.byRuler) {
        if (!length.allowed) {
            return std::nullopt;
        }
        overlap.first = std::max(overlap.first, length.allowed->first);
        overlap.last = std::min(overlap.last, length.allowed->last);
    }
    return overlap.first <= overlap.last ? std::optional(overlap) : std::nullopt;
}

std::optional<DimensionCheck> CheckDimension(const ObjectDimension& dimension, double entered,
                                             const ObjectEntry& entry, std::size_t own,
                                             double marginMm)
{
    // Requiring frame sides here is also what makes the dereference below valid, as ClearFromRough
    // is empty without them.
    const bool fromRough = entry.rough && dimension.frameSides > 0;
    const double clear = fromRough ? *ClearFromRough(dimension, entered, entry.frame) : entered;
    // Both are checked because a positive rough size can leave no opening: 100 less an allowance
    // of 110 is -10.
    if (!IsPositiveLength(entered) || !IsPositiveLength(clear)) {
        return std::nullopt;
    }
    // Keeps a pointer to the catalogue's dimension, which must outlive the check.
    DimensionCheck check{
        .dimension = &dimension,
        .clearMm = clear,
        .roughMm = RoughFromClear(dimension, clear, entry.frame),
        .byRuler = {},
        .own = own,
        .allowedOnAll = std::nullopt,
    };
    for (std::size_t i = 0; i < ruler::kRulerKinds.size(); ++i) {
        const std::optional<LengthCheck> length =
            ruler::CheckLength(ruler::kRulerKinds[i].length, clear, marginMm);
        if (!length) {
            return std::nullopt;  // too long to check
        }
        check.byRuler[i] = *length;
    }
    // Needs byRuler filled for every ruler, so it comes after the loop.
    check.allowedOnAll = Overlap(check);
    return check;
}

}  // namespace

std::optional<double> RoughFromClear(const ObjectDimension& dimension, double clearMm,
                                     const OpeningFrame& frame)
{
    const std::optional<double> allowance = FrameAllowance(dimension, frame);
    return allowance ? std::optional(clearMm + *allowance) : std::nullopt;
}

std::optional<double> ClearFromRough(const ObjectDimension& dimension, double roughMm,
                                     const OpeningFrame& frame)
{
    const std::optional<double> allowance = FrameAllowance(dimension, frame);
    return allowance ? std::optional(roughMm - *allowance) : std::nullopt;
}

std::optional<ObjectCheck> CheckObject(const ObjectEntry& entry, double marginMm)
{
    const CatalogueObject* object = entry.object;
    // Lengths are matched to dimensions by index: fewer than the object has are accepted, more are
    // not.
    if (object == nullptr || entry.lengthsMm.empty()
        || entry.lengthsMm.size() > object->dimensions.size() || !IsFrameValid(entry.frame)) {
        return std::nullopt;
    }
    // A chosen ruler of 0 stands for no choice and leaves the object's own.
    const bool chosen = object->rulerChosenByUser && entry.chosenRuler != 0;
    const double rulerLength = chosen ? entry.chosenRuler : object->ruler;
    const ruler::RulerKind* kind = ruler::FindRulerKind(rulerLength);
    if (kind == nullptr) {
        return std::nullopt;
    }
    // Valid because the kind found is an element of kRulerKinds; the index then picks the own
    // ruler's check in byRuler.
    const auto own = static_cast<std::size_t>(kind - ruler::kRulerKinds.data());

    // Starts at the best outcome; the loop can only make it worse.
    ObjectCheck check{rulerLength, {}, SizeVerdict::kGood, true};
    // Made to size at once: the blocks a growing list leaves behind make
    // Wine's heap search long free lists, five times a large sheet's check.
    check.dimensions.reserve(entry.lengthsMm.size());
    for (std::size_t i = 0; i < entry.lengthsMm.size(); ++i) {
        std::optional<DimensionCheck> dimension =
            CheckDimension(object->dimensions[i], entry.lengthsMm[i], entry, own, marginMm);
        if (!dimension) {
            return std::nullopt;
        }
        // The verdict follows the object's own ruler alone, while the flag below looks at all of
        // them and is lost only to a bad one: a size near an edge keeps it.
        check.verdict = Worse(check.verdict, dimension->Own().verdict);
        check.goodOnAllRulers =
            check.goodOnAllRulers
            && std::ranges::none_of(dimension->byRuler, [](const LengthCheck& length) {
                   return length.verdict == SizeVerdict::kBad;
               });
        check.dimensions.push_back(std::move(*dimension));
    }
    return check;
}

}  // namespace nox::window
