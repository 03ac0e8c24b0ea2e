// The reference for start-up and memory figures: a bare Qt window of the main
// window's size that quits once its first frame is painted. With --label it
// also shows one short label, the least that any window showing text pays for
// its fonts.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace {

// The main window's designed size, 14295 x 7740 twips, at 15 twips per pixel.
constexpr int kWidthPixels = 953;
constexpr int kHeightPixels = 516;

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        // Queued: quitting at once would close the window before this frame is flushed.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Nox reference window"));
    window.resize(kWidthPixels, kHeightPixels);
    if (QCoreApplication::arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Nox"), &window);
    window.show();
    return QApplication::exec();
}
