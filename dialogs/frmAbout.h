// The About dialog: program texts and a ten-second countdown that ends by
// opening the author's page.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

namespace nox {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // The load: texts are taken from the main window's caption at this moment.
    frmAbout(const QString& mainCaption, const QIcon& icon, QWidget* parent = nullptr);

    // The main window's About menu: shown modeless, then the countdown runs.
    void ShowAndCount();

    // One tick of Timer1 (public so that tests can drive the count).
    void CountdownStep();

    QTimer* Timer1() const { return timer1; }

signals:
    // Emitted once when the dialog unloads (OK, Esc, close box, end of count);
    // the dialog deletes itself afterwards.
    void Unloaded();

private:
    // ... private members are the implementation's
    QTimer* timer1 = nullptr;
};

}  // namespace nox
