// What the main window tests share: a private settings hive, the real seam
// and store or a seam with a pointer the test moves, and access to the
// window's controls by name.
#pragma once

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "qt/Main.h"
#include "qt/PlatformSeam.h"
#include "qt/RulerBox.h"
#include "settings/Registry.h"
#include "window/RegistryStore.h"

namespace nox::qt::test {

inline constexpr auto kHive = "HKCU";
inline constexpr auto kSettingsKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";

// Points XDG_CONFIG_HOME at a fresh folder for as long as it lives, so the
// hive file belongs to one test.
class PrivateHive {
public:
    PrivateHive() : previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    }
    ~PrivateHive() { qputenv("XDG_CONFIG_HOME", previous); }
    PrivateHive(const PrivateHive&) = delete;
    PrivateHive& operator=(const PrivateHive&) = delete;

    static void Store(const char* valueName, std::int32_t value)
    {
        settings::WriteSetting(kHive, kSettingsKey, valueName, "D", value);
    }
    static std::optional<std::int32_t> Stored(const char* valueName)
    {
        settings::Value out = std::int32_t{0};  // the kind of value to read
        if (settings::ReadSetting(kHive, kSettingsKey, valueName, "D", std::int32_t{0}, out) != 0)
            return std::nullopt;
        return std::get<std::int32_t>(out);
    }

private:
    QTemporaryDir folder;
    QByteArray previous;
};

// The pointer is where the test puts it; the window rectangle is the real one
// unless the test sets it.
class FakeSeam final : public PlatformSeam {
public:
    QPoint cursor;
    std::optional<QRect> window;
    double twipsPerPixel = 15;
    mutable int pauses = 0;

    QPoint CursorPos() const override { return cursor; }
    QRect WindowRect(const QWidget& w) const override
    {
        return window ? *window : PlatformSeam::WindowRect(w);
    }
    void Pause1ms() const override { ++pauses; }
    double TwipsPerPixel(const QWidget&) const override { return twipsPerPixel; }
};

// The platform and the store as the program's entry makes them; the store
// keeps its values in the hive of the PrivateHive alive at the time.
inline const PlatformSeam& RealSeam()
{
    static const PlatformSeam seam;
    return seam;
}
inline window::SettingsStore& RealStore()
{
    static window::RegistryStore store;
    return store;
}

template <typename T> T* Control(const Main& main, const char* name)
{
    T* control = main.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("the main window has no control %s", name);
    return control;
}

inline QRadioButton* Option(const Main& main, int index)
{
    return Control<QRadioButton>(main,
                                 QStringLiteral("Option1_%1").arg(index).toLatin1().constData());
}
inline QLineEdit* TbDim(const Main& main) { return Control<QLineEdit>(main, "tbDim"); }
inline QLineEdit* TbDim0(const Main& main) { return Control<QLineEdit>(main, "tbDim0"); }
inline QLineEdit* TbDim1(const Main& main) { return Control<QLineEdit>(main, "tbDim1"); }
inline QScrollBar* HScroll(const Main& main) { return Control<QScrollBar>(main, "HScroll"); }
inline RulerBox* PtBox(const Main& main) { return Control<RulerBox>(main, "ptBox"); }
inline QLabel* Readout(const Main& main) { return Control<QLabel>(main, "STTPanel2"); }
inline QTimer* Timer(const Main& main) { return Control<QTimer>(main, "Timer"); }

// A main window shown and active, as the program starts it.
inline std::unique_ptr<Main> ShownMain(const PlatformSeam& seam = RealSeam(),
                                       window::SettingsStore& store = RealStore())
{
    auto main = std::make_unique<Main>(seam, store);
    main->show();
    if (!QTest::qWaitForWindowActive(main.get()))
        qWarning("the main window did not become active");
    return main;
}

}  // namespace nox::qt::test
