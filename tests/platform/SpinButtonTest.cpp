#include "platform/SpinButton.h"

#include "support/TestScreens.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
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

    platform::SpinButton spin;
    QSignalSpy ups{&spin, &platform::SpinButton::upClick};
    QSignalSpy downs{&spin, &platform::SpinButton::downClick};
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
    QTest::mouseClick(spin.childAt(8, 25), Qt::LeftButton);
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(ups.count(), 0);
}

TEST_F(SpinButtonTest, HeldHalfRepeatsAfterTheDelayUntilReleased)
{
    QElapsedTimer clock;
    QTest::mousePress(spin.downButton(), Qt::LeftButton);
    clock.start();
    QTest::qWait(200);
    const int beforeDelay = int(downs.count());
    QTest::qWait(450); // 650 ms held: the first repeat at 400, then at 500 and 600
    const qint64 held = clock.elapsed();
    QTest::mouseRelease(spin.downButton(), Qt::LeftButton);
    const int released = int(downs.count());
    QTest::qWait(250);

    EXPECT_EQ(beforeDelay, 1);
    const int expected = 1 + 1 + int((held - 400) / 100);
    EXPECT_GE(released, 3);
    EXPECT_LE(released, expected);
    EXPECT_EQ(downs.count(), released); // nothing more once released
    EXPECT_EQ(ups.count(), 0);
}

TEST_F(SpinButtonTest, HeldHalfWhoseClickOpensAModalBoxStopsRepeating)
{
    bool boxOpen = false;
    QObject::connect(&spin, &platform::SpinButton::upClick, [&boxOpen] {
        if (boxOpen)
            return;
        boxOpen = true;
        QDialog box;
        QTimer::singleShot(700, &box, &QDialog::accept);
        box.exec();
        boxOpen = false;
    });
    QTest::mousePress(spin.upButton(), Qt::LeftButton);
    QTest::qWait(300);
    QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_FALSE(spin.upButton()->isDown());
}
