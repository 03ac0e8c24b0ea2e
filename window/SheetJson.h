// A size sheet as the bytes of its file: JSON in UTF-8, described for people
// in docs/sheet-format.md. Version 1:
//
//   {
//     "format": "nox-sheet",          always this text: the file is a size sheet
//     "version": 1,                   a newer program writes a larger number
//     "title": "Nhà anh Minh",
//     "margin_mm": 5,                 0 to 50
//     "items": [
//       {
//         "label": "Cửa phòng ngủ 1",
//         "object": "door",           a key of the object catalogue
//         "lengths_mm": [810, 2120],  the object's first dimensions, in its order
//         "rough": false,             optional (false): sizes of the rough opening
//         "frame_mm": 40,             optional (0): the frame's width, 0 or more
//         "slack_mm": 5,              optional (5): the fitter's slack, 0 or more
//         "ruler": 388                optional: 522, 429 or 388, the ruler the user
//       }                             chose (read by the object "other" only)
//     ]
//   }
//
// Every length is in millimetres. Members not listed are ignored. An item is
// read only if it can be checked (see CheckObject): its sizes positive and
// leaving a clear opening, no more of them than the object has dimensions.
// A well-formed file with a number beyond what its member allows (or beyond
// any double, 1e400) is told apart from a damaged one, and a version that
// is not a whole number from 1 up from a newer one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "window/Sheet.h"
#include "window/SheetFileProblem.h"

namespace nox::window {

inline constexpr std::string_view kSheetFormatName = "nox-sheet";
inline constexpr int kSheetFormatVersion = 1;

// Far more than any sheet a person enters (a 200-item sheet is some 40 KiB);
// a longer file is not read at all.
inline constexpr std::size_t kLargestSheetFileBytes = 4 * 1024 * 1024;

// A sheet nests four levels (the file, its items, an item, its lengths);
// members that a later version adds may nest more, up to this. A file nested
// deeper is refused as damaged before it is parsed, which would cost some
// 300 MB for a file of nothing but "[" under kLargestSheetFileBytes.
inline constexpr std::size_t kDeepestSheetNesting = 64;

// The file's bytes for a sheet, indented for people who open it.
std::string SheetJson(const Sheet& sheet);

struct SheetReading {
    SheetFileProblem problem = SheetFileProblem::kNone;
    Sheet sheet;  // the sheet read; empty unless problem is kNone
    // The item the problem is in, counted from 1 in the file's order; 0 for
    // a problem of the whole file.
    std::size_t item = 0;
};

// The sheet of a file's bytes, or the first problem found in them.
SheetReading SheetFromJson(std::string_view bytes);

}  // namespace nox::window
