// The tip window: never shown; its load reads its settings and the tip file.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace nox {

class frmTip : public QDialog {
    Q_OBJECT
public:
    // programFolder holds TIPOFDAY.TXT; appName addresses the per-application settings.
    frmTip(const QIcon& icon, const QString& programFolder, const QString& appName,
           QWidget* parent = nullptr);

    // The load steps; false when "Show Tips next Time" is 0 and the form unloads itself.
    bool Load();

    bool LoadTips(const QString& path);
    void DisplayCurrentTip();
    QString TipText() const;  // the text of lblTipText
};

}  // namespace nox
