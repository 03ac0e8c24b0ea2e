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
#include "qt/NamedControl.h"
#include "qt/ScriptLabel.h"
#include "qt/TwipsScale.h"
#include "fonts/Fonts.h"
#include "ruler/RulerKinds.h"
#include "ruler/ScriptCodec.h"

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
constexpr QRgb kTextBlack = qRgb(0x00, 0x00, 0x00);
constexpr QRgb kAnnouncementRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kAnnouncementBlue = qRgb(0x00, 0x00, 0xFF);

constexpr int kTimerIntervalMs = 1000;
constexpr int kCountdownSeconds = 10;
constexpr int kMsPerSecond = 1000;
constexpr std::int32_t kRedirectAfterMs = kCountdownSeconds * kMsPerSecond;
constexpr double kMmPerCm = 10.0;
constexpr char16_t kLastAsciiCode = 0x7F;
constexpr char16_t kLastLatin1Code = 0xFF;

QString Tcvn3(std::u16string_view unicode)
{
    return QString::fromStdU16String(ruler::ToTcvn3(unicode));
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The default conversion of a number to text: shortest form, the user's decimal mark.
QString NumberText(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString RulerLengthCmText(std::size_t kind)
{
    return NumberText(ruler::kRulerKinds[kind].length / kMmPerCm);
}

// The main window's caption comes in the script it was in: a TCVN3 text keeps
// every unit below 0x100 and uses some above 0x7F, where a Unicode Vietnamese
// text almost always has letters beyond 0xFF (ư, ơ, ă, đ, the toned vowels).
ruler::ScriptIndex ScriptOfCaption(const QString& caption)
{
    bool beyondAscii = false;
    for (const QChar c : caption) {
        if (c.unicode() > kLastLatin1Code)
            return ruler::kUnicode;
        beyondAscii = beyondAscii || c.unicode() > kLastAsciiCode;
    }
    return beyondAscii ? ruler::kTcvn3 : ruler::kNoAccents;
}

QString AnnouncementStart()
{
    return Tcvn3(u"Bạn sẽ được chuyển đến ") + Utf8(config::AuthorPageAddress);
}

void SetTextColour(QLabel* label, QRgb colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
}

QRgb TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText).rgb();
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
    timer1->setInterval(kTimerIntervalMs);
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
    SetTextColour(lblTitle, kTextBlack);
    SetTextColour(lblDescription, kTextBlack);
    SetTextColour(lblDisclaimer, kAnnouncementRed);

    cmdOK = NamedControl<QPushButton>("cmdOK", QStringLiteral("OK"), this);
    cmdOK->setGeometry(scale.Rect(kOkTwips));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::Unload);
}

void frmAbout::SetTexts(const QString& mainCaption)
{
    setWindowTitle(QStringLiteral("About ") + mainCaption);
    lblVersion->SetScriptText(QStringLiteral("Version %1.%2.%3")
                                  .arg(config::VersionMajor)
                                  .arg(config::VersionMinor)
                                  .arg(config::VersionRevision),
                              ruler::kNoAccents);
    lblTitle->SetScriptText(mainCaption + QStringLiteral("\r\nTac gia: KS. ") + Utf8(config::AuthorName),
                            ScriptOfCaption(mainCaption));
    lblDescription->SetScriptText(
        QStringLiteral("Email Tac gia: ") + Utf8(config::AuthorEmail) + QStringLiteral("\r\n")
            + Tcvn3(u"Phần mềm tra thước Lỗ Ban giúp tra nhanh các kích thước cơ bản từ 0-15m. "
                    u"áp dụng cho 3 loại thước phổ biến là ")
            + RulerLengthCmText(0) + QStringLiteral("cmm, ") + RulerLengthCmText(1)
            + Tcvn3(u"cm và ") + RulerLengthCmText(2) + QStringLiteral("cm"),
        ruler::kTcvn3);
    lblDisclaimer->SetScriptText(AnnouncementStart() + Tcvn3(u" trong vòng"), ruler::kTcvn3);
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
    const int secondsLeft = kCountdownSeconds - redirectElapsed / kMsPerSecond;
    SetTextColour(lblDisclaimer,
                  TextColour(lblDisclaimer) == kAnnouncementBlue ? kAnnouncementRed : kAnnouncementBlue);
    lblDisclaimer->SetScriptText(AnnouncementStart() + Tcvn3(u" trong vòng ")
                                     + QLocale().toString(secondsLeft) + Tcvn3(u" giây."),
                                 ruler::kTcvn3);
    redirectElapsed += timer1->interval();
    if (redirectElapsed >= kRedirectAfterMs) {
        QDesktopServices::openUrl(QUrl(Utf8(config::AuthorPageAddress)));  // failure ignored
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
