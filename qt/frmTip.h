// The tip window: never shown; its load reads its settings and the tip file.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <string>

#include "window/SettingsStore.h"
#include "window/TipChoice.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace nox::qt {

class ScriptLabel;

class frmTip : public QDialog {
    Q_OBJECT
public:
    // programFolder holds TIPOFDAY.TXT; applicationName addresses the
    // per-application settings in store.
    frmTip(const QIcon& icon, const QString& programFolder, std::string applicationName,
           window::SettingsStore& store, QWidget* parent = nullptr);

    // The load steps; false when "Show Tips next Time" is 0 and the form unloads itself.
    bool Load();

    bool LoadTips(const QString& path);
    void DisplayCurrentTip();
    QString TipText() const;  // the text of lblTipText

    QStringList TipList() const;
    int CurrentTip() const { return tips.CurrentIndex(); }  // 1-based index into TipList

private:
    void CreateControls();
    void ShowRandomTip();
    void StoreShowTipsAtStartup(bool ticked);

    QIcon programIcon;
    QString programFolder;
    std::string applicationName;
    window::SettingsStore& store;

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    ScriptLabel* lblTipText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;

    window::TipState tips;
};

}  // namespace nox::qt
