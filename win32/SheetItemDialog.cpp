/*
 * Runs the form in which one item of a sheet is entered or changed. Start fills the fields from an
 * item, disables the owner and shows the form; End hides it and, if accepted, hands the item built
 * by Item to the callback. In between, a change in a field leads to Recheck, which reads the
 * fields through Item and allows OK only when there is no problem to tell. While code rather than
 * the user sets fields, fillingFields holds back Recheck and keeps the suggested label from
 * counting as typed. The window is reused, so each Start must set every field again.
 */
#include "win32/SheetItemDialog.h"

#include <commctrl.h>

#include <limits>
#include <string>
#include <utility>

#include "ruler/AccessibleText.h"
#include "ruler/RulerKinds.h"
#include "ruler/Units.h"
#include "sheet/ObjectCheck.h"
#include "sheet/SheetTexts.h"
#include "text/OneDecimal.h"
#include "win32/ChildControls.h"
#include "win32/DecimalMark.h"
#include "win32/Dpi.h"
#include "win32/EmbeddedFonts.h"
#include "win32/WideText.h"
#include "win32/WindowPlace.h"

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

// The size boxes take the ids from 103, and kRoughId is 113, so there is room for ten:
// kMostDimensions must not exceed that. OnMessage also relies on the order, treating kLengthId to
// kSlackId as one range.
enum : int {
    kLabelId = 100,
    kObjectId,
    kRulerId,
    kLengthId,  // and the next ones
    kRoughId = kLengthId + 10,
    kFrameId,
    kSlackId,
};

bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The index of the chosen entry, or -1 (CB_ERR) when none is chosen; callers must test for that
// before indexing.
int Selected(HWND comboBox) { return static_cast<int>(SendMessageW(comboBox, CB_GETCURSEL, 0, 0)); }

}  // namespace

SheetItemDialog::SheetItemDialog(HINSTANCE instance, HWND owner,
                                 std::function<void(sheet::SheetItem)> entered)
    : OwnedDialog(owner),
      onEntered(std::move(entered))
{
    CreateDialogWindow(instance, kClassName, owner);
    CreateControls(instance);
}

