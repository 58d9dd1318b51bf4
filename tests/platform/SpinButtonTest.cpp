/*
 * Checks a button made of two stacked halves, where pressing a half signals at once and holding it
 * repeats the signal. The repeat runs on a single QTimer, waiting 400 ms at first and 100 ms
 * between later steps. The tests fire that timer by hand and read its interval and active state,
 * so their results do not depend on real time passing.
 */
#include "platform/SpinButton.h"

#include "support/TestScreens.h"

#include <QAbstractButton>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SpinButtonTest : public ::testing::Test {
protected:
    SpinButtonTest()
    {
        spin.setGeometry(0, 0, 17, 30);
        spin.show();
        testing_support::settle();
    }

    // A fatal failure here skips the test body, which would otherwise use a null timer. The check
    // cannot sit in the constructor, as the ASSERT macros need a function returning void.
    void SetUp() override { ASSERT_NE(repeatTimer, nullptr); }

    // Fires the stepper's repeat timer by hand, so that no test waits on the clock.
    void fire() { ASSERT_TRUE(QMetaObject::invokeMethod(repeatTimer, "timeout")); }

    // Has to come first, as the spies and the timer lookup below are initialised from it.
    platform::SpinButton spin;
    QSignalSpy ups{&spin, &platform::SpinButton::upClick};
    QSignalSpy downs{&spin, &platform::SpinButton::downClick};
    // Direct children only, so a timer belonging to one of the halves cannot be picked up by
    // mistake.
    QTimer* repeatTimer = spin.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
};

} // namespace

TEST_F(SpinButtonTest, HalvesFillTheWidgetUpAboveDown)
{
    const QRect up = spin.upButton()->geometry();
    const QRect down = spin.downButton()->geometry();
    EXPECT_EQ(up.top(), 0);
    EXPECT_EQ(up.bottom() + 1, down.top());
    EXPECT_EQ(down.bottom(), spin.height() - 1);
    EXPECT_EQ(up.width(), spin.width());
    EXPECT_EQ(down.width(), spin.width());
    // An odd height cannot be split evenly, so one pixel of difference is accepted.
    EXPECT_LE(std::abs(up.height() - down.height()), 1);
}

TEST_F(SpinButtonTest, ClickOnAHalfSignalsOnce)
{
    QTest::mouseClick(spin.upButton(), Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(downs.count(), 0);
    QTest::mouseClick(spin.downButton(), Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(SpinButtonTest, ClickOnTheWidgetHitsTheHalfUnderThePointer)
{
    // In a widget 30 pixels high, row 25 lies in the lower half.
    QTest::mouseClick(spin.childAt(8, 25), Qt::LeftButton);
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(ups.count(), 0);
}

TEST_F(SpinButtonTest, HeldHalfRepeatsAfterTheDelayUntilReleased)
{
    QTest::mousePress(spin.downButton(), Qt::LeftButton);
    // The press itself signals, before the timer has fired.
    EXPECT_EQ(downs.count(), 1);
    ASSERT_TRUE(repeatTimer->isActive());
    EXPECT_EQ(repeatTimer->interval(), 400);

    fire();
    EXPECT_EQ(downs.count(), 2);
    EXPECT_TRUE(repeatTimer->isActive());
    EXPECT_EQ(repeatTimer->interval(), 100);
    fire();
    fire();
    // One signal from the press and three from the timer.
    EXPECT_EQ(downs.count(), 4);
    EXPECT_EQ(repeatTimer->interval(), 100);

    QTest::mouseRelease(spin.downButton(), Qt::LeftButton);
    EXPECT_FALSE(repeatTimer->isActive());
    fire(); // a timeout already on its way when the half was let go
    EXPECT_EQ(downs.count(), 4);
    EXPECT_EQ(ups.count(), 0);
}

TEST_F(SpinButtonTest, PressAgainStartsWithTheFullDelay)
{
    QTest::mousePress(spin.upButton(), Qt::LeftButton);
    fire();
    QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
    QTest::mousePress(spin.upButton(), Qt::LeftButton);
    // A press, one repeat and a second press. The repeat had shortened the interval to 100, so the
    // new press must set it back.
    EXPECT_EQ(ups.count(), 3);
    EXPECT_EQ(repeatTimer->interval(), 400);
    QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
}

TEST_F(SpinButtonTest, HeldHalfWhoseClickOpensAModalBoxStopsRepeating)
{
    bool boxOpen = false;
    QObject::connect(&spin, &platform::SpinButton::upClick, [this, &boxOpen] {
        // Keeps a signal that arrives while the box is open from opening another box inside it;
        // the spy would still count that signal.
        if (boxOpen)
            return;
        boxOpen = true;
        QDialog box;
        // The repeat comes due while the box is open.
        QTimer::singleShot(0, &box, [this, &box] {
            fire();
            box.accept();
        });
        // Blocks until the queued call above accepts the box, so that call must be set up first.
        box.exec();
        boxOpen = false;
    });
    // The handler runs inside the press, so this returns after the box has closed. The half must
    // then be up and the timer stopped although no release has arrived.
    QTest::mousePress(spin.upButton(), Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_FALSE(spin.upButton()->isDown());
    EXPECT_FALSE(repeatTimer->isActive());
    fire();
    QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
}
