// Hands a web address to the user's browser.
#pragma once

namespace nox::win32 {

// ShellExecuteW "open", no parent, shown maximised; a failure is not reported.
void OpenAddress(const char* utf8Address);

}  // namespace nox::win32
