// Feeds arbitrary text to the dimension box and confirms it: the view must
// either stay where it was or move to a whole millimetre within 0..15 m.
#include <QApplication>
#include <QLineEdit>
#include <QMessageLogContext>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "qt/Main.h"

namespace {

constexpr double kRangeEndUnits = 1'500'000;  // 15 m in 1/100 mm
constexpr double kUnitsPerMm = 100;

// The settings of this run stay out of the user's configuration.
QTemporaryDir configHome;
nox::Main* mainWindow = nullptr;
QLineEdit* tbDim = nullptr;

// Text layout warns about fonts for many of the scripts that arbitrary input
// names; those warnings are no findings and would only slow the run down.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

bool IsValidOrigin(double origin)
{
    return origin >= 0 && origin <= kRangeEndUnits && std::fmod(origin, kUnitsPerMm) == 0;
}

void Confirm(const QString& text)
{
    const double before = mainWindow->ViewOrigin();
    tbDim->setText(text);
    mainWindow->CenterOnDimension();
    const double after = mainWindow->ViewOrigin();
    if (after != before && !IsValidOrigin(after)) {
        std::fprintf(stderr, "fuzz_dimension_box: \"%s\" moved the view from %.17g to %.17g\n",
                     text.toUtf8().constData(), before, after);
        std::abort();
    }
}

}  // namespace

// Fontconfig, which Qt's text layout uses, keeps memory it never frees; that is
// the library's and no finding of this target.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Qt gets only the program name: the fuzzer's own options are not for it.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!configHome.isValid()) {
        std::fprintf(stderr, "fuzz_dimension_box: no temporary folder\n");
        std::abort();
    }
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qInstallMessageHandler(DropQtMessages);
    new QApplication(qtArgc, qtArgv);  // lives as long as the process
    mainWindow = new nox::Main();
    mainWindow->show();
    QApplication::processEvents();
    tbDim = mainWindow->findChild<QLineEdit*>(QStringLiteral("tbDim"));
    if (tbDim == nullptr) {
        std::fprintf(stderr, "fuzz_dimension_box: the main window has no line edit named tbDim\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every input starts from the view at 0, so that a finding reproduces alone.
    mainWindow->ShiftView(-mainWindow->ViewOrigin());
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    Confirm(QString::fromUtf8(bytes, length));
    Confirm(QString::fromLatin1(bytes, length));
    return 0;
}
