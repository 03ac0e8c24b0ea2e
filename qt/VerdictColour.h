// The colour of everything that belongs to a palace: red for a good palace,
// black for any other verdict. Only the exact text "T" is good; letter case
// counts, so "t" is drawn black.
#pragma once

#include <QStringView>

#include "qt/DrawingSurface.h"

namespace nox {

inline Bgr VerdictColour(QStringView verdict) { return verdict == u"T" ? kRed : kBlack; }

}  // namespace nox
