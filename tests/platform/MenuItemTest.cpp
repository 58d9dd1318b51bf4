/*
 * Exercises the helpers in platform::menu on real Qt menus: click handlers, check marks and
 * shortcuts. The first tests need no window, as they trigger actions directly and read the state
 * back. The mark of a submenu entry is checked by counting dark pixels in the open menu. The
 * shortcut tests share a fixture with an active main window, send key presses to it, and read from
 * two counters which items ran.
 */
#include "platform/MenuItem.h"

#include "support/TestScreens.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace menu = platform::menu;

namespace {

// Dark pixels in the check column at the left end of the item's row, as the open menu shows it.
int darkPixelsInCheckColumn(QMenu& open, QAction* item)
{
    const QImage image = open.grab().toImage();
    const QRect row = open.actionGeometry(item);
    int dark = 0;
    // QRect::bottom() is the last row inside the rectangle, hence <=. The columns form a square as
    // wide as the row is high.
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x < row.left() + row.height(); ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

} // namespace

TEST(MenuItemTest, ClickRunsTheHandlerAndLeavesTheMarkToTheProgram)
{
    QMenu menu;
    QAction* item = menu.addAction("&Raster");
    menu::setChecked(item, false);
    QList<QAction*> senders;
    menu::onClick(item, [&](QAction* sender) { senders.push_back(sender); });

    item->trigger();
    ASSERT_EQ(senders.size(), 1);
    EXPECT_EQ(senders[0], item);
    // Qt flips a checkable action by itself when it is triggered. The mark must still be off here,
    // because changing it is left to the handler.
    EXPECT_FALSE(menu::isChecked(item));

    // The handler flips the mark once. A flip by Qt before it would be undone by this one and
    // leave the mark off.
    menu::onClick(item, [](QAction* sender) { menu::setChecked(sender, !menu::isChecked(sender)); });
    item->trigger();
    EXPECT_TRUE(menu::isChecked(item));
    EXPECT_EQ(senders.size(), 1); // the new handler replaced the old one
}

TEST(MenuItemTest, SetCheckedMakesCheckableWithoutRunningHandlers)
{
    QMenu menu;
    QAction* item = menu.addAction("&Raster");
    // QAction::setChecked emits toggled on a change, so a count of zero shows that the helpers
    // change the mark silently.
    QSignalSpy toggled(item, &QAction::toggled);
    int clicks = 0;
    menu::onClick(item, [&](QAction*) { ++clicks; });

    menu::setChecked(item, true);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(menu::isChecked(item));
    menu::setChecked(item, false);
    EXPECT_FALSE(menu::isChecked(item));
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(clicks, 0);

    // The return value is the new state, not the one before the call.
    EXPECT_TRUE(menu::toggleChecked(item));
    EXPECT_TRUE(menu::isChecked(item));
    EXPECT_FALSE(menu::toggleChecked(item));
    EXPECT_FALSE(menu::isChecked(item));
    EXPECT_EQ(toggled.count(), 0);
}

TEST(MenuItemTest, SubmenuEntryShowsItsMark)
{
    QMenu top;
    QAction* plain = top.addAction("&Linse");
    QMenu* sub = top.addMenu("&Blende");
    sub->addAction("&Breit");
    menu::setChecked(plain, false);
    menu::setChecked(sub->menuAction(), false);
    // popup returns at once, unlike exec, so the test can go on while the menu is open.
    top.popup(testing_support::screenNamed("design")->geometry().topLeft() + QPoint(50, 50));
    testing_support::settle();
    // The square may hold dark pixels even without a mark, so later counts are compared with these
    // and not with zero.
    const int plainUnchecked = darkPixelsInCheckColumn(top, plain);
    const int subUnchecked = darkPixelsInCheckColumn(top, sub->menuAction());

    menu::setChecked(plain, true);
    menu::setChecked(sub->menuAction(), true);
    testing_support::settle();
    EXPECT_TRUE(menu::isChecked(sub->menuAction()));
    EXPECT_GT(darkPixelsInCheckColumn(top, plain), plainUnchecked + 4);
    EXPECT_GT(darkPixelsInCheckColumn(top, sub->menuAction()), subUnchecked + 4);
    top.close();
}

namespace {

// A main window with "Datei" > "&Drucken\tStrg+P" and "Datei" > "Export" > "&PDF\tStrg+E".
class MenuShortcutTest : public ::testing::Test {
protected:
    MenuShortcutTest()
    {
        file = window.menuBar()->addMenu("&Datei");
        print = file->addAction("&Drucken\tStrg+P");
        exportMenu = file->addMenu("&Export");
        pdf = exportMenu->addAction("&PDF\tStrg+E");
        menu::onClick(print, [this](QAction*) { ++prints; });
        menu::onClick(pdf, [this](QAction*) { ++pdfs; });
        menu::bindShortcut(&window, print, QKeySequence(Qt::CTRL | Qt::Key_P));
        menu::bindShortcut(&window, pdf, QKeySequence(Qt::CTRL | Qt::Key_E));
        // The window takes ownership of the widget.
        window.setCentralWidget(new QWidget);
        window.show();
        window.activateWindow();
        // Shortcuts fire only in the active window, so no key may be pressed before this wait
        // ends. A constructor can't use ASSERT, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(Qt::Key key) { QTest::keyClick(&window, key, Qt::ControlModifier); }

    QMainWindow window;
    // The menus and actions belong to the window's menu bar, directly or through their menu, and
    // live as long as the window.
    QMenu* file;
    QAction* print;
    QMenu* exportMenu;
    QAction* pdf;
    int prints = 0;
    int pdfs = 0;
};

} // namespace

TEST_F(MenuShortcutTest, KeyTriggersTheItemAndKeepsItsText)
{
    press(Qt::Key_P);
    press(Qt::Key_E);
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(pdfs, 1);
    EXPECT_EQ(print->text(), "&Drucken\tStrg+P");
    // The action's own shortcut stays empty, so the key reaches the item through the binding
    // alone, and the text after the tab remains what the menu shows.
    EXPECT_TRUE(print->shortcut().isEmpty());
}

TEST_F(MenuShortcutTest, DisabledMenuBlocksTheShortcutsOfItsItems)
{
    // "Datei" is two levels above the PDF item, so the check must follow the whole chain of menus
    // and not just the nearest one.
    file->menuAction()->setEnabled(false);
    EXPECT_FALSE(menu::isEffectivelyEnabled(pdf));
    press(Qt::Key_P);
    press(Qt::Key_E);
    EXPECT_EQ(prints, 0);
    EXPECT_EQ(pdfs, 0);

    file->menuAction()->setEnabled(true);
    // Now only the inner menu is off. The counters run on through the test: printing goes from 0
    // to 1 while PDF stays at 0 until its menu is enabled again.
    exportMenu->menuAction()->setEnabled(false);
    EXPECT_TRUE(menu::isEffectivelyEnabled(print));
    EXPECT_FALSE(menu::isEffectivelyEnabled(pdf));
    press(Qt::Key_P);
    press(Qt::Key_E);
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(pdfs, 0);

    exportMenu->menuAction()->setEnabled(true);
    press(Qt::Key_E);
    EXPECT_EQ(pdfs, 1);
}

TEST_F(MenuShortcutTest, DisabledItemIgnoresItsShortcut)
{
    print->setEnabled(false);
    EXPECT_FALSE(menu::isEffectivelyEnabled(print));
    press(Qt::Key_P);
    EXPECT_EQ(prints, 0);
}

TEST_F(MenuShortcutTest, DisablingTheMenuWidgetBlocksToo)
{
    // Here the QMenu widget itself is disabled, not its menuAction as in the test above. Either
    // way has to block the items.
    exportMenu->setEnabled(false);
    EXPECT_FALSE(menu::isEffectivelyEnabled(pdf));
    press(Qt::Key_E);
    EXPECT_EQ(pdfs, 0);
}
