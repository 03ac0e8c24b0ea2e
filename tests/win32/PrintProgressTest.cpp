// The box printing shows: its Cancel, or Esc, stops the pages, and while it
// is there the program's other windows take no input.
#include "win32/PrintProgress.h"

#include <gtest/gtest.h>

#include <string>

#include "win32/WideText.h"

namespace nox::win32 {
namespace {

// Two visible top-level windows stand for the program, and a metafile's device context stands
// where a printer's would, so printing needs no device.
class PrintProgressTest : public testing::Test {
protected:
    PrintProgressTest()
    {
        for (HWND& window : windows)
            window = CreateWindowExW(0, L"STATIC", L"Nox", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     200, 100, nullptr, nullptr, nullptr, nullptr);
        // The frame is in hundredths of a millimetre: 21000 by 29700 is 210 by 297 mm, a sheet of
        // A4.
        const RECT frame{0, 0, 21000, 29700};
        printer = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    }
    ~PrintProgressTest() override
    {
        // Closing ends the device context and yields a metafile handle, which has to be deleted in
        // its turn.
        DeleteEnhMetaFile(CloseEnhMetaFile(printer));
        for (HWND window : windows)
            DestroyWindow(window);
    }

    static HWND Child(const PrintProgress& box, const wchar_t* className)
    {
        return FindWindowExW(box.Handle(), nullptr, className, nullptr);
    }

    HWND windows[2] = {};  // the owner and another window of the program
    HDC printer = nullptr;
};

TEST_F(PrintProgressTest, CancelStopsThePages)
{
    {
        PrintProgress box(windows[0], printer, ruler::kUnicode);
        EXPECT_FALSE(IsWindowEnabled(windows[0]));
        // Only windows[0] is passed to the box, so it has to find this one by itself.
        EXPECT_FALSE(IsWindowEnabled(windows[1]));
        EXPECT_EQ(WindowText(box.Handle()), u"Đang tạo các trang");
        EXPECT_EQ(WindowText(Child(box, L"Button")), u"Hủy");
        EXPECT_TRUE(box.Step(u"Trang 1 / 2"));
        EXPECT_EQ(WindowText(Child(box, L"Static")), u"Trang 1 / 2");
        EXPECT_TRUE(box.Step(u"Trang 2 / 2"));
        EXPECT_EQ(WindowText(Child(box, L"Static")), u"Trang 2 / 2");
        // Posted, not sent: the click waits in the thread's queue, so the next Step returns false
        // only if it dispatches messages.
        PostMessageW(Child(box, L"Button"), BM_CLICK, 0, 0);
        EXPECT_FALSE(box.Step(u"Trang 2 / 2"));
        EXPECT_TRUE(box.Cancelled());
    }
    EXPECT_TRUE(IsWindowEnabled(windows[0]));
    EXPECT_TRUE(IsWindowEnabled(windows[1]));
}

TEST_F(PrintProgressTest, EscCancelsAsWell)
{
    PrintProgress box(windows[0], printer, ruler::kNoAccents);
    EXPECT_TRUE(box.Step(u"Dang chuan bi cac trang..."));
    // The key goes to the button, not to the box, so Esc must work from a child window too.
    PostMessageW(Child(box, L"Button"), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(box.Step(u"Dang chuan bi cac trang..."));
}

TEST_F(PrintProgressTest, AWindowDisabledBeforeStaysDisabled)
{
    // Disabled before the box exists, so the box may enable again only what it disabled itself.
    EnableWindow(windows[1], FALSE);
    {
        PrintProgress box(windows[0], printer, ruler::kUnicode);
    }
    EXPECT_TRUE(IsWindowEnabled(windows[0]));
    EXPECT_FALSE(IsWindowEnabled(windows[1]));
}

}  // namespace
}  // namespace nox::win32
