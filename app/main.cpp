// Nox: a look-up of the three Lo Ban rulers.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/PdfArguments.h"
#include "qt/Main.h"
#include "qt/PdfCommand.h"

namespace {

// Without a display Qt would stop with a toolkit error; say what to do instead.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
           || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// `nox --pdf ...` needs no display: it writes its file on the offscreen platform.
int WritePdf(int argc, char* argv[], const nox::window::PdfJob& job)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("nox"));
    return nox::qt::RunPdfJob(job, nox::qt::Main::RealStore());
}

}  // namespace

int main(int argc, char* argv[])
{
    const nox::app::PdfArguments pdf =
        nox::app::ReadPdfArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!pdf.problem.empty()) {
        std::fprintf(stderr, "%s\n", pdf.problem.c_str());
        return 2;
    }
    if (pdf.asked)
        return WritePdf(argc, argv, pdf.job);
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
