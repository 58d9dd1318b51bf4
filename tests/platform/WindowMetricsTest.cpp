/*
 * Checks the width, client height and maximised state reported for a main window before it is
 * shown, maximised and restored, and the callback for frame reports. The fixture leaves the window
 * unshown at 500 x 400. Tests that need it on the screen call showMaximizedOnSmallScreen, which
 * lets the event loop settle before anything is measured.
 */
#include "platform/WindowMetrics.h"

#include "support/TestScreens.h"
#include "support/WindowReports.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// A main window with a menu bar on the 640 x 480 screen.
class WindowMetricsTest : public ::testing::Test {
protected:
    WindowMetricsTest()
    {
        window.menuBar()->addMenu("&Datei");
        window.setCentralWidget(new QWidget);
        window.resize(500, 400);
    }

    void showMaximizedOnSmallScreen()
    {
        QScreen* small = testing_support::screenNamed("small");
        // The screen and position are set before showing, so that maximising fills this screen and
        // no other.
        window.setScreen(small);
        window.move(small->geometry().topLeft());
        window.showMaximized();
        testing_support::settle();
    }

    QMainWindow window;
};

} // namespace

TEST_F(WindowMetricsTest, BeforeItIsShownTheWidthIsTheWindowWidth)
{
    EXPECT_EQ(platform::outerWidth(&window), 500);
    EXPECT_FALSE(platform::isMaximized(&window));
}

TEST_F(WindowMetricsTest, MaximisedFillsTheScreen)
{
    showMaximizedOnSmallScreen();
    EXPECT_EQ(platform::outerWidth(&window), 640);
    EXPECT_TRUE(platform::isMaximized(&window));
    EXPECT_EQ(platform::clientHeight(&window), 480 - window.menuBar()->height());
    // With a bar of height 0 the line above would hold even if the bar were not subtracted.
    EXPECT_GT(window.menuBar()->height(), 0);
}

TEST_F(WindowMetricsTest, ShowNormalIsNoLongerMaximised)
{
    showMaximizedOnSmallScreen();
    window.showNormal();
    testing_support::settle();
    EXPECT_FALSE(platform::isMaximized(&window));
    EXPECT_EQ(platform::clientHeight(&window), window.height() - window.menuBar()->height());
}

TEST_F(WindowMetricsTest, AStandInFrameWidthAnswersForAShownWindowWhileItLives)
{
    {
        testing_support::FrameWidthStandIn standIn(642);
        EXPECT_EQ(platform::outerWidth(&window), 500) << "not yet on the screen";
        showMaximizedOnSmallScreen();
        EXPECT_EQ(platform::outerWidth(&window), 642);
    }
    EXPECT_EQ(platform::outerWidth(&window), 640) << "the window system's frame again";
}

// The report is answered from the event loop, once Qt has taken the event in itself, and only
// for the window's own properties.
TEST_F(WindowMetricsTest, AFrameReportFollowsAPropertyChangeOfTheWindowFromTheEventLoop)
{
    showMaximizedOnSmallScreen();
    // Shown and settled before the callback is registered, so that the events of its own showing
    // are not counted.
    QWidget other;
    other.show();
    testing_support::settle();
    int reports = 0;
    platform::onFrameReport(&window, [&reports] { ++reports; });

    testing_support::reportX11PropertyChange(window);
    EXPECT_EQ(reports, 0) << "not inside the event filter";
    testing_support::settle();
    EXPECT_EQ(reports, 1);

    testing_support::reportX11PropertyChange(other);
    testing_support::settle();
    EXPECT_EQ(reports, 1) << "another window's property";
}