void SheetItemDialog::CreateControls(HINSTANCE instance)
{
    // Made in the order of the form, which is the order of the Tab key.
    labelCaption = MakeCaption(hwnd, instance);
    labelEdit = MakeControl(hwnd, instance, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kLabelId,
                            WS_EX_CLIENTEDGE);
    objectCaption = MakeCaption(hwnd, instance);
    objectBox = MakeControl(hwnd, instance, WC_COMBOBOXW,
                            WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kObjectId);
    // Empty entries, one for each catalogue object and in its order, as ChosenObject uses the
    // entry's index as the catalogue's. FollowScript fills in the names.
    for (std::size_t i = 0; i < sheet::ObjectCatalogue().size(); ++i)
        SendMessageW(objectBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
    rulerCaption = MakeCaption(hwnd, instance);
    rulerBox = MakeControl(hwnd, instance, WC_COMBOBOXW, WS_TABSTOP | CBS_DROPDOWNLIST, kRulerId);
    for (std::size_t i = 0; i < ruler::kRulerKinds.size(); ++i)
        SendMessageW(rulerBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        lengthCaptions[i] = MakeCaption(hwnd, instance);
        lengthBoxes[i] = std::make_unique<NumberBox>(
            hwnd, instance, kLengthId + static_cast<int>(i), 0, kLongestMm);
    }
    roughBox = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX, kRoughId);
    frameCaption = MakeCaption(hwnd, instance);
    frameBox = std::make_unique<NumberBox>(hwnd, instance, kFrameId, 0, kWidestFrameMm);
    slackCaption = MakeCaption(hwnd, instance);
    slackBox = std::make_unique<NumberBox>(hwnd, instance, kSlackId, 0, kWidestFrameMm);
    notCheckable = MakeCaption(hwnd, instance);
    centimetreHint = MakeCaption(hwnd, instance);
    okButton = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    cancelButton = MakeControl(hwnd, instance, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
    LayOut();
}

// Places the rows from the top down, with top as the running position, and fits the window to the
// result. It runs again whenever the object changes. With two sizes at 96 DPI the rows start at
// 12, 42 and 72, the sizes at 102 and 132, the buttons at 312, and the client area is 464 by 348.
void SheetItemDialog::LayOut()
{
    const UINT dpi = WindowDpi(hwnd);
    const auto px = [dpi](int pixels96) { return ScaledToDpi(pixels96, dpi); };
    const int fieldLeft = px(kMargin + kCaptionWidth);
    int top = px(kMargin);
    const auto row = [&](HWND caption, HWND field, int fieldHeight = kRowHeight) {
        if (caption != nullptr)
            MoveWindow(caption, px(kMargin), top, px(kCaptionWidth), px(kRowHeight), FALSE);
        if (field != nullptr)
            MoveWindow(field, fieldLeft, top, px(kFieldWidth), px(fieldHeight), FALSE);
    };
    // A NumberBox places its own windows, so row gets only the caption here.
    const auto numberRow = [&](HWND caption, NumberBox& box) {
        row(caption, nullptr);
        box.Place(fieldLeft, top, px(kFieldWidth), px(kRowHeight));
    };
    constexpr int kListHeight = 300;  // a combo box's height includes its list
    row(labelCaption, labelEdit);
    top += px(kRowStep);
    row(objectCaption, objectBox, kListHeight);
    top += px(kRowStep);
    row(rulerCaption, rulerBox, kListHeight);
    // The sizes the object has; the others' rows are hidden, and take no room.
    for (std::size_t i = 0; i < kMostDimensions && i < shownDimensions; ++i) {
        top += px(kRowStep);
        numberRow(lengthCaptions[i], *lengthBoxes[i]);
    }
    top += px(kRowStep);
    MoveWindow(roughBox, px(kMargin), top, px(kCaptionWidth + kFieldWidth), px(kRowHeight), FALSE);
    top += px(kRowStep);
    numberRow(frameCaption, *frameBox);
    top += px(kRowStep);
    numberRow(slackCaption, *slackBox);
    top += px(kRowStep);
    // Both lines keep their room even when hidden, because Recheck shows and hides them without a
    // new layout.
    for (HWND line : {notCheckable, centimetreHint}) {
        MoveWindow(line, px(kMargin), top, px(kCaptionWidth + kFieldWidth), px(kRowHeight), FALSE);
        top += px(kRowStep);
    }
    const int right = px(kMargin + kCaptionWidth + kFieldWidth);
    MoveWindow(cancelButton, right - px(kButtonWidth), top, px(kButtonWidth), px(kRowHeight),
               FALSE);
    // At 96 DPI OK spans x 266 to 356 and Cancel 362 to 452, which leaves a gap of 6.
    MoveWindow(okButton, right - px(2 * kButtonWidth + kMargin / 2), top, px(kButtonWidth),
               px(kRowHeight), FALSE);

    FitToClient(hwnd, right + px(kMargin), top + px(kRowHeight + kMargin), dpi);
    // The controls were moved without drawing: the whole form is drawn again.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Fills the form in a fixed order. The object comes before the sizes, since ObjectChosen clears
// the boxes that the object does not use, and before the item's ruler, since ObjectChosen may
// select another.
void SheetItemDialog::Start(const sheet::SheetItem& item, const sheet::Sheet& sheet, bool isNew,
                            ruler::ScriptIndex script)
{
    // Held until all fields are set, so that no half-filled item is checked.
    fillingFields = true;
    // Kept for ObjectChosen, which needs the sheet for a new label when the user picks another
    // object later.
    labelSheet = sheet;
    FollowScript(script);
    // Must be known before ObjectChosen, which writes a suggested label only while this is true.
    // An existing item without a label gets no suggestion.
    defaultLabel = isNew && item.label.empty();
    SetWindowTextU16(labelEdit, item.label);
    // An item whose key is not in the catalogue shows the first object.
    int object = 0;
    const std::vector<sheet::CatalogueObject>& catalogue = sheet::ObjectCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].key == item.objectKey)
            object = static_cast<int>(i);
    }
    SendMessageW(objectBox, CB_SETCURSEL, object, 0);
    ObjectChosen();  // also when the object is the one shown last
    // Sizes missing from the item become 0, the counterpart of Item, which drops zeros at the end.
    for (std::size_t i = 0; i < kMostDimensions; ++i)
        lengthBoxes[i]->SetValue(i < item.lengthsMm.size() ? item.lengthsMm[i] : 0, true);
    SendMessageW(roughBox, BM_SETCHECK, item.rough ? BST_CHECKED : BST_UNCHECKED, 0);
    frameBox->SetValue(item.frame.frameMm);
    slackBox->SetValue(item.frame.slackMm);
    // A length that matches no ruler kind leaves the selection as it is.
    for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
        if (ruler::kRulerKinds[r].length == item.chosenRuler)
            SendMessageW(rulerBox, CB_SETCURSEL, r, 0);
    }
    fillingFields = false;
    Recheck();

    // The owner waits for it.
    EnableWindow(ownerWindow, FALSE);
    ShowCentred(labelEdit);
}

