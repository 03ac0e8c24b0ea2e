// Why a size sheet file could not be opened or saved, and the one line the
// shells show for it. A file with a problem changes nothing: the sheet on
// screen stays as it was.
#pragma once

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
    kInvalidContent,  // a field missing, of the wrong type or out of range
    kUnknownObject,   // an object key that the catalogue does not hold
    kCannotWrite,     // the file or its temporary twin could not be written
    kReadOnly,        // the file is read-only or may not be written: not replaced
    kNotAFile,        // a folder, a pipe or a device: never opened
    kLinkSplit,       // written, but the file's other hard links keep the old bytes
    kSameAsInput,     // a file made from another (a PDF of a sheet) would replace that one
};

// Whether the file holds what was written: kNone or kLinkSplit (which is told).
bool IsWritten(SheetFileProblem problem);

// The message in a script (0 to 2), in one line, naming the file as the
// shell shows it (its name, or its whole path).
std::u16string SheetFileMessage(SheetFileProblem problem, std::u16string_view fileName,
                                ruler::ScriptIndex script);

}  // namespace nox::window
