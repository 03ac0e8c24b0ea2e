#include "qt/frmTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "qt/NamedControl.h"
#include "qt/ScriptLabel.h"
#include "qt/TipFileReader.h"
#include "qt/TwipsScale.h"
#include "fonts/Fonts.h"
#include "ruler/PalaceTables.h"
#include "ruler/ScriptCodec.h"
#include "settings/Registry.h"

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
constexpr double kQuyNhanRulerMm = 522.0;  // Quý nhân is palace 0 of the 52.2 cm ruler
constexpr int kQuyNhanPalace = 0;
constexpr int kFirstSubdivisionField = 2;  // fields: verdict, palace name, sub-divisions

constexpr auto kHive = "HKCU";
constexpr auto kSettingsKeyPrefix = "Software\\VB and VBA Program Settings\\";
constexpr auto kOptionsSection = "\\Options";
constexpr auto kShowTipsNextTime = "Show Tips next Time";
constexpr auto kShowTipsAtStartup = "Show Tips at Startup";
constexpr auto kTextKind = "S";
constexpr int kShowTipsDefault = 1;
constexpr auto kTipFileName = "TIPOFDAY.TXT";

QString FromU16(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

// The initial tip, in TCVN3 form: the palace Quý nhân and its five sub-divisions.
QString QuyNhanTip()
{
    const auto& fields = ruler::PalaceFields(kQuyNhanRulerMm, ruler::kTcvn3, kQuyNhanPalace);
    if (fields.size() <= kFirstSubdivisionField)
        return {};
    QStringList subdivisions;
    for (std::size_t i = kFirstSubdivisionField; i < fields.size(); ++i)
        subdivisions.append(FromU16(fields[i]));
    return FromU16(ruler::ToTcvn3(u"Cung ")) + FromU16(fields[1])
           + FromU16(ruler::ToTcvn3(u" là cung tốt; năm cung nhỏ của nó là "))
           + subdivisions.join(QStringLiteral(", ")) + QStringLiteral(".");
}

QString TipNotFoundText()
{
    const QString name = QString::fromLatin1(kTipFileName);
    return QStringLiteral("That the ") + name + QStringLiteral(" file was not found? \r\n\r\n")
           + QStringLiteral("Create a text file named ") + name
           + QStringLiteral(" using NotePad with 1 tip per line. ")
           + QStringLiteral("Then place it in the same directory as the application. ");
}

// The stored text as a 32-bit integer, rounded halves to even; text that is
// not a number in that range counts as the default rather than stopping the load.
int ShowTipsValue(const std::string& stored)
{
    bool isNumber = false;
    const double value = QLocale::c().toDouble(QString::fromStdString(stored).trimmed(), &isNumber);
    const double rounded = std::nearbyint(value);
    if (!isNumber || !(rounded >= std::numeric_limits<std::int32_t>::min()
                       && rounded <= std::numeric_limits<std::int32_t>::max()))
        return kShowTipsDefault;
    return static_cast<int>(rounded);
}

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

frmTip::frmTip(const QIcon& icon, const QString& programFolder, const QString& appName,
               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      programIcon(icon),
      programFolder(programFolder),
      settingsKey(kSettingsKeyPrefix + appName.toStdString() + kOptionsSection)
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
    lblTipText->SetScriptText(QuyNhanTip(), ruler::kTcvn3);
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

    settings::Value stored;
    settings::ReadSetting(kHive, settingsKey, kShowTipsNextTime, kTextKind,
                          std::to_string(kShowTipsDefault), stored);
    const auto* storedText = std::get_if<std::string>(&stored);
    if (storedText != nullptr && ShowTipsValue(*storedText) == 0) {
        close();  // deletes the form: it is created anew at the next activation
        return false;
    }

    chkLoadTipsAtStartup->setChecked(true);
    random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    if (!LoadTips(programFolder + QLatin1Char('/') + QString::fromLatin1(kTipFileName)))
        lblTipText->SetScriptText(TipNotFoundText(), ruler::kTcvn3);
    return true;
}

bool frmTip::LoadTips(const QString& path)
{
    const auto lines = ReadTipFile(path);
    if (!lines)
        return false;
    tipList.append(*lines);
    ShowRandomTip();
    return true;
}

// Every tip equally likely; 1 when there are none.
void frmTip::ShowRandomTip()
{
    currentTip = 1;
    if (!tipList.isEmpty())
        currentTip = std::uniform_int_distribution<int>(1, static_cast<int>(tipList.size()))(random);
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (currentTip >= 1 && currentTip <= tipList.size())
        lblTipText->SetScriptText(tipList[currentTip - 1], ruler::kTcvn3);
}

QString frmTip::TipText() const
{
    return lblTipText->ScriptText();
}

void frmTip::StoreShowTipsAtStartup(bool ticked)
{
    settings::WriteSetting(kHive, settingsKey, kShowTipsAtStartup, kTextKind,
                           std::string(ticked ? "1" : "0"));
}

}  // namespace nox
