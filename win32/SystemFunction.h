// A function of a Windows system DLL that only some of nox.exe's actions need
// (the file and print dialogs, opening an address, reading arguments), found
// when first used: a DLL that the program imports is loaded before its first
// window, with every DLL it pulls in, and under Wine comdlg32 and shell32 add
// tens of milliseconds to the start-up.
#pragma once

#include <windows.h>

namespace nox::win32 {

// The function from the system folder's DLL, or nullptr when either is
// missing. The DLL stays loaded for the rest of the process.
template <typename Function> Function* SystemFunction(const wchar_t* dll, const char* name)
{
    HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr)
        return nullptr;
    // Through the generic function pointer type, which converts to any other.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace nox::win32