// Puts all texts and fonts into the given script. ObjectChosen calls it too, with the script
// unchanged, to rename the sizes.
void SheetItemDialog::FollowScript(ruler::ScriptIndex script)
{
    dialogScript = script;
    const sheet::SheetTexts texts = sheet::SheetTextsIn(script);
    const UINT dpi = WindowDpi(hwnd);
    // Held in a local until the controls have it: replacing scriptFont at once would delete a font
    // they still use.
    FontHandle font = ScriptFont(script, kPoints, dpi);
    // The label box has this font in every script, so it is made only once.
    if (!unicodeFont)
        unicodeFont = ScriptFont(ruler::kUnicode, kPoints, dpi);
    // A title bar has the system font, which has no TCVN3 letters.
    SetWindowTextU16(hwnd, ruler::AccessibleText(texts.itemTitle, script));
    const auto caption = [&font](HWND control, const std::u16string& text) {
        SetCaption(control, font.get(), text);
    };
    caption(labelCaption, texts.label);
    caption(objectCaption, texts.object);
    caption(rulerCaption, texts.ruler);
    caption(roughBox, texts.rough);
    caption(frameCaption, texts.frame);
    caption(slackCaption, texts.slack);
    caption(okButton, texts.ok);
    caption(cancelButton, texts.cancel);
    SetControlFont(labelEdit, unicodeFont.get());
    for (std::unique_ptr<NumberBox>* box : {&frameBox, &slackBox})
        (*box)->SetFont(font.get());
    for (const std::unique_ptr<NumberBox>& box : lengthBoxes)
        box->SetFont(font.get());

    std::vector<std::u16string> objects;
    for (const sheet::CatalogueObject& object : sheet::ObjectCatalogue())
        objects.push_back(object.name[script]);
    // The selection has to survive the refill, as ChosenObject is read again below.
    RefillComboBox(objectBox, font.get(), objects);
    std::vector<std::u16string> rulers;
    // A length of 429 mm reads "42.9 cm", with the user's own decimal mark.
    for (const ruler::RulerKind& kind : ruler::kRulerKinds)
        rulers.push_back(text::OneDecimal(kind.length / ruler::kMmPerCm, UserDecimalMark())
                         + u" cm");
    RefillComboBox(rulerBox, font.get(), rulers);
    if (const sheet::CatalogueObject* object = ChosenObject()) {
        for (std::size_t i = 0; i < object->dimensions.size() && i < kMostDimensions; ++i)
            caption(lengthCaptions[i], object->dimensions[i].name[script] + u" (mm):");
    }
    // Before Recheck, which sets its two lines in scriptFont.
    scriptFont = std::move(font);  // the controls hold the new one now
    Recheck();                     // its line and hint in the script
}

