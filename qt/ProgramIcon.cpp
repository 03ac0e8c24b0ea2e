#include "qt/ProgramIcon.h"

#include <QString>

namespace nox::qt {

namespace {

// The sizes rendered into desktop/icons/ and embedded by qt/CMakeLists.txt.
constexpr int kIconSizesPx[] = {16, 32, 48, 64, 128};

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int sizePx : kIconSizesPx)
        icon.addFile(QStringLiteral(":/nox/icons/nox-%1.png").arg(sizePx), QSize(sizePx, sizePx));
    return icon;
}

}  // namespace nox::qt
