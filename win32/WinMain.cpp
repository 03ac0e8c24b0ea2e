// nox.exe: a look-up of the three Lo Ban rulers.
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <string>

#include "win32/CommandLine.h"
#include "win32/EmbeddedFonts.h"
#include "win32/MainWindow.h"
#include "window/RegistryStore.h"

namespace {

// Gets the program's full path, or an empty one when the system call fails and returns 0.
std::filesystem::path ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit comes back cut, with the buffer's size as its length, so
        // equality means another try: 260 characters, then 520.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const nox::window::ProgramRequest request = nox::window::ReadProgramArguments(
        nox::win32::CommandLineArguments(), nox::window::PdfCommand::kNotTaken);
    // Any request but a normal run is answered here and ends the process before the main window is
    // made.
    if (request.action != nox::window::ProgramAction::kRun)
        return nox::win32::ShowReply(
            nox::window::ReplyTo(request, "nox", nox::window::PdfCommand::kNotTaken));

    nox::win32::RegisterEmbeddedFonts(instance);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // Declared before the window that is given it, so it is destroyed after it.
    nox::window::RegistryStore store;
    nox::win32::MainWindow window(instance, store, ExecutablePath());
    window.Show();
    if (!request.sheetFile.empty())
        window.ShowSheetFile(request.sheetFile);

    MSG message{};
    for (;;) {
        // An empty queue: everything is drawn (and Wine has shown it). A
        // hidden window is made, and the queue looked at again before the next.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (window.LoadNextHiddenWindow())
                continue;
            // With no hidden window left to make, this sleeps until a message comes; 0 means
            // WM_QUIT, -1 an error.
            if (GetMessageW(&message, nullptr, 0, 0) <= 0)
                break;
        } else if (message.message == WM_QUIT) {
            // PeekMessageW, unlike GetMessageW, does not tell WM_QUIT by its result.
            break;
        }
        if (window.PreviewMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
