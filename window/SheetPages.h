// The size sheet on paper: a heading with the sheet's title, the date, the
// margin and the note that the readings are tradition; then each item, never
// split across pages, with its label, object and ruler, and for each
// dimension its clear and rough size, palace, sub-division, verdict in its
// look, allowed range, nearest good sizes and meaning, over a strip of its
// ruler around the size; "n / N" at the foot of every page.
#pragma once

#include "window/PagePlan.h"
#include "window/PageSurface.h"
#include "window/Sheet.h"

namespace nox::window {

// The pages laid out with the surface's page size and text measures.
PagePlan SheetPagePlan(const Sheet& sheet, const PageOptions& options, PageSurface& measure);

// Lays the pages out and draws them, one page held at a time; returns the
// page count, or 0 when progress stopped them.
int DrawSheetPages(const Sheet& sheet, const PageOptions& options, PageSurface& surface,
                   const PageProgress& progress = {});

}  // namespace nox::window
