// What the store could not read of a stored file and where it kept it, for
// the user to be told once. The store never shows anything itself: a shell
// takes the notices once it has started and shows them without a dialog.
#pragma once

#include <optional>
#include <string>

namespace nox::settings {

// The oldest notice not taken yet, one line of English that names the file
// concerned; nothing when there is none. Each notice is given once in a run,
// however often the store meets the same trouble; call again for the next.
std::optional<std::string> TakeStoreNotice();

// For the back ends: adds a notice unless it was given before in this run.
void PostStoreNotice(const std::string& text);

}  // namespace nox::settings
