// The size sheet's file type: the suffix a sheet is saved with and the file
// names the open and save dialogs offer (the .json of earlier versions too).
#pragma once

#include <string_view>

namespace nox::sheet {

inline constexpr std::u16string_view kSheetFileSuffix = u"noxsheet";

// Separated by spaces, as a Qt file filter takes them.
inline constexpr std::u16string_view kSheetFilePatterns = u"*.noxsheet *.json";

}  // namespace nox::sheet
