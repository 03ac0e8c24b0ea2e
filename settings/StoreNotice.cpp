#include "settings/StoreNotice.h"

#include <deque>
#include <mutex>
#include <set>

namespace nox::settings {
namespace {

// The store is a set of free functions that any thread may call, so its
// notices live for the whole run.
struct NoticeBoard {
    std::mutex mutex;
    std::set<StoreNotice> given;
    std::deque<StoreNotice> waiting;
};

NoticeBoard& Board()
{
    static NoticeBoard board;
    return board;
}

}  // namespace

std::optional<StoreNotice> TakeStoreNotice()
{
    NoticeBoard& board = Board();
    const std::lock_guard lock(board.mutex);
    if (board.waiting.empty())
        return std::nullopt;
    StoreNotice notice = std::move(board.waiting.front());
    board.waiting.pop_front();
    return notice;
}

void PostStoreNotice(const StoreNotice& notice)
{
    NoticeBoard& board = Board();
    const std::lock_guard lock(board.mutex);
    if (board.given.insert(notice).second)
        board.waiting.push_back(notice);
}

}  // namespace nox::settings
