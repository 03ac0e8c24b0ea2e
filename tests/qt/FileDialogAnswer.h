// A file dialog answered as a user would: the file typed in and accepted.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>

namespace nox::qt::test {

// Picks file in the file dialog when it comes.
inline void PickWhenAsked(const QString& file, bool* picked)
{
    QTimer::singleShot(0, [file, picked] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            PickWhenAsked(file, picked);
            return;
        }
        *picked = true;
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();  // as its Save or Open button does
    });
}

}  // namespace nox::qt::test
