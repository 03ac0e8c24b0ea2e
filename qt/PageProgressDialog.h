// The progress of pages being made for a PDF or a printer: a dialog modal to
// its window, shown only once the work has taken half a second, with the
// page being drawn and a Cancel button that stops the pages.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

#include "ruler/Script.h"
#include "window/PageProgress.h"

class QWidget;

namespace nox::qt {

class PageProgressDialog {
public:
    // Work shorter than this shows no dialog.
    static constexpr qint64 kShowAfterMs = window::kPageProgressShownAfterMs;

    PageProgressDialog(QWidget* parent, ruler::ScriptIndex script);

    // What the page layer asks as it goes; false once Cancel is pressed.
    window::PageProgress Progress();
    bool Cancelled() const { return cancelled; }

private:
    bool Going(int pages, int count);

    ruler::ScriptIndex script;
    QProgressDialog dialog;
    QElapsedTimer clock;
    bool cancelled = false;
};

}  // namespace nox::qt
