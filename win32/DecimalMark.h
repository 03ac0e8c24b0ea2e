// The decimal mark of the user's locale, for the read-outs and the typed dimension.
#pragma once

namespace nox::win32 {

char16_t UserDecimalMark();

}  // namespace nox::win32
