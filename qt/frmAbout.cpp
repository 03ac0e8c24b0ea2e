#include "qt/frmAbout.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "NoxConfig.h"
#include "qt/BgrColour.h"
#include "qt/NamedControl.h"
#include "qt/QtText.h"
#include "qt/ScriptLabel.h"
#include "qt/TwipsScale.h"
#include "fonts/Fonts.h"
#include "window/AccessibleText.h"

namespace nox {

namespace {

using window::TwipsRect;

constexpr int kFormWidthTwips = 5730;
constexpr int kFormHeightTwips = 3150;
constexpr TwipsRect kIconTwips{240, 240, 780, 780};
constexpr TwipsRect kTitleTwips{1050, 240, 3885, 480};
constexpr TwipsRect kVersionTwips{1050, 780, 3885, 225};
constexpr TwipsRect kDescriptionTwips{1050, 1125, 3885, 1170};
constexpr TwipsRect kDisclaimerTwips{255, 2625, 3870, 405};
constexpr TwipsRect kOkTwips{4245, 2625, 1260, 345};

// The etched separator: a white line under a grey one.
struct TwipsLine {
    int x1;
    int y1;
    int x2;
    int y2;
    QRgb colour;
    int widthPixels;
};
constexpr TwipsLine kLine1Light{105, 2460, 5654, 2460, qRgb(0xFF, 0xFF, 0xFF), 2};
constexpr TwipsLine kLine1Shadow{90, 2445, 5654, 2445, qRgb(0x80, 0x80, 0x80), 1};

constexpr int kIconPixels = 32;
constexpr qreal kLabelPoints = 8.0;

void SetTextColour(QLabel* label, window::Bgr colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(palette);
}

ScriptLabel* NewLabel(QWidget* parent, const char* name, const TwipsScale& scale, const TwipsRect& box)
{
    auto* label = NamedControl<ScriptLabel>(name, kLabelPoints, parent);
    label->setGeometry(scale.Rect(box));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

frmAbout::frmAbout(const QString& mainCaption, const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    LoadFonts();
    timer1 = NamedControl<QTimer>("Timer1", this);
    timer1->setInterval(window::AboutCountdown::kIntervalMs);
    connect(timer1, &QTimer::timeout, this, &frmAbout::CountdownStep);
    setWindowIcon(icon);
    CreateControls();
    picIcon->setPixmap(icon.pixmap(QSize(kIconPixels, kIconPixels), devicePixelRatioF()));
    SetTexts(mainCaption);
}

void frmAbout::CreateControls()
{
    const TwipsScale scale(*this);
    setFixedSize(scale.X(kFormWidthTwips), scale.Y(kFormHeightTwips));
    setFont(ScriptFont(ruler::kNoAccents, kLabelPoints));

    // Sized to the icon, as a picture box that sizes itself to its picture.
    picIcon = NamedControl<QLabel>("picIcon", this);
    picIcon->setGeometry(QRect(scale.Point(kIconTwips.left, kIconTwips.top),
                               QSize(kIconPixels, kIconPixels)));

    lblTitle = NewLabel(this, "lblTitle", scale, kTitleTwips);
    lblVersion = NewLabel(this, "lblVersion", scale, kVersionTwips);
    lblDescription = NewLabel(this, "lblDescription", scale, kDescriptionTwips);
    lblDisclaimer = NewLabel(this, "lblDisclaimer", scale, kDisclaimerTwips);
    SetTextColour(lblTitle, window::kBlack);
    SetTextColour(lblDescription, window::kBlack);

    cmdOK = NamedControl<QPushButton>("cmdOK", QStringLiteral("OK"), this);
    cmdOK->setGeometry(scale.Rect(kOkTwips));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::Unload);
}

void frmAbout::SetTexts(const QString& mainCaption)
{
    const window::AboutTexts texts = window::AboutLoadTexts(
        mainCaption.toStdU16String(), QLocale().decimalPoint().at(0).unicode());
    setWindowTitle(ToQString(texts.caption));
    setAccessibleName(ToQString(window::AccessibleText(texts.caption, texts.titleScript)));
    lblVersion->SetScriptText(ToQString(texts.version), ruler::kNoAccents);
    lblTitle->SetScriptText(ToQString(texts.title), texts.titleScript);
    lblDescription->SetScriptText(ToQString(texts.description), ruler::kTcvn3);
    ShowAnnouncement();
}

void frmAbout::ShowAnnouncement()
{
    SetTextColour(lblDisclaimer, countdown.AnnouncementColour());
    lblDisclaimer->SetScriptText(ToQString(countdown.Announcement()), ruler::kTcvn3);
}

void frmAbout::ShowAndCount()
{
    show();
    // A running count goes on in its rhythm; restarting would delay the next tick.
    if (!timer1->isActive())
        timer1->start();
}

void frmAbout::CountdownStep()
{
    if (unloaded)
        return;
    const bool ends = countdown.Tick(timer1->interval());
    ShowAnnouncement();
    if (ends) {
        // A failure to open the page is ignored; the dialog unloads all the same.
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(config::AuthorPageAddress)));
        Unload();
    }
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    const TwipsScale scale(*this);
    QPainter painter(this);
    for (const TwipsLine& line : {kLine1Light, kLine1Shadow}) {
        painter.setPen(QPen(QColor(line.colour), line.widthPixels));
        painter.drawLine(scale.Point(line.x1, line.y1), scale.Point(line.x2, line.y2));
    }
}

void frmAbout::Unload()
{
    AnnounceUnload();
    close();  // WA_DeleteOnClose: the dialog deletes itself
}

void frmAbout::AnnounceUnload()
{
    if (unloaded)
        return;
    unloaded = true;
    timer1->stop();
    emit Unloaded();
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    AnnounceUnload();
    event->accept();
}

void frmAbout::reject()
{
    Unload();
}

}  // namespace nox
