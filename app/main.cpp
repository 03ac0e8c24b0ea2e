// Nox: a look-up of the three Lo Ban rulers.
#include <QApplication>
#include <cstdio>

#include "qt/Main.h"

namespace {

// Without a display Qt would stop with a toolkit error; say what to do instead.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
           || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fputs("nox: no display found (DISPLAY is not set); to run without one, start it under "
                   "Xvfb: xvfb-run -s '-screen 0 1280x800x24' nox\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nox"));
    nox::qt::Main window;
    window.show();
    return app.exec();
}
