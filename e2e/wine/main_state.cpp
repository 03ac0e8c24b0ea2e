// Prints what the keyboard and the pointer left in a running program's window
// of the given title, as Win32 itself tells another process, one a line:
//   focus CLASS ID       the control with the keyboard focus
//   checked ID           each checked option button
//   panel N TEXT         each text panel of the status bar, in UTF-8
//   thumb X Y            the middle of the scroll bar's thumb, on the screen
//   menubar X Y W H      the menu bar's place on the screen: a menu's height
//                        right above the client area, as wide as it
// Usage: main_state.exe TITLE   (exit 1 when no such window)
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

HWND gMain;

void PrintUtf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// Memory in the program's process, for a message whose answer goes through a
// pointer that Win32 does not carry across processes (the status bar's).
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, SIZE_T bytes) : bytes(bytes)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        other = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, process);
        if (other != nullptr)
            address = VirtualAllocEx(other, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteBuffer()
    {
        if (address != nullptr)
            VirtualFreeEx(other, address, 0, MEM_RELEASE);
        if (other != nullptr)
            CloseHandle(other);
    }
    LPARAM Address() const { return reinterpret_cast<LPARAM>(address); }
    bool Read(void* data) const
    {
        return address != nullptr && ReadProcessMemory(other, address, data, bytes, nullptr);
    }

private:
    SIZE_T bytes;
    HANDLE other = nullptr;
    void* address = nullptr;
};

void PrintPanels(HWND bar)
{
    constexpr int kChars = 512;
    const RemoteBuffer remote(bar, kChars * sizeof(wchar_t));
    const int panels = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    for (int i = 0; i < panels; ++i) {
        const LRESULT length = SendMessageW(bar, SB_GETTEXTLENGTHW, i, 0);
        if ((HIWORD(length) & SBT_OWNERDRAW) != 0 || LOWORD(length) >= kChars)
            continue;
        SendMessageW(bar, SB_GETTEXTW, i, remote.Address());
        wchar_t text[kChars] = {};
        if (!remote.Read(text))
            return;
        std::printf("panel %d ", i);
        PrintUtf8(text);
        std::printf("\n");
    }
}

// Where the scroll bar draws its thumb for its value: between the two arrow
// buttons, as wide as they are, the system's width of a scroll bar's arrow
// (the bar has no page). Win32 carries this
// message's answer across processes itself.
void PrintThumb(HWND bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS;
    if (!SendMessageW(bar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info))
        || info.nMax <= info.nMin)
        return;
    RECT r;
    GetWindowRect(bar, &r);
    const int button = GetSystemMetricsForDpi(SM_CXHSCROLL, GetDpiForWindow(bar));
    const double track = r.right - r.left - 3.0 * button;
    const double left = r.left + button + track * (info.nPos - info.nMin) / (info.nMax - info.nMin);
    std::printf("thumb %ld %ld\n", static_cast<long>(left + button / 2.0), (r.top + r.bottom) / 2);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM)
{
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    const std::wstring name = className;
    if (name == L"Button" && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED)
        std::printf("checked %d\n", GetDlgCtrlID(child));
    else if (name == STATUSCLASSNAMEW)
        PrintPanels(child);
    else if (name == L"ScrollBar")
        PrintThumb(child);
    return TRUE;
}

}  // namespace

int main()
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // The title as typed, in any script: Wine hands over the command line as UTF-16.
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 2 || (gMain = FindWindowW(nullptr, argv[1])) == nullptr)
        return 1;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(gMain, nullptr), &thread)
        && thread.hwndFocus != nullptr) {
        char className[64] = {};
        GetClassNameA(thread.hwndFocus, className, sizeof className);
        std::printf("focus %s %d\n", className, GetDlgCtrlID(thread.hwndFocus));
    }
    RECT client;
    GetClientRect(gMain, &client);
    POINT origin{0, 0};
    ClientToScreen(gMain, &origin);
    const int menu = GetSystemMetricsForDpi(SM_CYMENU, GetDpiForWindow(gMain));
    std::printf("menubar %ld %ld %ld %d\n", origin.x, origin.y - menu, client.right, menu);
    EnumChildWindows(gMain, PrintChild, 0);
    return 0;
}
