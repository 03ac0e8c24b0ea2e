// The About dialog: program texts and a ten-second countdown that ends by
// opening the author's page.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

#include "window/AboutCountdown.h"

class QCloseEvent;
class QLabel;
class QPaintEvent;
class QPushButton;
class QTimer;

namespace nox::qt {

class PlatformSeam;
class ScriptLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // The load: texts are taken from the main window's caption at this moment.
    // The end of the count opens the author's page through seam.
    frmAbout(const QString& mainCaption, const QIcon& icon, const PlatformSeam& seam,
             QWidget* parent = nullptr);

    // The main window's About menu: shown modeless, then the countdown runs.
    // Showing it again while it counts continues the count where it was.
    void ShowAndCount();

    // One tick of Timer1 (public so that tests can drive the count).
    void CountdownStep();

    QTimer* Timer1() const { return timer1; }

signals:
    // Emitted once when the dialog unloads (OK, Esc, close box, end of count);
    // the dialog deletes itself afterwards.
    void Unloaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Esc

private:
    void CreateControls();
    void SetTexts(const QString& mainCaption);
    void ShowAnnouncement();
    void Unload();
    void AnnounceUnload();

    QLabel* picIcon = nullptr;
    ScriptLabel* lblTitle = nullptr;
    ScriptLabel* lblVersion = nullptr;
    ScriptLabel* lblDescription = nullptr;
    ScriptLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QTimer* timer1 = nullptr;

    const PlatformSeam& seam;
    window::AboutCountdown countdown;
    bool unloaded = false;
};

}  // namespace nox::qt
