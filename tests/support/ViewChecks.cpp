/*
 * Compares a model's view values with the compression submenu and the scroll bar.
 */
#include "ViewChecks.h"

#include "support/RandomRun.h"

#include "platform/MenuItem.h"

#include <QMenu>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace testing_support {

void expectViewShown(const common::FrameModel& m, const QMenu& compression, const QScrollBar& bar)
{
    expectWithin("XStauchung", m.XStauchung, 1, 8);
    const QList<QAction*> items = compression.actions();
    // Item i stands for step i + 1: at XStauchung 4 the item at index 3 must be checked and the
    // others not.
    for (int i = 0; i < int(items.size()); ++i)
        EXPECT_EQ(platform::menu::isChecked(items[i]), i + 1 == m.XStauchung) << "compression item " << i;
    expectWithin("ScrollOffset", m.ScrollOffset, -200, 200);
    EXPECT_EQ(m.ScrollOffset, -bar.value());
}

} // namespace testing_support
