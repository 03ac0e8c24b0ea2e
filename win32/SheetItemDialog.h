// The dialog in which one item of the sheet is entered or changed: its label,
// its object, its ruler when the object's is the user's choice, its sizes,
// and for an opening whether they are the rough opening, with the frame and
// the slack. Its OK is enabled only for an item that can be checked. Modal
// to the sheet window only: the main window stays usable.
#pragma once

#include "win32/PlainWindows.h"

#include <array>
#include <functional>
#include <memory>

#include "ruler/Script.h"
#include "sheet/Sheet.h"
#include "win32/GdiHandle.h"
#include "win32/NumberBox.h"
#include "win32/OwnedDialog.h"

namespace nox::win32 {

class SheetItemDialog final : public OwnedDialog {
public:
    static constexpr std::size_t kMostDimensions = 3;

    // entered gets the item when the user presses OK.
    SheetItemDialog(HINSTANCE instance, HWND owner, std::function<void(sheet::SheetItem)> entered);

    // Shows item for editing, the owner disabled until the dialog ends; a new
    // item without a label takes the default label of each object chosen
    // until the user types a label of their own.
    void Start(const sheet::SheetItem& item, const sheet::Sheet& sheet, bool isNew,
               ruler::ScriptIndex script);
    void FollowScript(ruler::ScriptIndex script);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls(HINSTANCE instance);
    void LayOut();
    void ObjectChosen();
    void Recheck();
    void End(bool accepted);
    sheet::SheetItem Item() const;
    const sheet::CatalogueObject* ChosenObject() const;

    std::function<void(sheet::SheetItem)> onEntered;
    ruler::ScriptIndex dialogScript = ruler::kUnicode;
    sheet::Sheet labelSheet;  // for the default labels
    bool defaultLabel = false;
    bool fillingFields = false;  // the dialog's own changes of its fields
    std::size_t shownDimensions = kMostDimensions;

    HWND labelCaption = nullptr;
    HWND labelEdit = nullptr;
    HWND objectCaption = nullptr;
    HWND objectBox = nullptr;
    HWND rulerCaption = nullptr;
    HWND rulerBox = nullptr;
    std::array<HWND, kMostDimensions> lengthCaptions{};
    std::array<std::unique_ptr<NumberBox>, kMostDimensions> lengthBoxes;
    HWND roughBox = nullptr;
    HWND frameCaption = nullptr;
    std::unique_ptr<NumberBox> frameBox;
    HWND slackCaption = nullptr;
    std::unique_ptr<NumberBox> slackBox;
    HWND notCheckable = nullptr;  // also why a typed size is refused
    HWND centimetreHint = nullptr;
    HWND okButton = nullptr;
    HWND cancelButton = nullptr;

    FontHandle scriptFont;
    FontHandle unicodeFont;  // labels are kept and typed in Unicode
};

}  // namespace nox::win32
