// What the store could not read of a stored file and where it kept it, for
// the user to be told once. The store never shows anything itself: a shell
// takes the notices once it has started and shows them, in its own words and
// script, without a dialog.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace nox::settings {

struct StoreNotice {
    enum class Kind {
        kLinesKept,     // some lines could not be read; they stay in the file as they were
        kFileSetAside,  // the file was no hive at all; it was renamed, never lost
        kLinksSplit,    // the file had other hard links, which keep the old content
    };
    Kind kind = Kind::kLinesKept;
    // The file concerned, as the system names it: the hive, or the name the
    // damaged file was kept under.
    std::string file;

    auto operator<=>(const StoreNotice&) const = default;
};

// The oldest notice not taken yet; nothing when there is none. Each notice is
// given once in a run, however often the store meets the same trouble; call
// again for the next.
std::optional<StoreNotice> TakeStoreNotice();

// For the back ends: adds a notice unless it was given before in this run.
void PostStoreNotice(const StoreNotice& notice);

}  // namespace nox::settings
