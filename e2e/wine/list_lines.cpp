// Prints what the list view of a running program's window shows, as the
// list itself gives it: its number of lines, the selected line (-1 for
// none), then, for each line asked for, its index and its columns' texts,
// separated by tabs, in UTF-8.
// Usage: list_lines.exe TITLE LINE...   (exit 1 when there is no such window
// or it holds no list)
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int kLongestText = 1024;

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

// A line's text in a column, read through memory of the list's own process.
std::string TextOf(HWND list, HANDLE process, void* remote, int line, int column)
{
    auto* text = reinterpret_cast<wchar_t*>(static_cast<char*>(remote) + sizeof(LVITEMW));
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kLongestText;
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(line),
                 reinterpret_cast<LPARAM>(remote));
    wchar_t buffer[kLongestText] = {};
    ReadProcessMemory(process, text, buffer, sizeof buffer - sizeof(wchar_t), nullptr);
    return Utf8(buffer);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    HWND window = argc >= 2 ? FindWindowW(nullptr, argv[1]) : nullptr;
    HWND list = window != nullptr ? FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
    if (list == nullptr)
        return 1;
    const auto lines = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    std::printf("lines %d\n", lines);
    std::printf("selected %d\n",
                static_cast<int>(
                    SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)));
    const auto columns = static_cast<int>(SendMessageW(
        reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
    DWORD id = 0;
    GetWindowThreadProcessId(list, &id);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    void* remote =
        process != nullptr
            ? VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + kLongestText * sizeof(wchar_t),
                             MEM_COMMIT, PAGE_READWRITE)
            : nullptr;
    if (remote == nullptr)
        return 1;
    for (int i = 2; i < argc; ++i) {
        const int line = static_cast<int>(std::wcstol(argv[i], nullptr, 10));
        std::string shown = std::to_string(line);
        for (int column = 0; column < columns; ++column)
            shown += '\t' + TextOf(list, process, remote, line, column);
        std::printf("%s\n", shown.c_str());
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}
