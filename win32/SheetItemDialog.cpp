#include "win32/SheetItemDialog.h"

#include <commctrl.h>

#include <limits>
#include <string>
#include <utility>

#include "ruler/RulerKinds.h"
#include "ruler/Units.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/WideText.h"
#include "window/ObjectCheck.h"
#include "window/OneDecimal.h"
#include "window/SheetTexts.h"

namespace nox::win32 {

namespace {

constexpr wchar_t kClassName[] = L"NoxSheetItem";
constexpr double kPoints = 9;
// A length of the sheet: up to 100 m; 0 is "not given".
constexpr double kLongestMm = 100'000;
constexpr double kWidestFrameMm = 1'000;

// The form's measures, in pixels at 96 DPI.
constexpr int kMargin = 12;
constexpr int kCaptionWidth = 180;
constexpr int kFieldWidth = 260;
constexpr int kRowHeight = 24;
constexpr int kRowStep = 30;
constexpr int kButtonWidth = 90;

enum : int {
    kLabelId = 100,
    kObjectId,
    kRulerId,
    kLengthId,  // and the next ones
    kRoughId = kLengthId + 10,
    kFrameId,
    kSlackId,
};

HWND Make(HWND parent, HINSTANCE instance, const wchar_t* className, DWORD style, int id = 0,
          DWORD extendedStyle = 0)
{
    return CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
}

HWND Caption(HWND parent, HINSTANCE instance)
{
    return Make(parent, instance, WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE);
}

bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

int Selected(HWND comboBox) { return static_cast<int>(SendMessageW(comboBox, CB_GETCURSEL, 0, 0)); }

}  // namespace

SheetItemDialog::SheetItemDialog(HINSTANCE instance, HWND owner,
                                 std::function<void(window::SheetItem)> entered)
    : owner_(owner),
      entered_(std::move(entered))
{
    WNDCLASSEXW dialogClass{};
    dialogClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    dialogClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    dialogClass.lpszClassName = kClassName;
    RegisterWindowClass(instance, dialogClass);
    CreateOwnWindow(instance, kClassName, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                    WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, owner);
    CreateControls(instance);
}

void SheetItemDialog::CreateControls(HINSTANCE instance)
{
    // Made in the order of the form, which is the order of the Tab key.
    labelCaption_ = Caption(window_, instance);
    labelEdit_ =
        Make(window_, instance, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kLabelId, WS_EX_CLIENTEDGE);
    objectCaption_ = Caption(window_, instance);
    objectBox_ = Make(window_, instance, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                      kObjectId);
    for (std::size_t i = 0; i < window::ObjectCatalogue().size(); ++i)
        SendMessageW(objectBox_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
    rulerCaption_ = Caption(window_, instance);
    rulerBox_ = Make(window_, instance, WC_COMBOBOXW, WS_TABSTOP | CBS_DROPDOWNLIST, kRulerId);
    for (std::size_t i = 0; i < ruler::kRulerKinds.size(); ++i)
        SendMessageW(rulerBox_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        lengthCaptions_[i] = Caption(window_, instance);
        lengthBoxes_[i] = std::make_unique<NumberBox>(
            window_, instance, kLengthId + static_cast<int>(i), 0, kLongestMm);
    }
    roughBox_ = Make(window_, instance, WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX, kRoughId);
    frameCaption_ = Caption(window_, instance);
    frameBox_ = std::make_unique<NumberBox>(window_, instance, kFrameId, 0, kWidestFrameMm);
    slackCaption_ = Caption(window_, instance);
    slackBox_ = std::make_unique<NumberBox>(window_, instance, kSlackId, 0, kWidestFrameMm);
    notCheckable_ = Caption(window_, instance);
    okButton_ = Make(window_, instance, WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    cancelButton_ = Make(window_, instance, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
    LayOut();
}

void SheetItemDialog::LayOut()
{
    const UINT dpi = WindowDpi(window_);
    const auto px = [dpi](int pixels96) {
        return MulDiv(pixels96, static_cast<int>(dpi), kStandardDpi);
    };
    const int fieldLeft = px(kMargin + kCaptionWidth);
    int top = px(kMargin);
    const auto row = [&](HWND caption, HWND field, int fieldHeight = kRowHeight) {
        if (caption != nullptr)
            MoveWindow(caption, px(kMargin), top, px(kCaptionWidth), px(kRowHeight), FALSE);
        if (field != nullptr)
            MoveWindow(field, fieldLeft, top, px(kFieldWidth), px(fieldHeight), FALSE);
    };
    const auto numberRow = [&](HWND caption, NumberBox& box) {
        row(caption, nullptr);
        box.Place(fieldLeft, top, px(kFieldWidth), px(kRowHeight));
    };
    constexpr int kListHeight = 300;  // a combo box's height includes its list
    row(labelCaption_, labelEdit_);
    top += px(kRowStep);
    row(objectCaption_, objectBox_, kListHeight);
    top += px(kRowStep);
    row(rulerCaption_, rulerBox_, kListHeight);
    // The sizes the object has; the others' rows are hidden, and take no room.
    for (std::size_t i = 0; i < kMostDimensions && i < shownDimensions_; ++i) {
        top += px(kRowStep);
        numberRow(lengthCaptions_[i], *lengthBoxes_[i]);
    }
    top += px(kRowStep);
    MoveWindow(roughBox_, px(kMargin), top, px(kCaptionWidth + kFieldWidth), px(kRowHeight), FALSE);
    top += px(kRowStep);
    numberRow(frameCaption_, *frameBox_);
    top += px(kRowStep);
    numberRow(slackCaption_, *slackBox_);
    top += px(kRowStep);
    MoveWindow(notCheckable_, px(kMargin), top, px(kCaptionWidth + kFieldWidth), px(kRowHeight),
               FALSE);
    top += px(kRowStep);
    const int right = px(kMargin + kCaptionWidth + kFieldWidth);
    MoveWindow(cancelButton_, right - px(kButtonWidth), top, px(kButtonWidth), px(kRowHeight),
               FALSE);
    MoveWindow(okButton_, right - px(2 * kButtonWidth + kMargin / 2), top, px(kButtonWidth),
               px(kRowHeight), FALSE);

    RECT frame{0, 0, right + px(kMargin), top + px(kRowHeight + kMargin)};
    AdjustWindowRectExForDpi(&frame, GetWindowLongW(window_, GWL_STYLE), FALSE,
                             GetWindowLongW(window_, GWL_EXSTYLE), dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The controls were moved without drawing: the whole form is drawn again.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SheetItemDialog::Start(const window::SheetItem& item, const window::Sheet& sheet, bool isNew,
                            ruler::ScriptIndex script)
{
    filling_ = true;
    sheet_ = sheet;
    FollowScript(script);
    defaultLabel_ = isNew && item.label.empty();
    SetWindowTextU16(labelEdit_, item.label);
    int object = 0;
    const std::vector<window::CatalogueObject>& catalogue = window::ObjectCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].key == item.objectKey)
            object = static_cast<int>(i);
    }
    SendMessageW(objectBox_, CB_SETCURSEL, object, 0);
    ObjectChosen();  // also when the object is the one shown last
    for (std::size_t i = 0; i < kMostDimensions; ++i)
        lengthBoxes_[i]->SetValue(i < item.lengthsMm.size() ? item.lengthsMm[i] : 0, true);
    SendMessageW(roughBox_, BM_SETCHECK, item.rough ? BST_CHECKED : BST_UNCHECKED, 0);
    frameBox_->SetValue(item.frame.frameMm);
    slackBox_->SetValue(item.frame.slackMm);
    for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
        if (ruler::kRulerKinds[r].length == item.chosenRuler)
            SendMessageW(rulerBox_, CB_SETCURSEL, r, 0);
    }
    filling_ = false;
    Recheck();

    // Centred on its owner, which waits for it.
    RECT owner{};
    RECT own{};
    GetWindowRect(owner_, &owner);
    GetWindowRect(window_, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    SetWindowPos(window_, nullptr, (owner.left + owner.right - width) / 2,
                 (owner.top + owner.bottom - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(labelEdit_);
    SendMessageW(labelEdit_, EM_SETSEL, 0, -1);
}

void SheetItemDialog::FollowScript(ruler::ScriptIndex script)
{
    script_ = script;
    const window::SheetTexts texts = window::SheetTextsIn(script);
    const UINT dpi = WindowDpi(window_);
    FontHandle font = ScriptFont(script, kPoints, dpi);
    if (!unicodeFont_)
        unicodeFont_ = ScriptFont(ruler::kUnicode, kPoints, dpi);
    // A title bar keeps the system font, as the main window's does.
    SetWindowTextU16(window_, texts.itemTitle);
    const auto caption = [&font](HWND control, const std::u16string& text) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        SetWindowTextU16(control, text);
        InvalidateRect(control, nullptr, TRUE);
    };
    caption(labelCaption_, texts.label);
    caption(objectCaption_, texts.object);
    caption(rulerCaption_, texts.ruler);
    caption(roughBox_, texts.rough);
    caption(frameCaption_, texts.frame);
    caption(slackCaption_, texts.slack);
    caption(notCheckable_, texts.notCheckable);
    caption(okButton_, texts.ok);
    caption(cancelButton_, texts.cancel);
    SendMessageW(labelEdit_, WM_SETFONT, reinterpret_cast<WPARAM>(unicodeFont_.get()), FALSE);
    for (std::unique_ptr<NumberBox>* box : {&frameBox_, &slackBox_})
        (*box)->SetFont(font.get());
    for (const std::unique_ptr<NumberBox>& box : lengthBoxes_)
        box->SetFont(font.get());

    // A combo box's items are texts of its own: they are made again.
    const auto refill = [&font](HWND box, const auto& texts) {
        const LRESULT current = SendMessageW(box, CB_GETCURSEL, 0, 0);
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        SendMessageW(box, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& text : texts)
            SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text)));
        SendMessageW(box, CB_SETCURSEL, current, 0);
    };
    std::vector<std::u16string> objects;
    for (const window::CatalogueObject& object : window::ObjectCatalogue())
        objects.push_back(object.name[script]);
    refill(objectBox_, objects);
    std::vector<std::u16string> rulers;
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        rulers.push_back(window::OneDecimal(kind.length / ruler::kMmPerCm, UserDecimalMark())
                         + u" cm");
    refill(rulerBox_, rulers);
    if (const window::CatalogueObject* object = ChosenObject()) {
        for (std::size_t i = 0; i < object->dimensions.size() && i < kMostDimensions; ++i)
            caption(lengthCaptions_[i], object->dimensions[i].name[script] + u" (mm):");
    }
    scriptFont_ = std::move(font);  // the controls hold the new one now
}

window::SheetItem SheetItemDialog::Item() const
{
    window::SheetItem item;
    item.label = WindowText(labelEdit_);
    const window::CatalogueObject* object = ChosenObject();
    item.objectKey = object != nullptr ? object->key : std::string();
    // A size that is no number in the box's bounds cannot be checked.
    const auto value = [](const NumberBox& box) {
        return box.Value().value_or(std::numeric_limits<double>::quiet_NaN());
    };
    const std::size_t dimensions = object != nullptr ? object->dimensions.size() : 0;
    for (std::size_t i = 0; i < kMostDimensions && i < dimensions; ++i)
        item.lengthsMm.push_back(value(*lengthBoxes_[i]));
    while (!item.lengthsMm.empty() && item.lengthsMm.back() == 0)
        item.lengthsMm.pop_back();
    const bool opening = object != nullptr && object->measured == window::Measured::kClear;
    item.rough = opening && IsChecked(roughBox_);
    item.frame = {value(*frameBox_), value(*slackBox_)};
    const int ruler = Selected(rulerBox_);
    if (object != nullptr && object->rulerChosenByUser && ruler >= 0)
        item.chosenRuler = ruler::kRulerKinds[static_cast<std::size_t>(ruler)].length;
    return item;
}

const window::CatalogueObject* SheetItemDialog::ChosenObject() const
{
    const int index = Selected(objectBox_);
    const std::vector<window::CatalogueObject>& catalogue = window::ObjectCatalogue();
    return index >= 0 && std::size_t(index) < catalogue.size() ? &catalogue[std::size_t(index)]
                                                               : nullptr;
}

void SheetItemDialog::ObjectChosen()
{
    const window::CatalogueObject* object = ChosenObject();
    if (object == nullptr)
        return;
    const bool filling = filling_;
    filling_ = true;
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        const bool used = i < object->dimensions.size();
        ShowWindow(lengthCaptions_[i], used ? SW_SHOW : SW_HIDE);
        lengthBoxes_[i]->Show(used);
        if (!used)
            lengthBoxes_[i]->SetValue(0, true);
    }
    shownDimensions_ = object->dimensions.size();
    LayOut();
    const bool opening = object->measured == window::Measured::kClear;
    EnableWindow(roughBox_, opening);
    frameBox_->Enable(opening);
    slackBox_->Enable(opening);
    EnableWindow(rulerBox_, object->rulerChosenByUser);
    if (!object->rulerChosenByUser) {
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            if (ruler::kRulerKinds[r].length == object->ruler)
                SendMessageW(rulerBox_, CB_SETCURSEL, r, 0);
        }
    }
    if (defaultLabel_)
        SetWindowTextU16(labelEdit_, window::NewItemLabel(sheet_, *object));
    FollowScript(script_);  // the dimensions' names
    filling_ = filling;
    Recheck();
}

