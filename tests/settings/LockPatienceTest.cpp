// How long the hive's writers wait for a lock another holder keeps.
#include "settings/LockPatience.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nox::settings {
namespace {

using namespace std::chrono_literals;
using Clock = LockPatience::Clock;

constexpr std::chrono::milliseconds kFull{250};

// The attempts that came before, the last one ending at a moment, and how long
// after that moment the next lock is asked for, with the wait it gets.
struct Case {
    const char* label;
    std::vector<bool> attempts;  // taken or refused, in order
    std::chrono::milliseconds askedAfter;
    std::chrono::milliseconds wait;
};

const Case kCases[] = {
    {"FirstWriteOfTheRun", {}, 0ms, kFull},
    {"AfterALockTaken", {true}, 0ms, kFull},
    {"RightAfterARefusal", {false}, 1ms, 0ms},
    {"LaterInTheSameAction", {false}, 1500ms, 0ms},
    {"AfterManyRefusals", {false, false, false}, 10ms, 0ms},
    {"AnotherActionLater", {false}, 2000ms, kFull},
    {"RefusedThenTaken", {false, true}, 1ms, kFull},
    {"TakenThenRefused", {true, false}, 1ms, 0ms},
};

class LockPatienceTest : public ::testing::TestWithParam<Case> {};

TEST_P(LockPatienceTest, WaitsOncePerAction)
{
    const Case& c = GetParam();
    LockPatience patience;
    const Clock::time_point ended = Clock::time_point{} + 1h;
    for (const bool taken : c.attempts)
        patience.Record(taken, ended);
    EXPECT_EQ(patience.WaitAt(ended + c.askedAfter, kFull), c.wait);
}

INSTANTIATE_TEST_SUITE_P(Attempts, LockPatienceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace nox::settings
