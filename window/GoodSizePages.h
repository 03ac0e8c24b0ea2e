// The table of good sizes on paper: for one ruler, or each of the three, the
// runs of good whole millimetres between two lengths with the palaces they
// pass through, in as many columns as fit the page; for all three also the
// lengths good on every ruler. A heading with the date and the note that the
// readings are tradition; "n / N" at the foot of every page.
#pragma once

#include "window/GoodTableForm.h"
#include "window/PagePlan.h"
#include "window/PageSurface.h"

namespace nox::window {

PagePlan GoodSizePagePlan(const GoodTableRequest& request, const PageOptions& options,
                          PageSurface& measure);

// Lays the pages out and draws them, one page held at a time; returns the
// page count, or 0 when progress stopped them.
int DrawGoodSizePages(const GoodTableRequest& request, const PageOptions& options,
                      PageSurface& surface, const PageProgress& progress = {});

}  // namespace nox::window
