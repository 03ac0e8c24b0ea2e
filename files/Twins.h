// The names and the tidying of the twins a FileReplacement writes beside a
// file. A twin is named ".nox-<16 hex digits>.tmp", short whatever the
// file's name, so that a file whose name has 255 bytes can still be
// replaced.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace nox::files {

// A new twin's name, never the same twice in a run.
std::string NewTwinName();

// Whether an entry of the folder of a file named fileName is a twin of this
// program's making: a twin as named above, or one that earlier versions
// wrote ("<fileName>.nox-tmp-<digits>").
bool IsTwinName(std::string_view entryName, std::string_view fileName);

// A writer changes its twin at every write: one untouched this long is left
// over, unless a writer still holds it.
constexpr std::chrono::seconds kStaleTwinAge{60};

// Removes the twins beside file that killed writers left: ones of this
// program's making, owned by this user, unchanged for staleAge and not held
// by a writer. A caller that holds a lock all writers of the folder take
// knows any twin there is left over, and passes 0. Links in file are
// followed to the folder of its real file.
void RemoveStaleTwins(const std::filesystem::path& file,
                      std::chrono::seconds staleAge = kStaleTwinAge);

// The file a path names, its symbolic links followed (a link to a missing
// file names that missing file); empty when the links go round in a loop.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

}  // namespace nox::files
