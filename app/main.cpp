// Nox: a look-up of the three Lo Ban rulers.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "config/NoxConfig.h"
#include "qt/Fonts.h"
#include "qt/Main.h"
#include "qt/PdfCommand.h"
#include "qt/PlatformSeam.h"
#include "window/ProgramArguments.h"
#include "window/RegistryStore.h"

namespace {

// Without a display Qt would stop with a toolkit error; say what to do instead.
bool HasDisplay()
{
    // One non-empty variable is enough; a variable set to an empty string counts as absent.
    // Nothing is connected to here, so a stale DISPLAY still passes.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
           || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// `nox --pdf ...` needs no display: it writes its file on the offscreen platform.
int WritePdf(int argc, char* argv[], const nox::window::PdfJob& job)
{
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first. It also replaces any value the user has set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("nox"));
    // Qt's font database needs a live QGuiApplication, hence after the constructor.
    nox::qt::LoadFonts();
    const nox::window::RegistryStore store;
    return nox::qt::RunPdfJob(job, store);
}

}  // namespace

int main(int argc, char* argv[])
{
    const nox::window::ProgramRequest request = nox::window::ReadProgramArguments(
        std::vector<std::string>(argv + 1, argv + argc), nox::window::PdfCommand::kTaken);
    if (request.action == nox::window::ProgramAction::kPdf)
        return WritePdf(argc, argv, request.pdf);
    // Answered before the display check and before any Qt application exists, so these replies
    // also work in a plain terminal.
    if (request.action != nox::window::ProgramAction::kRun) {
        const nox::window::ProgramReply reply =
            nox::window::ReplyTo(request, "nox", nox::window::PdfCommand::kTaken);
        // fputs adds no newline: the text goes out exactly as built.
        std::fputs(reply.text.c_str(), reply.isError ? stderr : stdout);
        return reply.exitStatus;
    }
    if (!HasDisplay()) {
        std::fputs("nox: no display found (DISPLAY is not set); to run without one, start it under "
                   "Xvfb: xvfb-run -s '-screen 0 1280x800x24' nox\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nox"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(nox::config::AppId));
    nox::qt::LoadFonts();
    // The seam and the store are declared before the window that uses them, so they are destroyed
    // after it; app, declared first, outlives all three.
    const nox::qt::PlatformSeam seam;
    nox::window::RegistryStore store;
    nox::qt::Main window(seam, store);
    window.show();
    if (!request.sheetFile.empty())
        window.ShowSheetFile(request.sheetFile);
    return app.exec();
}
