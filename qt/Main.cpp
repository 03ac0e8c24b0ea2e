// Main: start-up, activation and closing, the menu and Esc.
#include "qt/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <string>

#include "qt/DimensionBox.h"
#include "qt/GoodTableDialog.h"
#include "qt/KeyStepping.h"
#include "qt/MarkerReading.h"
#include "qt/ProgramIcon.h"
#include "qt/QtText.h"
#include "qt/RulerBox.h"
#include "qt/ScriptText.h"
#include "qt/SheetFileDialogs.h"
#include "qt/SheetWindow.h"
#include "qt/frmAbout.h"
#include "qt/frmTip.h"
#include "window/MainForm.h"
#include "window/MainTexts.h"
#include "window/StoreNoticeText.h"
#include "window/StoredSettings.h"

namespace nox::qt {

Main::Main(const PlatformSeam& seam, window::SettingsStore& store, QWidget* parent)
    : QMainWindow(parent),
      seam(seam),
      store(store)
{
    setWindowIcon(ProgramIcon());
    CreateControls();
    CreateMenu();
    CreateStatusBar();
    PlaceAtDesign();
    ConnectControls();
    // One filter on the application sees the events of every window and
    // control first: key preview and activation among the program's windows.
    qApp->installEventFilter(this);
    // Up, Down and the page keys step the marker from whichever control has the focus.
    new KeyStepping(
        *this, *HScroll, view, [this] { return sttPanel1->MarkerMm(); },
        [this] { return sttPanel1->Margin(); });
    Load();
}

Main::~Main()
{
    qApp->removeEventFilter(this);
    delete about.data();
    delete tip.data();
}

void Main::CreateMenu()
{
    mnSheet = menuBar()->addAction(QString());  // its caption follows the script
    mnSheet->setObjectName(QStringLiteral("mnSheet"));
    connect(mnSheet, &QAction::triggered, this, &Main::ShowSheet);
    mnTable = menuBar()->addAction(QString());
    mnTable->setObjectName(QStringLiteral("mnTable"));
    connect(mnTable, &QAction::triggered, this, &Main::ShowTable);
    QAction* mnAbout = menuBar()->addAction(ToQString(window::kAboutMenu));
    mnAbout->setObjectName(QStringLiteral("mnAbout"));
    connect(mnAbout, &QAction::triggered, this, &Main::ShowAbout);
    QAction* mnExit = menuBar()->addAction(ToQString(window::kExitMenu));
    mnExit->setObjectName(QStringLiteral("mnExit"));
    connect(mnExit, &QAction::triggered, this, &QWidget::close);
}

void Main::ConnectControls()
{
    for (QRadioButton* option : Option1) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                SwitchScript();
        });
    }
    connect(HScroll, &QScrollBar::valueChanged, this, &Main::ScrollChanged);
    connect(tbDim, &QLineEdit::returnPressed, this, &Main::CenterOnDimension);
    // The box then shows the confirmed dimension, selected, so the next one
    // typed replaces it.
    connect(tbDim, &QLineEdit::returnPressed, tbDim, &QLineEdit::selectAll);
    // The focus moving to another control of this window confirms the
    // dimension before that control acts on the click.
    connect(tbDim, &DimensionBox::focusMovedOn, this, &Main::CenterOnDimension);
    connect(ptBox, &RulerBox::pressed, this, &Main::PressOnView);
    connect(ptBox, &RulerBox::released, this, &Main::ReleaseOnView);
    connect(Timer, &QTimer::timeout, this, &Main::TimerTick);
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1Tick);
}

void Main::Load()
{
    view.viewOrigin = window::ReadLastOrX(store);
    sttPanel1->SetMargin(window::ReadMargin(store));
    Timer->setInterval(window::kIdleIntervalMs);
    FillRulerCaptions();

    const ruler::ScriptIndex script = window::ReadLanguage(store);
    CaptionForScript(script);
    Option1[static_cast<std::size_t>(script)]->setChecked(true);

    // The scroll bar shows the restored place as nearly as it can; the
    // origin itself stays as stored.
    const QSignalBlocker quiet(HScroll);
    SetScrollFromOrigin();
}

void Main::Activate()
{
    if (!tip) {
        const std::string program = QCoreApplication::applicationFilePath().toStdString();
        tip = new frmTip(windowIcon(), QCoreApplication::applicationDirPath(),
                         window::ApplicationName(program), store);
        if (!tip->Load())
            tip.clear();  // it unloaded itself
    }
    if (tip)
        tip->hide();
    if (!about)
        about = new frmAbout(windowTitle(), windowIcon(), seam);
    about->hide();
    Ruler();
    tbDim->setFocus(Qt::ActiveWindowFocusReason);
    tbDim->selectAll();  // typing replaces the position shown
    ShowStoreNotices();
}

// What the store could not read is said in the status bar, where it hides
// nothing for long and asks for no answer at start, in the script chosen and
// its font; the tip window's write during the first activation is what sets a
// damaged file aside.
void Main::ShowStoreNotices()
{
    const ruler::ScriptIndex script = SelectedScript();
    QStringList notices;
    while (const std::optional<settings::StoreNotice> notice = store.TakeNotice())
        notices << ShownText(window::StoreNoticeText(*notice, script), script);
    if (notices.isEmpty())
        return;
    statusBar()->setFont(ScriptFont(script, window::kReadingPoints));
    statusBar()->showMessage(notices.join(u' '), kNoticeMs);
}

void Main::Unload()
{
    window::WriteClosingValues(store, view.viewOrigin, SelectedScript());
    if (about)
        about->close();
    delete about.data();
    if (tip)
        tip->close();
    delete tip.data();
}

void Main::ShowAbout()
{
    if (!about)
        about = new frmAbout(windowTitle(), windowIcon(), seam);
    about->ShowAndCount();
}

void Main::ShowSheet()
{
    // Once made, the sheet follows every script switch, hidden or not.
    if (!sheet) {
        sheet = new SheetWindow(*this, SheetFileDialogs(store, *this), sttPanel1->Margin(), this);
        connect(sheet, &SheetWindow::lengthChosen, this, &Main::ShowLength);
        connect(sheet, &SheetWindow::marginChosen, this, [this](double mm) {
            window::WriteMargin(store, mm);
            sttPanel1->SetMargin(mm);
        });
    }
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
}

void Main::ShowTable()
{
    if (!table)
        table = new GoodTableDialog(
            *this, [this] { return sttPanel1->Margin(); }, this);
    table->show();
    table->raise();
    table->activateWindow();
}

void Main::ShowSheetFile(const std::filesystem::path& file)
{
    ShowSheet();
    sheet->Open(file);
}

// A window manager activates a new window by itself; without one (a bare X
// server) the window asks, so that its activation steps run as well.
void Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    activateWindow();
}

void Main::closeEvent(QCloseEvent* event)
{
    // An unsaved sheet is never dropped without asking.
    if (sheet && !sheet->close()) {
        event->ignore();
        return;
    }
    if (!unloaded) {
        unloaded = true;
        Unload();
    }
    event->accept();
}

bool Main::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Key preview: Esc typed anywhere in this window closes it.
        if (widget != nullptr && widget->window() == this
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        break;
    case QEvent::WindowActivate:
        // Only a change of the active window among the program's own windows
        // counts; coming back from another program to this window does not.
        if (widget != nullptr && widget->isWindow()) {
            const bool activated = widget == this && lastActiveWindow != this;
            lastActiveWindow = widget;
            if (activated)
                Activate();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace nox::qt
