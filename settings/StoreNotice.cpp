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
    std::set<std::string> given;
    std::deque<std::string> waiting;
};

NoticeBoard& Board()
{
    static NoticeBoard board;
    return board;
}

}  // namespace

std::optional<std::string> TakeStoreNotice()
{
    NoticeBoard& board = Board();
    const std::lock_guard lock(board.mutex);
    if (board.waiting.empty())
        return std::nullopt;
    std::string notice = std::move(board.waiting.front());
    board.waiting.pop_front();
    return notice;
}

void PostStoreNotice(const std::string& text)
{
    NoticeBoard& board = Board();
    const std::lock_guard lock(board.mutex);
    if (board.given.insert(text).second)
        board.waiting.push_back(text);
}

}  // namespace nox::settings
