#include "qt/PageProgressDialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <limits>

#include "qt/ScriptText.h"
#include "window/PageTexts.h"
#include "window/SheetTexts.h"

namespace nox::qt {
namespace {

constexpr qreal kPoints = 9;

}  // namespace

PageProgressDialog::PageProgressDialog(QWidget* parent, ruler::ScriptIndex script)
    : script(script),
      dialog(parent)
{
    dialog.setObjectName(QStringLiteral("pageProgress"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown by Going, after kShowAfterMs: its own timer would show it on its own.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    dialog.setFont(ScriptFont(script, kPoints));
    // A title bar keeps the system font.
    dialog.setWindowTitle(SpokenText(window::PageTextsIn(script).making, script));
    auto* cancel = new QPushButton(&dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    const std::u16string cancelText = window::SheetTextsIn(script).cancel;
    cancel->setText(ShownText(cancelText, script));
    cancel->setAccessibleName(SpokenText(cancelText, script));
    dialog.setCancelButton(cancel);
    dialog.hide();
    clock.start();
}

window::PageProgress PageProgressDialog::Progress()
{
    return [this](int pages, int count) { return Going(pages, count); };
}

bool PageProgressDialog::Going(int pages, int count)
{
    if (!dialog.isVisible()) {
        // Input waits until the dialog is up and holds the window: nothing
        // else may change what is being drawn.
        if (clock.elapsed() < kShowAfterMs)
            return true;
        dialog.show();
    }
    const std::u16string text = window::PageProgressText(pages, count, script);
    dialog.setLabelText(ShownText(text, script));
    dialog.setAccessibleName(SpokenText(text, script));
    dialog.setRange(0, count);  // 0 to 0 while the count is not known: busy
    dialog.setValue(pages);
    QCoreApplication::processEvents();
    cancelled = dialog.wasCanceled();
    return !cancelled;
}

}  // namespace nox::qt
