#pragma once

#include <QKeySequence>

#include <functional>

class QAction;
class QWidget;

// Menu items whose check marks and shortcuts follow the program, not Qt. An item is the
// QAction of a menu entry; for a submenu it is QMenu::menuAction().
namespace platform::menu {

// Runs `handler` when the item is triggered. A checkable item keeps its mark: Qt's own
// toggle is undone before the handler runs, which sets the mark itself if it wants to.
// A later call replaces the item's handler.
void onClick(QAction* item, std::function<void(QAction* sender)> handler);

// Makes the item checkable if needed and sets its mark, without signalling.
void setChecked(QAction* item, bool checked);
bool isChecked(const QAction* item);
// Inverts the item's mark, as a switch in a menu does; says whether it is now marked.
bool toggleChecked(QAction* item);

// The key triggers the item while `window` is active and the item is effectively enabled.
// The shortcut's text stays what the program wrote after a tab in the item's text: the
// action's own shortcut is not set.
void bindShortcut(QWidget* window, QAction* item, const QKeySequence& key);

// The item is enabled and so is every menu it sits in, up to the menu bar.
bool isEffectivelyEnabled(const QAction* item);

} // namespace platform::menu
