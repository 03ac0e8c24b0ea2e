#include "sheet/ObjectCatalogue.h"

#include <algorithm>
#include <utility>

#include "ruler/Units.h"

namespace nox::sheet {
namespace {

using ruler::InEveryScript;

constexpr double k522 = 522;
constexpr double k429 = 429;
constexpr double k388 = 388;

// Across an opening there is a frame on either side; above a door or a gate
// only its head (no frame at the floor), above a window a head and a sill.
constexpr int kFramesAcross = 2;
constexpr int kFramesAboveDoor = 1;
constexpr int kFramesAboveWindow = 2;

ObjectDimension Dimension(DimensionKind kind, std::u16string_view name, int minMm, int maxMm,
                          int frameSides = 0)
{
    return {kind, InEveryScript(name), {minMm, maxMm}, frameSides};
}

ObjectDimension Width(int minMm, int maxMm, int frameSides = 0)
{
    return Dimension(DimensionKind::kWidth, u"Chiều rộng", minMm, maxMm, frameSides);
}

ObjectDimension Height(int minMm, int maxMm, int frameSides = 0)
{
    return Dimension(DimensionKind::kHeight, u"Chiều cao", minMm, maxMm, frameSides);
}

ObjectDimension Depth(int minMm, int maxMm)
{
    return Dimension(DimensionKind::kDepth, u"Chiều sâu", minMm, maxMm);
}

ObjectDimension Length(int minMm, int maxMm)
{
    return Dimension(DimensionKind::kLength, u"Chiều dài", minMm, maxMm);
}

// The clear width and height of an opening.
std::vector<ObjectDimension> Opening(TypicalRange width, TypicalRange height, int framesAbove)
{
    return {Width(width.minMm, width.maxMm, kFramesAcross),
            Height(height.minMm, height.maxMm, framesAbove)};
}

CatalogueObject Object(std::string key, std::u16string_view name, Measured measured, double ruler,
                       std::vector<double> otherConventions,
                       std::vector<ObjectDimension> dimensions)
{
    return {
        .key = std::move(key),
        .name = InEveryScript(name),
        .measured = measured,
        .ruler = ruler,
        .otherConventions = std::move(otherConventions),
        .rulerChosenByUser = false,
        .dimensions = std::move(dimensions),
    };
}

// Which ruler: the one most published sources use; the others that some use
// are kept as the other convention, and every size is shown on all three
// anyway. Typical ranges are the published ones; where sources give none
// (gate, WC door, kitchen length, step width, storey, plinth, hanging altar,
// tablet frame, tomb) they are ordinary building sizes.
std::vector<CatalogueObject> Build()
{
    std::vector<CatalogueObject> all;
    // Doors are checked on 52.2; the common tape's other two rows (42.9, and
    // 39, which is the program's 38.8) are the other convention.
    all.push_back(Object("door", u"Cửa đi", Measured::kClear, k522, {k429, k388},
                         Opening({700, 1000}, {1900, 2400}, kFramesAboveDoor)));
    all.push_back(Object("main-door", u"Cửa chính", Measured::kClear, k522, {k429, k388},
                         Opening({1200, 3000}, {2100, 3000}, kFramesAboveDoor)));
    // A gate's height counts only where a lintel spans its posts.
    all.push_back(Object("gate", u"Cổng", Measured::kClear, k522, {k429, k388},
                         Opening({1500, 5000}, {2000, 4000}, kFramesAboveDoor)));
    // Published window lists fit 42.9 as well.
    all.push_back(Object("window", u"Cửa sổ", Measured::kClear, k522, {k429},
                         Opening({500, 1500}, {600, 1600}, kFramesAboveWindow)));
    // As doors. Some hold that 42.9's palace Bệnh suits a WC door; the verdicts
    // stay those of the tables, so that reading is not followed.
    all.push_back(Object("wc-door", u"Cửa nhà vệ sinh", Measured::kClear, k522, {k429, k388},
                         Opening({600, 900}, {1800, 2200}, kFramesAboveDoor)));
    // 38.8 for the worktop's depth has thin evidence.
    all.push_back(Object("kitchen-platform", u"Bệ bếp", Measured::kOutside, k429, {k388},
                         {Height(800, 900), Depth(500, 650), Length(1000, 5000)}));
    all.push_back(Object("step", u"Bậc thang, tam cấp", Measured::kOutside, k429, {},
                         {Dimension(DimensionKind::kHeight, u"Chiều cao bậc", 150, 190),
                          Dimension(DimensionKind::kDepth, u"Chiều sâu mặt bậc", 250, 320),
                          Dimension(DimensionKind::kWidth, u"Chiều rộng bậc", 600, 3000)}));
    // Floor to floor, finishes included; one source checks it on 52.2.
    all.push_back(Object("storey", u"Tầng nhà", Measured::kOutside, k429, {k522},
                         {Dimension(DimensionKind::kHeight, u"Chiều cao tầng", 2700, 4500)}));
    all.push_back(Object("plinth", u"Nền nhà", Measured::kOutside, k429, {},
                         {Dimension(DimensionKind::kHeight, u"Chiều cao nền", 150, 1200)}));
    // Furniture: 42.9 by most sources; 38.8 only as the label of a common
    // on-line widget, so it is the other convention, not the rule.
    all.push_back(Object("bed", u"Giường", Measured::kOutside, k429, {k388},
                         {Width(1000, 2000), Length(1900, 2200), Height(350, 600)}));
    all.push_back(Object("wardrobe", u"Tủ quần áo", Measured::kOutside, k429, {k388},
                         {Width(800, 2400), Depth(550, 650), Height(1800, 2400)}));
    all.push_back(Object("desk", u"Bàn làm việc, bàn ăn", Measured::kOutside, k429, {k388},
                         {Height(700, 800), Width(1000, 1800), Depth(500, 800)}));
    // Altars: 38.8; many want them good on 42.9 too.
    all.push_back(Object("standing-altar", u"Bàn thờ đứng", Measured::kOutside, k388, {k429},
                         {Width(1000, 2200), Depth(600, 1100), Height(1000, 2200)}));
    all.push_back(Object("hanging-altar", u"Bàn thờ treo", Measured::kOutside, k388, {k429},
                         {Width(600, 1300), Depth(400, 700)}));
    all.push_back(Object("tablet-frame", u"Khung bài vị", Measured::kOutside, k388, {},
                         {Width(200, 700), Height(300, 900), Depth(100, 500)}));
    // Some use a 43 cm ruler for tombs; it is none of the program's three.
    all.push_back(Object("tomb", u"Mộ phần", Measured::kOutside, k388, {},
                         {Length(1500, 3000), Width(800, 2000), Height(300, 1500)}));
    CatalogueObject other = Object("other", u"Vật khác", Measured::kOutside, k522, {},
                                   {Width(1, 15000), Height(1, 15000), Depth(1, 15000)});
    other.rulerChosenByUser = true;
    all.push_back(std::move(other));
    return all;
}

}  // namespace

bool LooksLikeCentimetres(const ObjectDimension& dimension, double mm)
{
    constexpr double kBelow = 0.75;  // how far past the range's ends ten times the size may lie
    constexpr double kAbove = 1.25;
    const TypicalRange& typical = dimension.typical;
    const double tenfold = mm * ruler::kMmPerCm;
    return mm > 0 && mm < typical.minMm && tenfold >= typical.minMm * kBelow
           && tenfold <= typical.maxMm * kAbove;
}

const std::vector<CatalogueObject>& ObjectCatalogue()
{
    static const std::vector<CatalogueObject> catalogue = Build();
    return catalogue;
}

std::vector<std::size_t> QuotedOrder(const CatalogueObject& object)
{
    // A kitchen platform has a length along its wall and no width: the
    // length comes first, where a width would.
    const auto rank = [](DimensionKind kind) {
        switch (kind) {
        case DimensionKind::kWidth:
            return 0;
        case DimensionKind::kLength:
            return 1;
        case DimensionKind::kDepth:
            return 2;
        case DimensionKind::kHeight:
            break;
        }
        return 3;
    };
    std::vector<std::size_t> order(object.dimensions.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::stable_sort(order, {},
                             [&](std::size_t i) { return rank(object.dimensions[i].kind); });
    return order;
}

std::optional<std::vector<double>> StoredOrder(const CatalogueObject& object,
                                               const std::vector<double>& quoted)
{
    const std::vector<std::size_t> order = QuotedOrder(object);
    if (quoted.size() > order.size())
        return std::nullopt;
    std::vector<std::optional<double>> stored(quoted.size());
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (order[i] >= stored.size())
            return std::nullopt;
        stored[order[i]] = quoted[i];
    }
    std::vector<double> lengths;
    for (const std::optional<double>& length : stored)
        lengths.push_back(*length);
    return lengths;
}

const CatalogueObject* FindObject(std::string_view key)
{
    const std::vector<CatalogueObject>& catalogue = ObjectCatalogue();
    const auto found = std::ranges::find(catalogue, key, &CatalogueObject::key);
    return found != catalogue.end() ? &*found : nullptr;
}

}  // namespace nox::sheet
