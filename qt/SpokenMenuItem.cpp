/*
 * Gives a menu bar's action a spoken name separate from its drawn caption. SetSpokenName stores
 * the name on the action itself and, on its first call, installs a factory with Qt's accessibility
 * layer. When Qt asks for an action's interface, the factory answers with a SpokenMenuItem if a
 * name is stored. That object keeps only a guarded pointer to the action, so name, place and state
 * are read afresh at each query.
 */
#include "qt/SpokenMenuItem.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace nox::qt {
namespace {

// Besides holding the name, the property marks the actions that SpokenItems takes on.
constexpr const char* kSpokenName = "noxSpokenName";

// What Qt's own menu item gives, but the name.
class SpokenMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit SpokenMenuItem(QAction* action) : action(action) {}

    // The guarded pointer turns null when the action is deleted, and an interface that outlives
    // its action then reports itself invalid.
    bool isValid() const override { return !action.isNull(); }
    QObject* object() const override { return action; }
    QWindow* window() const override
    {
        const QMenuBar* bar = Bar();
        return bar != nullptr ? bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(Bar());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text which) const override
    {
        if (!action)
            return {};
        if (which == QAccessible::Name)
            return action->property(kSpokenName).toString();
        // The shortcut comes from the caption, not from the spoken name: "&File" gives Alt+F.
        if (which == QAccessible::Accelerator)
            return QKeySequence::mnemonic(action->text()).toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QMenuBar* bar = Bar();
        if (bar == nullptr)
            return {};
        const QRect place = bar->actionGeometry(action);
        // actionGeometry is in the bar's own coordinates, while accessibility wants screen
        // coordinates.
        return {bar->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.disabled = action == nullptr || !action->isEnabled();
        state.invisible = action == nullptr || !action->isVisible();
        const QMenuBar* bar = Bar();
        // An action is no widget and cannot hold keyboard focus, so the bar's active item counts
        // as focused.
        state.focused = bar != nullptr && bar->activeAction() == action;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because of the two bases: the void pointer must hold the address of
        // the action interface part.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action && action->isEnabled())
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenuBar* Bar() const
    {
        if (!action)
            return nullptr;
        // An action may be shown by several objects; the first menu bar among them is used, and
        // null means there is none.
        for (QObject* shown : action->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(shown))
                return bar;
        }
        return nullptr;
    }

    QPointer<QAction> action;
};

// Qt tries a factory with the class names of an object from the most derived upwards; null leaves
// the object to other factories or to Qt.
QAccessibleInterface* SpokenItems(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || action == nullptr
        || !action->property(kSpokenName).isValid())
        return nullptr;
    // Qt's accessibility cache takes ownership of the returned interface.
    return new SpokenMenuItem(action);
}

}  // namespace

void SetSpokenName(QAction& action, const QString& name)
{
    // The static's initialiser runs once, however many actions are named.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(SpokenItems);
        return true;
    }();
    action.setProperty(kSpokenName, name);
}

}  // namespace nox::qt
