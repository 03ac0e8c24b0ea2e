#include "window/ThumbDrag.h"

#include <gtest/gtest.h>

#include <vector>

namespace nox::window {
namespace {

// One report of a drag: the tracked value and the bar's value then.
struct Report {
    int tracked;
    int bar;
};

struct DragCase {
    const char* name;
    std::vector<Report> moves;
    std::vector<int> shown;  // after each move
    int letGoAt;             // the tracked value at the release
    int settled;
};

// The bar at 744 (81 cm typed); the system gives the thumb's place 742.
const DragCase kDrags[] = {
    {"pressed and let go where it began", {{742, 744}}, {744}, 742, 744},
    {"dragged away and snapped back off the bar",
     {{742, 744}, {1605, 744}, {2468, 1605}, {742, 2468}},
     {744, 1605, 2468, 744},
     742,
     744},
    {"dragged away and let go there",
     {{742, 744}, {1605, 744}, {2468, 1605}},
     {744, 1605, 2468},
     2468,
     2468},
    {"dragged back over its place and on",
     {{742, 744}, {1605, 744}, {742, 1605}, {725, 744}},
     {744, 1605, 744, 725},
     725,
     725},
    {"a place that stands for the bar's value exactly",
     {{0, 0}, {863, 0}, {0, 863}},
     {0, 863, 0},
     0,
     0},
};

TEST(ThumbDrag, ShowsTheValueItBeganAtWheneverTheThumbIsBackAtItsPlace)
{
    for (const DragCase& drag : kDrags) {
        ThumbDrag thumb;
        for (std::size_t i = 0; i < drag.moves.size(); ++i)
            EXPECT_EQ(thumb.Track(drag.moves[i].tracked, drag.moves[i].bar), drag.shown[i])
                << drag.name << ", move " << i;
        EXPECT_EQ(thumb.Release(drag.letGoAt), drag.settled) << drag.name;
    }
}

TEST(ThumbDrag, TheNextDragBeginsWhereTheLastEnded)
{
    ThumbDrag thumb;
    EXPECT_EQ(thumb.Track(742, 744), 744);
    EXPECT_EQ(thumb.Track(1605, 744), 1605);
    thumb.End();
    // The place 742 stood for in the first drag is nothing special now.
    EXPECT_EQ(thumb.Track(1605, 1605), 1605);
    EXPECT_EQ(thumb.Track(742, 1605), 742);
    EXPECT_EQ(thumb.Release(742), 742);
}

TEST(ThumbDrag, APlaceGivenWithoutADragIsTakenAsItIs)
{
    ThumbDrag thumb;
    EXPECT_EQ(thumb.Release(742), 742);
    EXPECT_EQ(thumb.Track(1605, 744), 744);  // a drag begins after it all the same
}

}  // namespace
}  // namespace nox::window
