/*
 * Drops the wait to zero for two seconds after a refused attempt, whose time Record stores and
 * WaitAt checks.
 */
#include "settings/LockPatience.h"

namespace nox::settings {

std::chrono::milliseconds LockPatience::WaitAt(Clock::time_point now,
                                               std::chrono::milliseconds fullWait) const
{
    // At exactly two seconds the full wait applies again.
    const bool refusedJustNow = lastRefused && now - *lastRefused < kOneAction;
    return refusedJustNow ? std::chrono::milliseconds::zero() : fullWait;
}

void LockPatience::Record(bool taken, Clock::time_point now)
{
    if (taken)
        lastRefused.reset();
    else
        lastRefused = now;
}

}  // namespace nox::settings
