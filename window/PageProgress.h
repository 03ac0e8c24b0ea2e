// How far the making of pages has come, for a shell to show and to stop:
// asked as each page is laid out (count 0: the page count is not known yet),
// then before each page is drawn (pages: the pages drawn so far, of count).
// Answering false stops the making there: nothing more is laid out or drawn.
#pragma once

#include <functional>

namespace nox::window {

using PageProgress = std::function<bool(int pages, int count)>;

// Pages made sooner than this show no progress: a box that flashed up and
// went would only distract.
inline constexpr int kPageProgressShownAfterMs = 500;

}  // namespace nox::window