// Builds an item from the fields as they stand, valid or not. Recheck judges it and End hands it
// over, so what was checked is what the callback receives.
sheet::SheetItem SheetItemDialog::Item() const
{
    sheet::SheetItem item;
    item.label = WindowText(labelEdit);
    const sheet::CatalogueObject* object = ChosenObject();
    item.objectKey = object != nullptr ? object->key : std::string();
    // A size that is no number in the box's bounds cannot be checked.
    const auto value = [](const NumberBox& box) {
        return box.Value().value_or(std::numeric_limits<double>::quiet_NaN());
    };
    const std::size_t dimensions = object != nullptr ? object->dimensions.size() : 0;
    for (std::size_t i = 0; i < kMostDimensions && i < dimensions; ++i)
        item.lengthsMm.push_back(value(*lengthBoxes[i]));
    // Zeros at the end mean sizes not given and are dropped, while one in the middle keeps its
    // place: 900, 0, 0 becomes 900, but 900, 0, 50 stays whole. NaN is not equal to 0, so an
    // unreadable size is kept and still fails the check.
    while (!item.lengthsMm.empty() && item.lengthsMm.back() == 0)
        item.lengthsMm.pop_back();
    // The tick may remain in the disabled box after a change of object, so it counts only for a
    // kClear object.
    const bool opening = object != nullptr && object->measured == sheet::Measured::kClear;
    item.rough = opening && IsChecked(roughBox);
    item.frame = {value(*frameBox), value(*slackBox)};
    const int ruler = Selected(rulerBox);
    // Otherwise chosenRuler keeps its default, even though the box shows the object's own ruler.
    if (object != nullptr && object->rulerChosenByUser && ruler >= 0)
        item.chosenRuler = ruler::kRulerKinds[static_cast<std::size_t>(ruler)].length;
    return item;
}

const sheet::CatalogueObject* SheetItemDialog::ChosenObject() const
{
    const int index = Selected(objectBox);
    const std::vector<sheet::CatalogueObject>& catalogue = sheet::ObjectCatalogue();
    return index >= 0 && std::size_t(index) < catalogue.size() ? &catalogue[std::size_t(index)]
                                                               : nullptr;
}

// Fits the form to the selected object: its sizes, the fields it allows, its ruler and, for a new
// item, its label.
void SheetItemDialog::ObjectChosen()
{
    const sheet::CatalogueObject* object = ChosenObject();
    if (object == nullptr)
        return;
    // Restored at the end rather than cleared, because Start calls this with the flag already set
    // and has more fields to fill.
    const bool filling = fillingFields;
    fillingFields = true;
    for (std::size_t i = 0; i < kMostDimensions; ++i) {
        // A box out of use is also set to 0. Otherwise a size typed for one object would come back
        // when a later object uses that box.
        const bool used = i < object->dimensions.size();
        ShowWindow(lengthCaptions[i], used ? SW_SHOW : SW_HIDE);
        lengthBoxes[i]->Show(used);
        if (!used)
            lengthBoxes[i]->SetValue(0, true);
    }
    // Set before LayOut, which places only this many size rows.
    shownDimensions = object->dimensions.size();
    LayOut();
    const bool opening = object->measured == sheet::Measured::kClear;
    EnableWindow(roughBox, opening);
    frameBox->Enable(opening);
    slackBox->Enable(opening);
    EnableWindow(rulerBox, object->rulerChosenByUser);
    // A fixed ruler is shown in the disabled box. When the user may choose, the present selection
    // stays.
    if (!object->rulerChosenByUser) {
        for (std::size_t r = 0; r < ruler::kRulerKinds.size(); ++r) {
            if (ruler::kRulerKinds[r].length == object->ruler)
                SendMessageW(rulerBox, CB_SETCURSEL, r, 0);
        }
    }
    // The suggestion follows the object until the user types. This write does not end that, since
    // OnMessage ignores label changes while fillingFields is set.
    if (defaultLabel)
        SetWindowTextU16(labelEdit, sheet::NewItemLabel(labelSheet, *object));
    FollowScript(dialogScript);  // the dimensions' names
    // Restored first, or the Recheck below would return at once. When called from Start it still
    // does, and Start checks at its end.
    fillingFields = filling;
    Recheck();
}

