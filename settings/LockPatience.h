// How long a writer of the file-backed hive waits for the writers' lock. A
// holder that kept the lock through a whole wait is taken to hold it for a
// while yet: the writes that follow close behind it, the rest of the same user
// action (a sheet saved before another one opens, the window's closing values
// after its sheet's save, the tip setting at the activation after a save), try
// the lock once and give up at once, so that one action freezes the window for
// one wait, not one per write. A lock taken ends that.
#pragma once

#include <chrono>
#include <optional>

namespace nox::settings {

class LockPatience {
public:
    using Clock = std::chrono::steady_clock;

    // Writes that start this long after a refusal wait again.
    static constexpr std::chrono::seconds kOneAction{2};

    // The wait for a lock asked for at now: fullWait, or none.
    std::chrono::milliseconds WaitAt(Clock::time_point now,
                                     std::chrono::milliseconds fullWait) const;
    // A lock attempt that ended at now, with the lock taken or refused.
    void Record(bool taken, Clock::time_point now);

private:
    std::optional<Clock::time_point> lastRefused;
};

}  // namespace nox::settings
