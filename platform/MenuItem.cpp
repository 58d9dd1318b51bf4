/*
 * Takes over from Qt the toggling of check marks and the handling of shortcuts. A shortcut ends in
 * the item's trigger(), so key and mouse run the same handler. Changes of the mark go through
 * setChecked(), which keeps them silent.
 */
#include "platform/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWidget>

namespace platform::menu {

namespace {

const QString clickBindingName = QStringLiteral("platform::menu::onClick");

} // namespace

void onClick(QAction* item, std::function<void(QAction* sender)> handler)
{
    // The connection lives in a child of the item, so that a new handler replaces the old.
    delete item->findChild<QObject*>(clickBindingName, Qt::FindDirectChildrenOnly);
    auto* binding = new QObject(item);
    binding->setObjectName(clickBindingName);
    // Qt has flipped the mark before it emits triggered, so flipping it again restores it: an
    // unmarked item is marked by Qt, unmarked here, and the handler sees it unmarked.
    QObject::connect(item, &QAction::triggered, binding, [item, handler = std::move(handler)] {
        if (item->isCheckable())
            setChecked(item, !item->isChecked());
        handler(item);
    });
}

void setChecked(QAction* item, bool checked)
{
    // Without the blocker, listeners to the item's signals would react to a mark set by the
    // program.
    const QSignalBlocker quiet(item);
    item->setCheckable(true);
    item->setChecked(checked);
}

bool isChecked(const QAction* item)
{
    return item->isChecked();
}

bool toggleChecked(QAction* item)
{
    const bool checked = !isChecked(item);
    setChecked(item, checked);
    return checked;
}

void bindShortcut(QWidget* window, QAction* item, const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, item, [item] {
        if (isEffectivelyEnabled(item))
            item->trigger();
    });
    // The shortcut is a child of the window and would outlive its item, keeping the key occupied.
    QObject::connect(item, &QObject::destroyed, shortcut, &QObject::deleteLater);
}

bool isEffectivelyEnabled(const QAction* item)
{
    if (!item->isEnabled())
        return false;
    // Climbs from menu to menu through their own actions; holders that are not a QMenu, such as
    // the menu bar, are passed over, which ends the recursion.
    for (const QObject* holder : item->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(holder))
            if (!isEffectivelyEnabled(menu->menuAction()))
                return false;
    return true;
}

} // namespace platform::menu
