#include "win32/DecimalMark.h"

#include <windows.h>

namespace nox::win32 {

// Asked at every use, as the user may change it while the program runs.
char16_t UserDecimalMark()
{
    wchar_t mark[4]{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 4) < 2)
        return u'.';
    return static_cast<char16_t>(mark[0]);
}

}  // namespace nox::win32
