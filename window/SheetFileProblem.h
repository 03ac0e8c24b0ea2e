// Why a size sheet file could not be opened or saved, and the one line the
// shells show for it. A file with a problem changes nothing: the sheet on
// screen stays as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ruler/Script.h"

namespace nox::window {

enum class SheetFileProblem {
    kNone,
    kCannotRead,      // missing, not a file, or the system refused to read it
    kTooLarge,        // past kLargestSheetFileBytes: no sheet is that long
    kInvalidUtf8,     // bytes that are not UTF-8 text
    kDamaged,         // not JSON: damaged, or cut short
    kNotASheet,       // JSON, but not of this program's format
    kNewerVersion,    // this program's format, written by a newer version of it
    kInvalidContent,  // a member missing or of the wrong type, or too many or no lengths
    kUnknownObject,   // an object key that the catalogue does not hold

    // Faults of a well-formed sheet, each with its own line.
    kValueOutOfRange,  // a number beyond what its member allows, or than a double holds (1e400)
    kInvalidVersion,   // a version that is missing or no whole number from 1 up

    kCannotWrite,  // the file or its temporary twin could not be written
    kReadOnly,     // the file is read-only or may not be written: not replaced
    kNotAFile,     // a folder, a pipe or a device: never opened
    kLinkSplit,    // written, but the file's other hard links keep the old bytes
    kSameAsInput,  // a file made from another (a PDF of a sheet) would replace that one
};

// Whether the file holds what was written: kNone or kLinkSplit (which is told).
bool IsWritten(SheetFileProblem problem);

// The message in a script (0 to 2), in one line, naming the file as the
// shell shows it (its name, or its whole path), and the item the problem is
// in (SheetReading::item) where that helps the user find it.
std::u16string SheetFileMessage(SheetFileProblem problem, std::u16string_view fileName,
                                ruler::ScriptIndex script, std::size_t item = 0);

}  // namespace nox::window
