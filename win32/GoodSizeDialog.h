// The dialog of the good-size tables: the ruler (one of the three, or all
// three), the lengths from and to, and the table printed through the print
// dialog, or to Windows' PDF printer. What the form says is read by the layer
// when a button asks for the table; a form it cannot read shows why, and
// nothing prints. The main window stays
// usable beside it.
#pragma once

#include "win32/PlainWindows.h"

#include "ruler/Script.h"
#include "win32/GdiHandle.h"
#include "win32/OwnedDialog.h"
#include "window/GoodTableForm.h"

namespace nox::win32 {

class GoodSizeDialog final : public OwnedDialog {
public:
    // The tables keep marginMm, the main window's margin as it stands when
    // one is printed, inside every run for the sizes good on all three rulers.
    GoodSizeDialog(HINSTANCE instance, HWND owner, const double& marginMm);

    // Shows the form as it was left, in script.
    void Start(ruler::ScriptIndex script);
    void FollowScript(ruler::ScriptIndex script);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls(HINSTANCE instance);
    void LayOut();
    window::GoodTableReading Reading() const;
    void Print(const wchar_t* printer);
    void End();

    ruler::ScriptIndex dialogScript = ruler::kUnicode;
    const double& marginMm;

    HWND rulerCaption = nullptr;
    HWND rulerBox = nullptr;
    HWND fromCaption = nullptr;
    HWND fromEdit = nullptr;
    HWND toCaption = nullptr;
    HWND toEdit = nullptr;
    HWND problemLabel = nullptr;
    HWND printButton = nullptr;
    HWND pdfButton = nullptr;
    HWND closeButton = nullptr;

    FontHandle scriptFont;
};

}  // namespace nox::win32