// Decides whether OK can be pressed and which of the two lines under the fields are shown.
void SheetItemDialog::Recheck()
{
    if (fillingFields)
        return;
    const sheet::SheetItem item = Item();
    // Only whether a result exists matters here, not the result itself, so the default margin
    // serves.
    const bool checkable =
        sheet::CheckObject(sheet::EntryOf(item), ruler::kDefaultMarginMm).has_value();
    // The boxes the object has.
    const sheet::CatalogueObject* object = ChosenObject();
    // Hidden or disabled boxes are left out, so the user is not told of a problem in a field that
    // cannot be reached.
    std::vector<text::NumberProblem> problems;
    for (std::size_t i = 0;
         object != nullptr && i < object->dimensions.size() && i < kMostDimensions; ++i)
        problems.push_back(lengthBoxes[i]->Problem());
    if (object != nullptr && object->measured == sheet::Measured::kClear) {
        problems.push_back(frameBox->Problem());
        problems.push_back(slackBox->Problem());
    }
    // An empty text means no problem; it alone enables OK.
    const std::u16string problem = sheet::ItemProblemText(problems, checkable, dialogScript);
    EnableWindow(okButton, problem.empty());
    SetCaption(notCheckable, scriptFont.get(), problem);
    ShowWindow(notCheckable, problem.empty() ? SW_HIDE : SW_SHOW);
    const std::u16string hint = sheet::CentimetreHint(item, dialogScript, UserDecimalMark());
    SetCaption(centimetreHint, scriptFont.get(), hint);
    ShowWindow(centimetreHint, hint.empty() ? SW_HIDE : SW_SHOW);
}

// Closes the form for OK, Cancel and the close button alike. A call while it is hidden does
// nothing, so the callback cannot run twice for one Start.
void SheetItemDialog::End(bool accepted)
{
    if (!Shown())
        return;
    sheet::SheetItem item = Item();
    // Enabled before the form hides, as Windows would otherwise activate some other window. The
    // callback comes last, when the owner takes input again.
    EnableWindow(ownerWindow, TRUE);
    HideToOwner();
    if (accepted)
        onEntered(std::move(item));
}

LRESULT SheetItemDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // The button's state is tested because IDOK can also come from the Enter key, not just
        // from a click.
        if (id == IDOK && IsWindowEnabled(okButton))
            End(true);
        else if (id == IDCANCEL)
            End(false);
        else if (id == kLabelId && code == EN_CHANGE && !fillingFields)
            defaultLabel = false;
        else if (id == kObjectId && code == CBN_SELCHANGE)
            ObjectChosen();
        else if ((id == kRulerId && code == CBN_SELCHANGE) || (id == kRoughId && code == BN_CLICKED)
                 || (id >= kLengthId && id <= kSlackId && code == EN_CHANGE))
            Recheck();
        return 0;
    }
    case WM_NOTIFY: {
        const auto& notice = *reinterpret_cast<const NMHDR*>(lParam);
        // Only this notice carries an NMUPDOWN, so the cast below must come after the test.
        if (notice.code != UDN_DELTAPOS)
            break;
        const auto& arrows = *reinterpret_cast<const NMUPDOWN*>(lParam);
        // The sender is not looked up here: every number box is offered the notice.
        for (const std::unique_ptr<NumberBox>& box : lengthBoxes)
            box->OnArrows(arrows);
        frameBox->OnArrows(arrows);
        slackBox->OnArrows(arrows);
        return TRUE;  // the arrows keep no position
    }
    // Not passed on, because the default handling would destroy the window, which the next Start
    // needs.
    case WM_CLOSE:
        End(false);
        return 0;
    default:
        break;
    }
    return WindowBase::OnMessage(message, wParam, lParam);
}

}  // namespace nox::win32