void SheetItemDialog::Recheck()
{
    if (filling_)
        return;
    const bool checkable =
        window::CheckObject(window::EntryOf(Item()), ruler::kDefaultMarginMm).has_value();
    EnableWindow(okButton_, checkable);
    ShowWindow(notCheckable_, checkable ? SW_HIDE : SW_SHOW);
}

void SheetItemDialog::End(bool accepted)
{
    if (!Shown())
        return;
    window::SheetItem item = Item();
    EnableWindow(owner_, TRUE);
    ShowWindow(window_, SW_HIDE);
    SetActiveWindow(owner_);
    if (accepted)
        entered_(std::move(item));
}

bool SheetItemDialog::PreviewMessage(MSG& message)
{
    return Shown() && IsDialogMessageW(window_, &message);
}

LRESULT SheetItemDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == IDOK && IsWindowEnabled(okButton_))
            End(true);
        else if (id == IDCANCEL)
            End(false);
        else if (id == kLabelId && code == EN_CHANGE && !filling_)
            defaultLabel_ = false;
        else if (id == kObjectId && code == CBN_SELCHANGE)
            ObjectChosen();
        else if ((id == kRulerId && code == CBN_SELCHANGE) || (id == kRoughId && code == BN_CLICKED)
                 || (id >= kLengthId && id <= kSlackId && code == EN_CHANGE))
            Recheck();
        return 0;
    }
    case WM_NOTIFY: {
        const auto& notice = *reinterpret_cast<const NMHDR*>(lParam);
        if (notice.code != UDN_DELTAPOS)
            break;
        const auto& arrows = *reinterpret_cast<const NMUPDOWN*>(lParam);
        for (const std::unique_ptr<NumberBox>& box : lengthBoxes_)
            box->OnArrows(arrows);
        frameBox_->OnArrows(arrows);
        slackBox_->OnArrows(arrows);
        return TRUE;  // the arrows keep no position
    }
    case WM_CLOSE:
        End(false);
        return 0;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

}  // namespace nox::win32
