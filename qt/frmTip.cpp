#include "qt/frmTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "qt/NamedControl.h"
#include "qt/QtText.h"
#include "qt/ScriptLabel.h"
#include "qt/TwipsScale.h"
#include "fonts/Fonts.h"
#include "window/StoredSettings.h"
#include "window/TipChoice.h"

namespace nox {

namespace {

using window::TwipsRect;

constexpr TwipsRect kFormTwips{2370, 2400, 5415, 4260};
constexpr TwipsRect kPicture1Twips{120, 120, 3735, 3660};
constexpr TwipsRect kLabel1Twips{540, 180, 2655, 255};
constexpr TwipsRect kTipTextTwips{180, 630, 3255, 2895};
constexpr TwipsRect kOkTwips{4080, 120, 1215, 375};
constexpr TwipsRect kNextTipTwips{4080, 600, 1215, 375};
constexpr TwipsRect kStartupCheckTwips{120, 3885, 2055, 315};
constexpr int kTipIconPixels = 32;
constexpr qreal kLabelPoints = 8.0;

void PlaceIn(QWidget* control, const TwipsScale& scale, const TwipsRect& box)
{
    control->setGeometry(scale.Rect(box));
}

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
    LoadFonts();
    CreateControls();
}

void frmTip::CreateControls()
{
    const TwipsScale scale(*this);
    setWindowTitle(QStringLiteral("Thông tin"));
    setFont(ScriptFont(ruler::kNoAccents, kLabelPoints));
    const QRect form = scale.Rect(kFormTwips);
    move(form.topLeft());
    setFixedSize(form.size());

    Picture1 = NamedControl<QWidget>("Picture1", this);
    PlaceIn(Picture1, scale, kPicture1Twips);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Picture1->setPalette(white);
    Picture1->setAutoFillBackground(true);

    auto* tipIcon = new QLabel(Picture1);
    // The program's own icon: the style's information icon would start an
    // icon-theme search at every start for a window that is never shown.
    tipIcon->setPixmap(programIcon.pixmap(QSize(kTipIconPixels, kTipIconPixels), devicePixelRatioF()));
    tipIcon->setGeometry(0, 0, kTipIconPixels, kTipIconPixels);

    Label1 = WhiteLabel<QLabel>("Label1", Picture1);
    Label1->setText(QStringLiteral("Did you know..."));
    PlaceIn(Label1, scale, kLabel1Twips);

    lblTipText = WhiteLabel<ScriptLabel>("lblTipText", kLabelPoints, Picture1);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->SetScriptText(ToQString(window::InitialTip()), ruler::kTcvn3);
    PlaceIn(lblTipText, scale, kTipTextTwips);

    cmdOK = NamedControl<QPushButton>("cmdOK", QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    PlaceIn(cmdOK, scale, kOkTwips);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    cmdNextTip = NamedControl<QPushButton>("cmdNextTip", QStringLiteral("&Next Tip"), this);
    PlaceIn(cmdNextTip, scale, kNextTipTwips);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::ShowRandomTip);

    chkLoadTipsAtStartup =
        NamedControl<QCheckBox>("chkLoadTipsAtStartup", QStringLiteral("&Show Tips at Startup"), this);
    PlaceIn(chkLoadTipsAtStartup, scale, kStartupCheckTwips);
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &frmTip::StoreShowTipsAtStartup);
}

bool frmTip::Load()
{
    setWindowIcon(programIcon);
    if (!window::ReadShowTipsNextTime(store, applicationName)) {
        close();  // deletes the form: it is created anew at the next activation
        return false;
    }

    chkLoadTipsAtStartup->setChecked(true);
    random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    const QString tipFile = QString::fromLatin1(window::kTipFileName);
    if (!LoadTips(programFolder + QLatin1Char('/') + tipFile))
        lblTipText->SetScriptText(ToQString(window::TipNotFoundText()), ruler::kTcvn3);
    return true;
}

bool frmTip::LoadTips(const QString& path)
{
    auto lines = window::ReadTipFile(std::filesystem::path(path.toStdU16String()));
    if (!lines)
        return false;
    tipList.insert(tipList.end(), std::make_move_iterator(lines->begin()),
                   std::make_move_iterator(lines->end()));
    ShowRandomTip();
    return true;
}

void frmTip::ShowRandomTip()
{
    currentTip = window::NextTip(tipList.size(), random);
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (const std::u16string* tip = window::TipAt(tipList, currentTip))
        lblTipText->SetScriptText(ToQString(*tip), ruler::kTcvn3);
}

QString frmTip::TipText() const
{
    return lblTipText->ScriptText();
}

QStringList frmTip::TipList() const
{
    QStringList list;
    for (const std::u16string& tip : tipList)
        list.append(ToQString(tip));
    return list;
}

void frmTip::StoreShowTipsAtStartup(bool ticked)
{
    window::WriteShowTipsAtStartup(store, applicationName, ticked);
}

}  // namespace nox
