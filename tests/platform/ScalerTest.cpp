/*
 * Checks scaleForm, which takes a form from a design size of 800 by 600 to a given screen size.
 * Horizontal measures follow the ratio of the widths and vertical ones that of the heights, while
 * a font set on a control follows the height. Further tests cover a main window, whose layout
 * places some children itself, and a window whose screen does not begin at zero.
 */
#include "platform/Scaler.h"

#include "support/TestScreens.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QSize design(800, 600);

struct ScaleCase {
    QSize screen;
    QRect form;
    QRect panel;
    QRect label;
    int panelFont;
    int buttonFont;
};

// A form at its design size: a panel with its own 11-pixel font, a label in it that inherits
// that font, and a button with an 8-point (11-pixel) font.
class ScalerTest : public ::testing::TestWithParam<ScaleCase> {
protected:
    ScalerTest()
    {
        form.setGeometry(10, 20, 400, 300);
        panel->setGeometry(100, 50, 200, 150);
        QFont font("Arial");
        font.setPixelSize(11);
        panel->setFont(font);
        label->setGeometry(7, 13, 80, 21);
        QFont points("Arial");
        // At 96 dots per inch 8 points are 8 * 96 / 72 = 10.67 pixels, which rounds to 11.
        points.setPointSize(8);
        button->setFont(points);
        button->setGeometry(0, 0, 75, 25);
    }

    // The initialisers run in the order of declaration, so a parent must stand above its children.
    // The form deletes them when it is destroyed.
    QWidget form;
    QFrame* panel = new QFrame(&form);
    QLabel* label = new QLabel("f", panel);
    QPushButton* button = new QPushButton("OK", &form);
};

} // namespace

TEST_P(ScalerTest, ScalesEveryControlAndOwnFont)
{
    const ScaleCase& c = GetParam();
    platform::scaleForm(&form, design, c.screen);
    EXPECT_EQ(form.geometry(), c.form);
    EXPECT_EQ(panel->geometry(), c.panel);
    EXPECT_EQ(label->geometry(), c.label);
    EXPECT_EQ(panel->font().pixelSize(), c.panelFont);
    EXPECT_EQ(label->font().pixelSize(), c.panelFont); // inherited, so scaled once only
    // The label must not receive a font of its own, or it would stop following the panel; scaling
    // it as well would give 44 instead of 22 at the doubled size.
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(button->font().pixelSize(), c.buttonFont);
    // A control asks for the ratios of the window it sits in.
    EXPECT_DOUBLE_EQ(platform::formScale(label).x, c.screen.width() / 800.0);
    EXPECT_DOUBLE_EQ(platform::formScale(label).y, c.screen.height() / 600.0);
}

// Results are rounded to whole pixels. At 1920 by 1080 the ratios are 2.4 and 1.8, so the label's
// position 7, 13 gives 16.8 and 23.4, thus 17 and 23, and the 11-pixel font gives 19.8, thus 20.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerTest, ::testing::Values(
    ScaleCase{{1600, 1200}, {20, 40, 800, 600}, {200, 100, 400, 300}, {14, 26, 160, 42}, 22, 22},
    ScaleCase{{640, 480}, {8, 16, 320, 240}, {80, 40, 160, 120}, {6, 10, 64, 17}, 9, 9},
    ScaleCase{{1920, 1080}, {24, 36, 960, 540}, {240, 90, 480, 270}, {17, 23, 192, 38}, 20, 20}));

TEST(ScalerMainWindowTest, ScalesInsideTheCentralWidgetAndLeavesTheMenusAlone)
{
    QMainWindow window;
    window.setGeometry(0, 0, 800, 600);
    QFont menuFont("Arial");
    menuFont.setPixelSize(11);
    window.menuBar()->setFont(menuFont);
    QMenu* menu = window.menuBar()->addMenu("&Datei");
    menu->setFont(menuFont);
    auto* central = new QWidget;
    window.setCentralWidget(central);
    auto* button = new QPushButton("OK", central);
    button->setGeometry(20, 30, 100, 25);

    platform::scaleForm(&window, design, {1600, 1200});
    window.show();
    // The window's layout must have placed the menu bar and the central widget before their sizes
    // are read.
    testing_support::settle();

    EXPECT_EQ(window.size(), QSize(1600, 1200));
    EXPECT_EQ(button->geometry(), QRect(40, 60, 200, 50));
    EXPECT_EQ(central->width(), 1600); // placed by the window, not scaled twice
    // QRect's bottom is inclusive, so 1199 is the last row of a window 1200 high.
    EXPECT_EQ(central->geometry().bottom(), 1199);
    EXPECT_EQ(window.menuBar()->font().pixelSize(), 11);
    EXPECT_EQ(menu->font().pixelSize(), 11);
    EXPECT_LT(window.menuBar()->height(), 50);
}

TEST(ScalerScreenTest, WindowOnASecondScreenStaysOnIt)
{
    QScreen* xga = testing_support::screenNamed("xga");
    const QPoint origin = xga->geometry().topLeft();
    // With an origin at zero the test could not tell whether the origin was wrongly scaled along
    // with the offset.
    ASSERT_GT(origin.x(), 0);
    QWidget window;
    window.setScreen(xga);
    window.setGeometry(QRect(origin + QPoint(10, 20), QSize(400, 300)));

    platform::scaleForm(&window, design, xga->geometry().size());

    // The ratio is 1.28 both ways and applies to the offset from the screen's corner: 10 and 20
    // become 12.8 and 25.6, thus 13 and 26.
    EXPECT_EQ(window.geometry(), QRect(origin + QPoint(13, 26), QSize(512, 384)));
}
