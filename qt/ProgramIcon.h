// The program's icon, for the windows and the About dialog.
#pragma once

#include <QIcon>

namespace nox::qt {

// The ruler-and-marker icon in its embedded PNG sizes (16 to 128 px); needs no
// image plugin beyond PNG.
QIcon ProgramIcon();

}  // namespace nox::qt
