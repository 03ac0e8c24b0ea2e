/*
 * Builds the tip window and fills it from the stored settings and the tip file. The constructor
 * only creates the controls; Load, called after it, reads the setting and either closes the form
 * or ticks the box and loads the tips. The list and the current choice live in tips: LoadTips and
 * ShowRandomTip change them, and DisplayCurrentTip copies the choice into lblTipText. Closing
 * deletes the form, so it must be created with new and not used once Load has returned false. The
 * store is held by reference and must outlive the form.
 */
#include "qt/frmTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <utility>

#include "qt/Fonts.h"
#include "qt/NamedControl.h"
#include "qt/QtText.h"
#include "qt/ScriptLabel.h"
#include "qt/TwipsScale.h"
#include "window/StoredSettings.h"
#include "window/TipChoice.h"
#include "window/TipForm.h"

namespace nox::qt {

namespace {

using window::TwipsRect;

void PlaceIn(QWidget* control, const TwipsScale& scale, const TwipsRect& box)
{
    control->setGeometry(scale.Rect(box));
}

// The label fills its background with the Base role of its palette, which it inherits from its
// parent. It is white only because Picture1, the parent passed in, has Base set to white.
template <typename Label, typename... Arguments>
Label* WhiteLabel(const char* name, Arguments&&... arguments)
{
    auto* label = NamedControl<Label>(name, std::forward<Arguments>(arguments)...);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    return label;
}

}  // namespace

frmTip::frmTip(const QIcon& icon, const QString& programFolder, std::string applicationName,
               window::SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      programIcon(icon),
      programFolder(programFolder),
      applicationName(std::move(applicationName)),
      store(store)
{
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
}

void frmTip::CreateControls()
{
    const TwipsScale scale(*this);
    setWindowTitle(ToQString(window::kTipCaption));
    setFont(ScriptFont(ruler::kNoAccents, window::kTipLabelPoints));
    const QRect form = scale.Rect(window::kTipFormPlace);
    move(form.topLeft());
    setFixedSize(form.size());

    Picture1 = NamedControl<QWidget>("Picture1", this);
    PlaceIn(Picture1, scale, window::kTipPicture1Place);
    // Window is the colour Picture1 fills itself with, Base the one its white labels use; both are
    // set before the labels are made.
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Picture1->setPalette(white);
    Picture1->setAutoFillBackground(true);

    auto* tipIcon = new QLabel(Picture1);
    // The program's own icon: the style's information icon would start an
    // icon-theme search at every start for a window that is never shown.
    tipIcon->setPixmap(programIcon.pixmap(QSize(window::kTipIconPixels, window::kTipIconPixels),
                                          devicePixelRatioF()));
    tipIcon->setGeometry(0, 0, window::kTipIconPixels, window::kTipIconPixels);

    Label1 = WhiteLabel<QLabel>("Label1", Picture1);
    Label1->setText(ToQString(window::kTipHeading));
    PlaceIn(Label1, scale, window::kTipLabel1Place);

    lblTipText = WhiteLabel<ScriptLabel>("lblTipText", window::kTipLabelPoints, Picture1);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stays in view until a tip replaces it, also when a loaded file leaves no current tip.
    lblTipText->SetScriptText(ToQString(window::InitialTip()), ruler::kTcvn3);
    PlaceIn(lblTipText, scale, window::kTipTextPlace);

    cmdOK = NamedControl<QPushButton>("cmdOK", ToQString(window::kTipOk), this);
    cmdOK->setDefault(true);
    PlaceIn(cmdOK, scale, window::kTipOkPlace);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    cmdNextTip = NamedControl<QPushButton>("cmdNextTip", ToQString(window::kTipNext), this);
    PlaceIn(cmdNextTip, scale, window::kTipNextPlace);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::ShowRandomTip);

    chkLoadTipsAtStartup =
        NamedControl<QCheckBox>("chkLoadTipsAtStartup", ToQString(window::kTipStartupCheck), this);
    PlaceIn(chkLoadTipsAtStartup, scale, window::kTipStartupCheckPlace);
    // Connected before Load ticks the box, so that tick is stored as well.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &frmTip::StoreShowTipsAtStartup);
}

bool frmTip::Load()
{
    setWindowIcon(programIcon);
    if (!window::ReadShowTipsNextTime(store, applicationName)) {
        close();  // deletes the form: it is created anew at the next activation
        return false;
    }

    // The box starts unticked, so this emits toggled and StoreShowTipsAtStartup(true) writes to
    // the store during the load.
    chkLoadTipsAtStartup->setChecked(true);
    const QString tipFile = QString::fromLatin1(window::kTipFileName);
    // A file that cannot be loaded does not fail the load: the label says so, and Load still
    // returns true.
    if (!LoadTips(programFolder + QLatin1Char('/') + tipFile))
        lblTipText->SetScriptText(ToQString(window::TipNotFoundText()), ruler::kTcvn3);
    return true;
}

bool frmTip::LoadTips(const QString& path)
{
    // Built from UTF-16, so a folder name with accented letters does not depend on the system's
    // 8-bit code page. On failure the label is left untouched, and the caller decides what to
    // show.
    if (!tips.Load(std::filesystem::path(path.toStdU16String())))
        return false;
    DisplayCurrentTip();
    return true;
}

void frmTip::ShowRandomTip()
{
    tips.ChooseRandom();
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    // With no current tip the pointer is null and the label keeps its text.
    if (const std::u16string* tip = tips.Current())
        lblTipText->SetScriptText(ToQString(*tip), ruler::kTcvn3);
}

QString frmTip::TipText() const { return lblTipText->ScriptText(); }

QStringList frmTip::TipList() const
{
    // Keeps the order of tips, while CurrentTip counts from 1: when it returns 3, the tip is at
    // index 2 of this list.
    QStringList list;
    for (const std::u16string& tip : tips.Tips())
        list.append(ToQString(tip));
    return list;
}

void frmTip::StoreShowTipsAtStartup(bool ticked)
{
    // Written at each toggle, so the choice holds however the window is closed.
    window::WriteShowTipsAtStartup(store, applicationName, ticked);
}

}  // namespace nox::qt
