/*
 * Builds the About dialog from places given in twips, runs its countdown and unloads it. The
 * constructor makes the controls and fills them, but the count starts only with ShowAndCount; from
 * then on each timeout runs CountdownStep, which advances countdown, shows the new announcement
 * and, at the end, opens the page and unloads. OK, Esc, the close box and the end of the count all
 * reach AnnounceUnload, where the unloaded flag lets the signal out once. Closing deletes the
 * dialog, so it must be created with new and not used after Unloaded.
 */
#include "qt/frmAbout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "config/NoxConfig.h"
#include "qt/BgrColour.h"
#include "qt/Fonts.h"
#include "qt/NamedControl.h"
#include "qt/PlatformSeam.h"
#include "qt/QtText.h"
#include "qt/ScriptLabel.h"
#include "qt/TwipsScale.h"
#include "window/AboutForm.h"
#include "window/AccessibleText.h"

namespace nox::qt {

namespace {

using window::TwipsRect;

void SetTextColour(QLabel* label, window::Bgr colour)
{
    // Changes one role in a copy of the palette, so the label's other colours stay as they are.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(palette);
}

ScriptLabel* NewLabel(QWidget* parent, const char* name, const TwipsScale& scale,
                      const TwipsRect& box)
{
    auto* label = NamedControl<ScriptLabel>(name, window::kAboutLabelPoints, parent);
    label->setGeometry(scale.Rect(box));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

frmAbout::frmAbout(const QString& mainCaption, const QIcon& icon, const PlatformSeam& seam,
                   QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      seam(seam)
{
    setAttribute(Qt::WA_DeleteOnClose);
    timer1 = NamedControl<QTimer>("Timer1", this);
    timer1->setInterval(window::AboutCountdown::kIntervalMs);
    connect(timer1, &QTimer::timeout, this, &frmAbout::CountdownStep);
    setWindowIcon(icon);
    // Must come before the icon and the texts, which are written straight into the controls made
    // here.
    CreateControls();
    // The size is in logical pixels; with the screen's ratio passed too, a ratio of 2 asks for
    // twice the device pixels each way, and the icon stays sharp.
    picIcon->setPixmap(icon.pixmap(QSize(window::kAboutIconPixels, window::kAboutIconPixels),
                                   devicePixelRatioF()));
    SetTexts(mainCaption);
}

void frmAbout::CreateControls()
{
    const TwipsScale scale(*this);
    setFixedSize(scale.X(window::kAboutWidthTwips), scale.Y(window::kAboutHeightTwips));
    setFont(ScriptFont(ruler::kNoAccents, window::kAboutLabelPoints));

    // Sized to the icon, as a picture box that sizes itself to its picture.
    picIcon = NamedControl<QLabel>("picIcon", this);
    // Only the position scales with the DPI; the size stays in pixels to match the pixmap.
    picIcon->setGeometry(
        QRect(scale.Point(window::kAboutIconPlace.left, window::kAboutIconPlace.top),
              QSize(window::kAboutIconPixels, window::kAboutIconPixels)));

    lblTitle = NewLabel(this, "lblTitle", scale, window::kAboutTitlePlace);
    lblVersion = NewLabel(this, "lblVersion", scale, window::kAboutVersionPlace);
    lblDescription = NewLabel(this, "lblDescription", scale, window::kAboutDescriptionPlace);
    lblDisclaimer = NewLabel(this, "lblDisclaimer", scale, window::kAboutDisclaimerPlace);
    // lblDisclaimer is left out because ShowAnnouncement sets its colour along with each text.
    SetTextColour(lblTitle, window::kBlack);
    SetTextColour(lblDescription, window::kBlack);

    cmdOK = NamedControl<QPushButton>("cmdOK", ToQString(window::kAboutOk), this);
    cmdOK->setGeometry(scale.Rect(window::kAboutOkPlace));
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
    // Shows the starting announcement now, as the first tick comes a whole interval after the
    // start.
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
    // Deletion waits for the event loop, so a step can still be called after the unload; it must
    // not open the page a second time.
    if (unloaded)
        return;
    // The step is the timer's own interval, so the count follows the timer if that interval is
    // changed.
    const bool ends = countdown.Tick(timer1->interval());
    ShowAnnouncement();
    if (ends) {
        // A failure to open the page is ignored; the dialog unloads all the same.
        seam.OpenAddress(config::AuthorPageAddress);
        Unload();
    }
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    const TwipsScale scale(*this);
    QPainter painter(this);
    for (const window::TwipsLine& line :
         {window::kAboutSeparatorLight, window::kAboutSeparatorShadow}) {
        // The ends are scaled from twips but the width is in pixels, so the separator does not
        // thicken with the DPI.
        painter.setPen(QPen(ToQColor(line.colour), line.widthPixels));
        painter.drawLine(scale.Point(line.x1, line.y1), scale.Point(line.x2, line.y2));
    }
}

void frmAbout::Unload()
{
    // Announced first, while the dialog is still open. close() then runs closeEvent, which
    // announces again and is stopped by the flag.
    AnnounceUnload();
    close();  // WA_DeleteOnClose: the dialog deletes itself
}

void frmAbout::AnnounceUnload()
{
    if (unloaded)
        return;
    // Set before the signal, so a slot that closes the dialog cannot cause a second one.
    unloaded = true;
    timer1->stop();
    emit Unloaded();
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // The close box arrives here without passing through Unload. QDialog::closeEvent is not
    // called, since for a visible dialog it would call reject() and so lead back into Unload.
    AnnounceUnload();
    event->accept();
}

// Replaces QDialog's own handling, so Esc takes the same way out as OK and no result code is set.
void frmAbout::reject() { Unload(); }

}  // namespace nox::qt
